// Cheques: the digit fields, the terminated texts, the date, the channel, the
// two fixed queries and the bank table load.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "CasosComando.h"

namespace kt772 {
namespace {

std::string X(std::size_t n) { return std::string(n, 'x'); }

class ChequeField : public QuadroDoComando {};
class ChequeFieldRefusal : public RecusaDoComando {};

TEST_P(ChequeField, WritesItsFrameAndCollects) { VerificaQuadroModoUm(); }
TEST_P(ChequeFieldRefusal, NothingReachesThePort) { VerificaRecusa(); }

INSTANTIATE_TEST_SUITE_P(Cheques, ChequeField, ::testing::Values(
    // Digit fields: right-aligned, '0'-filled, the extra leading characters dropped unseen.
    CasoQuadro{"ChqBanco_OneDigit",       ChamaComTexto(VEL_ChqBanco, "1"),      "\x1B" "b001"},
    CasoQuadro{"ChqBanco_Cut",        ChamaComTexto(VEL_ChqBanco, "x2341"),  "\x1B" "b341"},
    CasoQuadro{"ChqValor_TwelveDigits",    ChamaComTexto(VEL_ChqValor, "12345"),  "\x1B" "v000000012345"},
    CasoQuadro{"ChqValor_Full",          ChamaComTexto(VEL_ChqValor, "999999999999"), "\x1B" "v999999999999"},
    CasoQuadro{"ChqCorrigeBanco",        ChamaComTexto(VEL_ChqCorrigeBanco, "7"), "\x1B" "g" + std::string(28, '0') + "7"},
    CasoQuadro{"ChqCorrigeBanco_Full",   ChamaComTexto(VEL_ChqCorrigeBanco, "12345678901234567890123456789"),
               "\x1B" "g" "12345678901234567890123456789"},
    // Terminated texts: the frame ends at the terminator 0xFF.
    CasoQuadro{"ChqCidade_Empty",         ChamaComTexto(VEL_ChqCidade, ""),      "\x1B" "c\xFF"},
    CasoQuadro{"ChqCidade_Null",          ChamaComTexto(VEL_ChqCidade, std::nullopt), "\x1B" "c\xFF"},
    CasoQuadro{"ChqCidade",              ChamaComTexto(VEL_ChqCidade, "CURITIBA"), "\x1B" "cCURITIBA\xFF"},
    CasoQuadro{"ChqCidade_Latin1",        ChamaComTexto(VEL_ChqCidade, "S\xC3O PAULO"), "\x1B" "cS\xC3O PAULO\xFF"},
    CasoQuadro{"ChqCidade_Fills",      ChamaComTexto(VEL_ChqCidade, X(24)),   "\x1B" "c" + X(24) + "\xFF"},
    CasoQuadro{"ChqCidade_Cut",       ChamaComTexto(VEL_ChqCidade, X(30)),   "\x1B" "c" + X(24) + "\xFF"},
    CasoQuadro{"ChqCidade_WithTerminator", ChamaComTexto(VEL_ChqCidade, "AB\xFF" "CD"), "\x1B" "cAB\xFF"},
    CasoQuadro{"ChqFavorecido_Fills",  ChamaComTexto(VEL_ChqFavorecido, X(64)), "\x1B" "f" + X(64) + "\xFF"},
    CasoQuadro{"ChqFavorecido_Cut",   ChamaComTexto(VEL_ChqFavorecido, X(80)), "\x1B" "f" + X(64) + "\xFF"},
    CasoQuadro{"ChqFavorecido_WithLineFeed", ChamaComTexto(VEL_ChqFavorecido, "A\nB"), "\x1B" "fA\nB\xFF"},
    // The date: DDMMYYYY, a real day from 1990 on; characters past eight ignored.
    CasoQuadro{"ChqData",                ChamaComTexto(VEL_ChqData, "01022003"), "\x1B" "d01022003"},
    CasoQuadro{"ChqData_LeapDay",        ChamaComTexto(VEL_ChqData, "29022004"), "\x1B" "d29022004"},
    CasoQuadro{"ChqData_WithTime",         ChamaComTexto(VEL_ChqData, "0102200312"), "\x1B" "d01022003"}),
    NomeDoCaso());

constexpr int32_t Numero = KT772_ERRO_NUMERO;
constexpr int32_t Texto_ = KT772_ERRO_TEXTO_COMANDO;
constexpr int32_t Data = KT772_ERRO_DATA_HORA;

INSTANTIATE_TEST_SUITE_P(Cheques, ChequeFieldRefusal, ::testing::Values(
    CasoRecusa{"ChqBanco_Letter",           ChamaComTexto(VEL_ChqBanco, "3a1"),          Numero},
    CasoRecusa{"ChqBanco_Empty",           ChamaComTexto(VEL_ChqBanco, ""),             Numero},
    CasoRecusa{"ChqBanco_Null",            ChamaComTexto(VEL_ChqBanco, std::nullopt),   Numero},
    CasoRecusa{"ChqValor_WithComma",      ChamaComTexto(VEL_ChqValor, "123,45"),       Numero},
    CasoRecusa{"ChqValor_Empty",           ChamaComTexto(VEL_ChqValor, ""),             Numero},
    CasoRecusa{"ChqCorrigeBanco_Hyphen",    ChamaComTexto(VEL_ChqCorrigeBanco, "1-2"),   KT772_ERRO_DIGITOS},
    CasoRecusa{"ChqCorrigeBanco_Empty",    ChamaComTexto(VEL_ChqCorrigeBanco, ""),      KT772_ERRO_DIGITOS},
    CasoRecusa{"ChqCidade_WithTab",   ChamaComTexto(VEL_ChqCidade, "A\tB"),        Texto_},
    CasoRecusa{"ChqFavorecido_Control",   ChamaComTexto(VEL_ChqFavorecido, "A\x01"),   Texto_},
    CasoRecusa{"ChqData_NoLeapYear",      ChamaComTexto(VEL_ChqData, "29022003"),      Data},
    CasoRecusa{"ChqData_Before1990",      ChamaComTexto(VEL_ChqData, "01011989"),      Data},
    CasoRecusa{"ChqData_TwoDigitYear", ChamaComTexto(VEL_ChqData, "010203"),        Data},
    CasoRecusa{"ChqData_WithSlashes",        ChamaComTexto(VEL_ChqData, "01/02/2003"),    Data},
    CasoRecusa{"ChqData_Empty",            ChamaComTexto(VEL_ChqData, ""),              Data}),
    NomeDoCaso());

class ChequeModeOnly : public QuadroDoComando {};

TEST_P(ChequeModeOnly, WritesItsTwoBytesWithTheCallersMode) { VerificaModos(); }

INSTANTIATE_TEST_SUITE_P(Cheques, ChequeModeOnly, ::testing::Values(
    CasoQuadro{"ChqLeInfo",       VEL_ChqLeInfo,       Esc(0x72)},
    CasoQuadro{"ChqLeTabCheques", VEL_ChqLeTabCheques, Esc(0x75)}),
    NomeDoCaso());

// ---- The channel ---------------------------------------------------------

struct CasoCanal {
    char canal;
    bool aceito;
};

std::ostream& operator<<(std::ostream& o, const CasoCanal& c)
{
    return o << "0x" << std::hex << static_cast<unsigned>(static_cast<uint8_t>(c.canal));
}

class ChequeChannel : public ComImpressora, public ::testing::WithParamInterface<CasoCanal> {};

TEST_P(ChequeChannel, OnlyZeroOrOne)
{
    const CasoCanal c = GetParam();
    const int32_t r = VEL_ChqCanal(c.canal, '1');
    if (c.aceito)
        EscreveuEColheu(r, Bytes{0x1B, 0x5A, static_cast<uint8_t>(c.canal)});
    else
        Recusou(r, KT772_ERRO_CANAL);
}

INSTANTIATE_TEST_SUITE_P(Cheques, ChequeChannel, ::testing::Values(
    CasoCanal{'0', true}, CasoCanal{'1', true}, CasoCanal{'2', false}, CasoCanal{'/', false},
    CasoCanal{'A', false}, CasoCanal{' ', false}, CasoCanal{'\0', false},
    CasoCanal{static_cast<char>(0xB0), false}));

// ---- The free text and its terminator -----------------------------------

struct CasoTextoCheque {
    const char* nome;
    std::string texto;
    int32_t terminador;
    Bytes quadro;     // empty: refused
};

std::ostream& operator<<(std::ostream& o, const CasoTextoCheque& c) { return o << c.nome; }

class ChequeText : public ComImpressora, public ::testing::WithParamInterface<CasoTextoCheque> {};

TEST_P(ChequeText, CallersTerminator)
{
    const CasoTextoCheque& c = GetParam();
    const int32_t r = VEL_ChqTexto(c.texto.c_str(), c.terminador, '1');
    if (!c.quadro.empty())
        EscreveuEColheu(r, c.quadro);
    else
        Recusou(r, KT772_ERRO_TEXTO_COMANDO);
}

INSTANTIATE_TEST_SUITE_P(Cheques, ChequeText, ::testing::Values(
    CasoTextoCheque{"LineFeed",       "AB",    0x0A,  Texto("\x1B" "tAB\n")},
    CasoTextoCheque{"FF",                  "AB",    0xFF,  Texto("\x1B" "tAB\xFF")},
    CasoTextoCheque{"OnlyTheLowByte",        "AB",    0x70A, Texto("\x1B" "tAB\n")},
    CasoTextoCheque{"MinusOne",             "AB",    -1,    Texto("\x1B" "tAB\xFF")},
    CasoTextoCheque{"TerminatorInTheText",   "AB;CD", ';',   Texto("\x1B" "tAB;")},
    CasoTextoCheque{"Empty",               "",      0x0D,  Texto("\x1B" "t\r")},
    CasoTextoCheque{"Cut",             X(300),  0xFF,  Texto("\x1B" "t" + X(239) + "\xFF")},   // 242 bytes, the longest
    CasoTextoCheque{"TabTerminator",       "AB",    0x09,  {}},
    CasoTextoCheque{"NulTerminator",      "AB",    0x00,  {}},
    CasoTextoCheque{"LowByteOnlyInTheHighBits",   "AB",    0x100, {}},
    CasoTextoCheque{"EmptyWithLowTerminator", "",     0x01,  {}}),
    NomeDoCaso());

// ---- The bank table ------------------------------------------------------

class BankTableLoad : public ComPortaSimulada {
protected:
    // The printer answers the table, not its announcement.
    void SetUp() override
    {
        ComPortaSimulada::SetUp();
        porta.defineImpressora([](PortaSimulada& p, const Bytes& quadro) {
            if (quadro != Anuncio)
                p.chegaApos(150, Texto("OK"));
        });
    }

