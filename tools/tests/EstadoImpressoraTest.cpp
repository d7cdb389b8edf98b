/*
 * Feeds command frames to an emulated receipt printer and checks its replies, its totals and the
 * text it prints. A frame built by Q is cut by Corta and handled by the state object, whose event
 * the reply builder turns into timed bursts of bytes. The fixture joins those bursts into one
 * string, so most tests read as command and expected answer. Commands depend on what came before:
 * a receipt is opened, given items, totalled, paid and closed, in that order. Two further groups
 * use no printer state: fault plans that alter a ready reply, and a session recorded to a file and
 * played back.
 */
#include <gtest/gtest.h>

#include "EstadoImpressora.h"
#include "Falhas.h"
#include "Gravacao.h"
#include "Quadros.h"
#include "Respostas.h"

using namespace kt772emu;
using namespace kt772emu::teste;

namespace {

// A printer with two rates loaded, fed frame by frame; each reply as bytes.
class PrinterState : public ::testing::Test {
protected:
    // TEST_F builds its fixture without arguments, so the version is a default here and another
    // version needs a subclass that passes its own.
    explicit PrinterState(const char* versao = "1.20") : estado(versao), respostas(estado) {}

    // Runs before each test body, so every test starts with TA and TB loaded and with two replies
    // already sent; the retransmission tests count those two. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override
    {
        ASSERT_EQ(Envia(Q(0xDC, "1800")), "\x06TA\r");
        ASSERT_EQ(Envia(Q(0xDC, "S0500")), "\x06TB\r");
    }

    std::string Envia(const std::vector<uint8_t>& quadro)
    {
        const QuadroRecebido q = Corta(quadro);
        const Evento e = estado.processa(q);
        ultimo = e;
        // The copy kept for later checks drops its frame pointer, because q ends when this call
        // returns. Tests use ultimo for the printed lines.
        ultimo.quadro = nullptr;
        std::string r;
        // Joining the bursts loses their number and their delays; tests that care about either
        // call processa and monta themselves.
        for (const Rajada& b : respostas.monta(e)) r.append(b.bytes.begin(), b.bytes.end());
        return r;
    }

    // The reason number of a refusal, 0 when accepted.
    int Recusa(const std::vector<uint8_t>& quadro)
    {
        const std::string r = Envia(quadro);
        // A refusal is 0x15, two digits and a text, so "\x15" "03 NO RECEIPT OPEN\r" gives 3. A
        // command with no reply at all also counts as 0. In the tests int(Recusa::X) still finds
        // the type of that name, since lookup before :: ignores functions.
        if (r.empty() || r[0] != 0x15) return 0;
        return std::stoi(r.substr(1, 2));
    }

    // Leaves a receipt paid but not closed, so that each test sends 0xF3 itself. The sums: 2,00 x
    // 2,50 = 5,00 under TA, 1,00 less 10 % = 0,90 under I, 5,90 less a discount of 0,40 = 5,50,
    // and 10,00 paid leaves 4,50 of change.
    void CupomPago()
    {
        // The literal is split after \x06 because a hex escape takes in every hex digit that
        // follows: "\x06000001" would be one escape. "\x06TA" needs no split, as T is no hex
        // digit.
        ASSERT_EQ(Envia(Q(0xC8)), "\x06" "000001\r");
        ASSERT_EQ(Envia(Q(0xCA, Item6("TA", "0200", "000000250"))), "\x06" "001000000000500\r");
        ASSERT_EQ(Envia(Q(0xCA, Item6("I ", "0100", "000000100", "10,00"))), "\x06" "002000000000090\r");
        ASSERT_EQ(Envia(Q(0xF1, "1000000000040")), "\x06" "000000000550\r");
        ASSERT_EQ(Envia(Q(0xF2, "A000000001000\xFF")), "\x06" "000000000000000000000450\r");
    }

