// Cheques: channel, the fields of a cheque, its information and table, and the
// bank table of the printer.
#include "fields/Quadro.h"
#include "exports/Internas.h"
#include "kt772.h"

using kt772::Quadro;

int32_t kt772::ChqCanal(char canal, char ModoResposta)
{
    return Quadro(0x5A)
        .letra(canal, '0', '1', KT772_ERRO_CANAL)
        .envia(ModoResposta);
}

int32_t kt772::ChqBanco(const char* banco, char ModoResposta)
{
    return Quadro(0x62)
        .numero(banco, 3, KT772_ERRO_NUMERO)
        .envia(ModoResposta);
}

int32_t kt772::ChqCidade(const char* cidade, char ModoResposta)
{
    return Quadro(0x63)
        .textoLivre(cidade, 25, 0xFF, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::ChqData(const char* data, char ModoResposta)
{
    return Quadro(0x64)
        .dataHora('1', data, KT772_ERRO_DATA_HORA)
        .envia(ModoResposta);
}

int32_t kt772::ChqFavorecido(const char* favorecido, char ModoResposta)
{
    return Quadro(0x66)
        .textoLivre(favorecido, 65, 0xFF, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::ChqValor(const char* valor, char ModoResposta)
{
    // 12 digits, no comma.
    return Quadro(0x76)
        .numero(valor, 12, KT772_ERRO_NUMERO)
        .envia(ModoResposta);
}

int32_t kt772::ChqTexto(const char* texto, int32_t terminador, char ModoResposta)
{
    // The terminator is the caller's.
    return Quadro(0x74)
        .textoLivre(texto, 240, static_cast<uint8_t>(terminador), KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::ChqLeInfo(char ModoResposta)
{
    return Quadro(0x72).envia(ModoResposta);
}

int32_t kt772::ChqCarregaBancos(const char* tabela, int32_t comprimento,
                               char ModoResposta)
{
    // The announcement readies the printer for the table, so a table that
    // cannot be sent is refused before it: a negative length would read about
    // 4 GiB past the caller's bytes, a missing table any bytes at all.
    const int32_t anuncio = Quadro(0x6C)
        .exige(comprimento >= 0, KT772_ERRO_NUMERO)
        .exige(tabela != nullptr || comprimento == 0, KT772_ERRO_NUMERO)
        .envia('0');
    if (anuncio != 1)
        return anuncio;
    // The table is the printer's format and the caller's business: sent as it stands.
    return kt772::Envia(tabela, static_cast<uint32_t>(comprimento), ModoResposta);
}

int32_t kt772::ChqCorrigeBanco(const char* entrada, char ModoResposta)
{
    return Quadro(0x67)
        .numero(entrada, 29, KT772_ERRO_DIGITOS)
        .envia(ModoResposta);
}

int32_t kt772::ChqLeTabCheques(char ModoResposta)
{
    return Quadro(0x75).envia(ModoResposta);
}
