// The POSIX backend through the public interface, over real pseudo-terminals:
// the master side plays the printer on a thread of its own. Real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "Apoio.h"
#include "link/platform/PosixVelocidadeLivre.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {
namespace {

// The printer's end of a pty. The test keeps a slave descriptor of its own
// too, to look at the line settings the library put in force.
class Impressora {
public:
    Impressora()
    {
        char nome[128] = {};
        if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "openpty: " << std::strerror(errno);
        }
        nome_ = nome;
    }

    ~Impressora()
    {
        Aguarda();
        FechaMestre();
        if (escravo_ >= 0) close(escravo_);
    }

    const std::string& nome() const { return nome_; }
    int escravo() const { return escravo_; }
    std::string Configuracao(const char* linha) const { return nome_ + ":" + linha; }

    // Runs the printer's part while the test calls the library.
    void Atende(std::function<void(Impressora&)> roteiro)
    {
        fio_ = std::thread([this, roteiro] { roteiro(*this); });
    }
    void Aguarda()
    {
        if (fio_.joinable()) fio_.join();
    }

    // Reads exactly n bytes of what the library wrote (gives up after 5 s).
    Bytes Recebe(std::size_t n)
    {
        Bytes b;
        while (b.size() < n) {
            pollfd pf {mestre_, POLLIN, 0};
            if (poll(&pf, 1, 5000) <= 0) break;
            uint8_t tmp[8192];
            ssize_t r = read(mestre_, tmp, std::min(sizeof tmp, n - b.size()));
            if (r <= 0) break;
            b.insert(b.end(), tmp, tmp + r);
        }
        recebido.insert(recebido.end(), b.begin(), b.end());
        return b;
    }
    void Envia(const Bytes& b)
    {
        std::size_t feito = 0;
        while (feito < b.size()) {
            ssize_t r = write(mestre_, b.data() + feito, b.size() - feito);
            if (r <= 0) return;
            feito += static_cast<std::size_t>(r);
        }
    }
    static void Pausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void FechaMestre()
    {
        if (mestre_ >= 0) close(mestre_);
        mestre_ = -1;
    }

    Bytes recebido;  // everything the printer read, for the test to check after Aguarda

private:
    int mestre_ = -1;
    int escravo_ = -1;
    std::string nome_;
    std::thread fio_;
};

class Pty : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineServicos(nullptr);
        ReiniciaFila();
        FalhaAlocacaoNumero(0);
    }
    void TearDown() override
    {
        impressora.Aguarda();
        VEL_FechaSerial();
        ReiniciaFila();
    }

    int32_t Abre(const char* linha)
    {
        std::string texto = impressora.Configuracao(linha);
        return VEL_AbreSerial(texto.c_str());
    }

    Impressora impressora;
};

// Bytes a cooked terminal would translate, drop or act on.
const Bytes Delicados = {0x1B, 0x0D, 0x0A, 0x11, 0x13, 0x03, 0x04, 0x1A, 0x00, 0x7F, 0xFF, 0x0D};

TEST_F(Pty, OneBlockPassesIntactBothWays)
{
    // A pty has no modem lines: raising DTR and RTS is skipped, the open succeeds.
    int linhas = TIOCM_DTR;
    ASSERT_NE(ioctl(impressora.escravo(), TIOCMBIS, &linhas), 0);
    ASSERT_TRUE(errno == EINVAL || errno == ENOTTY);
    ASSERT_EQ(Abre("9600,n,8,1"), 1);

    const Bytes resposta = Junta(Texto("OK"), Delicados);
    impressora.Atende([&](Impressora& i) {
        i.Recebe(Delicados.size());
        i.Envia(resposta);
    });
    EXPECT_EQ(EnviaBytes(Delicados, '1'), 1);
    impressora.Aguarda();
    EXPECT_EQ(impressora.recebido, Delicados);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{resposta});
    EXPECT_EQ(VEL_Erro(), 0);
    EXPECT_EQ(VEL_FechaSerial(), 1);
}

