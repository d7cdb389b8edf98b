// Programming commands: both layouts of VEL_PersonaMens, the two frames of
// VEL_CargaAliquota, the fixed and free fields, the codes and their order.
#include <gtest/gtest.h>

#include "Apoio.h"
#include "CasosComando.h"

namespace kt772 {
namespace {

const std::string Trinta = "Mensagem de trinta caracteres!";
const std::string Longo = Repeticao(300, 'x');

class ProgrammingFrames : public QuadroDoComando {};
class ProgrammingRefusals : public RecusaDoComando {};

TEST_P(ProgrammingFrames, WritesExactlyItsFrameAndPassesTheMode) { VerificaQuadro(); }
TEST_P(ProgrammingRefusals, StoresItsCodeAndWritesNothing) { VerificaRecusa(); }

const CasoQuadro Quadros[] = {
    {"PersonaMens_LayoutO_IgnoresSecondAndThird",
     [](char m) { return VEL_PersonaMens('o', '1', '\xFF', "Bem-vindo", m); },
     Esc(0xDA) + "O" + "Bem-vindo" + Brancos(11)},
    {"PersonaMens_LayoutO_CutsTo20", [](char m) { return VEL_PersonaMens('O', 'a', 'a', Trinta.c_str(), m); },
     Esc(0xDA) + "O" + Trinta.substr(0, 20)},
    {"PersonaMens_LayoutP_UpperCasesBoth", [](char m) { return VEL_PersonaMens('P', 'b', 'c', "Oferta", m); },
     Esc(0xDA) + "PGBC" + "Oferta" + Brancos(11)},
    {"PersonaMens_LayoutP_CutsTo17", [](char m) { return VEL_PersonaMens('p', 'Z', 'p', Trinta.c_str(), m); },
     Esc(0xDA) + "PGZP" + Trinta.substr(0, 17)},

    {"CargaAliquota_SelectorSIsSent", [](char m) { return VEL_CargaAliquota('s', "10,00", m); },
     Esc(0xDC) + "S" + "1000"},
    {"CargaAliquota_SelectorSWithFullStop", [](char m) { return VEL_CargaAliquota('S', "7.5", m); },
     Esc(0xDC) + "S" + "0750"},
    {"CargaAliquota_OtherLetterIsNotSent", [](char m) { return VEL_CargaAliquota('T', "10,00", m); },
     Esc(0xDC) + "1000"},
    {"CargaAliquota_LowerCaseOtherLetter", [](char m) { return VEL_CargaAliquota('z', "18", m); },
     Esc(0xDC) + "1800"},

    {"ConfigIF_BlankFilled", [](char m) { return VEL_ConfigIF("ABC", m); }, Esc(0xE4) + "ABC" + Brancos(37)},
    {"ConfigIF_CutsTo40", [](char m) { return VEL_ConfigIF(Longo.c_str(), m); }, Esc(0xE4) + Longo.substr(0, 40)},

    {"GravaProprietario_SixteenBlanksAfterTheDate",
     [](char m) { return VEL_GravaProprietario("010203", "Loja", "Rua", m); },
     Esc(0xBE) + "010203" + Brancos(16) + "Loja" + Brancos(44) + "Rua" + Brancos(45)},
    {"GravaProprietario_CutsBothTexts",
     [](char m) { return VEL_GravaProprietario("290204", Longo.c_str(), Trinta.c_str(), m); },
     Esc(0xBE) + "290204" + Brancos(16) + Longo.substr(0, 48) + Trinta + Brancos(18)},

    {"GravaMoeda_OneCharacterIsBlankFilled", [](char m) { return VEL_GravaMoeda("311299", "R", m); },
     Esc(0xBF) + "311299" + "R "},
    {"GravaMoeda_TwoCharacters", [](char m) { return VEL_GravaMoeda("010190", "R$", m); },
     Esc(0xBF) + "010190" + "R$"},

    {"Intervencao_UpperCasesTheLetters",
     [](char m) { return VEL_Intervencao("010203235959", 'x', 'y', 'z', "AB", "7", "Troca", m); },
     Esc(0xC0) + "010203235959" + "XYZ" + "AB" + "0007" + "Troca" + FimTexto},
    {"Intervencao_EmptyTextIsTheTerminatorAlone",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "A", "1234", "", m); },
     Esc(0xC0) + "010203000000" + "ABC" + "A " + "1234" + FimTexto},
    {"Intervencao_LongTextKeeps225Bytes",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "12", Longo.c_str(), m); },
     Esc(0xC0) + "010203000000" + "ABC" + "AB" + "0012" + Longo.substr(0, 225) + FimTexto},
    {"Intervencao_NumberWithLeadingZeros",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "0001", "", m); },
     Esc(0xC0) + "010203000000" + "ABC" + "AB" + "0001" + FimTexto},
    // A number too long for any integer is still not zero; its last four digits are sent.
    {"Intervencao_HugeNumberIsNotZero",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "4294967296", "", m); },
     Esc(0xC0) + "010203000000" + "ABC" + "AB" + "7296" + FimTexto},

    // The value is read past blanks and a sign; the digit field keeps only the last four.
    {"Intervencao_NumberReadPastBlanksAndSign",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "\t -10007", "", m); },
     Esc(0xC0) + "010203000000" + "ABC" + "AB" + "0007" + FimTexto},

    {"HVerao_Off", [](char m) { return VEL_HVerao('0', m); }, Esc(0x56) + "0"},
    {"HVerao_On", [](char m) { return VEL_HVerao('1', m); }, Esc(0x56) + "1"},
};
INSTANTIATE_TEST_SUITE_P(Programming, ProgrammingFrames, ::testing::ValuesIn(Quadros), NomeDoCaso());

