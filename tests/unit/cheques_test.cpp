// Cheques: the digit fields, the terminated texts, the date, the channel, the
// two fixed queries and the bank table load.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "ComandoTeste.h"

namespace kt772::teste {
namespace {

// Checks the cheque commands in two ways: tables of cases pair an argument with the frame or the
// error code it must give, and scripted-port tests follow the bank table load call by call. The
// fixtures behind the tables inherit their checks, so a new case is one more row, where an empty
// expected frame stands for a refusal. The load makes two writes, an announcement and then the
// table, so its tests look at the order of the port calls and at what holds back the second write.
std::string X(std::size_t n) { return std::string(n, 'x'); }

// Adds nothing to its base. GoogleTest ties a table of cases to the fixture class, so the cheque
// rows need a class of their own.
class ChequeComTexto : public ComandoComTexto {};

TEST_P(ChequeComTexto, QuadroOuRecusa) { Verifica(); }

constexpr int32_t Numero = KT772_ERRO_NUMERO;
// The trailing underscore keeps the constant apart from the helper Texto(), which the bank table
// tests call.
constexpr int32_t Texto_ = KT772_ERRO_TEXTO_COMANDO;
constexpr int32_t Data = KT772_ERRO_DATA_HORA;

// The literals are split after "\x1B" because a hex escape takes every hex digit that follows:
// "\x1Bb001" would be read as one escape. Digit fields keep the last characters, so "x2341" gives
// "341" and the x is not checked; empty and null are refused. The texts instead accept both and
// send just the terminator. They are cut at 24 or 64 characters, or at an 0xFF of their own.
// "01/02/2003" fails because slashes fall within its first eight characters.
INSTANTIATE_TEST_SUITE_P(Cheques, ChequeComTexto, ::testing::Values(
    // Digit fields: right-aligned, '0'-filled, the extra leading characters dropped unseen.
    CasoTexto{"BancoUmDigito",          VEL_ChqBanco, "1",      B("\x1B" "b001")},
    CasoTexto{"BancoCortado",           VEL_ChqBanco, "x2341",  B("\x1B" "b341")},
    CasoTexto{"BancoLetra",             VEL_ChqBanco, "3a1",    {}, Numero},
    CasoTexto{"BancoVazio",             VEL_ChqBanco, "",       {}, Numero},
    CasoTexto{"BancoNulo",              VEL_ChqBanco, std::nullopt, {}, Numero},
    CasoTexto{"ValorDozeDigitos",       VEL_ChqValor, "12345",  B("\x1B" "v000000012345")},
    CasoTexto{"ValorCheio",             VEL_ChqValor, "999999999999", B("\x1B" "v999999999999")},
    CasoTexto{"ValorComVirgula",        VEL_ChqValor, "123,45", {}, Numero},
    CasoTexto{"ValorVazio",             VEL_ChqValor, "",       {}, Numero},
    CasoTexto{"CorrigeBanco",           VEL_ChqCorrigeBanco, "7", B("\x1B" "g" + std::string(28, '0') + "7")},
    CasoTexto{"CorrigeBancoCheio",      VEL_ChqCorrigeBanco, "12345678901234567890123456789",
              B("\x1B" "g" "12345678901234567890123456789")},
    CasoTexto{"CorrigeBancoHifen",      VEL_ChqCorrigeBanco, "1-2", {}, KT772_ERRO_DIGITOS},
    CasoTexto{"CorrigeBancoVazio",      VEL_ChqCorrigeBanco, "",    {}, KT772_ERRO_DIGITOS},
    // Terminated texts: the frame ends at the terminator 0xFF.
    CasoTexto{"CidadeVazia",            VEL_ChqCidade, "",      B("\x1B" "c\xFF")},
    CasoTexto{"CidadeNula",             VEL_ChqCidade, std::nullopt, B("\x1B" "c\xFF")},
    CasoTexto{"Cidade",                 VEL_ChqCidade, "CURITIBA", B("\x1B" "cCURITIBA\xFF")},
    CasoTexto{"CidadeLatin1",           VEL_ChqCidade, "S\xC3O PAULO", B("\x1B" "cS\xC3O PAULO\xFF")},
    CasoTexto{"CidadeQueEnche",         VEL_ChqCidade, X(24),   B("\x1B" "c" + X(24) + "\xFF")},
    CasoTexto{"CidadeCortada",          VEL_ChqCidade, X(30),   B("\x1B" "c" + X(24) + "\xFF")},
    CasoTexto{"CidadeComTerminador",    VEL_ChqCidade, "AB\xFF" "CD", B("\x1B" "cAB\xFF")},
    CasoTexto{"CidadeComTabulacao",     VEL_ChqCidade, "A\tB",  {}, Texto_},
    CasoTexto{"FavorecidoQueEnche",     VEL_ChqFavorecido, X(64), B("\x1B" "f" + X(64) + "\xFF")},
    CasoTexto{"FavorecidoCortado",      VEL_ChqFavorecido, X(80), B("\x1B" "f" + X(64) + "\xFF")},
    CasoTexto{"FavorecidoComQuebra",    VEL_ChqFavorecido, "A\nB", B("\x1B" "fA\nB\xFF")},
    CasoTexto{"FavorecidoControle",     VEL_ChqFavorecido, "A\x01", {}, Texto_},
    // The date: DDMMYYYY, a real day from 1990 on; characters past eight ignored.
    CasoTexto{"Data",                   VEL_ChqData, "01022003", B("\x1B" "d01022003")},
    CasoTexto{"DataBissexta",           VEL_ChqData, "29022004", B("\x1B" "d29022004")},
    CasoTexto{"DataComHora",            VEL_ChqData, "0102200312", B("\x1B" "d01022003")},
    CasoTexto{"DataNaoBissexta",        VEL_ChqData, "29022003", {}, Data},
    CasoTexto{"DataAntesDe1990",        VEL_ChqData, "01011989", {}, Data},
    CasoTexto{"DataAnoDeDoisDigitos",   VEL_ChqData, "010203",   {}, Data},
    CasoTexto{"DataComBarras",          VEL_ChqData, "01/02/2003", {}, Data},
    CasoTexto{"DataVazia",              VEL_ChqData, "",         {}, Data}),
    NomeDoCaso<CasoTexto>);

class ChequeSoDeModo : public ComandoSoDeModo {};

TEST_P(ChequeSoDeModo, EscreveSeusDoisBytesComOModoDoChamador) { VerificaModos(); }

// These two bytes are the whole frame. The mode steers the exchange and is not sent.
INSTANTIATE_TEST_SUITE_P(Cheques, ChequeSoDeModo, ::testing::Values(
    CasoModo{"ChqLeInfo",       VEL_ChqLeInfo,       {0x1B, 0x72}},
    CasoModo{"ChqLeTabCheques", VEL_ChqLeTabCheques, {0x1B, 0x75}}),
    NomeDoCaso<CasoModo>);

// ---- The channel ---------------------------------------------------------

struct CasoCanal {
    char canal;
    bool aceito;
};

std::ostream& operator<<(std::ostream& o, const CasoCanal& c)
{
    // The cast to uint8_t comes first so that a negative char is not sign-extended: 0xB0 prints as
    // 0xb0, not 0xffffffb0.
    return o << "0x" << std::hex << static_cast<unsigned>(static_cast<uint8_t>(c.canal));
}

class ChequeCanal : public ComImpressora, public ::testing::WithParamInterface<CasoCanal> {};

TEST_P(ChequeCanal, SoZeroOuUm)
{
    const CasoCanal c = GetParam();
    // The channel travels as the character it was given, so '0' goes out as 0x30 and not as the
    // number zero.
    const int32_t r = VEL_ChqCanal(c.canal, '1');
    if (c.aceito)
        EscreveuEColheu(r, Bytes{0x1B, 0x5A, static_cast<uint8_t>(c.canal)});
    else
        Recusou(r, KT772_ERRO_CANAL);
}

// '/' and '2' are the direct neighbours of the accepted pair. 0xB0 is '0' with the top bit set and
// must not pass for it.
INSTANTIATE_TEST_SUITE_P(Cheques, ChequeCanal, ::testing::Values(
    CasoCanal{'0', true}, CasoCanal{'1', true}, CasoCanal{'2', false}, CasoCanal{'/', false},
    CasoCanal{'A', false}, CasoCanal{' ', false}, CasoCanal{'\0', false},
    CasoCanal{static_cast<char>(0xB0), false}));

// ---- The free text and its terminator -----------------------------------

struct CasoTextoCheque {
    const char* nome;
    std::string texto;
    // Kept at the full width of the argument, because rows with values beyond one byte check that
    // only the low byte counts.
    int32_t terminador;
    Bytes quadro;     // empty: refused
};

std::ostream& operator<<(std::ostream& o, const CasoTextoCheque& c) { return o << c.nome; }

class ChequeTexto : public ComImpressora, public ::testing::WithParamInterface<CasoTextoCheque> {};

TEST_P(ChequeTexto, TerminadorDoChamador)
{
    const CasoTextoCheque& c = GetParam();
    const int32_t r = VEL_ChqTexto(c.texto.c_str(), c.terminador, '1');
    // An accepted text gives at least three bytes, 0x1B, 't' and the terminator, so an empty frame
    // cannot be confused with a valid one.
    if (!c.quadro.empty())
        EscreveuEColheu(r, c.quadro);
    else
        Recusou(r, KT772_ERRO_TEXTO_COMANDO);
}

// The low byte is taken first and then checked: 0x70A becomes 0x0A and passes, -1 becomes 0xFF and
// passes, 0x100 becomes 0x00 and is refused. Line feed and carriage return are accepted, tab is
// not. A bad terminator is refused even with an empty text. A terminator inside the text ends it
// there, so "AB;CD" with ';' sends "AB;".
INSTANTIATE_TEST_SUITE_P(Cheques, ChequeTexto, ::testing::Values(
    CasoTextoCheque{"QuebraDeLinha",       "AB",    0x0A,  B("\x1B" "tAB\n")},
    CasoTextoCheque{"FF",                  "AB",    0xFF,  B("\x1B" "tAB\xFF")},
    CasoTextoCheque{"SoOByteBaixo",        "AB",    0x70A, B("\x1B" "tAB\n")},
    CasoTextoCheque{"MenosUm",             "AB",    -1,    B("\x1B" "tAB\xFF")},
    CasoTextoCheque{"TerminadorNoTexto",   "AB;CD", ';',   B("\x1B" "tAB;")},
    CasoTextoCheque{"Vazio",               "",      0x0D,  B("\x1B" "t\r")},
    CasoTextoCheque{"Cortado",             X(300),  0xFF,  B("\x1B" "t" + X(239) + "\xFF")},   // 242 bytes, the longest
    CasoTextoCheque{"TerminadorTab",       "AB",    0x09,  {}},
    CasoTextoCheque{"TerminadorNulo",      "AB",    0x00,  {}},
    CasoTextoCheque{"ByteBaixoSoNoAlto",   "AB",    0x100, {}},
    CasoTextoCheque{"VazioTerminadorBaixo", "",     0x01,  {}}),
    NomeDoCaso<CasoTextoCheque>);

// ---- The bank table ------------------------------------------------------

class CarregaBancos : public ComPortaSimulada {
protected:
    // The printer answers the table, not its announcement.
    void SetUp() override
    {
        ComPortaSimulada::SetUp();
        porta.defineImpressora([](PortaSimulada& p, const Bytes& quadro) {
            // Without this test both writes would be answered. They happen at the same virtual
            // instant, so the two replies would run together into "OKOK".
            if (quadro != Anuncio)
                p.chegaApos(150, Texto("OK"));
        });
    }

