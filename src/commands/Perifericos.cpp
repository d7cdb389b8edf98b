// Peripherals: authentication slip, paper cutter, cash drawer.
#include "fields/Quadro.h"
#include "exports/Internas.h"
#include "kt772.h"

using kt772::Quadro;

int32_t kt772::Autentica(const char* texto, char ModoResposta)
{
    return Quadro(0x59)
        .textoLivre(texto, 13, 0x0A, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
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
