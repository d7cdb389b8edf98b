// Character classes of the fields: plain ASCII on the unsigned byte, whatever
// the locale, so that bytes from 0x80 belong to no class.
#pragma once

#include <cstdint>

namespace kt772 {

constexpr bool EhDigito(uint8_t c) { return c >= '0' && c <= '9'; }
constexpr bool EhHexa(uint8_t c)
{
    return EhDigito(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
constexpr bool EhLetra(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Only 'a' to 'z' change.
constexpr uint8_t Maiuscula(uint8_t c) { return (c >= 'a' && c <= 'z') ? uint8_t(c - 'a' + 'A') : c; }

} // namespace kt772
