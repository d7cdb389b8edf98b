// Peripherals: the authentication text ended by a line feed; the cutter and
// the drawer, written only whatever the printer answers.
#include <gtest/gtest.h>

#include <string>

#include "ComandoTeste.h"

namespace kt772::teste {
namespace {

// The authentication command is checked against a table of texts, and the two commands without
// arguments share a fixture that runs each of them through the same two tests. Those tests show
// that a command only writes, even with an answer waiting, and that a failed write and a closed
// port both return -1 but differ in the code stored.
class Autentica : public ComandoComTexto {};

TEST_P(Autentica, QuadroOuRecusa) { Verifica(); }

// The text ends at a line feed or after twelve characters, and only what remains is checked for
// control characters. So 0x01 in thirteenth place is dropped and accepted, while a tab in second
// place is refused. Null counts as empty and still sends a frame.
INSTANTIATE_TEST_SUITE_P(Perifericos, Autentica, ::testing::Values(
    CasoTexto{"Vazio",             VEL_Autentica, "",              B("\x1BY\n")},
    CasoTexto{"Nulo",              VEL_Autentica, std::nullopt,    B("\x1BY\n")},
    CasoTexto{"Curto",             VEL_Autentica, "AUT 123",       B("\x1BY" "AUT 123\n")},
    CasoTexto{"DozeCaracteres",    VEL_Autentica, "123456789012",  B("\x1BY" "123456789012\n")},
    CasoTexto{"CortadoEmDoze",     VEL_Autentica, "12345678901234567890", B("\x1BY" "123456789012\n")},
    CasoTexto{"AteAQuebra",        VEL_Autentica, "AB\nCD",        B("\x1BY" "AB\n")},
    // 0xFF ends the cheque texts, not this one.
    CasoTexto{"FFNoTexto",         VEL_Autentica, "A\xFF" "B",     B("\x1BY" "A\xFF" "B\n")},
    CasoTexto{"Latin1",            VEL_Autentica, "N\xBA 7",       B("\x1BY" "N\xBA 7\n")},
    CasoTexto{"Tabulacao",         VEL_Autentica, "A\tB",          {}, KT772_ERRO_TEXTO_COMANDO},
    CasoTexto{"ControleAposCorte", VEL_Autentica, "123456789012\x01", B("\x1BY" "123456789012\n")}),
    NomeDoCaso<CasoTexto>);

struct CasoSemArgumento {
    const char* nome;
    int32_t(KT772_CALL* comando)();
    Bytes quadro;
};

std::ostream& operator<<(std::ostream& o, const CasoSemArgumento& c) { return o << c.nome; }

// ComPortaSimulada is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SoEscrita : public ComPortaSimulada, public ::testing::WithParamInterface<CasoSemArgumento> {};

TEST_P(SoEscrita, NuncaLeNemEnfileira)
{
    const CasoSemArgumento& c = GetParam();
    porta.chegaAposEscrita(0, Texto("OK"));   // the printer answers at once
    EXPECT_EQ(c.comando(), 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(UltimoQuadro(), c.quadro);
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_EQ(porta.esperas(), 0u);
    // No block was queued either, so a later reader will not find a stray "OK".
    EXPECT_EQ(VEL_Status(), 0);
}

TEST_P(SoEscrita, FalhasDaEscrita)
{
    const CasoSemArgumento& c = GetParam();
    porta.falha(PortaSimulada::Etapa::Escreve);
    EXPECT_EQ(c.comando(), -1);
    EXPECT_EQ(VEL_Erro(), 0) << "a failed write stores no code";

    ASSERT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(c.comando(), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
}

// The drawer's three arguments are ASCII digits, 0x30 each, not zero bytes.
INSTANTIATE_TEST_SUITE_P(Perifericos, SoEscrita, ::testing::Values(
    CasoSemArgumento{"Guilhotina", VEL_Guilhotina, {0x1B, 0x6D}},
    CasoSemArgumento{"AbreGaveta", VEL_AbreGaveta, {0x1B, 0x70, '0', '0', '0'}}),
    NomeDoCaso<CasoSemArgumento>);

} // namespace
} // namespace kt772::teste
