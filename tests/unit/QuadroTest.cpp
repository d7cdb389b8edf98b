// The frame builder: bytes, length, the first failure and its code.
#include <gtest/gtest.h>

#include <string>
#include <ostream>
#include <string_view>

#include "CampoTeste.h"
#include "fields/Formata.h"
#include "fields/Quadro.h"

using namespace std::string_view_literals;

namespace kt772 {
namespace {

std::string_view Conteudo(const Quadro& q)
{
    return {reinterpret_cast<const char*>(q.dados()), q.comprimento()};
}

TEST(Frame, StartsWithEscAndTheCommand)
{
    const Quadro q(0xCA);
    EXPECT_FALSE(q.falhou());
    EXPECT_EQ(Conteudo(q), "\x1B\xCA"sv);
}

TEST(Frame, FramesThatStartOtherwise)
{
    EXPECT_EQ(Conteudo(Quadro::Bytes({0x08})), "\x08"sv);
    EXPECT_EQ(Conteudo(Quadro::Bytes({0x1D, 0xFF})), "\x1D\xFF"sv);
    EXPECT_EQ(Conteudo(Quadro::Bytes({0x1B, 0x6C}).byte(0x00)), "\x1B\x6C\0"sv);
}

TEST(Frame, FieldsInFrameOrder)
{
    // The item sale of one description line: tax code, item code, filler,
    // flag, quantity, first value, second value, description.
    PreparaRegistro();
    Quadro q(0xCA);
    q.aliquota("ta", KT772_ERRO_ALIQUOTA)
        .texto("123", 6, KT772_ERRO_CODIGO_ITEM)
        .fixo("000")
        .letra('1', '0', '1', KT772_ERRO_INDICADOR_OU_SELETOR)
        .quantidade("1,5", KT772_ERRO_QUANTIDADE)
        .numero("250", 9, KT772_ERRO_PRIMEIRO_VALOR)
        .valor("2,50", 6, KT772_ERRO_SEGUNDO_VALOR)
        .texto("CAFE", 20, KT772_ERRO_DESCRICAO);
    EXPECT_FALSE(q.falhou());
    EXPECT_EQ(Conteudo(q), "\x1B\xCA" "TA" "123   " "000" "1" "0150" "000000250" "002,50"
                           "CAFE                "sv);
    EXPECT_EQ(q.comprimento(), 2u + 2 + 6 + 3 + 1 + 4 + 9 + 6 + 20);
    EXPECT_EQ(VEL_Erro(), CodigoAnterior);
}

TEST(Frame, OtherFieldsAndBytes)
{
    Quadro q(0x10);
    q.hexa("1f", 4, KT772_ERRO_ENDERECO_BLOCO)
        .dataHora('2', "010203235959", KT772_ERRO_DATA_HORA)
        .dataHora('1', "01011990", KT772_ERRO_DATA_HORA)
        .caractere('\xE9')
        .byte(0xFF)
        .exige(true, KT772_ERRO_OPCAO);
    EXPECT_FALSE(q.falhou());
    EXPECT_EQ(Conteudo(q), "\x1B\x10" "001f" "010203235959" "01011990" "\xE9\xFF"sv);
}

TEST(Frame, FinalFreeTextCountsOnlyWhatIsUsed)
{
    Quadro q(0xF2);
    q.letra('B', 'A', 'P', KT772_ERRO_LETRA_OU_TIPO)
        .numero("100", 12, KT772_ERRO_VALOR_DOZE_DIGITOS)
        .textoLivre("OBRIGADO", 48, 0xFF, KT772_ERRO_TEXTO_COMANDO);
    EXPECT_EQ(Conteudo(q), "\x1B\xF2" "B" "000000000100" "OBRIGADO\xFF"sv);
    EXPECT_EQ(q.comprimento(), 15u + 9);

    Quadro vazio(0xD5);
    vazio.textoLivre(nullptr, 50, 0xFF, KT772_ERRO_TEXTO_COMANDO);
    EXPECT_EQ(Conteudo(vazio), "\x1B\xD5\xFF"sv);

    Quadro cortado(0xD5);
    cortado.textoLivre(std::string(60, 'x').c_str(), 50, 0xFF, KT772_ERRO_TEXTO_COMANDO);
    EXPECT_EQ(cortado.comprimento(), 2u + 50);
    EXPECT_EQ(cortado.dados()[51], 0xFF);
}

// The encoder stores its own code; the command's code for the field replaces it.
struct CasoFalha {
    const char* nome;
    Quadro& (*campo)(Quadro&);
    int32_t codigo;
};

void PrintTo(const CasoFalha& c, std::ostream* os) { *os << c.nome; }

const CasoFalha CasosFalha[] = {
    {"Texto", [](Quadro& q) -> Quadro& { return q.texto("", 4, KT772_ERRO_CODIGO_ITEM); },
     KT772_ERRO_CODIGO_ITEM},
    {"TextoLivre",
     [](Quadro& q) -> Quadro& { return q.textoLivre("a\tb", 40, 0xFF, KT772_ERRO_TEXTO_COMANDO); },
     KT772_ERRO_TEXTO_COMANDO},
    {"Numero", [](Quadro& q) -> Quadro& { return q.numero("1x", 3, KT772_ERRO_PRIMEIRO_VALOR); },
     KT772_ERRO_PRIMEIRO_VALOR},
    {"Hexa", [](Quadro& q) -> Quadro& { return q.hexa("G", 2, KT772_ERRO_ENDERECO_BLOCO); },
     KT772_ERRO_ENDERECO_BLOCO},
    {"Valor", [](Quadro& q) -> Quadro& { return q.valor("1.5", 5, KT772_ERRO_SEGUNDO_VALOR); },
     KT772_ERRO_SEGUNDO_VALOR},
    {"Quantidade",
     [](Quadro& q) -> Quadro& { return q.quantidade("a,5", KT772_ERRO_TAXA_ALIQUOTA); },
     KT772_ERRO_TAXA_ALIQUOTA},
    {"Aliquota", [](Quadro& q) -> Quadro& { return q.aliquota("TQ", KT772_ERRO_ALIQUOTA); },
     KT772_ERRO_ALIQUOTA},
    {"DataHora", [](Quadro& q) -> Quadro& { return q.dataHora('0', "320199", KT772_ERRO_DATA_HORA); },
     KT772_ERRO_DATA_HORA},
    {"DataHoraLayout",
     [](Quadro& q) -> Quadro& { return q.dataHora('9', "010199", KT772_ERRO_DATA_HORA); },
     KT772_ERRO_DATA_HORA},
    {"Letra", [](Quadro& q) -> Quadro& { return q.letra('Q', 'A', 'P', KT772_ERRO_LETRA); },
     KT772_ERRO_LETRA},
    {"Exige", [](Quadro& q) -> Quadro& { return q.exige(false, KT772_ERRO_CANAL); },
     KT772_ERRO_CANAL},
};

class FrameFailure : public ::testing::TestWithParam<CasoFalha> {};

TEST_P(FrameFailure, CommandsCodeAndFrameStopped)
{
    const CasoFalha& c = GetParam();
    PreparaRegistro();
    Quadro q(0x20);
    q.byte('A');
    c.campo(q);
    EXPECT_TRUE(q.falhou());
    EXPECT_EQ(VEL_Erro(), c.codigo);
    EXPECT_EQ(q.comprimento(), 3u) << "the failing field is not part of the frame";

    // Nothing after the failure is appended or examined: a later failing field
    // would store its code.
    q.byte('B')
        .fixo("000")
        .caractere('C')
        .texto("X", 3, KT772_ERRO_DESCRICAO)
        .textoLivre("", 10, 0xFF, KT772_ERRO_DESCRICAO)
        .numero("", 3, KT772_ERRO_DESCRICAO)
        .hexa("", 3, KT772_ERRO_DESCRICAO)
        .valor("", 3, KT772_ERRO_DESCRICAO)
        .quantidade("", KT772_ERRO_DESCRICAO)
        .aliquota("", KT772_ERRO_DESCRICAO)
        .dataHora('0', "320100", KT772_ERRO_DESCRICAO)
        .letra('Z', 'A', 'P', KT772_ERRO_DESCRICAO)
        .exige(false, KT772_ERRO_DESCRICAO);
    EXPECT_EQ(VEL_Erro(), c.codigo);
    EXPECT_EQ(q.comprimento(), 3u);
    EXPECT_EQ(Conteudo(q), "\x1B\x20" "A"sv);
    EXPECT_EQ(q.envia('0'), -1);
    EXPECT_EQ(VEL_Erro(), c.codigo) << "a failed frame must not reach the exchange";
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameFailure, ::testing::ValuesIn(CasosFalha),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(Frame, FirstFailureWins)
{
    // A bad tax code and a bad quantity: only the tax code is reported.
    PreparaRegistro();
    Quadro q(0xCA);
    q.aliquota("X1", KT772_ERRO_ALIQUOTA)
        .texto("123", 6, KT772_ERRO_CODIGO_ITEM)
        .quantidade("a", KT772_ERRO_QUANTIDADE);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_ALIQUOTA);
    EXPECT_EQ(q.comprimento(), 2u);
}

TEST(Frame, LetterComparesAsASignedByte)
{
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        Quadro q(0x01);
        q.letra(c, 'A', 'P', KT772_ERRO_LETRA);
        EXPECT_EQ(q.falhou(), !(b >= 'A' && b <= 'P')) << "byte " << b;
        if (!q.falhou()) {
            EXPECT_EQ(q.comprimento(), 3u);
            EXPECT_EQ(q.dados()[2], b);
        }
        Quadro d(0x01);
        d.letra(c, '0', '5', KT772_ERRO_OPCAO);
        EXPECT_EQ(d.falhou(), !(b >= '0' && b <= '5')) << "byte " << b;
    }
    // With a bound from 0x80 the signed order shows: 0x85 lies between 0x80 and 'Z'.
    EXPECT_FALSE(Quadro(0x01).letra('\x85', '\x80', 'Z', KT772_ERRO_LETRA).falhou());
    EXPECT_TRUE(Quadro(0x01).letra('A', 'Z', '\x80', KT772_ERRO_LETRA).falhou());
}

TEST(Frame, FieldThatDoesNotFitFailsWithoutOverflowing)
{
    // A frame that reaches the capacity exactly is fine...
    Quadro cheio(0x01);
    cheio.texto("A", Quadro::Capacidade - 2, KT772_ERRO_TEXTO_COMANDO);
    EXPECT_FALSE(cheio.falhou());
    EXPECT_EQ(cheio.comprimento(), Quadro::Capacidade);
    cheio.byte(0x00);
    EXPECT_TRUE(cheio.falhou());
    EXPECT_EQ(cheio.comprimento(), Quadro::Capacidade);

    // ...one field more fails the frame; no code fits a mistake of the command.
    PreparaRegistro();
    Quadro q(0x01);
    q.numero("1", 400, KT772_ERRO_DIGITOS).textoLivre("AB", 200, 0xFF, KT772_ERRO_TEXTO_COMANDO);
    EXPECT_TRUE(q.falhou());
    EXPECT_EQ(q.comprimento(), 402u);
    EXPECT_EQ(VEL_Erro(), CodigoAnterior);
    EXPECT_EQ(q.envia('0'), -1);
    EXPECT_EQ(VEL_Erro(), CodigoAnterior);

    Quadro longo(0x01);
    longo.fixo(std::string(Quadro::Capacidade, '0').c_str());
    EXPECT_TRUE(longo.falhou());
    EXPECT_EQ(longo.comprimento(), 2u);
}

} // namespace
} // namespace kt772
