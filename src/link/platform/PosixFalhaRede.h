// The errno each failure of the network port stands for on POSIX. The
// simulated network gives the same codes, so that unit tests read what a
// POSIX application reads.
#pragma once

#include <cerrno>
#include <cstdint>

#include "link/platform/ServicosRede.h"

namespace kt772 {

inline int32_t CodigoFalhaPosix(FalhaRede f)
{
    switch (f) {
    case FalhaRede::NomeDesconhecido: return ENXIO;
    case FalhaRede::TempoEsgotado: return ETIMEDOUT;
    case FalhaRede::FechadaPeloPar: return ECONNRESET;
    case FalhaRede::SemOpcao: return EPROTONOSUPPORT;
    case FalhaRede::RespostaErrada: return EPROTO;
    }
    return EIO;
}

} // namespace kt772