    // Must stay declared before respostas, which is constructed from it: members are built in the
    // order of declaration.
    EstadoImpressora estado;
    Respostas respostas;
    Evento ultimo;
};

// Changes only the version; the inherited SetUp still loads both rates, so 1.10 has to accept 0xDC
// too.
class PrinterState110 : public PrinterState {
protected:
    PrinterState110() : PrinterState("1.10") {}
};

// Does not check the range: de + n must be at most r.size().
std::string Trecho(const std::vector<uint8_t>& r, std::size_t de, std::size_t n)
{
    return std::string(r.begin() + long(de), r.begin() + long(de + n));
}

// Builds a query's body straight from the const state, without processa, so reading changes
// nothing in the printer and the bytes can be picked by offset.
std::vector<uint8_t> Consulta(const EstadoImpressora& s, const std::vector<uint8_t>& quadro)
{
    return CorpoConsulta(s, Corta(quadro));
}

} // namespace

TEST_F(PrinterState, WholeReceiptAddsTotalsAndChange)
{
    CupomPago();
    EXPECT_EQ(estado.fase(), Fase::Pago);
    ASSERT_EQ(Envia(Q(0xF3, "VOLTE SEMPRE\xFF")), "\x06" "000001\r");
    EXPECT_EQ(estado.documento(), Documento::Nenhum);
    EXPECT_EQ(estado.totalAliquota(0), 500);
    EXPECT_EQ(estado.totalCodigo('I'), 90);
    EXPECT_EQ(estado.grandeTotal(), 550);
    EXPECT_EQ(estado.totalDescontos(), 40);
    bool troco = false, texto = false;
    // The word and the amount must stand in the same printed line; found in two different lines
    // they would not count.
    for (const std::string& l : ultimo.impressao) {
        troco |= l.find("TROCO") != std::string::npos && l.find("4,50") != std::string::npos;
        texto |= l == "VOLTE SEMPRE";
    }
    EXPECT_TRUE(troco);
    EXPECT_TRUE(texto);
}

TEST_F(PrinterState, CommandOutOfOrderIsRefused)
{
    EXPECT_EQ(Recusa(Q(0xCA, Item6("TA", "0100", "000000250"))), int(Recusa::SemCupom));
    EXPECT_EQ(Recusa(Q(0xF1, "1000000000040")), int(Recusa::SemCupom));
    EXPECT_EQ(Recusa(Q(0xD5, "linha\xFF")), int(Recusa::SemRelatorioX));
    EXPECT_EQ(Recusa(Q(0xC8)), 0);
    EXPECT_EQ(Recusa(Q(0xC8)), int(Recusa::DocumentoAberto));
    EXPECT_EQ(Recusa(Q(0xF2, "A000000001000\xFF")), int(Recusa::NaoTotalizado));
    EXPECT_EQ(Recusa(Q(0xF3, "\xFF")), int(Recusa::NaoTotalizado));
    // A receipt is open by now, but without items there is nothing to total, which has a refusal
    // of its own.
    EXPECT_EQ(Recusa(Q(0xF1, "1000000000040")), int(Recusa::SemItens));
    EXPECT_EQ(Recusa(Q(0xCA, Item6("TC", "0100", "000000250"))), int(Recusa::AliquotaNaoCarregada));
    EXPECT_EQ(Recusa(Q(0xCA, Item6("TA", "0100", "000000250"))), 0);
    // Cancels the receipt's only item; the same number is then refused, and another item has to be
    // sold before the total below is accepted.
    EXPECT_EQ(Recusa(Q(0xCD, "001")), 0);
    EXPECT_EQ(Recusa(Q(0xCD, "001")), int(Recusa::ItemInexistente));
    EXPECT_EQ(Recusa(Q(0xCA, Item6("TA", "0100", "000000250"))), 0);
    EXPECT_EQ(Recusa(Q(0xF1, "0000000000000")), 0);
    EXPECT_EQ(Recusa(Q(0xCA, Item6("TA", "0100", "000000250"))), int(Recusa::JaTotalizado));
    // A part payment, 1,00 of 2,50, is accepted; it is the closing that refuses until the total is
    // covered.
    EXPECT_EQ(Recusa(Q(0xF2, "A000000000100\xFF")), 0);
    EXPECT_EQ(Recusa(Q(0xF3, "\xFF")), int(Recusa::PagamentoIncompleto));
    EXPECT_EQ(Recusa(Q(0xCF)), int(Recusa::DocumentoAberto));
    // An open receipt can still be cancelled after its total and a part payment.
    EXPECT_EQ(Recusa(Q(0xCE)), 0);
    EXPECT_EQ(estado.documento(), Documento::Nenhum);
    // A frame whose field is bad is refused with the field's name.
    EXPECT_EQ(Envia(Q(0xCD, "0a1")), "\x15" "02 INVALID FIELD: field item: not all digits\r");
}

