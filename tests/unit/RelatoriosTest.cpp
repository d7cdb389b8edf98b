// Fiscal reports and printer control: the frames, the reading types of
// VEL_LeMF with the mode they force, the codes and their order.
#include <gtest/gtest.h>

#include "Apoio.h"
#include "CasosComando.h"

namespace kt772 {
namespace {

// Table-driven checks of the report and printer-control calls against a simulated port. Each table
// row holds a call as a lambda taking the mode character, so a shared check can run it and compare
// the frame written or the error code stored. VEL_LeMF gets a second table and fixture of its own,
// because its type decides the frame and can also override the caller's mode. Those tests script a
// reply in two bursts, make the call, then compare the frame and the blocks left in the queue.
class ReportFrames : public QuadroDoComando {};
class ReportRefusals : public RecusaDoComando {};

TEST_P(ReportFrames, WritesExactlyItsFrameAndPassesTheMode) { VerificaQuadro(); }
TEST_P(ReportRefusals, StoresItsCodeAndWritesNothing) { VerificaRecusa(); }

// ReducaoZ takes a date and time as twelve digits: 311299235959 is 31/12/99 23:59:59. The
// fourteen-character row expects the same frame, so extra characters at the end are dropped and
// not refused.
const CasoQuadro Quadros[] = {
    {"LeituraX", [](char m) { return VEL_LeituraX(m); }, Esc(0xCF)},
    {"ImpHora", [](char m) { return VEL_ImpHora(m); }, Esc(0xF6)},
    {"RecuaCabeca_OneByteWithoutEscape", [](char m) { return VEL_RecuaCabeca(m); }, "\x08"},
    {"ReducaoZ", [](char m) { return VEL_ReducaoZ("311299235959", m); }, Esc(0xD0) + "311299235959"},
    {"ReducaoZ_SendsTwelveCharacters", [](char m) { return VEL_ReducaoZ("31129923595999", m); },
     Esc(0xD0) + "311299235959"},
    {"Retrans_One", [](char m) { return VEL_Retrans('1', m); }, Esc(0xEA) + "1"},
    {"Retrans_Nine", [](char m) { return VEL_Retrans('9', m); }, Esc(0xEA) + "9"},
};
// The prefix Reports is used again for the refusals below. GoogleTest joins it to the fixture's
// name, so the two sets stay distinct.
INSTANTIATE_TEST_SUITE_P(Reports, ReportFrames, ::testing::ValuesIn(Quadros), NomeDoCaso());

// Many rows sit just outside a valid range: '/' is the character before '0', '8' follows the last
// reading type, and ':' follows '9'. '\xB0' and '\xB1' are '0' and '1' with the top bit set, so a
// check that masked to seven bits would accept them. LeMF_TypeBeforeRange passes a bad type with a
// bad range and expects the type's code, which fixes the order of the checks. Odd types report a
// bad range as a number error, even types as a date error.
const CasoRecusa Recusas[] = {
    {"LeMF_Type8", [](char m) { return VEL_LeMF('8', "1", "2", m); }, KT772_ERRO_TIPO_LEITURA},
    {"LeMF_TypeBelowZero", [](char m) { return VEL_LeMF('/', "1", "2", m); }, KT772_ERRO_TIPO_LEITURA},
    {"LeMF_TypeIsTheSubcommandLetter", [](char m) { return VEL_LeMF('S', "1", "2", m); },
     KT772_ERRO_TIPO_LEITURA},
    {"LeMF_TypeHighByte", [](char m) { return VEL_LeMF('\xB0', "1", "2", m); }, KT772_ERRO_TIPO_LEITURA},
    {"LeMF_TypeNul", [](char m) { return VEL_LeMF('\0', "1", "2", m); }, KT772_ERRO_TIPO_LEITURA},
    {"LeMF_TypeBeforeRange", [](char m) { return VEL_LeMF('8', "x", nullptr, m); }, KT772_ERRO_TIPO_LEITURA},

    {"LeMF_LetterInStartNumber", [](char m) { return VEL_LeMF('7', "12a456", "1", m); },
     KT772_ERRO_NUMERO_SEIS_DIGITOS},
    {"LeMF_BadEndNumber", [](char m) { return VEL_LeMF('1', "1", "x", m); }, KT772_ERRO_NUMERO_SEIS_DIGITOS},
    {"LeMF_EmptyStartNumber", [](char m) { return VEL_LeMF('5', "", "1", m); }, KT772_ERRO_NUMERO_SEIS_DIGITOS},
    {"LeMF_NullStartNumber", [](char m) { return VEL_LeMF('3', nullptr, "1", m); },
     KT772_ERRO_NUMERO_SEIS_DIGITOS},
    {"LeMF_DateWhereANumberGoes", [](char m) { return VEL_LeMF('1', "01/02/03", "1", m); },
     KT772_ERRO_NUMERO_SEIS_DIGITOS},
    {"LeMF_ImpossibleStartDate", [](char m) { return VEL_LeMF('6', "320199", "010299", m); },
     KT772_ERRO_DATA_HORA},
    {"LeMF_ImpossibleEndDate", [](char m) { return VEL_LeMF('0', "010199", "310499", m); },
     KT772_ERRO_DATA_HORA},
    {"LeMF_NumbersWhereDatesGo", [](char m) { return VEL_LeMF('4', "1", "25", m); }, KT772_ERRO_DATA_HORA},
    {"LeMF_NullStartDate", [](char m) { return VEL_LeMF('2', nullptr, "010299", m); }, KT772_ERRO_DATA_HORA},

    {"ReducaoZ_DateOnly", [](char m) { return VEL_ReducaoZ("010203", m); }, KT772_ERRO_DATA_HORA},
    {"ReducaoZ_Hour24", [](char m) { return VEL_ReducaoZ("010203240000", m); }, KT772_ERRO_DATA_HORA},
    {"ReducaoZ_Null", [](char m) { return VEL_ReducaoZ(nullptr, m); }, KT772_ERRO_DATA_HORA},

    {"Retrans_Zero", [](char m) { return VEL_Retrans('0', m); }, KT772_ERRO_SELETOR_RETRANSMISSAO},
    {"Retrans_Letter", [](char m) { return VEL_Retrans('A', m); }, KT772_ERRO_SELETOR_RETRANSMISSAO},
    {"Retrans_Colon", [](char m) { return VEL_Retrans(':', m); }, KT772_ERRO_SELETOR_RETRANSMISSAO},
    {"Retrans_HighByte", [](char m) { return VEL_Retrans('\xB1', m); }, KT772_ERRO_SELETOR_RETRANSMISSAO},
};
INSTANTIATE_TEST_SUITE_P(Reports, ReportRefusals, ::testing::ValuesIn(Recusas), NomeDoCaso());

// ---- VEL_LeMF: the eight reading types -----------------------------------

struct CasoLeituraMF {
    std::string nome;
    char tipo;
    const char* inicio;
    const char* fim;
    // The whole expected frame, with the range already padded or cut to six digits a side.
    std::string quadro;
    bool forcaLonga;  // collected up to the end mark whatever the caller's mode
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoLeituraMF. Without it a failure would print the parameter as raw bytes.
void PrintTo(const CasoLeituraMF& caso, std::ostream* os) { *os << caso.nome; }

// Even types take dates and odd types take numbers. Numbers are padded on the left and keep their
// last six digits: "1" becomes 000001 and "9876543" becomes 876543. Dates keep their first six
// characters, so "01022003" becomes 010220. The row with 290200 also needs 29 February 2000 to be
// accepted.
const CasoLeituraMF Leituras[] = {
    {"Type0_DatesS", '0', "010203", "311299", Esc(0xD1) + "S" + "010203" + "311299", true},
    {"Type1_NumbersS", '1', "1", "25", Esc(0xD1) + "S" + "000001" + "000025", true},
    {"Type2_Datess", '2', "290200", "01022003", Esc(0xD1) + "s" + "290200" + "010220", true},
    {"Type3_Numberss", '3', "123456", "9876543", Esc(0xD1) + "s" + "123456" + "876543", true},
    {"Type4_DatesB", '4', "010203", "311299", Esc(0xD1) + "B" + "010203" + "311299", false},
    {"Type5_NumbersB", '5', "0", "999999", Esc(0xD1) + "B" + "000000" + "999999", false},
    {"Type6_Datesb", '6', "150690", "160690", Esc(0xD1) + "b" + "150690" + "160690", false},
    {"Type7_Numbersb", '7', "42", "43", Esc(0xD1) + "b" + "000042" + "000043", false},
};

// The printer answers in two bursts, a pause between them; only the second
// ends with the long-reply mark.
const Bytes Parte = Texto("memoria fiscal ...");
const Bytes Final = Junta(Texto("fim"), Bytes{0xFF, 0x0D});

class FiscalMemoryReading : public ComPortaSimulada, public ::testing::WithParamInterface<CasoLeituraMF> {
protected:
    // Returns the call's result instead of asserting it, since ASSERT macros work only in
    // functions returning void.
    int32_t Le(char modo)
    {
        // Both bursts are scheduled before the call, because VEL_LeMF does its reading before it
        // returns. The gap from 50 to 450 is what lets a one-block read end with Parte alone.
        porta.chegaAposEscrita(50, Parte);
        porta.chegaAposEscrita(450, Final);
        const CasoLeituraMF& caso = GetParam();
        return VEL_LeMF(caso.tipo, caso.inicio, caso.fim, modo);
    }
    void EsperaQuadro()
    {
        // Stops this helper before quadros()[0] is read from an empty list. It leaves only the
        // helper, so the calling test still goes on to its queue checks.
        ASSERT_EQ(porta.quadros().size(), 1u);
        EXPECT_EQ(porta.quadros()[0].bytes, Texto(GetParam().quadro));
    }
};

// For types 4 to 7 no read may take place and the queue stays empty, although the reply is
// scheduled. Types 0 to 3 must return both bursts even in this mode.
TEST_P(FiscalMemoryReading, ModeZeroWritesOnlyUnlessTheTypeForcesTheLongReply)
{
    ASSERT_EQ(Le('0'), 1);
    EsperaQuadro();
    if (GetParam().forcaLonga) {
        EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Parte, Final}));
    } else {
        EXPECT_EQ(porta.leituras(), 0u);
        EXPECT_EQ(VEL_Status(), 0);
    }
}

