// The live page's side of the session: what the serial side publishes for the
// page (immutable messages in a bounded ring) and what the page asks of it
// (faults to arm or remove). The serial side never waits for the web side: it
// only tries the lock, and what it could not hand over waits for its next try;
// the web side holds the lock only to copy pointers, never while it writes to
// a socket.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Observador.h"
#include "PaginaVivaJson.h"

namespace kt772emu {

struct Mensagem {
    uint64_t seq;           // from 1, one more for each message published
    const char* tipo;       // the SSE event: estado, falhas, quadro, envio, nota, bobina
    std::string dados;      // JSON
};
using MensagemPtr = std::shared_ptr<const Mensagem>;

class Canal {
public:
    // capacidade: the ring of recent messages; bobina: tape messages kept for
    // a page that opens later; quadros: the frames and replies it is shown.
    explicit Canal(std::size_t capacidade = 2048, std::size_t bobina = 4096, std::size_t quadros = 200);

    // Serial side. Never blocks: when a web thread holds the lock, the
    // message waits (at most capacidade of them) for the next publica or solta.
    void publica(const char* tipo, std::string dados);
    void solta();

    // Web side. What a page opening now is shown, and the last sequence number in it.
    struct Retrato {
        MensagemPtr estado, falhas;
        std::vector<MensagemPtr> bobina, quadros;
        uint64_t seq = 0;
    };
    Retrato retrato() const;
    // Waits up to prazo for messages after seq. perdeu: some were dropped from
    // the ring before this reader took them (it must start again from a retrato).
    // false once encerra() was called.
    bool espera(uint64_t seq, std::chrono::milliseconds prazo, std::vector<MensagemPtr>& saida, bool& perdeu);
    void encerra();

private:
    friend struct CanalEmTeste;   // holds the lock as a web thread would
    void entrega(std::vector<MensagemPtr>& novas);   // with the lock held

    const std::size_t capacidade_, capacidadeBobina_, capacidadeQuadros_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::deque<MensagemPtr> recentes_, bobina_, quadros_;
    MensagemPtr estado_, falhas_;
    bool encerrado_ = false;
    // Serial side only.
    uint64_t proximo_ = 1;
    std::vector<MensagemPtr> retidas_;
};

// Requests from the page for the serial side.
struct PedidoFalha {
    bool remover = false;
    std::string texto;      // armar: the fault's text form
    uint32_t id = 0;        // remover: its number
};

// The observer the session calls: turns what happened into messages.
class PaginaViva : public Observador {
public:
    explicit PaginaViva(Canal& canal) : canal_(canal) {}

    // Web side: queues a request (the serial side applies it before the next frame).
    void pede(PedidoFalha p);

    // The state and faults as they are before the first frame.
    void inicio(const EstadoImpressora& estado, const PlanoFalhas& falhas);

    void quadro(uint64_t agora, const QuadroRecebido& q, const Evento* e, const EstadoImpressora& estado,
                const PlanoFalhas& falhas, const std::vector<Acao>& acoes) override;
    void envio(uint64_t agora, const std::vector<uint8_t>& bytes, const char* nota) override;
    void nota(uint64_t agora, const std::string& texto) override;
    bool pedidos(PlanoFalhas& falhas) override;

private:
    Canal& canal_;
    std::mutex mp_;
    std::vector<PedidoFalha> pedidos_;
    std::atomic<bool> haPedidos_{false};
    // What the last frame left, to tell when the paper is cut.
    Documento documento_ = Documento::Nenhum;
    int coo_ = 0;
    std::string falhasPublicadas_;
    // Frames seen, and the faults that acted on them, for the page to mark.
    uint64_t quadros_ = 0;
    std::vector<FalhaDisparada> disparadas_;
};

} // namespace kt772emu
