// Heap blocks for replies and records, with the hooks tests use to make one
// allocation fail and to find leaks.
#include "link/Memoria.h"

#include <cstdlib>

namespace kt772 {
namespace {

uint32_t AlocacaoQueFalha = 0;  // countdown; the allocation that brings it to 0 fails
uint64_t Alocacoes = 0;
uint64_t Vivos = 0;

} // namespace

uint8_t* AlocaMemoria(std::size_t n)
{
    ++Alocacoes;
    if (AlocacaoQueFalha != 0 && --AlocacaoQueFalha == 0) return nullptr;
    // A zero-length reply is a valid block: ask for one byte so that success
    // is never confused with exhaustion.
    auto* p = static_cast<uint8_t*>(std::malloc(n != 0 ? n : 1));
    if (p != nullptr) ++Vivos;
    return p;
}

void LiberaMemoria(uint8_t* p)
{
    if (p == nullptr) return;
    --Vivos;
    std::free(p);
}

void FalhaAlocacaoNumero(uint32_t n)
{
    AlocacaoQueFalha = n;
}

uint64_t AlocacoesFeitas()
{
    return Alocacoes;
}

uint64_t BlocosVivos()
{
    return Vivos;
}

} // namespace kt772
