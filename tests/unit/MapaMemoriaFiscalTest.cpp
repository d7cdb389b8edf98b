// Firmware 1.10: the user information is dug out of fiscal memory blocks 3 to
// 24, read as 112-byte records; the last used record before the first empty
// one gives it.
#include "MapaImpressora.h"

#include <cstdio>

namespace kt772::mapa_teste {
namespace {

class FiscalMemory : public SummaryMap {
protected:
    // The memory as the printer holds it: byte o of the memory is o % 250,
    // so no record starts with 0xFF unless a test says so.
    static Bytes Memoria(std::size_t blocos)
    {
        Bytes m(blocos * 256);
        for (std::size_t o = 0; o < m.size(); ++o) m[o] = static_cast<uint8_t>(o % 250);
        return m;
    }

    static std::string Endereco(int bloco)
    {
        char t[8];
        std::snprintf(t, sizeof t, "%04x", bloco);
        return t;
    }

    // Answers blocks 3, 4, ... with the memory, then one empty block.
    void Programa(const Bytes& memoria)
    {
        Versao110();
        const std::size_t blocos = memoria.size() / 256;
        for (std::size_t k = 0; k < blocos; ++k) {
            const auto inicio = memoria.begin() + static_cast<std::ptrdiff_t>(256 * k);
            impressora.responde(QuadroBlocoMF(Endereco(3 + static_cast<int>(k)).c_str()),
                                RespostaBlocoMF(Bytes(inicio, inicio + 256)));
        }
        impressora.responde(QuadroBlocoMF(Endereco(3 + static_cast<int>(blocos)).c_str()),
                            RespostaBlocoMF(Repete(256, 0xFF)));
    }

    std::vector<std::string> EnderecosPedidos() const
    {
        std::vector<std::string> e;
        for (const Bytes& q : Quadros())
            if (q.size() == 6 && q[0] == 0x1B && q[1] == 0xC5) e.emplace_back(q.begin() + 2, q.end());
        return e;
    }

    static Bytes Info(const Bytes& r)
    {
        return Bytes(r.begin() + 152, r.begin() + 248);
    }
};

TEST_F(FiscalMemory, EmptyMemoryTakesOneQueryAndLeavesTheInformationBlank)
{
    Programa({});
    const Bytes r = Monta();
    EXPECT_EQ(EnderecosPedidos(), std::vector<std::string>{"0003"});
    EXPECT_EQ(Info(r), Repete(96, ' '));
}

TEST_F(FiscalMemory, ThreeBlocksWithRecord6EmptyGiveRecord5)
{
    Bytes m = Memoria(3);
    m[672] = 0xFF;  // record 6
    Programa(m);
    const Bytes r = Monta();
    EXPECT_EQ(EnderecosPedidos(), (std::vector<std::string>{"0003", "0004", "0005", "0006"}));
    EXPECT_EQ(Info(r), Bytes(m.begin() + 576, m.begin() + 672));
    EXPECT_EQ(Quadros(), (std::vector<Bytes>{QuadroIdent, QuadroBlocoMT26, QuadroCliche, QuadroBlocoMF("0003"),
                                             QuadroBlocoMF("0004"), QuadroBlocoMF("0005"), QuadroBlocoMF("0006"),
                                             QuadroRegsNaoFiscais, QuadroAliquotas, QuadroRegsFiscais}));
}

TEST_F(FiscalMemory, TheRecordAfterTheLastBlockReadCountsAsEmpty)
{
    // Two blocks, 512 bytes: record 4 (448-559) straddles their end and
    // record 5 would start at 560, past the memory read.
    const Bytes m = Memoria(2);
    Programa(m);
    const Bytes r = Monta();
    EXPECT_EQ(EnderecosPedidos(), (std::vector<std::string>{"0003", "0004", "0005"}));
    // Record 4's bytes past 511 are the preset.
    EXPECT_EQ(Info(r), Junta(Bytes(m.begin() + 464, m.end()), Repete(48, 0xFF)));
}

TEST_F(FiscalMemory, EmptyFirstRecordLeavesTheInformationBlank)
{
    Bytes m = Memoria(1);
    m[0] = 0xFF;
    Programa(m);
    EXPECT_EQ(Info(Monta()), Repete(96, ' '));
    EXPECT_EQ(EnderecosPedidos(), (std::vector<std::string>{"0003", "0004"}));
}

TEST_F(FiscalMemory, FullMemoryReads22BlocksAndGivesRecord49)
{
    const Bytes m = Memoria(22);
    Programa(m);
    const Bytes r = Monta();
    std::vector<std::string> esperados;
    for (int b = 3; b <= 24; ++b) esperados.push_back(Endereco(b));
    EXPECT_EQ(EnderecosPedidos(), esperados);
    EXPECT_EQ(esperados[7], "000a");  // lower-case hexadecimal in the frame
    EXPECT_EQ(Info(r), Bytes(m.begin() + 5504, m.begin() + 5600));
}

TEST_F(FiscalMemory, Version120ReadsNoMemoryBlock)
{
    Programa(Memoria(3));
    Versao120();
    const Bytes r = Monta();
    EXPECT_TRUE(EnderecosPedidos().empty());
    for (const Bytes& q : Quadros()) EXPECT_NE(q, QuadroBlocoMT26);
    EXPECT_EQ(Info(r), InfoUsuario());
}

} // namespace
} // namespace kt772::mapa_teste
