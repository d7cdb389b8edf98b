// Programming: messages, tax rates, configuration, owner, currency,
// interventions and summer time.
#include <cstdint>

#include "fields/Caracteres.h"
#include "fields/Quadro.h"
#include "exports/Internas.h"
#include "kt772.h"

using kt772::EhLetra;
using kt772::Maiuscula;
using kt772::Quadro;

namespace {

constexpr char DezesseisBrancos[] = "                ";
static_assert(sizeof DezesseisBrancos == 16 + 1);

// True when the text reads as the number zero: after leading white space and
// one sign, the digits up to the first other byte are all '0', or there are
// none. Read digit by digit, so that no length of text can overflow; an absent
// text reads as zero.
bool LeComoZero(const char* texto)
{
    if (texto == nullptr)
        return true;
    const char* c = texto;
    while (*c == ' ' || (*c >= '\t' && *c <= '\r'))
        ++c;
    if (*c == '+' || *c == '-')
        ++c;
    for (; *c >= '0' && *c <= '9'; ++c)
        if (*c != '0')
            return false;
    return true;
}

} // namespace

int32_t kt772::PersonaMens(char seletor, char segundo, char terceiro,
                          const char* texto, char ModoResposta)
{
    const char layout = Maiuscula(seletor);
    Quadro quadro(0xDA);
    quadro.letra(layout, 'O', 'P', KT772_ERRO_LETRA_OU_TIPO);
    if (layout == 'P')
        quadro.byte('G')
            .letra(Maiuscula(segundo), 'A', 'Z', KT772_ERRO_SEGUNDO_CARACTERE)
            .letra(Maiuscula(terceiro), 'A', 'P', KT772_ERRO_LETRA)
            .texto(texto, 17, KT772_ERRO_TEXTO_COMANDO);
    else
        quadro.texto(texto, 20, KT772_ERRO_TEXTO_COMANDO);
    return quadro.envia(ModoResposta);
}

int32_t kt772::CargaAliquota(char seletor, const char* taxa, char ModoResposta)
{
    Quadro quadro(0xDC);
    quadro.exige(EhLetra(seletor), KT772_ERRO_SELETOR_ALIQUOTA);
    // Only the selector 'S' is sent; any other letter leaves the rate right after the command.
    if (Maiuscula(seletor) == 'S')
        quadro.caractere('S');
    return quadro.quantidade(taxa, KT772_ERRO_TAXA_ALIQUOTA)
        .envia(ModoResposta);
}

int32_t kt772::ConfigIF(const char* configuracao, char ModoResposta)
{
    return Quadro(0xE4)
        .texto(configuracao, 40, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::GravaProprietario(const char* data, const char* texto1,
                                const char* texto2, char ModoResposta)
{
    return Quadro(0xBE)
        .dataHora('0', data, KT772_ERRO_DATA_HORA)
        .fixo(DezesseisBrancos)
        .texto(texto1, 48, KT772_ERRO_TEXTO_COMANDO)
        .texto(texto2, 48, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::GravaMoeda(const char* data, const char* moeda, char ModoResposta)
{
    return Quadro(0xBF)
        .dataHora('0', data, KT772_ERRO_DATA_HORA)
        .texto(moeda, 2, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::Intervencao(const char* dataHora, char letra1, char letra2,
                          char letra3, const char* texto2, const char* numero,
                          const char* texto, char ModoResposta)
{
    // A letter upper-cased is 'A' to 'Z'; anything else stays out of that range.
    return Quadro(0xC0)
        .dataHora('2', dataHora, KT772_ERRO_DATA_HORA)
        .letra(Maiuscula(letra1), 'A', 'Z', KT772_ERRO_LETRAS_INTERVENCAO)
        .letra(Maiuscula(letra2), 'A', 'Z', KT772_ERRO_LETRAS_INTERVENCAO)
        .letra(Maiuscula(letra3), 'A', 'Z', KT772_ERRO_LETRAS_INTERVENCAO)
        .texto(texto2, 2, KT772_ERRO_TEXTO_COMANDO)
        .exige(!LeComoZero(numero), KT772_ERRO_NUMERO).numero(numero, 4, KT772_ERRO_NUMERO)
        .textoLivre(texto, 226, 0xFF, KT772_ERRO_TEXTO_COMANDO)
        .envia(ModoResposta);
}

int32_t kt772::HVerao(char indicador, char ModoResposta)
{
    return Quadro(0x56)
        .letra(indicador, '0', '1', KT772_ERRO_DIGITOS)
        .envia(ModoResposta);
}
