/*
 * Turns the text of a trace into a list of events, one line at a time. LeRastro has LeCarimbo turn
 * the first 24 characters into milliseconds, then reads the rest as words, the first of which
 * picks the event's type and the fields to fill. Numero and LeBytes check the numbers and hex
 * pairs, and the first bad line ends the reading with an error. EhRastro is a separate test that
 * LeRastro does not call.
 */
#include "LeRastro.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace kt772rastro {
namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t Dias(int64_t a, unsigned m, unsigned d)
{
    // January and February count as months of the year before, so the leap day comes last in the
    // shifted year and moves no other month. 2024-05-02 stays in 2024: era 5, ano 24, dia 62,
    // diasEra 8828, and 730485 + 8828 - 719468 gives 19845.
    a -= m <= 2;
    // Division truncates toward zero, so a negative year is lowered first: January of year 0 gives
    // a = -1, era -1 and ano 399.
    const int64_t era = (a >= 0 ? a : a - 399) / 400;
    const unsigned ano = static_cast<unsigned>(a - era * 400);
    const unsigned dia = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned diasEra = ano * 365 + ano / 4 - ano / 100 + dia;
    return era * 146097 + static_cast<int64_t>(diasEra) - 719468;
}

bool Digitos(const std::string& t, std::size_t i, std::size_t n, int64_t& v)
{
    if (i + n > t.size()) return false;
    v = 0;
    for (std::size_t k = i; k < i + n; ++k) {
        // A sign or a blank is refused here, which strtoll would let through.
        if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
        v = v * 10 + (t[k] - '0');
    }
    return true;
}

// "2024-05-02 10:15:00.130 " at the start of linha.
bool LeCarimbo(const std::string& l, int64_t& ms)
{
    int64_t a, me, d, h, mi, s, mil;
    // The length is checked first, since the indexes after it and the substr(24) in LeRastro rely
    // on it.
    if (l.size() < 24 || l[4] != '-' || l[7] != '-' || l[10] != ' ' || l[13] != ':' || l[16] != ':' || l[19] != '.' ||
        l[23] != ' ')
        return false;
    if (!Digitos(l, 0, 4, a) || !Digitos(l, 5, 2, me) || !Digitos(l, 8, 2, d) || !Digitos(l, 11, 2, h) ||
        !Digitos(l, 14, 2, mi) || !Digitos(l, 17, 2, s) || !Digitos(l, 20, 3, mil))
        return false;
    // Day 0: the library's stamp when the system cannot tell the local time (1900-01-00).
    if (me < 1 || me > 12 || d > 31 || h > 23 || mi > 59 || s > 60) return false;
    ms = ((Dias(a, unsigned(me), unsigned(d)) * 24 + h) * 60 + mi) * 60000 + s * 1000 + mil;
    return true;
}

// A decimal, or hex after 0x; one out of int64_t's range is no number.
bool Numero(const std::string& t, int64_t& v)
{
    if (t.empty()) return false;
    char* fim = nullptr;
    errno = 0;
    // Base 10 is named outright, so 010 is ten and not octal eight.
    const long long n = std::strtoll(t.c_str(), &fim, t.rfind("0x", 0) == 0 ? 16 : 10);
    // Stopping before the end of t refuses trailing letters, a bare 0x and an embedded null byte.
    if (fim != t.c_str() + t.size() || errno == ERANGE) return false;
    v = n;
    return true;
}

int ValorHexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "N hh hh ... |text|": exactly N pairs after the count, then the text or nothing.
bool LeBytes(std::istringstream& resto, std::vector<uint8_t>& bytes)
{
    std::string t;
    int64_t n = 0;
    // A count above 16777216 is refused before any pair is read.
    if (!(resto >> t) || !Numero(t, n) || n < 0 || n > (1 << 24)) return false;
    bytes.clear();
    for (int64_t i = 0; i < n; ++i) {
        if (!(resto >> t) || t.size() != 2 || ValorHexa(t[0]) < 0 || ValorHexa(t[1]) < 0) return false;
        bytes.push_back(static_cast<uint8_t>(ValorHexa(t[0]) * 16 + ValorHexa(t[1])));
    }
    // One pair more than the count is a damaged count, not a text.
    return !(resto >> t) || t[0] == '|';
}

} // namespace

