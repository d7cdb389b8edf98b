// The record of one exported call, as the boundary hands it to the trace.
// AbreRegistroChamada runs before the library's function and
// FechaRegistroChamada after it, both inside the lock; while no trace is kept
// they do nothing.
#pragma once

#include <cstdint>

namespace kt772 {

// One argument as the caller passed it.
struct ArgumentoChamada {
    const char* texto = nullptr;  // T and D parameters, and every parameter of a twin
    int64_t valor = 0;            // C (its byte, 0 to 255), N, U and B
};

struct ChamadaExportada {
    const char* nome;                     // VEL_...
    const char* tipos;                    // one letter a parameter, as in the list of exports
    const ArgumentoChamada* argumentos;   // nullptr when there are none
    unsigned quantidade;
};

inline void AbreRegistroChamada(const ChamadaExportada&) noexcept {}
// resultado is what the caller gets; UltimoErro holds the code after the call.
inline void FechaRegistroChamada(const ChamadaExportada&, int32_t /*resultado*/) noexcept {}

} // namespace kt772
