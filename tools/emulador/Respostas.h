// The replies: the bytes the printer sends for each frame, in bursts.
//
//   accepted   0x06, the command's data, 0x0D
//   refused    0x15, two digits (the reason), a blank, the reason's text, 0x0D
//   report     bursts of text lines (CR LF), the first opening with 0x06,
//              the last ending with 0xFF 0x0D
//
// Queries carry their own layouts (see CorpoConsulta and the README).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "EstadoImpressora.h"

namespace kt772emu {

struct Rajada {
    uint32_t atraso = 0;           // ms after the previous burst (the first: after the frame)
    std::vector<uint8_t> bytes;
};

// The query's reply, accept byte and final 0x0D included.
std::vector<uint8_t> CorpoConsulta(const EstadoImpressora& estado, const QuadroRecebido& quadro);

class Respostas {
public:
    explicit Respostas(const EstadoImpressora& estado) : estado_(estado) {}

    // Bursts for what the printer did; none when it stays silent.
    std::vector<Rajada> monta(const Evento& evento);

    uint32_t atraso = 20;            // ms before a reply
    uint32_t intervalo = 250;        // ms between the bursts of a report: more than one poll
    std::size_t linhasPorRajada = 12;

private:
    const EstadoImpressora& estado_;
    std::deque<std::vector<Rajada>> historico_;   // the last nine replies, for Retrans
};

} // namespace kt772emu
