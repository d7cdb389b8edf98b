// Frames for the emulator's tests, built byte by byte as the library sends them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CortadorQuadros.h"

namespace kt772emu::teste {

inline std::vector<uint8_t> Q(uint8_t comando, const std::string& campos = "")
{
    std::vector<uint8_t> b(2 + campos.size());
    b[0] = 0x1B;
    b[1] = comando;
    std::copy(campos.begin(), campos.end(), b.begin() + 2);
    return b;
}

// One frame through a fresh cutter, as if it arrived alone and whole.
inline QuadroRecebido Corta(const std::vector<uint8_t>& bytes)
{
    CortadorQuadros c;
    c.alimenta(bytes.data(), bytes.size(), 0);
    auto q = c.proximo(0);
    if (!q) q = c.proximo(CortadorQuadros::Pausa);
    return q ? *q : QuadroRecebido{};
}

inline std::string Item6(const std::string& aliquota, const std::string& quantidade, const std::string& preco,
                         const std::string& desconto = "00000", char indicador = '0')
{
    return aliquota + "123   " + "000" + indicador + quantidade + preco + desconto + "ARROZ         ";
}

} // namespace kt772emu::teste