TEST_P(FiscalMemoryReading, ModeOneTakesOneBlockUnlessTheTypeForcesTheLongReply)
{
    ASSERT_EQ(Le('1'), 1);
    EsperaQuadro();
    if (GetParam().forcaLonga)
        EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Parte, Final}));
    else
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Parte});
}

// Here forcaLonga makes no difference: all eight types must give both bursts, as separate queue
// entries.
TEST_P(FiscalMemoryReading, ModeTwoCollectsUpToTheMark)
{
    ASSERT_EQ(Le('2'), 1);
    EsperaQuadro();
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Parte, Final}));
}

// Eight rows through three tests give 24 cases.
INSTANTIATE_TEST_SUITE_P(Types, FiscalMemoryReading, ::testing::ValuesIn(Leituras), NomeDoCaso());

// A forced long reading runs on the long budget: a silent printer ends it
// after 300 polls, not 50.
class FiscalMemoryReadingWithoutReply : public ComPortaSimulada {};

TEST_F(FiscalMemoryReadingWithoutReply, ForcedReadingUsesTheLongBudget)
{
    // Type '1' forces the long reply while the mode asks for one block, so the wait count below
    // shows which of the two set the budget.
    EXPECT_EQ(VEL_LeMF('1', "1", "2", '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_EQ(porta.esperas(), 300u);
}

} // namespace
} // namespace kt772
