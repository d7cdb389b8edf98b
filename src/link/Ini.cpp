// The settings file's reader: see Ini.h for the syntax.
#include "link/Ini.h"

namespace kt772 {
namespace {

// The result is a view into the caller's text, so nothing is copied. A text of blanks alone comes
// back empty, which is how blank lines and missing keys are recognised later.
std::string_view Apara(std::string_view t)
{
    const auto branco = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && branco(t.front())) t.remove_prefix(1);
    while (!t.empty() && branco(t.back())) t.remove_suffix(1);
    return t;
}

// Touches A to Z only, whatever the locale; the bytes of a UTF-8 letter compare exactly.
char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

bool IguaisSemCaixa(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Minuscula(a[i]) != Minuscula(b[i])) return false;
    }
    return true;
}

const EntradaIni* Ini::procura(std::string_view secao, std::string_view chave) const
{
    // Scanning in file order is what makes the first of two equal keys win. The pointer returned
    // stays good only while entradas is unchanged.
    for (const EntradaIni& e : entradas) {
        if (IguaisSemCaixa(e.secao, secao) && IguaisSemCaixa(e.chave, chave)) return &e;
    }
    return nullptr;
}

Ini InterpretaIni(std::string_view texto)
{
    Ini ini;
    if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);

    std::string secao;
    bool secaoValida = true;  // false after a header that could not be read
    unsigned numero = 0;
    while (!texto.empty()) {
        ++numero;
        const auto fim = texto.find('\n');
        std::string_view linha = texto.substr(0, fim);
        // The last line may lack its LF: find then gives npos, substr takes all that is left, and
        // the whole rest is removed so that the loop ends.
        texto.remove_prefix(fim == std::string_view::npos ? texto.size() : fim + 1);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);

        if (linha.size() > MaximoLinhaIni) {
            ini.ignoradas.push_back({numero, "line too long"});
            continue;
        }
        // A NUL would cut a path short where it is used.
        if (linha.find('\0') != std::string_view::npos) {
            ini.ignoradas.push_back({numero, "NUL byte in the line"});
            continue;
        }
        linha = Apara(linha);
        if (linha.empty() || linha.front() == ';' || linha.front() == '#') continue;

        if (linha.front() == '[') {
            const auto fecha = linha.find(']');
            std::string_view resto = fecha == std::string_view::npos ? "" : Apara(linha.substr(fecha + 1));
            std::string_view nome = fecha == std::string_view::npos ? "" : Apara(linha.substr(1, fecha - 1));
            // Only a comment may follow the bracket: "[porta] ; x" is accepted, "[porta] x" and "[
            // ]" are not.
            if (fecha == std::string_view::npos || nome.empty() ||
                !(resto.empty() || resto.front() == ';' || resto.front() == '#')) {
                ini.ignoradas.push_back({numero, "malformed section header"});
                // Without this, the keys below a broken header would be filed under the section
                // before it.
                secaoValida = false;
                continue;
            }
            secao = nome;
            secaoValida = true;
            continue;
        }

        // The first '=' splits the line, so "COM3 = /dev/a=b" keeps "/dev/a=b" as its value.
        const auto igual = linha.find('=');
        if (igual == std::string_view::npos) {
            ini.ignoradas.push_back({numero, "not a key=value line"});
            continue;
        }
        const std::string_view chave = Apara(linha.substr(0, igual));
        std::string_view valor = Apara(linha.substr(igual + 1));
        if (chave.empty()) {
            ini.ignoradas.push_back({numero, "no key before '='"});
            continue;
        }
        if (!secaoValida) {
            ini.ignoradas.push_back({numero, "key under a malformed section header"});
            continue;
        }
        // Blanks were trimmed before this, so those inside the quotes survive. The size test keeps
        // a lone quote from counting as both ends.
        if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"') valor = valor.substr(1, valor.size() - 2);
        ini.entradas.push_back({secao, std::string(chave), std::string(valor), numero});
    }
    return ini;
}

} // namespace kt772
