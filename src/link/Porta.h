// The one port the library drives. Only Porta.cpp changes it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "link/Transporte.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

// Of the application's settings text, the characters searched for the port
// name and those handed to the mode parser; the rest is never read.
inline constexpr std::size_t MaximoNomePorta = 29;
inline constexpr std::size_t MaximoTextoModo = 30;

// The open transport, or none.
Transporte* PortaAberta();

// The serial handle of the open port, or ManipuladorInvalido when none is
// open or it is not a serial port (for the tests that look at the device).
Manipulador PortaSerial();

// Lowers DTR and RTS and closes the open port: 1, or -1 when none was open
// (no code stored). VEL_FechaSerial is nothing but this.
int32_t FechaPorta();

} // namespace kt772
