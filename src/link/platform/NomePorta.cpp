#include "link/platform/NomePorta.h"

namespace kt772 {

unsigned NumeroCom(std::string_view nome)
{
    if (nome.size() < 4 || nome.size() > 6) return 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if ((nome[i] | 0x20) != "com"[i]) return 0;
    }
    if (nome[3] == '0') return 0;
    unsigned n = 0;
    for (char c : nome.substr(3)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    return n <= 256 ? n : 0;
}

std::string CaminhoPosix(std::string_view nome)
{
    if (nome.find('/') != std::string_view::npos) return std::string(nome);
    if (const unsigned n = NumeroCom(nome)) return "/dev/ttyS" + std::to_string(n - 1);
    return "/dev/" + std::string(nome);
}

} // namespace kt772
