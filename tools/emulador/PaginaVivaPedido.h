// What the live page's server accepts. It answers on the loopback address
// unless told another; a request must name it by an address or as localhost
// (a DNS name could be rebound to us by someone else's page), must come from
// the page itself (Origin, Sec-Fetch-Site), and, when it changes anything,
// must carry the token printed at start-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kt772emu {

struct EnderecoHttp {
    std::string host = "127.0.0.1";
    int porta = 0;          // 0: any free port
};
// "[ADDRESS:]PORT": 8080, 127.0.0.1:8080, [::1]:8080, 0.0.0.0:8080; false and why when not.
bool LeEnderecoHttp(const std::string& texto, EnderecoHttp& saida, std::string& erro);

struct PedidoHttp {
    std::string metodo;                     // GET, POST...
    int hosts = 1;                          // how many Host headers came
    std::string host;                       // the Host header
    std::optional<std::string> origem;      // Origin
    std::optional<std::string> sitio;       // Sec-Fetch-Site
    std::optional<std::string> token;       // X-KT772-Token
};

struct Veredito {
    int status = 200;       // 200: go on; 403 refused
    std::string motivo;     // for a refusal
    bool aceito() const { return status == 200; }
};

// porta: the port served; token: the one printed at start-up. lerComToken:
// the server is on an address other machines may reach, where a read needs the
// token too, in X-KT772-Token or as tokenLido (the address's t= or the page's cookie).
Veredito VerificaPedido(const PedidoHttp& p, int porta, std::string_view token, bool lerComToken = false,
                        const std::optional<std::string>& tokenLido = std::nullopt);

// A Host header that names this server: an IPv4 or a bracketed IPv6 address,
// or localhost, with the port served (or none when that port is 80).
bool HostAceito(std::string_view host, int porta);

// Equal texts, in a time that does not depend on where they differ.
bool IguaisTempoConstante(std::string_view a, std::string_view b);

// 32 hexadecimal digits from the system's random source; empty when it failed.
std::string NovoToken();

} // namespace kt772emu
