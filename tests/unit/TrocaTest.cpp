// The exchange on the simulated port: polling, block cutting, the long-reply
// marker and every way an exchange can fail. Polls happen at 0, 100, 200 ...
// virtual ms after the write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Apoio.h"
#include "link/Porta.h"

namespace kt772 {
namespace {

using Etapa = PortaSimulada::Etapa;

// Runs exchanges through EnviaBytes, VEL_Envia and VEL_sEnvia against a simulated port with a
// virtual clock, so poll counts and instants can be checked exactly. The printer's bytes are
// scheduled or scripted before the call, because the call does all its polling before it returns;
// afterwards the result, the stored error code and the drained queue are compared. Port, queue and
// error code are shared state, so a test with several exchanges either builds on what the last one
// left or resets it. Several tests preset an unrelated error code to see whether the call
// overwrites it.
class Exchange : public ComPortaSimulada {};

const Bytes Consulta = {0x1B, 0x50};
// The two bytes that end a long reply. They count only in this order and inside one block, as the
// marker cases further down check.
const Bytes Marca = {0xFF, 0x0D};

TEST_F(Exchange, OneBlockEndsAtTheFirstEmptyPollAfterData)
{
    // The polls at 0 and 100 find nothing, but no data has come yet, so they end nothing. The next
    // two both bring bytes with no empty poll between them, so 40 and 20 bytes join into one block
    // of 60.
    porta.chegaAposEscrita(150, Repete(40, 'a'));
    porta.chegaAposEscrita(260, Repete(20, 'b'));
    ASSERT_EQ(EnviaBytes(Consulta, '1'), 1);
    EXPECT_EQ(UltimoQuadro(), Consulta);
    // In by the polls at 200 and 300; the poll at 400 finds nothing.
    EXPECT_EQ(porta.leituras(), 5u);
    // The empty poll that closes the block is not followed by a wait: five reads, four waits, and
    // the clock stops at 400 instead of 500.
    EXPECT_EQ(porta.esperas(), 4u);
    EXPECT_EQ(porta.agora(), 400u);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Junta(Repete(40, 'a'), Repete(20, 'b'))});
    EXPECT_EQ(VEL_Erro(), 0);
}

TEST_F(Exchange, FrameIsWrittenExactlyAsGiven)
{
    // Zeros in the middle and at the end, and the marker pair inside. The frame has to go out by
    // its length; treated as text it would stop after the first byte.
    const Bytes quadro = {0x1B, 0x00, 0xFF, 0x0D, 0x00};
    ASSERT_EQ(EnviaBytes(quadro, '0'), 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(porta.quadros()[0].bytes, quadro);
    EXPECT_EQ(porta.quadros()[0].instante, 0u);
}

// ---- Response modes ------------------------------------------------------

struct Modo {
    const char* caso;
    char modo;
    uint32_t consultas;  // polls before a silent printer times out
    // GoogleTest finds this operator through argument-dependent lookup and prints the case name
    // when a test fails. Without it the struct would be shown as raw bytes.
    friend std::ostream& operator<<(std::ostream& o, const Modo& m) { return o << m.caso; }
};

class ExchangeMode : public Exchange, public ::testing::WithParamInterface<Modo> {};

TEST_P(ExchangeMode, SilentPrinterRunsOutOfPolls)
{
    // With an unrelated code stored beforehand, the check below shows that a timeout overwrites
    // what was there.
    DefineErro(KT772_ERRO_ALIQUOTA);
    EXPECT_EQ(EnviaBytes(Consulta, GetParam().modo), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_EQ(porta.leituras(), GetParam().consultas);
    // In a timeout the last empty poll is followed by a wait too, so reads and waits are equal: 50
    // of each end at 5000 ms, 300 at 30000 ms.
    EXPECT_EQ(porta.esperas(), GetParam().consultas);
    EXPECT_EQ(porta.agora(), 100u * GetParam().consultas);
    EXPECT_EQ(VEL_Status(), 0);
}

TEST_P(ExchangeMode, ShortReplyIsOneBlock)
{
    // A long reply ends with its marker; every other mode ends at the pause.
    const Bytes resposta = Junta(Texto("reply"), Marca);
    porta.chegaAposEscrita(30, resposta);
    ASSERT_EQ(EnviaBytes(Consulta, GetParam().modo), 1);
    // The poll at 0 is empty, the one at 100 brings the reply and the empty one at 200 closes it.
    // Mode '2' needs this third poll as well, although the marker is already in by then.
    EXPECT_EQ(porta.leituras(), 3u);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{resposta});
}

// Only '2' gets 300 polls here; the other characters, known or not, behave like '1' with 50.
// HighByte is '2' (0x32) with the top bit set, so it fails if the mode is ever masked to seven
// bits. The names become part of the test names and must be unique letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ExchangeMode,
                         ::testing::Values(Modo{"One", '1', 50}, Modo{"Long", '2', 300}, Modo{"LetterX", 'x', 50},
                                           Modo{"Nul", '\0', 50}, Modo{"Three", '3', 50},
                                           Modo{"HighByte", static_cast<char>(0xB2), 50}),
                         [](const auto& i) { return std::string(i.param.caso); });