    // Every call the library made of the port, in order.
    const std::vector<PortaSimulada::Etapa>& etapas() const { return porta.chamadas(); }

    // Static, so the printer script above can compare against it without capturing the fixture.
    static inline const Bytes Anuncio{0x1B, 0x6C};
    // The printer's own format: any byte, NULs and an escape included.
    static inline const Bytes Tabela{0x00, 0x03, '3', '4', '1', 0x1B, 0xFF, 0x0D, 0x00};

    // The length is a separate argument, so a test can pass fewer bytes than the table holds.
    int32_t Carrega(const Bytes& tabela, int32_t comprimento, char modo)
    {
        return VEL_ChqCarregaBancos(reinterpret_cast<const char*>(tabela.data()), comprimento, modo);
    }
};

using Etapa = PortaSimulada::Etapa;

TEST_F(CarregaBancos, AnunciaSemLerEDepoisEnviaATabelaComoEsta)
{
    EXPECT_EQ(Carrega(Tabela, static_cast<int32_t>(Tabela.size()), '1'), 1);
    ASSERT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(porta.quadros()[0].bytes, Anuncio);
    EXPECT_EQ(porta.quadros()[1].bytes, Tabela);
    // Announced with '0': nothing read before the table goes.
    ASSERT_GE(etapas().size(), 3u);
    // Two writes in a row at the head of the list prove that no read or wait came between them.
    // The size check before this keeps the indexing within the list.
    EXPECT_EQ(etapas()[0], Etapa::Escreve);
    EXPECT_EQ(etapas()[1], Etapa::Escreve);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
}

TEST_F(CarregaBancos, ComModoZeroNadaELido)
{
    EXPECT_EQ(Carrega(Tabela, 3, '0'), 1);
    ASSERT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(porta.quadros()[0].bytes, Anuncio);
    // Three of the nine bytes go out, the leading zero among them, so the table is sent by length
    // and not as text.
    EXPECT_EQ(porta.quadros()[1].bytes, (Bytes{0x00, 0x03, '3'}));   // only the length given
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_EQ(VEL_Status(), 0);
}

TEST_F(CarregaBancos, ComModoDoisColheAteAMarca)
{
    // Replaces the script from SetUp with a reply in two bursts. The gap between 150 and 3000 ms
    // closes "AB" as a block of its own, and the marker in the second burst ends the call.
    porta.defineImpressora([](PortaSimulada& p, const Bytes& quadro) {
        if (quadro == Anuncio)
            return;
        p.chegaApos(150, Texto("AB"));
        p.chegaApos(3000, B("CD\xFF\x0D"));
    });
    EXPECT_EQ(Carrega(Tabela, 2, '2'), 1);
    ASSERT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(porta.quadros()[0].bytes, Anuncio);
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("AB"), B("CD\xFF\x0D")}));
}

