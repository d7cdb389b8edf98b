// The library's tcp:// and rfc2217:// ports through the port map: the demo
// session over ser2net and over the virtual printer's own TCP port gives the
// tape it gives on a pseudo-terminal; the rate asked for is in force on the
// far side; every byte value crosses; and the network's faults end calls as
// a serial line's do.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <future>

#include "ClienteTelnet.h"
#include "Emulador.h"

using namespace kt772rede;

namespace {

// The port map is read once a process, before the first call: each COMn gets
// its loopback port now, and each test starts its servers on the ones it uses.
enum Vaga { Ser2netRfc2217 = 1, Ser2netTcp, EmuladorRfc2217, Recusada, Silenciosa, Lenta, EmuladorTcp };
int PortaDa(Vaga v);

const bool Mapeadas = [] {
    std::signal(SIGPIPE, SIG_IGN);
    const char* esquemas[] = {"", "rfc2217", "tcp", "rfc2217", "tcp", "tcp", "rfc2217", "tcp"};
    for (int n = Ser2netRfc2217; n <= EmuladorTcp; ++n) {
        const std::string valor = std::string(esquemas[n]) + "://127.0.0.1:" + std::to_string(PortaLivre());
        setenv(("KT772_COM" + std::to_string(n)).c_str(), valor.c_str(), 1);
    }
    return true;
}();

int PortaDa(Vaga v)
{
    const std::string valor = std::getenv(("KT772_COM" + std::to_string(int(v))).c_str());
    return std::stoi(valor.substr(valor.rfind(':') + 1));
}

std::string Com(Vaga v, const std::string& ajustes = "9600,n,8,1")
{
    return "COM" + std::to_string(int(v)) + ":" + ajustes;
}

long Ms(Relogio::time_point desde)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - desde).count());
}

bool PrecisaSer2net()
{
    if (Ser2net::Existe()) return true;
    if (std::getenv("KT772_EXIGE_SER2NET")) ADD_FAILURE() << Ser2net::Programa() << " is not there";
    return false;
}

// The options of a virtual printer whose tape is the same from run to run.
std::vector<std::string> Impressora(const std::string& bobina, std::vector<std::string> mais = {})
{
    std::vector<std::string> o{"--tape", bobina, "--clock", "020127100000", "--clock-stopped"};
    o.insert(o.end(), mais.begin(), mais.end());
    return o;
}

// The demo's session through the command-line tool (a process of its own, so
// the port map is read again): the calls' output, its status aside.
kt772e2e::Saida SessaoDemo(const std::string& porta)
{
    return kt772e2e::ExecutaComando(std::string(KT772_FERRAMENTA) + " -p " + porta + " -f " KT772_DEMO_SESSAO " 2>&1");
}

// kt772-emu --listen on the port of a slot, as a process.
class EmuladorRede {
public:
    // programa: the emulator's command line before its options (wine and kt772-emu.exe, say).
    EmuladorRede(int porta, std::vector<std::string> opcoes, const std::string& pasta,
                 std::vector<std::string> programa = {KT772_EMULADOR})
        : pasta_(pasta)
    {
        std::vector<std::string> args = programa;
        args.insert(args.end(), {"--listen", "127.0.0.1:" + std::to_string(porta)});
        args.insert(args.end(), opcoes.begin(), opcoes.end());
        pid_ = kt772teste::IniciaProcesso(args, "", pasta_ + "/emu.log", true);
        // Up to 30 s: Wine takes its time to start a prefix.
        for (int i = 0; i < 3000 && pid_ > 0 && !Escutando(porta); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pronto = Escutando(porta);
    }
    ~EmuladorRede()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    std::string registro() const { return Conteudo(pasta_ + "/emu.log"); }
    bool pronto = false;

private:
    std::string pasta_;
    pid_t pid_ = -1;
};

class Rede : public ::testing::Test {
protected:
    void SetUp() override { pasta_ = PastaTemporaria(); }
    void TearDown() override
    {
        VEL_FechaSerial();
        kt772e2e::Blocos();
        servidor_.reset();
        emulador_.reset();
        std::system(("rm -rf " + pasta_).c_str());
    }
    // A printer on a pseudo-terminal with ser2net before it.
    void ser2netNaFrente(std::vector<std::string> opcoes = {})
    {
        emulador_ = std::make_unique<kt772e2e::Emulador>(kt772e2e::LinkUnico(), Impressora(bobina(), opcoes));
        ASSERT_TRUE(emulador_->pronto()) << emulador_->registro();
        servidor_ = std::make_unique<Ser2net>(kt772e2e::LinkUnico(), pasta_, PortaDa(Ser2netRfc2217), PortaDa(Ser2netTcp));
        ASSERT_TRUE(servidor_->inicia()) << servidor_->erros();
    }
    std::string bobina() const { return pasta_ + "/bobina.txt"; }
    std::string pasta_;
    std::unique_ptr<kt772e2e::Emulador> emulador_;
    std::unique_ptr<Ser2net> servidor_;
};

// The tape and the calls' output of the demo on a pseudo-terminal, the reference.
struct Referencia {
    std::string bobina;
    kt772e2e::Saida sessao;
};
Referencia DemoNoPty(const std::string& pasta)
{
    const std::string bobina = pasta + "/referencia.txt";
    kt772e2e::Emulador e(kt772e2e::LinkUnico(7), Impressora(bobina));
    const kt772e2e::Saida s = SessaoDemo(e.configuracao());
    e.para();
    return {Conteudo(bobina), s};
}

} // namespace