TEST_F(PrinterState, ItemRoundsOrTruncatesAndTakesAPercentageDiscount)
{
    ASSERT_EQ(Recusa(Q(0xC8)), 0);
    // Unit price of three decimals: 0,33 x 1,010 = 0,3333 is 0,33; 0,50 x 1,010 = 0,505 rounds to 0,51.
    EXPECT_EQ(Envia(Q(0xE1, "TA" + std::string(13, 'C') + "000" + "0" + "0033" + "000001010" + "000000" + "UN" + "\xFF")),
              "\x06" "001000000000033\r");
    EXPECT_EQ(Envia(Q(0xE1, "TA" + std::string(13, 'C') + "000" + "1" + "0050" + "000001010" + "000000" + "UN" + "\xFF")),
              "\x06" "002000000000051\r");
    // 1,00 x 10,00 less 12,50 % is 8,75.
    EXPECT_EQ(Envia(Q(0xCA, Item6("TA", "0100", "000001000", "12,50"))), "\x06" "003000000000875\r");
    // Extended sale, selectors '2' and '3': nine digits of quantity with three decimals,
    // here 1,500 x 0,1999 (four decimals) = 0,29985: truncated by '2', rounded by '3'.
    const std::string resto = "000001500" "0000001999" "00000000" "4" "KG" "QUEIJO\xFF";
    EXPECT_EQ(Envia(Q(0xF7, "TA" + std::string(13, 'C') + "2" + resto)), "\x06" "004000000000029\r");
    EXPECT_EQ(Envia(Q(0xF7, "TA" + std::string(13, 'C') + "3" + resto)), "\x06" "005000000000030\r");
}

TEST_F(PrinterState, ReducaoZWritesTheFiscalMemoryAndZeroesTheDay)
{
    CupomPago();
    ASSERT_EQ(Recusa(Q(0xF3, "\xFF")), 0);
    const std::string z = Envia(Q(0xD0, "221226235900"));
    ASSERT_GE(z.size(), 4u);
    EXPECT_EQ(z[0], '\x06');
    EXPECT_EQ(z.substr(z.size() - 2), "\xFF\r");
    EXPECT_EQ(estado.crz(), 1);
    EXPECT_EQ(estado.totalAliquota(0), 0);
    EXPECT_EQ(estado.grandeTotal(), 550);
    ASSERT_EQ(estado.reducoes().size(), 1u);
    // Gross sales are 5,00 + 0,90 = 5,90, before the receipt's discount of 0,40; the grand total
    // above is net of it, and unlike the day's totals it survives the reduction.
    EXPECT_EQ(estado.reducoes()[0].vendaBruta, 590);
    const uint8_t* mf = estado.memoriaFiscal() + EstadoImpressora::PrimeiroBlocoZ * 256;
    // The record opens with Z, the reduction number in four digits and the date as it was sent; a
    // date one day earlier is then refused.
    EXPECT_EQ(std::string(mf, mf + 11), "Z0001221226");
    EXPECT_EQ(Recusa(Q(0xD0, "211226235900")), int(Recusa::DataAnterior));
    // The reading of the memory by reduction numbers finds it.
    const std::string l = Envia(Q(0xD1, "S000001000001"));
    EXPECT_NE(l.find("CRZ 0001"), std::string::npos);
}

