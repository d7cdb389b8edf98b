/*
 * Feeds byte streams to a CortadorQuadros and checks which frames it cuts, where each ends and
 * which error it carries. Time is a plain argument: alimenta takes bytes with their arrival time
 * and proximo answers for a given time, so the tests move the clock without sleeping. A whole
 * frame on a quiet line is given at once; a cut-short frame, one whose end its bytes do not tell,
 * a bank table and noise wait until Pausa has passed since the last bytes.
 */
#include <gtest/gtest.h>

#include "CortadorQuadros.h"
#include "Quadros.h"

using namespace kt772emu;
using namespace kt772emu::teste;

namespace {

// Asks proximo again and again with the same agora until it gives nothing, so the result holds
// what is due at that one moment, in stream order, and is empty when the cutter is still waiting.
std::vector<QuadroRecebido> CortaTudo(CortadorQuadros& c, uint64_t agora)
{
    std::vector<QuadroRecebido> v;
    while (auto q = c.proximo(agora)) v.push_back(*q);
    return v;
}

// Bytes as a noisy line brings them, the same on every run.
std::vector<uint8_t> Ruido(std::size_t n, uint32_t semente = 7)
{
    std::vector<uint8_t> v(n);
    for (uint8_t& b : v) {
        // A linear congruential step; unsigned arithmetic wraps at 32 bits by definition, so a
        // seed gives the same bytes on every platform.
        semente = semente * 1103515245u + 12345u;
        // Bits 16 to 23 are taken because the lowest bits of such a generator repeat after very
        // few steps.
        b = uint8_t(semente >> 16);
    }
    return v;
}

// The left operand has to be a real vector, since a braced list cannot stand beside an operator;
// hence the spelled-out std::vector<uint8_t>{'x'} in the tables below.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Caso {
    const char* nome;
    std::vector<uint8_t> quadro;
    // Written by hand rather than taken from quadro.size(), so a slip in building the frame shows
    // up before the cutter is blamed.
    std::size_t comprimento;
};

} // namespace

// Each frame shape, followed at once by another frame: the cut must fall
// exactly at the frame's end and the next frame must come out whole.
TEST(FrameCutter, CutsEachShapeAtItsEnd)
{
    std::string livre200(200, 'x');
    // The lengths count the two bytes Q puts before the fields: Desc3Lin13Dig is 2 + 2 + 13 + 4 +
    // 4 + 9 + 5 + 2 + 78 = 119. DescFormPag and CargaAliquota appear twice because their length
    // depends on their content: a closing 0xFF ends the first, and a leading S makes the second
    // one byte longer.
    const Caso casos[] = {
        {"RecuaCabeca", {0x08}, 1},
        {"LeStatus", {0x1D, 0xFF}, 2},
        {"AbreCupomFiscal", Q(0xC8), 2},
        {"Desc1Lin6Dig", Q(0xCA, Item6("TA", "0100", "000000250")), 46},
        {"Desc3Lin13Dig", Q(0xD8, "TA" + std::string(13, 'C') + "0000" + "0100" + "000000250" + "00000" + "UN" +
                                      std::string(78, 'D')), 119},
        {"DescFormPag", Q(0xF2, "A000000000025\xFF"), 16},
        {"DescFormPag", Q(0xF2, "A000000000025AB\xFF"), 18},
        {"FechaCupom", Q(0xF3, "\xFF"), 3},
        {"DescEstendida", Q(0xF7, "TA" + std::string(13, 'C') + "1" + "025000000" + "0000000250" + "00000000" + "3" +
                                      "UN" + "\xFF"), 49},
        {"CargaAliquota", Q(0xDC, "S1000"), 7},
        {"CargaAliquota", Q(0xDC, "1000"), 6},
        {"PersonaMens", Q(0xDA, "PGBC" + std::string(17, 'N')), 23},
        {"Autentica", Q(0x59, "ABC\n"), 6},
        {"Intervencao", Q(0xC0, "010203101010XYZAB0007\xFF"), 24},
        {"AbreGaveta", Q(0x70, "000"), 5},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_EQ(caso.quadro.size(), caso.comprimento);
        CortadorQuadros c;
        std::vector<uint8_t> fluxo = caso.quadro;
        fluxo.push_back(0x1B);
        fluxo.push_back(0xE3);   // Subtotal right behind it
        // Fed and drained at time 0, so neither frame can owe its end to the pause.
        c.alimenta(fluxo.data(), fluxo.size(), 0);
        auto v = CortaTudo(c, 0);
        ASSERT_EQ(v.size(), 2u);
        ASSERT_NE(v[0].comando, nullptr);
        EXPECT_STREQ(v[0].comando->nome(), caso.nome);
        EXPECT_EQ(v[0].bytes.size(), caso.comprimento);
        EXPECT_EQ(v[0].erro, "");
        EXPECT_STREQ(v[1].comando->nome(), "Subtotal");
    }
}