TEST_F(Rede, TheDemoGivesTheSameTapeOverEveryRoadAsOnAPseudoTerminal)
{
    if (!PrecisaSer2net()) GTEST_SKIP() << "no ser2net";
    const Referencia ref = DemoNoPty(pasta_);
    ASSERT_NE(ref.bobina.find("LEITURA X"), std::string::npos) << ref.sessao.texto;
    for (Vaga v : {Ser2netRfc2217, Ser2netTcp}) {
        SCOPED_TRACE(v == Ser2netRfc2217 ? "ser2net telnet(rfc2217)" : "ser2net tcp");
        ser2netNaFrente();
        const kt772e2e::Saida s = SessaoDemo(Com(v));
        EXPECT_EQ(s.status, ref.sessao.status) << s.texto;
        EXPECT_EQ(s.texto, ref.sessao.texto);
        EXPECT_EQ(Conteudo(bobina()), ref.bobina) << s.texto;
        servidor_.reset();
        emulador_.reset();
        unlink(bobina().c_str());
    }
    {
        SCOPED_TRACE("kt772-emu --listen --rfc2217, through a link 50 ms slow each way");
        EmuladorRede e(PortaDa(EmuladorRfc2217), Impressora(bobina(), {"--rfc2217"}), pasta_);
        ASSERT_TRUE(e.pronto) << e.registro();
        Atrasador lento(PortaDa(EmuladorRfc2217), std::chrono::milliseconds(50));
        setenv("KT772_COM6", ("rfc2217://127.0.0.1:" + std::to_string(lento.porta)).c_str(), 1);
        const kt772e2e::Saida s = SessaoDemo(Com(Lenta));
        EXPECT_EQ(s.status, ref.sessao.status) << s.texto;
        EXPECT_EQ(s.texto, ref.sessao.texto);
        EXPECT_EQ(Conteudo(bobina()), ref.bobina) << s.texto << e.registro();
        unlink(bobina().c_str());
    }
    if (const char* exe = std::getenv("KT772_EMULADOR_WINDOWS"); exe && *exe) {
        SCOPED_TRACE("kt772-emu.exe --listen --rfc2217 under Wine");
        // Wine's Z: drive is the Linux root; the Windows tape ends its lines with CR LF.
        EmuladorRede e(PortaDa(EmuladorRfc2217), Impressora("Z:" + bobina(), {"--rfc2217"}), pasta_, {"wine", exe});
        ASSERT_TRUE(e.pronto) << e.registro();
        const kt772e2e::Saida s = SessaoDemo(Com(EmuladorRfc2217));
        EXPECT_EQ(s.status, ref.sessao.status) << s.texto;
        EXPECT_EQ(s.texto, ref.sessao.texto);
        std::string fita = Conteudo(bobina());
        fita.erase(std::remove(fita.begin(), fita.end(), '\r'), fita.end());
        EXPECT_EQ(fita, ref.bobina) << s.texto << e.registro();
        unlink(bobina().c_str());
    } else if (std::getenv("KT772_EXIGE_WINE")) {
        ADD_FAILURE() << "KT772_EMULADOR_WINDOWS names no kt772-emu.exe";
    }
    {
        SCOPED_TRACE("kt772-emu --listen, raw");
        EmuladorRede e(PortaDa(EmuladorTcp), Impressora(bobina()), pasta_);
        ASSERT_TRUE(e.pronto) << e.registro();
        const kt772e2e::Saida s = SessaoDemo(Com(EmuladorTcp));
        EXPECT_EQ(s.status, ref.sessao.status) << s.texto;
        EXPECT_EQ(s.texto, ref.sessao.texto);
        EXPECT_EQ(Conteudo(bobina()), ref.bobina) << s.texto;
    }
}

