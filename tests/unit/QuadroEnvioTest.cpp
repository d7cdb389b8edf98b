// The frame builder hands the exchange exactly the bytes built, or nothing.
#include <gtest/gtest.h>

#include <string>

#include "Apoio.h"
#include "fields/Quadro.h"

namespace kt772 {
namespace {

class FrameSend : public ComPortaSimulada {};

TEST_F(FrameSend, WritesOnlyTheBytesBuilt)
{
    const int32_t r = Quadro(0xF2)
                          .letra('C', 'A', 'P', KT772_ERRO_LETRA_OU_TIPO)
                          .numero("1250", 12, KT772_ERRO_VALOR_DOZE_DIGITOS)
                          .textoLivre("OBRIGADO", 48, 0xFF, KT772_ERRO_TEXTO_COMANDO)
                          .envia('0');
    EXPECT_EQ(r, 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    // The free text ends the frame at its terminator: 15 + 9 bytes, not 15 + 48.
    EXPECT_EQ(UltimoQuadro(), Junta(Texto("\x1B\xF2" "C000000001250"), Junta(Texto("OBRIGADO"), {0xFF})));
    EXPECT_EQ(VEL_Erro(), 0);
}

TEST_F(FrameSend, FrameThatDoesNotStartWithEsc)
{
    EXPECT_EQ(Quadro::Bytes({0x1D, 0xFF}).envia('0'), 1);
    EXPECT_EQ(UltimoQuadro(), (Bytes{0x1D, 0xFF}));
}

TEST_F(FrameSend, PassesTheCallersMode)
{
    // '0' writes only; '1' collects one block; '2' collects until 0xFF 0x0D.
    EXPECT_EQ(Quadro(0xE1).envia('0'), 1);
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_TRUE(EsvaziaFila().empty());

    porta.chegaAposEscrita(150, Texto("OK"));
    EXPECT_EQ(Quadro(0xE1).envia('1'), 1);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});

    porta.chegaAposEscrita(150, Texto("AB"));
    porta.chegaAposEscrita(5000, Junta(Texto("CD"), {0xFF, 0x0D}));
    EXPECT_EQ(Quadro(0xE1).envia('2'), 1);
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("AB"), Junta(Texto("CD"), {0xFF, 0x0D})}));
    EXPECT_EQ(porta.quadros().size(), 3u);
}

TEST_F(FrameSend, RefusedFieldNothingReachesThePort)
{
    porta.chegaAposEscrita(150, Texto("OK"));
    const int32_t r = Quadro(0xCA)
                          .aliquota("TA", KT772_ERRO_ALIQUOTA)
                          .quantidade("x", KT772_ERRO_QUANTIDADE)
                          .texto("CAFE", 20, KT772_ERRO_DESCRICAO)
                          .envia('1');
    EXPECT_EQ(r, -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_QUANTIDADE);
    EXPECT_TRUE(porta.quadros().empty());
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_TRUE(EsvaziaFila().empty());
}

TEST_F(FrameSend, FrameThatWouldOverflowIsNotSent)
{
    const int32_t r = Quadro(0x01)
                          .texto("A", 500, KT772_ERRO_TEXTO_COMANDO)
                          .textoLivre("B", 20, 0xFF, KT772_ERRO_TEXTO_COMANDO)
                          .envia('0');
    EXPECT_EQ(r, -1);
    EXPECT_EQ(VEL_Erro(), 0) << "no code belongs to a frame the command sized wrong";
    EXPECT_TRUE(porta.quadros().empty());
}

} // namespace
} // namespace kt772
