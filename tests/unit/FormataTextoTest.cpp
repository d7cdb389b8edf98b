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
    const char* texto;  // nullptr: absent
    uint32_t largura;
    Esperado esperado;
};

void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nome; }

constexpr int32_t ErroTexto = KT772_ERRO_TEXTO_CAMPO;

const CasoTexto CasosTexto[] = {
    {"ShortIsPaddedWithBlanks", "ABC", 5, Escreve("ABC  "sv)},
    {"Exact", "ABCDE", 5, Escreve("ABCDE"sv)},
    {"LongIsCut", "ABCDEFG", 5, Escreve("ABCDE"sv)},
    {"OneByte", "A", 1, Escreve("A"sv)},
    {"BlankAccepted", " ", 3, Escreve("   "sv)},
    {"DelAccepted", "\x7F", 2, Escreve("\x7F "sv)},
    {"Latin1Accepted", "caf\xE9", 6, Escreve("caf\xE9  "sv)},
    {"HighBytesAccepted", "\x80\xFF\xA0", 3, Escreve("\x80\xFF\xA0"sv)},
    {"TabPastTheCutIgnored", "ABCDE\tX", 5, Escreve("ABCDE"sv)},
    {"ControlPastTheCutIgnored", "AB\x01", 2, Escreve("AB"sv)},
    {"TabInside", "AB\tC", 5, Recusa(ErroTexto)},
    {"ControlFirst", "\x01" "A", 4, Recusa(ErroTexto)},
    {"ControlAtTheLastPlaceOfTheWidth", "ABCD\x1F", 5, Recusa(ErroTexto)},
    {"LfRefused", "A\nB", 5, Recusa(ErroTexto)},
    {"CrRefused", "A\rB", 5, Recusa(ErroTexto)},
    {"Empty", "", 5, Recusa(ErroTexto)},
    {"Absent", nullptr, 5, Recusa(ErroTexto)},
};

