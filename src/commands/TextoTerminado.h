// Commands whose one field is a free text ended by a terminator byte: 0x1B,
// the command byte, the text and its terminator. The frame ends at the
// terminator, so its length is 2 plus the field's used length.
#pragma once

#include <cstdint>

#include "fields/Quadro.h"
#include "kt772.h"

namespace kt772 {

struct TextoTerminado {
    uint8_t comando;
    uint32_t maximo;      // field bytes, terminator included
    uint8_t terminador;
};

inline int32_t EnviaTextoTerminado(const TextoTerminado& comando, const char* texto, char modo)
{
    return Quadro(comando.comando)
        .textoLivre(texto, comando.maximo, comando.terminador, KT772_ERRO_TEXTO_COMANDO)
        .envia(modo);
}

} // namespace kt772
