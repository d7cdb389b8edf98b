// The device-mode text that follows the port name in the settings of
// VEL_AbreSerial, for platforms without a parser of their own.
//
//   [prefix] baud,parity,data,stop[,x|,p]          "COM1:9600,n,8,1"
//   [prefix] key=value key=value ...               "baud=9600 parity=n data=8"
//
// The prefix is "COMn" (n 1 to 256) followed by ':' or a blank, or, on POSIX,
// the port path itself up to its first ':' ("/dev/ttyUSB0:9600,n,8,1") or a
// bare device name followed by ':' ("ttyUSB0:9600,n,8,1"). A text that names
// the port only changes nothing and is accepted.
#pragma once

#include "link/platform/ServicosSerie.h"

namespace kt772 {

// Changes only the members the text names (a key=value text without stop= also
// resets the stop bits: 1, or 2 at 110 baud). Parity checking is never switched
// on. False, with the settings untouched, when the text is malformed.
bool InterpretaModoDispositivo(const char* texto, ConfiguracaoLinha& configuracao);

} // namespace kt772
