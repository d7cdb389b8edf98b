/*
 * Lays text out for the 48-byte tape, converts it between the printer's code page and UTF-8, and
 * writes it to a stream. Centro, Colunas and Quebra work on printer bytes and count widths in
 * bytes, escapes included; imprime calls ParaUtf8 on each line as it writes. Both conversions use
 * the one accent table, by index towards UTF-8 and by search on the way back. abre picks the
 * stream first, because imprime does nothing without one.
 */
#include "Bobina.h"

#include <cstdint>

namespace kt772emu {
namespace {

// Printer bytes 0xA0-0xDF and the Latin-1 characters they print.
constexpr uint8_t Acentos[64] = {
    0x20, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0x4E,
    0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0x4F, 0xD9, 0xDA, 0xDB, 0xDC, 0x59, 0x20, 0x20, 0x27, 0x20, 0x20,
    0x20, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0x6E,
    0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0x20, 0xF9, 0xFA, 0xFB, 0xFC, 0x79, 0x20, 0x20, 0x20, 0x20, 0x20,
};

// Two bytes are enough for any value below 0x100: 0xE3 becomes 0xC3 0xA3.
void Latin1(std::string& saida, uint8_t c)
{
    if (c < 0x80) { saida += char(c); return; }
    saida += char(0xC0 | (c >> 6));
    saida += char(0x80 | (c & 0x3F));
}

} // namespace

std::string Apara(std::string t)
{
    while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\n')) t.pop_back();
    return t;
}

std::string Centro(const std::string& t)
{
    const std::string a = Apara(t);
    if (a.size() >= LarguraBobina) return a.substr(0, LarguraBobina);
    // Nothing is added on the right, and an odd blank is lost: 9 bytes get (48 - 9) / 2 = 19
    // blanks in front.
    return std::string((LarguraBobina - a.size()) / 2, ' ') + a;
}

std::string Colunas(const std::string& e, const std::string& d)
{
    // The + 1 keeps at least one blank between the two sides; a pair that can't have it is joined
    // by one space and runs past 48 bytes.
    if (e.size() + d.size() + 1 > LarguraBobina) return e + " " + d;
    return e + std::string(LarguraBobina - e.size() - d.size(), ' ') + d;
}

std::string Traco(char c) { return std::string(LarguraBobina, c); }

std::vector<std::string> Quebra(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::string linha;
    for (char c : texto) {
        if (c == '\r') continue;
        if (c == '\n') { linhas.push_back(Apara(linha)); linha.clear(); continue; }
        linha += c;
        if (linha.size() == LarguraBobina) { linhas.push_back(linha); linha.clear(); }
    }
    // A blank remainder is dropped, so an empty text gives no lines, while a blank line ended by a
    // line feed is kept.
    if (!Apara(linha).empty()) linhas.push_back(Apara(linha));
    return linhas;
}

std::string ParaUtf8(const std::string& texto)
{
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const uint8_t c = uint8_t(texto[i]);
        if (c == 0x1B) {   // an escape and its parameter print nothing
            // ESC with '-', 'W' or 'm' drops three bytes, any other escape two; the loop's own
            // step counts as one of them.
            if (i + 1 < texto.size() && (texto[i + 1] == '-' || texto[i + 1] == 'W' || texto[i + 1] == 'm')) ++i;
            ++i;
            continue;
        }
        if (c < 0x20) continue;
        Latin1(saida, c >= 0xA0 && c <= 0xDF ? Acentos[c - 0xA0] : c);
    }
    return saida;
}

std::string DeUtf8(const std::string& texto)
{
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        uint8_t c = uint8_t(texto[i]);
        if (c < 0x80) { saida += char(c); continue; }
        uint32_t ponto = c;
        // 0xC3 0xA3 gives 0xE3, found at index 36 and so sent as 0xC4. A three-byte sequence is
        // consumed whole and leaves a single '?'.
        if ((c & 0xE0) == 0xC0 && i + 1 < texto.size()) ponto = ((c & 0x1F) << 6) | (uint8_t(texto[++i]) & 0x3F);
        else if ((c & 0xF0) == 0xE0 && i + 2 < texto.size()) { i += 2; ponto = '?'; }
        char escolhido = '?';
        for (int k = 0; k < 64; ++k)
            if (Acentos[k] == ponto && ponto >= 0x80) { escolhido = char(0xA0 + k); break; }
        saida += escolhido;
    }
    return saida;
}

Bobina::~Bobina()
{
    // Standard output is borrowed, so propria_ stays false for it and it is not closed here.
    if (propria_ && saida_) std::fclose(saida_);
}

bool Bobina::abre(const std::string& destino)
{
    if (destino.empty()) return true;
    if (destino == "-") { saida_ = stdout; return true; }
    saida_ = std::fopen(destino.c_str(), "a");
    propria_ = saida_ != nullptr;
    return saida_ != nullptr;
}

void Bobina::imprime(const std::vector<std::string>& linhas)
{
    if (!saida_) return;
    for (const std::string& l : linhas) {
        std::fputs(ParaUtf8(l).c_str(), saida_);
        std::fputc('\n', saida_);
    }
    std::fflush(saida_);
}

} // namespace kt772emu