TEST_F(Exchange, WriteOnlyLeavesTheReplyForTheNextExchange)
{
    // Mode '0' neither reads nor discards, so R1 stays in the port. No wait moves the clock
    // either, and the next exchange finds R1 and R2 together at its first poll and returns them as
    // one block.
    porta.chegaAposEscrita(0, Texto("R1"));
    ASSERT_EQ(EnviaBytes(Consulta, '0'), 1);
    EXPECT_EQ(porta.leituras(), 0u);
    EXPECT_EQ(porta.esperas(), 0u);
    EXPECT_EQ(VEL_Status(), 0);

    porta.chegaAposEscrita(0, Texto("R2"));
    ASSERT_EQ(EnviaBytes(Consulta, '1'), 1);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("R1R2")});
}

TEST_F(Exchange, LengthZeroWritesNothingAndStillCollects)
{
    // Timed from now and not from a write, since this call makes no write that could start the
    // count.
    porta.chegaApos(120, Texto("unasked"));
    ASSERT_EQ(VEL_Envia("ignored", 0, '1'), 1);
    EXPECT_TRUE(porta.quadros().empty());
    EXPECT_EQ(std::count(porta.chamadas().begin(), porta.chamadas().end(), Etapa::Escreve), 0);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("unasked")});
}

TEST_F(Exchange, LengthZeroWriteOnlyDoesNothing)
{
    // Nothing to write and nothing to read: the call succeeds without touching the port, and the
    // null pointer does no harm because the length is zero.
    EXPECT_EQ(VEL_Envia(nullptr, 0, '0'), 1);
    EXPECT_TRUE(porta.chamadas().empty());
}

TEST_F(Exchange, ScriptedPrinterAnswersEachFrameInTurn)
{
    porta.defineImpressora([](PortaSimulada& p, const Bytes& quadro) {
        // Echoes the frame without its leading 0x1B, so each queued reply shows which frame it
        // answers.
        p.chegaApos(50, Junta(Texto("re:"), Bytes(quadro.begin() + 1, quadro.end())));
    });
    ASSERT_EQ(EnviaBytes({0x1B, 'A'}, '1'), 1);
    ASSERT_EQ(EnviaBytes({0x1B, 'B'}, '1'), 1);
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("re:A"), Texto("re:B")}));
    ASSERT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(porta.quadros()[1].instante, 200u);  // the first ended at its third poll
}

// ---- The budget runs from the write ----------------------------------------

struct Prazo {
    const char* caso;
    char modo;
    uint64_t chegada;  // ms after the write
    bool guarda;       // the block is stored and the call succeeds
    friend std::ostream& operator<<(std::ostream& o, const Prazo& p) { return o << p.caso; }
};

class ExchangeBudget : public Exchange, public ::testing::WithParamInterface<Prazo> {};

