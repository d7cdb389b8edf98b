// Queries: each writes exactly its frame with the caller's mode; an address or
// item the encoders refuse reaches nothing.
#include <gtest/gtest.h>

#include "ComandoTeste.h"

namespace kt772::teste {
namespace {

// Two tables drive the library's queries over a simulated port, one for queries whose frame never
// varies and one for queries that carry a text argument. A row pairs the function with the bytes
// it must write or, for a refused argument, an empty frame and the expected error code. The base
// fixtures do the checking, so a new query needs just a row. The last fixture covers what the
// tables leave out: how the mode governs reading, and a closed port.
class ConsultaFixa : public ComandoSoDeModo {};

TEST_P(ConsultaFixa, EscreveSeusDoisBytesComOModoDoChamador) { VerificaModos(); }

// GoogleTest builds test names from the first column, so a name must be unique here and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Consultas, ConsultaFixa, ::testing::Values(
    CasoModo{"LeModelo",         VEL_LeModelo,         {0x1B, 0xC3}},
    CasoModo{"LeVersao",         VEL_LeVersao,         {0x1B, 0xC7}},
    CasoModo{"LeDataMF",         VEL_LeDataMF,         {0x1B, 0xDD}},
    CasoModo{"LeConfig",         VEL_LeConfig,         {0x1B, 0xE5}},
    CasoModo{"LeRelogio",        VEL_LeRelogio,        {0x1B, 0xE6}},
    CasoModo{"LeAliquotas",      VEL_LeAliquotas,      {0x1B, 0xE7}},
    CasoModo{"LeCliche",         VEL_LeCliche,         {0x1B, 0xE8}},
    CasoModo{"LeIdent",          VEL_LeIdent,          {0x1B, 0xEC}},
    CasoModo{"LeMensPer",        VEL_LeMensPer,        {0x1B, 0xEE}},
    CasoModo{"LeEstadoDoc",      VEL_LeEstadoDoc,      {0x1B, 0xEF}},
    CasoModo{"LeRegsFiscais",    VEL_LeRegsFiscais,    {0x1B, 0xF0}},
    CasoModo{"LeRegsNaoFiscais", VEL_LeRegsNaoFiscais, {0x1B, 0xF4}},
    CasoModo{"LeDatasFiscais",   VEL_LeDatasFiscais,   {0x1B, 0xFA}},
    CasoModo{"LeStatus",         VEL_LeStatus,         {0x1D, 0xFF}}),  // no escape byte
    NomeDoCaso<CasoModo>);

class ConsultaComArgumento : public ComandoComTexto {};

TEST_P(ConsultaComArgumento, QuadroOuRecusa) { Verifica(); }

constexpr int32_t Endereco = KT772_ERRO_ENDERECO_BLOCO;

// Short arguments gain leading zeros and long ones keep their last digits: with four places "3"
// becomes "0003" and "x12345" becomes "2345", so the "x" is cut off before the digits are checked.
// Letter case passes through unchanged. The item of VEL_LeInfoUser is decimal, hence the different
// code for "A". Literals are split after a hex escape because C++ would otherwise take following
// hex digits into it.
INSTANTIATE_TEST_SUITE_P(Consultas, ConsultaComArgumento, ::testing::Values(
    CasoTexto{"BlocoMFUmDigito",       VEL_LeBlocoMF, "3",     B("\x1B\xC5" "0003")},
    CasoTexto{"BlocoMFMaiusculas",     VEL_LeBlocoMF, "1A",    B("\x1B\xC5" "001A")},
    CasoTexto{"BlocoMFMinusculas",     VEL_LeBlocoMF, "1a",    B("\x1B\xC5" "001a")},
    CasoTexto{"BlocoMFQuatro",         VEL_LeBlocoMF, "FFFF",  B("\x1B\xC5" "FFFF")},
    CasoTexto{"BlocoMFCortado",        VEL_LeBlocoMF, "x12345", B("\x1B\xC5" "2345")},
    CasoTexto{"BlocoMFVazio",          VEL_LeBlocoMF, "",      {}, Endereco},
    CasoTexto{"BlocoMFNulo",           VEL_LeBlocoMF, std::nullopt, {}, Endereco},
    CasoTexto{"BlocoMFNaoHexa",        VEL_LeBlocoMF, "12G",   {}, Endereco},
    CasoTexto{"BlocoMFSinal",          VEL_LeBlocoMF, "-1",    {}, Endereco},
    CasoTexto{"BlocoMTDoisDigitos",    VEL_LeBlocoMT, "26",    B("\x1B\xC6" "26")},
    CasoTexto{"BlocoMTUmDigito",       VEL_LeBlocoMT, "f",     B("\x1B\xC6" "0f")},
    CasoTexto{"BlocoMTCortado",        VEL_LeBlocoMT, "1AB",   B("\x1B\xC6" "AB")},
    CasoTexto{"BlocoMTVazio",          VEL_LeBlocoMT, "",      {}, Endereco},
    CasoTexto{"BlocoMTNaoHexa",        VEL_LeBlocoMT, "G1",    {}, Endereco},
    CasoTexto{"InfoUserUmDigito",      VEL_LeInfoUser, "5",    B("\x1B\xFB" "05")},
    CasoTexto{"InfoUserZero",          VEL_LeInfoUser, "00",   B("\x1B\xFB" "00")},
    CasoTexto{"InfoUserLetra",         VEL_LeInfoUser, "A",    {}, KT772_ERRO_DIGITOS},
    CasoTexto{"InfoUserHexa",          VEL_LeInfoUser, "1a",   {}, KT772_ERRO_DIGITOS},
    CasoTexto{"InfoUserVazio",         VEL_LeInfoUser, "",     {}, KT772_ERRO_DIGITOS}),
    NomeDoCaso<CasoTexto>);

class Consultas : public ComPortaSimulada {};

TEST_F(Consultas, ModoDoChamadorNasConsultasComArgumento)
{
    EXPECT_EQ(VEL_LeBlocoMF("1", '0'), 1);
    EXPECT_EQ(VEL_LeBlocoMT("1", '0'), 1);
    EXPECT_EQ(VEL_LeInfoUser("1", '0'), 1);
    // Mode '0' returns once the frame is written, without one read of the port.
    EXPECT_EQ(porta.leituras(), 0u);

    porta.chegaAposEscrita(150, Texto("AB"));
    // The long silence after "AB" closes the first block, yet mode '2' goes on polling until FF 0D
    // arrives. The marker stays in the stored block.
    porta.chegaAposEscrita(3000, B("CD\xFF\x0D"));
    EXPECT_EQ(VEL_LeBlocoMF("1", '2'), 1);
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("AB"), B("CD\xFF\x0D")}));
}

TEST_F(Consultas, PortaFechadaDevolveOErroDaTroca)
{
    ASSERT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(VEL_LeStatus('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    // The argument is valid, so the refusal can come only from the port.
    EXPECT_EQ(VEL_LeBlocoMF("1", '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
}

} // namespace
} // namespace kt772::teste
