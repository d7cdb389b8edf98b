// Free baud rates through termios2 (Linux only).
#include "link/platform/PosixVelocidadeLivre.h"

#if defined(__linux__)
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <sys/ioctl.h>
#endif

namespace kt772 {

#if defined(__linux__)

// Both directions go through the kernel's termios2 block: setting a rate rewrites only the speed
// fields of the block just read, so framing and flow control applied earlier by tcsetattr stay in
// force.
bool DefineVelocidadeLivre(int fd, uint32_t baud)
{
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return false;
    // The old speed codes must go before BOTHER is or-ed in, for output and, shifted by IBSHIFT,
    // for input.
    t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = baud;
    t.c_ospeed = baud;
    return ioctl(fd, TCSETS2, &t) == 0;
}

bool LeVelocidadeLivre(int fd, uint32_t& baud)
{
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return false;
    baud = t.c_ospeed;
    return true;
}

#else

bool DefineVelocidadeLivre(int, uint32_t) { return false; }
bool LeVelocidadeLivre(int, uint32_t&) { return false; }

#endif

} // namespace kt772
