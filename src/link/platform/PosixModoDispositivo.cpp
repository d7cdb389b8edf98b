// Parser of the device-mode text, with the syntax and the quirks that
// applications written for Windows' BuildCommDCBA rely on.
#include "link/platform/ModoDispositivo.h"

#include <cstring>

namespace kt772 {
namespace {

// Only ASCII letters change, whatever the locale.
char Maiuscula(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Case-blind match of palavra at p; on a match p moves past it.
bool Consome(const char*& p, const char* palavra)
{
    std::size_t n = std::strlen(palavra);
    for (std::size_t i = 0; i < n; ++i) {
        // The zero test stops the match at the end of the text. p has not moved yet, so after a
        // mismatch the caller can try another word at the same place.
        if (p[i] == '\0' || Maiuscula(p[i]) != Maiuscula(palavra[i])) return false;
    }
    p += n;
    return true;
}

void PulaBrancos(const char*& p)
{
    while (*p == ' ') ++p;
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// Decimal number; a value beyond 32 bits is malformed rather than wrapped.
bool LeNumero(const char*& p, uint32_t& valor)
{
    if (!EhDigito(*p)) return false;
    uint64_t v = 0;
    while (EhDigito(*p)) {
        v = v * 10 + static_cast<uint64_t>(*p - '0');
        // Tested after each digit, so v fits 32 bits before the next step and v * 10 + 9 cannot
        // overflow 64 bits: 4294967295 passes, 4294967296 fails.
        if (v > 0xFFFFFFFFull) return false;
        ++p;
    }
    valor = static_cast<uint32_t>(v);
    return true;
}

bool LeParidade(const char*& p, Paridade& paridade)
{
    switch (Maiuscula(*p)) {
    case 'N': paridade = Paridade::Nenhuma; break;
    case 'O': paridade = Paridade::Impar; break;
    case 'E': paridade = Paridade::Par; break;
    case 'M': paridade = Paridade::Marca; break;
    case 'S': paridade = Paridade::Espaco; break;
    default: return false;
    }
    ++p;
    return true;
}

bool LeBitsDados(const char*& p, uint8_t& bits)
{
    uint32_t v = 0;
    if (!LeNumero(p, v) || v < 5 || v > 8) return false;
    bits = static_cast<uint8_t>(v);
    return true;
}

bool LeParada(const char*& p, BitsParada& parada)
{
    // "1.5" has to be tried before "1": the shorter word would match too, and the ".5" left over
    // would make the whole text malformed.
    if (Consome(p, "1.5")) parada = BitsParada::UmEMeio;
    else if (Consome(p, "1")) parada = BitsParada::Um;
    else if (Consome(p, "2")) parada = BitsParada::Dois;
    else return false;
    return true;
}

bool LeLigaDesliga(const char*& p, bool& valor)
{
    if (Consome(p, "on")) valor = true;
    else if (Consome(p, "off")) valor = false;
    else return false;
    return true;
}

// Skips the device prefix. nullptr when the start is malformed.
const char* PulaPrefixo(const char* p)
{
    const char* q = p;
    if (Consome(q, "COM")) {
        // COM1 to COM256, as the port names go.
        uint32_t n = 0;
        if (*q == '0' || !LeNumero(q, n) || n < 1 || n > 256) return nullptr;
        if (*q != ':' && *q != ' ' && *q != '\0') return nullptr;
        PulaBrancos(q);
        if (*q == ':') ++q;
        PulaBrancos(q);
        return q;
    }
    if (*p == '/') {
        // The port path: the port's own name ends at the first ':'.
        const char* doisPontos = std::strchr(p, ':');
        if (doisPontos == nullptr) return p + std::strlen(p);
        q = doisPontos + 1;
        PulaBrancos(q);
        return q;
    }
    if (*p == ' ') return nullptr;
    // A bare device name ("ttyUSB0:9600,n,8,1", a device under /dev): a run
    // that cannot begin the settings themselves, up to ':' or the end.
    const std::size_t nome = std::strcspn(p, ": =,");
    if (nome > 0 && !EhDigito(*p) && (p[nome] == ':' || p[nome] == '\0')) {
        q = p + nome;
        if (*q == ':') ++q;
        PulaBrancos(q);
        return q;
    }
    return p;
}

// baud,parity,data,stop[,x|,p]
bool InterpretaFormaAntiga(const char* p, ConfiguracaoLinha& c)
{
    uint32_t baud = 0;
    if (!LeNumero(p, baud)) return false;
    // Short forms of the usual rates: 11 becomes 110, 96 becomes 9600 and 19 becomes 19200. Other
    // numbers are taken as written.
    switch (baud) {
    case 11: case 30: case 60: baud *= 10; break;
    case 12: case 24: case 48: case 96: baud *= 100; break;
    case 19: baud = 19200; break;
    default: break;
    }
    c.baud = baud;

    // Steps over one comma and the blanks around it, so "9600 , n" reads like "9600,n".
    auto virgula = [&p]() {
        PulaBrancos(p);
        if (*p != ',') return false;
        ++p;
        PulaBrancos(p);
        return true;
    };
    if (!virgula() || !LeParidade(p, c.paridade)) return false;
    if (!virgula() || !LeBitsDados(p, c.bitsDados)) return false;
    if (!virgula() || !LeParada(p, c.parada)) return false;

    char fluxo = '\0';
    PulaBrancos(p);
    if (*p == ',') {
        ++p;
        PulaBrancos(p);
        // Takes a single character, so a longer word leaves a rest that fails the end check below.
        // A comma with nothing after it counts as no flow letter.
        if (*p != '\0') fluxo = Maiuscula(*p++);
        PulaBrancos(p);
    }
    if (*p != '\0') return false;

    // The old form sets the flow control members even when the text has no flow letter:
    // "9600,n,8,1" turns XON/XOFF, CTS and DSR output control off and raises DTR and RTS.
    switch (fluxo) {
    case '\0':
        c.xonEntrada = c.xonSaida = false;
        c.saidaCts = c.saidaDsr = false;
        c.dtr = ControleDtr::Ligado;
        c.rts = ControleRts::Ligado;
        return true;
    case 'X':
        c.xonEntrada = c.xonSaida = true;
        c.saidaCts = c.saidaDsr = false;
        c.dtr = ControleDtr::Ligado;
        c.rts = ControleRts::Ligado;
        return true;
    case 'P':
        c.xonEntrada = c.xonSaida = false;
        c.saidaCts = c.saidaDsr = true;
        c.dtr = ControleDtr::Handshake;
        c.rts = ControleRts::Handshake;
        return true;
    default:
        return false;
    }
}

// key=value key=value ...
bool InterpretaFormaNova(const char* p, ConfiguracaoLinha& c)
{
    bool temParada = false;
    // Keys may come in any order, and a repeated key overwrites its earlier value. The '=' belongs
    // to the word matched, so "baud = 9600" is rejected.
    while (*p != '\0') {
        bool ok = true;
        bool valor = false;
        if (Consome(p, "baud=")) {
            ok = LeNumero(p, c.baud);
        } else if (Consome(p, "parity=")) {
            ok = LeParidade(p, c.paridade);
        } else if (Consome(p, "data=")) {
            ok = LeBitsDados(p, c.bitsDados);
        } else if (Consome(p, "stop=")) {
            ok = LeParada(p, c.parada);
            temParada = true;
        } else if (Consome(p, "to=")) {
            // The value is checked and then dropped, but a wrong word still rejects the text.
            ok = LeLigaDesliga(p, valor);  // time-outs are the library's own
        } else if (Consome(p, "xon=")) {
            ok = LeLigaDesliga(p, valor);
            c.xonEntrada = c.xonSaida = valor;
        } else if (Consome(p, "odsr=")) {
            ok = LeLigaDesliga(p, c.saidaDsr);
        } else if (Consome(p, "octs=")) {
            ok = LeLigaDesliga(p, c.saidaCts);
        } else if (Consome(p, "idsr=")) {
            ok = LeLigaDesliga(p, c.sensivelDsr);
        } else if (Consome(p, "dtr=")) {
            if (Consome(p, "hs")) c.dtr = ControleDtr::Handshake;
            else if ((ok = LeLigaDesliga(p, valor))) c.dtr = valor ? ControleDtr::Ligado : ControleDtr::Desligado;
        } else if (Consome(p, "rts=")) {
            if (Consome(p, "hs")) c.rts = ControleRts::Handshake;
            else if (Consome(p, "tg")) c.rts = ControleRts::Alterna;
            else if ((ok = LeLigaDesliga(p, valor))) c.rts = valor ? ControleRts::Ligado : ControleRts::Desligado;
        } else {
            return false;
        }
        // A value must end at a blank or at the end of the text, so "data=8x" fails although the 8
        // was read.
        if (!ok || (*p != ' ' && *p != '\0')) return false;
        PulaBrancos(p);
    }
    // Decided after the loop, so that it does not matter where baud= stands. Without baud= the
    // port's current rate decides.
    if (!temParada) c.parada = c.baud == 110 ? BitsParada::Dois : BitsParada::Um;
    return true;
}

} // namespace

bool InterpretaModoDispositivo(const char* texto, ConfiguracaoLinha& configuracao)
{
    if (texto == nullptr) return false;
    const char* p = PulaPrefixo(texto);
    if (p == nullptr) return false;
    if (*p == '\0') return true;  // the port alone: its settings stay as they are

    // Parsed into a copy, so that a text rejected halfway changes nothing.
    ConfiguracaoLinha nova = configuracao;
    // One comma anywhere after the prefix selects the old form, so "baud=9600,parity=n" fails
    // there at its first letter.
    bool ok = std::strchr(p, ',') != nullptr ? InterpretaFormaAntiga(p, nova)
                                             : InterpretaFormaNova(p, nova);
    if (ok) configuracao = nova;
    return ok;
}

} // namespace kt772
