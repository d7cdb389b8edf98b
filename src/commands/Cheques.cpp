// Cheques: channel, the fields of a cheque, its information and table, and the
// bank table of the printer.
#include "commands/TextoTerminado.h"
#include "fields/Quadro.h"
#include "Internas.h"
#include "kt772.h"

using namespace kt772;

namespace {

// Commands whose one field is a run of decimal digits, right-aligned and
// '0'-filled.
struct CampoDigitos {
    uint8_t comando;
    uint32_t largura;
    int32_t codigo;
};

constexpr CampoDigitos Banco{0x62, 3, KT772_ERRO_NUMERO};
constexpr CampoDigitos Valor{0x76, 12, KT772_ERRO_NUMERO};          // 12 digits, no comma
constexpr CampoDigitos CorrecaoBanco{0x67, 29, KT772_ERRO_DIGITOS};

int32_t EnviaDigitos(const CampoDigitos& comando, const char* digitos, char modo)
{
    return Quadro(comando.comando)
        .numero(digitos, comando.largura, comando.codigo)
        .envia(modo);
}

constexpr TextoTerminado Cidade{0x63, 25, 0xFF};
constexpr TextoTerminado Favorecido{0x66, 65, 0xFF};
constexpr uint8_t ComandoTexto = 0x74;   // its terminator is the caller's
constexpr uint32_t MaximoTexto = 240;

} // namespace

int32_t kt772::ChqCanal(char canal, char ModoResposta)
{
    return Quadro(0x5A)
        .letra(canal, '0', '1', KT772_ERRO_CANAL)
        .envia(ModoResposta);
}

int32_t kt772::ChqBanco(const char* banco, char ModoResposta)
{
    return EnviaDigitos(Banco, banco, ModoResposta);
}

int32_t kt772::ChqCidade(const char* cidade, char ModoResposta)
{
    return EnviaTextoTerminado(Cidade, cidade, ModoResposta);
}

int32_t kt772::ChqData(const char* data, char ModoResposta)
{
    return Quadro(0x64)
        .dataHora('1', data, KT772_ERRO_DATA_HORA)
        .envia(ModoResposta);
}

int32_t kt772::ChqFavorecido(const char* favorecido, char ModoResposta)
{
    return EnviaTextoTerminado(Favorecido, favorecido, ModoResposta);
}

int32_t kt772::ChqValor(const char* valor, char ModoResposta)
{
    return EnviaDigitos(Valor, valor, ModoResposta);
}

int32_t kt772::ChqTexto(const char* texto, int32_t terminador, char ModoResposta)
{
    const TextoTerminado comando{ComandoTexto, MaximoTexto, static_cast<uint8_t>(terminador)};
    return EnviaTextoTerminado(comando, texto, ModoResposta);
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
    return EnviaDigitos(CorrecaoBanco, entrada, ModoResposta);
}

int32_t kt772::ChqLeTabCheques(char ModoResposta)
{
    return Quadro(0x75).envia(ModoResposta);
}
