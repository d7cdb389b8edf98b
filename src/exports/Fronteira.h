// The boundary every exported call passes through, made for each export from
// the list of exports: one call at a time, its record for the trace, and no
// exception past the C surface.
#pragma once

#include <cstdint>

#include "exports/RegistroChamada.h"
#include "link/platform/Trava.h"

namespace kt772 {

inline ArgumentoChamada ArgumentoDe(const char* texto) { return {texto, 0}; }
inline ArgumentoChamada ArgumentoDe(char c) { return {nullptr, static_cast<unsigned char>(c)}; }
inline ArgumentoChamada ArgumentoDe(int32_t n) { return {nullptr, n}; }
inline ArgumentoChamada ArgumentoDe(uint32_t n) { return {nullptr, n}; }
// A twin's count: its text, and its value as the twin reads it.
inline ArgumentoChamada ArgumentoDe(const char* texto, int64_t valor) { return {texto, valor}; }

// Holds the library's lock for the whole of one exported call.
class TravaChamada {
public:
    TravaChamada() noexcept { TravaBiblioteca(); }
    ~TravaChamada() { DestravaBiblioteca(); }
    TravaChamada(const TravaChamada&) = delete;
    TravaChamada& operator=(const TravaChamada&) = delete;
};

// Runs corpo, the library's own function with the caller's arguments, while
// the other threads' calls wait. An exception ends the call with -1, as a
// failure without a code.
template <class Corpo>
int32_t Fronteira(const ChamadaExportada& chamada, Corpo&& corpo) noexcept
{
    TravaChamada trava;
    AbreRegistroChamada(chamada);
    int32_t resultado;
    try {
        resultado = corpo();
    } catch (...) {
        resultado = -1;
    }
    FechaRegistroChamada(chamada, resultado);
    return resultado;
}

} // namespace kt772
