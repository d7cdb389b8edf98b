// kt772-emu --listen as a process: the options that go with the line (the
// trace, faults, recording and replay, RFC 2217) over a real loopback socket.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ClienteRede.h"
#include "Processo.h"

using namespace kt772emu::teste;

namespace {

// A file that does not exist yet reads as an empty string, which lets callers poll for output the
// process has still to write.
std::string Conteudo(const std::string& caminho)
{
    std::ifstream f(caminho);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The printer on a free loopback port, stopped at the end of the test.
class Impressora {
public:
    explicit Impressora(std::vector<std::string> opcoes)
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char modelo[] = "/tmp/kt772-rede.XXXXXX";
        pasta_ = mkdtemp(modelo) ? modelo : "";
        // Port 0 lets the system pick a free port, so tests can run side by side; the address
        // really bound is read from the first line of the output.
        opcoes.insert(opcoes.begin(), {KT772_EMULADOR, "--listen", "127.0.0.1:0"});
        pid_ = kt772teste::IniciaProcesso(opcoes, pasta_ + "/out", pasta_ + "/err");
        // Waits at most 500 times 10 ms, about 5 seconds. On failure endereco_ stays empty.
        for (int i = 0; i < 500 && pid_ > 0 && endereco_.empty(); ++i) {
            const std::string saida = Conteudo(pasta_ + "/out");
            // Taken only once the newline is there, or a half-written line could give a port with
            // digits missing.
            if (saida.find('\n') != std::string::npos) endereco_ = saida.substr(0, saida.find('\n'));
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~Impressora()
    {
        // The process is stopped before its folder goes, so that it cannot write there during the
        // removal.
        para();
        std::system(("rm -rf " + pasta_).c_str());
    }
    // Returns the raw wait status: 0 only for a normal exit with code 0, so a process killed by
    // the signal does not pass for a clean stop. It gives -1 when there is nothing to stop.
    int para()
    {
        int estado = -1;
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, &estado, 0);
            // Forgotten once reaped: the destructor calls para again after a test has, and the
            // system may have given the number to another process.
            pid_ = -1;
        }
        return estado;
    }
    const std::string& endereco() const { return endereco_; }
    std::string arquivo(const std::string& nome) const { return pasta_ + "/" + nome; }
    std::string erros() const { return Conteudo(pasta_ + "/err"); }
    std::string pasta_;

private:
    pid_t pid_ = -1;
    std::string endereco_;
};

std::string Texto(const Bytes& b) { return std::string(b.begin(), b.end()); }

const Bytes AbreCupom = B({0x1B, 0xC8});
// The literal is split because the zeros after \x06 are hex digits and would be drawn into the
// escape.
const std::string Aberto = "\x06" "000001\r";

// A temporary folder's file that outlives the printer that wrote it.
std::string PastaTemporaria()
{
    char modelo[] = "/tmp/kt772-rede.XXXXXX";
    return mkdtemp(modelo) ? modelo : "/nonexistent";
}

} // namespace

TEST(EmuladorRede, ServesAFrameAndRefusesASecondClientWithoutDisturbingTheFirst)
{
    Impressora imp({"--trace"});
    ASSERT_EQ(imp.endereco().rfind("127.0.0.1:", 0), 0u) << imp.erros();
    Cliente primeiro(imp.endereco());
    ASSERT_TRUE(primeiro.conectado());
    primeiro.envia(AbreCupom);
    // The size given as a limit ends recebe as soon as the reply is complete, instead of after 2
    // seconds of silence.
    EXPECT_EQ(Texto(primeiro.recebe(2000, Aberto.size())), Aberto);
    Cliente segundo(imp.endereco());
    // With no limit recebe reads on until the connection closes, and that is what sets fechado.
    EXPECT_EQ(Texto(segundo.recebe(2000)), "kt772-emu: busy: another client holds this printer\r\n");
    EXPECT_TRUE(segundo.fechado);
    // The receipt the first one opened is still open: the printer refuses a second one.
    primeiro.envia(AbreCupom);
    // The limit is checked between reads, so more than one byte may come back; substr keeps the
    // first.
    EXPECT_EQ(Texto(primeiro.recebe(2000, 1)).substr(0, 1), "\x15");
    EXPECT_FALSE(primeiro.fechado);
    const std::string erros = imp.erros();
    EXPECT_NE(erros.find("serving " + imp.endereco() + " (TCP, raw)"), std::string::npos) << erros;
    EXPECT_NE(erros.find("refused 127.0.0.1:"), std::string::npos) << erros;
    EXPECT_EQ(imp.para(), 0);
}

