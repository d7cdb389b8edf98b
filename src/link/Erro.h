// The error register and the table of codes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kt772.h"

namespace kt772 {

// Stores codigo as the last error and returns -1, so that a failing function
// can end with `return DefineErro(...)`.
int32_t DefineErro(int32_t codigo);

struct DescricaoErro {
    int32_t codigo;
    const char* nome;         // the constant's name without the KT772_ERRO_ prefix
    const char* significado;  // one line, for people
};

// Every code the library can store, in ascending order.
extern const DescricaoErro TabelaErros[];
extern const std::size_t QuantidadeErros;

// The entry for codigo, or nullptr when it is not a code of the table.
const DescricaoErro* ProcuraErro(int32_t codigo);

// Sets the register back to 0, its value at load. For tests.
void ReiniciaErro();

} // namespace kt772