TEST_F(PrinterState, ReportComesInSeveralBurstsEndingAtTheMark)
{
    // Goes round Envia, which would hide where one burst ends and the next begins.
    const Evento e = estado.processa(Corta(Q(0xCF)));
    const auto rajadas = respostas.monta(e);
    ASSERT_GE(rajadas.size(), 3u);
    EXPECT_EQ(rajadas[0].bytes[0], 0x06);
    for (std::size_t i = 1; i < rajadas.size(); ++i) EXPECT_GT(rajadas[i].atraso, 100u);
    // The end mark 0xFF 0x0D may stand in no burst but the last, or a reader waiting for it would
    // stop too early.
    for (std::size_t i = 0; i + 1 < rajadas.size(); ++i)
        EXPECT_EQ(std::string(rajadas[i].bytes.begin(), rajadas[i].bytes.end()).find("\xFF\r"), std::string::npos);
    const auto& ultima = rajadas.back().bytes;
    EXPECT_EQ(Trecho(ultima, ultima.size() - 2, 2), "\xFF\r");
}

// The offsets the summary map reads.
TEST_F(PrinterState, QueriesBringTheFieldsAtTheSummaryMapsOffsets)
{
    // The length is given because the number holds a zero byte, where a plain C string would end;
    // the query must return all four bytes.
    estado.defineNumero(std::string("AB\0C", 4));
    CupomPago();
    ASSERT_EQ(Recusa(Q(0xF3, "\xFF")), 0);
    ASSERT_EQ(Recusa(Q(0xE2, "+SUPRIMENTO           ")), 0);
    ASSERT_EQ(Recusa(Q(0xBE, "010226" + std::string(16, ' ') + std::string(48, 'P') + std::string(48, 'Q'))), 0);
    ASSERT_EQ(Recusa(Q(0xD0, "221226235900")), 0);

    const auto ident = Consulta(estado, Q(0xEC));
    EXPECT_EQ(Trecho(ident, 10, 4), "1.20");
    EXPECT_EQ(Trecho(ident, 14, 4), std::string("AB\0C", 4));

    const auto aliquotas = Consulta(estado, Q(0xE7));
    // Rates lie in five-byte slots from offset 2: a letter and four digits. 1800, sent without a
    // letter, comes back as T1800, and a slot not loaded is five spaces.
    EXPECT_EQ(Trecho(aliquotas, 2, 5), "T1800");
    EXPECT_EQ(Trecho(aliquotas, 7, 5), "S0500");
    EXPECT_EQ(Trecho(aliquotas, 12, 5), "     ");
    EXPECT_EQ(aliquotas.size(), 83u);

    ASSERT_EQ(Recusa(Q(0xC8)), 0);   // a new day: the totals are those of this receipt
    ASSERT_EQ(Recusa(Q(0xCA, Item6("TB", "0100", "000001234"))), 0);
    ASSERT_EQ(Recusa(Q(0xCA, Item6("N ", "0100", "000000077"))), 0);
    ASSERT_EQ(Recusa(Q(0xF1, "1000000000000")), 0);
    // Pays exactly 12,34 + 0,77 = 13,11.
    ASSERT_EQ(Recusa(Q(0xF2, "A000000001311\xFF")), 0);
    ASSERT_EQ(Recusa(Q(0xF3, "\xFF")), 0);
    const auto fiscais = Consulta(estado, Q(0xF0));
    ASSERT_GE(fiscais.size(), 315u);
    EXPECT_EQ(Trecho(fiscais, 49, 14), std::string(14, '0'));
    EXPECT_EQ(Trecho(fiscais, 63, 14), "00000000000077");
    // Each total has 14 digits, and the rates follow one another from 91: TA at 91, TB at 105. TA
    // is zero although the first receipt sold 5,00 under it, because the reduction cleared the
    // day.
    EXPECT_EQ(Trecho(fiscais, 91, 14), std::string(14, '0'));
    EXPECT_EQ(Trecho(fiscais, 91 + 14, 14), "00000000001234");

    const auto naoFiscais = Consulta(estado, Q(0xF4));
    EXPECT_EQ(Trecho(naoFiscais, 41, 4), "0001");   // one reduction so far

    const auto cliche = Consulta(estado, Q(0xE8));
    EXPECT_EQ(Trecho(cliche, 5, 4), "  \x1BW");

    const auto datas = Consulta(estado, Q(0xFA));
    EXPECT_EQ(Trecho(datas, 7, 6), "221226");
    const auto info = Consulta(estado, Q(0xFB, "00"));
    EXPECT_EQ(Trecho(info, 1, 48), std::string(48, 'P'));
    EXPECT_EQ(Trecho(info, 49, 48), std::string(48, 'Q'));

    // The fiscal date, packed BCD, where the 1.10 map reads it.
    const auto mt = Consulta(estado, Q(0xC6, "26"));
    const std::string dia = estado.dataFiscal();
    // Two decimal digits share a byte, the first in the high half: day 22 is 0x22.
    EXPECT_EQ(mt[254] >> 4, dia[0] - '0');
    EXPECT_EQ(mt[254] & 15, dia[1] - '0');
    EXPECT_EQ(mt.size(), 262u);

    // The owner record in the fiscal memory: block 3, bytes 16-111 of its first 112-byte record.
    const auto mf = Consulta(estado, Q(0xC5, "0003"));
    // The reply has five bytes ahead of the memory's own, hence the 5 in each offset. The texts
    // fill 16 to 63 and 64 to 111, so byte 112 starts the next record, still empty at 0xFF.
    EXPECT_EQ(Trecho(mf, 5 + 16, 48), std::string(48, 'P'));
    EXPECT_EQ(Trecho(mf, 5 + 64, 48), std::string(48, 'Q'));
    EXPECT_EQ(mf[5 + 112], 0xFF);
}

