#include "exports/ConverteArgumentos.h"

namespace kt772 {

char ArgumentoCaractere(const char* texto)
{
    return texto ? texto[0] : '\0';
}

uint32_t ArgumentoContagem(const char* texto)
{
    if (!texto)
        return 0;
    const char* p = texto;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-')
        negativo = *p++ == '-';
    // Unsigned arithmetic: an overlong text wraps instead of overflowing.
    uint32_t valor = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        valor = valor * 10u + static_cast<uint32_t>(*p - '0');
    return negativo ? 0u - valor : valor;
}

int32_t ArgumentoNumero(const char* texto)
{
    return static_cast<int32_t>(ArgumentoContagem(texto));
}

int32_t ArgumentoByte(const char* texto)
{
    return static_cast<int32_t>(ArgumentoContagem(texto) & 0xFFu);
}

} // namespace kt772
