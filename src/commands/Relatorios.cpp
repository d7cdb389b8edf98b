// Fiscal reports (X reading, Z reduction, fiscal memory readings) and the
// small printer controls: print the time, retransmit, move the head back.
#include <cstdint>

#include "fields/Quadro.h"
#include "exports/Internas.h"
#include "kt772.h"
#include "link/Erro.h"

using kt772::Quadro;

namespace {

// The reading types of VEL_LeMF, '0' to '7': the sub-command byte, whether the
// range is two dates or two 6-digit numbers, and the mode the reading forces.
// The readings of 'S' and 's' answer at length: they are always collected up
// to the end mark, whatever mode the caller passed.
struct FormaLeituraMF {
    uint8_t subcomando;
    bool porDatas;
    char modoForcado;  // '\0': the caller's mode
};

constexpr FormaLeituraMF FormasLeituraMF[] = {
    {'S', true, '2'},  {'S', false, '2'},  // '0', '1'
    {'s', true, '2'},  {'s', false, '2'},  // '2', '3'
    {'B', true, '\0'}, {'B', false, '\0'}, // '4', '5'
    {'b', true, '\0'}, {'b', false, '\0'}, // '6', '7'
};

} // namespace

int32_t kt772::LeituraX(char ModoResposta)
{
    return Quadro(0xCF).envia(ModoResposta);
}

int32_t kt772::ImpHora(char ModoResposta)
{
    return Quadro(0xF6).envia(ModoResposta);
}

int32_t kt772::LeMF(char tipo, const char* inicio, const char* fim,
                   char ModoResposta)
{
    if (tipo < '0' || tipo > '7')
        return kt772::DefineErro(KT772_ERRO_TIPO_LEITURA);
    const FormaLeituraMF& forma = FormasLeituraMF[tipo - '0'];

    Quadro quadro(0xD1);
    quadro.byte(forma.subcomando);
    if (forma.porDatas)
        quadro.dataHora('0', inicio, KT772_ERRO_DATA_HORA)
            .dataHora('0', fim, KT772_ERRO_DATA_HORA);
    else
        quadro.numero(inicio, 6, KT772_ERRO_NUMERO_SEIS_DIGITOS)
            .numero(fim, 6, KT772_ERRO_NUMERO_SEIS_DIGITOS);
    return quadro.envia(forma.modoForcado != '\0' ? forma.modoForcado : ModoResposta);
}

int32_t kt772::ReducaoZ(const char* dataHora, char ModoResposta)
{
    return Quadro(0xD0)
        .dataHora('2', dataHora, KT772_ERRO_DATA_HORA)
        .envia(ModoResposta);
}

int32_t kt772::Retrans(char seletor, char ModoResposta)
{
    return Quadro(0xEA)
        .letra(seletor, '1', '9', KT772_ERRO_SELETOR_RETRANSMISSAO)
        .envia(ModoResposta);
}

// The head is moved back by the one byte 0x08, without the escape byte.
int32_t kt772::RecuaCabeca(char ModoResposta)
{
    return Quadro::Bytes({0x08}).envia(ModoResposta);
}
