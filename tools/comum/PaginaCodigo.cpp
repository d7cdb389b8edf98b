#include "PaginaCodigo.h"

#include <cstdio>

namespace kt772pagina {
namespace {

// The accent table: printer byte 0xA0 + k prints the Latin-1 character
// Acentos[k]. The same table as the summary map's (a test compares them).
// bindings/GeraBindings.py reads these two tables: keep their form.
constexpr uint8_t PrimeiroAcento = 0xA0;
constexpr uint8_t Acentos[64] = {
    0x20, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0x4E,
    0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0x4F, 0xD9, 0xDA, 0xDB, 0xDC, 0x59, 0x20, 0x20, 0x27, 0x20, 0x20,
    0x20, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0x6E,
    0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0x20, 0xF9, 0xFA, 0xFB, 0xFC, 0x79, 0x20, 0x20, 0x20, 0x20, 0x20,
};

struct Substituto {
    char32_t caractere;
    const char* letras;
};

// Letters of Latin-1 and Latin Extended-A that the printer lacks, without
// their accents (strokes, ligatures and ß spelt out), in code point order.
constexpr Substituto SemAcento[] = {
    {0x00C5, "A"},  // Å
    {0x00C6, "AE"},  // Æ
    {0x00D0, "D"},  // Ð
    {0x00D1, "N"},  // Ñ
    {0x00D8, "O"},  // Ø
    {0x00DD, "Y"},  // Ý
    {0x00DE, "TH"},  // Þ
    {0x00DF, "ss"},  // ß
    {0x00E5, "a"},  // å
    {0x00E6, "ae"},  // æ
    {0x00F0, "d"},  // ð
    {0x00F1, "n"},  // ñ
    {0x00F8, "o"},  // ø
    {0x00FD, "y"},  // ý
    {0x00FE, "th"},  // þ
    {0x00FF, "y"},  // ÿ
    {0x0100, "A"},  // Ā
    {0x0101, "a"},  // ā
    {0x0102, "A"},  // Ă
    {0x0103, "a"},  // ă
    {0x0104, "A"},  // Ą
    {0x0105, "a"},  // ą
    {0x0106, "C"},  // Ć
    {0x0107, "c"},  // ć
    {0x0108, "C"},  // Ĉ
    {0x0109, "c"},  // ĉ
    {0x010A, "C"},  // Ċ
    {0x010B, "c"},  // ċ
    {0x010C, "C"},  // Č
    {0x010D, "c"},  // č
    {0x010E, "D"},  // Ď
    {0x010F, "d"},  // ď
    {0x0110, "D"},  // Đ
    {0x0111, "d"},  // đ
    {0x0112, "E"},  // Ē
    {0x0113, "e"},  // ē
    {0x0114, "E"},  // Ĕ
    {0x0115, "e"},  // ĕ
    {0x0116, "E"},  // Ė
    {0x0117, "e"},  // ė
    {0x0118, "E"},  // Ę
    {0x0119, "e"},  // ę
    {0x011A, "E"},  // Ě
    {0x011B, "e"},  // ě
    {0x011C, "G"},  // Ĝ
    {0x011D, "g"},  // ĝ
    {0x011E, "G"},  // Ğ
    {0x011F, "g"},  // ğ
    {0x0120, "G"},  // Ġ
    {0x0121, "g"},  // ġ
    {0x0122, "G"},  // Ģ
    {0x0123, "g"},  // ģ
    {0x0124, "H"},  // Ĥ
    {0x0125, "h"},  // ĥ
    {0x0126, "H"},  // Ħ
    {0x0127, "h"},  // ħ
    {0x0128, "I"},  // Ĩ
    {0x0129, "i"},  // ĩ
    {0x012A, "I"},  // Ī
    {0x012B, "i"},  // ī
    {0x012C, "I"},  // Ĭ
    {0x012D, "i"},  // ĭ
    {0x012E, "I"},  // Į
    {0x012F, "i"},  // į
    {0x0130, "I"},  // İ
    {0x0131, "i"},  // ı
    {0x0132, "IJ"},  // Ĳ
    {0x0133, "ij"},  // ĳ
    {0x0134, "J"},  // Ĵ
    {0x0135, "j"},  // ĵ
    {0x0136, "K"},  // Ķ
    {0x0137, "k"},  // ķ
    {0x0138, "q"},  // ĸ
    {0x0139, "L"},  // Ĺ
    {0x013A, "l"},  // ĺ
    {0x013B, "L"},  // Ļ
    {0x013C, "l"},  // ļ
    {0x013D, "L"},  // Ľ
    {0x013E, "l"},  // ľ
    {0x013F, "L"},  // Ŀ
    {0x0140, "l"},  // ŀ
    {0x0141, "L"},  // Ł
    {0x0142, "l"},  // ł
    {0x0143, "N"},  // Ń
    {0x0144, "n"},  // ń
    {0x0145, "N"},  // Ņ
    {0x0146, "n"},  // ņ
    {0x0147, "N"},  // Ň
    {0x0148, "n"},  // ň
    {0x0149, "n"},  // ŉ
    {0x014A, "N"},  // Ŋ
    {0x014B, "n"},  // ŋ
    {0x014C, "O"},  // Ō
    {0x014D, "o"},  // ō
    {0x014E, "O"},  // Ŏ
    {0x014F, "o"},  // ŏ
    {0x0150, "O"},  // Ő
    {0x0151, "o"},  // ő
    {0x0152, "OE"},  // Œ
    {0x0153, "oe"},  // œ
    {0x0154, "R"},  // Ŕ
    {0x0155, "r"},  // ŕ
    {0x0156, "R"},  // Ŗ
    {0x0157, "r"},  // ŗ
    {0x0158, "R"},  // Ř
    {0x0159, "r"},  // ř
    {0x015A, "S"},  // Ś
    {0x015B, "s"},  // ś
    {0x015C, "S"},  // Ŝ
    {0x015D, "s"},  // ŝ
    {0x015E, "S"},  // Ş
    {0x015F, "s"},  // ş
    {0x0160, "S"},  // Š
    {0x0161, "s"},  // š
    {0x0162, "T"},  // Ţ
    {0x0163, "t"},  // ţ
    {0x0164, "T"},  // Ť
    {0x0165, "t"},  // ť
    {0x0166, "T"},  // Ŧ
    {0x0167, "t"},  // ŧ
    {0x0168, "U"},  // Ũ
    {0x0169, "u"},  // ũ
    {0x016A, "U"},  // Ū
    {0x016B, "u"},  // ū
    {0x016C, "U"},  // Ŭ
    {0x016D, "u"},  // ŭ
    {0x016E, "U"},  // Ů
    {0x016F, "u"},  // ů
    {0x0170, "U"},  // Ű
    {0x0171, "u"},  // ű
    {0x0172, "U"},  // Ų
    {0x0173, "u"},  // ų
    {0x0174, "W"},  // Ŵ
    {0x0175, "w"},  // ŵ
    {0x0176, "Y"},  // Ŷ
    {0x0177, "y"},  // ŷ
    {0x0178, "Y"},  // Ÿ
    {0x0179, "Z"},  // Ź
    {0x017A, "z"},  // ź
    {0x017B, "Z"},  // Ż
    {0x017C, "z"},  // ż
    {0x017D, "Z"},  // Ž
    {0x017E, "z"},  // ž
    {0x017F, "s"},  // ſ
    {0x1E9E, "SS"},  // ẞ
};

} // namespace

std::optional<uint8_t> ByteDe(char32_t caractere)
{
    if (caractere < 0x80) return uint8_t(caractere);
    for (unsigned k = 0; k < sizeof Acentos; ++k)
        if (Acentos[k] >= 0x80 && Acentos[k] == caractere) return uint8_t(PrimeiroAcento + k);
    return std::nullopt;
}

std::optional<char32_t> CaractereDe(uint8_t byte)
{
    if (byte < 0x80) return char32_t(byte);
    if (byte >= PrimeiroAcento && byte < PrimeiroAcento + sizeof Acentos) return char32_t(Acentos[byte - PrimeiroAcento]);
    return std::nullopt;
}

std::string_view LetraSemAcento(char32_t caractere)
{
    for (const Substituto& s : SemAcento)
        if (s.caractere == caractere) return s.letras;
    return {};
}

std::optional<char32_t> LeUtf8(std::string_view texto, std::size_t& i)
{
    const uint8_t c = uint8_t(texto[i++]);
    if (c < 0x80) return char32_t(c);
    int seguem;
    char32_t ponto;
    char32_t minimo;
    if (c >= 0xC2 && c <= 0xDF) { seguem = 1; ponto = c & 0x1F; minimo = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { seguem = 2; ponto = c & 0x0F; minimo = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { seguem = 3; ponto = c & 0x07; minimo = 0x10000; }
    else return std::nullopt;
    std::size_t j = i;
    for (int n = 0; n < seguem; ++n, ++j) {
        if (j >= texto.size() || (uint8_t(texto[j]) & 0xC0) != 0x80) return std::nullopt;
        ponto = (ponto << 6) | (uint8_t(texto[j]) & 0x3F);
    }
    if (ponto < minimo || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF)) return std::nullopt;
    i = j;
    return ponto;
}

void EscreveUtf8(std::string& saida, char32_t c)
{
    if (c < 0x80) {
        saida += char(c);
    } else if (c < 0x800) {
        saida += char(0xC0 | (c >> 6));
        saida += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        saida += char(0xE0 | (c >> 12));
        saida += char(0x80 | ((c >> 6) & 0x3F));
        saida += char(0x80 | (c & 0x3F));
    } else {
        saida += char(0xF0 | (c >> 18));
        saida += char(0x80 | ((c >> 12) & 0x3F));
        saida += char(0x80 | ((c >> 6) & 0x3F));
        saida += char(0x80 | (c & 0x3F));
    }
}

Codificado Codifica(std::string_view utf8, Substituicao substituicao)
{
    Codificado r;
    r.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t inicio = i;
        const std::optional<char32_t> c = LeUtf8(utf8, i);
        if (c) {
            if (const std::optional<uint8_t> b = ByteDe(*c)) {
                r.bytes += char(*b);
                continue;
            }
        }
        if (substituicao == Substituicao::Recusa) {
            r.ok = false;
            r.posicao = inicio;
            if (c) {
                char texto[40];
                std::snprintf(texto, sizeof texto, "U+%04X has no printer byte", unsigned(*c));
                r.motivo = texto;
            } else {
                r.motivo = "invalid UTF-8";
            }
            return r;
        }
        const std::string_view letras = c && substituicao == Substituicao::SemAcento ? LetraSemAcento(*c) : "";
        if (letras.empty()) r.bytes += '?';
        else r.bytes += letras;
    }
    return r;
}

std::string Decodifica(std::string_view bytes)
{
    std::string saida;
    saida.reserve(bytes.size());
    for (char b : bytes) EscreveUtf8(saida, CaractereDe(uint8_t(b)).value_or(char32_t(0xFFFD)));
    return saida;
}

} // namespace kt772pagina
