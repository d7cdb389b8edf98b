// The printer's code page for text: which byte the printer prints each
// character with, and back. The library passes bytes through unchanged; the
// tools and the language bindings turn text into these bytes and replies back
// into text, all from the two tables in PaginaCodigo.cpp (the bindings are
// made from them by bindings/GeraBindings.py).
//
// - ASCII (U+0000 to U+007F) is itself, both ways.
// - The accented letters of the printer's accent table (printer bytes 0xA0 to
//   0xDF; À is 0xA1, Ç 0xA6, Ú 0xB7, ç 0xC6 ...) map to their byte and back.
// - Where that table gives a plain ASCII character for a printer byte (0xAF
//   reads as 'N', 0xB5 as 'O', 0xBD as an apostrophe, twelve bytes as a blank),
//   the character is sent as its ASCII byte and the printer byte only decodes
//   to it: ASCII text must reach the printer exactly as written, and what the
//   printer prints at those bytes is not known from the table.
// - Every other character has no printer byte: an encoding error, or, on
//   request, its letter without the accent (ñ as n, Ý as Y, ß as ss; any
//   other character '?'), or '?'.
// - Printer bytes 0x80 to 0x9F and 0xE0 to 0xFF print no known character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kt772pagina {

// What becomes of a character that has no printer byte.
enum class Substituicao {
    Recusa,        // an encoding error
    SemAcento,     // the letter without its accent; '?' for anything else
    Interrogacao,  // '?'
};

// The printer byte of one character, or nothing.
std::optional<uint8_t> ByteDe(char32_t caractere);

// The character a printer byte prints, or nothing (0x80-0x9F, 0xE0-0xFF).
std::optional<char32_t> CaractereDe(uint8_t byte);

// The unaccented ASCII letters for a letter without printer byte (ñ gives
// "n", ß "ss"); empty when there are none.
std::string_view LetraSemAcento(char32_t caractere);

struct Codificado {
    std::string bytes;       // the printer bytes (complete only when ok)
    bool ok = true;
    std::size_t posicao = 0; // on failure: offset in the input of the character refused
    std::string motivo;      // on failure: "invalid UTF-8", "U+00F1 has no printer byte"
};

// UTF-8 text in printer bytes. Invalid UTF-8 is refused under Recusa; under
// the other two each byte that starts no valid character becomes '?'.
Codificado Codifica(std::string_view utf8, Substituicao substituicao = Substituicao::Recusa);

// Printer bytes as UTF-8; a byte without a character becomes U+FFFD.
std::string Decodifica(std::string_view bytes);

// One UTF-8 character at texto[i]: its code point, and i moved past it.
// Nothing (and i moved past one byte) for an invalid sequence: a bad lead
// byte, a missing or bad continuation, an overlong form, a surrogate, or a
// code point above U+10FFFF.
std::optional<char32_t> LeUtf8(std::string_view texto, std::size_t& i);

// A code point in UTF-8.
void EscreveUtf8(std::string& saida, char32_t caractere);

} // namespace kt772pagina
