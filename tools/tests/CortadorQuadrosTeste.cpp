/*
 * Checks how a byte stream is cut into printer frames and how their fields are validated. The
 * tests feed bytes with a time through alimenta, then ask proximo for frames at a chosen time, so
 * no real waiting is involved. A frame may end by its length, by a terminator, or by a pause of
 * CortadorQuadros::Pausa. Errors are carried as text in the frame, and an empty text means it is
 * sound.
 */
#include <gtest/gtest.h>

#include "CortadorQuadros.h"
#include "Quadros.h"

using namespace kt772emu;
using namespace kt772emu::teste;

namespace {

// Drains the frames ready at one fixed moment; a frame still waiting for more bytes or for the
// pause stays in the cutter.
std::vector<QuadroRecebido> CortaTudo(CortadorQuadros& c, uint64_t agora)
{
    std::vector<QuadroRecebido> v;
    while (auto q = c.proximo(agora)) v.push_back(*q);
    return v;
}

// comprimento is the length of the whole frame, its first two bytes included where it has a body.
struct Caso {
    const char* nome;
    std::vector<uint8_t> quadro;
    std::size_t comprimento;
};

} // namespace

// Each frame shape, followed at once by another frame: the cut must fall
// exactly at the frame's end and the next frame must come out whole.
TEST(CortadorQuadros, CortaCadaFormaNoSeuFim)
{
    std::string livre200(200, 'x');
    // Some commands appear twice because their length depends on the content. CargaAliquota is 7
    // bytes with a leading S and 6 without; DescFormPag runs to its 0xFF, so two more letters turn
    // 16 into 18. Desc3Lin13Dig is fixed: 2+2+13+4+4+9+5+2+78 = 119.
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
        // Catches a mistake in the table itself before the cutter is blamed.
        ASSERT_EQ(caso.quadro.size(), caso.comprimento);
        CortadorQuadros c;
        std::vector<uint8_t> fluxo = caso.quadro;
        fluxo.push_back(0x1B);
        fluxo.push_back(0xE3);   // Subtotal right behind it
        // Everything arrives at time 0 and is read at time 0, so no pause can have ended the first
        // frame.
        c.alimenta(fluxo.data(), fluxo.size(), 0);
        auto v = CortaTudo(c, 0);
        ASSERT_EQ(v.size(), 2u);
        // Has to be fatal, since the next line dereferences the pointer.
        ASSERT_NE(v[0].comando, nullptr);
        EXPECT_STREQ(v[0].comando->nome, caso.nome);
        EXPECT_EQ(v[0].bytes.size(), caso.comprimento);
        EXPECT_EQ(v[0].erro, "");
        EXPECT_STREQ(v[1].comando->nome, "Subtotal");
    }
}

TEST(CortadorQuadros, UmByteDeCadaVezDaOMesmoQuadro)
{
    const auto quadro = Q(0xCA, Item6("TA", "0100", "000000250"));
    CortadorQuadros c;
    std::vector<QuadroRecebido> v;
    for (std::size_t i = 0; i < quadro.size(); ++i) {
        c.alimenta(&quadro[i], 1, i);
        // Asking after every byte shows that the frame comes out once, and not before it is
        // complete.
        for (auto& q : CortaTudo(c, i)) v.push_back(q);
    }
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].bytes, quadro);
    EXPECT_EQ(v[0].texto("quantidade"), "0100");
    EXPECT_EQ(v[0].texto("descricao"), "ARROZ         ");
}

TEST(CortadorQuadros, QuadroIncompletoSoTerminaNaPausa)
{
    const auto quadro = Q(0xF1, "1000");   // 6 of 15 bytes
    CortadorQuadros c;
    c.alimenta(quadro.data(), quadro.size(), 1000);
    // One unit before the limit nothing comes out; exactly at the limit the frame does, and prazo
    // names that moment in advance.
    EXPECT_FALSE(c.proximo(1000 + CortadorQuadros::Pausa - 1));
    ASSERT_EQ(c.prazo(), 1000 + CortadorQuadros::Pausa);
    auto q = c.proximo(1000 + CortadorQuadros::Pausa);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->erro, "incomplete frame");
    // The partial bytes leave with the faulty frame, so they cannot be taken for the start of the
    // next one.
    EXPECT_EQ(c.pendentes(), 0u);
}

