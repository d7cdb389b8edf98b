// The reply queue, the error register and the version text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "Apoio.h"

namespace kt772 {
namespace {

// The queue alone: no port is needed.
class Queue : public ComServicosSimulados {
protected:
    // Block i holds the four bytes of i, so that order can be checked.
    static Bytes Numerado(uint32_t i)
    {
        return {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i >> 16), 0x5A};
    }
    static uint32_t Numero(const Bytes& b)
    {
        return b.size() == 4 ? b[0] | (b[1] << 8) | (b[2] << 16) : 0xFFFFFFFF;
    }
    static void Enche(uint32_t n, uint32_t primeiro = 0)
    {
        for (uint32_t i = 0; i < n; ++i) ASSERT_EQ(EnfileiraCopia(Numerado(primeiro + i)), 1) << i;
    }
    static void Descarta(uint32_t n)
    {
        for (uint32_t i = 0; i < n; ++i) ASSERT_EQ(VEL_Resposta(nullptr, 0), 4) << i;
    }
};

TEST_F(Queue, StartsEmptyAndTakingFromItWritesNothing)
{
    std::array<char, 8> destino;
    destino.fill('#');
    EXPECT_EQ(VEL_Status(), 0);
    EXPECT_EQ(VEL_Resposta(destino.data(), destino.size()), 0);
    EXPECT_EQ(std::string(destino.data(), destino.size()), "########");
    EXPECT_EQ(VEL_Erro(), 0);
}

TEST_F(Queue, VersionTextIsOneBlockOf26BytesWithoutTerminator)
{
    std::array<char, 100> destino;
    destino.fill('#');
    ASSERT_EQ(VEL_LeVersaoDLL(), 1);
    EXPECT_EQ(VEL_Status(), 1);
    ASSERT_EQ(VEL_Resposta(destino.data(), destino.size()), 26);
    EXPECT_EQ(std::string(destino.data(), 26), "Velmor KT772 32bits V01.07");
    EXPECT_EQ(destino[26], '#');
    EXPECT_EQ(VEL_Status(), 0);
}

TEST_F(Queue, ShortBufferGetsThePrefixAndTheWholeLength)
{
    ASSERT_EQ(EnfileiraCopia(Repete(300, 'r')), 1);
    ASSERT_EQ(EnfileiraCopia(Texto("next")), 1);
    std::array<char, 12> destino;
    destino.fill('#');
    EXPECT_EQ(VEL_Resposta(destino.data(), 10), 300);
    EXPECT_EQ(std::string(destino.data(), destino.size()), "rrrrrrrrrr##");
    EXPECT_EQ(VEL_Status(), 1);
    // The rest of the long block went with it.
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("next")});
}

struct SemCopia {
    const char* caso;
    bool comDestino;
    uint32_t tamanho;
    friend std::ostream& operator<<(std::ostream& o, const SemCopia& c) { return o << c.caso; }
};

class QueueWithoutCopy : public Queue, public ::testing::WithParamInterface<SemCopia> {};

TEST_P(QueueWithoutCopy, TakesTheBlockAndCopiesNothing)
{
    ASSERT_EQ(EnfileiraCopia(Repete(300, 'r')), 1);
    ASSERT_EQ(EnfileiraCopia(Texto("next")), 1);
    std::array<char, 8> destino;
    destino.fill('#');
    EXPECT_EQ(VEL_Resposta(GetParam().comDestino ? destino.data() : nullptr, GetParam().tamanho), 300);
    EXPECT_EQ(std::string(destino.data(), destino.size()), "########");
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("next")});
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueWithoutCopy,
                         ::testing::Values(SemCopia{"SizeZero", true, 0}, SemCopia{"NullBuffer", false, 100},
                                           SemCopia{"NullBufferSizeZero", false, 0}),
                         [](const auto& i) { return std::string(i.param.caso); });

TEST_F(Queue, ZeroLengthBlockIsABlock)
{
    ASSERT_EQ(EnfileiraCopia({}), 1);
    EXPECT_EQ(VEL_Status(), 1);
    EXPECT_EQ(VEL_Resposta(nullptr, 0), 0);
    EXPECT_EQ(VEL_Status(), 0);
}

TEST_F(Queue, HoldsAThousandAndRefusesTheNextUntilOneIsTaken)
{
    Enche(1000);
    EXPECT_EQ(VEL_Status(), 1000);
    EXPECT_TRUE(FilaEstaCheia());

    uint8_t* recusado = AlocaMemoria(4);
    ASSERT_NE(recusado, nullptr);
    EXPECT_EQ(EnfileiraResposta(recusado, 4), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_FILA_CHEIA);
    LiberaMemoria(recusado);  // still the caller's; the leak check proves the queue did not free or keep it
    EXPECT_EQ(VEL_Status(), 1000);

    Descarta(1);
    EXPECT_EQ(VEL_Status(), 999);
    EXPECT_FALSE(FilaEstaCheia());
    Enche(1, 1000);
    EXPECT_EQ(VEL_Status(), 1000);

    const auto blocos = EsvaziaFila();
    ASSERT_EQ(blocos.size(), 1000u);
    for (uint32_t i = 0; i < 1000; ++i) EXPECT_EQ(Numero(blocos[i]), i + 1) << i;
    EXPECT_EQ(VEL_Status(), 0);
}