TEST_F(PrinterState110, OldVersionHasNeitherDatesNorUserInformation)
{
    // Sent through processa, since the refusal is the printer's answer to the command, not part of
    // a query's body.
    EXPECT_EQ(Recusa(Q(0xFA)), int(Recusa::NaoSuportado));
    EXPECT_EQ(Recusa(Q(0xFB, "00")), int(Recusa::NaoSuportado));
    EXPECT_EQ(Trecho(Consulta(estado, Q(0xEC)), 10, 4), "1.10");
    const auto mf = Consulta(estado, Q(0xC5, "0003"));
    EXPECT_EQ(mf[5], 0xFF);   // no owner recorded: the first record is empty
}

TEST_F(PrinterState, RetransmitsTheReplyAskedFor)
{
    ASSERT_EQ(Envia(Q(0xE3)), "\x15" "03 NO RECEIPT OPEN\r");
    const std::string ident = Envia(Q(0xEC));
    EXPECT_EQ(Envia(Q(0xEA, "1")), ident);
    // A refusal is kept in the history like any other reply, and the retransmission just made did
    // not shift it.
    EXPECT_EQ(Envia(Q(0xEA, "2")), "\x15" "03 NO RECEIPT OPEN\r");
    // Only four replies exist so far: TA, TB, the refusal and the identification.
    EXPECT_EQ(Recusa(Q(0xEA, "9")), int(Recusa::NadaARetransmitir));
}

