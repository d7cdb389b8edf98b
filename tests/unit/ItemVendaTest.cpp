// The item sale family: each member's frame field by field at its offset, the
// frame lengths, every rejection, and the order of the checks, on the
// simulated port. The offsets here are written out per member, apart from the
// widths the commands are built from, so a wrong width shows as a misplaced field.
#include "Apoio.h"
#include "CasosComando.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace kt772 {
namespace {

// Every argument of a sale; the members without some of them ignore those.
struct Venda {
    // Given in lower case on purpose: QuadroEsperado places "TA", so a member that sent the text
    // unchanged would fail.
    const char* aliquota = "ta";
    // Shorter than both code widths in the table, 6 and 13, so the blank filling shows in each
    // frame.
    const char* codigo = "ABC";
    char indicador = '1';
    // Expected in the frame as four digits in hundredths without the comma: "2,5" gives "0250".
    const char* quantidade = "2,5";
    const char* valor1 = "1234";
    // The comma stays in the frames of the table members, "009,5" in a field of 5.
    // VEL_DescEstendida refuses it, so its tests put another value here first.
    const char* valor2 = "9,5";
    char digito = '5';          // VEL_DescEstendida only
    const char* texto2 = "XY";  // members with the two-character text
    const char* descricao = "ARROZ";
};

using Chamada = int32_t (*)(const Venda&, char modo);

// Where each field stands; -1 where the member has no such field. A
// descricao width of 0 is the terminated description.
struct Membro {
    const char* nome;
    Chamada chama;
    uint8_t comando;
    uint32_t larguraCodigo;
    int enchimento;
    uint32_t indicador, quantidade, valor1, larguraValor1, valor2, larguraValor2;
    int texto2;
    uint32_t descricao, larguraDescricao;
    uint32_t comprimento;  // the frame, or its part before the terminated description
};

// The lambda captures nothing, so it converts to the plain function pointer Chamada. It leaves out
// texto2, which the members with eight arguments have no parameter for.
#define KT772_VENDA_OITO(nome)                                                                      \
    [](const Venda& v, char m) {                                                                    \
        return nome(v.aliquota, v.codigo, v.indicador, v.quantidade, v.valor1, v.valor2, v.descricao, m); \
    }
// Same adapter for the members with nine arguments, with texto2 between the second value and the
// description.
#define KT772_VENDA_NOVE(nome)                                                                      \
    [](const Venda& v, char m) {                                                                    \
        return nome(v.aliquota, v.codigo, v.indicador, v.quantidade, v.valor1, v.valor2, v.texto2,  \
                    v.descricao, m);                                                                \
    }

// The frame tables: offsets and widths of each field, then the frame length.
//                                                              cmd code  000 flag  qty   v1   w1   v2   w2  txt2  desc     w  frame
const Membro Membros[] = {
    {"Desc1Lin6Dig",   KT772_VENDA_OITO(VEL_Desc1Lin6Dig),     0xCA,   6,  10,  13,  14,  18,   9,  27,   5,   -1,   32,   14,    46},
    {"Desc2Lin6Dig",   KT772_VENDA_NOVE(VEL_Desc2Lin6Dig),     0xCB,   6,  10,  13,  14,  18,   9,  27,   5,   32,   34,   37,    71},
    {"Desc3Lin6Dig",   KT772_VENDA_NOVE(VEL_Desc3Lin6Dig),     0xCC,   6,  10,  13,  14,  18,   9,  27,   5,   32,   34,   85,   119},
    {"Desc1Lin13Dig",  KT772_VENDA_OITO(VEL_Desc1Lin13Dig),    0xD6,  13,  17,  20,  21,  25,   9,  34,   5,   -1,   39,    7,    46},
    {"Desc2Lin13Dig",  KT772_VENDA_NOVE(VEL_Desc2Lin13Dig),    0xD7,  13,  17,  20,  21,  25,   9,  34,   5,   39,   41,   30,    71},
    {"Desc3Lin13Dig",  KT772_VENDA_NOVE(VEL_Desc3Lin13Dig),    0xD8,  13,  17,  20,  21,  25,   9,  34,   5,   39,   41,   78,   119},
    {"DescPreUn3d",    KT772_VENDA_NOVE(VEL_DescPreUn3d),      0xE1,  13,  17,  20,  21,  25,   9,  34,   6,   40,   42,    0,    42},
    {"DescPreUn3dF53", KT772_VENDA_NOVE(VEL_DescPreUn3dF53),   0xDF,  13,  -1,  17,  18,  22,  10,  32,   8,   40,   42,    0,    42},
};

// Has the shape of Chamada but stays out of Membros: its quantity field changes form with the
// selector and it carries digito, neither of which the Membro offsets can describe.
int32_t Estendida(const Venda& v, char m)
{
    return VEL_DescEstendida(v.aliquota, v.codigo, v.indicador, v.quantidade, v.valor1, v.valor2, v.digito,
                             v.texto2, v.descricao, m);
}

// Digits right-aligned and '0'-filled; text left-aligned and blank-filled.
Bytes ADireita(const std::string& t, std::size_t largura)
{
    // t must not be longer than largura, or the unsigned subtraction wraps. "1234" in 9 gives
    // "000001234".
    return Texto(std::string(largura - t.size(), '0') + t);
}
// The same limit on t holds here. "ABC" in 6 gives "ABC" and three blanks.
Bytes AEsquerda(const std::string& t, std::size_t largura)
{
    return Texto(t + std::string(largura - t.size(), ' '));
}

// The frame that the default Venda, with descricao d, must give: each field
// placed at the member's offset over bytes that no field may leave unset.
Bytes QuadroEsperado(const Membro& m, const std::string& d)
{
    // A fixed description ends the frame at its full width: 32 + 14 = 46 for Desc1Lin6Dig. A
    // terminated one adds its used length and the 0xFF: 42 + 5 + 1 = 48 for "ARROZ".
    const uint32_t comprimento =
        m.larguraDescricao ? m.descricao + m.larguraDescricao : m.descricao + static_cast<uint32_t>(d.size()) + 1;
    // Zero serves as the mark of an unset byte because none of the fields placed below contains
    // it. EachMemberPutsEachFieldInItsPlace counts the zeros that remain.
    Bytes q(comprimento, 0x00);
    // Copies without a bounds check, so each offset plus its width in the table must stay inside
    // comprimento.
    auto poe = [&](uint32_t em, const Bytes& campo) { std::copy(campo.begin(), campo.end(), q.begin() + em); };
    poe(0, {0x1B, m.comando});
    poe(2, Texto("TA"));
    poe(4, AEsquerda("ABC", m.larguraCodigo));
    // DescPreUn3dF53 has no "000" group: its indicator follows the 13-byte code directly, at 17
    // instead of 20.
    if (m.enchimento >= 0)
        poe(static_cast<uint32_t>(m.enchimento), Texto("000"));
    poe(m.indicador, Texto("1"));
    poe(m.quantidade, Texto("0250"));
    poe(m.valor1, ADireita("1234", m.larguraValor1));
    // The value is placed as text, comma included, and only zero-filled on the left: "0009,5" in
    // the 6 bytes of DescPreUn3d.
    poe(m.valor2, ADireita("9,5", m.larguraValor2));
    if (m.texto2 >= 0)
        poe(static_cast<uint32_t>(m.texto2), Texto("XY"));
    // d goes in as given, so the caller must pass the text already cut to what the frame should
    // carry, at most larguraDescricao for a fixed field.
    poe(m.descricao, m.larguraDescricao ? AEsquerda(d, m.larguraDescricao) : Junta(Texto(d), {0xFF}));
    return q;
}

// Fixture for all sale tests. The error register is expected to hold Anterior before a call, which
// lets a test tell a code set by that call from one that was there already.
class ItemSale : public ComCodigoAnterior {
protected:
    // Primed again, for the next call of a loop.
    void EsperaRecusa(int32_t resultado, int32_t codigo)
    {
        ComCodigoAnterior::EsperaRecusa(resultado, codigo);
        // Neighbouring entries of Defeitos expect the same code. Without this reset, the code left
        // by one refusal could stand in for the next call's.
        DefineErro(Anterior);
    }
};

// ---- Frames ------------------------------------------------------------

// The example of the family written out byte by byte.
TEST_F(ItemSale, Desc1Lin6DigByteByByte)
{
    // Each argument needs some conversion: "f" becomes "F" and a blank, "1" becomes "0100" in
    // hundredths, "250" fills 9 digits and "0" fills 5.
    ASSERT_EQ(VEL_Desc1Lin6Dig("f", "123", '0', "1", "250", "0", "ARROZ", '0'), 1);
    // Written without QuadroEsperado, so a mistake shared by that helper and the table would still
    // show here. The widths add up to 2+2+6+3+1+4+9+5+14 = 46.
    EXPECT_EQ(UltimoQuadro(), Junta(Bytes{0x1B, 0xCA}, Texto("F " "123   " "000" "0" "0100" "000000250" "00000"
                                                             "ARROZ         ")));
    EXPECT_EQ(UltimoQuadro().size(), 46u);
}

TEST_F(ItemSale, EachMemberPutsEachFieldInItsPlace)
{
    for (const Membro& m : Membros) {
        SCOPED_TRACE(m.nome);
        ASSERT_EQ(m.chama(Venda{}, '0'), 1);
        const Bytes esperado = QuadroEsperado(m, "ARROZ");
        EXPECT_EQ(UltimoQuadro(), esperado);
        // Checks the table rather than the command: a zero left in the expected frame means that
        // two neighbouring offsets and widths leave a gap.
        EXPECT_EQ(std::count(esperado.begin(), esperado.end(), 0x00), 0) << "a byte no field covers";
    }
}

TEST_F(ItemSale, FrameLength)
{
    for (const Membro& m : Membros) {
        SCOPED_TRACE(m.nome);
        Venda v;
        v.descricao = "A";
        ASSERT_EQ(m.chama(v, '0'), 1);
        // For the terminated members comprimento stops before the description, so "A" and its 0xFF
        // add 2: 42 + 2 = 44.
        EXPECT_EQ(UltimoQuadro().size(), m.comprimento + (m.larguraDescricao ? 0 : 2));
        if (m.larguraDescricao == 0) continue;
        // 300 is well over the widest fixed field, 85. The string must outlive the call, since v
        // keeps just its pointer.
        const std::string longa(300, 'L');  // cut to the field, never longer
        v.descricao = longa.c_str();
        ASSERT_EQ(m.chama(v, '0'), 1);
        // The expected text is as long as the field itself, for example 14 letters for
        // Desc1Lin6Dig, so the frame must hold the start of the text with no blank filling.
        EXPECT_EQ(UltimoQuadro(), QuadroEsperado(m, std::string(m.larguraDescricao, 'L')));
        EXPECT_EQ(UltimoQuadro().size(), m.comprimento);
    }
}

// 42 bytes and the used length of the description, 43 to 216.
TEST_F(ItemSale, TerminatedDescription)
{
    for (const Membro& m : Membros) {
        // Leaves the two members whose frames end in a terminated description, DescPreUn3d and
        // DescPreUn3dF53.
        if (m.larguraDescricao != 0) continue;
        SCOPED_TRACE(m.nome);
        Venda v;
        // texto is what the caller gives and enviado what the frame must carry before its 0xFF.
        // The text is cut after 173 bytes, and a 0xFF inside it ends it early, while other high
        // bytes such as 0xE9 pass unchanged.
        const struct {
            std::string texto;
            std::string enviado;
        } casos[] = {
            {"", ""},
            {"LINHA 1\nLINHA 2\r", "LINHA 1\nLINHA 2\r"},  // LF and CR pass in a free text
            {std::string(173, 'd'), std::string(173, 'd')},
            {std::string(200, 'd'), std::string(173, 'd')},
            {"AB\xFF" "CD", "AB"},
            {"\xE9t\xE9", "\xE9t\xE9"},
        };
        for (const auto& c : casos) {
            v.descricao = c.texto.c_str();
            ASSERT_EQ(m.chama(v, '0'), 1);
            EXPECT_EQ(UltimoQuadro(), QuadroEsperado(m, c.enviado));
        }
        // A null description counts as an empty one here: 42 bytes and the 0xFF give 43. The fixed
        // members refuse an empty description instead, as Defeitos shows.
        v.descricao = nullptr;
        ASSERT_EQ(m.chama(v, '0'), 1);
        EXPECT_EQ(UltimoQuadro().size(), 43u);
        const std::string duzentos(200, 'd');
        v.descricao = duzentos.c_str();
        ASSERT_EQ(m.chama(v, '0'), 1);
        // 42 + 173 + 1 = 216, the longest frame of these members, although 200 characters were
        // given.
        EXPECT_EQ(UltimoQuadro().size(), 216u);
    }
}

TEST_F(ItemSale, CallersModeReachesTheExchange)
{
    for (const Membro& m : Membros) {
        SCOPED_TRACE(m.nome);
        // Drops the record of the previous member, whose mode '1' call did read, so that the count
        // of reads below belongs to this call alone.
        porta.esqueceRegistros();
        ASSERT_EQ(m.chama(Venda{}, '0'), 1);
        EXPECT_EQ(porta.leituras(), 0u);

        // The reply is scheduled before the call because the call itself waits for it in mode '1'.
        porta.chegaAposEscrita(150, Texto("OK"));
        ASSERT_EQ(m.chama(Venda{}, '1'), 1);
        // Besides checking the reply, this empties the queue, so the next member starts without a
        // leftover block.
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
    }
    // Accepted sales leave the error register as it was; they do not reset it.
    EXPECT_EQ(VEL_Erro(), Anterior);
}

// ---- Rejections and their order ------------------------------------------

// One bad argument each, in frame order.
struct Defeito {
    const char* campo;
    // Spoils one field of a default Venda, leaving the rest valid, so the refusal can come from
    // that field alone.
    void (*estraga)(Venda&);
    int32_t codigo;
    bool soComTexto2;     // only where the member has the two-character text
    int descricao;        // -1 any, 0 fixed only, 1 terminated only
};

// The entries must stay in frame order, because OrderOfTheChecks expects the code of the lower
// index. Entries for one field share one code. 0xB0 is '0' with its top bit set, which must not
// pass for '0'. A comma is wrong in the first value but allowed in the second, where a point is
// refused.
const Defeito Defeitos[] = {
    {"aliquota X1", [](Venda& v) { v.aliquota = "X1"; }, KT772_ERRO_ALIQUOTA, false, -1},
    {"aliquota TQ", [](Venda& v) { v.aliquota = "TQ"; }, KT772_ERRO_ALIQUOTA, false, -1},
    {"aliquota ausente", [](Venda& v) { v.aliquota = nullptr; }, KT772_ERRO_ALIQUOTA, false, -1},
    {"codigo vazio", [](Venda& v) { v.codigo = ""; }, KT772_ERRO_CODIGO_ITEM, false, -1},
    {"codigo com tab", [](Venda& v) { v.codigo = "A\tB"; }, KT772_ERRO_CODIGO_ITEM, false, -1},
    {"indicador 2", [](Venda& v) { v.indicador = '2'; }, KT772_ERRO_INDICADOR_OU_SELETOR, false, -1},
    {"indicador 0xB0", [](Venda& v) { v.indicador = '\xB0'; }, KT772_ERRO_INDICADOR_OU_SELETOR, false, -1},
    {"quantidade a,5", [](Venda& v) { v.quantidade = "a,5"; }, KT772_ERRO_QUANTIDADE, false, -1},
    {"quantidade vazia", [](Venda& v) { v.quantidade = ""; }, KT772_ERRO_QUANTIDADE, false, -1},
    {"valor1 com virgula", [](Venda& v) { v.valor1 = "12,5"; }, KT772_ERRO_PRIMEIRO_VALOR, false, -1},
    {"valor1 vazio", [](Venda& v) { v.valor1 = ""; }, KT772_ERRO_PRIMEIRO_VALOR, false, -1},
    {"valor2 com ponto", [](Venda& v) { v.valor2 = "1.5"; }, KT772_ERRO_SEGUNDO_VALOR, false, -1},
    {"valor2 vazio", [](Venda& v) { v.valor2 = nullptr; }, KT772_ERRO_SEGUNDO_VALOR, false, -1},
    {"texto2 vazio", [](Venda& v) { v.texto2 = ""; }, KT772_ERRO_TEXTO_DOIS_CARACTERES, true, -1},
    {"texto2 com LF", [](Venda& v) { v.texto2 = "\n"; }, KT772_ERRO_TEXTO_DOIS_CARACTERES, true, -1},
    {"descricao fixa vazia", [](Venda& v) { v.descricao = ""; }, KT772_ERRO_DESCRICAO, false, 0},
    {"descricao fixa com LF", [](Venda& v) { v.descricao = "A\nB"; }, KT772_ERRO_DESCRICAO, false, 0},
    {"descricao livre com tab", [](Venda& v) { v.descricao = "A\tB"; }, KT772_ERRO_DESCRICAO, false, 1},
};

// Tells whether a defect can occur in a member. Without this filter an empty description, for
// example, would be expected to fail in DescPreUn3d, which accepts it.
bool Aplica(const Defeito& d, const Membro& m)
{
    if (d.soComTexto2 && m.texto2 < 0) return false;
    // Uses the coding of Defeito::descricao, 1 for terminated and 0 for fixed, so the two can be
    // compared directly.
    const int terminada = m.larguraDescricao == 0 ? 1 : 0;
    return d.descricao < 0 || d.descricao == terminada;
}

TEST_F(ItemSale, EachFieldRefusedWithTheMembersCode)
{
    for (const Membro& m : Membros) {
        for (const Defeito& d : Defeitos) {
            if (!Aplica(d, m)) continue;
            SCOPED_TRACE(std::string(m.nome) + ": " + d.campo);
            // A new Venda for each case, so no earlier defect is carried along.
            Venda v;
            d.estraga(v);
            EsperaRecusa(m.chama(v, '1'), d.codigo);
        }
    }
}

// With two bad arguments the one nearer the start of the frame is reported.
TEST_F(ItemSale, OrderOfTheChecks)
{
    for (const Membro& m : Membros) {
        for (std::size_t i = 0; i < std::size(Defeitos); ++i) {
            // Starting at i + 1 keeps primeiro before segundo in frame order and visits each pair
            // once.
            for (std::size_t j = i + 1; j < std::size(Defeitos); ++j) {
                const Defeito& primeiro = Defeitos[i];
                const Defeito& segundo = Defeitos[j];
                // Pairs with equal codes are skipped since the result could not tell which check
                // came first. This also drops pairs on the same field, where the second defect
                // would overwrite the first.
                if (!Aplica(primeiro, m) || !Aplica(segundo, m) || primeiro.codigo == segundo.codigo)
                    continue;
                SCOPED_TRACE(std::string(m.nome) + ": " + primeiro.campo + " + " + segundo.campo);
                Venda v;
                primeiro.estraga(v);
                segundo.estraga(v);
                // An empty code with an empty first value, for instance, must give
                // KT772_ERRO_CODIGO_ITEM.
                EsperaRecusa(m.chama(v, '1'), primeiro.codigo);
            }
        }
    }
}

// The members that carry no two-character text never look at it.
TEST_F(ItemSale, MembersWithoutTheTwoCharacterTextIgnoreIt)
{
    // These functions have no parameter for the text, so success without one is the whole check.
    // One character is enough for every text argument.
    EXPECT_EQ(VEL_Desc1Lin6Dig("F", "1", '0', "1", "1", "1", "D", '0'), 1);
    EXPECT_EQ(VEL_Desc1Lin13Dig("F", "1", '0', "1", "1", "1", "D", '0'), 1);
    EXPECT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(VEL_Erro(), Anterior);
}

// ---- VEL_DescEstendida ---------------------------------------------------

TEST_F(ItemSale, DescEstendidaWithAQuantity)
{
    Venda v;
    v.valor1 = "123";
    // Replaces the default "9,5", whose comma this command refuses.
    v.valor2 = "45";
    ASSERT_EQ(Estendida(v, '0'), 1);
    // Here the selector '1' stands right after the 13-byte code, with no "000" group. The first
    // value takes 10 digits and the second 8, and the digit and the two characters come before the
    // description at offset 48.
    EXPECT_EQ(UltimoQuadro(), Junta(Bytes{0x1B, 0xF7}, Texto("TA" "ABC          " "1" "0250" "00000" "0000000123"
                                                             "00000045" "5" "XY" "ARROZ" "\xFF")));
    EXPECT_EQ(UltimoQuadro().size(), 54u);
}

TEST_F(ItemSale, DescEstendidaSelectorPicksTheQuantitysForm)
{
    // With selectors 0 and 1 the quantity is sent in hundredths as four digits followed by five
    // zeros, and a point works like a comma: "12.34" gives "1234". With 2 and 3 it is a whole
    // number zero-filled to nine digits.
    const struct {
        char seletor;
        const char* quantidade;
        const char* campo;  // offsets 17 to 26
    } casos[] = {
        {'0', "2,5", "00250" "00000"},
        {'1', "2,5", "10250" "00000"},
        {'1', "12.34", "11234" "00000"},
        {'2', "7", "2000000007"},
        {'3', "12", "3000000012"},
        {'3', "1234567890", "3234567890"},  // the last nine digits
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(1, c.seletor) + " " + c.quantidade);
        Venda v;
        v.valor2 = "95";
        v.indicador = c.seletor;
        v.quantidade = c.quantidade;
        ASSERT_EQ(Estendida(v, '0'), 1);
        const Bytes q = UltimoQuadro();
        ASSERT_EQ(q.size(), 54u);
        EXPECT_EQ(Bytes(q.begin() + 17, q.begin() + 27), Texto(c.campo));
        // The first value must start at 27 whatever the selector, because both forms of the
        // quantity fill the same nine bytes after it.
        EXPECT_EQ(Bytes(q.begin() + 27, q.begin() + 37), Texto("0000001234"));
    }
}

