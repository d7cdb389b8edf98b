/*
 * Decodes the escapes of text arguments, and builds and searches the table of exports that the
 * command line calls by name.
 */
#include <strings.h>

#include "Chamada.h"

namespace kt772cli {

std::string DecodificaEscapes(const std::string& t)
{
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A backslash that ends the text has nothing to escape and stays as it is.
        if (t[i] != '\\' || i + 1 == t.size()) { s += t[i]; continue; }
        const char c = t[++i];
        switch (c) {
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case '0': s += '\0'; break;
        case 'x': {
            std::string h = t.substr(i + 1, 2);
            char* fim = nullptr;
            const long v = std::strtol(h.c_str(), &fim, 16);
            // Both digits are needed: \x1B gives one byte and skips two characters, while \x1
            // stays as written.
            if (h.size() == 2 && fim == h.c_str() + 2) { s += char(v); i += 2; }
            else s += "\\x";
            break;
        }
        default: s += c;
        }
    }
    return s;
}

// Built once, on the first call. The included list expands the macro per export, and decltype
// takes the types without referring to the symbols at link time.
const std::vector<Exportacao>& Exportacoes()
{
    static const std::vector<Exportacao> lista = {
#define KT772_EXPORTA(nome, tipos, gemeo)                                                               \
    {#nome, tipos, gemeo, Aridade<decltype(&VEL_##nome)>::valor, &Invoca<decltype(&VEL_##nome)>},
#include "exports/ListaExportacoes.h"
#undef KT772_EXPORTA
    };
    return lista;
}

// Ignores case and an optional VEL_ prefix. The pointer stays good, since the table never changes.
const Exportacao* ProcuraExportacao(const std::string& nome)
{
    const char* n = nome.c_str();
    if (strncasecmp(n, "VEL_", 4) == 0) n += 4;
    for (const Exportacao& e : Exportacoes())
        if (strcasecmp(e.nome, n) == 0) return &e;
    return nullptr;
}

} // namespace kt772cli
