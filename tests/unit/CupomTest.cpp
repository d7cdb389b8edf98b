// The receipt flow commands: their frames, frame lengths, rejections and the
// order of their checks, on the simulated port.
#include "Apoio.h"
#include "CasosComando.h"

#include <string>

namespace kt772 {
namespace {

class Receipt : public ComCodigoAnterior {};

Bytes Quadro2(uint8_t comando) { return Bytes{0x1B, comando}; }

// ---- The four fixed frames --------------------------------------------

struct Fixo {
    const char* nome;
    decltype(&VEL_Subtotal) chama;
    uint8_t comando;
};

const Fixo Fixos[] = {
    {"AbreCupomFiscal", VEL_AbreCupomFiscal, 0xC8},
    {"Subtotal", VEL_Subtotal, 0xE3},
    {"CupomAdicional", VEL_CupomAdicional, 0xD2},
    {"CancelaDoc", VEL_CancelaDoc, 0xCE},
};

TEST_F(Receipt, FixedFramesAreTwoBytesInAnyMode)
{
    for (const Fixo& f : Fixos) {
        for (char modo : {'0', '1', '2', 'X', '\x80'}) {
            SCOPED_TRACE(std::string(f.nome) + " modo " + std::to_string(static_cast<uint8_t>(modo)));
            porta.esqueceRegistros();
            if (modo != '0')
                porta.chegaAposEscrita(50, Texto("OK\xFF\r"));
            EXPECT_EQ(f.chama(modo), 1);
            ASSERT_EQ(porta.quadros().size(), 1u);
            EXPECT_EQ(UltimoQuadro(), Quadro2(f.comando));
            EsvaziaFila();
        }
    }
    EXPECT_EQ(VEL_Erro(), Anterior);  // success stores nothing
}

// The caller's mode reaches the exchange: '0' writes only, '1' takes one
// block, '2' takes blocks until one ends the long reply.
TEST_F(Receipt, CallersModeReachesTheExchange)
{
    for (const Fixo& f : Fixos) {
        SCOPED_TRACE(f.nome);

        porta.esqueceRegistros();
        ASSERT_EQ(f.chama('0'), 1);
        EXPECT_EQ(porta.quadros().size(), 1u);
        EXPECT_EQ(porta.leituras(), 0u);
        EXPECT_EQ(porta.esperas(), 0u);

        porta.chegaAposEscrita(150, Texto("UM"));
        ASSERT_EQ(f.chama('1'), 1);
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("UM")});

        porta.chegaAposEscrita(150, Texto("AB"));
        porta.chegaAposEscrita(3000, Texto("CD\xFF\r"));
        ASSERT_EQ(f.chama('2'), 1);
        EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("AB"), Texto("CD\xFF\r")}));
    }
}

