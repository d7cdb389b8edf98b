// The one port the library drives. Only Porta.cpp changes it.
#pragma once

#include <cstdint>

#include "link/Transporte.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

// The open transport, or none.
Transporte* PortaAberta();

// The serial handle of the open port, or ManipuladorInvalido when none is
// open or it is not a serial port (for the tests that look at the device).
Manipulador PortaSerial();

// Lowers DTR and RTS and closes the open port: 1, or -1 when none was open
// (no code stored). VEL_FechaSerial is nothing but this.
int32_t FechaPorta();

} // namespace kt772