// A reply needs two polls, one that reads it and an empty one that closes it. Bytes due at 4750
// are read at 4800 and closed by the last poll at 4900; bytes due at 4850 are read at 4900 and no
// poll is left to close them.
TEST_P(ExchangeBudget, ReplyMustEndWithinTheBudget)
{
    const Prazo& c = GetParam();
    porta.chegaAposEscrita(c.chegada, Texto("late"));
    const int32_t r = EnviaBytes(Consulta, c.modo);
    if (c.guarda) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("late")});
    } else {
        // "late" carries no marker, so with '2' the result would be -1 even if the block had been
        // stored. The empty queue is what shows that it was not.
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
        EXPECT_EQ(VEL_Status(), 0);  // bytes of an unfinished block are dropped
    }
}

// With '1' the 50th poll, at 4900 ms, is the last; with '2', the 300th at 29900.
INSTANTIATE_TEST_SUITE_P(Cases, ExchangeBudget,
                         ::testing::Values(Prazo{"OneEndsAtTheLastPoll", '1', 4750, true},
                                           Prazo{"OneArrivesAtTheLastPoll", '1', 4850, false},
                                           Prazo{"OneAfterTheBudget", '1', 5050, false},
                                           Prazo{"LongArrivesAtTheLastPoll", '2', 29850, false}),
                         [](const auto& i) { return std::string(i.param.caso); });

