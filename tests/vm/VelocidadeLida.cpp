// The rate a terminal has in force, read with termios2: also the rates that
// have no B constant. Apart from the other sources, since <asm/termbits.h>
// and <termios.h> cannot meet in one file.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cstdint>

uint32_t VelocidadeEmVigor(int fd)
{
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return 0;
    return t.c_ospeed;
}