TEST_F(Queue, WrapsAroundFrom999To0)
{
    // Read index at 990, then 15 stores: the write index wraps to 5.
    Enche(990);
    Descarta(990);
    Enche(15, 990);
    EXPECT_EQ(VEL_Status(), 15);
    const auto blocos = EsvaziaFila();
    ASSERT_EQ(blocos.size(), 15u);
    for (uint32_t i = 0; i < 15; ++i) EXPECT_EQ(Numero(blocos[i]), 990 + i);
    // And fills up across the wrap as well.
    Enche(1000);
    EXPECT_EQ(VEL_Status(), 1000);
    EXPECT_EQ(EnfileiraCopia(Texto("x")), -1);
}

TEST_F(Queue, VersionOnAFullQueueAllocatesNothing)
{
    Enche(1000);
    const uint64_t antes = AlocacoesFeitas();
    EXPECT_EQ(VEL_LeVersaoDLL(), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_FILA_CHEIA);
    EXPECT_EQ(AlocacoesFeitas(), antes);
    EXPECT_EQ(VEL_Status(), 1000);
}

TEST_F(Queue, VersionWithoutHeapStoresNoCodeAndLosesNothing)
{
    ASSERT_EQ(EnfileiraCopia(Texto("kept")), 1);
    DefineErro(KT772_ERRO_ALIQUOTA);
    FalhaAlocacaoNumero(1);
    EXPECT_EQ(VEL_LeVersaoDLL(), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_ALIQUOTA);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("kept")});
    // One failure only: the next allocation succeeds.
    EXPECT_EQ(VEL_LeVersaoDLL(), 1);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("Velmor KT772 32bits V01.07")});
}

TEST_F(Queue, ResetFreesEveryBlock)
{
    const uint64_t antes = BlocosVivos();
    Enche(10);
    EXPECT_EQ(BlocosVivos(), antes + 10);
    ReiniciaFila();
    EXPECT_EQ(BlocosVivos(), antes);
    EXPECT_EQ(VEL_Status(), 0);
}

// ---- The error register ---------------------------------------------------

class ErrorRegister : public ComServicosSimulados {};

TEST_F(ErrorRegister, LastStoreWinsAndReadingDoesNotClear)
{
    EXPECT_EQ(VEL_Erro(), 0);
    EXPECT_EQ(DefineErro(KT772_ERRO_TEXTO_CAMPO), -1);
    EXPECT_EQ(DefineErro(KT772_ERRO_TEXTO_COMANDO), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEXTO_COMANDO);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEXTO_COMANDO);
}

TEST_F(ErrorRegister, SuccessNeverClears)
{
    std::array<char, 32> destino;
    DefineErro(KT772_ERRO_FILA_CHEIA);
    ASSERT_EQ(VEL_LeVersaoDLL(), 1);
    EXPECT_EQ(VEL_Status(), 1);
    EXPECT_EQ(VEL_Resposta(destino.data(), destino.size()), 26);
    EXPECT_EQ(VEL_Resposta(destino.data(), destino.size()), 0);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_FILA_CHEIA);
}

// ---- VEL_sResposta: the size as a text -------------------------------------

struct TamanhoTexto {
    const char* caso;
    const char* texto;
    std::size_t copiados;  // of a 300-byte block
    friend std::ostream& operator<<(std::ostream& o, const TamanhoTexto& c) { return o << c.caso; }
};

class ReplyText : public Queue, public ::testing::WithParamInterface<TamanhoTexto> {};

TEST_P(ReplyText, ReadsTheSizeAsAtoiDoes)
{
    ASSERT_EQ(EnfileiraCopia(Repete(300, 'r')), 1);
    std::array<char, 400> destino;
    destino.fill('#');
    EXPECT_EQ(VEL_sResposta(destino.data(), GetParam().texto), 300);
    const auto copiados = static_cast<std::size_t>(std::find(destino.begin(), destino.end(), '#') - destino.begin());
    EXPECT_EQ(copiados, GetParam().copiados);
    EXPECT_EQ(VEL_Status(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyText,
    ::testing::Values(TamanhoTexto{"Plain", "300", 300}, TamanhoTexto{"LeadingBlank", " 300", 300},
                      TamanhoTexto{"WhiteSpaceKinds", "\t\n\v\f\r 12", 12}, TamanhoTexto{"PlusSign", "+12", 12},
                      TamanhoTexto{"StopsAtNonDigit", "12abc", 12}, TamanhoTexto{"Small", "10", 10},
                      TamanhoTexto{"NoDigits", "abc", 0}, TamanhoTexto{"Empty", "", 0},
                      TamanhoTexto{"SignOnly", "-", 0}, TamanhoTexto{"BlankInsideNumber", "1 2", 1},
                      TamanhoTexto{"Null", nullptr, 0},
                      // -1 becomes the largest size, as the conversion to a count does.
                      TamanhoTexto{"MinusOne", "-1", 300},
                      TamanhoTexto{"BeyondRangeSaturates", "99999999999999999999", 300}),
    [](const auto& i) { return std::string(i.param.caso); });

} // namespace
} // namespace kt772
