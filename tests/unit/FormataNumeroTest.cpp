// Digit fields, quantities and tax codes.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "CampoTeste.h"
#include "fields/Formata.h"

namespace kt772 {
namespace {

// Quantities and tax codes behind the fixed-width signature: their width is
// their own, the one given only bounds the check of the guard bytes.

int32_t Quantidade(uint8_t* campo, const char* texto, uint32_t) { return FormataQuantidade(campo, texto); }
int32_t Aliquota(uint8_t* campo, const char* texto, uint32_t) { return FormataAliquota(campo, texto); }

struct CasoCampo {
    const char* nome;
    Codificador formata;
    const char* texto;  // nullptr: absent
    uint32_t largura;   // the field's, which nothing outside may be written
    Esperado esperado;
};

void PrintTo(const CasoCampo& c, std::ostream* os) { *os << c.nome; }

constexpr int32_t Digitos = KT772_ERRO_DIGITOS;
constexpr int32_t ErroQuantidade = KT772_ERRO_QUANTIDADE;
constexpr int32_t ErroAliquota = KT772_ERRO_ALIQUOTA;

const CasoCampo CasosCampo[] = {
    {"FormataNumero_PadsWithZeros", FormataNumero, "42", 6, Escreve("000042")},
    {"FormataNumero_Exact", FormataNumero, "9876", 4, Escreve("9876")},
    {"FormataNumero_LongKeepsTheEnd", FormataNumero, "123456", 4, Escreve("3456")},
    {"FormataNumero_NonDigitOutsideTheField", FormataNumero, "1a2345", 4, Escreve("2345")},
    {"FormataNumero_LettersOutsideTheField", FormataNumero, "AB1234", 4, Escreve("1234")},
    {"FormataNumero_Zero", FormataNumero, "0", 1, Escreve("0")},
    {"FormataNumero_NonDigitInTheField", FormataNumero, "12a4", 4, Recusa(Digitos)},
    {"FormataNumero_Negative", FormataNumero, "-5", 3, Recusa(Digitos)},
    {"FormataNumero_Comma", FormataNumero, "1,5", 4, Recusa(Digitos)},
    {"FormataNumero_Blank", FormataNumero, "1 2", 4, Recusa(Digitos)},
    {"FormataNumero_HighByteWithADigitsBits", FormataNumero, "1\xB5", 4, Recusa(Digitos)},
    {"FormataNumero_Superscript", FormataNumero, "\xB2", 2, Recusa(Digitos)},
    {"FormataNumero_Empty", FormataNumero, "", 4, Recusa(Digitos)},
    {"FormataNumero_Absent", FormataNumero, nullptr, 4, Recusa(Digitos)},

    {"FormataHexa_KeepsLowerCase", FormataHexa, "1f", 4, Escreve("001f")},
    {"FormataHexa_MixedCase", FormataHexa, "aBcDeF09", 8, Escreve("aBcDeF09")},
    {"FormataHexa_LongKeepsTheEnd", FormataHexa, "Z1234", 4, Escreve("1234")},
    {"FormataHexa_RefusesG", FormataHexa, "G1", 2, Recusa(Digitos)},
    {"FormataHexa_RefusesLowerCaseG", FormataHexa, "g", 1, Recusa(Digitos)},
    {"FormataHexa_HighByteWithALettersBits", FormataHexa, "\xC1", 2, Recusa(Digitos)},
    {"FormataHexa_Empty", FormataHexa, "", 2, Recusa(Digitos)},
    {"FormataHexa_Absent", FormataHexa, nullptr, 2, Recusa(Digitos)},

    {"FormataValor_WithComma", FormataValor, "12,50", 5, Escreve("12,50")},
    {"FormataValor_PadsWithZeros", FormataValor, "1,5", 5, Escreve("001,5")},
    {"FormataValor_SeveralCommas", FormataValor, ",,1", 4, Escreve("0,,1")},
    {"FormataValor_WithoutComma", FormataValor, "7", 3, Escreve("007")},
    {"FormataValor_LongKeepsTheEnd", FormataValor, "x1234,56", 7, Escreve("1234,56")},
    {"FormataValor_RefusesPoint", FormataValor, "1.5", 5, Recusa(Digitos)},
    {"FormataValor_HighByteWithACommasBits", FormataValor, "1\xAC" "5", 5, Recusa(Digitos)},
    {"FormataValor_Empty", FormataValor, "", 5, Recusa(Digitos)},
    {"FormataValor_Absent", FormataValor, nullptr, 5, Recusa(Digitos)},

    {"FormataQuantidade_Comma", Quantidade, "1,5", 4, Escreve("0150")},
    {"FormataQuantidade_Point", Quantidade, "12.34", 4, Escreve("1234")},
    {"FormataQuantidade_OneDigit", Quantidade, "7", 4, Escreve("0700")},
    {"FormataQuantidade_WithoutSeparatorKeepsTheEnd", Quantidade, "123", 4, Escreve("2300")},
    {"FormataQuantidade_TwoDigits", Quantidade, "12", 4, Escreve("1200")},
    {"FormataQuantidade_LongOnBothSides", Quantidade, "123,456", 4, Escreve("2345")},
    {"FormataQuantidade_NoIntegerPart", Quantidade, ",5", 4, Escreve("0050")},
    {"FormataQuantidade_NoDecimals", Quantidade, "5,", 4, Escreve("0500")},
    {"FormataQuantidade_RightmostComma", Quantidade, "1.234,5", 4, Escreve("3450")},
    {"FormataQuantidade_EndsIgnoredUnexamined", Quantidade, "xx12,34yy", 4, Escreve("1234")},
    {"FormataQuantidade_SeparatorAlone", Quantidade, ",", 4, Escreve("0000")},
    {"FormataQuantidade_RightmostPointBringsAComma", Quantidade, "1,2.5", 4, Recusa(ErroQuantidade)},
    {"FormataQuantidade_SecondPointInTheDecimals", Quantidade, "1.2.3", 4, Recusa(ErroQuantidade)},
    {"FormataQuantidade_LetterBefore", Quantidade, "a,5", 4, Recusa(ErroQuantidade)},
    {"FormataQuantidade_LetterAfter", Quantidade, "1,x", 4, Recusa(ErroQuantidade)},
    {"FormataQuantidade_BlankBefore", Quantidade, "1 ,5", 4, Recusa(ErroQuantidade)},
    {"FormataQuantidade_LetterWithoutSeparator", Quantidade, "1a", 4, Recusa(ErroQuantidade)},
    {"FormataQuantidade_HighByte", Quantidade, "\xB1,5", 4, Recusa(ErroQuantidade)},
    {"FormataQuantidade_Empty", Quantidade, "", 4, Recusa(ErroQuantidade)},
    {"FormataQuantidade_Absent", Quantidade, nullptr, 4, Recusa(ErroQuantidade)},

    {"FormataAliquota_LowerCaseT", Aliquota, "ta", 2, Escreve("TA")},
    {"FormataAliquota_TWithTheLastLetter", Aliquota, "TP", 2, Escreve("TP")},
    {"FormataAliquota_TAndTheRestIgnored", Aliquota, "TAX", 2, Escreve("TA")},
    {"FormataAliquota_FAlone", Aliquota, "F", 2, Escreve("F ")},
    {"FormataAliquota_FSecondBecomesBlank", Aliquota, "f9", 2, Escreve("F ")},
    {"FormataAliquota_I", Aliquota, "i", 2, Escreve("I ")},
    {"FormataAliquota_NWithHighByte", Aliquota, "N\xE9", 2, Escreve("N ")},
    {"FormataAliquota_TPastP", Aliquota, "TQ", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_LowerCaseTPastP", Aliquota, "tq", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_TBeforeA", Aliquota, "T@", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_TAlone", Aliquota, "T", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_TWithDigit", Aliquota, "T1", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_TWithHighByte", Aliquota, "T\xC1", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_OtherKind", Aliquota, "X1", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_BlankFirst", Aliquota, " F", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_HighByteFirst", Aliquota, "\xD4" "A", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_Empty", Aliquota, "", 2, Recusa(ErroAliquota)},
    {"FormataAliquota_Absent", Aliquota, nullptr, 2, Recusa(ErroAliquota)},
};

class NumericFieldCase : public ::testing::TestWithParam<CasoCampo> {};

TEST_P(NumericFieldCase, WritesItsFieldOrRefuses)
{
    const CasoCampo& c = GetParam();
    VerificaCampo(c.formata, c.texto, c.largura, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericFieldCase, ::testing::ValuesIn(CasosCampo),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(NumericField, EveryByteIsInItsAsciiClassOnly)
{
    // Every byte alone in a one-digit field: exactly the ASCII classes pass.
    for (int b = 1; b < 256; ++b) {
        const char texto[2] = {static_cast<char>(b), 0};
        const bool digito = b >= '0' && b <= '9';
        const bool hexa = digito || (b >= 'A' && b <= 'F') || (b >= 'a' && b <= 'f');
        uint8_t campo[1];
        EXPECT_EQ(FormataNumero(campo, texto, 1), digito ? 1 : -1) << "byte " << b;
        EXPECT_EQ(FormataHexa(campo, texto, 1), hexa ? 1 : -1) << "byte " << b;
        EXPECT_EQ(FormataValor(campo, texto, 1), digito || b == ',' ? 1 : -1) << "byte " << b;
    }
}

} // namespace
} // namespace kt772
