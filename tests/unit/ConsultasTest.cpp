// Queries: each writes exactly its frame with the caller's mode; an address or
// item the encoders refuse reaches nothing.
#include <gtest/gtest.h>

#include "CasosComando.h"

namespace kt772 {
namespace {

class FixedQuery : public QuadroDoComando {};

TEST_P(FixedQuery, WritesItsTwoBytesWithTheCallersMode) { VerificaModos(); }

INSTANTIATE_TEST_SUITE_P(Queries, FixedQuery, ::testing::Values(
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

class QueryWithArgument : public QuadroDoComando {};
class QueryWithArgumentRefusal : public RecusaDoComando {};

TEST_P(QueryWithArgument, WritesItsFrameAndCollects) { VerificaQuadroModoUm(); }
TEST_P(QueryWithArgumentRefusal, NothingReachesThePort) { VerificaRecusa(); }

INSTANTIATE_TEST_SUITE_P(Queries, QueryWithArgument, ::testing::Values(
    CasoQuadro{"LeBlocoMF_OneDigit",    ChamaComTexto(VEL_LeBlocoMF, "3"),      "\x1B\xC5" "0003"},
    CasoQuadro{"LeBlocoMF_UpperCase",  ChamaComTexto(VEL_LeBlocoMF, "1A"),     "\x1B\xC5" "001A"},
    CasoQuadro{"LeBlocoMF_LowerCase",  ChamaComTexto(VEL_LeBlocoMF, "1a"),     "\x1B\xC5" "001a"},
    CasoQuadro{"LeBlocoMF_Four",      ChamaComTexto(VEL_LeBlocoMF, "FFFF"),   "\x1B\xC5" "FFFF"},
    CasoQuadro{"LeBlocoMF_Cut",     ChamaComTexto(VEL_LeBlocoMF, "x12345"), "\x1B\xC5" "2345"},
    CasoQuadro{"LeBlocoMT_TwoDigits", ChamaComTexto(VEL_LeBlocoMT, "26"),     "\x1B\xC6" "26"},
    CasoQuadro{"LeBlocoMT_OneDigit",    ChamaComTexto(VEL_LeBlocoMT, "f"),      "\x1B\xC6" "0f"},
    CasoQuadro{"LeBlocoMT_Cut",     ChamaComTexto(VEL_LeBlocoMT, "1AB"),    "\x1B\xC6" "AB"},
    CasoQuadro{"LeInfoUser_OneDigit",   ChamaComTexto(VEL_LeInfoUser, "5"),     "\x1B\xFB" "05"},
    CasoQuadro{"LeInfoUser_Zero",       ChamaComTexto(VEL_LeInfoUser, "00"),    "\x1B\xFB" "00"}),
    NomeDoCaso());

constexpr int32_t Endereco = KT772_ERRO_ENDERECO_BLOCO;

INSTANTIATE_TEST_SUITE_P(Queries, QueryWithArgumentRefusal, ::testing::Values(
    CasoRecusa{"LeBlocoMF_Empty",       ChamaComTexto(VEL_LeBlocoMF, ""),           Endereco},
    CasoRecusa{"LeBlocoMF_Null",        ChamaComTexto(VEL_LeBlocoMF, std::nullopt), Endereco},
    CasoRecusa{"LeBlocoMF_NotHex",     ChamaComTexto(VEL_LeBlocoMF, "12G"),        Endereco},
    CasoRecusa{"LeBlocoMF_Sign",       ChamaComTexto(VEL_LeBlocoMF, "-1"),         Endereco},
    CasoRecusa{"LeBlocoMT_Empty",       ChamaComTexto(VEL_LeBlocoMT, ""),           Endereco},
    CasoRecusa{"LeBlocoMT_NotHex",     ChamaComTexto(VEL_LeBlocoMT, "G1"),         Endereco},
    CasoRecusa{"LeInfoUser_Letter",      ChamaComTexto(VEL_LeInfoUser, "A"),         KT772_ERRO_DIGITOS},
    CasoRecusa{"LeInfoUser_Hex",       ChamaComTexto(VEL_LeInfoUser, "1a"),        KT772_ERRO_DIGITOS},
    CasoRecusa{"LeInfoUser_Empty",      ChamaComTexto(VEL_LeInfoUser, ""),          KT772_ERRO_DIGITOS}),
    NomeDoCaso());

class Queries : public ComPortaSimulada {};

TEST_F(Queries, CallersModeInTheQueriesWithAnArgument)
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

TEST_F(Queries, ClosedPortGivesTheExchangesError)
{
    ASSERT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(VEL_LeStatus('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    EXPECT_EQ(VEL_LeBlocoMF("1", '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
}

} // namespace
} // namespace kt772