TEST(CortadorQuadros, TextoSemTerminadorParaNoMaximo)
{
    // FechaCupom's text holds at most 399 bytes and the terminator.
    auto quadro = Q(0xF3, std::string(450, 'x'));
    CortadorQuadros c;
    c.alimenta(quadro.data(), quadro.size(), 0);
    auto q = c.proximo(0);
    ASSERT_TRUE(q);
    // Two bytes of command and 400 of text make 402. The frame is cut at once, without a pause,
    // and the other 50 bytes of text stay pending.
    EXPECT_EQ(q->bytes.size(), 402u);
    EXPECT_FALSE(q->valido());
    EXPECT_EQ(c.pendentes(), 450u - 400u);
}

TEST(CortadorQuadros, BytesForaDeQuadroSaemAntesDoQuadro)
{
    std::vector<uint8_t> fluxo{'x', 'y', 0x00};
    const auto q = Q(0xC8);
    fluxo.insert(fluxo.end(), q.begin(), q.end());
    CortadorQuadros c;
    c.alimenta(fluxo.data(), fluxo.size(), 0);
    auto v = CortaTudo(c, 0);
    ASSERT_EQ(v.size(), 2u);
    // Stray bytes come out together as one piece with no command, ahead of the frame that follows
    // them.
    EXPECT_EQ(v[0].comando, nullptr);
    EXPECT_EQ(v[0].bytes.size(), 3u);
    EXPECT_STREQ(v[1].comando->nome, "AbreCupomFiscal");
}

TEST(CortadorQuadros, ComandoDesconhecido)
{
    auto q = Corta(Q(0x01));
    EXPECT_EQ(q.comando, nullptr);
    EXPECT_EQ(q.erro, "unknown command");
    // With no known shape for the command, only its two bytes are taken.
    EXPECT_EQ(q.bytes.size(), 2u);
}

TEST(CortadorQuadros, TabelaDeBancosVemAteAPausa)
{
    CortadorQuadros c;
    const auto anuncio = Q(0x6C);
    const std::string tabela = std::string(29, '1') + std::string(29, '2');
    c.alimenta(anuncio.data(), anuncio.size(), 0);
    auto a = c.proximo(0);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->tabela);
    // After the announcement the cutter treats what follows as a table, which has no command of
    // its own. Two entries of 29 bytes make the 58, and only the pause ends them.
    c.alimenta(reinterpret_cast<const uint8_t*>(tabela.data()), tabela.size(), 5);
    EXPECT_FALSE(c.proximo(5 + CortadorQuadros::Pausa - 1));
    auto t = c.proximo(5 + CortadorQuadros::Pausa);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->tabela);
    EXPECT_EQ(t->bytes.size(), 58u);
    EXPECT_TRUE(t->valido());
}

TEST(CortadorQuadros, TextoDeChequeTerminaNaPausa)
{
    // The cheque text's terminator is the caller's: the frame ends where the write ends.
    const auto quadro = Q(0x74, "PAGUE\n");
    CortadorQuadros c;
    c.alimenta(quadro.data(), quadro.size(), 0);
    // The newline alone does not end this frame; it is released by the pause, and texto then gives
    // the text without the newline.
    EXPECT_FALSE(c.proximo(0));
    auto q = c.proximo(CortadorQuadros::Pausa);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->valido());
    EXPECT_EQ(q->texto("texto"), "PAGUE");
}

TEST(CortadorQuadros, VerificaOsCamposComoAImpressora)
{
    struct CasoCampo {
        std::vector<uint8_t> quadro;
        const char* erro;   // "" when sound
    };
    // Most cases break one field of an otherwise good frame, and the error names it. In the dates,
    // 31 April does not exist, 29 February 2000 does because that is a leap year, and hour 24 is
    // out of range. A line break is accepted in FechaCupom's text but refused in the consumidor
    // field.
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
