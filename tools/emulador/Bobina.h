// The paper tape: what the printer prints, as text, to a file or the terminal.
// Lines are kept in the printer's code page (accents 0xA0-0xDF, escapes) and
// turned into UTF-8 only when written.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kt772emu {

inline constexpr std::size_t LarguraBobina = 48;

std::string Centro(const std::string& texto);
std::string Colunas(const std::string& esquerda, const std::string& direita);
std::string Traco(char c = '-');
// Cuts a text into tape lines: at line feeds (carriage returns dropped) and every 48 bytes.
std::vector<std::string> Quebra(const std::string& texto);
// Trailing blanks off.
std::string Apara(std::string texto);

// One printer byte in UTF-8 (accent table for 0xA0-0xDF, Latin-1 above 0x7F otherwise).
std::string ParaUtf8(const std::string& texto);
// UTF-8 text (a cliché line given on the command line) in the printer's code page.
std::string DeUtf8(const std::string& texto);

class Bobina {
public:
    Bobina() = default;
    ~Bobina();
    Bobina(const Bobina&) = delete;
    Bobina& operator=(const Bobina&) = delete;

    // "-" for standard output, a path for a file (appended), "" for no tape.
    bool abre(const std::string& destino);
    void imprime(const std::vector<std::string>& linhas);

private:
    std::FILE* saida_ = nullptr;
    bool propria_ = false;
};

} // namespace kt772emu
