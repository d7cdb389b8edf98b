// Every heap allocation of the library made to fail in turn, one at a time:
// the reply blocks of an exchange, the version text, the summary record. The
// call fails without storing a code (or, for the summary map, goes on as its
// queries allow), the blocks queued before stay queued, nothing leaks.
#include <gtest/gtest.h>

#include <functional>

#include "Apoio.h"
#include "MapaImpressora.h"

namespace kt772 {
namespace {

struct Cenario {
    const char* nome;
    std::function<void(PortaSimulada&)> prepara;  // the printer's replies
    std::function<int32_t()> chama;
};

const Bytes Consulta = {0x1B, 0xE7};
const Bytes Marca = {0xFF, 0x0D};

// Each of these stores its blocks one by one and ends at the first one it
// cannot store.
const Cenario Cenarios[] = {
    {"VersionText", [](PortaSimulada&) {}, [] { return VEL_LeVersaoDLL(); }},
    {"OneBlock",
     [](PortaSimulada& p) { p.chegaAposEscrita(50, Texto("reply")); },
     [] { return EnviaBytes(Consulta, '1'); }},
    {"FullBufferAndRemainder",
     [](PortaSimulada& p) { p.chegaAposEscrita(50, Repete(5120 + 30, 'r')); },
     [] { return EnviaBytes(Consulta, '1'); }},
    {"LongReplyInThreeBursts",
     [](PortaSimulada& p) {
         p.chegaAposEscrita(50, Texto("first"));
         p.chegaAposEscrita(400, Texto("second"));
         p.chegaAposEscrita(800, Junta(Texto("third"), Marca));
     },
     [] { return EnviaBytes(Consulta, '2'); }},
};

class AllocationFailure : public ComServicosSimulados, public ::testing::WithParamInterface<Cenario> {
protected:
    // Runs the scenario on a fresh port with one block already waiting;
    // falha is the allocation to fail (0: none). The blocks in the queue after.
    std::vector<Bytes> Executa(uint32_t falha, int32_t& resultado)
    {
        PortaSimulada local;
        DefineServicos(&local);
        EXPECT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
        GetParam().prepara(local);
        EXPECT_EQ(EnfileiraCopia(Texto("waiting")), 1);
        DefineErro(KT772_ERRO_ALIQUOTA);
        FalhaAlocacaoNumero(falha);
        resultado = GetParam().chama();
        FalhaAlocacaoNumero(0);
        VEL_FechaSerial();
        DefineServicos(&porta);
        return EsvaziaFila();
    }
};

TEST_P(AllocationFailure, EachAllocationFailsInTurnAndLosesNothingQueued)
{
    const uint64_t vivos = BlocosVivos();
    const uint64_t antes = AlocacoesFeitas();
    int32_t r = 0;
    const std::vector<Bytes> bons = Executa(0, r);
    ASSERT_EQ(r, 1);
    // One allocation for the waiting block, one for each block stored.
    const uint64_t alocacoes = AlocacoesFeitas() - antes - 1;
    ASSERT_EQ(alocacoes, bons.size() - 1);

    for (uint32_t i = 1; i <= alocacoes; ++i) {
        SCOPED_TRACE("allocation " + std::to_string(i) + " of " + std::to_string(alocacoes));
        const std::vector<Bytes> blocos = Executa(i, r);
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_ALIQUOTA) << "an allocation failure stores no code";
        // The waiting block and those stored before the failed one.
        EXPECT_EQ(blocos, std::vector<Bytes>(bons.begin(), bons.begin() + i));
        EXPECT_EQ(BlocosVivos(), vivos);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, AllocationFailure, ::testing::ValuesIn(Cenarios),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace

namespace mapa_teste {
namespace {

// The summary map asks for its record buffer first, then one block for each
// reply: without the buffer it fails and queues nothing; without the
// identification reply it queues the refusal; a reply missing later only
// leaves its fields as the reply area held them, and the record is queued.
class AllocationFailureInTheSummaryMap : public SummaryMap, public ::testing::WithParamInterface<bool> {};

TEST_P(AllocationFailureInTheSummaryMap, EachAllocationFailsInTurn)
{
    if (GetParam()) Versao110(); else Versao120();
    const uint64_t vivos = BlocosVivos();
    const uint64_t antes = AlocacoesFeitas();
    ASSERT_EQ(VEL_MontaMapaResumo(), 1);
    const uint64_t alocacoes = AlocacoesFeitas() - antes;
    ASSERT_EQ(EsvaziaFila().size(), 1u);
    ASSERT_GE(alocacoes, 8u);

    for (uint32_t i = 1; i <= alocacoes; ++i) {
        SCOPED_TRACE("allocation " + std::to_string(i) + " of " + std::to_string(alocacoes));
        ASSERT_EQ(EnfileiraCopia(Texto("pending")), 1);
        DefineErro(KT772_ERRO_ALIQUOTA);
        FalhaAlocacaoNumero(i);
        const int32_t r = VEL_MontaMapaResumo();
        FalhaAlocacaoNumero(0);
        const std::vector<Bytes> blocos = EsvaziaFila();
        // Up to the identification no query found anything amiss; later, a
        // query that follows a missing reply may time out on its own.
        if (i <= 2) {
            EXPECT_EQ(VEL_Erro(), KT772_ERRO_ALIQUOTA);
        }
        if (i == 1) {
            EXPECT_EQ(r, -1);
            EXPECT_TRUE(blocos.empty());
        } else if (i == 2) {
            EXPECT_EQ(r, -1);
            ASSERT_EQ(blocos.size(), 1u);
            EXPECT_EQ(blocos[0].size(), 44u);
        } else {
            EXPECT_EQ(r, 1);
            ASSERT_EQ(blocos.size(), 1u);
            EXPECT_EQ(blocos[0].size(), 690u);
        }
        EXPECT_EQ(BlocosVivos(), vivos);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, AllocationFailureInTheSummaryMap, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Firmware110" : "Firmware120"; });

} // namespace
} // namespace mapa_teste
} // namespace kt772