    // Every call the library made of the port, in order.
    const std::vector<PortaSimulada::Etapa>& etapas() const { return porta.chamadas(); }

    static inline const Bytes Anuncio{0x1B, 0x6C};
    // The printer's own format: any byte, NULs and an escape included.
    static inline const Bytes Tabela{0x00, 0x03, '3', '4', '1', 0x1B, 0xFF, 0x0D, 0x00};

    int32_t Carrega(const Bytes& tabela, int32_t comprimento, char modo)
    {
        return VEL_ChqCarregaBancos(reinterpret_cast<const char*>(tabela.data()), comprimento, modo);
    }
};

using Etapa = PortaSimulada::Etapa;

TEST_F(BankTableLoad, AnnouncesWithoutReadingThenSendsTheTableAsItIs)
{
    EXPECT_EQ(Carrega(Tabela, static_cast<int32_t>(Tabela.size()), '1'), 1);
    ASSERT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(porta.quadros()[0].bytes, Anuncio);
    EXPECT_EQ(porta.quadros()[1].bytes, Tabela);
    // Announced with '0': nothing read before the table goes.
    ASSERT_GE(etapas().size(), 3u);
    EXPECT_EQ(etapas()[0], Etapa::Escreve);
    EXPECT_EQ(etapas()[1], Etapa::Escreve);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
}

TEST_F(BankTableLoad, ModeZeroReadsNothing)
{
    EXPECT_EQ(Carrega(Tabela, 3, '0'), 1);
    ASSERT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(porta.quadros()[0].bytes, Anuncio);
    EXPECT_EQ(porta.quadros()[1].bytes, (Bytes{0x00, 0x03, '3'}));   // only the length given
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_EQ(VEL_Status(), 0);
}

TEST_F(BankTableLoad, ModeTwoCollectsUpToTheMark)
{
    porta.defineImpressora([](PortaSimulada& p, const Bytes& quadro) {
        if (quadro == Anuncio)
            return;
        p.chegaApos(150, Texto("AB"));
        p.chegaApos(3000, Texto("CD\xFF\x0D"));
    });
    EXPECT_EQ(Carrega(Tabela, 2, '2'), 1);
    ASSERT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(porta.quadros()[0].bytes, Anuncio);
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("AB"), Texto("CD\xFF\x0D")}));
}