TEST_F(Rede, TheRateAskedForIsInForceOnTheFarPseudoTerminal)
{
    if (!PrecisaSer2net()) GTEST_SKIP() << "no ser2net";
    ser2netNaFrente();
    ASSERT_EQ(VEL_AbreSerial(Com(Ser2netRfc2217, "19200,e,7,2").c_str()), 1) << servidor_->erros();
    // Read while the library holds the line: ser2net puts its own settings back when the client goes.
    EXPECT_EQ(VelocidadeEmVigor(kt772e2e::LinkUnico()), B19200);
    const auto ajustes = servidor_->ajustes();
    ASSERT_FALSE(ajustes.empty());
    EXPECT_EQ(ajustes.back(), "baud=19200 csize=7 parity=E stop=2");
    EXPECT_EQ(VEL_LeIdent('1'), 1);
    EXPECT_EQ(kt772e2e::Blocos().size(), 1u);
}

TEST_F(Rede, EveryByteValueCrossesTheLibraryAndSer2netBothWays)
{
    if (!PrecisaSer2net()) GTEST_SKIP() << "no ser2net";
    PtyTeste pty;
    servidor_ = std::make_unique<Ser2net>(pty.caminho, pasta_, PortaDa(Ser2netRfc2217), PortaDa(Ser2netTcp));
    ASSERT_TRUE(servidor_->inicia()) << servidor_->erros();
    const Bytes todos = TodosOsBytes();
    const std::string quadro(todos.begin(), todos.end());
    for (Vaga v : {Ser2netRfc2217, Ser2netTcp}) {
        SCOPED_TRACE(v == Ser2netRfc2217 ? "telnet(rfc2217)" : "tcp");
        ASSERT_EQ(VEL_AbreSerial(Com(v).c_str()), 1);
        Recebe(pty.mestre, 50);
        // Out: the frame reaches the device as it stands. Back: one block of the same bytes.
        auto resposta = std::async(std::launch::async, [&] {
            const Bytes chegou = Recebe(pty.mestre, 2000, todos.size());
            EnviaTudo(pty.mestre, todos);
            return chegou;
        });
        EXPECT_EQ(VEL_Envia(quadro.data(), uint32_t(quadro.size()), '1'), 1);
        EXPECT_EQ(resposta.get(), todos);
        const auto blocos = kt772e2e::Blocos();
        ASSERT_EQ(blocos.size(), 1u);
        EXPECT_EQ(blocos[0], quadro);
        VEL_FechaSerial();
        // ser2net frees the device a moment after the client goes; until then
        // another accepter's client is told "Port's device already in use".
        std::this_thread::sleep_for(std::chrono::milliseconds(200));   // 20 ms here
    }
}

