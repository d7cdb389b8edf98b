// The sale of one item. Eight members share one frame, in the same order of
// fields and checks, and differ only in the widths of the table below;
// VEL_DescEstendida has fields of its own and keeps its own steps.
#include "exports/Internas.h"
#include "kt772.h"

#include "fields/Quadro.h"

#include <cstdint>

using kt772::Quadro;

namespace {

// Room for the terminated description, terminator included.
constexpr uint32_t MaximoDescricaoLivre = 174;

// One member's frame: fields follow each other without gaps, so the widths
// alone place them.
struct LeiauteItem {
    uint8_t comando;
    uint8_t larguraCodigo;      // item code, 6 or 13
    bool enchimento;            // "000" right after the item code
    uint8_t larguraValor1;      // FormataNumero
    uint8_t larguraValor2;      // FormataValor
    bool textoDois;             // a two-character text before the description
    uint8_t larguraDescricao;   // fixed width; 0 for the terminated description
    uint8_t comprimento;        // the frame, or its fixed part when terminated
};

constexpr uint32_t SomaLarguras(const LeiauteItem& l)
{
    return 2 + 2 + l.larguraCodigo + (l.enchimento ? 3 : 0) + 1 + 4 + l.larguraValor1 +
           l.larguraValor2 + (l.textoDois ? 2 : 0) + l.larguraDescricao;
}

//                                              cmd  code  000   v1  v2  text2  desc  frame
constexpr LeiauteItem LeiauteDesc1Lin6Dig      {0xCA,  6, true,   9,  5, false,  14,   46};
constexpr LeiauteItem LeiauteDesc2Lin6Dig      {0xCB,  6, true,   9,  5, true,   37,   71};
constexpr LeiauteItem LeiauteDesc3Lin6Dig      {0xCC,  6, true,   9,  5, true,   85,  119};
constexpr LeiauteItem LeiauteDesc1Lin13Dig     {0xD6, 13, true,   9,  5, false,   7,   46};
constexpr LeiauteItem LeiauteDesc2Lin13Dig     {0xD7, 13, true,   9,  5, true,   30,   71};
constexpr LeiauteItem LeiauteDesc3Lin13Dig     {0xD8, 13, true,   9,  5, true,   78,  119};
constexpr LeiauteItem LeiauteDescPreUn3d       {0xE1, 13, true,   9,  6, true,    0,   42};
constexpr LeiauteItem LeiauteDescPreUn3dF53    {0xDF, 13, false, 10,  8, true,    0,   42};

constexpr LeiauteItem Leiautes[] = {LeiauteDesc1Lin6Dig, LeiauteDesc2Lin6Dig, LeiauteDesc3Lin6Dig,
                                    LeiauteDesc1Lin13Dig, LeiauteDesc2Lin13Dig, LeiauteDesc3Lin13Dig,
                                    LeiauteDescPreUn3d, LeiauteDescPreUn3dF53};

constexpr bool LargurasFecham()
{
    for (const LeiauteItem& l : Leiautes)
        if (SomaLarguras(l) != l.comprimento) return false;
    return true;
}
static_assert(LargurasFecham(), "the widths of a member must add up to its frame length");

int32_t VendeItem(const LeiauteItem& l, const char* aliquota, const char* codigo, char indicador,
                  const char* quantidade, const char* valor1, const char* valor2, const char* texto2,
                  const char* descricao, char modo)
{
    Quadro quadro(l.comando);
    quadro.aliquota(aliquota, KT772_ERRO_ALIQUOTA)
          .texto(codigo, l.larguraCodigo, KT772_ERRO_CODIGO_ITEM);
    if (l.enchimento)
        quadro.fixo("000");
    quadro.letra(indicador, '0', '1', KT772_ERRO_INDICADOR_OU_SELETOR)
          .quantidade(quantidade, KT772_ERRO_QUANTIDADE)
          .numero(valor1, l.larguraValor1, KT772_ERRO_PRIMEIRO_VALOR)
          .valor(valor2, l.larguraValor2, KT772_ERRO_SEGUNDO_VALOR);
    if (l.textoDois)
        quadro.texto(texto2, 2, KT772_ERRO_TEXTO_DOIS_CARACTERES);
    if (l.larguraDescricao == 0)
        quadro.textoLivre(descricao, MaximoDescricaoLivre, 0xFF, KT772_ERRO_DESCRICAO);
    else
        quadro.texto(descricao, l.larguraDescricao, KT772_ERRO_DESCRICAO);
    return quadro.envia(modo);
}

} // namespace

