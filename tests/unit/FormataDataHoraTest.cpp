// Date and date-and-time fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string_view>

#include "CampoTeste.h"
#include "fields/Formata.h"

using namespace std::string_view_literals;

namespace kt772 {
namespace {

struct CasoData {
    const char* nome;
    char formato;
    const char* texto;  // nullptr: absent
    Esperado esperado;
};

void PrintTo(const CasoData& c, std::ostream* os) { *os << c.nome; }

constexpr int32_t Data = KT772_ERRO_DATA_HORA;
constexpr int32_t Formato = KT772_ERRO_FORMATO_DATA;

const CasoData CasosData[] = {
    // DDMMYY
    {"Layout0_EndOfYear", '0', "311299", Escreve("311299"sv)},
    {"Layout0_April31", '0', "310499", Recusa(Data)},
    {"Layout0_June30", '0', "300699", Escreve("300699"sv)},
    {"Layout0_DayZero", '0', "001299", Recusa(Data)},
    {"Layout0_MonthThirteen", '0', "011399", Recusa(Data)},
    {"Layout0_MonthZero", '0', "010099", Recusa(Data)},
    {"Layout0_LeapYear00", '0', "290200", Escreve("290200"sv)},
    {"Layout0_NoLeapYear01", '0', "290201", Recusa(Data)},
    {"Layout0_February28", '0', "280201", Escreve("280201"sv)},
    {"Layout0_February30InALeapYear", '0', "300204", Recusa(Data)},
    {"Layout0_FourDigitYearIsCut", '0', "01022003", Escreve("010220"sv)},
    {"Layout0_RestIgnored", '0', "311299xyz", Escreve("311299"sv)},
    {"Layout0_Slashes", '0', "01/02/03", Recusa(Data)},
    {"Layout0_Short", '0', "31129", Recusa(Data)},
    {"Layout0_NoYear", '0', "3112", Recusa(Data)},
    {"Layout0_HighByteInTheDay", '0', "\xB1" "10203", Recusa(Data)},
    {"Layout0_Empty", '0', "", Recusa(Data)},
    {"Layout0_Absent", '0', nullptr, Recusa(Data)},
    // DDMMYYYY
    {"Layout1_LeapYear", '1', "29022004", Escreve("29022004"sv)},
    {"Layout1_NoLeapYear", '1', "29022003", Recusa(Data)},
    {"Layout1_Before1990", '1', "01011989", Recusa(Data)},
    {"Layout1_1990", '1', "01011990", Escreve("01011990"sv)},
    {"Layout1_NoUpperBound", '1', "31129999", Escreve("31129999"sv)},
    {"Layout1_ShortYear", '1', "010203", Recusa(Data)},
    {"Layout1_ThreeDigitYear", '1', "0101199", Recusa(Data)},
    {"Layout1_LetterInTheYear", '1', "0101199a", Recusa(Data)},
    // DDMMYYhhmmss
    {"Layout2_LastSecond", '2', "010203235959", Escreve("010203235959"sv)},
    {"Layout2_Midnight", '2', "010203000000", Escreve("010203000000"sv)},
    {"Layout2_Hour24", '2', "010203240000", Recusa(Data)},
    {"Layout2_Minute60", '2', "010203126000", Recusa(Data)},
    {"Layout2_Second60", '2', "010203125960", Recusa(Data)},
    {"Layout2_NoSeconds", '2', "01020312", Recusa(Data)},
    {"Layout2_HalfTheSeconds", '2', "01020312595", Recusa(Data)},
    {"Layout2_WrongDate", '2', "310403120000", Recusa(Data)},
    // DDMMYYYYhhmmss
    {"Layout3_Complete", '3', "01022003235959", Escreve("01022003235959"sv)},
    {"Layout3_RestIgnored", '3', "0102200323595912", Escreve("01022003235959"sv)},
    {"Layout3_Before1990", '3', "01011989000000", Recusa(Data)},
    {"Layout3_SecondsMissing", '3', "0102200323595", Recusa(Data)},
    {"Layout3_Hour25", '3', "01022003250000", Recusa(Data)},
    // Unknown layout: reached only after a valid two-digit-year date.
    {"LayoutX_GoodDate", 'X', "010203", Recusa(Formato)},
    {"Layout4_GoodDate", '4', "010203", Recusa(Formato)},
    {"LayoutHighByte_GoodDate", '\xB0', "010203", Recusa(Formato)},
    {"LayoutX_Day32", 'X', "320203", Recusa(Data)},
    {"LayoutX_NoYear", 'X', "0102", Recusa(Data)},
    {"LayoutX_Absent", 'X', nullptr, Recusa(Data)},
};

class DateFieldCase : public ::testing::TestWithParam<CasoData> {};

TEST_P(DateFieldCase, WritesItsFieldOrRefuses)
{
    const CasoData& c = GetParam();
    Area a;
    PreparaRegistro();
    const int32_t r = FormataDataHora(c.formato, a.campo(), c.texto);
    if (c.esperado.aceito()) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(a.conteudo(c.esperado.campo.size()), c.esperado.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior);
        EXPECT_TRUE(a.intactaFora(c.esperado.campo.size()));
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), c.esperado.codigo);
        EXPECT_TRUE(a.intacta()) << "a rejected date writes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DateFieldCase, ::testing::ValuesIn(CasosData),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(DateField, EveryMonthUpToItsLastDay)
{
    const int dias[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    uint8_t campo[6];
    char texto[16];
    for (int mes = 1; mes <= 12; ++mes) {
        std::snprintf(texto, sizeof texto, "%02d%02d01", dias[mes], mes);
        EXPECT_EQ(FormataDataHora('0', campo, texto), 1) << texto;
        std::snprintf(texto, sizeof texto, "%02d%02d01", dias[mes] + 1, mes);
        EXPECT_EQ(FormataDataHora('0', campo, texto), -1) << texto;
    }
}

TEST(DateField, FebruaryFollowsTheYearOfEachDate)
{
    uint8_t campo[8];
    // Each call sets February from its own year, whatever came before.
    EXPECT_EQ(FormataDataHora('0', campo, "290204"), 1);
    EXPECT_EQ(FormataDataHora('0', campo, "290203"), -1);
    EXPECT_EQ(FormataDataHora('0', campo, "280203"), 1);
    EXPECT_EQ(FormataDataHora('1', campo, "29022000"), 1);
    // The century of a four-digit year counts: 2001 is no leap year although
    // layout '0' would read "20" from the same text.
    EXPECT_EQ(FormataDataHora('1', campo, "29022001"), -1);
    EXPECT_EQ(FormataDataHora('0', campo, "29022001"), 1);
    // February's entry is the only one a date changes.
    const int dias[13] = {0, 31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char texto[16];
    for (int mes = 1; mes <= 12; ++mes) {
        if (mes == 2) continue;
        std::snprintf(texto, sizeof texto, "%02d%02d04", dias[mes], mes);
        EXPECT_EQ(FormataDataHora('0', campo, texto), 1) << texto;
        std::snprintf(texto, sizeof texto, "%02d%02d04", dias[mes] + 1, mes);
        EXPECT_EQ(FormataDataHora('0', campo, texto), -1) << texto;
    }
}

} // namespace
} // namespace kt772
