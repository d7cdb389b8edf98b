// Peripherals: authentication slip, paper cutter, cash drawer.
#include "commands/TextoTerminado.h"
#include "fields/Quadro.h"
#include "Internas.h"
#include "kt772.h"

using namespace kt772;

namespace {
constexpr TextoTerminado Autenticacao{0x59, 13, 0x0A};
}

int32_t kt772::Autentica(const char* texto, char ModoResposta)
{
    return EnviaTextoTerminado(Autenticacao, texto, ModoResposta);
}

// The cutter and the drawer answer nothing worth keeping: they are written
// only, so they never add a block to the queue.
int32_t kt772::Guilhotina(void)
{
    return Quadro(0x6D).envia('0');
}

int32_t kt772::AbreGaveta(void)
{
    return Quadro(0x70)
        .fixo("000")
        .envia('0');
}