TEST_F(ItemSale, DescEstendidaLengthFollowsTheDescription)
{
    Venda v;
    v.valor2 = "95";
    v.descricao = "";
    ASSERT_EQ(Estendida(v, '0'), 1);
    // 48 bytes of fixed fields and the 0xFF; an empty description is accepted.
    EXPECT_EQ(UltimoQuadro().size(), 49u);
    EXPECT_EQ(UltimoQuadro().back(), 0xFF);
    const std::string longa(200, 'e');
    v.descricao = longa.c_str();
    ASSERT_EQ(Estendida(v, '0'), 1);
    const Bytes q = UltimoQuadro();
    // 48 + 173 + 1 = 222: the 200 characters are cut at the same limit as in the terminated
    // members of the table.
    ASSERT_EQ(q.size(), 222u);
    EXPECT_EQ(Bytes(q.begin() + 48, q.end()), Junta(Repete(173, 'e'), {0xFF}));
    v.descricao = "UM\r\nDOIS";
    ASSERT_EQ(Estendida(v, '0'), 1);
    const Bytes livre = UltimoQuadro();
    // Compared from offset 45 to take in the digit and the two characters, which shows that the
    // description starts right behind them and keeps its CR and LF.
    EXPECT_EQ(Bytes(livre.begin() + 45, livre.end()), Texto("5XYUM\r\nDOIS\xFF"));
}