TEST(FrameCutter, OneByteAtATimeGivesTheSameFrame)
{
    const auto quadro = Q(0xCA, Item6("TA", "0100", "000000250"));
    CortadorQuadros c;
    std::vector<QuadroRecebido> v;
    for (std::size_t i = 0; i < quadro.size(); ++i) {
        // Each byte arrives one time unit after the last and the cutter is drained in between, so
        // a frame given too early would show as an extra entry in v.
        c.alimenta(&quadro[i], 1, i);
        for (auto& q : CortaTudo(c, i)) v.push_back(q);
    }
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].bytes, quadro);
    EXPECT_EQ(v[0].texto("quantidade"), "0100");
    // Fields come back as sent, with their padding spaces.
    EXPECT_EQ(v[0].texto("descricao"), "ARROZ         ");
}

TEST(FrameCutter, IncompleteFrameEndsOnlyAtThePause)
{
    const auto quadro = Q(0xF1, "1000");   // 6 of 15 bytes
    CortadorQuadros c;
    c.alimenta(quadro.data(), quadro.size(), 1000);
    // One unit before the pause is over nothing may come out; at exactly Pausa the frame is due.
    // prazo names that same moment, counted from the last bytes fed, not from the time of asking.
    EXPECT_FALSE(c.proximo(1000 + CortadorQuadros::Pausa - 1));
    ASSERT_EQ(c.prazo(), 1000 + CortadorQuadros::Pausa);
    auto q = c.proximo(1000 + CortadorQuadros::Pausa);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->erro, "incomplete frame");
    EXPECT_EQ(c.pendentes(), 0u);
}

TEST(FrameCutter, TextWithoutTerminatorStopsAtTheMaximum)
{
    // FechaCupom's text holds at most 399 bytes and the terminator; what
    // follows, up to the pause, is noise that goes with it.
    auto quadro = Q(0xF3, std::string(450, 'x'));
    CortadorQuadros c;
    c.alimenta(quadro.data(), quadro.size(), 0);
    EXPECT_FALSE(c.proximo(0));
    auto q = c.proximo(CortadorQuadros::Pausa);
    ASSERT_TRUE(q);
    // 452 bytes went in: 2 of head and 450 of text. The frame keeps 2 + 400 = 402, and the other
    // 50 are only counted in ruido.
    EXPECT_EQ(q->bytes.size(), 402u);
    EXPECT_FALSE(q->valido());
    EXPECT_EQ(q->ruido, 450u - 400u);
    EXPECT_EQ(c.pendentes(), 0u);
}

TEST(FrameCutter, FrameRightAfterStrayBytesIsTakenAtThePause)
{
    std::vector<uint8_t> fluxo{'x', 'y', 0x00};
    const auto q = Q(0xC8);
    fluxo.insert(fluxo.end(), q.begin(), q.end());
    CortadorQuadros c;
    c.alimenta(fluxo.data(), fluxo.size(), 0);
    // The frame is whole already, but after stray bytes the line counts as noisy, so it is held
    // until the pause shows that nothing follows it.
    EXPECT_TRUE(CortaTudo(c, CortadorQuadros::Pausa - 1).empty());
    auto v = CortaTudo(c, CortadorQuadros::Pausa);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_STREQ(v[0].comando->nome(), "AbreCupomFiscal");
    EXPECT_EQ(v[0].ruido, 3u);
}

TEST(FrameCutter, UnknownCommand)
{
    auto q = Corta(Q(0x01));
    // comando is null for an unknown command, so it must be tested before nome() is called; the
    // error text tells the case apart.
    EXPECT_EQ(q.comando, nullptr);
    EXPECT_EQ(q.erro, "unknown command");
    EXPECT_EQ(q.bytes.size(), 2u);
}

