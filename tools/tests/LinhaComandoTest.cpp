// kt772-emu's command line: every bad option, every hostile recording and an
// --http port in use are refused before anything is served, with a message
// naming it and the usage status; a line that cannot be opened is status 1;
// --version and --help end well.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Processo.h"

namespace {

// estado is -1 also when the program did not start or a signal ended it. The tests expect 0, 1 or
// 2, so none of those cases can pass for an answer.
struct Saida {
    int estado = -1;   // exit status; -1 while it still ran after 5 s (it served instead of refusing)
    std::string saida, erros;
};

// A file that cannot be opened gives an empty string, with no error, so an output file that was
// not made reads as a program that printed nothing.
std::string Conteudo(const std::string& caminho)
{
    std::ifstream f(caminho);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the emulator to its end and gathers its status and output. The streams go to files and not
// to pipes, so a child that prints a lot cannot block on a full pipe while the loop waits for its
// exit. args is a copy, since the program's path is put in front of it.
Saida Executa(std::vector<std::string> args)
{
    const std::string base = "/tmp/kt772emu-cli." + std::to_string(getpid());
    args.insert(args.begin(), KT772_EMULADOR);
    const pid_t pid = kt772teste::IniciaProcesso(args, base + ".out", base + ".err");
    Saida s;
    if (pid > 0) {
        int estado = 0;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (waitpid(pid, &estado, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limite) {
                // SIGKILL cannot be caught, so the blocking waitpid after it returns and leaves no
                // zombie; the -1 then replaces the raw status it stored.
                kill(pid, SIGKILL);
                waitpid(pid, &estado, 0);
                estado = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // estado is the raw wait status here, not the exit code, so the -1 has to be sorted out
        // before the macros look at its bits. On Linux an exit with 2 is the raw value 512, from
        // which WEXITSTATUS gives the 2.
        s.estado = estado >= 0 && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    s.saida = Conteudo(base + ".out");
    s.erros = Conteudo(base + ".err");
    unlink((base + ".out").c_str());
    unlink((base + ".err").c_str());
    return s;
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { mkdir(pasta.c_str(), 0755); }
    // rmdir refuses a directory that still holds something, so the files go first; one made there
    // without entering arquivos would leave the directory behind. gtest runs this after a failed
    // ASSERT in the test too.
    void TearDown() override
    {
        for (const std::string& f : arquivos) unlink(f.c_str());
        rmdir(pasta.c_str());
    }
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file, so the emulator started later reads it whole.
    std::string Arquivo(const std::string& nome, const std::string& conteudo)
    {
        const std::string caminho = pasta + "/" + nome;
        std::ofstream(caminho) << conteudo;
        arquivos.push_back(caminho);
        return caminho;
    }

    const std::string pasta = "/tmp/kt772emu-cli." + std::to_string(getpid()) + ".d";
    std::vector<std::string> arquivos;
};

} // namespace

TEST_F(CommandLine, BadOptionsAndHostileRecordingsAreUsageErrors)
{
    std::string eventos;
    // One past the 200000 the messages name, so the case is over the limit whether or not the
    // write put in front counts as an event.
    for (int i = 0; i < 200001; ++i) eventos += "< 0 06\n";
    const std::string longo = Arquivo("longo", "");
    // Extending an empty file leaves a hole: 16777217 bytes, one more than the limit, without
    // writing them.
    ASSERT_EQ(truncate(longo.c_str(), (16 << 20) + 1), 0);
    const std::string rastro = "# kt772 trace 1: process 1\n2024-05-02 10:15:00.130 write 2 1b ec |..|\n";
    std::string leituras = rastro;
    for (int i = 0; i < 200001; ++i) leituras += "2024-05-02 10:15:00.231 read 101 1 06 |.|\n";
    const std::string fifo = pasta + "/fifo";
    // Opening a FIFO for reading blocks while it has no writer: a program that opened it before
    // looking at its type would hang here, and Executa would report -1.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    arquivos.push_back(fifo);

    struct Caso {
        std::vector<std::string> args;
        std::string mensagem;   // part of what standard error says
    };
    // 4294967296 is 2 to the 32nd, the first value 32 bits cannot hold: cut to them it would be 0
    // and pass as a good time. The Arquivo calls write their files while the table is built,
    // before the loop starts.
    const Caso casos[] = {
        {{"--number", "ABC"}, "--number 'ABC': exactly 4 printable ASCII characters"},
        {{"--number", "ABCDE"}, "--number 'ABCDE': exactly 4"},
        {{"--number", "AB\tC"}, "exactly 4 printable ASCII"},
        {{"--fault", "silence@LeIdentt"}, "--fault silence@LeIdentt: no command named 'LeIdentt'"},
        {{"--fault", "silence@"}, "no command after @"},
        {{"--fault", "split:2x"}, "bad value '2x'"},
        {{"--fault", "split:-1"}, "bad value '-1'"},
        {{"--fault", "silence#1x"}, "times after #"},
        {{"--fault", "noise"}, "unknown fault 'noise'"},
        {{"--delay", "08x"}, "--delay 08x: a number of ms"},
        {{"--delay", "-1"}, "--delay -1"},
        {{"--gap", "4294967296"}, "--gap 4294967296"},
        {{"--baud", "9601"}, "--baud 9601: not a line speed"},
        {{"--clock", "310299120000"}, "--clock 310299120000"},
        {{"--bogus"}, "--bogus"},
        {{"--replay", Arquivo("negativo", "> 0 1bec\n< -5 06\n")}, "line 2: negative time -5"},
        {{"--replay", Arquivo("grande", "> 0 1bec\n< 4294967296 06\n")}, "line 2: time 4294967296 ms is more than"},
        {{"--replay", Arquivo("enorme", "> 0 1bec\n< 99999999999999999999999 06\n")}, "line 2: time"},
        {{"--replay", Arquivo("letras", "> 0 1bec\n< 2x 06\n")}, "line 2: time '2x' is not a number"},
        {{"--replay", Arquivo("hexa", "> 0 1bex\n")}, "line 1: bad hex"},
        {{"--replay", Arquivo("evento", "> 0 1bec\n? 0 06\n")}, "line 2: unknown event"},
        {{"--replay", Arquivo("eventos", "> 0 1bec\n" + eventos)}, "more than 200000 events"},
        // The library's trace, held to the same bounds: a read's offset past 32 bits once wrapped to 0.
        {{"--replay", Arquivo("rastro-longe", rastro + "2024-05-02 10:15:00.231 read 4294967346 1 06 |.|\n")},
         "line 3: read at 4294967346 ms from its write is out of 0 to 1000000"},
        {{"--replay", Arquivo("rastro-negativo", rastro + "2024-05-02 10:15:00.231 read -5 1 06 |.|\n")},
         "line 3: read at -5 ms"},
        {{"--replay", Arquivo("rastro-pausa", rastro + "2024-05-03 10:15:00.231 fail read errno 5 Input/output error\n")},
         "line 3: pause of 86400051 ms is more than 1000000"},
        {{"--replay", Arquivo("rastro-eventos", leituras)}, "more than 200000 events"},
        {{"--replay", pasta}, pasta + ": not a regular file"},
        {{"--replay", "/dev/zero"}, "/dev/zero: not a regular file"},
        {{"--replay", fifo}, "fifo: not a regular file"},
        {{"--replay", longo}, "longer than 16777216 bytes"},
        {{"--replay", pasta + "/nenhum"}, "nenhum"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.args.back());
        const Saida s = Executa(caso.args);
        EXPECT_EQ(s.estado, 2) << s.erros;
        EXPECT_NE(s.erros.find(caso.mensagem), std::string::npos) << s.erros;
        EXPECT_EQ(s.saida, "");   // no line was served
    }
}

TEST_F(CommandLine, VersionAndHelpEndWell)
{
    const Saida v = Executa({"--version"});
    EXPECT_EQ(v.estado, 0);
    EXPECT_EQ(v.saida.rfind("kt772-emu ", 0), 0u) << v.saida;
    const Saida h = Executa({"--help"});
    EXPECT_EQ(h.estado, 0);
    EXPECT_NE(h.saida.find("--replay"), std::string::npos);
}

// These options are well formed but the system refuses the line: status 1, not the 2 of a usage
// error. Standard error is compared whole, so one extra line, such as the page's address, fails
// the test too.
TEST_F(CommandLine, ALineThatCannotBeOpenedIsStatusOne)
{
    struct Caso {
        std::vector<std::string> args;
        std::string erros;
    };
    std::vector<Caso> casos = {
        {{"--device", "/nonexistent/tty"}, "kt772-emu: /nonexistent/tty: No such file or directory\n"},
        {{"--device", "/dev/null"}, "kt772-emu: /dev/null: not a serial line\n"},
        {{"--link", pasta + "/nenhuma/kt772"}, "kt772-emu: link " + pasta + "/nenhuma/kt772: No such file or directory\n"},
    };
#ifdef KT772_EMULADOR_HTTP
    // The page's server, already listening, must not keep the process alive.
    casos.push_back({{"--http", "0", "--device", "/nonexistent/tty"},
                     "kt772-emu: /nonexistent/tty: No such file or directory\n"});
#endif
    for (const Caso& caso : casos) {
        // Both ends of the arguments, since two cases end in the same /nonexistent/tty and differ
        // in how they start.
        SCOPED_TRACE(caso.args.front() + " ... " + caso.args.back());
        const Saida s = Executa(caso.args);
        EXPECT_EQ(s.estado, 1) << s.erros;
        EXPECT_EQ(s.erros, caso.erros);
        EXPECT_EQ(s.saida, "");
    }
}

// The page's port is bound before the line is made: one another program holds
// ends the start as a bad option does, and no line's path is printed.
TEST_F(CommandLine, HttpPortInUseIsAUsageErrorBeforeTheLinesPath)
{
#ifndef KT772_EMULADOR_HTTP
    GTEST_SKIP() << "kt772-emu is built without --http";
#else
    const int ouvinte = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(ouvinte, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    // sin_port is still zero from the braces, so the system picks a free port; getsockname then
    // reads back which one.
    ASSERT_EQ(bind(ouvinte, reinterpret_cast<sockaddr*>(&endereco), tamanho), 0);
    ASSERT_EQ(listen(ouvinte, 1), 0);
    ASSERT_EQ(getsockname(ouvinte, reinterpret_cast<sockaddr*>(&endereco), &tamanho), 0);
    const std::string porta = std::to_string(ntohs(endereco.sin_port));
    const Saida s = Executa({"--http", porta});
    // Closed after the emulator has ended: let go earlier, the port would be free for it to take.
    close(ouvinte);
    EXPECT_EQ(s.estado, 2) << s.erros;
    EXPECT_EQ(s.erros, "kt772-emu: --http " + porta + ": cannot listen on 127.0.0.1:" + porta + "\n");
    EXPECT_EQ(s.saida, "");
#endif
}
