// Helpers for the field encoder tests: a field inside guard bytes, and the
// error register primed with a code no encoder stores.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "kt772.h"
#include "link/Erro.h"

namespace kt772 {

// A field at an offset of a larger buffer, every other byte a known guard, so
// that a write outside the field shows.
class Area {
public:
    static constexpr uint8_t Guarda = 0xA5;
    static constexpr std::size_t Antes = 16;

    Area() { std::memset(buf_, Guarda, sizeof buf_); }

    uint8_t* campo() { return buf_ + Antes; }
    std::string_view conteudo(std::size_t n) const
    {
        return {reinterpret_cast<const char*>(buf_ + Antes), n};
    }
    // True when nothing outside [Antes, Antes + largura) was written.
    ::testing::AssertionResult intactaFora(std::size_t largura) const
    {
        for (std::size_t i = 0; i < sizeof buf_; ++i) {
            if (i >= Antes && i < Antes + largura)
                continue;
            if (buf_[i] != Guarda)
                return ::testing::AssertionFailure()
                       << "byte " << static_cast<long>(i) - static_cast<long>(Antes)
                       << " of the field written";
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult intacta() const { return intactaFora(0); }

private:
    uint8_t buf_[640];
};

// A code no encoder or builder stores, left in the register before each call.
inline constexpr int32_t CodigoAnterior = KT772_ERRO_SEM_NOME_PORTA;
inline void PreparaRegistro() { DefineErro(CodigoAnterior); }

} // namespace kt772
