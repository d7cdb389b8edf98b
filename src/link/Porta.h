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
// (no code stored).
int32_t FechaPorta();

// Reattaching after a hang-up (the religar setting; off, neither does anything):
// The port for a call that needs it: the open one, or, when a hang-up closed
// it, the same port text reopened with the same settings, one attempt per
// call. nullptr when there is none; religando then tells that the reopen
// failed (the system's reason kept, no code stored), else no port was open.
Transporte* PortaParaChamada(bool& religando);
// After a failed write or read: when the failure is a hang-up, the dead port
// is closed at once (the system frees its name) and reopened at the next
// call. The system's error code is kept.
void FalhaNaPorta();

} // namespace kt772
