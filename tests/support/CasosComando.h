// Table-driven checks of commands on the simulated port. A case is a call that
// takes the response mode, and either the exact frame it must write or the code
// it must store on refusal.
//
//   class Relatorios : public ComPortaSimulada, public ::testing::WithParamInterface<CasoQuadro> {};
//   TEST_P(Relatorios, WritesItsFrame) { VerificaQuadro(porta, GetParam()); }
//   INSTANTIATE_TEST_SUITE_P(Fixos, Relatorios, ::testing::ValuesIn(Casos), NomeDoCaso());
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Apoio.h"

namespace kt772 {

using Chamada = std::function<int32_t(char modo)>;

struct CasoQuadro {
    std::string nome;     // a test name: letters, digits, '_'
    Chamada chamada;
    std::string quadro;   // the frame, byte for byte
};

struct CasoRecusa {
    std::string nome;
    Chamada chamada;
    int32_t codigo;
};

// gtest shows a case by its name.
inline void PrintTo(const CasoQuadro& caso, std::ostream* os) { *os << caso.nome; }
inline void PrintTo(const CasoRecusa& caso, std::ostream* os) { *os << caso.nome; }

// Names the instantiated tests after their cases.
struct NomeDoCaso {
    template <class Caso>
    std::string operator()(const ::testing::TestParamInfo<Caso>& info) const { return info.param.nome; }
};

// The escape byte and a command byte.
inline std::string Esc(uint8_t comando) { return std::string{'\x1B', static_cast<char>(comando)}; }
inline std::string Brancos(std::size_t n) { return std::string(n, ' '); }
inline std::string Repeticao(std::size_t n, char c) { return std::string(n, c); }
// The terminator of the free text fields.
inline const std::string FimTexto = "\xFF";

// With mode '1' and the printer answering, the call writes exactly the frame,
// once, and queues the reply; with mode '0' it writes the same frame and reads
// nothing; with the port closed it fails as the exchange does.
inline void VerificaQuadro(PortaSimulada& porta, const CasoQuadro& caso)
{
    const Bytes esperado = Texto(caso.quadro);
    porta.chegaAposEscrita(50, Texto("OK"));
    ASSERT_EQ(caso.chamada('1'), 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(porta.quadros()[0].bytes, esperado);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});

    porta.esqueceRegistros();
    ASSERT_EQ(caso.chamada('0'), 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(porta.quadros()[0].bytes, esperado);
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_EQ(VEL_Erro(), 0);

    // The exchange's failure is the command's result.
    ASSERT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(caso.chamada('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
}

// The call fails with the command's own code and nothing reaches the port.
inline void VerificaRecusa(PortaSimulada& porta, const CasoRecusa& caso)
{
    porta.chegaAposEscrita(50, Texto("OK"));
    EXPECT_EQ(caso.chamada('1'), -1);
    EXPECT_EQ(VEL_Erro(), caso.codigo);
    EXPECT_TRUE(porta.quadros().empty());
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_EQ(VEL_Status(), 0);
}

} // namespace kt772
