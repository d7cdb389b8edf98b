// `kt772 detect`: finds the printer by asking each port, at the usual rates,
// for its identification, and nothing else.
#pragma once

#include <string>
#include <vector>

#include "Biblioteca.h"

namespace kt772cli {

// The rates tried, in this order.
inline constexpr unsigned VelocidadesSondadas[] = {9600, 19200, 38400, 57600, 115200, 4800, 2400};

struct Identificacao {
    std::string serie, firmware, numero, modelo;
};

// Whether a reply block has the identification's layout: the acknowledgement
// 0x06, then printable fields (1-9 serial, 10-13 firmware as D.DD, 14-17
// identification bytes, 18-37 model when present). Noise, an echo of the
// frame or a refusal does not.
bool LeIdentificacao(const std::string& bloco, Identificacao& id);

// Probes the ports named (all free ports when none) and prints what it found:
// 0 when the printer answered on one, 1 when not, 2 for a usage error.
int Detecta(const Biblioteca& b, const std::vector<std::string>& portas);

} // namespace kt772cli
