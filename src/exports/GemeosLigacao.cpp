// The string-argument twins of the link functions: counts as decimal texts,
// the response mode as the first character of a text.
#include <climits>
#include <cstdint>

#include "kt772.h"

namespace {

// Reads a count as atoi does: leading white space, an optional sign, then
// decimal digits up to the first other character; 0 without digits. A null
// text reads as 0. Values beyond the 32-bit range stop at its limits.
int32_t LeInteiro(const char* texto)
{
    if (texto == nullptr) return 0;
    const char* p = texto;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-') negativo = *p++ == '-';
    int64_t valor = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (valor <= static_cast<int64_t>(INT32_MAX) + 1) valor = valor * 10 + (*p - '0');
    }
    if (negativo) valor = -valor;
    if (valor > INT32_MAX) return INT32_MAX;
    if (valor < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(valor);
}

// The first character of a text; a null text reads as character 0.
char LeCaractere(const char* texto)
{
    return texto != nullptr ? texto[0] : '\0';
}

} // namespace

int32_t KT772_CALL VEL_sEnvia(const char* quadro, const char* comprimento, const char* ModoResposta)
{
    return VEL_Envia(quadro, static_cast<uint32_t>(LeInteiro(comprimento)), LeCaractere(ModoResposta));
}

int32_t KT772_CALL VEL_sResposta(char* destino, const char* tamanho)
{
    return VEL_Resposta(destino, static_cast<uint32_t>(LeInteiro(tamanho)));
}
