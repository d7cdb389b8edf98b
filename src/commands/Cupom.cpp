// The fiscal receipt's flow: open, cancel an item, subtotal, totalize, payment
// lines, consumer identification, close, additional coupon, cancel. The
// library keeps no state of the receipt; whether a command fits the receipt's
// step is the printer's to judge, and its answer goes to the queue unread.
#include "exports/Internas.h"
#include "kt772.h"

#include "fields/Quadro.h"

using kt772::Quadro;

int32_t kt772::AbreCupomFiscal(char ModoResposta)
{
    return Quadro(0xC8).envia(ModoResposta);
}

int32_t kt772::CancelaItem(const char* item, char ModoResposta)
{
    return Quadro(0xCD)
        .numero(item, 3, KT772_ERRO_PRIMEIRO_VALOR)
        .envia(ModoResposta);
}

int32_t kt772::Subtotal(char ModoResposta)
{
    return Quadro(0xE3).envia(ModoResposta);
}

int32_t kt772::Totaliza(char opcao, const char* valor, char ModoResposta)
{
    Quadro quadro(0xF1);
    quadro.letra(opcao, '0', '5', KT772_ERRO_OPCAO);
    // Even options carry a quantity, odd ones an amount, in the same 12 bytes.
    if (opcao == '0' || opcao == '2' || opcao == '4')
        quadro.quantidade(valor, KT772_ERRO_QUANTIDADE)
              .fixo("00000000");
    else
        quadro.numero(valor, 12, KT772_ERRO_VALOR_DOZE_DIGITOS);
    return quadro.envia(ModoResposta);
}

int32_t kt772::DescFormPag(char letra, const char* valor, const char* texto,
                          char ModoResposta)
{
    return Quadro(0xF2)
        .letra(letra, 'A', 'P', KT772_ERRO_LETRA_OU_TIPO)
        .numero(valor, 12, KT772_ERRO_VALOR_DOZE_DIGITOS)
        .textoLivre(texto, 48, 0xFF, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::IdentConsum(const char* consumidor, char ModoResposta)
{
    return Quadro(0xC9)
        .texto(consumidor, 252, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::FechaCupom(const char* texto, char ModoResposta)
{
    return Quadro(0xF3)
        .textoLivre(texto, 400, 0xFF, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::CupomAdicional(char ModoResposta)
{
    return Quadro(0xD2).envia(ModoResposta);
}

int32_t kt772::CancelaDoc(char ModoResposta)
{
    return Quadro(0xCE).envia(ModoResposta);
}
