// The library's exchange against a faulty line: the virtual printer's faults.
#include <algorithm>
#include <chrono>

#include "Emulador.h"

using namespace kt772e2e;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KT772_COM_ASAN 1
#endif
#endif
#ifndef KT772_COM_ASAN
#define KT772_COM_ASAN 0
#endif

namespace {

template <const char* Falha>
class ComFalha : public WithPrinter {
protected:
    std::vector<std::string> Opcoes() const override { return {"--fault", Falha}; }
};

constexpr char Silencio[] = "silence@LeIdent";
constexpr char Rajadas[] = "split:3@LeIdent";
constexpr char Desliga[] = "hangup@LeituraX";
constexpr char Longa[] = "long:6000@LeIdent";
constexpr char Lixo[] = "garbage@LeIdent";
constexpr char Atraso[] = "delay:1200@LeIdent";
constexpr char Espontaneo[] = "unsolicited:200";

using Silent = ComFalha<Silencio>;
using InBursts = ComFalha<Rajadas>;
using HangingUp = ComFalha<Desliga>;
using Long6000 = ComFalha<Longa>;
using WithNoise = ComFalha<Lixo>;
using LateReply = ComFalha<Atraso>;
using Unrequested = ComFalha<Espontaneo>;

} // namespace

TEST_F(Silent, RunsOutOfTime)
{
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_EQ(VEL_Status(), 0);
    // Only LeIdent is silenced: the next query is answered.
    EXPECT_EQ(VEL_LeVersao('1'), 1);
    EXPECT_EQ(Blocos(), std::vector<std::string>{"\x06" "1.20\r"});
}

TEST_F(InBursts, EachBurstIsABlock)
{
    // Mode '1' takes the first burst; a write of nothing takes each of the next.
    ASSERT_EQ(VEL_LeIdent('1'), 1);
    ASSERT_EQ(VEL_Envia("", 0, '1'), 1);
    ASSERT_EQ(VEL_Envia("", 0, '1'), 1);
    const auto b = Blocos();
    ASSERT_EQ(b.size(), 3u);
    const std::string inteiro = b[0] + b[1] + b[2];
    EXPECT_EQ(inteiro.substr(10, 4), "1.20");
    EXPECT_EQ(inteiro.back(), '\r');
    EXPECT_NE(b[0].back(), '\r');
}

TEST_F(HangingUp, FailsAndKeepsTheBlocksBefore)
{
    const int32_t antes = VEL_Erro();
    EXPECT_EQ(VEL_LeituraX('2'), -1);
    EXPECT_EQ(VEL_Erro(), antes);   // a failed read stores no code
    const auto b = Blocos();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0][0], '\x06');
    // The printer comes back on a new line behind the same link, which it
    // says once the link names the new line: reopening then reaches it.
    ASSERT_TRUE(emulador_->esperaRegistro("hung up; now serving ")) << emulador_->registro();
    ASSERT_EQ(VEL_AbreSerial(emulador_->configuracao().c_str()), 1);
    ASSERT_EQ(VEL_LeVersao('1'), 1);
    EXPECT_EQ(Blocos(), std::vector<std::string>{"\x06" "1.20\r"});
}

TEST_F(Long6000, OverrunsTheBufferInTwoBlocks)
{
    ASSERT_EQ(VEL_LeIdent('1'), 1);
    const auto b = Blocos();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].size(), 5120u);
    EXPECT_EQ(b[1].size(), 6000u - 5120u);
}

TEST_F(WithNoise, ArrivesAsABlock)
{
    ASSERT_EQ(VEL_LeIdent('1'), 1);
    const auto b = Blocos();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].size(), 39u);
    EXPECT_NE(b[0][0], '\x06');
}

TEST_F(LateReply, WithinTheBudgetStillArrives)
{
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_EQ(VEL_LeIdent('1'), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(1200));
    EXPECT_EQ(Blocos().size(), 1u);
}

TEST_F(Unrequested, UnrequestedBytesJoinTheFirstBlock)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(VEL_LeVersao('1'), 1);
    const auto b = Blocos();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].substr(0, 10), "\x07PAPER LOW");
}

// A megabyte of line noise, then the library's next command at once: the
// printer resyncs, answers that command in its usual time and not the noise,
// and holds no more memory for the noise than for a frame.
TEST_F(WithPrinter, LineNoiseIsAnsweredOnceAndTheNextCommandInItsTime)
{
    std::string ruido(1 << 20, '\0');
    uint32_t semente = 7;
    for (char& c : ruido) {
        semente = semente * 1103515245u + 12345u;
        c = char(semente >> 16);
    }
    ASSERT_EQ(VEL_LeVersao('1'), 1);
    Blocos();
    const long antes = emulador_->picoMemoria();

    ASSERT_EQ(VEL_Envia(ruido.data(), uint32_t(ruido.size()), '0'), 1);
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_EQ(VEL_LeIdent('1'), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
    const auto b = Blocos();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].size(), 39u);
    EXPECT_EQ(b[0].substr(0, 5), "\x06KT77");

    // Noise alone gets one refusal, once the line is quiet.
    ASSERT_EQ(VEL_Envia(ruido.data(), uint32_t(ruido.size()), '0'), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(VEL_Envia("", 0, '1'), 1);
    const auto recusa = Blocos();
    ASSERT_EQ(recusa.size(), 1u);
    EXPECT_EQ(recusa[0][0], '\x15');
    EXPECT_EQ(std::count(recusa[0].begin(), recusa[0].end(), '\r'), 1);
    // Memory is the bare program's: a sanitizer's or valgrind's own bookkeeping grows with any work.
#if !defined(__SANITIZE_ADDRESS__) && !KT772_COM_ASAN
    if (emulador_->semFerramenta()) {
        EXPECT_LT(emulador_->picoMemoria() - antes, 1024) << "KiB";
    }
#endif
}

TEST(Recording, ReplaysTheRecordedSession)
{
    const std::string arquivo = "/tmp/kt" + std::to_string(getpid()) + ".sessao";
    std::string gravado;
    {
        Emulador e(LinkUnico(1), {"--record", arquivo, "--number", "ABCD"});
        ASSERT_TRUE(e.pronto());
        ASSERT_EQ(VEL_AbreSerial(e.configuracao().c_str()), 1);
        ASSERT_EQ(VEL_LeIdent('1'), 1);
        auto b = Blocos();
        ASSERT_EQ(b.size(), 1u);
        gravado = b[0];
        VEL_FechaSerial();
    }
    Emulador e(LinkUnico(2), {"--replay", arquivo});
    ASSERT_TRUE(e.pronto());
    ASSERT_EQ(VEL_AbreSerial(e.configuracao().c_str()), 1);
    ASSERT_EQ(VEL_LeIdent('1'), 1);
    EXPECT_EQ(Blocos(), std::vector<std::string>{gravado});
    EXPECT_EQ(gravado.substr(14, 4), "ABCD");
    VEL_FechaSerial();
    unlink(arquivo.c_str());
}