TEST_F(CarregaBancos, ComprimentoZeroSoAnunciaEEspera)
{
    // This script answers the announcement too, since with length zero no table follows to trigger
    // the reply. A null table is accepted here because no byte of it is needed.
    porta.defineImpressora([](PortaSimulada& p, const Bytes&) { p.chegaApos(150, Texto("OK")); });
    EXPECT_EQ(VEL_ChqCarregaBancos(nullptr, 0, '1'), 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(porta.quadros()[0].bytes, Anuncio);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
}

TEST_F(CarregaBancos, AnuncioQueFalhaRetemATabela)
{
    porta.falha(Etapa::Escreve);
    EXPECT_EQ(Carrega(Tabela, 4, '1'), -1);
    // One attempted write means the announcement failed and the table was not tried.
    EXPECT_EQ(std::count(etapas().begin(), etapas().end(), Etapa::Escreve), 1);
    EXPECT_EQ(porta.leituras(), 0u);

    // The write failure is lifted first, so the second half fails through the closed port alone.
    porta.falha(Etapa::Escreve, false);
    ASSERT_EQ(VEL_FechaSerial(), 1);
    // Clears what the first half recorded, so the check for no frames covers the second call only.
    porta.esqueceRegistros();
    EXPECT_EQ(Carrega(Tabela, 4, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    EXPECT_TRUE(porta.quadros().empty());
}

struct CasoTabelaRecusada {
    const char* nome;
    bool nula;
    int32_t comprimento;
};

std::ostream& operator<<(std::ostream& o, const CasoTabelaRecusada& c) { return o << c.nome; }

class CarregaBancosRecusa : public CarregaBancos,
                            public ::testing::WithParamInterface<CasoTabelaRecusada> {};

// A length that cannot be the caller's bytes is refused before the
// announcement, so the printer is never left waiting for a table.
TEST_P(CarregaBancosRecusa, AntesDoAnuncio)
{
    const CasoTabelaRecusada& c = GetParam();
    // Rows that are not null pass a real table, so the length is the only thing wrong with them.
    const char* tabela = c.nula ? nullptr : reinterpret_cast<const char*>(Tabela.data());
    EXPECT_EQ(VEL_ChqCarregaBancos(tabela, c.comprimento, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_NUMERO);
    // The other load tests show the announcement as the first port call, so an empty list means
    // the refusal came before it.
    EXPECT_TRUE(etapas().empty()) << "nothing may reach the port";
    EXPECT_EQ(VEL_Status(), 0);
}

// INT32_MIN has no positive counterpart in 32 bits, so a check that negated the length would
// overflow on it. The null rows cover both signs; null with length zero is valid and tested above.
INSTANTIATE_TEST_SUITE_P(Cheques, CarregaBancosRecusa, ::testing::Values(
    CasoTabelaRecusada{"Negativo", false, -1},
    CasoTabelaRecusada{"MinimoInteiro", false, INT32_MIN},
    CasoTabelaRecusada{"NulaComBytes", true, 5},
    CasoTabelaRecusada{"NulaENegativo", true, -5}),
    NomeDoCaso<CasoTabelaRecusada>);

} // namespace
} // namespace kt772::teste
