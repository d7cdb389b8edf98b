// What a session shows to someone watching it (the live page): every frame and
// what the printer made of it, every burst sent, every note; and, between two
// steps, the watcher's own requests (faults armed or removed). Called on the
// serial side only: an observer must hand things over and never wait.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CortadorQuadros.h"
#include "EstadoImpressora.h"
#include "Falhas.h"

namespace kt772emu {

class Observador {
public:
    virtual ~Observador() = default;
    // A frame handled: the state's event (nullptr under --replay), the state
    // after it, the faults after they were applied, and what was scheduled.
    virtual void quadro(uint64_t agora, const QuadroRecebido& q, const Evento* e, const EstadoImpressora& estado,
                        const PlanoFalhas& falhas, const std::vector<Acao>& acoes) = 0;
    virtual void envio(uint64_t agora, const std::vector<uint8_t>& bytes, const char* nota) = 0;
    virtual void nota(uint64_t agora, const std::string& texto) = 0;
    // Applies what the watcher asked for since the last step; true when the
    // plan of faults changed.
    virtual bool pedidos(PlanoFalhas& falhas) = 0;
};

} // namespace kt772emu
