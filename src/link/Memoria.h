// Every heap allocation of the library goes through here, so that tests can
// make one fail and check that nothing is lost or leaked.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kt772 {

// nullptr when the heap is exhausted (or a test said so); never throws.
uint8_t* AlocaMemoria(std::size_t n);
void LiberaMemoria(uint8_t* p);

// Makes the n-th allocation from now fail (1 = the next one); 0 turns it off.
void FalhaAlocacaoNumero(uint32_t n);
// Calls of AlocaMemoria so far (failed ones included), and blocks allocated
// and not yet freed. For tests.
uint64_t AlocacoesFeitas();
uint64_t BlocosVivos();

} // namespace kt772
