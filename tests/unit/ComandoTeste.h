// Shapes shared by the command tests: a table row for a command of one text
// and the mode, one for a command of the mode alone, and the checks that a
// call wrote exactly its frame or was refused before reaching the port.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Apoio.h"
#include "kt772.h"

namespace kt772::teste {

using ComandoDeTexto = int32_t(KT772_CALL*)(const char*, char);
using ComandoDeModo = int32_t(KT772_CALL*)(char);

// A frame of bytes written as a C++ literal with embedded escapes.
inline Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct CasoTexto {
    const char* nome;
    ComandoDeTexto comando;
    std::optional<std::string> argumento;   // nullopt: a NULL pointer
    Bytes quadro;                           // the frame expected, when accepted
    int32_t codigo = 0;                     // the code expected, when refused
};

inline std::ostream& operator<<(std::ostream& o, const CasoTexto& c) { return o << c.nome; }

struct CasoModo {
    const char* nome;
    ComandoDeModo comando;
    Bytes quadro;
};

inline std::ostream& operator<<(std::ostream& o, const CasoModo& c) { return o << c.nome; }

template <class Caso>
std::string NomeDoCaso(const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; }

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

// Runs a CasoTexto with mode '1'.
class ComandoComTexto : public ComImpressora, public ::testing::WithParamInterface<CasoTexto> {
protected:
    void Verifica()
    {
        const CasoTexto& c = GetParam();
        const int32_t r = c.comando(c.argumento ? c.argumento->c_str() : nullptr, '1');
        if (c.codigo == 0)
            EscreveuEColheu(r, c.quadro);
        else
            Recusou(r, c.codigo);
    }
};

// A command of the mode alone writes its frame, whatever the mode, and
// collects as the mode says.
class ComandoSoDeModo : public ComPortaSimulada, public ::testing::WithParamInterface<CasoModo> {
protected:
    void VerificaModos()
    {
        const CasoModo& c = GetParam();

        // '0': written only, the printer's answer left unread.
        porta.chegaAposEscrita(150, Texto("OK"));
        EXPECT_EQ(c.comando('0'), 1);
        EXPECT_EQ(porta.leituras(), 0u);
        EXPECT_EQ(VEL_Status(), 0);
        porta.esqueceRegistros();

        // '1' and any other value: one block (the answer left from '0' comes first).
        porta.chegaAposEscrita(150, Texto("AB"));
        EXPECT_EQ(c.comando('1'), 1);
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OKAB")});
        porta.chegaAposEscrita(150, Texto("CD"));
        EXPECT_EQ(c.comando('x'), 1);
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("CD")});

        // '2': blocks until one holds 0xFF 0x0D.
        porta.chegaAposEscrita(150, Texto("EF"));
        porta.chegaAposEscrita(3000, B("GH\xFF\x0D"));
        EXPECT_EQ(c.comando('2'), 1);
        EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("EF"), B("GH\xFF\x0D")}));

        ASSERT_EQ(porta.quadros().size(), 3u);
        for (const auto& q : porta.quadros())
            EXPECT_EQ(q.bytes, c.quadro);
        EXPECT_EQ(VEL_Erro(), 0);
    }
};

} // namespace kt772::teste