TEST_F(BankTableLoad, LengthZeroOnlyAnnouncesAndWaits)
{
    porta.defineImpressora([](PortaSimulada& p, const Bytes&) { p.chegaApos(150, Texto("OK")); });
    EXPECT_EQ(VEL_ChqCarregaBancos(nullptr, 0, '1'), 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(porta.quadros()[0].bytes, Anuncio);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
}

TEST_F(BankTableLoad, FailedAnnouncementHoldsTheTableBack)
{
    porta.falha(Etapa::Escreve);
    EXPECT_EQ(Carrega(Tabela, 4, '1'), -1);
    EXPECT_EQ(std::count(etapas().begin(), etapas().end(), Etapa::Escreve), 1);
    EXPECT_EQ(porta.leituras(), 0u);

    porta.falha(Etapa::Escreve, false);
    ASSERT_EQ(VEL_FechaSerial(), 1);
    porta.esqueceRegistros();
    EXPECT_EQ(Carrega(Tabela, 4, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    EXPECT_TRUE(porta.quadros().empty());
}

struct CasoTabelaRecusada {
    const char* nome;
    bool nula;
    int32_t comprimento;
};

std::ostream& operator<<(std::ostream& o, const CasoTabelaRecusada& c) { return o << c.nome; }

class BankTableLoadRefusal : public BankTableLoad,
                            public ::testing::WithParamInterface<CasoTabelaRecusada> {};

// A length that cannot be the caller's bytes is refused before the
// announcement, so the printer is never left waiting for a table.
TEST_P(BankTableLoadRefusal, BeforeTheAnnouncement)
{
    const CasoTabelaRecusada& c = GetParam();
    const char* tabela = c.nula ? nullptr : reinterpret_cast<const char*>(Tabela.data());
    EXPECT_EQ(VEL_ChqCarregaBancos(tabela, c.comprimento, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_NUMERO);
    EXPECT_TRUE(etapas().empty()) << "nothing may reach the port";
    EXPECT_EQ(VEL_Status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cheques, BankTableLoadRefusal, ::testing::Values(
    CasoTabelaRecusada{"Negative", false, -1},
    CasoTabelaRecusada{"SmallestInteger", false, INT32_MIN},
    CasoTabelaRecusada{"NullWithBytes", true, 5},
    CasoTabelaRecusada{"NullAndNegative", true, -5}),
    NomeDoCaso());

} // namespace
} // namespace kt772
