// Numbers in options and files: decimal digits only, the whole text, in range.
// "08" is 8, and "-1", "2x", "0x10", " 5" or "" are no number at all.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace kt772emu {

inline bool LeDecimal(std::string_view texto, uint64_t maximo, uint64_t& valor)
{
    if (texto.empty() || texto[0] < '0' || texto[0] > '9') return false;
    uint64_t v = 0;
    const auto [fim, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (ec != std::errc{} || fim != texto.data() + texto.size() || v > maximo) return false;
    valor = v;
    return true;
}

} // namespace kt772emu
