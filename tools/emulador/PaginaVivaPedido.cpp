/*
 * Reads the address to serve the page on, makes the token, and judges requests by their headers.
 * VerificaPedido goes from the Host header to the origin, the site and last the token, and the
 * first check that fails gives the 403 and its reason. The small parsers at the top serve both the
 * address given at start-up and the Host header. Nothing is kept between calls.
 */
#ifdef _WIN32
#define _CRT_RAND_S   // rand_s (RtlGenRandom): before any header that brings stdlib.h in
#endif
#include "PaginaVivaPedido.h"

#include <algorithm>
#include <cstdint>

#ifdef _WIN32
#include <stdlib.h>
#else
#include <unistd.h>   // getentropy
#endif

namespace kt772emu {
namespace {

char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool IguaisSemCaixa(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Minuscula(x) == Minuscula(y);
           });
}

bool Digitos(std::string_view t) { return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }); }

bool Ipv4(std::string_view t)
{
    int partes = 0;
    while (true) {
        const std::size_t p = t.find('.');
        const std::string_view parte = t.substr(0, p);
        if (!Digitos(parte) || parte.size() > 3 || std::stoi(std::string(parte)) > 255) return false;
        ++partes;
        if (p == std::string_view::npos) break;
        t.remove_prefix(p + 1);
    }
    return partes == 4;
}

// Tells an address from a name by its characters alone: a DNS name holds no colon, so two colons
// among hex digits and dots settle it. The text is not parsed further.
bool Ipv6(std::string_view t)
{
    return std::count(t.begin(), t.end(), ':') >= 2 && std::all_of(t.begin(), t.end(), [](char c) {
               return (c >= '0' && c <= '9') || (Minuscula(c) >= 'a' && Minuscula(c) <= 'f') || c == ':' || c == '.';
           });
}

} // namespace

// saida is written only at the very end, so a refused text leaves it as it was. A port alone keeps
// the loopback host.
bool LeEnderecoHttp(const std::string& texto, EnderecoHttp& saida, std::string& erro)
{
    std::string host = "127.0.0.1", porta = texto;
    if (!texto.empty() && texto[0] == '[') {
        const std::size_t fim = texto.find(']');
        if (fim == std::string::npos || fim + 1 >= texto.size() || texto[fim + 1] != ':' ||
            !Ipv6(std::string_view(texto).substr(1, fim - 1))) {
            erro = "an IPv6 address goes in brackets: [::1]:PORT";
            return false;
        }
        host = texto.substr(1, fim - 1);
        porta = texto.substr(fim + 2);
    } else if (const std::size_t p = texto.rfind(':'); p != std::string::npos) {
        // The cut is at the last colon, so ::1:8080 without brackets gives the host ::1, which
        // Ipv4 refuses.
        host = texto.substr(0, p);
        porta = texto.substr(p + 1);
        if (!Ipv4(host) && !IguaisSemCaixa(host, "localhost")) {
            erro = "'" + host + "' is not an IPv4 address (or localhost)";
            return false;
        }
        if (IguaisSemCaixa(host, "localhost")) host = "127.0.0.1";
    }
    if (!Digitos(porta) || porta.size() > 5 || std::stoi(porta) > 65535) {
        erro = "'" + porta + "' is not a port from 0 to 65535";
        return false;
    }
    saida.host = host;
    saida.porta = std::stoi(porta);
    return true;
}

bool HostAceito(std::string_view host, int porta)
{
    std::string_view nome = host, p;
    if (!host.empty() && host[0] == '[') {
        const std::size_t fim = host.find(']');
        if (fim == std::string_view::npos || !Ipv6(host.substr(1, fim - 1))) return false;
        nome = host.substr(0, fim + 1);
        std::string_view resto = host.substr(fim + 1);
        if (!resto.empty()) {
            if (resto[0] != ':') return false;
            p = resto.substr(1);
            // A colon with nothing after it is refused here, because further down an empty p means
            // that no port was given.
            if (p.empty()) return false;
        }
    } else if (const std::size_t d = host.find(':'); d != std::string_view::npos) {
        nome = host.substr(0, d);
        p = host.substr(d + 1);
        if (p.empty()) return false;
    }
    // Five digits at most keep std::stoi in range. With porta 8080, localhost:8080 passes and
    // plain localhost does not, since a missing port stands for 80.
    if (p.empty() ? porta != 80 : !Digitos(p) || p.size() > 5 || std::stoi(std::string(p)) != porta) return false;
    // The inside of the brackets went through Ipv6 above, so the bracket is enough to know an
    // address here.
    return IguaisSemCaixa(nome, "localhost") || Ipv4(nome) || (nome.size() > 2 && nome[0] == '[');
}

bool IguaisTempoConstante(std::string_view a, std::string_view b)
{
    // Every byte of the longer one is looked at, whatever differs first.
    const std::size_t n = std::max(a.size(), b.size());
    // Unequal lengths start the result at 1, and OR never clears a bit. Without it a text and the
    // same text plus a zero byte would compare equal, as the missing byte counts as 0.
    unsigned diferenca = a.size() == b.size() ? 0u : 1u;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned x = i < a.size() ? uint8_t(a[i]) : 0u, y = i < b.size() ? uint8_t(b[i]) : 0u;
        diferenca |= x ^ y;
    }
    return diferenca == 0;
}

Veredito VerificaPedido(const PedidoHttp& p, int porta, std::string_view token, bool lerComToken,
                        const std::optional<std::string>& tokenLido)
{
    if (p.hosts != 1 || !HostAceito(p.host, porta))
        return {403, "refused: the Host header must name this server by its address or as localhost"};
    if (p.origem && !IguaisSemCaixa(*p.origem, "http://" + p.host))
        return {403, "refused: a request from another origin"};
    if (p.sitio && !IguaisSemCaixa(*p.sitio, "same-origin") && !IguaisSemCaixa(*p.sitio, "none"))
        return {403, "refused: a request from another site"};
    const bool le = p.metodo == "GET" || p.metodo == "HEAD";
    // An empty token matches nothing, so when NovoToken failed and gave an empty text, requests
    // that need the token are refused.
    const auto certo = [&](const std::optional<std::string>& t) { return !token.empty() && t && IguaisTempoConstante(*t, token); };
    // tokenLido does not count here: a request that changes something must bring the token in its
    // own header, which a cookie or an address cannot stand in for.
    if (!le && !certo(p.token))
        return {403, "refused: a request that changes anything needs the token of the page's address"};
    if (le && lerComToken && !certo(p.token) && !certo(tokenLido))
        return {403, "refused: on an address other machines may reach, every request needs the token of the page's address"};
    return {};
}

std::string NovoToken()
{
    uint8_t bytes[16];
#ifdef _WIN32
    // rand_s gives 32 bits a call, so four calls fill the 16 bytes, lowest byte first.
    for (std::size_t i = 0; i < sizeof bytes; i += 4) {
        unsigned int v = 0;
        if (rand_s(&v) != 0) return {};
        for (std::size_t k = 0; k < 4; ++k) bytes[i + k] = uint8_t(v >> (8 * k));
    }
#else
    if (getentropy(bytes, sizeof bytes) != 0) return {};
#endif
    static const char d[] = "0123456789abcdef";
    std::string t;
    // The high half of the byte comes first: 0x3f becomes 3f.
    for (uint8_t b : bytes) {
        t += d[b >> 4];
        t += d[b & 15];
    }
    return t;
}

} // namespace kt772emu