// Nine replies are kept: Retrans 9 sends the oldest of them, the tenth back
// is gone, and a retransmission does not push a reply out.
TEST_F(PrinterState, RetransmitsAnyOfTheLastNineRepliesAndNoOlder)
{
    // Twelve distinct replies so far: TA and TB (SetUp), then TC to TL.
    std::vector<std::string> respostas{"\x06TA\r", "\x06TB\r"};
    for (int i = 0; i < 10; ++i) {
        // At i = 8 the rate is 1800, the one TA already holds; it still gets a new slot, TK.
        respostas.push_back(Envia(Q(0xDC, std::to_string(1000 + 100 * i))));
        ASSERT_EQ(respostas.back(), std::string("\x06T") + char('C' + i) + "\r");
    }
    for (int n = 1; n <= 9; ++n) {
        // With twelve replies, n = 1 is the last, TL, and n = 9 is index 3, TD.
        EXPECT_EQ(Envia(Q(0xEA, std::to_string(n))), respostas[respostas.size() - std::size_t(n)]) << "Retrans " << n;
    }
    // The same again: the retransmissions above took no place in the history.
    EXPECT_EQ(Envia(Q(0xEA, "9")), "\x06TD\r");
    EXPECT_EQ(Envia(Q(0xEA, "1")), "\x06TL\r");
    // One reply more, and TD is out of reach.
    const std::string ident = Envia(Q(0xEC));
    EXPECT_EQ(Envia(Q(0xEA, "1")), ident);
    EXPECT_EQ(Envia(Q(0xEA, "9")), "\x06TE\r");
}

// Totaliza once a receipt: a second one, whatever its option, is refused and
// leaves the first's total.
TEST_F(PrinterState, ASecondTotalOfTheSameReceiptIsRefusedAndChangesNothing)
{
    ASSERT_EQ(Recusa(Q(0xC8)), 0);
    ASSERT_EQ(Envia(Q(0xCA, Item6("TA", "0200", "000000250"))), "\x06" "001000000000500\r");
    ASSERT_EQ(Envia(Q(0xF1, "1000000000040")), "\x06" "000000000460\r");
    for (const char* segundo : {"1000000000040", "3000000000100", "0000000000000", "1000000000460"}) {
        EXPECT_EQ(Recusa(Q(0xF1, segundo)), int(Recusa::JaTotalizado)) << segundo;
    }
    // 5,00 less 0,40; another discount let through would show here.
    EXPECT_EQ(estado.totalCupom(), 460);
    EXPECT_EQ(estado.fase(), Fase::Totalizado);
    // Paid in full: still no second total.
    ASSERT_EQ(Recusa(Q(0xF2, "A000000000460\xFF")), 0);
    EXPECT_EQ(Recusa(Q(0xF1, "1000000000040")), int(Recusa::JaTotalizado));
    EXPECT_EQ(estado.totalCupom(), 460);
}

TEST_F(PrinterState, CommandsWithoutAReplyStaySilent)
{
    for (const auto& q : {Q(0x6D), Q(0x70, "000"), Q(0x6C)}) {
        // Looks at the list of bursts itself: through Envia, a burst without bytes would look the
        // same as no burst.
        const Evento e = estado.processa(Corta(q));
        EXPECT_TRUE(respostas.monta(e).empty());
    }
}