bool EhRastro(const std::string& primeiraLinha)
{
    return primeiraLinha.rfind("# kt772 trace ", 0) == 0;
}

bool LeRastro(std::istream& entrada, std::vector<Evento>& eventos, std::string& erro, std::string* aviso)
{
    std::string linha;
    unsigned numero = 0;
    while (std::getline(entrada, linha)) {
        ++numero;
        // After a successful getline, eof is set only when no newline ended the line.
        if (entrada.eof()) {
            if (aviso) *aviso = "line " + std::to_string(numero) + " is cut short (the trace ends inside it): left out";
            break;
        }
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (linha.empty() || linha[0] == '#') continue;
        const auto falha = [&](const char* motivo) {
            erro = "line " + std::to_string(numero) + ": " + motivo;
            return false;
        };
        // Starts as Nota, so a word matched by no branch needs only its text.
        Evento e {TipoEvento::Nota, numero, 0, {}, {}, {}};
        if (!LeCarimbo(linha, e.instante)) return falha("no time stamp");
        const std::string corpo = linha.substr(24);
        std::istringstream resto(corpo);
        std::string palavra, t;
        resto >> palavra;
        if (palavra == "call") {
            e.tipo = TipoEvento::Chamada;
            // "call NAME(ARGS)": the line may stop anywhere after the word.
            const std::string chamada = corpo.size() > 5 && corpo[4] == ' ' ? corpo.substr(5) : std::string();
            const auto abre = chamada.find('(');
            // A parenthesis has been found by the time back() runs, so chamada is not empty there.
            if (abre == std::string::npos || abre == 0 || chamada.back() != ')') return falha("malformed call");
            e.nome = chamada.substr(0, abre);
            // VEL_Status() has abre 10 and size 12, so the length is 0 and the text empty.
            e.texto = chamada.substr(abre + 1, chamada.size() - abre - 2);
        } else if (palavra == "return") {
            e.tipo = TipoEvento::Retorno;
            std::string rotulo, ms;
            if (!(resto >> e.nome >> t) || !Numero(t, e.valor) || !(resto >> rotulo >> t) || rotulo != "UltimoErro" ||
                !Numero(t, e.codigo) || !(resto >> t) || !Numero(t, e.duracao))
                return falha("malformed return");
        } else if (palavra == "write") {
            e.tipo = TipoEvento::Escrita;
            if (!LeBytes(resto, e.bytes)) return falha("a write's count does not match its bytes");
        } else if (palavra == "read") {
            e.tipo = TipoEvento::Leitura;
            if (!(resto >> t) || !Numero(t, e.valor) || !LeBytes(resto, e.bytes))
                return falha("a read's count does not match its bytes");
        } else if (palavra == "block") {
            e.tipo = TipoEvento::Bloco;
            if (!(resto >> t) || !Numero(t, e.valor)) return falha("malformed block");
        } else if (palavra == "timeout") {
            e.tipo = TipoEvento::TempoEsgotado;
            if (!(resto >> t) || !Numero(t, e.valor) || !(resto >> t) || !Numero(t, e.codigo))
                return falha("malformed timeout");
        } else if (palavra == "fail") {
            e.tipo = TipoEvento::Falha;
            std::string sistema;
            // The word read into sistema must be present but is dropped; a missing text after the
            // code is no error.
            if (!(resto >> e.nome >> sistema >> t) || !Numero(t, e.valor)) return falha("malformed fail");
            std::getline(resto >> std::ws, e.texto);
        } else if (palavra == "port") {
            e.tipo = TipoEvento::Porta;
            if (!(resto >> e.nome)) return falha("malformed port");
            std::getline(resto >> std::ws, e.texto);
        } else {
            e.texto = corpo;
        }
        // Reached only by a well-formed line, so after an error eventos still holds the events
        // before it.
        eventos.push_back(std::move(e));
    }
    return true;
}

} // namespace kt772rastro
