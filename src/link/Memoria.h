// Every heap allocation of the library goes through here, so that test
// programs, which link their own version, can make one fail and find leaks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kt772 {

// nullptr when the heap is exhausted; never throws.
uint8_t* AlocaMemoria(std::size_t n);
void LiberaMemoria(uint8_t* p);

} // namespace kt772