TEST(FaultPlan, EachFaultChangesTheReplyAsItSays)
{
    const std::vector<Rajada> resposta{{20, std::vector<uint8_t>(30, 'a')}};
    // Makes a fresh plan for each call, so no fault carries over to the next check. The reply it
    // alters is one burst of 30 bytes with a delay of 20, which is why delay:700 gives 720.
    auto aplica = [&](const char* falha, const char* comando = "LeIdent") {
        PlanoFalhas p;
        std::string erro;
        EXPECT_TRUE(p.adiciona(falha, erro)) << erro;
        return p.aplica(comando, resposta);
    };
    EXPECT_TRUE(aplica("silence").empty());
    // A fault tied to another command leaves the reply alone; the next check shows that the
    // command's name matches in any case.
    EXPECT_EQ(aplica("silence@LeCliche").size(), 1u);
    EXPECT_TRUE(aplica("silence@lecliche", "LeCliche").empty());
    EXPECT_EQ(aplica("delay:700")[0].atraso, 720u);
    const auto partes = aplica("split:3");
    ASSERT_EQ(partes.size(), 3u);
    EXPECT_GT(partes[1].atraso, 100u);
    EXPECT_EQ(partes[0].bytes.size() + partes[1].bytes.size() + partes[2].bytes.size(), 30u);
    EXPECT_EQ(aplica("long:6000")[0].bytes.size(), 6000u);
    const auto lixo = aplica("garbage");
    EXPECT_EQ(lixo[0].bytes.size(), 30u);
    EXPECT_NE(lixo[0].bytes, resposta[0].bytes);
    const auto desliga = aplica("hangup");
    // Half of the 30 bytes goes out, then a separate burst, after a pause, carries the
    // disconnection.
    ASSERT_EQ(desliga.size(), 2u);
    EXPECT_EQ(desliga[0].bytes.size(), 15u);
    EXPECT_TRUE(desliga[1].desliga);
    EXPECT_GT(desliga[1].atraso, 100u);

    PlanoFalhas uma;
    std::string erro;
    // #1 limits the fault to one use, so both calls must go to the same plan, which keeps the
    // count.
    ASSERT_TRUE(uma.adiciona("silence#1", erro));
    EXPECT_TRUE(uma.aplica("LeIdent", resposta).empty());
    EXPECT_EQ(uma.aplica("LeIdent", resposta).size(), 1u);
    for (const char* ruim : {"smoke", "delay:x", "split@", "silence#0"}) EXPECT_FALSE(uma.adiciona(ruim, erro)) << ruim;
}

TEST(Recording, ReplaysWhatItRecorded)
{
    const std::string caminho = ::testing::TempDir() + "/sessao.kt772";
    {
        // The inner block ends the recorder's life before the file is loaded for replay.
        Gravador g;
        ASSERT_TRUE(g.abre(caminho));
        g.quadro(5, {0x1B, 0xEC});
        g.acoes({{20, {0x06, 'A', 0x0D}, false}, {250, {'B'}, false}});
        g.quadro(900, {0x1B, 0xC8});
        g.acoes({{30, {0x06}, false}, {300, {}, true}});
    }
    Reprodutor r;
    std::string erro;
    ASSERT_TRUE(r.carrega(caminho, erro)) << erro;
    bool difere = true;
    auto a = r.responde({0x1B, 0xEC}, difere);
    EXPECT_FALSE(difere);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].atraso, 250u);
    EXPECT_EQ(a[1].bytes, std::vector<uint8_t>{'B'});
    // Replay goes by position: the frame differs from the recorded 0xC8, which difere reports, yet
    // the recorded actions are still returned and that exchange is used up. The 0xC8 sent
    // afterwards therefore gets nothing.
    a = r.responde({0x1B, 0xCE}, difere);
    EXPECT_TRUE(difere);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(a[1].desliga);
    EXPECT_TRUE(r.responde({0x1B, 0xC8}, difere).empty());
}

TEST_F(PrinterState, CancellingTheClosedReceiptUndoesItsTotals)
{
    CupomPago();
    ASSERT_EQ(Recusa(Q(0xF3, "\xFF")), 0);
    ASSERT_EQ(estado.totalAliquota(0), 500);
    ASSERT_EQ(Envia(Q(0xCE)), "\x06" "000001\r");
    EXPECT_EQ(estado.totalAliquota(0), 0);
    EXPECT_EQ(estado.totalCodigo('I'), 0);
    // The cancelled amount is what the receipt came to after its discount, 5,50, not the 5,90 of
    // its items.
    EXPECT_EQ(estado.totalCancelamentos(), 550);
    EXPECT_EQ(estado.cancelados(), 1);
    // Only once, and only while nothing came after the receipt.
    EXPECT_EQ(Recusa(Q(0xCE)), int(Recusa::NadaACancelar));
}

