// Non-fiscal documents: creating one, opening one of either family, the
// reversal, and the X document.
#include <cstdint>

#include "fields/Caracteres.h"
#include "fields/Quadro.h"
#include "exports/Internas.h"
#include "kt772.h"

using kt772::Quadro;

namespace {

constexpr bool TipoCNF(char c) { return c == '+' || c == '-' || c == 'V'; }

} // namespace

int32_t kt772::CriaCNF(char tipo, const char* nome, char ModoResposta)
{
    const char tipoMaiusculo = kt772::Maiuscula(tipo);
    return Quadro(0xE2)
        .exige(TipoCNF(tipoMaiusculo), KT772_ERRO_LETRA_OU_TIPO).caractere(tipoMaiusculo)
        .texto(nome, 21, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::AbreCNFV(char letra1, char letra2, const char* numero,
                       const char* valor, char ModoResposta)
{
    // The second letter may also be '0'.
    return Quadro(0xDB)
        .letra(letra1, 'A', 'P', KT772_ERRO_LETRA)
        .exige(letra2 == '0' || (letra2 >= 'A' && letra2 <= 'P'), KT772_ERRO_LETRA_OU_TIPO)
        .caractere(letra2)
        .numero(numero, 6, KT772_ERRO_NUMERO_SEIS_DIGITOS)
        .numero(valor, 12, KT772_ERRO_VALOR_DOZE_DIGITOS)
        .envia(ModoResposta);
}

int32_t kt772::Estorno(char letra1, char letra2, const char* numero,
                      const char* valor, char ModoResposta)
{
    // The frame of VEL_AbreCNFV without the second letter's '0', and codes of its own.
    return Quadro(0xF8)
        .letra(letra1, 'A', 'P', KT772_ERRO_LETRA_OU_TIPO)
        .letra(letra2, 'A', 'P', KT772_ERRO_LETRA_OU_TIPO)
        .numero(numero, 6, KT772_ERRO_VALOR_DOZE_DIGITOS)
        .numero(valor, 12, KT772_ERRO_VALOR_DOZE_DIGITOS)
        .envia(ModoResposta);
}

int32_t kt772::AbreCNFNV(char letra, char opcao, const char* campoOpcao,
                        const char* valor, const char* texto, char ModoResposta)
{
    Quadro quadro(0xD9);
    quadro.letra(letra, 'A', 'P', KT772_ERRO_LETRA)
        .letra(opcao, '0', '3', KT772_ERRO_OPCAO);
    // Options '0' and '2' carry a 4-digit amount padded to the 12-byte field;
    // '1' and '3' a 12-digit number.
    if (opcao == '0' || opcao == '2')
        quadro.quantidade(campoOpcao, KT772_ERRO_QUANTIDADE)
            .fixo("00000000");
    else
        quadro.numero(campoOpcao, 12, KT772_ERRO_VALOR_DOZE_DIGITOS);
    return quadro.numero(valor, 12, KT772_ERRO_VALOR_DOZE_DIGITOS)
        .textoLivre(texto, 40, 0xFF, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::AbreX(char ModoResposta)
{
    return Quadro(0xD3).envia(ModoResposta);
}

int32_t kt772::LinhaX(const char* linha, char ModoResposta)
{
    return Quadro(0xD5)
        .textoLivre(linha, 50, 0xFF, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::FechaX(char ModoResposta)
{
    return Quadro(0xD4).envia(ModoResposta);
}
