// Table-driven checks of commands on the simulated port. A case is a call that
// takes the response mode, and either the exact frame it must write or the code
// it must store on refusal.
//
//   class Relatorios : public QuadroDoComando {};
//   TEST_P(Relatorios, WritesItsFrame) { VerificaQuadro(); }
//   INSTANTIATE_TEST_SUITE_P(Fixos, Relatorios, ::testing::ValuesIn(Casos), NomeDoCaso());
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Apoio.h"
#include "kt772.h"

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

// A command of one text and the mode, called with texto (nullopt: a NULL pointer).
using ComandoDeTexto = int32_t(KT772_CALL*)(const char*, char);
inline Chamada ChamaComTexto(ComandoDeTexto comando, std::optional<std::string> texto)
{
    return [comando, texto = std::move(texto)](char modo) {
        return comando(texto ? texto->c_str() : nullptr, modo);
    };
}

// The escape byte and a command byte.
inline std::string Esc(uint8_t comando) { return std::string{'\x1B', static_cast<char>(comando)}; }
inline std::string Brancos(std::size_t n) { return std::string(n, ' '); }
inline std::string Repeticao(std::size_t n, char c) { return std::string(n, c); }
// The terminator of the free text fields.
inline const std::string FimTexto = "\xFF";

// The printer answers "OK" to every frame, so that a refused call that still
// reached the port, or an accepted one that lost the caller's mode, shows.
class ComImpressora : public ComPortaSimulada {
protected:
    void SetUp() override
    {
        ComPortaSimulada::SetUp();
        porta.defineImpressora([](PortaSimulada& p, const Bytes&) { p.chegaApos(150, Texto("OK")); });
    }

    // The one frame written was quadro and the reply was collected as one block.
    void EscreveuEColheu(int32_t resultado, const Bytes& quadro)
    {
        EXPECT_EQ(resultado, 1);
        ASSERT_EQ(porta.quadros().size(), 1u);
        EXPECT_EQ(UltimoQuadro(), quadro);
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
        EXPECT_EQ(VEL_Erro(), 0);
    }

    // Refused with codigo, and nothing written, read or queued.
    void Recusou(int32_t resultado, int32_t codigo)
    {
        EXPECT_EQ(resultado, -1);
        EXPECT_EQ(VEL_Erro(), codigo);
        EXPECT_TRUE(porta.quadros().empty());
        EXPECT_EQ(porta.leituras(), 0u);
        EXPECT_EQ(VEL_Status(), 0);
    }
};

// A case of a frame expected, checked in one of three depths.
class QuadroDoComando : public ComImpressora, public ::testing::WithParamInterface<CasoQuadro> {
protected:
    // With mode '1' the call writes exactly the frame, once, and queues the
    // reply; with mode '0' it writes the same frame and reads nothing; with the
    // port closed it fails as the exchange does.
    void VerificaQuadro()
    {
        const CasoQuadro& caso = GetParam();
        const Bytes esperado = Texto(caso.quadro);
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

    // With mode '1' the call writes exactly the frame and collects the reply.
    void VerificaQuadroModoUm()
    {
        const CasoQuadro& caso = GetParam();
        EscreveuEColheu(caso.chamada('1'), Texto(caso.quadro));
    }

    // A command of the mode alone writes its frame, whatever the mode, and
    // collects as the mode says. Each step scripts its own reply.
    void VerificaModos()
    {
        const CasoQuadro& caso = GetParam();
        porta.defineImpressora(nullptr);

        // '0': written only, the printer's answer left unread.
        porta.chegaAposEscrita(150, Texto("OK"));
        EXPECT_EQ(caso.chamada('0'), 1);
        EXPECT_EQ(porta.leituras(), 0u);
        EXPECT_EQ(VEL_Status(), 0);
        porta.esqueceRegistros();

        // '1' and any other value: one block (the answer left from '0' comes first).
        porta.chegaAposEscrita(150, Texto("AB"));
        EXPECT_EQ(caso.chamada('1'), 1);
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OKAB")});
        porta.chegaAposEscrita(150, Texto("CD"));
        EXPECT_EQ(caso.chamada('x'), 1);
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("CD")});

        // '2': blocks until one holds 0xFF 0x0D.
        porta.chegaAposEscrita(150, Texto("EF"));
        porta.chegaAposEscrita(3000, Texto("GH\xFF\x0D"));
        EXPECT_EQ(caso.chamada('2'), 1);
        EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("EF"), Texto("GH\xFF\x0D")}));

        ASSERT_EQ(porta.quadros().size(), 3u);
        for (const auto& q : porta.quadros())
            EXPECT_EQ(q.bytes, Texto(caso.quadro));
        EXPECT_EQ(VEL_Erro(), 0);
    }
};

// A case of a refusal: the call fails with the command's own code and nothing
// reaches the port, although the printer would answer.
class RecusaDoComando : public ComImpressora, public ::testing::WithParamInterface<CasoRecusa> {
protected:
    void VerificaRecusa()
    {
        const CasoRecusa& caso = GetParam();
        Recusou(caso.chamada('1'), caso.codigo);
    }
};

// The error register primed with a code none of the tested commands stores,
// so a test sees whether the call stored its own.
class ComCodigoAnterior : public ComPortaSimulada {
protected:
    static constexpr int32_t Anterior = KT772_ERRO_CANAL;

    void SetUp() override
    {
        ComPortaSimulada::SetUp();
        DefineErro(Anterior);
    }

    // The call failed with codigo and nothing reached the port.
    void EsperaRecusa(int32_t resultado, int32_t codigo)
    {
        EXPECT_EQ(resultado, -1);
        EXPECT_EQ(VEL_Erro(), codigo);
        EXPECT_TRUE(porta.quadros().empty());
        EXPECT_EQ(VEL_Status(), 0);
    }
};

} // namespace kt772
