// A port whose holder died is free again, while it lived no one else got it.
// Holder and openers are processes of their own, without root's privileges
// (root passes the exclusive mode of a terminal, and would hide its faults),
// and the pty's master stays open throughout, as the virtual printer or a
// serial bridge keeps it.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <grp.h>
#include <pty.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kt772.h"

namespace kt772 {
namespace {

// Exit statuses of the child processes.
constexpr int Aberta = 10;
constexpr int Recusada = 11;
constexpr int SemUsuario = 12;

// Drops to nobody when running as root; an ordinary user stays as it is.
bool DeixaDeSerRoot()
{
    if (geteuid() != 0) return true;
    const passwd* pw = getpwnam("nobody");
    const uid_t uid = pw != nullptr ? pw->pw_uid : 65534;
    const gid_t gid = pw != nullptr ? pw->pw_gid : 65534;
    return setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0 && geteuid() != 0;
}

// A child process that runs corpo unprivileged and exits with its status.
template <class Corpo>
pid_t Processo(Corpo corpo)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!DeixaDeSerRoot()) _exit(SemUsuario);
        _exit(corpo());
    }
    return pid;
}

int Espera(pid_t pid)
{
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
    return -1;
}

enum class FimDetentor { Morto, SaiSemFechar };

struct CasoDetentor {
    const char* nome;
    FimDetentor fim;
};

void PrintTo(const CasoDetentor& c, std::ostream* os) { *os << c.nome; }

class AbandonedPort : public ::testing::TestWithParam<CasoDetentor> {
protected:
    void SetUp() override
    {
        char nome[128] = {};
        ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0) << std::strerror(errno);
        // The unprivileged processes must be able to open the slave at all.
        ASSERT_EQ(fchmod(escravo, 0666), 0);
        configuracao = std::string(nome) + ":9600,n,8,1";
        // Only the master stays with the test.
        close(escravo);
        escravo = -1;
    }

    void TearDown() override
    {
        if (detentor > 0) {
            kill(detentor, SIGKILL);
            Espera(detentor);
        }
        if (mestre >= 0) close(mestre);
    }

    // An opener of its own: Aberta or Recusada.
    int OutroAbre()
    {
        const std::string texto = configuracao;
        return Espera(Processo([&] { return VEL_AbreSerial(texto.c_str()) == 1 ? Aberta : Recusada; }));
    }

    // A holder of its own that opens the port, says so, and then either exits
    // without closing or waits for kill -9. False when it could not open.
    bool Detem(FimDetentor fim)
    {
        int aviso[2];
        if (pipe(aviso) != 0) return false;
        const std::string texto = configuracao;
        detentor = Processo([&] {
            close(aviso[0]);
            const char aberta = VEL_AbreSerial(texto.c_str()) == 1 ? 'a' : 'r';
            if (write(aviso[1], &aberta, 1) != 1) return Recusada;
            if (fim == FimDetentor::SaiSemFechar) return Aberta;  // the port still open
            for (;;) pause();
        });
        close(aviso[1]);
        char aberta = 0;
        const bool lida = read(aviso[0], &aberta, 1) == 1;
        close(aviso[0]);
        return lida && aberta == 'a';
    }

    int mestre = -1;
    int escravo = -1;
    pid_t detentor = -1;
    std::string configuracao;
};

TEST_P(AbandonedPort, IsReleasedWhenItsHolderDies)
{
    const CasoDetentor caso = GetParam();
    ASSERT_TRUE(Detem(caso.fim)) << "the holder could not open the port";

    if (caso.fim == FimDetentor::Morto) {
        // Exclusive while the holder lives.
        EXPECT_EQ(OutroAbre(), Recusada) << "a second holder got the port";
        ASSERT_EQ(kill(detentor, SIGKILL), 0);
        EXPECT_EQ(Espera(detentor), 128 + SIGKILL);
    } else {
        EXPECT_EQ(Espera(detentor), Aberta);
    }
    detentor = -1;

    // Free again for the next holder, and exclusive again in its hands.
    ASSERT_TRUE(Detem(FimDetentor::Morto)) << "the port stayed refused after its holder died";
    EXPECT_EQ(OutroAbre(), Recusada) << "the new holder does not have the port to itself";
}

INSTANTIATE_TEST_SUITE_P(Cases, AbandonedPort,
    ::testing::Values(CasoDetentor{"KilledWithSignal9", FimDetentor::Morto},
                      CasoDetentor{"ExitsWithoutClosing", FimDetentor::SaiSemFechar}),
    [](const ::testing::TestParamInfo<CasoDetentor>& info) { return std::string(info.param.nome); });

// The unprivileged user itself is part of the test: as root the exclusive
// mode of a terminal never refuses, and a stale one would go unseen.
TEST_F(AbandonedPort, ProcessesRunWithoutPrivilege)
{
    const pid_t pid = Processo([] { return geteuid() != 0 ? Aberta : Recusada; });
    EXPECT_EQ(Espera(pid), Aberta);
}

} // namespace
} // namespace kt772