TEST_F(Exchange, ArrivingDataDoesNotExtendTheBudget)
{
    // One byte in every poll interval, never a pause.
    for (uint64_t t = 50; t < 8000; t += 100) porta.chegaAposEscrita(t, {'.'});
    // The polls from 100 to 4900 bring 49 bytes, one each, and none of them is empty, so no block
    // closes. The budget counts polls since the write, not since the last byte.
    EXPECT_EQ(EnviaBytes(Consulta, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_EQ(porta.leituras(), 50u);
    EXPECT_EQ(VEL_Status(), 0);
}

// ---- Cutting into blocks of at most 5120 bytes ------------------------------

Bytes Sequencia(std::size_t n)
{
    Bytes b(n);
    // Values run from 1 to 251, so the marker's 0xFF cannot occur either. The period does not
    // divide 5120: the byte at offset 5120 is 101, not 1, and a lost, repeated or swapped block
    // shows up in the comparison.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(1 + i % 251);  // never 0
    return b;
}

struct Corte {
    const char* caso;
    std::size_t tamanho;
    std::vector<std::size_t> blocos;
    friend std::ostream& operator<<(std::ostream& o, const Corte& c) { return o << c.caso; }
};

class ExchangeCut : public Exchange, public ::testing::WithParamInterface<Corte> {};

TEST_P(ExchangeCut, ReplyWithoutPauseIsCutAt5120)
{
    const Bytes resposta = Sequencia(GetParam().tamanho);
    porta.chegaAposEscrita(10, resposta);
    ASSERT_EQ(EnviaBytes(Consulta, '1'), 1);
    const auto blocos = EsvaziaFila();
    // Must stop the test on a mismatch, because the loop below indexes the expected sizes by the
    // blocks received. The sizes alone would not reveal wrong bytes at a cut, so the blocks are
    // also joined and compared with the whole reply.
    ASSERT_EQ(blocos.size(), GetParam().blocos.size());
    Bytes juntos;
    for (std::size_t i = 0; i < blocos.size(); ++i) {
        EXPECT_EQ(blocos[i].size(), GetParam().blocos[i]) << i;
        juntos = Junta(juntos, blocos[i]);
    }
    EXPECT_EQ(juntos, resposta);
}

// A length of exactly 5120 is absent because it does not succeed; the next test covers it.
INSTANTIATE_TEST_SUITE_P(Cases, ExchangeCut,
                         ::testing::Values(Corte{"OneByte", 1, {1}}, Corte{"JustUnder", 5119, {5119}},
                                           Corte{"JustOver", 5121, {5120, 1}}, Corte{"Longer", 6000, {5120, 880}},
                                           Corte{"ThreeBlocks", 12000, {5120, 5120, 1760}}),
                         [](const auto& i) { return std::string(i.param.caso); });

TEST_F(Exchange, ExactlyAFullBufferIsStoredButNeverEnds)
{
    const Bytes resposta = Sequencia(5120);
    porta.chegaAposEscrita(10, resposta);
    // A full buffer is stored without waiting for a pause. Nothing is in progress after that, so
    // the empty polls that follow close no block and the count runs on to 50. The caller gets -1
    // although the whole reply is queued.
    EXPECT_EQ(EnviaBytes(Consulta, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_EQ(porta.leituras(), 50u);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{resposta});
}

TEST_F(Exchange, FullBufferInTheMiddleOfASlowReplyKeepsTheBudget)
{
    // 5120 bytes by 300 ms, then the rest in time for the 10th poll.
    porta.chegaAposEscrita(250, Sequencia(5120));
    porta.chegaAposEscrita(850, Texto("tail"));
    ASSERT_EQ(EnviaBytes(Consulta, '1'), 1);
    // The full buffer is read at 300. The empty polls from 400 to 800 do not end the exchange,
    // since no block is in progress; the tail is read at 900 and closed at 1000, the 11th poll.
    EXPECT_EQ(porta.leituras(), 11u);
    const auto blocos = EsvaziaFila();
    ASSERT_EQ(blocos.size(), 2u);
    EXPECT_EQ(blocos[0].size(), 5120u);
    EXPECT_EQ(blocos[1], Texto("tail"));
}

// ---- Long replies ('2') -----------------------------------------------------

TEST_F(Exchange, LongReplyInThreeBurstsIsThreeBlocks)
{
    porta.chegaAposEscrita(50, Texto("part one"));
    porta.chegaAposEscrita(1050, Texto("part two"));
    porta.chegaAposEscrita(2050, Junta(Texto("part three"), Marca));
    ASSERT_EQ(EnviaBytes(Consulta, '2'), 1);
    EXPECT_EQ(EsvaziaFila(),
              (std::vector<Bytes>{Texto("part one"), Texto("part two"), Junta(Texto("part three"), Marca)}));
    // The marker is read at 2100, but the call still waits for the empty poll at 2200 that closes
    // the block.
    EXPECT_EQ(porta.agora(), 2200u);
}

TEST_F(Exchange, EachBlockOfALongReplyRenewsTheBudget)
{
    // 25 s between bursts: within 300 polls of the block before, 75 s in all.
    porta.chegaAposEscrita(50, Texto("a"));
    porta.chegaAposEscrita(25050, Texto("b"));
    // The blocks close at 200, 25200 and 50200 ms, far beyond the 30000 ms that one budget of 300
    // polls would allow.
    porta.chegaAposEscrita(50050, Junta(Texto("c"), Marca));
    ASSERT_EQ(EnviaBytes(Consulta, '2'), 1);
    EXPECT_EQ(EsvaziaFila().size(), 3u);
}

TEST_F(Exchange, LongReplyStopsWhenABurstComesTooLate)
{
    // The first block ends at the poll at 200; the budget then runs out at 30100.
    porta.chegaAposEscrita(50, Texto("a"));
    porta.chegaAposEscrita(30150, Junta(Texto("b"), Marca));
    // The late burst carries the marker, yet it cannot rescue the call. The result is -1 with "a"
    // already queued, so a failed long exchange can still leave blocks to collect.
    EXPECT_EQ(EnviaBytes(Consulta, '2'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("a")});
}

struct Marcador {
    const char* caso;
    std::vector<Bytes> rajadas;  // bursts, one block each
    bool termina;
    friend std::ostream& operator<<(std::ostream& o, const Marcador& m) { return o << m.caso; }
};

class ExchangeMarker : public Exchange, public ::testing::WithParamInterface<Marcador> {};

TEST_P(ExchangeMarker, MarkerEndsALongReplyOnlyWithinOneBlockBeforeAZero)
{
    const Marcador& c = GetParam();
    // Starting the bursts 1000 ms apart puts empty polls between them, so each one becomes a block
    // of its own.
    for (std::size_t i = 0; i < c.rajadas.size(); ++i) porta.chegaAposEscrita(50 + 1000 * i, c.rajadas[i]);
    const int32_t r = EnviaBytes(Consulta, '2');
    if (c.termina) {
        EXPECT_EQ(r, 1);
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    }
    EXPECT_EQ(EsvaziaFila(), c.rajadas);  // every block stays queued either way
}

// The marker may stand anywhere in a block, but the search stops at the first zero: 'd', 0, 'a'
// and then the marker does not end the reply. A zero hides nothing in later blocks. A marker split
// as 0xFF | 0x0D over two blocks is not put together, since each block is searched alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeMarker,
    ::testing::Values(Marcador{"AtTheEnd", {Junta(Texto("data"), Marca)}, true},
                      Marcador{"InTheMiddle", {Junta(Junta(Texto("da"), Marca), Texto("ta"))}, true},
                      Marcador{"Alone", {Marca}, true},
                      Marcador{"AfterAZero", {Junta(Bytes{'d', 0x00, 'a'}, Marca)}, false},
                      Marcador{"ZeroInAnEarlierBlock", {Bytes{'x', 0x00}, Junta(Texto("y"), Marca)}, true},
                      Marcador{"SplitAcrossBlocks", {Bytes{'a', 0xFF}, Bytes{0x0D, 'b'}}, false},
                      Marcador{"Reversed", {Bytes{0x0D, 0xFF}}, false},
                      Marcador{"FirstByteOnly", {Bytes{'a', 0xFF}}, false}),
    [](const auto& i) { return std::string(i.param.caso); });

// The marker is searched as text in the receive buffer; the zero-fill before
// each block of a long reply is what keeps bytes of an earlier reply, or of an
// earlier block, from ending this one.
struct CasoRestos {
    const char* nome;
    Bytes antes;              // a '1' exchange before the long one (empty: none)
    std::vector<Bytes> longa; // the long reply's bursts, 200 ms apart
    // Blocks queued by the long reply alone; the one from the exchange before it is added in the
    // loop.
    std::size_t blocos;
};

TEST_F(Exchange, LongReplyDoesNotSeeBytesLeftByAnEarlierExchange)
{
    // The zero is at offset 4 and the marker at offset 9. Six B's cover the zero, so without the
    // zero-fill the text would run on through the remaining A's to the old marker.
    const Bytes zeroAntesDaMarca = Junta(Junta(Texto("AAAA"), {0x00}), Junta(Texto("AAAA"), Marca));
    // In the first case "abc" covers three of 12 old bytes; unfilled, the buffer would read
    // "abc3456789" and then the marker. In the last, 10 + 2 + 5108 makes exactly 5120 bytes, and
    // "zzzz" would leave the marker at offset 10 in reach.
    const CasoRestos casos[] = {
        // A '1' reply leaves a marker in the buffer past the next block's end.
        {"earlier exchange", Junta(Texto("0123456789"), Marca), {Texto("abc")}, 1},
        // The first block's marker lies after a zero byte, so it does not end
        // the reply; the shorter second block must not reach it.
        {"earlier block", {}, {zeroAntesDaMarca, Texto("BBBBBB")}, 2},
        // A full block is not searched; the rest after it must not reach its marker.
        {"full block", {}, {Junta(Junta(Texto("xxxxxxxxxx"), Marca), Repete(5108, 'y')), Texto("zzzz")}, 2},
    };
    for (const CasoRestos& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one fixture. Without these resets, blocks or a timeout code left by one
        // case would count for the next.
        ReiniciaFila();
        ReiniciaErro();
        std::size_t esperados = caso.blocos;
        if (!caso.antes.empty()) {
            porta.chegaAposEscrita(10, caso.antes);
            ASSERT_EQ(EnviaBytes(Consulta, '1'), 1);
            ++esperados;
        }
        uint32_t ms = 10;
        for (const Bytes& rajada : caso.longa) {
            porta.chegaAposEscrita(ms, rajada);
            // Leaves one empty poll between bursts: the first is read at 100 and closed at 200,
            // the second, due at 210, is read at 300.
            ms += 200;
        }
        EXPECT_EQ(EnviaBytes(Consulta, '2'), -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
        EXPECT_EQ(EsvaziaFila().size(), esperados);
    }
}

// ---- Failures ---------------------------------------------------------------

TEST_F(Exchange, NoPortOpen)
{
    ASSERT_EQ(VEL_FechaSerial(), 1);
    // Drops the calls recorded so far, so the empty list at the end speaks for the exchanges
    // alone.
    porta.esqueceRegistros();
    for (char modo : {'0', '1', '2'}) {
        // Otherwise the code stored for '0' would make the checks for '1' and '2' pass by
        // themselves.
        ReiniciaErro();
        EXPECT_EQ(EnviaBytes(Consulta, modo), -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    }
    EXPECT_EQ(VEL_Envia(nullptr, 0, '1'), -1);
    EXPECT_TRUE(porta.chamadas().empty());
}

TEST_F(Exchange, FailedWriteStoresNoCodeAndReadsNothing)
{
    DefineErro(KT772_ERRO_OPCAO);
    porta.falha(Etapa::Escreve);
    // Data is ready at once, so a read tried after the failed write would find it. The count of
    // zero shows that none is tried.
    porta.chegaApos(0, Texto("x"));
    EXPECT_EQ(EnviaBytes(Consulta, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_OPCAO);
    EXPECT_EQ(porta.leituras(), 0u);
}

TEST_F(Exchange, FailedFirstReadStoresNoCode)
{
    DefineErro(KT772_ERRO_OPCAO);
    porta.falha(Etapa::Le);
    EXPECT_EQ(EnviaBytes(Consulta, '1'), -1);
    // The preset code survives: when the port itself fails, the result is -1 and VEL_Erro keeps
    // its old value, which may belong to an earlier call.
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_OPCAO);
    EXPECT_EQ(porta.leituras(), 1u);
    EXPECT_EQ(porta.esperas(), 0u);
}

TEST_F(Exchange, HangUpAfterAStoredBlockKeepsIt)
{
    ASSERT_EQ(EnfileiraCopia(Texto("earlier")), 1);
    porta.chegaAposEscrita(50, Texto("first"));
    porta.chegaAposEscrita(1050, Texto("never complete"));
    // The second burst is read at 1100 and the line drops at 1150, so the poll at 1200 fails
    // instead of coming back empty. An empty poll there would have closed the block and queued it.
    porta.desligaEm(1150);
    EXPECT_EQ(EnviaBytes(Consulta, '2'), -1);
    EXPECT_EQ(VEL_Erro(), 0);
    EXPECT_EQ(porta.agora(), 1200u);
    // The block in progress is dropped; what was stored before stays.
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("earlier"), Texto("first")}));
}

TEST_F(Exchange, FullQueueRefusesTheFirstBlockWithoutAllocating)
{
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(EnfileiraCopia({'q'}), 1);
    porta.chegaAposEscrita(50, Texto("reply"));
    // Taken once the queue is full and the reply scheduled, so only the exchange lies between the
    // two counts. Equal counts mean the limit of 1000 is checked before memory is requested for
    // the block.
    const uint64_t antes = AlocacoesFeitas();
    EXPECT_EQ(EnviaBytes(Consulta, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_FILA_CHEIA);
    EXPECT_EQ(AlocacoesFeitas(), antes);
    EXPECT_EQ(VEL_Status(), 1000);
}

TEST_F(Exchange, QueueFillingDuringALongReplyKeepsTheBlocksStored)
{
    // Leaves one free place. "one" becomes the 1000th entry and "two" is refused, marker and all.
    for (int i = 0; i < 999; ++i) ASSERT_EQ(EnfileiraCopia({'q'}), 1);
    porta.chegaAposEscrita(50, Texto("one"));
    porta.chegaAposEscrita(1050, Junta(Texto("two"), Marca));
    EXPECT_EQ(EnviaBytes(Consulta, '2'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_FILA_CHEIA);
    const auto blocos = EsvaziaFila();
    ASSERT_EQ(blocos.size(), 1000u);
    EXPECT_EQ(blocos.back(), Texto("one"));
}

struct SemMemoria {
    const char* caso;
    uint32_t alocacaoQueFalha;
    std::size_t blocosGuardados;  // of the 6000-byte reply
    friend std::ostream& operator<<(std::ostream& o, const SemMemoria& s) { return o << s.caso; }
};

class ExchangeWithoutHeap : public Exchange, public ::testing::WithParamInterface<SemMemoria> {};

TEST_P(ExchangeWithoutHeap, FailsWithoutCodeAndLosesNothingQueued)
{
    ASSERT_EQ(EnfileiraCopia(Texto("earlier")), 1);
    DefineErro(KT772_ERRO_CANAL);
    porta.chegaAposEscrita(50, Sequencia(6000));
    // Armed only after "earlier" is queued, so the count starts with the exchange: allocation 1 is
    // for the 5120-byte block, 2 for the remaining 880 bytes.
    FalhaAlocacaoNumero(GetParam().alocacaoQueFalha);
    EXPECT_EQ(EnviaBytes(Consulta, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_CANAL);
    const auto blocos = EsvaziaFila();
    ASSERT_EQ(blocos.size(), 1 + GetParam().blocosGuardados);
    EXPECT_EQ(blocos[0], Texto("earlier"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExchangeWithoutHeap,
                         ::testing::Values(SemMemoria{"FirstBlock", 1, 0}, SemMemoria{"SecondBlock", 2, 1}),
                         [](const auto& i) { return std::string(i.param.caso); });

// ---- VEL_sEnvia: the length and the mode as texts ---------------------------

struct EnviaTexto {
    const char* caso;
    const char* comprimento;
    const char* modo;
    std::size_t escritos;   // bytes of "ABCDEFGH" written (0: no write at all)
    bool coleta;            // a reply is read and queued
    friend std::ostream& operator<<(std::ostream& o, const EnviaTexto& e) { return o << e.caso; }
};

class ExchangeTextArguments : public Exchange, public ::testing::WithParamInterface<EnviaTexto> {};

TEST_P(ExchangeTextArguments, ConvertsAndCallsVelEnvia)
{
    const EnviaTexto& c = GetParam();
    // Timed from now, because the cases with length zero write no frame. The marker lets the case
    // that runs in mode '2' finish as well.
    porta.chegaApos(50, Junta(Texto("ok"), Marca));
    EXPECT_EQ(VEL_sEnvia("ABCDEFGH", c.comprimento, c.modo), 1);
    if (c.escritos == 0) {
        EXPECT_TRUE(porta.quadros().empty());
    } else {
        EXPECT_EQ(UltimoQuadro(), Texto(std::string("ABCDEFGH").substr(0, c.escritos)));
    }
    EXPECT_EQ(VEL_Status(), c.coleta ? 1 : 0);
}

// A length without digits or a null one counts as 0, and leading blanks and a plus sign are
// skipped, so " +3" writes "ABC". Only the first character of the mode matters: "0123" acts as '0'
// and "2x" as '2'. An empty or null mode still collects a reply.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeTextArguments,
    ::testing::Values(EnviaTexto{"FiveOne", "5", "1", 5, true}, EnviaTexto{"ZeroLength", "0", "1", 0, true},
                      EnviaTexto{"NoDigits", "x", "1", 0, true}, EnviaTexto{"NullLength", nullptr, "1", 0, true},
                      EnviaTexto{"BlankAndSign", " +3", "0", 3, false},
                      EnviaTexto{"ModeFirstCharOnly", "2", "0123", 2, false},
                      EnviaTexto{"LongMode", "8", "2x", 8, true}, EnviaTexto{"EmptyMode", "1", "", 1, true},
                      EnviaTexto{"NullMode", "1", nullptr, 1, true}),
    [](const auto& i) { return std::string(i.param.caso); });

} // namespace
} // namespace kt772
