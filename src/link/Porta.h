// The one serial port the library drives. Only Porta.cpp changes it.
#pragma once

#include <cstdint>

#include "link/platform/ServicosSerie.h"

namespace kt772 {

// Driver buffer sizes asked for at open, input and output.
inline constexpr uint32_t TamanhoBuffersPorta = 5120;
// XON and XOFF thresholds forced on the line.
inline constexpr uint16_t LimiteFluxo = 1280;

// The handle of the open port, or ManipuladorInvalido when none is open.
Manipulador PortaSerial();

// Lowers DTR and RTS and closes the open port: 1, or -1 when none was open
// (no code stored). VEL_FechaSerial is nothing but this.
int32_t FechaPorta();

} // namespace kt772
