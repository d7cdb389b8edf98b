// Baud rates that have no B constant in termios. On Linux they go through
// termios2 with BOTHER, which cannot share a translation unit with <termios.h>.
#pragma once

#include <cstdint>

namespace kt772 {

// Sets both speeds of fd to baud. False where the platform has no way to.
bool DefineVelocidadeLivre(int fd, uint32_t baud);
// The output speed in force, in baud. False where the platform cannot tell.
bool LeVelocidadeLivre(int fd, uint32_t& baud);

} // namespace kt772