TEST_F(Pty, LongReplyInThreeBursts)
{
    // Short enough that the whole text fits the 30 characters read even on /dev/pts/NNN.
    ASSERT_EQ(Abre("baud=19200 data=8"), 1);
    const Bytes quadro = {0x1B, 0x55};
    const std::vector<Bytes> rajadas = {Repete(300, 'a'), Repete(200, 'b'), Junta(Texto("fim"), {0xFF, 0x0D})};
    impressora.Atende([&](Impressora& i) {
        i.Recebe(quadro.size());
        for (const Bytes& r : rajadas) {
            i.Envia(r);
            Impressora::Pausa(350);  // several polls: each burst is a block of its own
        }
    });
    EXPECT_EQ(EnviaBytes(quadro, '2'), 1);
    EXPECT_EQ(EsvaziaFila(), rajadas);
    EXPECT_EQ(VEL_Erro(), 0);
}

TEST_F(Pty, BurstLargerThanTheBufferArrivesInSeveralReadsAndMakesTwoBlocks)
{
    // The line discipline hands over about 4 KiB per read: the reply is
    // gathered over several polls and cut at 5120 bytes.
    ASSERT_EQ(Abre("115200,n,8,1"), 1);
    Bytes resposta;
    for (int k = 0; k < 6000; ++k) resposta.push_back(static_cast<uint8_t>(k * 7));
    impressora.Atende([&](Impressora& i) {
        i.Recebe(1);
        i.Envia(resposta);
    });
    EXPECT_EQ(EnviaBytes({0x05}, '1'), 1);
    std::vector<Bytes> blocos = EsvaziaFila();
    ASSERT_EQ(blocos.size(), 2u);
    EXPECT_EQ(blocos[0], Bytes(resposta.begin(), resposta.begin() + 5120));
    EXPECT_EQ(blocos[1], Bytes(resposta.begin() + 5120, resposta.end()));
}

TEST_F(Pty, HangUpInTheMiddleOfTheReplyEndsTheExchangeAndKeepsWhatArrived)
{
    ASSERT_EQ(Abre("9600,n,8,1"), 1);
    DefineErro(KT772_ERRO_DIGITOS);  // a hang-up stores no code: this one must stay
    const Bytes primeiro = Repete(100, 'p');
    impressora.Atende([&](Impressora& i) {
        i.Recebe(2);
        i.Envia(primeiro);
        Impressora::Pausa(350);
        i.Envia(Repete(50, 'q'));  // half a block, then the line drops
        i.FechaMestre();
    });
    // A long reply would wait up to 30 s for its marker; the hang-up ends it
    // at once, and no time-out code appears.
    EXPECT_EQ(EnviaBytes({0x1B, 0x60}, '2'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_DIGITOS);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{primeiro});
    // The device is gone: writing fails too, and the port can still be closed.
    EXPECT_EQ(EnviaBytes({0x1B, 0x60}, '0'), -1);
    EXPECT_EQ(VEL_FechaSerial(), 1);
}

