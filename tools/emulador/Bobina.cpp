#include "Bobina.h"

#include <cstdint>

#include "Arquivo.h"
#include "PaginaCodigo.h"

namespace kt772emu {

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
            if (i + 1 < texto.size() && (texto[i + 1] == '-' || texto[i + 1] == 'W' || texto[i + 1] == 'm')) ++i;
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7F) continue;
        // A byte the printer prints no known character with shows as U+FFFD.
        kt772pagina::EscreveUtf8(saida, kt772pagina::CaractereDe(c).value_or(char32_t(0xFFFD)));
    }
    return saida;
}

std::string DeUtf8(const std::string& texto)
{
    return kt772pagina::Codifica(texto, kt772pagina::Substituicao::SemAcento).bytes;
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
    saida_ = kt772::AbreArquivo(destino, "a");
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
