/*
 * Turns what the printer decided about a frame into timed bursts of bytes: a refusal, a query's
 * body, a report cut in pieces or a plain acceptance. New replies are kept so that a later request
 * can have them sent again.
 */
#include "Respostas.h"

#include <string>

#include "comandos/Auxiliares.h"

namespace kt772emu {
namespace {

constexpr uint8_t Aceito = 0x06, Recusado = 0x15, Fim = 0x0D;

} // namespace

using comandos::Anexa;

std::vector<Rajada> Respostas::monta(const Evento& e)
{
    std::vector<Rajada> rajadas;
    if (!e.responde) return rajadas;
    if (e.retransmite) {
        // 1 asks for the newest reply; with three kept, 3 is the oldest and 4 is refused.
        if (e.retransmissao < 1 || std::size_t(e.retransmissao) > historico_.size()) {
            std::vector<uint8_t> b{Recusado};
            Anexa(b, Digitos(int(Recusa::NadaARetransmitir), 2) + " " + TextoRecusa(Recusa::NadaARetransmitir));
            b.push_back(Fim);
            rajadas.push_back({atraso, std::move(b)});
            return rajadas;
        }
        // Sent again as it went, without adding itself to the history.
        return historico_[historico_.size() - std::size_t(e.retransmissao)];
    }
    if (!e.aceito()) {
        std::vector<uint8_t> b{Recusado};
        Anexa(b, Digitos(int(e.recusa), 2) + " " + TextoRecusa(e.recusa));
        if (!e.detalhe.empty()) Anexa(b, ": " + e.detalhe);
        b.push_back(Fim);
        rajadas.push_back({atraso, std::move(b)});
    } else if (e.consulta) {
        rajadas.push_back({atraso, CorpoConsulta(estado_, *e.quadro)});
    } else if (!e.relatorio.empty()) {
        // Five lines at two per burst make bursts of 2, 2 and 1: only the first carries the
        // acceptance byte and only the last the end mark.
        for (std::size_t i = 0; i < e.relatorio.size(); i += linhasPorRajada) {
            std::vector<uint8_t> b;
            if (i == 0) b.push_back(Aceito);
            for (std::size_t k = i; k < std::min(e.relatorio.size(), i + linhasPorRajada); ++k)
                Anexa(b, e.relatorio[k] + "\r\n");
            rajadas.push_back({i == 0 ? atraso : intervalo, std::move(b)});
        }
        rajadas.back().bytes.push_back(0xFF);
        rajadas.back().bytes.push_back(Fim);
    } else {
        std::vector<uint8_t> b{Aceito};
        Anexa(b, e.dados);
        b.push_back(Fim);
        rajadas.push_back({atraso, std::move(b)});
    }
    historico_.push_back(rajadas);
    // Retransmissions returned earlier, refused ones too, so they never push out a kept reply.
    if (historico_.size() > 9) historico_.pop_front();
    return rajadas;
}

} // namespace kt772emu
