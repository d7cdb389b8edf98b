// The POSIX backend's reasons for a failure, on real pseudo-terminals, and the
// pty rule for tcsetattr's EINVAL (planted by an interposed tcsetattr, as
// Debian's C library gives it).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "Apoio.h"

namespace {

// What the interposed tcsetattr does: pass the call through, or apply it and
// still answer EINVAL (with the rate asked for, or with another one in force).
enum class Recusa { Nenhuma, AplicadaMasRecusada, OutraVelocidade };
Recusa ModoRecusa = Recusa::Nenhuma;

} // namespace

extern "C" int tcsetattr(int fd, int acao, const struct termios* t)
{
    using Real = int (*)(int, int, const struct termios*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "tcsetattr"));
    if (ModoRecusa == Recusa::Nenhuma) return real(fd, acao, t);
    struct termios copia = *t;
    if (ModoRecusa == Recusa::OutraVelocidade) {
        cfsetispeed(&copia, B1200);
        cfsetospeed(&copia, B1200);
    }
    real(fd, acao, &copia);
    errno = EINVAL;
    return -1;
}

namespace kt772 {
namespace {

class SystemErrorOnPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefineServicos(nullptr);
        char nome[128] = {};
        ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
        caminho = nome;
    }
    void TearDown() override
    {
        ModoRecusa = Recusa::Nenhuma;
        VEL_FechaSerial();
        ReiniciaFila();
        if (mestre >= 0) close(mestre);
        close(escravo);
    }
    int32_t Abre(const std::string& linha = "9600,n,8,1")
    {
        errno = 0;
        return VEL_AbreSerial((caminho + ":" + linha).c_str());
    }

    int mestre = -1, escravo = -1;
    std::string caminho;
};

TEST_F(SystemErrorOnPty, RefusedSettingsOnAPtyCountWhenTheRateReadsBackRight)
{
    ModoRecusa = Recusa::AplicadaMasRecusada;
    EXPECT_EQ(Abre("9600,e,7,1"), 1);
}

TEST_F(SystemErrorOnPty, RefusedSettingsWithAnotherRateInForceStillFail)
{
    ModoRecusa = Recusa::OutraVelocidade;
    EXPECT_EQ(Abre("9600,e,7,1"), -1);
    EXPECT_EQ(errno, EINVAL);
}

TEST_F(SystemErrorOnPty, MissingDevice)
{
    errno = 0;
    EXPECT_EQ(VEL_AbreSerial("/dev/kt772-no-such-port:9600,n,8,1"), -1);
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(SystemErrorOnPty, NotATerminal)
{
    char modelo[] = "/tmp/kt772fileXXXXXX";
    const int fd = mkstemp(modelo);
    ASSERT_GE(fd, 0);
    close(fd);
    errno = 0;
    EXPECT_EQ(VEL_AbreSerial((std::string(modelo) + ":9600,n,8,1").c_str()), -1);
    EXPECT_EQ(errno, ENOTTY);
    VEL_FechaSerial();
    unlink(modelo);
}

TEST_F(SystemErrorOnPty, PortHeldByAnotherProcessIsBusy)
{
    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // The other program: holds the port until told to go.
        const char ok = VEL_AbreSerial((caminho + ":9600,n,8,1").c_str()) == 1 ? 'y' : 'n';
        if (write(canal[1], &ok, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(canal[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    EXPECT_EQ(Abre(), -1);
    EXPECT_EQ(errno, EBUSY) << std::strerror(errno);
    kill(filho, SIGKILL);
    waitpid(filho, nullptr, 0);
    close(canal[0]);
    close(canal[1]);
    // Gone with its holder.
    EXPECT_EQ(Abre(), 1);
}

TEST_F(SystemErrorOnPty, HangUpDuringAReadIsAnIoError)
{
    ASSERT_EQ(Abre(), 1);
    std::thread impressora([this] {
        uint8_t quadro[2];
        for (std::size_t n = 0; n < sizeof quadro;) {
            const ssize_t r = read(mestre, quadro + n, sizeof quadro - n);
            if (r <= 0) return;
            n += static_cast<std::size_t>(r);
        }
        if (write(mestre, "part", 4) != 4) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        close(mestre);  // the line goes before the reply ends
        mestre = -1;
    });
    close(escravo);  // only the library's descriptor keeps the slave side
    escravo = open("/dev/null", O_RDONLY);
    errno = 0;
    const int32_t r = VEL_Envia("\x1b\x50", 2, '2');
    const int e = errno;
    impressora.join();
    EXPECT_EQ(r, -1);
    EXPECT_EQ(e, EIO) << std::strerror(e);
}

TEST_F(SystemErrorOnPty, BareNameIsADeviceUnderDev)
{
    // "ptmx" is no file of the working folder: the name means /dev/ptmx.
    ASSERT_EQ(chdir("/tmp"), 0);
    EXPECT_EQ(VEL_AbreSerial("ptmx:9600,n,8,1"), 1) << std::strerror(errno);
}

} // namespace
} // namespace kt772
