/*
 * Encodes numbers, quantities and tax codes as fixed-width frame fields without a closing NUL. The
 * number, hexadecimal and value encoders share FormataDigitos and differ only in the characters
 * they accept. Null or empty text is refused before dest is touched, but a later failure can leave
 * dest partly or wholly written, so its content counts only when the result is 1.
 */
#include <cstring>

#include "fields/Caracteres.h"
#include "fields/Formata.h"
#include "link/Erro.h"

namespace kt772 {
namespace {

// Right-aligned, '0'-filled: the text's last largura characters, each of which
// must pass aceito; leading characters beyond the field are dropped unseen.
template <typename Aceito>
int32_t FormataDigitos(uint8_t* dest, const char* texto, uint32_t largura, Aceito aceito)
{
    if (texto == nullptr || texto[0] == '\0')
        return DefineErro(KT772_ERRO_DIGITOS);

    const auto* t = reinterpret_cast<const uint8_t*>(texto);
    std::size_t restantes = std::strlen(texto);
    // Filling runs from the right: with largura 6, "123" gives "000123" and "1234567" gives
    // "234567".
    for (uint32_t i = largura; i > 0; --i) {
        if (restantes == 0) {
            dest[i - 1] = '0';
            continue;
        }
        const uint8_t c = t[--restantes];
        if (!aceito(c))
            return DefineErro(KT772_ERRO_DIGITOS);
        dest[i - 1] = c;
    }
    return 1;
}

} // namespace

int32_t FormataNumero(uint8_t* dest, const char* texto, uint32_t largura)
{
    return FormataDigitos(dest, texto, largura, EhDigito);
}

int32_t FormataHexa(uint8_t* dest, const char* texto, uint32_t largura)
{
    return FormataDigitos(dest, texto, largura, EhHexa);
}

int32_t FormataValor(uint8_t* dest, const char* texto, uint32_t largura)
{
    // The comma is copied and takes up a position: "1,50" in 6 bytes gives "001,50".
    return FormataDigitos(dest, texto, largura, [](uint8_t c) { return EhDigito(c) || c == ','; });
}

int32_t FormataQuantidade(uint8_t* dest, const char* texto)
{
    if (texto == nullptr || texto[0] == '\0')
        return DefineErro(KT772_ERRO_QUANTIDADE);

    const auto* t = reinterpret_cast<const uint8_t*>(texto);
    const std::size_t n = std::strlen(texto);
    uint8_t campo[4] = {'0', '0', '0', '0'};

    // The separator: the first ',' or the first '.', whichever stands further right.
    const char* virgula = std::strchr(texto, ',');
    const char* ponto = std::strchr(texto, '.');
    const char* separador = virgula == nullptr ? ponto
                          : ponto == nullptr   ? virgula
                          : virgula > ponto    ? virgula
                                               : ponto;

    // Digits beyond two on either side are dropped, not rounded: "12,5" gives "1250", ",5" gives
    // "0050" and "123,456" gives "2345".
    if (separador != nullptr) {
        const std::size_t p = static_cast<std::size_t>(separador - texto);
        if (p >= 1) campo[1] = t[p - 1];
        if (p >= 2) campo[0] = t[p - 2];
        if (p + 1 < n) campo[2] = t[p + 1];
        if (p + 2 < n) campo[3] = t[p + 2];
    } else {
        // Without a separator the text is all integer part: "5" gives "0500". The empty check
        // above keeps n - 1 in range.
        campo[1] = t[n - 1];
        if (n >= 2) campo[0] = t[n - 2];
    }

    std::memcpy(dest, campo, sizeof campo);
    for (uint8_t c : campo)
        if (!EhDigito(c))
            return DefineErro(KT772_ERRO_QUANTIDADE);
    return 1;
}

int32_t FormataAliquota(uint8_t* dest, const char* texto)
{
    if (texto == nullptr || texto[0] == '\0')
        return DefineErro(KT772_ERRO_ALIQUOTA);

    const auto* t = reinterpret_cast<const uint8_t*>(texto);
    const uint8_t tipo = Maiuscula(t[0]);
    // t[0] is not NUL here, so t[1] is at worst the terminator, which becomes a blank.
    const uint8_t segundo = t[1] == 0 ? uint8_t(' ') : Maiuscula(t[1]);
    dest[0] = tipo;
    dest[1] = segundo;

    // These types stand alone and whatever follows is discarded: "f1" gives "F" and a blank.
    if (tipo == 'F' || tipo == 'I' || tipo == 'N') {
        dest[1] = ' ';
        return 1;
    }
    // 'T' needs its second letter: "ta" gives "TA", while "T" alone fails because its blank is out
    // of range.
    if (tipo == 'T' && segundo >= 'A' && segundo <= 'P')
        return 1;
    return DefineErro(KT772_ERRO_ALIQUOTA);
}

} // namespace kt772
