#include "ReproducaoRastro.h"

#include <algorithm>

namespace kt772emu {

using EventoRastro = kt772rastro::Evento;
using kt772rastro::TipoEvento;

namespace {

constexpr int64_t MeiaConsulta = 50;  // ms: half of the library's poll interval

} // namespace

std::vector<Troca> TrocasDoRastro(const std::vector<EventoRastro>& eventos)
{
    std::vector<Troca> trocas;
    int64_t escrita = 0;     // when the last write began (ms)
    int64_t ultimo = 0;      // the last frame or action sent (ms)
    const auto acrescenta = [&](int64_t instante, std::vector<uint8_t> bytes, bool desliga) {
        const int64_t envio = std::max(ultimo, instante - MeiaConsulta);
        trocas.back().acoes.push_back({static_cast<uint32_t>(envio - ultimo), std::move(bytes), desliga});
        ultimo = envio;
    };
    for (const EventoRastro& e : eventos) {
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
            // Bytes read before any frame cannot be replayed in place.
            if (!trocas.empty()) acrescenta(escrita + e.valor, e.bytes, false);
            break;
        case TipoEvento::Falha:
            if (e.nome == "read" && !trocas.empty()) acrescenta(e.instante, {}, true);
            break;
        default:
            break;
        }
    }
    return trocas;
}

bool CarregaRastro(std::istream& entrada, std::vector<Troca>& trocas, std::string& erro)
{
    std::vector<EventoRastro> eventos;
    if (!kt772rastro::LeRastro(entrada, eventos, erro)) return false;
    trocas = TrocasDoRastro(eventos);
    if (trocas.empty()) {
        erro = "the trace holds no frame";
        return false;
    }
    return true;
}

} // namespace kt772emu
