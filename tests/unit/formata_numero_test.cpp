// Digit fields, quantities and tax codes.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "CampoTeste.h"
#include "fields/Formata.h"

using namespace std::string_view_literals;

namespace kt772 {
namespace {

// ---- FormataNumero, FormataHexa, FormataValor -----------------------------

using Codificador = int32_t (*)(uint8_t*, const char*, uint32_t);

// One row for any of the three encoders that take a width. They share a signature, so a single
// test body can call each through the pointer.
struct CasoDigitos {
    const char* nome;
    Codificador formata;
    const char* texto;       // nullptr: absent
    // The number of bytes written on success, and so the part of the area that the call may touch.
    uint32_t largura;
    std::string_view campo;  // empty: rejected
};

void PrintTo(const CasoDigitos& c, std::ostream* os) { *os << c.nome; }

// Short text is filled with '0' on the left; long text keeps its last characters, and only those
// are examined. So "1a2345" in width 4 gives 2345, while "12a4" is refused because the letter
// falls inside the field. Hexadecimal letters keep their case, and commas are not counted: ",,1"
// is accepted. Bytes such as B5, which is '5' with the top bit set, must be refused.
const CasoDigitos CasosDigitos[] = {
    {"numero_completa_com_zeros", FormataNumero, "42", 6, "000042"sv},
    {"numero_exato", FormataNumero, "9876", 4, "9876"sv},
    {"numero_longo_fica_com_o_fim", FormataNumero, "123456", 4, "3456"sv},
    {"numero_nao_digito_fora_do_campo", FormataNumero, "1a2345", 4, "2345"sv},
    {"numero_letras_fora_do_campo", FormataNumero, "AB1234", 4, "1234"sv},
    {"numero_zero", FormataNumero, "0", 1, "0"sv},
    {"numero_nao_digito_no_campo", FormataNumero, "12a4", 4, ""sv},
    {"numero_negativo", FormataNumero, "-5", 3, ""sv},
    {"numero_virgula", FormataNumero, "1,5", 4, ""sv},
    {"numero_branco", FormataNumero, "1 2", 4, ""sv},
    {"numero_byte_alto_com_bits_de_digito", FormataNumero, "1\xB5", 4, ""sv},
    {"numero_superescrito", FormataNumero, "\xB2", 2, ""sv},
    {"numero_vazio", FormataNumero, "", 4, ""sv},
    {"numero_ausente", FormataNumero, nullptr, 4, ""sv},

    {"hexa_minusculas_mantidas", FormataHexa, "1f", 4, "001f"sv},
    {"hexa_mistas", FormataHexa, "aBcDeF09", 8, "aBcDeF09"sv},
    {"hexa_longo_fica_com_o_fim", FormataHexa, "Z1234", 4, "1234"sv},
    {"hexa_g_recusado", FormataHexa, "G1", 2, ""sv},
    {"hexa_g_minusculo_recusado", FormataHexa, "g", 1, ""sv},
    {"hexa_byte_alto_com_bits_de_letra", FormataHexa, "\xC1", 2, ""sv},
    {"hexa_vazio", FormataHexa, "", 2, ""sv},
    {"hexa_ausente", FormataHexa, nullptr, 2, ""sv},

    {"valor_com_virgula", FormataValor, "12,50", 5, "12,50"sv},
    {"valor_completa_com_zeros", FormataValor, "1,5", 5, "001,5"sv},
    {"valor_varias_virgulas", FormataValor, ",,1", 4, "0,,1"sv},
    {"valor_sem_virgula", FormataValor, "7", 3, "007"sv},
    {"valor_longo_fica_com_o_fim", FormataValor, "x1234,56", 7, "1234,56"sv},
    {"valor_ponto_recusado", FormataValor, "1.5", 5, ""sv},
    {"valor_byte_alto_com_bits_de_virgula", FormataValor, "1\xAC" "5", 5, ""sv},
    {"valor_vazio", FormataValor, "", 5, ""sv},
    {"valor_ausente", FormataValor, nullptr, 5, ""sv},
};

class FormataDigitosTeste : public ::testing::TestWithParam<CasoDigitos> {};

// All three encoders report a refusal with the same code, KT772_ERRO_DIGITOS, so the row need not
// name one.
TEST_P(FormataDigitosTeste, EscreveOuRecusa)
{
    const CasoDigitos& c = GetParam();
    Area a;
    PreparaRegistro();
    const int32_t r = c.formata(a.campo(), c.texto, c.largura);
    if (!c.campo.empty()) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(a.conteudo(c.largura), c.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior);
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_DIGITOS);
    }
    // Checked after a rejection as well, but only outside the field: the bytes inside may already
    // have been written when the bad character is met.
    EXPECT_TRUE(a.intactaFora(c.largura));
}

