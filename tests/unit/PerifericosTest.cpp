// Peripherals: the authentication text ended by a line feed; the cutter and
// the drawer, written only whatever the printer answers.
#include <gtest/gtest.h>

#include <string>

#include "CasosComando.h"

namespace kt772 {
namespace {

// Runs the authentication, cutter and drawer commands against the simulated port and compares the
// bytes they write with a table. Authentication texts go through the shared fixtures, accepted
// ones to VerificaQuadroModoUm and refused ones to VerificaRecusa. The cutter and the drawer take
// no argument, so they have their own row type and the WriteOnly fixture, which also looks at the
// port's read and wait counters.
class Authentication : public QuadroDoComando {};
class AuthenticationRefusal : public RecusaDoComando {};

TEST_P(Authentication, WritesItsFrameAndCollects) { VerificaQuadroModoUm(); }
TEST_P(AuthenticationRefusal, NothingReachesThePort) { VerificaRecusa(); }

// The text stops at its own line feed or after twelve characters, whichever comes first, and one
// line feed is then added. In ControlPastTheCut the 0x01 is the thirteenth character, so it is cut
// off before it could be refused. "A\xFF" "B" is split because B is a hex digit and would join the
// escape.
INSTANTIATE_TEST_SUITE_P(Peripherals, Authentication, ::testing::Values(
    CasoQuadro{"Empty",             ChamaComTexto(VEL_Autentica, ""),             "\x1BY\n"},
    CasoQuadro{"Null",              ChamaComTexto(VEL_Autentica, std::nullopt),   "\x1BY\n"},
    CasoQuadro{"Short",             ChamaComTexto(VEL_Autentica, "AUT 123"),      "\x1BY" "AUT 123\n"},
    CasoQuadro{"TwelveCharacters",    ChamaComTexto(VEL_Autentica, "123456789012"), "\x1BY" "123456789012\n"},
    CasoQuadro{"CutAtTwelve",     ChamaComTexto(VEL_Autentica, "12345678901234567890"), "\x1BY" "123456789012\n"},
    CasoQuadro{"UpToTheLineFeed",        ChamaComTexto(VEL_Autentica, "AB\nCD"),       "\x1BY" "AB\n"},
    // 0xFF ends the cheque texts, not this one.
    CasoQuadro{"FFInTheText",         ChamaComTexto(VEL_Autentica, "A\xFF" "B"),    "\x1BY" "A\xFF" "B\n"},
    CasoQuadro{"Latin1",            ChamaComTexto(VEL_Autentica, "N\xBA 7"),      "\x1BY" "N\xBA 7\n"},
    CasoQuadro{"ControlPastTheCut", ChamaComTexto(VEL_Autentica, "123456789012\x01"), "\x1BY" "123456789012\n"}),
    NomeDoCaso());

INSTANTIATE_TEST_SUITE_P(Peripherals, AuthenticationRefusal, ::testing::Values(
    CasoRecusa{"Tab",         ChamaComTexto(VEL_Autentica, "A\tB"),         KT772_ERRO_TEXTO_COMANDO}),
    NomeDoCaso());

struct CasoSemArgumento {
    const char* nome;
    // The pointer type carries KT772_CALL so that it matches the calling convention of the
    // commands.
    int32_t(KT772_CALL* comando)();
    Bytes quadro;
};

// googletest prints a failing parameter through this operator, so the case shows by name and not
// as raw bytes.
std::ostream& operator<<(std::ostream& o, const CasoSemArgumento& c) { return o << c.nome; }

class WriteOnly : public ComPortaSimulada, public ::testing::WithParamInterface<CasoSemArgumento> {};

TEST_P(WriteOnly, NeverReadsNorQueues)
{
    const CasoSemArgumento& c = GetParam();
    porta.chegaAposEscrita(0, Texto("OK"));   // the printer answers at once
    EXPECT_EQ(c.comando(), 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(UltimoQuadro(), c.quadro);
    // A reply is already waiting, so zero reads mean that the command ignored it, not that there
    // was nothing to read.
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_EQ(porta.esperas(), 0u);
    EXPECT_EQ(VEL_Status(), 0);
}

TEST_P(WriteOnly, WriteFailures)
{
    const CasoSemArgumento& c = GetParam();
    porta.falha(PortaSimulada::Etapa::Escreve);
    EXPECT_EQ(c.comando(), -1);
    EXPECT_EQ(VEL_Erro(), 0) << "a failed write stores no code";

    // Closing succeeds with the write fault still set. The next call then fails for another
    // reason, and this one does store a code.
    ASSERT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(c.comando(), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
}

// The drawer's last three bytes are the digit '0' (0x30), not zero bytes.
INSTANTIATE_TEST_SUITE_P(Peripherals, WriteOnly, ::testing::Values(
    CasoSemArgumento{"Guilhotina", VEL_Guilhotina, {0x1B, 0x6D}},
    CasoSemArgumento{"AbreGaveta", VEL_AbreGaveta, {0x1B, 0x70, '0', '0', '0'}}),
    NomeDoCaso());

} // namespace
} // namespace kt772
