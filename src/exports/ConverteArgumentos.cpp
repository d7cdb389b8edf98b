/*
 * Turns text arguments into characters and integers without ever reporting an error.
 * ArgumentoNumero does all the parsing, and the count and byte readers only reinterpret its
 * saturated result.
 */
#include "exports/ConverteArgumentos.h"

#include <climits>

namespace kt772 {

char ArgumentoCaractere(const char* texto)
{
    return texto ? texto[0] : '\0';
}

int32_t ArgumentoNumero(const char* texto)
{
    if (!texto)
        return 0;
    const char* p = texto;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-')
        negativo = *p++ == '-';
    // Stop growing just past the 32-bit range: an overlong text saturates.
    int64_t valor = 0;
    // valor never exceeds 21474836489, so int64_t cannot overflow however many digits follow.
    for (; *p >= '0' && *p <= '9'; ++p)
        if (valor <= static_cast<int64_t>(INT32_MAX) + 1)
            valor = valor * 10 + (*p - '0');
    if (negativo)
        valor = -valor;
    if (valor > INT32_MAX)
        return INT32_MAX;
    if (valor < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(valor);
}

uint32_t ArgumentoContagem(const char* texto)
{
    // A negative text wraps: "-1" gives 4294967295.
    return static_cast<uint32_t>(ArgumentoNumero(texto));
}

int32_t ArgumentoByte(const char* texto)
{
    return ArgumentoNumero(texto) & 0xFF;
}

} // namespace kt772
