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

// A table and two month loops check how FormataDataHora validates a date text and copies it into a
// fixed-width field. Layouts '0' to '3' combine a two- or four-digit year with or without a time.
// Each row runs on a fresh area with a known error code already stored, so the test sees the
// result, the bytes written, the bytes around them and whether the code changed. The loops then
// walk the month ends, where one day more must be refused.
struct CasoData {
    const char* nome;
    char formato;
    const char* texto;       // nullptr: absent
    int32_t codigo;          // 0: accepted
    std::string_view campo;  // on success
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoData. Failures then show the case name instead of raw bytes.
void PrintTo(const CasoData& c, std::ostream* os) { *os << c.nome; }

constexpr int32_t Data = KT772_ERRO_DATA_HORA;
constexpr int32_t Formato = KT772_ERRO_FORMATO_DATA;

// Only the layout's own width is read: under '0', "01022003" gives "010220", day 1, month 2, year
// 20, and the rest is ignored. A text shorter than the layout is refused. Four-digit years start
// at 1990 and have no upper limit. The bytes 0xB1 and 0xB0 are the digits '1' and '0' with the
// high bit set and must not pass for them. With an unknown layout, a bad date still reports the
// date code, as "320203" shows.
const CasoData CasosData[] = {
    // DDMMYY
    {"f0_fim_de_ano", '0', "311299", 0, "311299"sv},
    {"f0_abril_31", '0', "310499", Data, ""sv},
    {"f0_junho_30", '0', "300699", 0, "300699"sv},
    {"f0_dia_zero", '0', "001299", Data, ""sv},
    {"f0_mes_treze", '0', "011399", Data, ""sv},
    {"f0_mes_zero", '0', "010099", Data, ""sv},
    {"f0_bissexto_00", '0', "290200", 0, "290200"sv},
    {"f0_nao_bissexto_01", '0', "290201", Data, ""sv},
    {"f0_fevereiro_28", '0', "280201", 0, "280201"sv},
    {"f0_fevereiro_30_bissexto", '0', "300204", Data, ""sv},
    {"f0_ano_quatro_digitos_corta", '0', "01022003", 0, "010220"sv},
    {"f0_resto_ignorado", '0', "311299xyz", 0, "311299"sv},
    {"f0_barras", '0', "01/02/03", Data, ""sv},
    {"f0_curto", '0', "31129", Data, ""sv},
    {"f0_sem_ano", '0', "3112", Data, ""sv},
    {"f0_byte_alto_no_dia", '0', "\xB1" "10203", Data, ""sv},
    {"f0_vazio", '0', "", Data, ""sv},
    {"f0_ausente", '0', nullptr, Data, ""sv},
    // DDMMYYYY
    {"f1_bissexto", '1', "29022004", 0, "29022004"sv},
    {"f1_nao_bissexto", '1', "29022003", Data, ""sv},
    {"f1_antes_de_1990", '1', "01011989", Data, ""sv},
    {"f1_1990", '1', "01011990", 0, "01011990"sv},
    {"f1_sem_limite_superior", '1', "31129999", 0, "31129999"sv},
    {"f1_ano_curto", '1', "010203", Data, ""sv},
    {"f1_ano_com_tres_digitos", '1', "0101199", Data, ""sv},
    {"f1_letra_no_ano", '1', "0101199a", Data, ""sv},
    // DDMMYYhhmmss
    {"f2_ultimo_segundo", '2', "010203235959", 0, "010203235959"sv},
    {"f2_meia_noite", '2', "010203000000", 0, "010203000000"sv},
    {"f2_hora_24", '2', "010203240000", Data, ""sv},
    {"f2_minuto_60", '2', "010203126000", Data, ""sv},
    {"f2_segundo_60", '2', "010203125960", Data, ""sv},
    {"f2_sem_segundos", '2', "01020312", Data, ""sv},
    {"f2_segundos_pela_metade", '2', "01020312595", Data, ""sv},
    {"f2_data_errada", '2', "310403120000", Data, ""sv},
    // DDMMYYYYhhmmss
    {"f3_completo", '3', "01022003235959", 0, "01022003235959"sv},
    {"f3_resto_ignorado", '3', "0102200323595912", 0, "01022003235959"sv},
    {"f3_antes_de_1990", '3', "01011989000000", Data, ""sv},
    {"f3_segundos_faltando", '3', "0102200323595", Data, ""sv},
    {"f3_hora_25", '3', "01022003250000", Data, ""sv},
    // Unknown layout: reached only after a valid two-digit-year date.
    {"formato_x_data_boa", 'X', "010203", Formato, ""sv},
    {"formato_4_data_boa", '4', "010203", Formato, ""sv},
    {"formato_byte_alto", '\xB0', "010203", Formato, ""sv},
    {"formato_x_dia_32", 'X', "320203", Data, ""sv},
    {"formato_x_sem_ano", 'X', "0102", Data, ""sv},
    {"formato_x_ausente", 'X', nullptr, Data, ""sv},
};

class FormataDataHoraTeste : public ::testing::TestWithParam<CasoData> {};

TEST_P(FormataDataHoraTeste, EscreveOuRecusa)
{
    const CasoData& c = GetParam();
    Area a;
    // Has to precede the call, since the success branch expects CodigoAnterior to be still there
    // afterwards.
    PreparaRegistro();
    const int32_t r = FormataDataHora(c.formato, a.campo(), c.texto);
    if (c.codigo == 0) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(a.conteudo(c.campo.size()), c.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior);
        // The field has no terminator: a six-character date changes six bytes and leaves the next
        // one alone.
        EXPECT_TRUE(a.intactaFora(c.campo.size()));
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), c.codigo);
        EXPECT_TRUE(a.intacta()) << "a rejected date writes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, FormataDataHoraTeste, ::testing::ValuesIn(CasosData),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(FormataDataHora, CadaMesAteSeuUltimoDia)
{
    // Entry 0 is a filler so that the month number indexes directly. Year 01 is not a leap year,
    // hence 28 for February.
    const int dias[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    uint8_t campo[6];
    char texto[16];
    for (int mes = 1; mes <= 12; ++mes) {
        std::snprintf(texto, sizeof texto, "%02d%02d01", dias[mes], mes);
        EXPECT_EQ(FormataDataHora('0', campo, texto), 1) << texto;
        // One day past the end: April gives "310401" and December "321201", both refused.
        std::snprintf(texto, sizeof texto, "%02d%02d01", dias[mes] + 1, mes);
        EXPECT_EQ(FormataDataHora('0', campo, texto), -1) << texto;
    }
}

TEST(FormataDataHora, FevereiroSegueOAnoDeCadaData)
{
    uint8_t campo[8];
    // Each call sets February from its own year, whatever came before.
    EXPECT_EQ(FormataDataHora('0', campo, "290204"), 1);
    // Follows a leap-year date on purpose: a February length of 29 left over from the call above
    // would let this one through.
    EXPECT_EQ(FormataDataHora('0', campo, "290203"), -1);
    EXPECT_EQ(FormataDataHora('0', campo, "280203"), 1);
    // 2000 is divisible by 400, so it is a leap year despite ending a century.
    EXPECT_EQ(FormataDataHora('1', campo, "29022000"), 1);
    // The century of a four-digit year counts: 2001 is no leap year although
    // layout '0' would read "20" from the same text.
    EXPECT_EQ(FormataDataHora('1', campo, "29022001"), -1);
    // Six characters are read, "290220", and year 20 has a 29 February.
    EXPECT_EQ(FormataDataHora('0', campo, "29022001"), 1);
    // February's entry is the only one a date changes.
    const int dias[13] = {0, 31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char texto[16];
    for (int mes = 1; mes <= 12; ++mes) {
        // February is skipped because its length depends on the year; its 0 in the table is never
        // used.
        if (mes == 2) continue;
        std::snprintf(texto, sizeof texto, "%02d%02d04", dias[mes], mes);
        EXPECT_EQ(FormataDataHora('0', campo, texto), 1) << texto;
        std::snprintf(texto, sizeof texto, "%02d%02d04", dias[mes] + 1, mes);
        EXPECT_EQ(FormataDataHora('0', campo, texto), -1) << texto;
    }
}

} // namespace
} // namespace kt772