TEST(FrameCutter, BankTableRunsUpToThePause)
{
    CortadorQuadros c;
    const auto anuncio = Q(0x6C);
    // Two entries of 29 bytes, 58 in all, with no head of their own: only the announcing frame
    // before them makes the cutter take them as a table.
    const std::string tabela = std::string(29, '1') + std::string(29, '2');
    c.alimenta(anuncio.data(), anuncio.size(), 0);
    auto a = c.proximo(0);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->tabela);
    c.alimenta(reinterpret_cast<const uint8_t*>(tabela.data()), tabela.size(), 5);
    // The pause runs from the table's arrival at 5, not from the announcement at 0.
    EXPECT_FALSE(c.proximo(5 + CortadorQuadros::Pausa - 1));
    auto t = c.proximo(5 + CortadorQuadros::Pausa);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->tabela);
    EXPECT_EQ(t->bytes.size(), 58u);
    EXPECT_TRUE(t->valido());
}

TEST(FrameCutter, ChequeTextEndsAtThePause)
{
    // The cheque text's terminator is the caller's: the frame ends where the write ends.
    const auto quadro = Q(0x74, "PAGUE\n");
    CortadorQuadros c;
    c.alimenta(quadro.data(), quadro.size(), 0);
    EXPECT_FALSE(c.proximo(0));
    auto q = c.proximo(CortadorQuadros::Pausa);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->valido());
    // The line feed that closed the write is not part of the field's text.
    EXPECT_EQ(q->texto("texto"), "PAGUE");
}

TEST(FrameCutter, ChecksTheFieldsAsThePrinterDoes)
{
    struct CasoCampo {
        std::vector<uint8_t> quadro;
        const char* erro;   // "" when sound
    };
    // The date rows read day, month, year, then the time: 31/04 fails because April has 30 days,
    // 29/02/00 passes as a leap day, and hour 24 is refused. Control bytes depend on the field: CR
    // and LF pass in FechaCupom's texto, where a tab does not, but LF is refused in consumidor.
    const CasoCampo casos[] = {
        {Q(0xCA, Item6("TA", "0100", "000000250")), ""},
        {Q(0xCA, Item6("TQ", "0100", "000000250")), "field aliquota: no such tax code"},
        {Q(0xCA, Item6("F ", "01a0", "000000250")), "field quantidade: not all digits"},
        {Q(0xCA, Item6("TA", "0100", "000000250", "1.500")), "field desconto: not digits and commas"},
        {Q(0xCA, Item6("TA", "0100", "000000250", "00000", '2')), "field indicador: out of range"},
        {Q(0xD0, "310499101010"), "field dataHora: not a valid date"},
        {Q(0xD0, "290200235959"), ""},
        {Q(0xD0, "010203240000"), "field dataHora: not a valid date"},
        {Q(0xF2, "Q000000000025\xFF"), "field forma: out of range"},
        {Q(0xF3, "A\tB\xFF"), "field texto: control byte in text"},
        {Q(0xF3, "A\r\nB\xFF"), ""},
        {Q(0xC9, "A\nB" + std::string(249, ' ')), "field consumidor: control byte in text"},
        {Q(0xC5, "001G"), "field endereco: not all hexadecimal digits"},
        {Q(0xBE, "010203" + std::string(15, ' ') + "x" + std::string(96, 'A')), "field fixed: fixed bytes differ"},
    };
    for (const CasoCampo& caso : casos) {
        const QuadroRecebido q = Corta(caso.quadro);
        SCOPED_TRACE(std::string(q.bytes.begin(), q.bytes.end()));
        EXPECT_EQ(q.erro, caso.erro);
    }
}

