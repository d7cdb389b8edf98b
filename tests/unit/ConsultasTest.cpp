// Queries: each writes exactly its frame with the caller's mode; an address or
// item the encoders refuse reaches nothing.
#include <gtest/gtest.h>

#include "CasosComando.h"

namespace kt772 {
namespace {

class ConsultaFixa : public QuadroDoComando {};

TEST_P(ConsultaFixa, EscreveSeusDoisBytesComOModoDoChamador) { VerificaModos(); }

INSTANTIATE_TEST_SUITE_P(Consultas, ConsultaFixa, ::testing::Values(
    CasoQuadro{"LeModelo",         VEL_LeModelo,         Esc(0xC3)},
    CasoQuadro{"LeVersao",         VEL_LeVersao,         Esc(0xC7)},
    CasoQuadro{"LeDataMF",         VEL_LeDataMF,         Esc(0xDD)},
    CasoQuadro{"LeConfig",         VEL_LeConfig,         Esc(0xE5)},
    CasoQuadro{"LeRelogio",        VEL_LeRelogio,        Esc(0xE6)},
    CasoQuadro{"LeAliquotas",      VEL_LeAliquotas,      Esc(0xE7)},
    CasoQuadro{"LeCliche",         VEL_LeCliche,         Esc(0xE8)},
    CasoQuadro{"LeIdent",          VEL_LeIdent,          Esc(0xEC)},
    CasoQuadro{"LeMensPer",        VEL_LeMensPer,        Esc(0xEE)},
    CasoQuadro{"LeEstadoDoc",      VEL_LeEstadoDoc,      Esc(0xEF)},
    CasoQuadro{"LeRegsFiscais",    VEL_LeRegsFiscais,    Esc(0xF0)},
    CasoQuadro{"LeRegsNaoFiscais", VEL_LeRegsNaoFiscais, Esc(0xF4)},
    CasoQuadro{"LeDatasFiscais",   VEL_LeDatasFiscais,   Esc(0xFA)},
    CasoQuadro{"LeStatus",         VEL_LeStatus,         "\x1D\xFF"}),  // no escape byte
    NomeDoCaso());

class ConsultaComArgumento : public QuadroDoComando {};
class ConsultaComArgumentoRecusada : public RecusaDoComando {};

TEST_P(ConsultaComArgumento, QuadroEColheita) { VerificaQuadroModoUm(); }
TEST_P(ConsultaComArgumentoRecusada, NadaChegaAPorta) { VerificaRecusa(); }

INSTANTIATE_TEST_SUITE_P(Consultas, ConsultaComArgumento, ::testing::Values(
    CasoQuadro{"BlocoMFUmDigito",    ChamaComTexto(VEL_LeBlocoMF, "3"),      "\x1B\xC5" "0003"},
    CasoQuadro{"BlocoMFMaiusculas",  ChamaComTexto(VEL_LeBlocoMF, "1A"),     "\x1B\xC5" "001A"},
    CasoQuadro{"BlocoMFMinusculas",  ChamaComTexto(VEL_LeBlocoMF, "1a"),     "\x1B\xC5" "001a"},
    CasoQuadro{"BlocoMFQuatro",      ChamaComTexto(VEL_LeBlocoMF, "FFFF"),   "\x1B\xC5" "FFFF"},
    CasoQuadro{"BlocoMFCortado",     ChamaComTexto(VEL_LeBlocoMF, "x12345"), "\x1B\xC5" "2345"},
    CasoQuadro{"BlocoMTDoisDigitos", ChamaComTexto(VEL_LeBlocoMT, "26"),     "\x1B\xC6" "26"},
    CasoQuadro{"BlocoMTUmDigito",    ChamaComTexto(VEL_LeBlocoMT, "f"),      "\x1B\xC6" "0f"},
    CasoQuadro{"BlocoMTCortado",     ChamaComTexto(VEL_LeBlocoMT, "1AB"),    "\x1B\xC6" "AB"},
    CasoQuadro{"InfoUserUmDigito",   ChamaComTexto(VEL_LeInfoUser, "5"),     "\x1B\xFB" "05"},
    CasoQuadro{"InfoUserZero",       ChamaComTexto(VEL_LeInfoUser, "00"),    "\x1B\xFB" "00"}),
    NomeDoCaso());

constexpr int32_t Endereco = KT772_ERRO_ENDERECO_BLOCO;

INSTANTIATE_TEST_SUITE_P(Consultas, ConsultaComArgumentoRecusada, ::testing::Values(
    CasoRecusa{"BlocoMFVazio",       ChamaComTexto(VEL_LeBlocoMF, ""),           Endereco},
    CasoRecusa{"BlocoMFNulo",        ChamaComTexto(VEL_LeBlocoMF, std::nullopt), Endereco},
    CasoRecusa{"BlocoMFNaoHexa",     ChamaComTexto(VEL_LeBlocoMF, "12G"),        Endereco},
    CasoRecusa{"BlocoMFSinal",       ChamaComTexto(VEL_LeBlocoMF, "-1"),         Endereco},
    CasoRecusa{"BlocoMTVazio",       ChamaComTexto(VEL_LeBlocoMT, ""),           Endereco},
    CasoRecusa{"BlocoMTNaoHexa",     ChamaComTexto(VEL_LeBlocoMT, "G1"),         Endereco},
    CasoRecusa{"InfoUserLetra",      ChamaComTexto(VEL_LeInfoUser, "A"),         KT772_ERRO_DIGITOS},
    CasoRecusa{"InfoUserHexa",       ChamaComTexto(VEL_LeInfoUser, "1a"),        KT772_ERRO_DIGITOS},
    CasoRecusa{"InfoUserVazio",      ChamaComTexto(VEL_LeInfoUser, ""),          KT772_ERRO_DIGITOS}),
    NomeDoCaso());

class Consultas : public ComPortaSimulada {};

TEST_F(Consultas, ModoDoChamadorNasConsultasComArgumento)
{
    EXPECT_EQ(VEL_LeBlocoMF("1", '0'), 1);
    EXPECT_EQ(VEL_LeBlocoMT("1", '0'), 1);
    EXPECT_EQ(VEL_LeInfoUser("1", '0'), 1);
    EXPECT_EQ(porta.leituras(), 0u);

    porta.chegaAposEscrita(150, Texto("AB"));
    porta.chegaAposEscrita(3000, Texto("CD\xFF\x0D"));
    EXPECT_EQ(VEL_LeBlocoMF("1", '2'), 1);
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("AB"), Texto("CD\xFF\x0D")}));
}

TEST_F(Consultas, PortaFechadaDevolveOErroDaTroca)
{
    ASSERT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(VEL_LeStatus('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    EXPECT_EQ(VEL_LeBlocoMF("1", '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
}

} // namespace
} // namespace kt772
