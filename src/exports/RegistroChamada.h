// The record of one exported call, as the boundary hands it to the trace.
// AbreRegistroChamada runs before the library's function and
// FechaRegistroChamada after it, both inside the lock; while no trace is kept
// they cost one check each.
#pragma once

#include <cstdint>

#include "link/Rastro.h"

namespace kt772 {

// One argument as the caller passed it: texto for T and D parameters (and
// every parameter of a twin), valor for C (its byte, 0 to 255), N, U and B.
using ArgumentoChamada = ArgumentoRastro;

struct ChamadaExportada {
    const char* nome;                     // VEL_...
    const char* tipos;                    // one letter a parameter, as in the list of exports
    const ArgumentoChamada* argumentos;   // nullptr when there are none
    unsigned quantidade;
};

// The settings are read at the first call of all (RastroLigado).
inline void AbreRegistroChamada(const ChamadaExportada& c) noexcept
{
    if (RastroLigado()) RastroChamada(c.nome, c.tipos, c.argumentos, c.quantidade);
}
// resultado is what the caller gets; UltimoErro holds the code after the call.
inline void FechaRegistroChamada(const ChamadaExportada& c, int32_t resultado) noexcept
{
    if (RastroLigado()) RastroRetorno(c.nome, resultado);
}

} // namespace kt772
