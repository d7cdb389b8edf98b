// A network port in the trace, end to end: the kt772 tool on rfc2217:// to the
// virtual printer's TCP port records the connect and the negotiation, kt772
// rastro shows them under the open, the trace reader takes every line, and
// the virtual printer replays the trace on a pseudo-terminal with the same
// replies.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "Emulador.h"
#include "LeRastro.h"

using namespace kt772e2e;
namespace fs = std::filesystem;

namespace {

std::string Texto(const fs::path& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// kt772-emu --listen 0 with these options; its address is the first line it prints.
class EmuladorRede {
public:
    EmuladorRede(const fs::path& pasta, const std::vector<std::string>& opcoes) : saida_(pasta / "emu.out")
    {
        std::vector<std::string> args{KT772_EMULADOR, "--listen", "0"};
        args.insert(args.end(), opcoes.begin(), opcoes.end());
        pid_ = kt772teste::IniciaProcesso(args, saida_.string(), "");
        for (int i = 0; i < 500 && pid_ > 0 && endereco_.empty(); ++i) {
            const std::string t = Texto(saida_);
            if (t.find('\n') != std::string::npos) endereco_ = t.substr(0, t.find('\n'));
            else std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~EmuladorRede()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int estado = 0;
        waitpid(pid_, &estado, 0);
    }
    const std::string& endereco() const { return endereco_; }

private:
    fs::path saida_;
    pid_t pid_ = -1;
    std::string endereco_;
};

Saida Ferramenta(const std::string& ambiente, const std::string& argumentos)
{
    return ExecutaComando("env " + ambiente + " " + KT772_FERRAMENTA + " " + argumentos + " 2>&1");
}

// The replies a trace holds, in order: what a replay must give again.
std::vector<std::string> Respostas(const fs::path& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::vector<kt772rastro::Evento> eventos;
    std::string erro;
    EXPECT_TRUE(kt772rastro::LeRastro(f, eventos, erro)) << erro;
    std::vector<std::string> r;
    for (const auto& e : eventos) {
        if (e.tipo == kt772rastro::TipoEvento::Leitura) r.emplace_back(e.bytes.begin(), e.bytes.end());
        if (e.tipo == kt772rastro::TipoEvento::Bloco) r.push_back("block " + std::to_string(e.valor));
    }
    return r;
}

class TraceOverNetwork : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta = fs::temp_directory_path() / ("kt772rastrorede." + std::to_string(getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        std::ofstream(pasta / "sessao.txt") << "LeIdent 1\nLeVersao 1\n";
    }
    void TearDown() override { fs::remove_all(pasta); }
    fs::path pasta;
};

TEST_F(TraceOverNetwork, ConnectAndNegotiationShownAndReplayed)
{
    const fs::path rastro = pasta / "rede.txt";
    std::string endereco;
    {
        EmuladorRede emulador(pasta, {"--rfc2217"});
        ASSERT_FALSE(emulador.endereco().empty());
        endereco = emulador.endereco();
        const Saida s = Ferramenta("KT772_COM1=rfc2217://" + endereco + " KT772_RASTRO=" + rastro.string(),
                                   "-p COM1:19200,n,8,1 -f " + (pasta / "sessao.txt").string());
        ASSERT_EQ(s.status, 0) << s.texto;
    }
    const std::string t = Texto(rastro);
    for (const std::string& linha : std::vector<std::string>{"port COM1 rfc2217://" + endereco, "connect " + endereco,
                                     "rfc2217 > WILL COM-PORT", "rfc2217 < DO COM-PORT",
                                     "rfc2217 > SET-BAUDRATE 19200", "rfc2217 < SET-BAUDRATE 19200",
                                     "rfc2217 > SET-CONTROL 8", "rfc2217 > SET-CONTROL 12"}) {
        EXPECT_NE(t.find(" " + linha + "\n"), std::string::npos) << linha << "\n" << t;
    }
    EXPECT_TRUE(std::regex_search(t, std::regex(" connected " + endereco + " \\d+ ms\n"))) << t;
    EXPECT_TRUE(std::regex_search(t, std::regex(" rfc2217 ready \\d+ ms\n"))) << t;

    // Under the open's line, in the order they came.
    const Saida r = Ferramenta("", "rastro " + rastro.string());
    ASSERT_EQ(r.status, 0) << r.texto;
    EXPECT_TRUE(std::regex_search(
        r.texto, std::regex("VEL_AbreSerial\\(\"COM1:19200,n,8,1\"\\) = 1  \\d+ ms\n +port COM1 is rfc2217://" + endereco +
                            "\n +connect " + endereco + "\n +connected " + endereco + " \\d+ ms\n +rfc2217 > WILL COM-PORT\n")))
        << r.texto;

    // Replayed on a pseudo-terminal: the same replies.
    Emulador reproducao(LinkUnico(), {"--replay", rastro.string()});
    ASSERT_TRUE(reproducao.pronto()) << reproducao.registro();
    const fs::path outro = pasta / "pty.txt";
    const Saida s = Ferramenta("KT772_RASTRO=" + outro.string(),
                               "-p " + reproducao.configuracao() + " -f " + (pasta / "sessao.txt").string());
    ASSERT_EQ(s.status, 0) << s.texto << reproducao.registro();
    const auto original = Respostas(rastro);
    EXPECT_GE(original.size(), 4u);
    EXPECT_EQ(Respostas(outro), original);
}

// A failed connect: the reason under the open, and in words on the tool's error.
TEST_F(TraceOverNetwork, RefusedConnectSaysWhy)
{
    int porta = 0;
    {
        EmuladorRede emulador(pasta, {});
        ASSERT_FALSE(emulador.endereco().empty());
        porta = std::stoi(emulador.endereco().substr(emulador.endereco().rfind(':') + 1));
    }
    const fs::path rastro = pasta / "recusa.txt";
    const std::string endereco = "tcp://127.0.0.1:" + std::to_string(porta);
    const Saida s = Ferramenta("KT772_RASTRO=" + rastro.string(), "-p " + endereco + " -f " + (pasta / "sessao.txt").string());
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.texto.find("cannot open " + endereco + ": Connection refused"), std::string::npos) << s.texto;
    const Saida r = Ferramenta("", "rastro " + rastro.string());
    EXPECT_NE(r.texto.find("= -1  connect failed: Connection refused"), std::string::npos) << r.texto;
    EXPECT_NE(r.texto.find("! connect failed: Connection refused (111)"), std::string::npos) << r.texto;
}

} // namespace
