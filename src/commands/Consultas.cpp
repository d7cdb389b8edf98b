// Queries: the printer reports one part of its state; the reply is queued
// unread.
#include "fields/Quadro.h"
#include "Internas.h"
#include "kt772.h"

using kt772::Quadro;

// The queries that take nothing but the mode: two fixed bytes each. Every one
// starts with 0x1B but the status query, which the printer takes as 0x1D 0xFF.
#define KT772_CONSULTAS_FIXAS(X) \
    X(LeModelo,         0x1B, 0xC3) \
    X(LeVersao,         0x1B, 0xC7) \
    X(LeDataMF,         0x1B, 0xDD) \
    X(LeConfig,         0x1B, 0xE5) \
    X(LeRelogio,        0x1B, 0xE6) \
    X(LeAliquotas,      0x1B, 0xE7) \
    X(LeCliche,         0x1B, 0xE8) \
    X(LeIdent,          0x1B, 0xEC) \
    X(LeMensPer,        0x1B, 0xEE) \
    X(LeEstadoDoc,      0x1B, 0xEF) \
    X(LeRegsFiscais,    0x1B, 0xF0) \
    X(LeRegsNaoFiscais, 0x1B, 0xF4) \
    X(LeDatasFiscais,   0x1B, 0xFA) \
    X(LeStatus,         0x1D, 0xFF)

#define KT772_DEFINE_CONSULTA(nome, primeiro, segundo)                        \
    int32_t kt772::nome(char ModoResposta)                                   \
    {                                                                         \
        return Quadro::Bytes({primeiro, segundo}).envia(ModoResposta);        \
    }

KT772_CONSULTAS_FIXAS(KT772_DEFINE_CONSULTA)

#undef KT772_DEFINE_CONSULTA
#undef KT772_CONSULTAS_FIXAS

int32_t kt772::LeBlocoMF(const char* endereco, char ModoResposta)
{
    return Quadro(0xC5)
        .hexa(endereco, 4, KT772_ERRO_ENDERECO_BLOCO)
        .envia(ModoResposta);
}

int32_t kt772::LeBlocoMT(const char* endereco, char ModoResposta)
{
    return Quadro(0xC6)
        .hexa(endereco, 2, KT772_ERRO_ENDERECO_BLOCO)
        .envia(ModoResposta);
}

int32_t kt772::LeInfoUser(const char* item, char ModoResposta)
{
    return Quadro(0xFB)
        .numero(item, 2, KT772_ERRO_DIGITOS)
        .envia(ModoResposta);
}
