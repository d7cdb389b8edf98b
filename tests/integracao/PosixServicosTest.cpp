// What the POSIX backend asks of the kernel, through the --wrap seam of
// ChamadasPosix.h: the modem lines, the rate a driver really put in force and
// the refusal of a port in use, none of which a pseudo-terminal can show.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Apoio.h"
#include "ChamadasPosix.h"
#include "link/Porta.h"

namespace kt772 {
namespace {

class KernelRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineServicos(nullptr);
        ReiniciaFila();
        char nome[128] = {};
        ASSERT_EQ(openpty(&mestre_, &escravo_, nome, nullptr, nullptr), 0) << std::strerror(errno);
        nome_ = nome;
        chamadas::Liga();
    }
    void TearDown() override
    {
        VEL_FechaSerial();
        chamadas::Desliga();
        if (escravo_ >= 0) close(escravo_);
        if (mestre_ >= 0) close(mestre_);
        ReiniciaFila();
    }

    int32_t Abre(const std::string& linha)
    {
        const std::string texto = nome_ + ":" + linha;
        return VEL_AbreSerial(texto.c_str());
    }

    static std::size_t DescritoresAbertos()
    {
        std::size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
            (void)e;
            ++n;
        }
        return n;
    }

    // Requests since the index marca that change a line or the settings.
    static std::size_t MudancasDesde(std::size_t marcaIoctl, std::size_t marcaTermios)
    {
        std::size_t n = chamadas::Configurados().size() - marcaTermios;
        const auto& r = chamadas::Ioctls();
        for (std::size_t i = marcaIoctl; i < r.size(); ++i) {
            const unsigned long p = r[i].pedido;
            if (p == TIOCMBIS || p == TIOCMBIC || p == TIOCMSET || p == TCSETS || p == TCSETSW ||
                p == TCSETSF || p == TCFLSH) {
                ++n;
            }
        }
        return n;
    }

    int mestre_ = -1;
    int escravo_ = -1;
    std::string nome_;
};

constexpr int DtrRts = TIOCM_DTR | TIOCM_RTS;

TEST_F(KernelRequests, DtrAndRtsUpWhileOpenAndDownBeforeTheClose)
{
    // Raised whatever the text says about them (short enough for the 30
    // characters read, whatever the pty's number).
    for (const char* linha : {"9600,n,8,1", "dtr=off rts=off"}) {
        SCOPED_TRACE(linha);
        ASSERT_EQ(Abre(linha), 1);
        const int fd = static_cast<int>(PortaSerial());
        EXPECT_EQ(chamadas::Linhas(fd) & DtrRts, DtrRts);
        ASSERT_EQ(VEL_FechaSerial(), 1);
        ASSERT_TRUE(chamadas::Fechado(fd));
        EXPECT_EQ(chamadas::LinhasAoFechar(fd) & DtrRts, 0);
    }
}

struct CasoVelocidade {
    const char* linha;
    uint32_t emVigor;  // what the driver reports after applying the settings
    int32_t resultado;
};

TEST_F(KernelRequests, RateInForceFarFromTheOneAskedFailsTheOpen)
{
    // Within 2 % a UART still understands the printer; beyond it, no.
    const CasoVelocidade casos[] = {
        {"250000,n,8,1", 230400, -1},
        {"250000,n,8,1", 251000, 1},
        {"9600,n,8,1", 4800, -1},
        {"9600,n,8,1", 9700, 1},
        {"115200,n,8,1", 112000, -1},
        {"115200,n,8,1", 113500, 1},
    };
    for (const CasoVelocidade& c : casos) {
        SCOPED_TRACE(std::string(c.linha) + " in force " + std::to_string(c.emVigor));
        VEL_FechaSerial();
        chamadas::DefineVelocidadeEmVigor(c.emVigor);
        EXPECT_EQ(Abre(c.linha), c.resultado);
        chamadas::DefineVelocidadeEmVigor(0);
    }
}

TEST_F(KernelRequests, PortInUseIsRefusedWithoutTouchingItsLine)
{
    ASSERT_EQ(Abre("9600,n,8,1"), 1);
    const int dono = static_cast<int>(PortaSerial());
    // A second opener as this user, and (when the tests run as root) as an
    // unprivileged one, for whom the kernel may refuse the open itself.
    ASSERT_EQ(fchmod(escravo_, 0666), 0);
    for (bool semPrivilegio : {false, true}) {
        SCOPED_TRACE(semPrivilegio ? "as nobody" : "as this user");
        if (semPrivilegio && geteuid() != 0) continue;  // this user has none already
        const std::size_t abertos = DescritoresAbertos();
        const std::size_t marcaIoctl = chamadas::Ioctls().size();
        const std::size_t marcaTermios = chamadas::Configurados().size();
        if (!semPrivilegio) {
            EXPECT_EQ(ServicosDaPlataforma().abre(nome_.c_str()), ManipuladorInvalido);
            EXPECT_EQ(MudancasDesde(marcaIoctl, marcaTermios), 0u);
            EXPECT_EQ(DescritoresAbertos(), abertos);
        } else {
            const pid_t filho = fork();
            ASSERT_GE(filho, 0);
            if (filho == 0) {
                int falhas = 0;
                if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
                if (ServicosDaPlataforma().abre(nome_.c_str()) != ManipuladorInvalido) falhas |= 1;
                if (MudancasDesde(marcaIoctl, marcaTermios) != 0) falhas |= 2;
                if (DescritoresAbertos() != abertos) falhas |= 4;
                _exit(falhas);
            }
            int estado = 0;
            ASSERT_EQ(waitpid(filho, &estado, 0), filho);
            ASSERT_TRUE(WIFEXITED(estado));
            EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: not refused, 2: the line was changed, 4: a descriptor left open";
        }
        EXPECT_EQ(chamadas::Linhas(dono) & DtrRts, DtrRts) << "the holder's lines were lowered";
    }
}

} // namespace
} // namespace kt772