TEST(EmuladorRede, Rfc2217SettingsAreAcknowledgedAndTraced)
{
    Impressora imp({"--rfc2217", "--trace"});
    Cliente c(imp.endereco());
    ASSERT_TRUE(c.conectado()) << imp.erros();
    // WILL COM-PORT-OPTION, BINARY both ways, 19200 and 7 data bits, then the frame.
    c.envia(B({255, 251, 44, 255, 251, 0, 255, 253, 0, 255, 250, 44, 1, 0, 0, 0x4B, 0, 255, 240,
               255, 250, 44, 2, 7, 255, 240, 0x1B, 0xC8}));
    // Each offer is answered by its counterpart (WILL by DO, DO by WILL), and each setting returns
    // under its code plus 100: 1 as 101, 2 as 102. The rate travels as four bytes, high byte
    // first: 0x4B00 is 19200. The frame's own reply follows last, free of telnet bytes.
    const Bytes esperado = B({255, 253, 44, 255, 253, 0, 255, 251, 0, 255, 250, 44, 101, 0, 0, 0x4B, 0, 255, 240,
                              255, 250, 44, 102, 7, 255, 240, 0x06, '0', '0', '0', '0', '0', '1', 0x0D});
    EXPECT_EQ(c.recebe(2000, esperado.size()), esperado);
    const std::string erros = imp.erros();
    EXPECT_NE(erros.find("(TCP, RFC 2217)"), std::string::npos) << erros;
    EXPECT_NE(erros.find("rfc2217: baud rate 19200 acknowledged"), std::string::npos) << erros;
    EXPECT_NE(erros.find("rfc2217: data size 7 acknowledged (19200,7,N,1"), std::string::npos) << erros;
}

TEST(EmuladorRede, HangupFaultClosesTheClientAndTheNextOneIsServed)
{
    Impressora imp({"--fault", "hangup#1"});
    {
        Cliente c(imp.endereco());
        c.envia(AbreCupom);
        // The bytes are not looked at, but the call is needed: fechado changes only inside recebe.
        c.recebe(2000);
        EXPECT_TRUE(c.fechado) << imp.erros();
    }
    Cliente proximo(imp.endereco());
    proximo.envia(AbreCupom);
    // The printer hung up instead of answering, but it had opened the receipt, as a real one would.
    EXPECT_EQ(Texto(proximo.recebe(2000)), "\x15" "04 A DOCUMENT IS OPEN\r") << imp.erros();
}

