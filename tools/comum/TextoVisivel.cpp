/*
 * Makes text and printer bytes fit to show, with control characters and invalid bytes written as
 * \xhh or as a dot. Visivel does this for UTF-8, and the line and trace variants cut or unescape
 * their input and pass the pieces to it. Bytes in the printer's code page go through CaractereDe
 * instead.
 */
#include "TextoVisivel.h"

#include <algorithm>
#include <optional>

#include "PaginaCodigo.h"

namespace kt772pagina {
namespace {

void Escapa(std::string& s, uint8_t b)
{
    static constexpr char Hexa[] = "0123456789abcdef";
    s += "\\x";
    s += Hexa[b >> 4];
    s += Hexa[b & 15];
}

int ValorHexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The printer's letter for b, when it is one outside ASCII.
std::optional<char32_t> Letra(uint8_t b)
{
    const std::optional<char32_t> c = CaractereDe(b);
    // Bytes that the table gives as plain ASCII are left out, so LetrasRastro keeps 0xAF as \xaf
    // and not as N.
    if (c && *c >= 0xA0) return c;
    return std::nullopt;
}

} // namespace

std::string Visivel(std::string_view texto)
{
    std::string s;
    s.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t inicio = i;
        const std::optional<char32_t> c = LeUtf8(texto, i);
        if (c && *c >= 0x20 && *c != 0x7F && !(*c >= 0x80 && *c <= 0x9F)) {
            s.append(texto.substr(inicio, i - inicio));
        } else {
            // An invalid sequence advances i by one byte, but a valid control character may take
            // two: U+0085 becomes \xc2\x85.
            for (std::size_t k = inicio; k < i; ++k) Escapa(s, static_cast<uint8_t>(texto[k]));
        }
    }
    return s;
}

std::string VisivelLinhas(std::string_view texto)
{
    std::string s;
    // The <= gives the text after a final newline its own, empty, turn; i = fim + 1 then ends the
    // loop.
    for (std::size_t i = 0; i <= texto.size();) {
        const std::size_t fim = std::min(texto.find('\n', i), texto.size());
        s += Visivel(texto.substr(i, fim - i));
        if (fim < texto.size()) s += '\n';
        i = fim + 1;
    }
    return s;
}

std::string VisivelRastro(std::string_view texto)
{
    std::string bytes;
    for (std::size_t i = 0; i < texto.size();) {
        if (texto[i] == '\\' && i + 3 < texto.size() && texto[i + 1] == 'x' && ValorHexa(texto[i + 2]) >= 0 &&
            ValorHexa(texto[i + 3]) >= 0) {
            bytes += static_cast<char>(ValorHexa(texto[i + 2]) * 16 + ValorHexa(texto[i + 3]));
            i += 4;
        } else {
            bytes += texto[i++];
        }
    }
    // Escapes are joined into bytes first, so \xc3\xa9 shows as one letter, while bytes that form
    // no character are escaped again.
    return Visivel(bytes);
}

std::string LetrasRastro(std::string_view texto)
{
    std::string s, trecho;
    for (std::size_t i = 0; i < texto.size();) {
        if (texto[i] == '\\' && i + 3 < texto.size() && texto[i + 1] == 'x' && ValorHexa(texto[i + 2]) >= 0 &&
            ValorHexa(texto[i + 3]) >= 0) {
            const auto b = static_cast<uint8_t>(ValorHexa(texto[i + 2]) * 16 + ValorHexa(texto[i + 3]));
            // The plain text gathered so far must go out before this byte's letter to keep the
            // order.
            s += Visivel(trecho);
            trecho.clear();
            if (const std::optional<char32_t> c = Letra(b)) EscreveUtf8(s, *c);
            else s.append(texto.substr(i, 4));
            i += 4;
        } else {
            trecho += texto[i++];
        }
    }
    return s + Visivel(trecho);
}

std::string TextoImpressora(std::string_view bytes)
{
    std::string s;
    for (const char x : bytes) {
        const auto b = static_cast<uint8_t>(x);
        const std::optional<char32_t> c = CaractereDe(b);
        // Each byte gives exactly one character, so the result lines up with the bytes.
        if (b < 0x20 || b == 0x7F || !c) s += '.';
        else EscreveUtf8(s, *c);
    }
    return s;
}

} // namespace kt772pagina