TEST_F(Receipt, ClosedPortGivesTheExchangesError)
{
    ASSERT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(VEL_AbreCupomFiscal('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    DefineErro(Anterior);
    EXPECT_EQ(VEL_FechaCupom("OBRIGADO", '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    EXPECT_TRUE(porta.quadros().empty());
}

// ---- VEL_CancelaItem --------------------------------------------------

TEST_F(Receipt, CancelaItemInThreeDigits)
{
    ASSERT_EQ(VEL_CancelaItem("7", '0'), 1);
    EXPECT_EQ(UltimoQuadro(), (Bytes{0x1B, 0xCD, '0', '0', '7'}));
    ASSERT_EQ(VEL_CancelaItem("1234", '0'), 1);  // the last three digits
    EXPECT_EQ(UltimoQuadro(), (Bytes{0x1B, 0xCD, '2', '3', '4'}));
}

TEST_F(Receipt, CancelaItemRefused)
{
    for (const char* item : {static_cast<const char*>(nullptr), "", "1a", "-1", " 12"}) {
        SCOPED_TRACE(item ? item : "(ausente)");
        DefineErro(Anterior);
        EsperaRecusa(VEL_CancelaItem(item, '1'), KT772_ERRO_PRIMEIRO_VALOR);
    }
}

// ---- VEL_Totaliza -----------------------------------------------------

struct CasoTotaliza {
    char opcao;
    const char* valor;
    const char* campo;  // the 13 bytes after the command byte
};

const CasoTotaliza Totalizacoes[] = {
    {'0', "10,00", "0100000000000"},
    {'2', "1.5", "2015000000000"},
    {'4', "7", "4070000000000"},
    {'1', "150", "1000000000150"},
    {'3', "123456789012", "3123456789012"},
    {'5', "9991234567890", "5991234567890"},  // the last twelve digits
};

TEST_F(Receipt, TotalizaFifteenBytesForEachOption)
{
    for (const CasoTotaliza& c : Totalizacoes) {
        SCOPED_TRACE(std::string(1, c.opcao) + " " + c.valor);
        ASSERT_EQ(VEL_Totaliza(c.opcao, c.valor, '0'), 1);
        EXPECT_EQ(UltimoQuadro(), Junta(Quadro2(0xF1), Texto(c.campo)));
    }
}

TEST_F(Receipt, TotalizaOptionOutOfRangeBeforeTheValue)
{
    // The value is not looked at: even absent or empty, the option fails first.
    for (char opcao : {'6', '/', 'A', '\0', '\xB0', '\xB1'}) {
        for (const char* valor : {static_cast<const char*>(nullptr), "", "10,00", "150"}) {
            SCOPED_TRACE(std::to_string(static_cast<uint8_t>(opcao)));
            DefineErro(Anterior);
            EsperaRecusa(VEL_Totaliza(opcao, valor, '1'), KT772_ERRO_OPCAO);
        }
    }
}

TEST_F(Receipt, TotalizaValueRefusedAccordingToTheOption)
{
    struct {
        char opcao;
        const char* valor;
        int32_t codigo;
    } const casos[] = {
        {'0', "", KT772_ERRO_QUANTIDADE},
        {'2', "a,5", KT772_ERRO_QUANTIDADE},
        {'4', nullptr, KT772_ERRO_QUANTIDADE},
        {'1', "", KT772_ERRO_VALOR_DOZE_DIGITOS},
        {'3', "1,50", KT772_ERRO_VALOR_DOZE_DIGITOS},  // no comma in the 12 digits
        {'5', nullptr, KT772_ERRO_VALOR_DOZE_DIGITOS},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(1, c.opcao) + " " + (c.valor ? c.valor : "(ausente)"));
        DefineErro(Anterior);
        EsperaRecusa(VEL_Totaliza(c.opcao, c.valor, '1'), c.codigo);
    }
}

// ---- VEL_DescFormPag --------------------------------------------------

TEST_F(Receipt, DescFormPagWithEmptyText)
{
    ASSERT_EQ(VEL_DescFormPag('A', "25", "", '0'), 1);
    EXPECT_EQ(UltimoQuadro(), Junta(Bytes{0x1B, 0xF2, 'A'}, Texto("000000000025\xFF")));
    ASSERT_EQ(UltimoQuadro().size(), 16u);
    ASSERT_EQ(VEL_DescFormPag('P', "25", nullptr, '0'), 1);
    EXPECT_EQ(UltimoQuadro().size(), 16u);
}

TEST_F(Receipt, DescFormPagLengthFollowsTheText)
{
    const Bytes inicio = Junta(Bytes{0x1B, 0xF2, 'C'}, Texto("000000001000"));
    struct {
        std::string texto;
        Bytes campo;
    } const casos[] = {
        {"DINHEIRO", Texto("DINHEIRO\xFF")},
        {"TROCO\r\n2", Texto("TROCO\r\n2\xFF")},
        {std::string(46, 'x'), Junta(Repete(46, 'x'), {0xFF})},
        {std::string(47, 'x'), Junta(Repete(47, 'x'), {0xFF})},
        {std::string(60, 'x'), Junta(Repete(47, 'x'), {0xFF})},  // cut to 47 and 0xFF: 63 bytes
        {"AB\xFF" "CD", Texto("AB\xFF")},                       // ends at its own 0xFF
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_EQ(VEL_DescFormPag('C', "1000", c.texto.c_str(), '0'), 1);
        EXPECT_EQ(UltimoQuadro(), Junta(inicio, c.campo));
    }
    ASSERT_EQ(VEL_DescFormPag('C', "1000", std::string(60, 'x').c_str(), '0'), 1);
    EXPECT_EQ(UltimoQuadro().size(), 63u);
}

TEST_F(Receipt, DescFormPagRefusals)
{
    struct {
        const char* caso;
        char letra;
        const char* valor;
        const char* texto;
        int32_t codigo;
    } const casos[] = {
        {"letra Q", 'Q', "25", "", KT772_ERRO_LETRA_OU_TIPO},
        {"letra minuscula", 'a', "25", "", KT772_ERRO_LETRA_OU_TIPO},
        {"letra @", '@', "25", "", KT772_ERRO_LETRA_OU_TIPO},
        {"letra 0xC1", '\xC1', "25", "", KT772_ERRO_LETRA_OU_TIPO},
        {"valor vazio", 'A', "", "", KT772_ERRO_VALOR_DOZE_DIGITOS},
        {"valor com virgula", 'A', "2,50", "", KT772_ERRO_VALOR_DOZE_DIGITOS},
        {"texto com tab", 'A', "25", "A\tB", KT772_ERRO_TEXTO_COMANDO},
        // Two bad arguments: the one nearer the start of the frame is reported.
        {"letra e valor", 'Q', "x", "", KT772_ERRO_LETRA_OU_TIPO},
        {"letra e texto", 'Q', "25", "\t", KT772_ERRO_LETRA_OU_TIPO},
        {"valor e texto", 'A', "x", "\t", KT772_ERRO_VALOR_DOZE_DIGITOS},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DefineErro(Anterior);
        EsperaRecusa(VEL_DescFormPag(c.letra, c.valor, c.texto, '1'), c.codigo);
    }
}

// ---- VEL_IdentConsum --------------------------------------------------

TEST_F(Receipt, IdentConsumAlways254Bytes)
{
    ASSERT_EQ(VEL_IdentConsum("ABC", '0'), 1);
    EXPECT_EQ(UltimoQuadro(), Junta(Junta(Quadro2(0xC9), Texto("ABC")), Repete(249, ' ')));

    // A longer text is cut to the field; a control byte past the cut is not examined.
    const std::string longo = std::string(252, 'n') + "\t" + "mais";
    ASSERT_EQ(VEL_IdentConsum(longo.c_str(), '0'), 1);
    EXPECT_EQ(UltimoQuadro(), Junta(Quadro2(0xC9), Repete(252, 'n')));
}

TEST_F(Receipt, IdentConsumRefused)
{
    for (const char* texto : {static_cast<const char*>(nullptr), "", "CPF\n123", "\x1F"}) {
        SCOPED_TRACE(texto ? texto : "(ausente)");
        DefineErro(Anterior);
        EsperaRecusa(VEL_IdentConsum(texto, '1'), KT772_ERRO_TEXTO_COMANDO);
    }
}

// ---- VEL_FechaCupom ---------------------------------------------------

TEST_F(Receipt, FechaCupomLengthFollowsTheText)
{
    ASSERT_EQ(VEL_FechaCupom("", '0'), 1);
    EXPECT_EQ(UltimoQuadro(), (Bytes{0x1B, 0xF3, 0xFF}));

    ASSERT_EQ(VEL_FechaCupom("VOLTE\r\nSEMPRE", '0'), 1);
    EXPECT_EQ(UltimoQuadro(), Junta(Quadro2(0xF3), Texto("VOLTE\r\nSEMPRE\xFF")));

    ASSERT_EQ(VEL_FechaCupom(std::string(399, 'z').c_str(), '0'), 1);
    EXPECT_EQ(UltimoQuadro(), Junta(Junta(Quadro2(0xF3), Repete(399, 'z')), {0xFF}));

    ASSERT_EQ(VEL_FechaCupom(std::string(500, 'z').c_str(), '0'), 1);
    EXPECT_EQ(UltimoQuadro(), Junta(Junta(Quadro2(0xF3), Repete(399, 'z')), {0xFF}));
    EXPECT_EQ(UltimoQuadro().size(), 402u);
}

TEST_F(Receipt, FechaCupomRefused)
{
    for (const char* texto : {"A\tB", "\x01", "FIM\x09"}) {
        DefineErro(Anterior);
        EsperaRecusa(VEL_FechaCupom(texto, '1'), KT772_ERRO_TEXTO_COMANDO);
    }
}

// A refused call leaves the register for the next successful one to keep.
TEST_F(Receipt, SuccessDoesNotClearTheRefusalsCode)
{
    EsperaRecusa(VEL_CancelaItem("x", '0'), KT772_ERRO_PRIMEIRO_VALOR);
    ASSERT_EQ(VEL_CancelaItem("1", '0'), 1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PRIMEIRO_VALOR);
}

} // namespace
} // namespace kt772
