// Text the tools print to a terminal: whatever bytes an argument, a batch
// line or a trace holds, no control byte reaches the terminal raw (an ESC
// sequence would move the cursor, recolour or retitle it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kt772pagina {

// UTF-8 kept; control characters (U+0000-U+001F, U+007F, U+0080-U+009F)
// and bytes that are no UTF-8 as \xHH, a C1 character by its two bytes.
std::string Visivel(std::string_view texto);
// The same, line by line: the line ends ('\n') kept.
std::string VisivelLinhas(std::string_view texto);

// A text the trace escaped as it does names, paths and the system's messages
// (\xHH for the bytes outside 0x20-0x7E): the bytes it stands for, shown as
// Visivel shows them, so that a UTF-8 path reads as letters.
std::string VisivelRastro(std::string_view texto);

// A text as the trace quotes it (\xHH for the bytes outside 0x20-0x7E): an
// escaped byte that the printer prints as a letter outside ASCII shows as
// that letter (\xa6 as Ç); every other escape stays; the rest as Visivel.
std::string LetrasRastro(std::string_view texto);

// Printer bytes as the printer prints them: its code page; '.' for control
// bytes and for bytes that print no known character.
std::string TextoImpressora(std::string_view bytes);

} // namespace kt772pagina
