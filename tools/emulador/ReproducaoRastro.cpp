#include "ReproducaoRastro.h"

#include <algorithm>

namespace kt772emu {

using EventoRastro = kt772rastro::Evento;
using kt772rastro::TipoEvento;

namespace {

constexpr int64_t MeiaConsulta = 50;  // ms: half of the library's poll interval

} // namespace

bool TrocasDoRastro(const std::vector<EventoRastro>& eventos, std::vector<Troca>& trocas, std::string& erro)
{
    trocas.clear();
    std::size_t quantos = 0;  // frames and actions, as a recording counts its events
    int64_t escrita = 0;      // when the last write began (ms)
    int64_t ultimo = 0;       // the last frame or action sent (ms)
    const auto falha = [&](const EventoRastro& e, const std::string& porque) {
        erro = "line " + std::to_string(e.linha) + ": " + porque;
        trocas.clear();
        return false;
    };
    // The same bounds as a recording's: a pause past them is no printer's,
    // and would not fit the action's 32-bit delay.
    const auto acrescenta = [&](const EventoRastro& e, int64_t instante, std::vector<uint8_t> bytes, bool desliga) {
        const int64_t envio = std::max(ultimo, instante - MeiaConsulta);
        if (uint64_t(envio - ultimo) > MaximoAtraso)
            return falha(e, "pause of " + std::to_string(envio - ultimo) + " ms is more than " + std::to_string(MaximoAtraso));
        trocas.back().acoes.push_back({static_cast<uint32_t>(envio - ultimo), std::move(bytes), desliga});
        ultimo = envio;
        return true;
    };
    for (const EventoRastro& e : eventos) {
        const bool conta = (e.tipo == TipoEvento::Escrita && !e.bytes.empty()) ||
                           (!trocas.empty() && (e.tipo == TipoEvento::Leitura ||
                                                (e.tipo == TipoEvento::Falha && e.nome == "read")));
        if (conta && ++quantos > MaximoEventos) return falha(e, "more than " + std::to_string(MaximoEventos) + " events");
        switch (e.tipo) {
        case TipoEvento::Escrita:
            escrita = e.instante;
            // A write of nothing: what its reads bring belongs to the frame before.
            if (!e.bytes.empty()) {
                trocas.push_back({e.bytes, {}});
                ultimo = e.instante;
            }
            break;
        case TipoEvento::Leitura:
            if (e.valor < 0 || uint64_t(e.valor) > MaximoAtraso)
                return falha(e, "read at " + std::to_string(e.valor) + " ms from its write is out of 0 to " +
                                    std::to_string(MaximoAtraso));
            // Bytes read before any frame cannot be replayed in place.
            if (!trocas.empty() && !acrescenta(e, escrita + e.valor, e.bytes, false)) return false;
            break;
        case TipoEvento::Falha:
            if (e.nome == "read" && !trocas.empty() && !acrescenta(e, e.instante, {}, true)) return false;
            break;
        default:
            break;
        }
    }
    return true;
}

bool CarregaRastro(std::istream& entrada, std::vector<Troca>& trocas, std::string& erro, std::string* aviso)
{
    std::vector<EventoRastro> eventos;
    if (!kt772rastro::LeRastro(entrada, eventos, erro, aviso)) return false;
    if (!TrocasDoRastro(eventos, trocas, erro)) return false;
    if (trocas.empty()) {
        erro = "the trace holds no frame";
        return false;
    }
    return true;
}

} // namespace kt772emu