const CasoRecusa Recusas[] = {
    {"PersonaMens_UnknownSelector", [](char m) { return VEL_PersonaMens('X', 'b', 'c', "x", m); },
     KT772_ERRO_LETRA_OU_TIPO},
    {"PersonaMens_SelectorNextToO", [](char m) { return VEL_PersonaMens('N', 'b', 'c', "x", m); },
     KT772_ERRO_LETRA_OU_TIPO},
    {"PersonaMens_SelectorHighByte", [](char m) { return VEL_PersonaMens('\xD0', 'b', 'c', "x", m); },
     KT772_ERRO_LETRA_OU_TIPO},
    {"PersonaMens_SecondNotALetter", [](char m) { return VEL_PersonaMens('P', '1', 'c', "x", m); },
     KT772_ERRO_SEGUNDO_CARACTERE},
    {"PersonaMens_SecondLatin1Letter", [](char m) { return VEL_PersonaMens('P', '\xE9', 'c', "x", m); },
     KT772_ERRO_SEGUNDO_CARACTERE},
    {"PersonaMens_ThirdPastP", [](char m) { return VEL_PersonaMens('P', 'b', 'q', "x", m); }, KT772_ERRO_LETRA},
    {"PersonaMens_ThirdDigit", [](char m) { return VEL_PersonaMens('P', 'b', '1', "x", m); }, KT772_ERRO_LETRA},
    {"PersonaMens_SecondBeforeThirdAndText", [](char m) { return VEL_PersonaMens('P', '1', 'q', "", m); },
     KT772_ERRO_SEGUNDO_CARACTERE},
    {"PersonaMens_LayoutO_EmptyText", [](char m) { return VEL_PersonaMens('O', 'b', 'c', "", m); },
     KT772_ERRO_TEXTO_COMANDO},
    {"PersonaMens_LayoutP_EmptyText", [](char m) { return VEL_PersonaMens('P', 'b', 'c', "", m); },
     KT772_ERRO_TEXTO_COMANDO},
    {"PersonaMens_TabInText", [](char m) { return VEL_PersonaMens('O', 'b', 'c', "a\tb", m); },
     KT772_ERRO_TEXTO_COMANDO},

    {"CargaAliquota_SelectorBeforeRate", [](char m) { return VEL_CargaAliquota('1', "a,5", m); },
     KT772_ERRO_SELETOR_ALIQUOTA},
    {"CargaAliquota_SelectorHighByte", [](char m) { return VEL_CargaAliquota('\xD3', "10,00", m); },
     KT772_ERRO_SELETOR_ALIQUOTA},
    {"CargaAliquota_BadRateWithS", [](char m) { return VEL_CargaAliquota('S', "a,5", m); },
     KT772_ERRO_TAXA_ALIQUOTA},
    {"CargaAliquota_EmptyRate", [](char m) { return VEL_CargaAliquota('T', "", m); }, KT772_ERRO_TAXA_ALIQUOTA},

    {"ConfigIF_Empty", [](char m) { return VEL_ConfigIF("", m); }, KT772_ERRO_TEXTO_COMANDO},
    {"ConfigIF_Null", [](char m) { return VEL_ConfigIF(nullptr, m); }, KT772_ERRO_TEXTO_COMANDO},

    {"GravaProprietario_BadDate", [](char m) { return VEL_GravaProprietario("320199", "a", "b", m); },
     KT772_ERRO_DATA_HORA},
    {"GravaProprietario_DateBeforeTexts", [](char m) { return VEL_GravaProprietario("", "", "", m); },
     KT772_ERRO_DATA_HORA},
    {"GravaProprietario_EmptyFirstText", [](char m) { return VEL_GravaProprietario("010203", "", "b", m); },
     KT772_ERRO_TEXTO_COMANDO},
    {"GravaProprietario_EmptySecondText", [](char m) { return VEL_GravaProprietario("010203", "a", "", m); },
     KT772_ERRO_TEXTO_COMANDO},

    {"GravaMoeda_BadDate", [](char m) { return VEL_GravaMoeda("310499", "R$", m); }, KT772_ERRO_DATA_HORA},
    {"GravaMoeda_EmptyCurrency", [](char m) { return VEL_GravaMoeda("010203", "", m); },
     KT772_ERRO_TEXTO_COMANDO},

    {"Intervencao_DateWithoutTime",
     [](char m) { return VEL_Intervencao("010203", 'A', 'B', 'C', "AB", "1", "", m); }, KT772_ERRO_DATA_HORA},
    {"Intervencao_DigitAmongLetters",
     [](char m) { return VEL_Intervencao("010203000000", 'A', '1', 'C', "AB", "1", "", m); },
     KT772_ERRO_LETRAS_INTERVENCAO},
    {"Intervencao_Latin1ThirdLetter",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', '\xE7', "AB", "1", "", m); },
     KT772_ERRO_LETRAS_INTERVENCAO},
    {"Intervencao_EmptyTwoCharacterText",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "", "1", "", m); },
     KT772_ERRO_TEXTO_COMANDO},
    {"Intervencao_TextBeforeNumber",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "", "0", "", m); },
     KT772_ERRO_TEXTO_COMANDO},
    {"Intervencao_NumberZeros",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "0000", "", m); },
     KT772_ERRO_NUMERO},
    {"Intervencao_NumberNoDigits",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "abc", "", m); },
     KT772_ERRO_NUMERO},
    {"Intervencao_NumberSignedZeroAfterBlanks",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", " \t-0", "", m); },
     KT772_ERRO_NUMERO},
    {"Intervencao_NumberSignedZerosFitTheField",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "+00000", "", m); },
     KT772_ERRO_NUMERO},
    {"Intervencao_NumberEmpty",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "", "", m); }, KT772_ERRO_NUMERO},
    {"Intervencao_NumberNull",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", nullptr, "", m); },
     KT772_ERRO_NUMERO},
    // Not zero, so the value test passes; the digit field then refuses the letter.
    {"Intervencao_NumberWithTrailingLetter",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "12a", "", m); },
     KT772_ERRO_NUMERO},
    {"Intervencao_NumberWithSign",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "+7", "", m); },
     KT772_ERRO_NUMERO},
    {"Intervencao_TabInText",
     [](char m) { return VEL_Intervencao("010203000000", 'A', 'B', 'C', "AB", "7", "a\tb", m); },
     KT772_ERRO_TEXTO_COMANDO},

    {"HVerao_Two", [](char m) { return VEL_HVerao('2', m); }, KT772_ERRO_DIGITOS},
    {"HVerao_Letter", [](char m) { return VEL_HVerao('S', m); }, KT772_ERRO_DIGITOS},
    {"HVerao_Nul", [](char m) { return VEL_HVerao('\0', m); }, KT772_ERRO_DIGITOS},
};
INSTANTIATE_TEST_SUITE_P(Programming, ProgrammingRefusals, ::testing::ValuesIn(Recusas), NomeDoCaso());

} // namespace
} // namespace kt772
