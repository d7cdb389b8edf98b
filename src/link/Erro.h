// The error register; the table of codes is link/TabelaErros.h.
#pragma once

#include <cstdint>

#include "kt772.h"
#include "link/TabelaErros.h"

namespace kt772 {

// Stores codigo as the last error and returns -1, so that a failing function
// can end with `return DefineErro(...)`.
int32_t DefineErro(int32_t codigo);

// The code in the register, as VEL_Erro reports it.
int32_t CodigoUltimoErro();

// Sets the register back to 0, its value at load. For tests.
void ReiniciaErro();

} // namespace kt772
