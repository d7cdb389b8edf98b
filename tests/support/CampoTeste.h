// Helpers for the field encoder tests: a field inside guard bytes, the error
// register primed with a code no encoder stores, and what a case expects.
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

// What a case expects of an encoder: the field written, or a refusal with the
// code the encoder stores.
struct Esperado {
    std::string_view campo;
    int32_t codigo = 0;  // 0: accepted
    bool aceito() const { return codigo == 0; }
};
constexpr Esperado Escreve(std::string_view campo) { return {campo, 0}; }
constexpr Esperado Recusa(int32_t codigo) { return {{}, codigo}; }

// A fixed-width encoder: writes largura bytes at campo, or refuses.
using Codificador = int32_t (*)(uint8_t* campo, const char* texto, uint32_t largura);

// Encodes texto into a field of largura inside guard bytes: the field as
// expected and the register untouched, or -1 and the code; never a byte
// written outside the field.
inline void VerificaCampo(Codificador formata, const char* texto, uint32_t largura, const Esperado& esperado)
{
    Area a;
    PreparaRegistro();
    const int32_t r = formata(a.campo(), texto, largura);
    if (esperado.aceito()) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(a.conteudo(largura), esperado.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior) << "success must leave the register";
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), esperado.codigo);
    }
    EXPECT_TRUE(a.intactaFora(largura));
}

} // namespace kt772