TEST_F(PrinterState, NonFiscalDocumentAddsToItsRegister)
{
    EXPECT_EQ(Recusa(Q(0xD9, "A0000000000000000000010000\xFF")), int(Recusa::RegistradorInexistente));
    ASSERT_EQ(Envia(Q(0xE2, "+SUPRIMENTO           ")), "\x06" "A\r");
    ASSERT_EQ(Envia(Q(0xE2, "+SUPRIMENTO           ")), "\x06" "A\r");   // the same name: the same register
    // Option '2': a surcharge of 10,00 % on 100,00.
    ASSERT_EQ(Recusa(Q(0xD9, "A21000" "00000000" "000000010000" "TROCO INICIAL\xFF")), 0);
    EXPECT_EQ(estado.documento(), Documento::NaoFiscal);
    // 100,00 plus 10 % is 110,00, and that sum has to be paid before 0xF3 closes the document, as
    // with a receipt.
    EXPECT_EQ(estado.totalCupom(), 11000);
    EXPECT_EQ(Recusa(Q(0xF3, "\xFF")), int(Recusa::PagamentoIncompleto));
    ASSERT_EQ(Recusa(Q(0xF2, "A000000011000\xFF")), 0);
    ASSERT_EQ(Recusa(Q(0xF3, "\xFF")), 0);
    EXPECT_EQ(estado.registradores()[0].total, 11000);
    EXPECT_EQ(estado.gnf(), 1);
    const auto r = Consulta(estado, Q(0xF4));
    // One register, although its name was declared twice.
    EXPECT_EQ(Trecho(r, 39, 2), "01");
    EXPECT_EQ(Trecho(r, 45, 2), "A+");
}

TEST_F(PrinterState, ManagementReportAndChequeInOrder)
{
    EXPECT_EQ(Recusa(Q(0xD4)), int(Recusa::SemRelatorioX));
    ASSERT_EQ(Recusa(Q(0xD3)), 0);
    ASSERT_EQ(Recusa(Q(0xD5, "LINHA UM\xFF")), 0);
    // The 0xFF that ends the text in the frame is not printed.
    EXPECT_EQ(ultimo.impressao, std::vector<std::string>{"LINHA UM"});
    EXPECT_EQ(Recusa(Q(0xC8)), int(Recusa::DocumentoAberto));
    ASSERT_EQ(Recusa(Q(0xD4)), 0);

    EXPECT_EQ(Recusa(Q(0x63, "SAO PAULO\xFF")), int(Recusa::SemCheque));
    ASSERT_EQ(Recusa(Q(0x62, "341")), 0);
    ASSERT_EQ(Recusa(Q(0x63, "SAO PAULO\xFF")), 0);
    ASSERT_EQ(Recusa(Q(0x64, "31122026")), 0);
    ASSERT_EQ(Recusa(Q(0x66, "FULANO DE TAL\xFF")), 0);
    const auto info = Consulta(estado, Q(0x72));
    // The 341 sent with 0x62 comes back after a 1.
    EXPECT_EQ(Trecho(info, 2, 4), "1341");
    // Giving the amount prints the cheque and closes it, so the same command sent again finds none
    // open.
    ASSERT_EQ(Recusa(Q(0x76, "000000012345")), 0);
    EXPECT_FALSE(estado.cheque().aberto);
    bool valor = false;
    for (const std::string& l : ultimo.impressao) valor |= l.find("123,45") != std::string::npos;
    EXPECT_TRUE(valor);
    EXPECT_EQ(Recusa(Q(0x76, "000000012345")), int(Recusa::SemCheque));
}
