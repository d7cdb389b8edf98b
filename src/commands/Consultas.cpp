// Queries: the printer reports one part of its state; the reply is queued
// unread.
#include "fields/Quadro.h"
#include "exports/Internas.h"
#include "kt772.h"

using kt772::Quadro;

int32_t kt772::LeModelo(char ModoResposta)
{
    return Quadro(0xC3).envia(ModoResposta);
}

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

int32_t kt772::LeVersao(char ModoResposta)
{
    return Quadro(0xC7).envia(ModoResposta);
}

int32_t kt772::LeDataMF(char ModoResposta)
{
    return Quadro(0xDD).envia(ModoResposta);
}

int32_t kt772::LeConfig(char ModoResposta)
{
    return Quadro(0xE5).envia(ModoResposta);
}

int32_t kt772::LeRelogio(char ModoResposta)
{
    return Quadro(0xE6).envia(ModoResposta);
}

int32_t kt772::LeAliquotas(char ModoResposta)
{
    return Quadro(0xE7).envia(ModoResposta);
}

int32_t kt772::LeCliche(char ModoResposta)
{
    return Quadro(0xE8).envia(ModoResposta);
}

int32_t kt772::LeIdent(char ModoResposta)
{
    return Quadro(0xEC).envia(ModoResposta);
}

int32_t kt772::LeMensPer(char ModoResposta)
{
    return Quadro(0xEE).envia(ModoResposta);
}

int32_t kt772::LeEstadoDoc(char ModoResposta)
{
    return Quadro(0xEF).envia(ModoResposta);
}

int32_t kt772::LeRegsFiscais(char ModoResposta)
{
    return Quadro(0xF0).envia(ModoResposta);
}

int32_t kt772::LeRegsNaoFiscais(char ModoResposta)
{
    return Quadro(0xF4).envia(ModoResposta);
}

int32_t kt772::LeDatasFiscais(char ModoResposta)
{
    return Quadro(0xFA).envia(ModoResposta);
}

int32_t kt772::LeInfoUser(const char* item, char ModoResposta)
{
    return Quadro(0xFB)
        .numero(item, 2, KT772_ERRO_DIGITOS)
        .envia(ModoResposta);
}

// The status query is the printer's own two bytes, without the escape byte.
int32_t kt772::LeStatus(char ModoResposta)
{
    return Quadro::Bytes({0x1D, 0xFF}).envia(ModoResposta);
}
