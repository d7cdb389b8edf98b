// What the POSIX backend asks of the kernel, seen from the test program: the
// integration tests link with --wrap for ioctl, tcgetattr, tcsetattr and close
// (tests/CMakeLists.txt), so every such call of the library passes through
// here on its way to the C library. Off by default: calls pass unchanged.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace kt772::chamadas {

struct Ioctl {
    int fd;
    unsigned long pedido;
    int linhas;  // the TIOCM_ bits given to TIOCMBIS, TIOCMBIC or TIOCMSET
};

// Switches the seam on: modem lines on every descriptor (a pty has none) and
// the records below start empty.
void Liga();
// Back to plain pass-through; forgets everything.
void Desliga();

// The rate a driver puts in force whatever it was asked for (0: the one asked).
void DefineVelocidadeEmVigor(uint32_t baud);

// The modem lines of fd as the library left them; and as they stood when fd was closed.
int Linhas(int fd);
int LinhasAoFechar(int fd);
bool Fechado(int fd);

const std::vector<Ioctl>& Ioctls();
// Descriptors given to tcsetattr, in order.
const std::vector<int>& Configurados();

} // namespace kt772::chamadas
