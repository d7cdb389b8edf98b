// The reply queue: a ring of 1000 blocks the application takes oldest first.
#pragma once

#include <cstdint>

namespace kt772 {

inline constexpr uint32_t CapacidadeFila = 1000;

// Stores a block the caller filled (allocated with AlocaMemoria). 1, and the
// queue owns it; or -1 with KT772_ERRO_FILA_CHEIA, and the block stays the caller's.
int32_t EnfileiraResposta(uint8_t* bloco, uint32_t comprimento);

bool FilaEstaCheia();

} // namespace kt772
