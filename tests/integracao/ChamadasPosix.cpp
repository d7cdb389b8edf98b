// The wrapped calls of ChamadasPosix.h. Modem lines are kept per descriptor;
// a forced rate shows in what tcgetattr and TCGETS2 report.
//
// The kernel's termios headers, not <termios.h> (the two cannot meet in one
// file): the C library's struct termios begins with the same four flag
// words, which is all that is touched here.
#include "ChamadasPosix.h"

#include <cstdarg>

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <sys/ioctl.h>

extern "C" {
int __real_ioctl(int fd, unsigned long pedido, ...);
int __real_tcgetattr(int fd, struct termios* t);
int __real_tcsetattr(int fd, int quando, const struct termios* t);
int __real_close(int fd);
}

namespace kt772::chamadas {
namespace {

bool Ligado = false;
uint32_t VelocidadeEmVigor = 0;
std::map<int, int> LinhasPorFd;
std::map<int, int> LinhasNoFecho;
std::vector<Ioctl> Registro;
std::vector<int> Tcsetattr;

} // namespace

void Liga()
{
    Desliga();
    Ligado = true;
}

void Desliga()
{
    Ligado = false;
    VelocidadeEmVigor = 0;
    LinhasPorFd.clear();
    LinhasNoFecho.clear();
    Registro.clear();
    Tcsetattr.clear();
}

void DefineVelocidadeEmVigor(uint32_t baud) { VelocidadeEmVigor = baud; }
int Linhas(int fd) { return LinhasPorFd.count(fd) ? LinhasPorFd[fd] : 0; }
int LinhasAoFechar(int fd) { return LinhasNoFecho.count(fd) ? LinhasNoFecho[fd] : -1; }
bool Fechado(int fd) { return LinhasNoFecho.count(fd) != 0; }
const std::vector<Ioctl>& Ioctls() { return Registro; }
const std::vector<int>& Configurados() { return Tcsetattr; }

} // namespace kt772::chamadas

using namespace kt772::chamadas;

extern "C" int __wrap_ioctl(int fd, unsigned long pedido, ...)
{
    va_list va;
    va_start(va, pedido);
    void* arg = va_arg(va, void*);
    va_end(va);
    if (!Ligado) return __real_ioctl(fd, pedido, arg);

    int* linhas = static_cast<int*>(arg);
    switch (pedido) {
    case TIOCMBIS:
        Registro.push_back({fd, pedido, *linhas});
        LinhasPorFd[fd] |= *linhas;
        return 0;
    case TIOCMBIC:
        Registro.push_back({fd, pedido, *linhas});
        LinhasPorFd[fd] &= ~*linhas;
        return 0;
    case TIOCMSET:
        Registro.push_back({fd, pedido, *linhas});
        LinhasPorFd[fd] = *linhas;
        return 0;
    case TIOCMGET:
        Registro.push_back({fd, pedido, 0});
        *linhas = LinhasPorFd[fd];
        return 0;
    default:
        break;
    }
    Registro.push_back({fd, pedido, 0});
    int r = __real_ioctl(fd, pedido, arg);
    if (r == 0 && pedido == TCGETS2 && VelocidadeEmVigor != 0) {
        auto* t = static_cast<termios2*>(arg);
        t->c_cflag = (t->c_cflag & ~CBAUD) | BOTHER;
        t->c_ospeed = VelocidadeEmVigor;
        t->c_ispeed = VelocidadeEmVigor;
    }
    return r;
}

extern "C" int __wrap_tcgetattr(int fd, struct termios* t)
{
    int r = __real_tcgetattr(fd, t);
    // BOTHER: the rate is then read with TCGETS2, which reports the forced one.
    if (r == 0 && Ligado && VelocidadeEmVigor != 0) t->c_cflag = (t->c_cflag & ~CBAUD) | BOTHER;
    return r;
}

extern "C" int __wrap_tcsetattr(int fd, int quando, const struct termios* t)
{
    if (Ligado) Tcsetattr.push_back(fd);
    return __real_tcsetattr(fd, quando, t);
}

extern "C" int __wrap_close(int fd)
{
    if (Ligado) LinhasNoFecho[fd] = LinhasPorFd.count(fd) ? LinhasPorFd[fd] : 0;
    return __real_close(fd);
}
