#include "Argumentos.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "Documentacao.h"
#include "PaginaCodigo.h"

namespace kt772cli {

namespace {

int ValorHexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One escape at t[i] (a backslash): its byte appended, and the bytes it took;
// 0 with erro set when it is not one of ours.
std::size_t LeEscape(const std::string& t, std::size_t i, std::string& s, std::string& erro)
{
    const char c = i + 1 < t.size() ? t[i + 1] : '\0';
    switch (c) {
    case 'n': s += '\n'; return 2;
    case 'r': s += '\r'; return 2;
    case 't': s += '\t'; return 2;
    case '0': s += '\0'; return 2;
    case '\\': s += '\\'; return 2;
    case 'x': {
        const int a = i + 2 < t.size() ? ValorHexa(t[i + 2]) : -1;
        const int b = i + 3 < t.size() ? ValorHexa(t[i + 3]) : -1;
        if (a >= 0 && b >= 0) {
            s += char(a * 16 + b);
            return 4;
        }
        erro = "bad escape '" + t.substr(i, 4) + "': \\x takes two hexadecimal digits";
        return 0;
    }
    default:
        erro = "bad escape '" + t.substr(i, 2) + "' (the escapes are \\n \\r \\t \\\\ \\0 and \\xHH)";
        return 0;
    }
}

// A text argument: what is typed is UTF-8, sent in the printer's code page
// (as typed with --bytes); an escape gives its byte as it is.
bool LeTexto(const std::string& t, const Leitura& l, std::string& s, std::string& erro)
{
    s.clear();
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t barra = std::min(t.find('\\', i), t.size());
        const std::string_view trecho(t.data() + i, barra - i);
        if (l.bytes) {
            s.append(trecho);
        } else {
            const kt772pagina::Codificado c = kt772pagina::Codifica(trecho);
            if (!c.ok) {
                erro = c.motivo + " at byte " + std::to_string(i + c.posicao + 1) +
                       " (give the printer's byte as \\xHH, or pass --bytes)";
                return false;
            }
            s += c.bytes;
        }
        if (barra == t.size()) break;
        const std::size_t n = LeEscape(t, barra, s, erro);
        if (n == 0) return false;
        i = barra + n;
    }
    return true;
}

// A decimal number, the whole text and nothing else.
bool LeDecimal(const std::string& t, int64_t de, int64_t ate, const std::string& limite, int64_t& valor,
               std::string& erro)
{
    const char* fim = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data(), fim, valor, 10);
    if (t.empty() || p != fim || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        erro = "'" + t + "' is not a decimal number";
        return false;
    }
    if (ec == std::errc::result_out_of_range || valor < de || valor > ate) {
        erro = "'" + t + "' is out of range " + std::to_string(de) + " to " + std::to_string(ate) + limite;
        return false;
    }
    return true;
}

// How a twin reads a number: white space, a sign, the digits up to the first
// other byte, past 32 bits held at the limit.
int64_t LeituraGemeo(const std::string& t)
{
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    int64_t v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        if (v <= int64_t(INT32_MAX) + 1) v = v * 10 + (t[i] - '0');
    return negativo ? -v : v;
}

// The parameter at i is a count of the bytes of the one before it.
bool ContaOAnterior(const char* tipos, std::size_t i)
{
    return (tipos[i] == 'N' || tipos[i] == 'U') && i > 0 && (tipos[i - 1] == 'T' || tipos[i - 1] == 'D');
}

} // namespace

std::string LeArgumentos(const Exportacao& e, const std::vector<std::string>& textos, const Leitura& l,
                         Argumentos& a)
{
    const Documentacao d = Documenta(e.nome);
    a.valores.assign(textos.size(), Valor{});
    std::size_t k = 0;   // the user's text for kind i
    for (std::size_t i = 0; e.tipos[i] && k < textos.size(); ++i) {
        const char tipo = e.tipos[i];
        if (tipo == 'D') continue;
        const std::string& t = textos[k];
        Valor& v = a.valores[k];
        const std::string nome = "VEL_" + std::string(e.nome) + " argument " + std::to_string(k + 1) +
                                 (i < d.parametros.size() ? " (" + d.parametros[i] + ")" : "");
        std::string erro;
        // A count just after a buffer may not pass its end: the library reads that many bytes of it.
        const bool contagem = ContaOAnterior(e.tipos, i);
        const int64_t limite = !contagem ? 0
                             : e.tipos[i - 1] == 'D' ? int64_t(TamanhoSaida)
                                                     : int64_t(a.valores[k - 1].bytes.size());
        const std::string deQuem =
            contagem ? ", the bytes of " + (i - 1 < d.parametros.size() ? d.parametros[i - 1] : "the buffer") : "";
        const bool numero = !e.gemeo && (tipo == 'N' || tipo == 'U' || tipo == 'B');
        if (numero) {
            const int64_t de = tipo == 'N' && !contagem ? INT32_MIN : 0;
            const int64_t ate = contagem       ? limite
                              : tipo == 'B'    ? 255
                              : tipo == 'N'    ? INT32_MAX
                                               : UINT32_MAX;
            if (!LeDecimal(t, de, ate, deQuem, v.numero, erro)) return nome + ": " + erro;
        } else if (!LeTexto(t, l, v.bytes, erro)) {
            return nome + ": " + erro;
        }
        // The library reads a text up to its first NUL: only a buffer whose count follows it, or a
        // character (whose byte 0 is the NUL itself), may hold one.
        if (const std::size_t nulo = v.bytes.find('\0');
            nulo != std::string::npos && tipo != 'C' && !ContaOAnterior(e.tipos, i + 1))
            return nome + ": byte " + std::to_string(nulo + 1) +
                   " is a NUL, where the library would end the text (only a buffer with a count after it holds one)";
        if (!e.gemeo && tipo == 'C' && v.bytes.size() != 1)
            return nome + ": '" + t + "' is not one character" + (t.empty() ? " (\\0 gives the byte 0)" : "");
        if (e.gemeo && contagem) {
            // The twin reads its count itself; the same reading must stay inside the buffer.
            const int64_t n = LeituraGemeo(v.bytes);
            if (n < 0 || n > limite)
                return nome + ": '" + t + "' reads as " + std::to_string(n) + ", out of range 0 to " +
                       std::to_string(limite) + deQuem;
        }
        ++k;
    }
    return "";
}

} // namespace kt772cli
