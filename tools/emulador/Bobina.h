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

// Printer bytes as the tape shows them, in UTF-8 by the printer's code page
// (tools/comum/PaginaCodigo.h): escapes and control bytes print nothing, a
// byte without a character shows as U+FFFD.
std::string ParaUtf8(const std::string& texto);
// UTF-8 text (a cliché line given on the command line) in the printer's code
// page: a character the printer lacks becomes its letter without the accent
// (ñ as n, ß as ss), or one '?', whatever the length of its UTF-8 form.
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