// ser2net goes away while the library waits for the printer: the call ends
// within one poll (nowhere near the budget), the blocks already stored stay,
// and once ser2net is back the next open works.
TEST_F(Rede, Ser2netStoppedMidReplyEndsTheCallAndTheNextOpenWorks)
{
    if (!PrecisaSer2net()) GTEST_SKIP() << "no ser2net";
    struct Caso {
        char modo;
        int sinal;
        std::vector<std::string> opcoes;
    } casos[] = {
        // '1': the reply 800 ms late; '2': the X reading's bursts 800 ms apart.
        {'1', SIGTERM, {"--delay", "800"}},
        {'2', SIGKILL, {"--gap", "800"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("mode ") + c.modo);
        ser2netNaFrente(c.opcoes);
        ASSERT_EQ(VEL_AbreSerial(Com(Ser2netRfc2217).c_str()), 1) << servidor_->erros();
        if (c.modo == '1') {
            ASSERT_EQ(VEL_LeVersao('1'), 1);   // a block stored before the failure
        }
        auto chamada = std::async(std::launch::async, [&] {
            const int32_t r = c.modo == '1' ? VEL_LeIdent('1') : VEL_LeituraX('2');
            return std::make_pair(r, errno);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const auto parada = Relogio::now();
        servidor_->para(c.sinal);
        ASSERT_EQ(chamada.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the call did not end";
        const long depois = Ms(parada);
        const auto [r, erro] = chamada.get();
        EXPECT_EQ(r, -1);
        EXPECT_NE(erro, 0) << "the system's reason";
        EXPECT_LT(depois, 500) << "one poll is 100 ms; the reply was due 800 ms on";
        const auto blocos = kt772e2e::Blocos();
        ASSERT_EQ(blocos.size(), 1u) << "the block stored before ser2net went";
        EXPECT_EQ(blocos[0][0], '\x06');
        VEL_FechaSerial();
        ASSERT_TRUE(servidor_->inicia()) << servidor_->erros();
        ASSERT_EQ(VEL_AbreSerial(Com(Ser2netRfc2217).c_str()), 1) << servidor_->erros();
        EXPECT_EQ(VEL_LeVersao('1'), 1);
        kt772e2e::Blocos();
        VEL_FechaSerial();
        servidor_.reset();
        emulador_.reset();
    }
}

TEST_F(Rede, NothingListeningIsRefusedAtOnce)
{
    const auto inicio = Relogio::now();
    errno = 0;
    EXPECT_EQ(VEL_AbreSerial(Com(Recusada).c_str()), -1);
    EXPECT_EQ(errno, ECONNREFUSED) << std::strerror(errno);
    EXPECT_LT(Ms(inicio), 500) << "at once, not at the connect bound";
}

// An address that takes no connection (a listening socket whose queue is full
// and which never accepts: its SYNs go unanswered, as behind a firewall that
// drops them) ends the open at the connect bound, not later.
TEST_F(Rede, ASilentAddressEndsTheOpenWithinTheConnectBound)
{
    const int escuta = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(PortaDa(Silenciosa)));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(escuta, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << std::strerror(errno);
    ASSERT_EQ(listen(escuta, 0), 0);
    const int enche = Conecta(PortaDa(Silenciosa));   // the one place of the queue taken
    ASSERT_GE(enche, 0);
    const auto inicio = Relogio::now();
    EXPECT_EQ(VEL_AbreSerial(Com(Silenciosa).c_str()), -1);
    const long ms = Ms(inicio);
    EXPECT_GE(ms, 4500) << "it gave up before the bound";
    EXPECT_LT(ms, 5500) << "the bound is 5 s";
    EXPECT_NE(errno, 0);
    close(enche);
    close(escuta);
}

// The same behind a firewall: in a network namespace of the test's own, an
// nftables rule drops every packet to the port, so not even a refusal comes
// back. Needs the right to make namespaces (root); skipped without it.
TEST_F(Rede, AnAddressWhosePacketsAreDroppedEndsTheOpenWithinTheConnectBound)
{
    if (system("unshare -n true 2>/dev/null") != 0 || system("command -v nft >/dev/null") != 0)
        GTEST_SKIP() << "no network namespace of our own here (unshare -n needs root) or no nft";
    const std::string porta = std::to_string(PortaDa(Silenciosa));
    const std::string comando = "unshare -n sh -c 'ip link set lo up && nft add table inet kt772 && "
                                "nft add chain inet kt772 saida \"{ type filter hook output priority 0; }\" && "
                                "nft add rule inet kt772 saida tcp dport " + porta + " drop && "
                                "KT772_COM5=tcp://127.0.0.1:" + porta + " " KT772_FERRAMENTA " -p COM5 LeIdent 1' 2>&1";
    const auto inicio = Relogio::now();
    const kt772e2e::Saida s = kt772e2e::ExecutaComando(comando);
    const long ms = Ms(inicio);
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_NE(s.texto.find("Connection timed out"), std::string::npos) << s.texto;
    EXPECT_GE(ms, 4500) << s.texto;
    EXPECT_LT(ms, 6000) << s.texto;
}
