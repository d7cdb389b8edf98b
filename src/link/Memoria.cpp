// Heap blocks for replies and records. Test programs link their own version
// of this file, which can make an allocation fail and counts blocks.
#include "link/Memoria.h"

#include <cstdlib>

#include "link/platform/Ambiente.h"

namespace kt772 {

uint8_t* AlocaMemoria(std::size_t n)
{
    // A zero-length reply is a valid block: ask for one byte so that success
    // is never confused with exhaustion.
    auto* p = static_cast<uint8_t*>(std::malloc(n != 0 ? n : 1));
    // The caller of the export finds the reason where it looks for one
    // (GetLastError says nothing of malloc's failure on its own).
    if (p == nullptr) DefineErroSistema(ErroSistemaSemMemoria());
    return p;
}

void LiberaMemoria(uint8_t* p)
{
    std::free(p);
}

} // namespace kt772
