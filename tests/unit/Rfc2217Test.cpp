// The Telnet codec of the network port: data encoding, the stream parser at
// every cut of the input, subnegotiations, option negotiation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/Rfc2217.h"

namespace kt772::telnet {

// Found by gtest through the type's namespace.
void PrintTo(const Evento& e, std::ostream* os)
{
    *os << "{tipo " << static_cast<int>(e.tipo) << " verbo " << int(e.verbo) << " opcao " << int(e.opcao) << " corpo";
    // The int() casts matter: uint8_t streams as a character, so a 0x00 or 0x0D in the body would
    // land raw in the failure message instead of as a number.
    for (uint8_t b : e.corpo) *os << ' ' << int(b);
    *os << (e.truncado ? " truncado}" : "}");
}

namespace {

using Bytes = std::vector<uint8_t>;

// Short builders for the expected events in the tables. The body given to Sub leaves out the
// option byte and holds each 0xFF once, because the parser undoubles IAC before it reports.
Evento Neg(uint8_t verbo, uint8_t opcao) { return Evento::negociacao(verbo, opcao); }
Evento Sub(uint8_t opcao, Bytes corpo) { return Evento::subnegociacao(opcao, std::move(corpo)); }
Evento Cmd(uint8_t comando) { return Evento::comando(comando); }

// ---- Data encoding -----------------------------------------------------------

struct CasoCodifica {
    // Becomes the suffix of the gtest case name, so it has to be unique in its table and made of
    // letters, digits or underscores.
    const char* nome;
    // Whether BINARY is in force. When false, the encoder owes a NUL after each CR, whatever
    // follows that CR.
    bool binario;
    Bytes dados;
    Bytes fio;
};
// Without this overload gtest would print the struct as a dump of its raw bytes, vector pointers
// included.
void PrintTo(const CasoCodifica& c, std::ostream* os) { *os << c.nome; }

// Two escapes are at work. In IacRunDoubled, FF FF 01 FF becomes seven bytes: three 0xFF give six,
// and 01 passes once. Outside BINARY the encoder has no notion of a line end, so CR LF goes out as
// 0D 00 0A and not as a pair left alone.
const CasoCodifica CasosCodifica[] = {
    {"Empty", true, {}, {}},
    {"PlainBytesUnchanged", true, {0x1B, 0x41, 0x00, 0x0D, 0x0A}, {0x1B, 0x41, 0x00, 0x0D, 0x0A}},
    {"IacDoubled", true, {0xFF}, {0xFF, 0xFF}},
    {"IacRunDoubled", true, {0xFF, 0xFF, 0x01, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0xFF, 0xFF}},
    {"MarkerOfLongReply", true, {0xFF, 0x0D}, {0xFF, 0xFF, 0x0D}},
    {"CrAloneInBinary", true, {0x0D}, {0x0D}},
    {"CrGetsNulOutsideBinary", false, {0x0D, 0x41}, {0x0D, 0x00, 0x41}},
    {"CrLfOutsideBinary", false, {0x0D, 0x0A}, {0x0D, 0x00, 0x0A}},
    {"IacOutsideBinary", false, {0xFF, 0x0D}, {0xFF, 0xFF, 0x0D, 0x00}},
};

class CodificaDadosTelnet : public ::testing::TestWithParam<CasoCodifica> {};

TEST_P(CodificaDadosTelnet, WritesTheWireForm)
{
    const CasoCodifica& c = GetParam();
    Bytes saida = {0x55};  // appended, never replaced
    // In the Empty case the length is zero and data() may be null, so the encoder has to accept
    // that pair without reading.
    CodificaDados(c.dados.data(), c.dados.size(), saida, c.binario);
    Bytes esperado = {0x55};
    esperado.insert(esperado.end(), c.fio.begin(), c.fio.end());
    EXPECT_EQ(saida, esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, CodificaDadosTelnet, ::testing::ValuesIn(CasosCodifica),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- Subnegotiations -----------------------------------------------------------

TEST(SubnegociacaoTelnet, SettingsAndAnswersOnTheWire)
{
    // The wire bytes are produced while the table is built, by the two lambdas below; the loop at
    // the end just compares them with the literal bytes.
    struct Caso {
        const char* nome;
        Bytes fio;
        Bytes esperado;
    };
    // Starts from an empty buffer, so the result is exactly one subnegotiation. The rate travels
    // as four bytes, high byte first: 9600 is 0x2580 and goes out as 00 00 25 80.
    auto baud = [](uint8_t codigo, uint32_t b) { Bytes s; CodificaBaud(codigo, b, s); return s; };
    auto um = [](uint8_t codigo, uint8_t v) { Bytes s; CodificaSubnegociacao(codigo, v, s); return s; };
    // An answer carries the command code plus RespostaServidor, so code 1 comes back as 101 and
    // code 5 as 105. In BaudWithIacBytes the two 0xFF bytes of the rate become four, which keeps
    // the parser from taking one of them for the IAC that closes the subnegotiation.
    const Caso casos[] = {
        {"Baud9600", baud(DefineBaud, 9600), {Iac, Sb, 44, 1, 0x00, 0x00, 0x25, 0x80, Iac, Se}},
        {"Baud115200", baud(DefineBaud, 115200), {Iac, Sb, 44, 1, 0x00, 0x01, 0xC2, 0x00, Iac, Se}},
        {"BaudWithIacBytes", baud(DefineBaud, 0x00FFFF01), {Iac, Sb, 44, 1, 0x00, Iac, Iac, Iac, Iac, 0x01, Iac, Se}},
        {"BaudAnswer", baud(DefineBaud + RespostaServidor, 19200), {Iac, Sb, 44, 101, 0x00, 0x00, 0x4B, 0x00, Iac, Se}},
        {"DataSize7", um(DefineTamanhoDados, 7), {Iac, Sb, 44, 2, 7, Iac, Se}},
        {"ParityEven", um(DefineParidade, ParidadePar), {Iac, Sb, 44, 3, 3, Iac, Se}},
        {"StopOneAndHalf", um(DefineParada, ParadaUmEMeio), {Iac, Sb, 44, 4, 3, Iac, Se}},
        {"DtrOn", um(DefineControle, DtrLigado), {Iac, Sb, 44, 5, 8, Iac, Se}},
        {"RtsOff", um(DefineControle, RtsDesligado), {Iac, Sb, 44, 5, 12, Iac, Se}},
        {"ControlAnswer", um(DefineControle + RespostaServidor, RtsLigado), {Iac, Sb, 44, 105, 11, Iac, Se}},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.fio, c.esperado) << c.nome;
}

TEST(SubnegociacaoTelnet, BaudReadBackFromEveryValueShape)
{
    // The shapes differ in where 0xFF falls: nowhere, last, third, in all four bytes, and
    // alternating. 0xFFFFFFFF makes the longest message, eight value bytes on the wire for four of
    // value.
    for (uint32_t b : {0u, 9600u, 0xFFu, 0xFF00u, 0xFFFFFFFFu, 0x01FF02FFu}) {
        Bytes fio;
        CodificaBaud(DefineBaud + RespostaServidor, b, fio);
        LeitorTelnet leitor;
        std::vector<Evento> eventos;
        // alimenta is given no capacity for its output, so the caller sizes it for the worst case,
        // in which each input byte is data.
        Bytes dados(fio.size());
        // Zero data bytes: nothing of a subnegotiation may leak into the printer's data.
        EXPECT_EQ(leitor.alimenta(fio.data(), fio.size(), dados.data(), eventos), 0u);
        ASSERT_EQ(eventos.size(), 1u) << b;
        EXPECT_EQ(eventos[0].opcao, OpcaoPortaCom);
        EXPECT_EQ(eventos[0].corpo.at(0), DefineBaud + RespostaServidor);
        uint32_t lido = 0;
        // LeBaud takes the whole body, command code first, and reads the four bytes after it.
        ASSERT_TRUE(LeBaud(eventos[0].corpo, lido));
        EXPECT_EQ(lido, b);
    }
    uint32_t lido = 0;
    EXPECT_FALSE(LeBaud({101, 0, 0, 0x25}, lido)) << "three value bytes";
    EXPECT_FALSE(LeBaud({101, 0, 0, 0x25, 0x80, 0}, lido)) << "five value bytes";
}

// ---- The stream parser ---------------------------------------------------------

struct CasoLeitor {
    const char* nome;
    // Passed to defineBinario before the first byte. It decides whether a NUL right after a CR is
    // dropped.
    bool binario;
    Bytes fio;
    Bytes dados;
    // In order of arrival over all reads. Data and events are compared separately, so the table
    // does not say at which data byte an event came.
    std::vector<Evento> eventos;
};
void PrintTo(const CasoLeitor& c, std::ostream* os) { *os << c.nome; }

// Two rows need a second look. In SubnegotiationWithoutSe, IAC WILL ends the open body, so {105,
// 8} is reported first and the WILL 0 after it. In CrCrNul, the NUL goes because the byte just
// before it is a CR, giving 0D 0D, while in NulAloneKeptOutsideBinary the NULs have no CR before
// them and stay.
const CasoLeitor CasosLeitor[] = {
    {"PlainData", true, {0x06, 0x41, 0x00, 0xFE}, {0x06, 0x41, 0x00, 0xFE}, {}},
    {"DoubledIacIsOneByte", true, {0x01, Iac, Iac, 0x0D}, {0x01, 0xFF, 0x0D}, {}},
    {"FourIacAreTwo", true, {Iac, Iac, Iac, Iac}, {0xFF, 0xFF}, {}},
    {"Negotiations", true, {Iac, Do, 44, 0x41, Iac, Will, 0, Iac, Wont, 1, Iac, Dont, 3},
     {0x41}, {Neg(Do, 44), Neg(Will, 0), Neg(Wont, 1), Neg(Dont, 3)}},
    {"BareCommands", true, {Iac, Nop, 0x41, Iac, 249, 0x42}, {0x41, 0x42}, {Cmd(Nop), Cmd(249)}},
    {"Subnegotiation", true, {0x30, Iac, Sb, 44, 101, 0, 0, 0x25, 0x80, Iac, Se, 0x31},
     {0x30, 0x31}, {Sub(44, {101, 0, 0, 0x25, 0x80})}},
    {"SubnegotiationIacUndoubled", true, {Iac, Sb, 44, 101, 0, Iac, Iac, Iac, Iac, 1, Iac, Se},
     {}, {Sub(44, {101, 0, 0xFF, 0xFF, 1})}},
    {"SubnegotiationEmpty", true, {Iac, Sb, 44, Iac, Se}, {}, {Sub(44, {})}},
    {"SubnegotiationOtherOption", true, {Iac, Sb, 24, 1, Iac, Se, 0x07}, {0x07}, {Sub(24, {1})}},
    // A server that forgot IAC SE: the command after IAC still counts.
    {"SubnegotiationWithoutSe", true, {Iac, Sb, 44, 105, 8, Iac, Will, 0, 0x41},
     {0x41}, {Sub(44, {105, 8}), Neg(Will, 0)}},
    {"SeOutsideSubnegotiationIsACommand", true, {Iac, Se, 0x41}, {0x41}, {Cmd(Se)}},
    {"CrNulKeptInBinary", true, {0x0D, 0x00}, {0x0D, 0x00}, {}},
    {"CrNulIsCrOutsideBinary", false, {0x0D, 0x00, 0x41}, {0x0D, 0x41}, {}},
    {"CrLfKeptOutsideBinary", false, {0x0D, 0x0A}, {0x0D, 0x0A}, {}},
    {"NulAloneKeptOutsideBinary", false, {0x00, 0x41, 0x00}, {0x00, 0x41, 0x00}, {}},
    {"CrCrNul", false, {0x0D, 0x0D, 0x00}, {0x0D, 0x0D}, {}},
    {"DataBetweenEverything", true,
     {0x01, Iac, Will, 44, 0x02, Iac, Sb, 44, 104, 1, Iac, Se, 0x03, Iac, Iac, 0x04},
     {0x01, 0x02, 0x03, 0xFF, 0x04}, {Neg(Will, 44), Sub(44, {104, 1})}},
};

class LeitorTelnetCorte : public ::testing::TestWithParam<CasoLeitor> {};

// Every cut of the input into two reads, and one byte per read, gives the
// same data and events as one read: a TCP read may end anywhere.
TEST_P(LeitorTelnetCorte, SameResultWhereverTheReadsEnd)
{
    const CasoLeitor& c = GetParam();
    // Each entry of cortes is the end offset of one read, so the list must ascend and finish with
    // fio.size(). A new parser per call keeps one cut from influencing the next.
    auto le = [&](const std::vector<std::size_t>& cortes) {
        LeitorTelnet leitor;
        leitor.defineBinario(c.binario);
        Bytes dados;
        std::vector<Evento> eventos;
        std::size_t inicio = 0;
        for (std::size_t fim : cortes) {
            Bytes pedaco(c.fio.begin() + inicio, c.fio.begin() + fim);
            // Input and output are the same buffer. That works because decoding yields at most one
            // data byte per byte read, which the next check holds the parser to.
            const std::size_t n = leitor.alimenta(pedaco.data(), pedaco.size(), pedaco.data(), eventos);
            EXPECT_LE(n, pedaco.size());
            // Just the first n bytes are decoded data; what lies after them in pedaco is left over
            // from the input.
            dados.insert(dados.end(), pedaco.begin(), pedaco.begin() + n);
            inicio = fim;
        }
        EXPECT_EQ(dados, c.dados);
        EXPECT_EQ(eventos, c.eventos);
    };
    le({c.fio.size()});
    // The two end values, 0 and fio.size(), make one of the reads empty, so an empty read must
    // leave the parser's state as it was.
    for (std::size_t corte = 0; corte <= c.fio.size(); ++corte) {
        SCOPED_TRACE("cut at " + std::to_string(corte));
        le({corte, c.fio.size()});
    }
    std::vector<std::size_t> umAUm;
    // End offsets 1, 2, up to the size: for the four bytes of PlainData that is four reads of one
    // byte.
    for (std::size_t i = 1; i <= c.fio.size(); ++i) umAUm.push_back(i);
    SCOPED_TRACE("one byte per read");
    le(umAUm);
}

INSTANTIATE_TEST_SUITE_P(Casos, LeitorTelnetCorte, ::testing::ValuesIn(CasosLeitor),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(LeitorTelnet, TellsWhenItStopsMidCommand)
{
    LeitorTelnet leitor;
    std::vector<Evento> eventos;
    uint8_t dados[8];
    // Ends inside a subnegotiation body: 0x41 is already delivered, while the event still waits
    // for its IAC SE.
    const uint8_t inicio[] = {0x41, Iac, Sb, 44, 1};
    leitor.alimenta(inicio, sizeof inicio, dados, eventos);
    EXPECT_TRUE(leitor.incompleto());
    const uint8_t fim[] = {Iac, Se};
    leitor.alimenta(fim, sizeof fim, dados, eventos);
    EXPECT_FALSE(leitor.incompleto());
    // A lone IAC is undecided: the next byte may make it a command or a data 0xFF, so the parser
    // has to report itself incomplete.
    const uint8_t iac[] = {Iac};
    leitor.alimenta(iac, 1, dados, eventos);
    EXPECT_TRUE(leitor.incompleto());
}

TEST(LeitorTelnet, OverlongSubnegotiationCutAndMarked)
{
    Bytes fio = {Iac, Sb, 44, 0};
    // With the 0 written before them, the body on offer is MaximoSubnegociacao + 11 bytes long, so
    // eleven have to be dropped.
    fio.insert(fio.end(), MaximoSubnegociacao + 10, 'x');
    fio.insert(fio.end(), {Iac, Se, 0x41});
    LeitorTelnet leitor;
    std::vector<Evento> eventos;
    Bytes dados(fio.size());
    // The single data byte is the 0x41 after SE. It shows that the excess is discarded rather than
    // passed on as data, and that the parser still finds the end of the overlong body.
    ASSERT_EQ(leitor.alimenta(fio.data(), fio.size(), dados.data(), eventos), 1u);
    EXPECT_EQ(dados[0], 0x41);
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_TRUE(eventos[0].truncado);
    EXPECT_EQ(eventos[0].corpo.size(), MaximoSubnegociacao);
}

// Every byte value, in every position, crosses the encoder and the parser
// unchanged, with and without BINARY, in one read and a byte at a time.
TEST(LeitorTelnet, EveryByteValueCrossesBothWays)
{
    Bytes todos;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int v = 0; v < 256; ++v) todos.push_back(static_cast<uint8_t>(v));
    for (int v = 255; v >= 0; --v) todos.push_back(static_cast<uint8_t>(v));
    // Adds the pairs that can confuse the escapes. The closing CR NUL goes out as 0D 00 00 outside
    // BINARY, and the parser may drop just the first NUL to give back both bytes.
    todos.insert(todos.end(), {0x0D, 0x00, 0xFF, 0xFF, 0x0D, 0x0D, 0xFF, 0x0D, 0x00});
    for (bool binario : {true, false}) {
        SCOPED_TRACE(binario ? "binary" : "not binary");
        Bytes fio;
        CodificaDados(todos.data(), todos.size(), fio, binario);
        // The whole stream, single bytes, and sevens, which put the read boundaries at shifting
        // places among the escaped pairs.
        for (std::size_t passo : {fio.size(), std::size_t{1}, std::size_t{7}}) {
            LeitorTelnet leitor;
            leitor.defineBinario(binario);
            std::vector<Evento> eventos;
            Bytes dados;
            for (std::size_t i = 0; i < fio.size(); i += passo) {
                Bytes pedaco(fio.begin() + i, fio.begin() + std::min(fio.size(), i + passo));
                const std::size_t n = leitor.alimenta(pedaco.data(), pedaco.size(), pedaco.data(), eventos);
                dados.insert(dados.end(), pedaco.begin(), pedaco.begin() + n);
            }
            EXPECT_EQ(dados, todos) << "step " << passo;
            // A data 0xFF left undoubled would show up here as a command or a negotiation.
            EXPECT_TRUE(eventos.empty());
        }
    }
}

// ---- Option negotiation --------------------------------------------------------

struct PassoNegociacao {
    uint8_t verbo;   // from the peer; 0: this side asks (pedido)
    uint8_t opcao;
    Bytes resposta;  // what this side sends
};

struct CasoNegociacao {
    const char* nome;
    std::vector<PassoNegociacao> passos;
    // Only option 44 on this side and option 0 on the peer's are checked at the end; for other
    // options the replies are the evidence.
    NegociacaoOpcoes::Estado local44, remota0;  // states at the end
};
void PrintTo(const CasoNegociacao& c, std::ostream* os) { *os << c.nome; }

// These two values stand in the verbo column for a request by this side. The test looks for them
// before it passes verbo to alimenta, so they must differ from the Telnet verbs, which lie at 251
// to 254.
constexpr uint8_t PedeLocal = 1;   // pedeLocal(opcao)
constexpr uint8_t PedeRemota = 2;  // pedeRemota(opcao)
using E = NegociacaoOpcoes::Estado;

// This side accepts to perform 44 and to let the peer perform 0, nothing else.
const CasoNegociacao CasosNegociacao[] = {
    {"AskedAndAgreed", {{PedeLocal, 44, {Iac, Will, 44}}, {Do, 44, {}}}, E::Sim, E::Nao},
    {"AskedAndRefused", {{PedeLocal, 44, {Iac, Will, 44}}, {Dont, 44, {}}}, E::Nao, E::Nao},
    {"AskedTwiceSentOnce", {{PedeLocal, 44, {Iac, Will, 44}}, {PedeLocal, 44, {}}}, E::PedidoSim, E::Nao},
    {"PeerAsksFirstAccepted", {{Do, 44, {Iac, Will, 44}}, {PedeLocal, 44, {}}}, E::Sim, E::Nao},
    {"PeerRepeatsAgreedNoLoop", {{Do, 44, {Iac, Will, 44}}, {Do, 44, {}}}, E::Sim, E::Nao},
    {"PeerSwitchesOff", {{Do, 44, {Iac, Will, 44}}, {Dont, 44, {Iac, Wont, 44}}, {Dont, 44, {}}}, E::Nao, E::Nao},
    {"DontWhenOffIgnored", {{Dont, 44, {}}, {Wont, 0, {}}}, E::Nao, E::Nao},
    {"UnacceptedLocalRefused", {{Do, 1, {Iac, Wont, 1}}, {Do, 1, {Iac, Wont, 1}}}, E::Nao, E::Nao},
    {"UnacceptedRemoteRefused", {{Will, 1, {Iac, Dont, 1}}, {Will, 24, {Iac, Dont, 24}}}, E::Nao, E::Nao},
    {"RemoteAccepted", {{Will, 0, {Iac, Do, 0}}}, E::Nao, E::Sim},
    {"RemoteAskedAndAgreed", {{PedeRemota, 0, {Iac, Do, 0}}, {Will, 0, {}}}, E::Nao, E::Sim},
    {"RemoteAskedAndRefused", {{PedeRemota, 0, {Iac, Do, 0}}, {Wont, 0, {}}}, E::Nao, E::Nao},
    {"RemoteWithdrawn", {{Will, 0, {Iac, Do, 0}}, {Wont, 0, {Iac, Dont, 0}}}, E::Nao, E::Nao},
    // DO 0 speaks of this side performing BINARY, which it does not accept
    // (only the peer's): the two directions are apart.
    {"DirectionsApart", {{Do, 0, {Iac, Wont, 0}}, {Will, 44, {Iac, Dont, 44}}}, E::Nao, E::Nao},
    {"NotAVerbIgnored", {{Nop, 44, {}}}, E::Nao, E::Nao},
};

class NegociacaoTelnet : public ::testing::TestWithParam<CasoNegociacao> {};

// Plays the steps of a case on one negotiator. In PeerSwitchesOff, DO 44 draws WILL 44, the first
// DONT 44 draws WONT 44, and the second draws nothing, because the option is already off. Silence
// on a repeated state is what keeps two peers from answering each other without end.
TEST_P(NegociacaoTelnet, RepliesOnlyWhenDue)
{
    const CasoNegociacao& c = GetParam();
    NegociacaoOpcoes n;
    // An option not declared here is refused when the peer proposes it, which is what the rows
    // with options 1 and 24 rely on.
    n.aceitaLocal(44);
    n.aceitaRemota(0);
    for (std::size_t i = 0; i < c.passos.size(); ++i) {
        const PassoNegociacao& p = c.passos[i];
        // Fresh for each step, so the comparison sees this step's reply alone and an empty
        // resposta really means silence.
        Bytes saida;
        if (p.verbo == PedeLocal) n.pedeLocal(p.opcao, saida);
        else if (p.verbo == PedeRemota) n.pedeRemota(p.opcao, saida);
        else n.alimenta(p.verbo, p.opcao, saida);
        EXPECT_EQ(saida, p.resposta) << "step " << i;
    }
    EXPECT_EQ(n.local(44), c.local44);
    EXPECT_EQ(n.remota(0), c.remota0);
}

INSTANTIATE_TEST_SUITE_P(Casos, NegociacaoTelnet, ::testing::ValuesIn(CasosNegociacao),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
} // namespace kt772::telnet