int32_t kt772::Desc1Lin6Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* descricao, char ModoResposta)
{
    return VendeItem(LeiauteDesc1Lin6Dig, aliquota, codigo, indicador, quantidade, valor1, valor2, nullptr, descricao,
                     ModoResposta);
}

int32_t kt772::Desc2Lin6Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta)
{
    return VendeItem(LeiauteDesc2Lin6Dig, aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao,
                     ModoResposta);
}

int32_t kt772::Desc3Lin6Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta)
{
    return VendeItem(LeiauteDesc3Lin6Dig, aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao,
                     ModoResposta);
}

int32_t kt772::Desc1Lin13Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* descricao, char ModoResposta)
{
    return VendeItem(LeiauteDesc1Lin13Dig, aliquota, codigo, indicador, quantidade, valor1, valor2, nullptr, descricao,
                     ModoResposta);
}

int32_t kt772::Desc2Lin13Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta)
{
    return VendeItem(LeiauteDesc2Lin13Dig, aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao,
                     ModoResposta);
}

int32_t kt772::Desc3Lin13Dig(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta)
{
    return VendeItem(LeiauteDesc3Lin13Dig, aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao,
                     ModoResposta);
}

int32_t kt772::DescPreUn3d(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta)
{
    return VendeItem(LeiauteDescPreUn3d, aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao,
                     ModoResposta);
}

int32_t kt772::DescPreUn3dF53(const char* aliquota, const char* codigo, char indicador,
    const char* quantidade, const char* valor1, const char* valor2, const char* texto2, const char* descricao,
    char ModoResposta)
{
    return VendeItem(LeiauteDescPreUn3dF53, aliquota, codigo, indicador, quantidade, valor1, valor2, texto2, descricao,
                     ModoResposta);
}

// The widest member: a selector '0' to '3' where the others have the flag,
// which also picks the quantity's form, and a digit '3' to '7' before the
// two-character text. No filler, and the second value takes no comma.
int32_t kt772::DescEstendida(const char* aliquota, const char* codigo, char seletor,
    const char* quantidade, const char* valor1, const char* valor2, char digito, const char* texto2,
    const char* descricao, char ModoResposta)
{
    Quadro quadro(0xF7);
    quadro.aliquota(aliquota, KT772_ERRO_ALIQUOTA)
          .texto(codigo, 13, KT772_ERRO_CODIGO_ITEM)
          .letra(seletor, '0', '3', KT772_ERRO_INDICADOR_OU_SELETOR);
    // Nine bytes either way: a quantity and five '0', or a 9-digit number.
    if (seletor == '0' || seletor == '1')
        quadro.quantidade(quantidade, KT772_ERRO_QUANTIDADE)
              .fixo("00000");
    else
        quadro.numero(quantidade, 9, KT772_ERRO_PRIMEIRO_VALOR);
    return quadro.numero(valor1, 10, KT772_ERRO_PRIMEIRO_VALOR)
                 .numero(valor2, 8, KT772_ERRO_SEGUNDO_VALOR)
                 .letra(digito, '3', '7', KT772_ERRO_DIGITO_ESTENDIDA)
                 .texto(texto2, 2, KT772_ERRO_TEXTO_DOIS_CARACTERES)
                 .textoLivre(descricao, MaximoDescricaoLivre, 0xFF, KT772_ERRO_DESCRICAO)
                 .envia(ModoResposta);
}
