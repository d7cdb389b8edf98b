// Non-fiscal documents: the frames, the codes and their order, nothing written
// after a refusal.
#include <gtest/gtest.h>

#include "Apoio.h"
#include "CasosComando.h"

namespace kt772 {
namespace {

const std::string Alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string Sessenta = Alfabeto + Alfabeto + "01234567";

class NonFiscalFrames : public QuadroDoComando {};
class NonFiscalRefusals : public RecusaDoComando {};

TEST_P(NonFiscalFrames, WritesExactlyItsFrameAndPassesTheMode) { VerificaQuadro(); }
TEST_P(NonFiscalRefusals, StoresItsCodeAndWritesNothing) { VerificaRecusa(); }

const CasoQuadro Quadros[] = {
    {"CriaCNF_FoldsTheKindToUpperCase", [](char m) { return VEL_CriaCNF('v', "Sangria", m); },
     Esc(0xE2) + "V" + "Sangria" + Brancos(14)},
    {"CriaCNF_CutsALongName", [](char m) { return VEL_CriaCNF('+', Alfabeto.c_str(), m); },
     Esc(0xE2) + "+" + Alfabeto.substr(0, 21)},
    {"CriaCNF_MinusWithLatin1Name", [](char m) { return VEL_CriaCNF('-', "Caf\xE9", m); },
     Esc(0xE2) + "-" + "Caf\xE9" + Brancos(17)},

    {"AbreCNFV_AcceptsZeroAsSecondLetter", [](char m) { return VEL_AbreCNFV('A', '0', "42", "150", m); },
     Esc(0xDB) + "A0" + "000042" + "000000000150"},
    {"AbreCNFV_LettersAtTheEndOfTheRange",
     [](char m) { return VEL_AbreCNFV('P', 'P', "123456", "999999999999", m); },
     Esc(0xDB) + "PP" + "123456" + "999999999999"},
    {"Estorno_SameShapeOtherCommand", [](char m) { return VEL_Estorno('A', 'P', "1", "2", m); },
     Esc(0xF8) + "AP" + "000001" + "000000000002"},

    {"AbreCNFNV_Option0_AmountThenEightZeros",
     [](char m) { return VEL_AbreCNFNV('A', '0', "12.34", "5", "Obs", m); },
     Esc(0xD9) + "A0" + "1234" + "00000000" + "000000000005" + "Obs" + FimTexto},
    {"AbreCNFNV_Option2_AmountThenEightZeros",
     [](char m) { return VEL_AbreCNFNV('B', '2', "1,5", "100", "Obs", m); },
     Esc(0xD9) + "B2" + "0150" + "00000000" + "000000000100" + "Obs" + FimTexto},
    {"AbreCNFNV_Option1_TwelveDigits",
     [](char m) { return VEL_AbreCNFNV('C', '1', "987654321012", "1", "x", m); },
     Esc(0xD9) + "C1" + "987654321012" + "000000000001" + "x" + FimTexto},
    {"AbreCNFNV_Option3_EmptyTextIsTheTerminatorAlone",
     [](char m) { return VEL_AbreCNFNV('P', '3', "150", "7", "", m); },
     Esc(0xD9) + "P3" + "000000000150" + "000000000007" + FimTexto},
    {"AbreCNFNV_LineFeedAndCarriageReturnPass",
     [](char m) { return VEL_AbreCNFNV('A', '1', "1", "1", "a\nb\rc", m); },
     Esc(0xD9) + "A1" + "000000000001" + "000000000001" + "a\nb\rc" + FimTexto},
    {"AbreCNFNV_LongTextKeeps39Bytes",
     [](char m) { return VEL_AbreCNFNV('A', '1', "1", "1", Sessenta.c_str(), m); },
     Esc(0xD9) + "A1" + "000000000001" + "000000000001" + Sessenta.substr(0, 39) + FimTexto},

    {"AbreX", [](char m) { return VEL_AbreX(m); }, Esc(0xD3)},
    {"FechaX", [](char m) { return VEL_FechaX(m); }, Esc(0xD4)},
    {"LinhaX_EmptyLine", [](char m) { return VEL_LinhaX("", m); }, Esc(0xD5) + FimTexto},
    {"LinhaX_NullLineIsEmpty", [](char m) { return VEL_LinhaX(nullptr, m); }, Esc(0xD5) + FimTexto},
    {"LinhaX_TenCharacters", [](char m) { return VEL_LinhaX("0123456789", m); },
     Esc(0xD5) + "0123456789" + FimTexto},
    {"LinhaX_LongLineKeeps49Bytes", [](char m) { return VEL_LinhaX(Sessenta.c_str(), m); },
     Esc(0xD5) + Sessenta.substr(0, 49) + FimTexto},
    {"LinhaX_EndsAtATerminatorInTheText", [](char m) { return VEL_LinhaX("AB\xFF" "CD", m); },
     Esc(0xD5) + "AB" + FimTexto},
};
INSTANTIATE_TEST_SUITE_P(Documents, NonFiscalFrames, ::testing::ValuesIn(Quadros), NomeDoCaso());

const CasoRecusa Recusas[] = {
    {"CriaCNF_Asterisk", [](char m) { return VEL_CriaCNF('*', "Nome", m); }, KT772_ERRO_LETRA_OU_TIPO},
    {"CriaCNF_NulKind", [](char m) { return VEL_CriaCNF('\0', "Nome", m); }, KT772_ERRO_LETRA_OU_TIPO},
    {"CriaCNF_OtherLetter", [](char m) { return VEL_CriaCNF('w', "Nome", m); }, KT772_ERRO_LETRA_OU_TIPO},
    {"CriaCNF_KindBeforeName", [](char m) { return VEL_CriaCNF('*', "", m); }, KT772_ERRO_LETRA_OU_TIPO},
    {"CriaCNF_EmptyName", [](char m) { return VEL_CriaCNF('V', "", m); }, KT772_ERRO_TEXTO_COMANDO},
    {"CriaCNF_NullName", [](char m) { return VEL_CriaCNF('V', nullptr, m); }, KT772_ERRO_TEXTO_COMANDO},
    {"CriaCNF_TabInName", [](char m) { return VEL_CriaCNF('+', "a\tb", m); }, KT772_ERRO_TEXTO_COMANDO},

    {"AbreCNFV_LowerCaseFirstLetter", [](char m) { return VEL_AbreCNFV('a', 'A', "1", "1", m); },
     KT772_ERRO_LETRA},
    {"AbreCNFV_FirstLetterPastP", [](char m) { return VEL_AbreCNFV('Q', 'A', "1", "1", m); }, KT772_ERRO_LETRA},
    {"AbreCNFV_FirstLetterZero", [](char m) { return VEL_AbreCNFV('0', 'A', "1", "1", m); }, KT772_ERRO_LETRA},
    {"AbreCNFV_FirstLetterHighByte", [](char m) { return VEL_AbreCNFV('\xC1', 'A', "1", "1", m); },
     KT772_ERRO_LETRA},
    {"AbreCNFV_LowerCaseSecondLetter", [](char m) { return VEL_AbreCNFV('A', 'a', "1", "1", m); },
     KT772_ERRO_LETRA_OU_TIPO},
    {"AbreCNFV_SecondLetterOtherDigit", [](char m) { return VEL_AbreCNFV('A', '1', "1", "1", m); },
     KT772_ERRO_LETRA_OU_TIPO},
    {"AbreCNFV_LetterInNumber", [](char m) { return VEL_AbreCNFV('A', '0', "12a456", "1", m); },
     KT772_ERRO_NUMERO_SEIS_DIGITOS},
    {"AbreCNFV_EmptyNumber", [](char m) { return VEL_AbreCNFV('A', '0', "", "1", m); },
     KT772_ERRO_NUMERO_SEIS_DIGITOS},
    {"AbreCNFV_CommaInValue", [](char m) { return VEL_AbreCNFV('A', '0', "1", "1,00", m); },
     KT772_ERRO_VALOR_DOZE_DIGITOS},
    {"AbreCNFV_FirstLetterBeforeNumber", [](char m) { return VEL_AbreCNFV('a', 'A', "x", "x", m); },
     KT772_ERRO_LETRA},

    {"Estorno_RefusesZeroAsSecondLetter", [](char m) { return VEL_Estorno('A', '0', "1", "1", m); },
     KT772_ERRO_LETRA_OU_TIPO},
    {"Estorno_LowerCaseFirstLetter", [](char m) { return VEL_Estorno('a', 'A', "1", "1", m); },
     KT772_ERRO_LETRA_OU_TIPO},
    {"Estorno_LowerCaseSecondLetter", [](char m) { return VEL_Estorno('A', 'a', "1", "1", m); },
     KT772_ERRO_LETRA_OU_TIPO},
    {"Estorno_LetterInNumber", [](char m) { return VEL_Estorno('A', 'B', "12a456", "1", m); },
     KT772_ERRO_VALOR_DOZE_DIGITOS},
    {"Estorno_LetterInValue", [](char m) { return VEL_Estorno('A', 'B', "1", "1x", m); },
     KT772_ERRO_VALOR_DOZE_DIGITOS},

    {"AbreCNFNV_LetterBeforeOption", [](char m) { return VEL_AbreCNFNV('Q', '4', "1", "1", "", m); },
     KT772_ERRO_LETRA},
    {"AbreCNFNV_Option4", [](char m) { return VEL_AbreCNFNV('A', '4', "1", "1", "", m); }, KT772_ERRO_OPCAO},
    {"AbreCNFNV_OptionBelowZero", [](char m) { return VEL_AbreCNFNV('A', '/', "1", "1", "", m); },
     KT772_ERRO_OPCAO},
    {"AbreCNFNV_Option0_BadAmount", [](char m) { return VEL_AbreCNFNV('A', '0', "a,5", "1", "", m); },
     KT772_ERRO_QUANTIDADE},
    {"AbreCNFNV_Option2_EmptyAmount", [](char m) { return VEL_AbreCNFNV('A', '2', "", "1", "", m); },
     KT772_ERRO_QUANTIDADE},
    {"AbreCNFNV_Option1_CommaInNumber", [](char m) { return VEL_AbreCNFNV('A', '1', "1,5", "1", "", m); },
     KT772_ERRO_VALOR_DOZE_DIGITOS},
    {"AbreCNFNV_Option3_EmptyNumber", [](char m) { return VEL_AbreCNFNV('A', '3', "", "1", "", m); },
     KT772_ERRO_VALOR_DOZE_DIGITOS},
    {"AbreCNFNV_BadValue", [](char m) { return VEL_AbreCNFNV('A', '3', "1", "", "", m); },
     KT772_ERRO_VALOR_DOZE_DIGITOS},
    {"AbreCNFNV_TabInText", [](char m) { return VEL_AbreCNFNV('A', '3', "1", "1", "a\tb", m); },
     KT772_ERRO_TEXTO_COMANDO},
    {"AbreCNFNV_AmountBeforeText", [](char m) { return VEL_AbreCNFNV('A', '0', "x", "1", "a\tb", m); },
     KT772_ERRO_QUANTIDADE},

    {"LinhaX_TabInLine", [](char m) { return VEL_LinhaX("um\tdois", m); }, KT772_ERRO_TEXTO_COMANDO},
};
INSTANTIATE_TEST_SUITE_P(Documents, NonFiscalRefusals, ::testing::ValuesIn(Recusas), NomeDoCaso());

} // namespace
} // namespace kt772
