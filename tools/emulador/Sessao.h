// One session of the virtual printer without its line: bytes come in with the
// time they arrived, timed bursts go out. The loop in Principal.cpp moves the
// bytes between the session and the port; the tests drive it with their own clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Bobina.h"
#include "CortadorQuadros.h"
#include "EstadoImpressora.h"
#include "Falhas.h"
#include "Gravacao.h"
#include "Observador.h"
#include "Rastro.h"
#include "Respostas.h"

namespace kt772emu {

struct Partes {
    EstadoImpressora& estado;
    Respostas& respostas;
    PlanoFalhas& falhas;
    Bobina& bobina;
    Rastro& rastro;
    Gravador* gravador = nullptr;      // --record
    Reprodutor* reprodutor = nullptr;  // --replay: answers instead of the state
    Observador* observador = nullptr;  // --http: the live page
};

class Sessao {
public:
    // Replies not yet on the line beyond this many bytes and the printer stops
    // reading, as a busy printer whose buffer is full: the host's writes then wait.
    static constexpr std::size_t LimiteSaida = 64 * 1024;

    Sessao(Partes partes, uint64_t agora);

    void recebe(const uint8_t* dados, std::size_t n, uint64_t agora);
    // Handles the frames complete by now and returns what is due on the line,
    // in order; a hang-up, when due, is the last action.
    std::vector<Acao> passo(uint64_t agora);
    // When passo() next has something to do without new bytes.
    std::optional<uint64_t> prazo() const;
    // Bytes scheduled and not yet handed to the line.
    std::size_t agendados() const { return bytesAgendados_; }
    // After a hang-up: what was scheduled or half received went with the old line.
    void linhaNova(uint64_t agora, const std::string& caminho);
    // A network client left: what was scheduled or half received was for it.
    void descarta();

    const CortadorQuadros& cortador() const { return cortador_; }

private:
    struct Agendada {
        uint64_t quando;
        Acao acao;
    };
    void trata(const QuadroRecebido& q, uint64_t agora);
    void nota(uint64_t agora, const std::string& texto);
    void envio(uint64_t agora, const std::vector<uint8_t>& bytes, const char* nota = nullptr);

    Partes p_;
    CortadorQuadros cortador_;
    std::deque<Agendada> agenda_;
    uint64_t fimAgenda_ = 0;
    std::size_t bytesAgendados_ = 0;
    uint64_t proximoEspontaneo_ = 0;   // 0: no unsolicited bytes
};

} // namespace kt772emu
