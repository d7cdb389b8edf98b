/*
 * Encodes text into frame fields of two shapes: a fixed-width one padded with blanks, and a
 * free-length one closed by a terminator. Both copy into dest first and check the bytes
 * afterwards, so dest may hold a rejected text and counts only when 1 comes back. A rejection
 * stores KT772_ERRO_TEXTO_CAMPO through DefineErro and returns -1.
 */
#include "fields/Formata.h"

#include "link/Erro.h"

namespace kt772 {

int32_t FormataTexto(uint8_t* dest, const char* texto, uint32_t largura)
{
    if (texto == nullptr || texto[0] == '\0')
        return DefineErro(KT772_ERRO_TEXTO_CAMPO);

    // Only the bytes that fit are read: the rest of a longer text is cut unseen.
    const auto* t = reinterpret_cast<const uint8_t*>(texto);
    uint32_t copiados = 0;
    while (copiados < largura && t[copiados] != 0) {
        dest[copiados] = t[copiados];
        ++copiados;
    }
    for (uint32_t i = copiados; i < largura; ++i)
        dest[i] = ' ';

    for (uint32_t i = 0; i < copiados; ++i)
        if (t[i] < 0x20)
            return DefineErro(KT772_ERRO_TEXTO_CAMPO);
    return 1;
}

uint32_t PosicaoTerminador(const uint8_t* dados, uint32_t maximo, uint8_t terminador)
{
    for (uint32_t i = 0; i < maximo; ++i) {
        if (dados[i] == terminador)
            return i + 1;
        if (dados[i] == 0)
            break;
    }
    return 0;
}

int32_t FormataTextoLivre(uint8_t* dest, const char* texto, uint32_t maximo, uint32_t* usado,
                          uint8_t terminador)
{
    uint32_t u = 0;
    if (maximo == 0) {
        // No room even for the terminator.
    } else if (texto == nullptr || texto[0] == '\0') {
        dest[0] = terminador;
        u = 1;
    } else {
        const auto* t = reinterpret_cast<const uint8_t*>(texto);
        uint32_t n = 0;
        while (n < maximo && t[n] != 0) {
            dest[n] = t[n];
            ++n;
        }
        u = PosicaoTerminador(dest, n, terminador);
        if (u == 0) {
            // With maximo 48, ten characters give u = 11 and the terminator follows them; 48
            // characters without one give u = 48 and the last character is overwritten.
            u = n < maximo ? n + 1 : maximo;
            dest[u - 1] = terminador;
        }
    }

    if (usado != nullptr)
        *usado = u;
    if (u == 0)
        return DefineErro(KT772_ERRO_TEXTO_CAMPO);
    // The terminator is checked too, so one below 0x0A makes the field fail.
    for (uint32_t i = 0; i < u; ++i)
        if (dest[i] < 0x0A)
            return DefineErro(KT772_ERRO_TEXTO_CAMPO);
    return 1;
}

} // namespace kt772