TEST(EmuladorRede, AClientThatLeavesTakesItsPendingRepliesAlong)
{
    // A reply due after its client left must not reach the next client.
    Impressora imp({"--delay", "300"});
    {
        Cliente c(imp.endereco());
        c.envia(AbreCupom);
        // Gives the printer time to read the frame before the client leaves; otherwise there might
        // be no pending reply to test.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Lets the printer notice the departure, or the next client could be turned away as a second
    // one.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Cliente proximo(imp.endereco());
    ASSERT_TRUE(proximo.conectado());
    // The old reply falls due about 300 ms after the frame, and some 100 ms have gone by, so 600
    // ms of silence covers that moment.
    EXPECT_TRUE(proximo.recebe(600).empty()) << imp.erros();
}

TEST(EmuladorRede, ARecordingMadeOverTcpReplaysOverTcp)
{
    // Not the printer's own folder, which its destructor deletes before the replay starts.
    const std::string pasta = PastaTemporaria();
    const std::string gravacao = pasta + "/sessao.kt772";
    {
        // The block's end destroys the client first and then the printer, so the recording process
        // has exited before its file is replayed.
        Impressora imp({"--record", gravacao});
        Cliente c(imp.endereco());
        c.envia(AbreCupom);
        ASSERT_EQ(Texto(c.recebe(2000, Aberto.size())), Aberto) << imp.erros();
    }
    // The recorded printer answers an open receipt again, as it did, though nothing was reset.
    Impressora replay({"--replay", gravacao});
    Cliente c(replay.endereco());
    ASSERT_TRUE(c.conectado()) << replay.erros();
    c.envia(AbreCupom);
    EXPECT_EQ(Texto(c.recebe(2000, Aberto.size())), Aberto) << replay.erros();
    std::system(("rm -rf " + pasta).c_str());
}

#ifdef KT772_EMULADOR_HTTP
TEST(EmuladorRede, TheLivePageShowsTheClientAndItsSettings)
{
    Impressora imp({"--rfc2217", "--http", "127.0.0.1:0"});
    std::string pagina;
    for (int i = 0; i < 300 && pagina.empty(); ++i) {
        const std::string erros = imp.erros();
        const std::size_t p = erros.find("http://127.0.0.1:");
        if (p != std::string::npos && erros.find('/', p + 7) != std::string::npos)
            pagina = erros.substr(p + 7, erros.find('/', p + 7) - p - 7);
        else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(pagina.empty()) << imp.erros();
    Cliente eventos(pagina);
    ASSERT_TRUE(eventos.conectado());
    const std::string pedido = "GET /eventos HTTP/1.1\r\nHost: " + pagina + "\r\n\r\n";
    eventos.envia(Bytes(pedido.begin(), pedido.end()));
    // Read and dropped before the client connects, so visto holds what the page is sent
    // afterwards.
    eventos.recebe(300);   // the headers and what the page had
    Cliente c(imp.endereco());
    c.envia(B({255, 251, 44, 255, 250, 44, 1, 0, 0, 0x4B, 0, 255, 240}));
    std::string visto;
    // Text is gathered across reads because an event may arrive in pieces; the loop stops at the
    // awaited words or after 20 tries.
    for (int i = 0; i < 20 && visto.find("baud rate 19200") == std::string::npos; ++i) visto += Texto(eventos.recebe(100));
    EXPECT_NE(visto.find("client 127.0.0.1:"), std::string::npos) << visto;
    EXPECT_NE(visto.find("rfc2217: baud rate 19200 acknowledged"), std::string::npos) << visto;
}
#endif

TEST(EmuladorRede, BadListenOptionsAreUsageErrors)
{
    // erro is a fragment the message must contain, so the rest of its wording can change freely.
    struct Caso {
        std::vector<std::string> opcoes;
        const char* erro;
    } casos[] = {
        {{"--rfc2217"}, "--listen"},
        {{"--listen", "4001", "--device", "/dev/null"}, "one line at a time"},
        {{"--listen", "4001", "--link", "/tmp/x"}, "--link"},
        {{"--listen", "70000"}, "from 0 to 65535"},
        {{"--listen", "::1:4001"}, "brackets"},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> args{KT772_EMULADOR};
        args.insert(args.end(), c.opcoes.begin(), c.opcoes.end());
        std::string linha;
        // Quoted for the shell popen runs; this holds as long as no argument contains a single
        // quote.
        for (const std::string& a : args) linha += "'" + a + "' ";
        // popen captures standard output alone, so standard error is joined to it to catch the
        // message wherever it is printed.
        FILE* p = popen((linha + "2>&1").c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string saida;
        char b[512];
        std::size_t n;
        while ((n = fread(b, 1, sizeof b, p)) > 0) saida.append(b, n);
        const int r = pclose(p);
        // pclose returns a wait status, from which the exit code has to be extracted; 2 marks a
        // usage error.
        EXPECT_EQ(WEXITSTATUS(r), 2) << linha << saida;
        EXPECT_NE(saida.find(c.erro), std::string::npos) << linha << saida;
    }
}
