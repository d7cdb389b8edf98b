// Fixed-width and free text fields, and the terminator search.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "CampoTeste.h"
#include "fields/Formata.h"

using namespace std::string_view_literals;

namespace kt772 {
namespace {

// ---- FormataTexto -----------------------------------------------------------

struct CasoTexto {
    const char* nome;
    const char* texto;       // nullptr: absent
    // Counts bytes, not characters: the text is cut or filled with blanks to exactly this length.
    uint32_t largura;
    std::string_view campo;  // the field written on success; empty on rejection
};

// Prints the case name instead of the bytes of the struct.
void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nome; }

// Within the width, bytes below 0x20 are refused, line feed and carriage return included;
// everything from 0x20 up passes, also 7F and the high half. Bytes after the cut are not examined,
// so "ABCDE\tX" is fine in width 5. Empty and absent text are refused rather than filled with
// blanks, while a single blank is accepted. One literal is split so that the 'A' is not read as
// part of the hex escape.
const CasoTexto CasosTexto[] = {
    {"curto_completa_com_brancos", "ABC", 5, "ABC  "sv},
    {"exato", "ABCDE", 5, "ABCDE"sv},
    {"longo_cortado", "ABCDEFG", 5, "ABCDE"sv},
    {"um_byte", "A", 1, "A"sv},
    {"branco_aceito", " ", 3, "   "sv},
    {"del_aceito", "\x7F", 2, "\x7F "sv},
    {"latin1_aceito", "caf\xE9", 6, "caf\xE9  "sv},
    {"bytes_altos_aceitos", "\x80\xFF\xA0", 3, "\x80\xFF\xA0"sv},
    {"tab_depois_do_corte_ignorado", "ABCDE\tX", 5, "ABCDE"sv},
    {"controle_depois_do_corte_ignorado", "AB\x01", 2, "AB"sv},
    {"tab_dentro", "AB\tC", 5, ""sv},
    {"controle_no_primeiro", "\x01" "A", 4, ""sv},
    {"controle_no_ultimo_da_largura", "ABCD\x1F", 5, ""sv},
    {"lf_recusado", "A\nB", 5, ""sv},
    {"cr_recusado", "A\rB", 5, ""sv},
    {"vazio", "", 5, ""sv},
    {"ausente", nullptr, 5, ""sv},
};

class FormataTextoTeste : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(FormataTextoTeste, EscreveOuRecusa)
{
    const CasoTexto& c = GetParam();
    Area a;
    PreparaRegistro();
    const int32_t r = FormataTexto(a.campo(), c.texto, c.largura);
    if (!c.campo.empty()) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(a.conteudo(c.largura), c.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior) << "success must leave the register";
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEXTO_CAMPO);
    }
    // On rejection the bytes inside the width are left open; a caller must not use the field after
    // -1.
    EXPECT_TRUE(a.intactaFora(c.largura));
}

