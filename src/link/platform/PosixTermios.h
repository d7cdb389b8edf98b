// How line settings map onto termios, apart from any device, so that the
// mapping can be checked on its own.
#pragma once

#include <termios.h>

#include "link/platform/ServicosSerie.h"

namespace kt772 {

// Puts c on top of t: raw bytes both ways, receiver on, modem-status lines
// ignored, reads that never wait on a non-blocking descriptor. False when
// termios has no form for c (0 baud, 1.5 stop bits with more than 5 data bits,
// mark or space parity without CMSPAR, a rate without a B constant off Linux).
// velocidadeLivre: the rate has no B constant; t then carries B38400 and the
// rate itself goes on with DefineVelocidadeLivre after tcsetattr.
bool MontaTermios(const ConfiguracaoLinha& c, termios& t, bool& velocidadeLivre);

// The members that termios holds, read from t on top of aplicada (the settings
// applied last, for the members termios has no form for). The baud rate is read
// apart: a free rate needs the device.
ConfiguracaoLinha LeTermios(const termios& t, const ConfiguracaoLinha& aplicada);

// The rate of a B constant, 0 when speed is none of them (BOTHER).
uint32_t BaudDoCodigo(speed_t codigo);

} // namespace kt772
