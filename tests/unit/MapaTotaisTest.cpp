// Rate entries, totals by tax code, TotalGeral, the counter, and what happens
// to the record when the heap or the queue refuses it.
#include "MapaImpressora.h"

#include <cstring>

#include "summary/MontaMapaResumo.h"

namespace kt772::mapa_teste {
namespace {

const std::string Zero(14, '0');

std::string Entrada(const Bytes& r, uint32_t k)
{
    return std::string(r.begin() + 271 + 23 * k, r.begin() + 271 + 23 * (k + 1));
}

TEST_F(SummaryMap, AbsentRatesLeaveTheirEntryBlankInPlace)
{
    Versao120();
    // 1: lower-case letter; 3: first rate character not a digit. 2 and 4 have
    // other upper-case letters than T and are still written with T.
    impressora.responde(QuadroAliquotas, RespostaAliquotas({"T1700", "t1200", "A0700", "T,500", "F0350"}));
    impressora.responde(QuadroRegsFiscais,
                        RespostaRegsFiscais("00000000001000", "00000000000250", "00000000000005",
                                            {"00000000000100", "00000000000200", "00000000000400",
                                             "00000000000800", "00000000001600", "00000000003200"}));
    const Bytes r = Monta();
    const std::string branco(23, ' ');
    EXPECT_EQ(Entrada(r, 0), "T17,00%=000000000001,00");
    EXPECT_EQ(Entrada(r, 1), branco);
    EXPECT_EQ(Entrada(r, 2), "T07,00%=000000000004,00");
    EXPECT_EQ(Entrada(r, 3), branco);
    EXPECT_EQ(Entrada(r, 4), "T03,50%=000000000016,00");
    // Entry 5 has no rate: its total (32,00) is neither written nor added.
    for (uint32_t k = 5; k < 16; ++k) EXPECT_EQ(Entrada(r, k), branco) << "entry " << k;
    // 1,00 + 4,00 + 16,00 + 10,00 + 2,50 + 0,05
    EXPECT_EQ(Campo(r, 256, 15), "000000000033,55");
}

TEST_F(SummaryMap, NoRatesProgrammedGivesIPlusNPlusF)
{
    Versao120();
    impressora.responde(QuadroAliquotas, RespostaAliquotas({}));
    const Bytes r = Monta();
    EXPECT_EQ(Campo(r, 271, 368), std::string(368, ' '));
    EXPECT_EQ(Campo(r, 256, 15), "000000000012,55");
}

TEST_F(SummaryMap, LastRateTakesTheLastTotalOfTheReply)
{
    Versao120();
    std::vector<std::string> taxas(16, "     ");
    taxas[15] = "T2500";
    std::vector<std::string> totais(16, Zero);
    totais[15] = "12345678901234";
    impressora.responde(QuadroAliquotas, RespostaAliquotas(taxas));
    impressora.responde(QuadroRegsFiscais, RespostaRegsFiscais(Zero, Zero, Zero, totais));
    const Bytes r = Monta();
    EXPECT_EQ(Entrada(r, 15), "T25,00%=123456789012,34");
    EXPECT_EQ(Campo(r, 256, 15), "123456789012,34");
}

struct CasoTotal {
    const char* nome;
    std::string i, n, f;
    std::string geral;
};

void PrintTo(const CasoTotal& c, std::ostream* os) { *os << c.nome; }

class GrandTotal : public SummaryMap, public ::testing::WithParamInterface<CasoTotal> {};

TEST_P(GrandTotal, IsTheSumOfTheTotalsModulo10To14)
{
    const CasoTotal& c = GetParam();
    Versao120();
    impressora.responde(QuadroAliquotas, RespostaAliquotas({}));
    impressora.responde(QuadroRegsFiscais, RespostaRegsFiscais(c.i, c.n, c.f));
    const Bytes r = Monta();
    EXPECT_EQ(Campo(r, 640, 16), "=" + c.i.substr(0, 12) + "," + c.i.substr(12));
    EXPECT_EQ(Campo(r, 256, 15), c.geral);
}

INSTANTIATE_TEST_SUITE_P(
    SummaryMap, GrandTotal,
    ::testing::Values(CasoTotal{"Zero", Zero, Zero, Zero, "000000000000,00"},
                      CasoTotal{"CarriesRipple", "00000000009999", "00000000000001", Zero, "000000000100,00"},
                      CasoTotal{"CarryPast14DigitsIsDropped", "99999999999999", "00000000000001", Zero,
                                "000000000000,00"},
                      CasoTotal{"OverflowKeepsTheLow14", "99999999999999", "99999999999999", "00000000000002",
                                "000000000000,00"},
                      CasoTotal{"LargeTotals", "50000000000000", "40000000000000", "09999999999999",
                                "999999999999,99"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SummaryMap, TotalWithANulEndsItsIntegerPartThere)
{
    Versao120();
    impressora.responde(QuadroAliquotas, RespostaAliquotas({}));
    Bytes regs = RespostaRegsFiscais(std::string("123") + '\0' + "4567890166", Zero, Zero);
    impressora.responde(QuadroRegsFiscais, regs);
    const Bytes r = Monta();
    // "=", the digits before the NUL, ",", a NUL, the blanks the record held,
    // and the last two characters in their place.
    const Bytes esperado = Junta(Texto("=123,"), Junta(Bytes{0}, Junta(Repete(8, ' '), Texto("66"))));
    EXPECT_EQ(Bytes(r.begin() + 640, r.begin() + 656), esperado);
    // The NUL counts 0 in the sum.
    EXPECT_EQ(Campo(r, 256, 15), "123045678901,66");
}

struct CasoContador {
    const char* nome;
    Bytes lido;  // reply offsets 41-44
    const char* esperado;
};

void PrintTo(const CasoContador& c, std::ostream* os) { *os << c.nome; }

class Counter : public SummaryMap, public ::testing::WithParamInterface<CasoContador> {};

TEST_P(Counter, IsTheValueReadPlusOneInFourDigits)
{
    const CasoContador& c = GetParam();
    Versao120();
    Bytes resposta = RespostaRegsNaoFiscais("0000");
    std::copy(c.lido.begin(), c.lido.end(), resposta.begin() + 41);
    impressora.responde(QuadroRegsNaoFiscais, resposta);
    const Bytes r = Monta();
    EXPECT_EQ(Campo(r, 252, 4), c.esperado);
    // Never past its four characters: TotalGeral keeps its own bytes.
    EXPECT_EQ(Campo(r, 256, 15), "000000001248,11");
}

INSTANTIATE_TEST_SUITE_P(
    SummaryMap, Counter,
    ::testing::Values(CasoContador{"Plain", Texto("0041"), "0042"},
                      CasoContador{"Zero", Texto("0000"), "0001"},
                      CasoContador{"WrapsAt9999", Texto("9999"), "0000"},
                      CasoContador{"Carries", Texto("0999"), "1000"},
                      CasoContador{"LeadingBlanks", Texto("  12"), "0013"},
                      CasoContador{"NulShortensTheText", Bytes{'1', '2', 0, '7'}, "0013"},
                      CasoContador{"NoDigits", Texto("abcd"), "0001"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SummaryMap, CounterReplyIsTakenUpTo49Bytes)
{
    Versao120();
    // Rates 10 to 15 laid out past byte 48 of a long counter reply (from reply
    // offset 52 = 2 + 5 x 10); the rates query then brings nothing, so the rate
    // copy shows what the area held past 48.
    Bytes longa = Junta(RespostaRegsNaoFiscais("0041"), Repete(3, Enchimento));
    for (int k = 10; k < 16; ++k) longa = Junta(longa, Texto("T1700"));
    impressora.responde(QuadroRegsNaoFiscais, longa);
    impressora.cala(QuadroAliquotas);
    const Bytes r = Monta();
    EXPECT_EQ(Campo(r, 252, 4), "0042");
    EXPECT_EQ(Campo(r, 271, 368), std::string(368, ' '));
}

// ---- The heap and the queue ----------------------------------------------

TEST_F(SummaryMap, RecordBufferNotObtainedQueuesNothingAndAsksNothing)
{
    Versao120();
    ASSERT_EQ(EnfileiraCopia(Texto("pendente")), 1);
    FalhaAlocacaoNumero(1);
    EXPECT_EQ(VEL_MontaMapaResumo(), -1);
    EXPECT_EQ(VEL_Status(), 0);  // the queue had been emptied already
    EXPECT_TRUE(porta.quadros().empty());
    EXPECT_EQ(VEL_Erro(), 0);
}

// A query's reply is always taken, so the record never meets a full queue in
// a call; the delivery it ends with is checked on its own.
class RecordDelivery : public SummaryMap {
protected:
    void EncheFila()
    {
        for (uint32_t i = 0; i < CapacidadeFila; ++i) ASSERT_EQ(EnfileiraCopia(Texto("b")), 1);
        ASSERT_EQ(VEL_Status(), 1000);
    }
};

TEST_F(RecordDelivery, FullQueueFreesTheRecordAndFails)
{
    EncheFila();
    const uint64_t vivos = BlocosVivos();
    uint8_t* registro = AlocaMemoria(TamanhoBufferRegistro);
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(EntregaRegistro(registro, ComprimentoRegistro), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_FILA_CHEIA);
    EXPECT_EQ(BlocosVivos(), vivos);  // freed, not leaked
    EXPECT_EQ(VEL_Status(), 1000);
}

TEST_F(RecordDelivery, QueueWithRoomOwnsTheRecord)
{
    EncheFila();
    ASSERT_EQ(VEL_Resposta(nullptr, 0), 1);
    uint8_t* registro = AlocaMemoria(TamanhoBufferRegistro);
    ASSERT_NE(registro, nullptr);
    registro[0] = 'R';
    EXPECT_EQ(EntregaRegistro(registro, ComprimentoRegistro), 1);
    EXPECT_EQ(VEL_Status(), 1000);
    EXPECT_EQ(VEL_Erro(), 0);
    std::vector<Bytes> blocos = EsvaziaFila();
    ASSERT_EQ(blocos.back().size(), ComprimentoRegistro);
    EXPECT_EQ(blocos.back()[0], 'R');
}

TEST_F(SummaryMap, OnlyThe690BytesOfTheBufferAreQueued)
{
    Versao120();
    const uint64_t vivos = BlocosVivos();
    ASSERT_EQ(VEL_MontaMapaResumo(), 1);
    // One block lives on, owned by the queue: every working allocation was freed.
    EXPECT_EQ(BlocosVivos(), vivos + 1);
    char destino[800];
    std::memset(destino, '#', sizeof destino);
    EXPECT_EQ(VEL_Resposta(destino, sizeof destino), 690);
    EXPECT_EQ(destino[690], '#');
}

} // namespace
} // namespace kt772::mapa_teste
