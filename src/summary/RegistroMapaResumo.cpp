#include "summary/RegistroMapaResumo.h"

namespace kt772 {

// Latin-1 written as escapes (0xE3 is 'ã'), so that the encoding of this
// source file cannot change the bytes.
const uint8_t MensagemVersaoNaoSuportada[ComprimentoMensagemRecusa + 1] =
    "Comando n\xE3" "o suportado para esta vers\xE3" "o de IF";

static_assert(sizeof("Comando n\xE3" "o suportado para esta vers\xE3" "o de IF") ==
              ComprimentoMensagemRecusa + 1);

} // namespace kt772