class TextFieldCase : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextFieldCase, WritesItsFieldOrRefuses)
{
    const CasoTexto& c = GetParam();
    VerificaCampo(FormataTexto, c.texto, c.largura, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextFieldCase, ::testing::ValuesIn(CasosTexto),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(TextField, ReadsNothingPastTheWidth)
{
    // The text has no terminator after its first largura bytes: a reader that
    // looked further would run off the array (caught by sanitizers).
    const char texto[3] = {'X', 'Y', 'Z'};
    Area a;
    EXPECT_EQ(FormataTexto(a.campo(), texto, 3), 1);
    EXPECT_EQ(a.conteudo(3), "XYZ"sv);
}

// ---- PosicaoTerminador -----------------------------------------------------

struct CasoPosicao {
    const char* nome;
    std::string_view dados;
    uint32_t maximo;
    uint8_t terminador;
    uint32_t posicao;
};

void PrintTo(const CasoPosicao& c, std::ostream* os) { *os << c.nome; }

const CasoPosicao CasosPosicao[] = {
    {"First", "\xFF" "AB"sv, 3, 0xFF, 1},
    {"Middle", "AB\xFF" "C"sv, 4, 0xFF, 3},
    {"FirstOccurrence", "A\xFF\xFF"sv, 3, 0xFF, 2},
    {"LastCounted", "ABC\xFF"sv, 4, 0xFF, 4},
    {"PastTheMaximum", "ABC\xFF"sv, 3, 0xFF, 0},
    {"StopsAtZero", "AB\0\xFF"sv, 4, 0xFF, 0},
    {"ZeroAsTerminator", "AB\0"sv, 3, 0x00, 3},
    {"Lf", "AB\nC"sv, 4, 0x0A, 3},
    {"Absent", "ABCD"sv, 4, 0xFF, 0},
    {"MaximumZero", "\xFF"sv, 0, 0xFF, 0},
};

class TerminatorPositionCase : public ::testing::TestWithParam<CasoPosicao> {};

TEST_P(TerminatorPositionCase, IsTheFirstWithinTheMaximum)
{
    const CasoPosicao& c = GetParam();
    EXPECT_EQ(PosicaoTerminador(reinterpret_cast<const uint8_t*>(c.dados.data()), c.maximo,
                                c.terminador),
              c.posicao);
}

INSTANTIATE_TEST_SUITE_P(Cases, TerminatorPositionCase, ::testing::ValuesIn(CasosPosicao),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- FormataTextoLivre -----------------------------------------------------

struct CasoLivre {
    const char* nome;
    const char* texto;  // nullptr: absent
    uint32_t maximo;
    uint8_t terminador;
    uint32_t usado;     // stored on refusal too
    Esperado esperado;  // the field's first usado bytes
};

void PrintTo(const CasoLivre& c, std::ostream* os) { *os << c.nome; }

const CasoLivre CasosLivre[] = {
    {"Short", "ABC", 10, 0xFF, 4, Escreve("ABC\xFF"sv)},
    {"EmptyIsTheTerminatorAlone", "", 10, 0xFF, 1, Escreve("\xFF"sv)},
    {"AbsentIsTheTerminatorAlone", nullptr, 10, 0xFF, 1, Escreve("\xFF"sv)},
    {"OneUnderTheMaximum", "ABCDEFGHI", 10, 0xFF, 10, Escreve("ABCDEFGHI\xFF"sv)},
    {"AtTheMaximumLosesTheLast", "ABCDEFGHIJ", 10, 0xFF, 10, Escreve("ABCDEFGHI\xFF"sv)},
    {"LongIsCut", "ABCDEFGHIJKLMNOP", 10, 0xFF, 10, Escreve("ABCDEFGHI\xFF"sv)},
    {"MaximumOne", "ABC", 1, 0xFF, 1, Escreve("\xFF"sv)},
    {"TerminatorInTheText", "AB\xFF" "CD", 10, 0xFF, 3, Escreve("AB\xFF"sv)},
    {"TerminatorFirst", "\xFF" "AB", 10, 0xFF, 1, Escreve("\xFF"sv)},
    {"TerminatorAtTheLastPlace", "ABCDEFGHI\xFF", 10, 0xFF, 10, Escreve("ABCDEFGHI\xFF"sv)},
    {"TerminatorPastTheMaximum", "ABCDEFGHIJ\xFF", 10, 0xFF, 10, Escreve("ABCDEFGHI\xFF"sv)},
    {"RestAfterTheTerminatorIgnored", "AB\xFF\t\x01", 10, 0xFF, 3, Escreve("AB\xFF"sv)},
    {"TabAtTheLastPlaceReplaced", "ABCDEFGHI\t", 10, 0xFF, 10, Escreve("ABCDEFGHI\xFF"sv)},
    {"LfAndCrAccepted", "A\nB\rC", 10, 0xFF, 6, Escreve("A\nB\rC\xFF"sv)},
    {"LfTerminator", "AB", 10, 0x0A, 3, Escreve("AB\n"sv)},
    {"LfTerminatorInTheText", "AB\nCD", 10, 0x0A, 3, Escreve("AB\n"sv)},
    {"Latin1Accepted", "\xE9\x80", 10, 0xFF, 3, Escreve("\xE9\x80\xFF"sv)},
    {"TabRefused", "A\tB", 10, 0xFF, 4, Recusa(ErroTexto)},
    {"ControlRefused", "\x01", 10, 0xFF, 2, Recusa(ErroTexto)},
    {"LowTerminatorRefused", "AB", 10, 0x09, 3, Recusa(ErroTexto)},
    {"LowTerminatorWithEmptyTextRefused", "", 10, 0x05, 1, Recusa(ErroTexto)},
    {"ZeroTerminatorRefused", "AB", 10, 0x00, 3, Recusa(ErroTexto)},
};

class FreeTextFieldCase : public ::testing::TestWithParam<CasoLivre> {};

TEST_P(FreeTextFieldCase, WritesItsFieldOrRefuses)
{
    const CasoLivre& c = GetParam();
    Area a;
    uint32_t usado = 0xDEAD;
    PreparaRegistro();
    const int32_t r = FormataTextoLivre(a.campo(), c.texto, c.maximo, &usado, c.terminador);
    EXPECT_EQ(usado, c.usado);
    if (c.esperado.aceito()) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(a.conteudo(usado), c.esperado.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior);
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), c.esperado.codigo);
    }
    EXPECT_TRUE(a.intactaFora(c.maximo));
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeTextFieldCase, ::testing::ValuesIn(CasosLivre),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(FreeTextField, MaximumZeroWritesNothing)
{
    Area a;
    uint32_t usado = 0xDEAD;
    PreparaRegistro();
    EXPECT_EQ(FormataTextoLivre(a.campo(), "AB", 0, &usado, 0xFF), -1);
    EXPECT_EQ(usado, 0u);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEXTO_CAMPO);
    EXPECT_TRUE(a.intacta());
}

} // namespace
} // namespace kt772