// A burst of noise yields one frame at the pause, whatever it holds and
// however long it is; the cutter holds no more than a read and a frame meanwhile.
TEST(FrameCutter, NoiseBurstYieldsOneFrameAtThePause)
{
    const auto ident = Q(0xEC);
    struct CasoRuido {
        const char* nome;
        std::vector<uint8_t> fluxo;
        const char* comando;   // the frame yielded: a command's name, or nullptr for noise
        const char* erro;
    };
    // Only a command that ends the burst is carried out. Otherwise the first refused frame gives
    // the result, and stray bytes alone come last, with an error of their own.
    const CasoRuido casos[] = {
        {"a megabyte of noise: its first refused frame", Ruido(1 << 20), nullptr, "unknown command"},
        {"the command right after the noise is carried out", Ruido(1 << 20) + ident, "LeIdent", ""},
        {"a command inside the noise is not", Ruido(1000) + ident + Ruido(1000, 9), nullptr, "unknown command"},
        {"stray bytes alone: nothing owed", {'x', 'y', 0x00, 'z'}, nullptr, "bytes outside any frame"},
        {"a refused frame outranks stray bytes", std::vector<uint8_t>{'x', 'y'} + Q(0x01) + Q(0xF1, "12"),
         nullptr, "unknown command"},
        {"a bad frame, then stray bytes", Q(0xF1, "9000000000000") + std::vector<uint8_t>{'x'}, "Totaliza",
         "field opcao: out of range"},
        {"noise announces no bank table", std::vector<uint8_t>{'x'} + Q(0x6C) + Ruido(5000) + ident, "LeIdent", ""},
    };
    for (const CasoRuido& caso : casos) {
        SCOPED_TRACE(caso.nome);
        CortadorQuadros c;
        std::size_t maior = 0;
        // Pieces of 4096 bytes stand for reads, all at time 10, so the burst holds no pause and
        // every drain in between must come back empty.
        for (std::size_t i = 0; i < caso.fluxo.size(); i += 4096) {
            c.alimenta(caso.fluxo.data() + i, std::min<std::size_t>(4096, caso.fluxo.size() - i), 10);
            ASSERT_TRUE(CortaTudo(c, 10).empty());
            maior = std::max(maior, c.pendentes());
        }
        // One read plus the longest text frame, 402 bytes as in the maximum test above; a megabyte
        // of noise must not pile up.
        EXPECT_LE(maior, 4096u + 402u);
        EXPECT_TRUE(CortaTudo(c, 10 + CortadorQuadros::Pausa - 1).empty());
        auto v = CortaTudo(c, 10 + CortadorQuadros::Pausa);
        ASSERT_EQ(v.size(), 1u);
        // A null comando becomes an empty string on both sides, because a std::string must not be
        // built from a null pointer.
        EXPECT_EQ(std::string(v[0].comando ? v[0].comando->nome() : ""), caso.comando ? caso.comando : "");
        EXPECT_EQ(v[0].erro, caso.erro);
        // No byte is lost from the count: for the megabyte followed by LeIdent, 2 bytes are the
        // frame and 1048576 are ruido.
        EXPECT_EQ(v[0].ruido + v[0].bytes.size(), caso.fluxo.size());
        EXPECT_FALSE(c.prazo());
        // The line is quiet again: the next frame is cut as soon as it is whole.
        c.alimenta(ident.data(), ident.size(), 200);
        auto depois = CortaTudo(c, 200);
        ASSERT_EQ(depois.size(), 1u);
        EXPECT_STREQ(depois[0].comando->nome(), "LeIdent");
    }
}

TEST(FrameCutter, BankTableIsCappedAtItsThreeDigitCount)
{
    CortadorQuadros c;
    const auto anuncio = Q(0x6C);
    c.alimenta(anuncio.data(), anuncio.size(), 0);
    ASSERT_TRUE(c.proximo(0));
    // 40000 entries of 29 bytes, far past the 999 a three-digit count can announce. 4096 is no
    // multiple of 29, so entries also straddle the pieces fed.
    const std::string tabela(40 * 1000 * 29, '1');
    for (std::size_t i = 0; i < tabela.size(); i += 4096)
        c.alimenta(reinterpret_cast<const uint8_t*>(tabela.data()) + i, std::min<std::size_t>(4096, tabela.size() - i), 5);
    // The cap has to hold while bytes still arrive, not just in the frame given at the end.
    EXPECT_LE(c.pendentes(), CortadorQuadros::MaximoTabela);
    auto t = c.proximo(5 + CortadorQuadros::Pausa);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->tabela);
    EXPECT_EQ(t->bytes.size(), CortadorQuadros::MaximoTabela);
    EXPECT_EQ(t->erro, "bank table longer than 999 entries");
}