INSTANTIATE_TEST_SUITE_P(Casos, FormataTextoTeste, ::testing::ValuesIn(CasosTexto),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(FormataTexto, NaoLeAlemDaLargura)
{
    // The text has no terminator after its first largura bytes: a reader that
    // looked further would run off the array (caught by sanitizers).
    const char texto[3] = {'X', 'Y', 'Z'};
    // The expected field equals the text, so there is no filling: the width alone must end the
    // reading.
    Area a;
    EXPECT_EQ(FormataTexto(a.campo(), texto, 3), 1);
    EXPECT_EQ(a.conteudo(3), "XYZ"sv);
}

// ---- PosicaoTerminador -----------------------------------------------------

struct CasoPosicao {
    const char* nome;
    // A view with its own length, because some rows contain a zero byte that would end a C string.
    std::string_view dados;
    // The number of bytes that may be read; it can be smaller than the data, to show that the rest
    // is not searched.
    uint32_t maximo;
    uint8_t terminador;
    // Counted from 1 and including the terminator, so it is also the length up to and with it. 0
    // means not found.
    uint32_t posicao;
};

void PrintTo(const CasoPosicao& c, std::ostream* os) { *os << c.nome; }

// The first match wins: "A" followed by two FF gives 2. A zero byte ends the search, so an FF
// behind it is not found. When zero is itself the terminator it must be found, giving 3 for "AB",
// so each byte has to be compared with the terminator before it is tested for the end.
const CasoPosicao CasosPosicao[] = {
    {"primeiro", "\xFF" "AB"sv, 3, 0xFF, 1},
    {"meio", "AB\xFF" "C"sv, 4, 0xFF, 3},
    {"primeira_ocorrencia", "A\xFF\xFF"sv, 3, 0xFF, 2},
    {"ultimo_contado", "ABC\xFF"sv, 4, 0xFF, 4},
    {"alem_do_maximo", "ABC\xFF"sv, 3, 0xFF, 0},
    {"nao_passa_do_zero", "AB\0\xFF"sv, 4, 0xFF, 0},
    {"zero_como_terminador", "AB\0"sv, 3, 0x00, 3},
    {"lf", "AB\nC"sv, 4, 0x0A, 3},
    {"ausente", "ABCD"sv, 4, 0xFF, 0},
    {"maximo_zero", "\xFF"sv, 0, 0xFF, 0},
};

class PosicaoTerminadorTeste : public ::testing::TestWithParam<CasoPosicao> {};

TEST_P(PosicaoTerminadorTeste, Posicao)
{
    const CasoPosicao& c = GetParam();
    EXPECT_EQ(PosicaoTerminador(reinterpret_cast<const uint8_t*>(c.dados.data()), c.maximo,
                                c.terminador),
              c.posicao);
}

INSTANTIATE_TEST_SUITE_P(Casos, PosicaoTerminadorTeste, ::testing::ValuesIn(CasosPosicao),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- FormataTextoLivre -----------------------------------------------------

struct CasoLivre {
    const char* nome;
    const char* texto;  // nullptr: absent
    uint32_t maximo;
    uint8_t terminador;
    bool aceito;
    // Includes the terminator, so it is one more than the text kept.
    uint32_t usado;         // stored on rejection too
    std::string_view campo; // the field's first usado bytes, on success
};

void PrintTo(const CasoLivre& c, std::ostream* os) { *os << c.nome; }

// The maximum includes the terminator: with 10, nine text bytes fit and "ABCDEFGHIJ" loses its J.
// A terminator inside the text ends it there. Only the bytes kept are examined, so a tab in the
// tenth place is simply replaced. Line feed and carriage return pass here, unlike in FormataTexto.
// The terminator is examined too: 0A is accepted, but 09, 05 and 00 make even good text fail.
const CasoLivre CasosLivre[] = {
    {"curto", "ABC", 10, 0xFF, true, 4, "ABC\xFF"sv},
    {"vazio_so_terminador", "", 10, 0xFF, true, 1, "\xFF"sv},
    {"ausente_so_terminador", nullptr, 10, 0xFF, true, 1, "\xFF"sv},
    {"maximo_menos_um", "ABCDEFGHI", 10, 0xFF, true, 10, "ABCDEFGHI\xFF"sv},
    {"maximo_perde_o_ultimo", "ABCDEFGHIJ", 10, 0xFF, true, 10, "ABCDEFGHI\xFF"sv},
    {"longo_cortado", "ABCDEFGHIJKLMNOP", 10, 0xFF, true, 10, "ABCDEFGHI\xFF"sv},
    {"maximo_um", "ABC", 1, 0xFF, true, 1, "\xFF"sv},
    {"terminador_no_texto", "AB\xFF" "CD", 10, 0xFF, true, 3, "AB\xFF"sv},
    {"terminador_primeiro", "\xFF" "AB", 10, 0xFF, true, 1, "\xFF"sv},
    {"terminador_no_ultimo_lugar", "ABCDEFGHI\xFF", 10, 0xFF, true, 10, "ABCDEFGHI\xFF"sv},
    {"terminador_alem_do_maximo", "ABCDEFGHIJ\xFF", 10, 0xFF, true, 10, "ABCDEFGHI\xFF"sv},
    {"resto_apos_terminador_ignorado", "AB\xFF\t\x01", 10, 0xFF, true, 3, "AB\xFF"sv},
    {"tab_no_ultimo_lugar_substituido", "ABCDEFGHI\t", 10, 0xFF, true, 10, "ABCDEFGHI\xFF"sv},
    {"lf_e_cr_aceitos", "A\nB\rC", 10, 0xFF, true, 6, "A\nB\rC\xFF"sv},
    {"terminador_lf", "AB", 10, 0x0A, true, 3, "AB\n"sv},
    {"terminador_lf_no_texto", "AB\nCD", 10, 0x0A, true, 3, "AB\n"sv},
    {"latin1_aceito", "\xE9\x80", 10, 0xFF, true, 3, "\xE9\x80\xFF"sv},
    {"tab_recusado", "A\tB", 10, 0xFF, false, 4, ""sv},
    {"controle_recusado", "\x01", 10, 0xFF, false, 2, ""sv},
    {"terminador_baixo_recusado", "AB", 10, 0x09, false, 3, ""sv},
    {"terminador_baixo_vazio_recusado", "", 10, 0x05, false, 1, ""sv},
    {"terminador_zero_recusado", "AB", 10, 0x00, false, 3, ""sv},
};

class FormataTextoLivreTeste : public ::testing::TestWithParam<CasoLivre> {};

TEST_P(FormataTextoLivreTeste, EscreveOuRecusa)
{
    const CasoLivre& c = GetParam();
    Area a;
    // A value no row expects, so a call that forgot to store the length would be noticed.
    uint32_t usado = 0xDEAD;
    PreparaRegistro();
    const int32_t r = FormataTextoLivre(a.campo(), c.texto, c.maximo, &usado, c.terminador);
    // Compared before the outcome is looked at, since the length is stored on rejection as well:
    // "A\tB" is refused with 4.
    EXPECT_EQ(usado, c.usado);
    if (c.aceito) {
        EXPECT_EQ(r, 1);
        // Reads as many bytes as the call reported, so the terminator is compared along with the
        // text.
        EXPECT_EQ(a.conteudo(usado), c.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior);
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEXTO_CAMPO);
    }
    // The limit is the maximum, not the length used: for "ABC" with 10, four bytes are used and
    // the six after them may have changed.
    EXPECT_TRUE(a.intactaFora(c.maximo));
}

INSTANTIATE_TEST_SUITE_P(Casos, FormataTextoLivreTeste, ::testing::ValuesIn(CasosLivre),
                         [](const auto& i) { return std::string(i.param.nome); });

// With no room even for the terminator the call must fail. A maximum of 1 is the smallest that
// succeeds, and it stores the terminator alone.
TEST(FormataTextoLivre, MaximoZeroNaoEscreveNada)
{
    Area a;
    uint32_t usado = 0xDEAD;
    PreparaRegistro();
    EXPECT_EQ(FormataTextoLivre(a.campo(), "AB", 0, &usado, 0xFF), -1);
    // The length is set to 0 rather than left as it was, so a caller that adds it to an offset
    // does not move.
    EXPECT_EQ(usado, 0u);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEXTO_CAMPO);
    // Nothing may change at all here, not even the first byte, where the terminator would
    // otherwise go.
    EXPECT_TRUE(a.intacta());
}

} // namespace
} // namespace kt772