INSTANTIATE_TEST_SUITE_P(Casos, FormataDigitosTeste, ::testing::ValuesIn(CasosDigitos),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(FormataDigitos, ClassesDeCadaByte)
{
    // Every byte alone in a one-digit field: exactly the ASCII classes pass.
    for (int b = 1; b < 256; ++b) {
        // The loop starts at 1 because a zero byte would end the text and test the empty case
        // instead. From 128 on the char may be negative, so the expected classes are worked out
        // from the int.
        const char texto[2] = {static_cast<char>(b), 0};
        const bool digito = b >= '0' && b <= '9';
        const bool hexa = digito || (b >= 'A' && b <= 'F') || (b >= 'a' && b <= 'f');
        uint8_t campo[1];
        EXPECT_EQ(FormataNumero(campo, texto, 1), digito ? 1 : -1) << "byte " << b;
        EXPECT_EQ(FormataHexa(campo, texto, 1), hexa ? 1 : -1) << "byte " << b;
        // The conditional binds last: a digit or a comma gives 1, anything else -1.
        EXPECT_EQ(FormataValor(campo, texto, 1), digito || b == ',' ? 1 : -1) << "byte " << b;
    }
}

// ---- FormataQuantidade -----------------------------------------------------

struct CasoQuantidade {
    // No width here, unlike in CasoDigitos: a quantity is always four digits, two whole and two
    // decimal.
    const char* nome;
    const char* texto;
    std::string_view campo;  // empty: rejected
};

void PrintTo(const CasoQuantidade& c, std::ostream* os) { *os << c.nome; }

// The two digits before the separator and the two after it are kept, with zeros for missing ones:
// "123,456" gives 2345 and ",5" gives 0050. Without a separator the whole text is the integer
// part, so "123" gives 2300. Characters beyond those four places are not examined, which is why
// "1.234,5" passes as 3450. A second separator within them is refused, as in "1,2.5".
const CasoQuantidade CasosQuantidade[] = {
    {"virgula", "1,5", "0150"sv},
    {"ponto", "12.34", "1234"sv},
    {"um_digito", "7", "0700"sv},
    {"sem_separador_fica_com_o_fim", "123", "2300"sv},
    {"dois_digitos", "12", "1200"sv},
    {"longo_dos_dois_lados", "123,456", "2345"sv},
    {"sem_parte_inteira", ",5", "0050"sv},
    {"sem_decimais", "5,", "0500"sv},
    {"virgula_mais_a_direita", "1.234,5", "3450"sv},
    {"extremos_ignorados_sem_exame", "xx12,34yy", "1234"sv},
    {"so_separador", ",", "0000"sv},
    {"ponto_mais_a_direita_traz_virgula", "1,2.5", ""sv},
    {"segundo_ponto_nos_decimais", "1.2.3", ""sv},
    {"letra_antes", "a,5", ""sv},
    {"letra_depois", "1,x", ""sv},
    {"branco_antes", "1 ,5", ""sv},
    {"letra_sem_separador", "1a", ""sv},
    {"byte_alto", "\xB1,5", ""sv},
    {"vazio", "", ""sv},
    {"ausente", nullptr, ""sv},
};

class FormataQuantidadeTeste : public ::testing::TestWithParam<CasoQuantidade> {};

TEST_P(FormataQuantidadeTeste, EscreveOuRecusa)
{
    const CasoQuantidade& c = GetParam();
    Area a;
    PreparaRegistro();
    const int32_t r = FormataQuantidade(a.campo(), c.texto);
    if (!c.campo.empty()) {
        // Success leaves the earlier code in the register, so a caller must go by the return value
        // and not by VEL_Erro.
        EXPECT_EQ(r, 1);
        EXPECT_EQ(a.conteudo(4), c.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior);
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_QUANTIDADE);
    }
    EXPECT_TRUE(a.intactaFora(4));
}

INSTANTIATE_TEST_SUITE_P(Casos, FormataQuantidadeTeste, ::testing::ValuesIn(CasosQuantidade),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- FormataAliquota -------------------------------------------------------

struct CasoAliquota {
    // The field is always two bytes, so a row needs no width.
    const char* nome;
    const char* texto;
    std::string_view campo;  // empty: rejected
};

// Shows the case name on failure, as for the other tables.
void PrintTo(const CasoAliquota& c, std::ostream* os) { *os << c.nome; }

const CasoAliquota CasosAliquota[] = {
    {"t_minusculo", "ta", "TA"sv},
    {"t_ultima_letra", "TP", "TP"sv},
    {"t_e_o_resto_ignorado", "TAX", "TA"sv},
    {"f_sozinho", "F", "F "sv},
    {"f_segundo_vira_branco", "f9", "F "sv},
    {"i", "i", "I "sv},
    {"n_com_byte_alto", "N\xE9", "N "sv},
    {"t_alem_de_p", "TQ", ""sv},
    {"t_minusculo_alem_de_p", "tq", ""sv},
    {"t_antes_de_a", "T@", ""sv},
    {"t_sozinho", "T", ""sv},
    {"t_com_digito", "T1", ""sv},
    {"t_com_byte_alto", "T\xC1", ""sv},
    {"outro_tipo", "X1", ""sv},
    {"branco_primeiro", " F", ""sv},
    {"byte_alto_primeiro", "\xD4" "A", ""sv},
    {"vazio", "", ""sv},
    {"ausente", nullptr, ""sv},
};

class FormataAliquotaTeste : public ::testing::TestWithParam<CasoAliquota> {};

TEST_P(FormataAliquotaTeste, EscreveOuRecusa)
{
    const CasoAliquota& c = GetParam();
    Area a;
    PreparaRegistro();
    const int32_t r = FormataAliquota(a.campo(), c.texto);
    if (!c.campo.empty()) {
        EXPECT_EQ(r, 1);
        // Two bytes even for a one-letter text such as "F", where the second is the blank.
        EXPECT_EQ(a.conteudo(2), c.campo);
        EXPECT_EQ(VEL_Erro(), CodigoAnterior);
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_ALIQUOTA);
    }
    // Holds for refused codes too: whatever happens, only the first two bytes may change.
    EXPECT_TRUE(a.intactaFora(2));
}

INSTANTIATE_TEST_SUITE_P(Casos, FormataAliquotaTeste, ::testing::ValuesIn(CasosAliquota),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
} // namespace kt772
