// kt772 detect and kt772 ports over pseudo-terminals: the printer found at
// the rate it serves, a device that answers with noise not taken for it, and
// a port held by another process never touched. Real time: the printer at
// 38400 Bd costs two silent probes of 5 s each.
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <thread>

#include "Emulador.h"

using namespace kt772e2e;

namespace {

// A pty whose master this test holds: it answers every byte it hears with
// noise that opens as a printer's acknowledgement does, and records what it heard.
class Ruidoso {
public:
    Ruidoso()
    {
        char nome[128] = {};
        if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) != 0) ADD_FAILURE() << std::strerror(errno);
        nome_ = nome;
        fio_ = std::thread([this] {
            while (!parar_) {
                pollfd p{mestre_, POLLIN, 0};
                if (poll(&p, 1, 50) <= 0) continue;
                char b[256];
                const ssize_t n = read(mestre_, b, sizeof b);
                if (n <= 0) continue;
                ouvido_.append(b, std::size_t(n));
                static const char ruido[] = "\x06+CME ERROR: 1.2\x80\xfe\x00\x13 garbage garbage garbage";
                if (write(mestre_, ruido, sizeof ruido - 1) < 0) break;
            }
        });
    }
    ~Ruidoso()
    {
        parar_ = true;
        fio_.join();
        close(mestre_);
        close(escravo_);
    }
    const std::string& nome() const { return nome_; }
    std::string ouvido() const { return ouvido_; }   // read once the tool has ended

private:
    int mestre_ = -1, escravo_ = -1;
    std::string nome_, ouvido_;
    std::atomic<bool> parar_{false};
    std::thread fio_;
};

// A pty another program holds with the library's lock.
class Ocupado {
public:
    Ocupado()
    {
        char nome[128] = {};
        if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) != 0) ADD_FAILURE() << std::strerror(errno);
        nome_ = nome;
        fcntl(mestre_, F_SETFL, O_NONBLOCK);
        EXPECT_EQ(flock(escravo_, LOCK_EX | LOCK_NB), 0);
    }
    ~Ocupado()
    {
        close(mestre_);
        close(escravo_);
    }
    const std::string& nome() const { return nome_; }
    // What reached the master: anything means someone wrote to the port.
    std::string recebido() const
    {
        char b[256];
        const ssize_t n = read(mestre_, b, sizeof b);
        return n > 0 ? std::string(b, std::size_t(n)) : "";
    }

private:
    int mestre_ = -1, escravo_ = -1;
    std::string nome_;
};

} // namespace

TEST(ToolDetect, FindsThePrinterAtItsRateAndTouchesNoHeldPort)
{
    Emulador impressora(LinkUnico(1), {"--baud", "38400", "--firmware", "1.10", "--number", "7734"});
    ASSERT_TRUE(impressora.pronto()) << impressora.registro();
    Ruidoso ruidoso;
    Ocupado ocupado;
    const std::string link = LinkUnico(1);
    const Saida s = ExecutaComando(std::string(KT772_FERRAMENTA) + " detect " + ocupado.nome() + " " + ruidoso.nome() +
                                   " " + link + " 2>&1");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_NE(s.texto.find(ocupado.nome() + ": held by another process (pid " + std::to_string(getpid())),
              std::string::npos) << s.texto;
    EXPECT_EQ(ocupado.recebido(), "");
    EXPECT_NE(s.texto.find(ruidoso.nome() + ": no printer answered"), std::string::npos) << s.texto;
    // Only the identification query, once at each of the seven rates.
    std::string sete;
    for (int i = 0; i < 7; ++i) sete += "\x1b\xec";
    EXPECT_EQ(ruidoso.ouvido(), sete);
    EXPECT_NE(s.texto.find(link + ": printer at 38400 Bd  settings \"" + link + ":38400,n,8,1\"  firmware 1.10  "
                           "identification \"7734\"  serial \"KT7727734\"  model \"KT772 ECF-IF\""),
              std::string::npos) << s.texto;
}

TEST(ToolDetect, NotFoundExitsWithOne)
{
    Ruidoso ruidoso;
    const Saida s = ExecutaComando(std::string(KT772_FERRAMENTA) + " detect " + ruidoso.nome() + " 2>&1");
    EXPECT_EQ(s.status, 1) << s.texto;
    const Saida inexistente = ExecutaComando(std::string(KT772_FERRAMENTA) + " detect /dev/kt772-none 2>&1");
    EXPECT_EQ(inexistente.status, 1) << inexistente.texto;
    EXPECT_NE(inexistente.texto.find("/dev/kt772-none: cannot open: No such file or directory"), std::string::npos)
        << inexistente.texto;
}

TEST(ToolPorts, ListsAndSpeaksJson)
{
    const Saida s = ExecutaComando(std::string(KT772_FERRAMENTA) + " ports --json 2>&1");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_EQ(s.texto.rfind("[", 0), 0u) << s.texto;
    EXPECT_EQ(ExecutaComando(std::string(KT772_FERRAMENTA) + " ports extra 2>&1").status, 2);
}

// Reattaching on a real pty behind a link: the printer hangs up in the middle
// of a long reply and serves a new pty behind the same link. With
// KT772_RELIGAR=1 the call that met the hang-up fails and the next one works
// without the program opening anything; without it the next one fails too.
TEST(Reattach, TheCallAfterAHangUpReopensThroughTheLink)
{
    for (const bool religar : {true, false}) {
        Emulador impressora(LinkUnico(3), {"--fault", "hangup@LeRelogio#1"});
        ASSERT_TRUE(impressora.pronto()) << impressora.registro();
        const Saida s = ExecutaComando(std::string(religar ? "KT772_RELIGAR=1 " : "env -u KT772_RELIGAR ") +
                                       KT772_CLIENTE_RELIGAR + " " + LinkUnico(3) + " 2>&1");
        EXPECT_EQ(s.status, 0) << s.texto;
        const std::string esperado = std::string("AbreSerial 1\nLeIdent 1 blocks 1\n"
                                                 "LeRelogio -1 errno Input/output error\nlink moved yes\n") +
                                     (religar ? "LeIdent 1 blocks 1\nFechaSerial 1\n" : "LeIdent -1 blocks 0\nFechaSerial 1\n");
        EXPECT_EQ(s.texto, esperado) << (religar ? "religar on" : "religar off");
    }
}

// Progress goes to a terminal only, on one line that is cleared before the result.
TEST(ToolDetect, ProgressOnATerminalOnly)
{
    Emulador impressora(LinkUnico(4), {});
    ASSERT_TRUE(impressora.pronto()) << impressora.registro();
    const std::string comando = std::string(KT772_FERRAMENTA) + " detect " + LinkUnico(4);
    const Saida terminal = ExecutaComando("script -qec '" + comando + "' /dev/null");
    EXPECT_EQ(terminal.status, 0) << terminal.texto;
    EXPECT_NE(terminal.texto.find("\rkt772: probing " + LinkUnico(4) + " at 9600 Bd ..."), std::string::npos)
        << terminal.texto;
    EXPECT_NE(terminal.texto.find("\r" + LinkUnico(4) + ": printer at 9600 Bd"), std::string::npos) << terminal.texto;
    const Saida tubo = ExecutaComando(comando + " 2>&1");
    EXPECT_EQ(tubo.status, 0) << tubo.texto;
    EXPECT_EQ(tubo.texto.find("probing"), std::string::npos) << tubo.texto;
}