TEST_F(Pty, PortInUseIsRefusedUntilClosed)
{
    ASSERT_EQ(Abre("9600,n,8,1"), 1);
    // No exclusive mode on a pty: it would outlive a holder that dies while
    // the master stays open. The lock refuses every other opener.
    int exclusiva = 0;
    ASSERT_EQ(ioctl(impressora.escravo(), TIOCGEXCL, &exclusiva), 0);
    EXPECT_EQ(exclusiva, 0);

    int outro = open(impressora.nome().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(outro, 0);
    EXPECT_NE(flock(outro, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    close(outro);
    EXPECT_EQ(ServicosDaPlataforma().abre(impressora.nome().c_str()), ManipuladorInvalido);

    // Opening the same port again closes it first, so it is not refused.
    ASSERT_EQ(Abre("9600,n,8,1"), 1);
    ASSERT_EQ(VEL_FechaSerial(), 1);
    ASSERT_EQ(ioctl(impressora.escravo(), TIOCGEXCL, &exclusiva), 0);
    EXPECT_EQ(exclusiva, 0);
    outro = open(impressora.nome().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(outro, 0);
    EXPECT_EQ(flock(outro, LOCK_EX | LOCK_NB), 0);
    close(outro);
}

// What the printer sent while no one held the port (the answer to a frame
// sent with '0' just before a close) is no part of the next holder's first
// reply: the open starts with an empty input, as on Windows.
TEST_F(Pty, BytesThatCameWhileNoOneHeldThePortAreDroppedAtOpen)
{
    ASSERT_EQ(Abre("9600,n,8,1"), 1);
    const Bytes rajada = {0x1B, 0xE7};
    impressora.Atende([&](Impressora& i) { i.Recebe(rajada.size()); });
    ASSERT_EQ(EnviaBytes(rajada, '0'), 1);
    impressora.Aguarda();
    ASSERT_EQ(VEL_FechaSerial(), 1);
    // Answered once the port was closed: the pty keeps it for the next opener.
    const Bytes velha = Junta({0x06}, Repete(81, 'v'));
    impressora.Envia(velha);
    Impressora::Pausa(50);
    int guardados = 0;
    ASSERT_EQ(ioctl(impressora.escravo(), FIONREAD, &guardados), 0);
    ASSERT_EQ(guardados, static_cast<int>(velha.size()));

    // Another rate too: the flush comes after the whole set-up.
    ASSERT_EQ(Abre("19200,n,8,1"), 1);
    const Bytes identificacao = Junta({0x06}, Texto("KT7720001" "1.20" "0001" "KT772 ECF-IF        "));
    impressora.Atende([&](Impressora& i) {
        i.Recebe(2);
        i.Envia(identificacao);
    });
    EXPECT_EQ(VEL_LeIdent('1'), 1);
    impressora.Aguarda();
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{identificacao});
}

// The framing itself is checked on the termios mapping alone: a pty forces 8
// bits and no parity whatever it is told.
struct CasoLinha {
    const char* texto;
    int32_t resultado;
    uint32_t baud;
};

TEST_F(Pty, ModeTextBecomesRawSettings)
{
    const CasoLinha casos[] = {
        {"9600,n,8,1", 1, 9600},
        {"19,e,7,2", 1, 19200},
        {"baud=75", 1, 75},
        {"1200,m,8,1,x", 1, 1200},
        {"9600,n,8,1,p", 1, 9600},
        {"250000,s,6,1", 1, 250000},  // no B constant: termios2
        // Refused by the line: 1.5 stop bits need 5-bit characters; 0 baud would hang up.
        {"9600,n,8,1.5", -1, 0},
        {"baud=0", -1, 0},
    };
    for (const CasoLinha& caso : casos) {
        SCOPED_TRACE(caso.texto);
        ASSERT_EQ(Abre(caso.texto), caso.resultado);
        if (caso.resultado != 1) continue;
        termios t {};
        ASSERT_EQ(tcgetattr(impressora.escravo(), &t), 0);
        uint32_t baud = 0;
        ASSERT_TRUE(LeVelocidadeLivre(impressora.escravo(), baud));
        EXPECT_EQ(baud, caso.baud);
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
        // Flow control stays off whatever the text asked for.
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL | IGNCR | INLCR | ISTRIP | INPCK), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    }
}

// Two threads send a command each at the same moment: the second waits for
// the first to end, so each frame gets its own reply as one whole block.
TEST_F(Pty, TwoCommandsAtOnceDoNotMixReplies)
{
    ASSERT_EQ(Abre("9600,n,8,1"), 1);
    const Bytes respostaA = Repete(40, 'a');
    const Bytes respostaB = Repete(60, 'b');
    impressora.Atende([&](Impressora& i) {
        for (int k = 0; k < 2; ++k) {
            const Bytes quadro = i.Recebe(2);
            if (quadro.size() != 2) return;
            i.Envia(quadro[1] == 'A' ? respostaA : respostaB);
        }
    });
    std::atomic<int> prontos{0};
    int32_t resultados[2] = {0, 0};
    auto comando = [&](int k, uint8_t letra) {
        ++prontos;
        while (prontos.load() < 2) {
        }
        resultados[k] = EnviaBytes({0x1B, letra}, '1');
    };
    std::thread a(comando, 0, 'A'), b(comando, 1, 'B');
    a.join();
    b.join();
    impressora.Aguarda();
    EXPECT_EQ(resultados[0], 1);
    EXPECT_EQ(resultados[1], 1);
    std::vector<Bytes> blocos = EsvaziaFila();
    std::sort(blocos.begin(), blocos.end());
    EXPECT_EQ(blocos, (std::vector<Bytes>{respostaA, respostaB}));
}

// Every 100 us a signal to the polling thread, whose handler does not ask for
// restarts: each wait between polls is cut short hundreds of times.
TEST_F(Pty, StormOfSignalsDoesNotStretchTheFiveSecondBudget)
{
    static std::atomic<uint64_t> recebidos{0};
    struct sigaction acao {};
    acao.sa_handler = [](int) { recebidos.fetch_add(1, std::memory_order_relaxed); };
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = 0;
    struct sigaction antes {};
    ASSERT_EQ(sigaction(SIGUSR1, &acao, &antes), 0);

    ASSERT_EQ(Abre("9600,n,8,1"), 1);
    const pthread_t alvo = pthread_self();
    std::atomic<bool> parar{false};
    std::thread tempestade([&] {
        while (!parar.load()) {
            pthread_kill(alvo, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // The printer stays silent: 50 polls, 100 ms apart, then the time-out.
    const auto inicio = std::chrono::steady_clock::now();
    const int32_t r = EnviaBytes({0x1B, 0xEC}, '1');
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    parar = true;
    tempestade.join();
    sigaction(SIGUSR1, &antes, nullptr);

    EXPECT_EQ(r, -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_GT(recebidos.load(), 5000u) << "the storm did not reach the polling thread";
    EXPECT_GE(segundos, 4.95);
    EXPECT_LT(segundos, 5.5) << recebidos.load() << " signals";
}

TEST_F(Pty, LongWriteGoesOutWholeOrFailsWithinTheBudget)
{
    ServicosSerie& s = ServicosDaPlataforma();
    Manipulador h = s.abre(impressora.nome().c_str());
    ASSERT_NE(h, ManipuladorInvalido);
    ConfiguracaoLinha c;
    ASSERT_TRUE(s.leConfiguracao(h, c));
    ASSERT_TRUE(s.aplicaConfiguracao(h, c));
    TemposPorta tempos;
    tempos.multiplicadorEscrita = 1;
    tempos.constanteEscrita = 50;
    ASSERT_TRUE(s.defineTempos(h, tempos));

    // Far more than the kernel buffers, and a printer that starts reading
    // late: the write goes out in pieces for longer than the constant alone
    // would allow, within the budget the per-byte factor gives (300 s).
    const Bytes grande = Repete(300000, 'g');
    impressora.Atende([&](Impressora& i) {
        Impressora::Pausa(300);
        i.Recebe(grande.size());
    });
    EXPECT_TRUE(s.escreve(h, grande.data(), static_cast<uint32_t>(grande.size())));
    impressora.Aguarda();
    EXPECT_EQ(impressora.recebido.size(), grande.size());

    // Nobody reads now: the buffers fill and the budget runs out.
    tempos.multiplicadorEscrita = 0;
    tempos.constanteEscrita = 100;
    ASSERT_TRUE(s.defineTempos(h, tempos));
    EXPECT_FALSE(s.escreve(h, grande.data(), static_cast<uint32_t>(grande.size())));
    s.fecha(h);
}

} // namespace
} // namespace kt772
