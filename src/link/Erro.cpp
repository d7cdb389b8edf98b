// The error register.
#include "link/Erro.h"

#include "exports/Internas.h"

namespace kt772 {
namespace {

// The last code stored; 0, which is no code, until the first failure. Only
// DefineErro changes it: success never clears it.
int32_t UltimoErro = 0;

} // namespace

// A new code overwrites the one before it, so the last function to report wins. Quadro::exige
// relies on this to put the command's code in place of the one an encoder has just stored.
int32_t DefineErro(int32_t codigo)
{
    UltimoErro = codigo;
    return -1;
}

int32_t CodigoUltimoErro()
{
    return UltimoErro;
}

void ReiniciaErro()
{
    UltimoErro = 0;
}

int32_t Erro()
{
    return UltimoErro;
}

} // namespace kt772