TEST_F(ItemSale, DescEstendidaRefusals)
{
    // campo: the field's place in the frame.
    const struct {
        const char* caso;
        int campo;
        void (*estraga)(Venda&);
        // Mostly the code of the spoiled field. With selector '3', however, a quantity holding a
        // comma is reported under the code of the first value.
        int32_t codigo;
    } defeitos[] = {
        {"aliquota", 0, [](Venda& v) { v.aliquota = "X"; }, KT772_ERRO_ALIQUOTA},
        {"codigo", 1, [](Venda& v) { v.codigo = ""; }, KT772_ERRO_CODIGO_ITEM},
        {"seletor 4", 2, [](Venda& v) { v.indicador = '4'; }, KT772_ERRO_INDICADOR_OU_SELETOR},
        {"seletor /", 2, [](Venda& v) { v.indicador = '/'; }, KT772_ERRO_INDICADOR_OU_SELETOR},
        {"quantidade seletor 1", 3, [](Venda& v) { v.quantidade = "a"; }, KT772_ERRO_QUANTIDADE},
        {"quantidade seletor 3 com virgula", 3,
         [](Venda& v) { v.indicador = '3'; v.quantidade = "2,5"; }, KT772_ERRO_PRIMEIRO_VALOR},
        {"valor1", 4, [](Venda& v) { v.valor1 = "1,0"; }, KT772_ERRO_PRIMEIRO_VALOR},
        {"valor2 com virgula", 5, [](Venda& v) { v.valor2 = "1,5"; }, KT772_ERRO_SEGUNDO_VALOR},
        {"digito 2", 6, [](Venda& v) { v.digito = '2'; }, KT772_ERRO_DIGITO_ESTENDIDA},
        {"digito 8", 6, [](Venda& v) { v.digito = '8'; }, KT772_ERRO_DIGITO_ESTENDIDA},
        {"digito 0xB5", 6, [](Venda& v) { v.digito = '\xB5'; }, KT772_ERRO_DIGITO_ESTENDIDA},
        {"texto2", 7, [](Venda& v) { v.texto2 = nullptr; }, KT772_ERRO_TEXTO_DOIS_CARACTERES},
        {"descricao", 8, [](Venda& v) { v.descricao = "\t"; }, KT772_ERRO_DESCRICAO},
    };
    for (const auto& d : defeitos) {
        SCOPED_TRACE(d.caso);
        Venda v;
        // The default second value has a comma and would be refused itself, hiding the defects of
        // the fields after it.
        v.valor2 = "15";
        d.estraga(v);
        EsperaRecusa(Estendida(v, '1'), d.codigo);
    }
    // Two bad arguments: the earlier field is reported.
    for (std::size_t i = 0; i < std::size(defeitos); ++i) {
        for (std::size_t j = i + 1; j < std::size(defeitos); ++j) {
            // Compares the place and not the code, because a quantity under selector '3' and the
            // first value are different fields with the same code.
            if (defeitos[i].campo == defeitos[j].campo) continue;
            SCOPED_TRACE(std::string(defeitos[i].caso) + " + " + defeitos[j].caso);
            Venda v;
            v.valor2 = "15";
            // The later defect goes in first so that the earlier one has the last word. The
            // quantity case for selector '3' also sets indicador, and applied second it would
            // replace the bad selector '4' with a valid one.
            defeitos[j].estraga(v);
            defeitos[i].estraga(v);
            EsperaRecusa(Estendida(v, '1'), defeitos[i].codigo);
        }
    }
}

TEST_F(ItemSale, SecondValueWithACommaRefusedOnlyByDescEstendida)
{
    for (const Membro& m : Membros) {
        SCOPED_TRACE(m.nome);
        Venda v;
        v.valor2 = "1,5";
        EXPECT_EQ(m.chama(v, '0'), 1);
    }
    // Drops the frames of the accepted sales above, so the refused call starts with an empty
    // record.
    porta.esqueceRegistros();
    Venda v;
    v.valor2 = "1,5";
    EsperaRecusa(Estendida(v, '0'), KT772_ERRO_SEGUNDO_VALOR);
}

} // namespace
} // namespace kt772
