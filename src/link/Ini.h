// A small reader of INI texts, for the settings file beside the library.
//
//   ; a comment (also # ...)       blank lines and comments are skipped
//   [section]                      names are case-insensitive
//   key = value                    blanks around both are dropped; one pair of
//                                  surrounding double quotes is taken off
//
// A UTF-8 byte-order mark at the start and CR before LF are ignored. The first
// occurrence of a key in a section wins, as with Windows' profile functions.
// A line that is none of the above, a line longer than MaximoLinhaIni bytes
// and a line holding a NUL byte are skipped and listed, so that the trace can
// name them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kt772 {

inline constexpr std::size_t MaximoLinhaIni = 4096;

struct EntradaIni {
    std::string secao;   // as written ("" before the first section)
    std::string chave;
    std::string valor;
    unsigned linha;      // from 1
};

struct LinhaIgnorada {
    unsigned linha;
    const char* motivo;  // "not a key=value line", "line too long", ...
};

struct Ini {
    std::vector<EntradaIni> entradas;      // in file order
    std::vector<LinhaIgnorada> ignoradas;

    // The first entry of chave in secao, both compared without case; nullptr if none.
    const EntradaIni* procura(std::string_view secao, std::string_view chave) const;
};

Ini InterpretaIni(std::string_view texto);

// a and b equal when ASCII letters are compared without case.
bool IguaisSemCaixa(std::string_view a, std::string_view b);

} // namespace kt772
