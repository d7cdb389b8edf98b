// Network ports on the simulated network and its virtual clock: the address
// texts, the connect, RFC 2217's negotiation against a scripted server, the
// bytes both ways, and the exchange over a connection that goes away.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Apoio.h"
#include "link/Rfc2217.h"
#include "link/TransporteRede.h"
#include "link/platform/Ambiente.h"
#include "link/platform/RedeSimulada.h"

namespace kt772 {
namespace {

using namespace telnet;
using Estado = NegociacaoOpcoes::Estado;

// ---- Address texts -----------------------------------------------------------

struct CasoEndereco {
    // Text as an application would write it; settings may follow the address after a further
    // colon.
    const char* texto;
    bool valido;
    TipoRede tipo;
    const char* host;
    uint16_t porta;
    std::size_t comprimento;
};
void PrintTo(const CasoEndereco& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

// The rows fix these rules: the scheme is matched in any letter case while the host keeps its own,
// the port is required and lies in 1 to 65535, and an IPv6 address needs brackets, which in turn
// take neither a dotted IPv4 address nor an empty zone after the percent sign.
const CasoEndereco CasosEndereco[] = {
    {"tcp://192.0.2.7:4001", true, TipoRede::Tcp, "192.0.2.7", 4001, 20},
    {"rfc2217://impressora:1", true, TipoRede::Rfc2217, "impressora", 1, 22},
    {"RFC2217://Loja-3.local:65535", true, TipoRede::Rfc2217, "Loja-3.local", 65535, 28},
    {"TCP://h:23:9600,n,8,1", true, TipoRede::Tcp, "h", 23, 10},
    {"tcp://[::1]:4001", true, TipoRede::Tcp, "::1", 4001, 16},
    {"rfc2217://[fe80::1%eth0]:7:baud=9600", true, TipoRede::Rfc2217, "fe80::1%eth0", 7, 26},
    {"tcp://[2001:db8::7]:4001:", true, TipoRede::Tcp, "2001:db8::7", 4001, 24},
    {"tcp://h", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://h:", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://:4001", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://h:0", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://h:65536", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://h:99999999999", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://h:40x1", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://h/x:4001", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://::1:4001", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://[::1:4001", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://[1.2.3.4]:4001", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://[::1%]:4001", false, TipoRede::Tcp, "", 0, 0},
    {"tcp://[::g]:4001", false, TipoRede::Tcp, "", 0, 0},
    {"udp://h:4001", false, TipoRede::Tcp, "", 0, 0},
    {"tcp:/h:4001", false, TipoRede::Tcp, "", 0, 0},
    {"COM1:9600,n,8,1", false, TipoRede::Tcp, "", 0, 0},
};

class EnderecoRedeTexto : public ::testing::TestWithParam<CasoEndereco> {};

TEST_P(EnderecoRedeTexto, ReadsSchemeHostAndPort)
{
    const CasoEndereco& c = GetParam();
    EnderecoPorta e;
    // A marker value: a refused text must leave the caller's structure as it was, and the check
    // below would notice a host written before the error was found.
    e.host = "untouched";
    ASSERT_EQ(LeEnderecoRede(c.texto, e), c.valido);
    if (!c.valido) {
        EXPECT_EQ(e.host, "untouched");
        return;
    }
    EXPECT_TRUE(EhEnderecoRede(c.texto));
    EXPECT_EQ(e.tipo, c.tipo);
    EXPECT_EQ(e.host, c.host);
    EXPECT_EQ(e.porta, c.porta);
    EXPECT_EQ(e.comprimento, c.comprimento);
}

// No name generator here: the texts hold colons and slashes, which gtest does not allow in names.
// The cases are numbered, and PrintTo shows the text.
INSTANTIATE_TEST_SUITE_P(Casos, EnderecoRedeTexto, ::testing::ValuesIn(CasosEndereco));

// ---- Which settings a text names ------------------------------------------------

TEST(AjustesRede, TheSameParserSaysWhichMembersTheTextNames)
{
    struct Caso {
        const char* texto;
        // aceito is the parser's verdict; the other four say which members the text set. A
        // transport can then send those settings and leave the rest alone.
        bool aceito, baud, dados, paridade, parada;
        // Compared when baud is true; in the other rows the 0 is a filler.
        uint32_t valorBaud;
    };
    const Caso casos[] = {
        {"", true, false, false, false, false, 0},
        {"9600,n,8,1", true, true, true, true, true, 9600},
        {"19200,e,7,2", true, true, true, true, true, 19200},
        {"COM1:4800,o,8,1.5", true, true, true, true, true, 4800},
        {"COM1", true, false, false, false, false, 0},
        {"baud=9600", true, true, false, false, true, 9600},  // no stop= puts 1 stop bit
        {"baud=9600 data=7 stop=2", true, true, true, false, true, 9600},
        {"9600,q,8,1", false, false, false, false, false, 0},
    };
    for (const Caso& c : casos) {
        // A new structure per text, so that a flag set by one row cannot carry over to the next.
        AjustesNomeados a;
        ASSERT_EQ(InterpretaAjustes(ServicosDaPlataforma(), c.texto, a), c.aceito) << c.texto;
        EXPECT_EQ(a.baud, c.baud) << c.texto;
        EXPECT_EQ(a.bitsDados, c.dados) << c.texto;
        EXPECT_EQ(a.paridade, c.paridade) << c.texto;
        EXPECT_EQ(a.parada, c.parada) << c.texto;
        if (c.baud) {
            EXPECT_EQ(a.linha.baud, c.valorBaud) << c.texto;
        }
    }
}

// ---- A scripted RFC 2217 server -------------------------------------------------

// Speaks Telnet with the same codec, as a server does: answers the option,
// echoes the settings (or what a test makes it say), passes data to the
// printer.
struct Servidor {
    // Like the other switches, read by instala or while the server runs, so a test sets it before
    // the open.
    bool aceitaPortaCom = true;
    bool mudo = false;                  // answers nothing at all
    bool aceitaBinaria = true;
    bool saudacao = true;               // offers its options first, as ser2net does
    bool respondeControle = false;      // ser2net on a pty never does
    std::set<uint8_t> semResposta;      // commands it does not answer
    // The value bytes alone, without the command code. A wrong length is allowed and is how the
    // tests produce a malformed answer.
    std::map<uint8_t, Bytes> respostas; // commands answered with this value instead
    // With 2, the first round of answers is in at 2 ms of virtual time and the answers to the
    // settings at 4, the instants the failure table expects.
    uint32_t atraso = 2;                // ms to each answer

    // Command code and value in order of arrival, including the commands left unanswered.
    std::vector<std::pair<uint8_t, Bytes>> comandos;  // SB COM-PORT received
    Bytes dados;                        // data received, decoded
    std::vector<Evento> negociacoes;    // negotiations received
    // The printer: the data bytes of each receive.
    std::function<void(RedeSimulada&, const Bytes&)> impressora;

    // Kept between receives, since a command may be split over two of them.
    LeitorTelnet leitor;
    NegociacaoOpcoes opcoes;

    // Reads the switches at once, so changing aceitaBinaria afterwards would not reach opcoes or
    // leitor. The network keeps a callback holding this object's address, so the server has to
    // stay in place for as long as the network may call it.
    void instala(RedeSimulada& rede)
    {
        opcoes.aceitaLocal(OpcaoSemGoAhead);
        opcoes.aceitaRemota(OpcaoSemGoAhead);
        if (aceitaBinaria) {
            opcoes.aceitaLocal(OpcaoBinaria);
            opcoes.aceitaRemota(OpcaoBinaria);
        }
        if (aceitaPortaCom) opcoes.aceitaRemota(OpcaoPortaCom);
        // Taken from the switch rather than from the outcome of the negotiation: the server
        // decodes in this mode from its first byte.
        leitor.defineBinario(aceitaBinaria);
        rede.definePar([this](RedeSimulada& r, const Bytes& b) { recebe(r, b); });
    }

    // Answers and data to the library, IAC doubled.
    static Bytes Dados(const Bytes& b, bool binario = true)
    {
        Bytes fio;
        CodificaDados(b.data(), b.size(), fio, binario);
        return fio;
    }

    // Called with no bytes when the connection is made, which is the moment for the greeting, and
    // with the bytes of each send after that. Replies collect in saida and leave together after
    // atraso.
    void recebe(RedeSimulada& r, const Bytes& b)
    {
        Bytes saida;
        if (b.empty()) {
            if (saudacao && !mudo) {
                // Requests go through opcoes so that it remembers them: the client's agreement is
                // then taken as an answer and draws no further reply.
                opcoes.pedeLocal(OpcaoSemGoAhead, saida);
                opcoes.pedeRemota(OpcaoSemGoAhead, saida);
                // Written directly, past opcoes, which therefore still holds this option as off
                // and has nothing to say to a DONT for it.
                CodificaNegociacao(Will, OpcaoEco, saida);
                if (aceitaBinaria) {
                    opcoes.pedeRemota(OpcaoBinaria, saida);
                    opcoes.pedeLocal(OpcaoBinaria, saida);
                }
                if (aceitaPortaCom) opcoes.pedeRemota(OpcaoPortaCom, saida);
            }
        } else {
            // The parser decodes in place and b is const, so it works on a copy.
            Bytes copia = b;
            std::vector<Evento> eventos;
            const std::size_t n = leitor.alimenta(copia.data(), copia.size(), copia.data(), eventos);
            const Bytes chegados(copia.begin(), copia.begin() + n);
            dados.insert(dados.end(), chegados.begin(), chegados.end());
            for (const Evento& e : eventos) {
                if (e.tipo == Evento::Tipo::Negociacao) {
                    // Recorded before the mudo test, so a silent server still shows what it was
                    // sent.
                    negociacoes.push_back(e);
                    if (!mudo) opcoes.alimenta(e.verbo, e.opcao, saida);
                } else if (e.tipo == Evento::Tipo::Subnegociacao && e.opcao == OpcaoPortaCom && !e.corpo.empty()) {
                    const uint8_t codigo = e.corpo[0];
                    const Bytes valor(e.corpo.begin() + 1, e.corpo.end());
                    // Stored before the test that may skip the answer; otherwise the SET-CONTROL
                    // commands, unanswered by default, would be missing from the list.
                    comandos.emplace_back(codigo, valor);
                    if (mudo || semResposta.count(codigo) || (codigo == DefineControle && !respondeControle)) continue;
                    const auto outra = respostas.find(codigo);
                    // Both sides of the choice are lasting Bytes objects, so the reference binds
                    // without a copy. With no replacement configured, the server echoes the value
                    // it received.
                    const Bytes& v = outra != respostas.end() ? outra->second : valor;
                    CodificaSubnegociacao(static_cast<uint8_t>(codigo + RespostaServidor), v.data(), v.size(), saida);
                }
            }
            // Runs after the whole receive is parsed and gets the data of this receive alone;
            // dados holds everything so far. A receive with nothing but negotiation does not reach
            // the printer.
            if (!chegados.empty() && impressora) impressora(r, chegados);
        }
        if (!saida.empty()) r.chegaApos(atraso, saida);
    }

    // The SET-CONTROL values in order, which tells DTR and RTS apart where codigos would show the
    // same code twice.
    std::vector<uint8_t> controles() const
    {
        std::vector<uint8_t> c;
        for (const auto& [codigo, valor] : comandos) {
            if (codigo == DefineControle && valor.size() == 1) c.push_back(valor[0]);
        }
        return c;
    }
    std::vector<uint8_t> codigos() const
    {
        std::vector<uint8_t> c;
        for (const auto& cmd : comandos) c.push_back(cmd.first);
        return c;
    }
};

// The four value bytes of a rate, high byte first: 19200 is 0x4B00 and gives 00 00 4B 00. Nothing
// is doubled here, because this is compared with decoded values or handed to the encoder.
Bytes Baud(uint32_t b) { return {uint8_t(b >> 24), uint8_t(b >> 16), uint8_t(b >> 8), uint8_t(b)}; }

// The network transport alone, opened straight on the simulated network.
class TransporteRfc2217 : public ::testing::Test {
protected:
    void SetUp() override { rede.nome("impressora", {{"192.0.2.7:4001"}}); }

    // Installs the server as it is configured at this point, so a test adjusts servidor before
    // calling.
    AberturaTransporte Abre(const char* ajustes, TipoRede tipo = TipoRede::Rfc2217)
    {
        servidor.instala(rede);
        EnderecoPorta e;
        e.tipo = tipo;
        e.host = "impressora";
        e.porta = 4001;
        // Clears the system error so that a value read after the open cannot be left over from an
        // earlier case.
        DefineErroSistema(0);
        return TransporteRede::Abre(rede, ServicosDaPlataforma(), e, ajustes);
    }

    RedeSimulada rede;
    Servidor servidor;
};

TEST_F(TransporteRfc2217, SendsTheNamedSettingsInOrderAndRaisesDtrAndRts)
{
    AberturaTransporte a = Abre("19200,e,7,2");
    ASSERT_TRUE(a.transporte != nullptr);
    EXPECT_TRUE(a.pronto);
    const std::vector<std::pair<uint8_t, Bytes>> esperados = {
        {DefineBaud, Baud(19200)}, {DefineTamanhoDados, {7}}, {DefineParidade, {ParidadePar}},
        {DefineParada, {ParadaDois}}, {DefineControle, {DtrLigado}}, {DefineControle, {RtsLigado}}};
    // The pairs compare order as well as content: rate, data size, parity, stop size, then DTR and
    // RTS.
    EXPECT_EQ(servidor.comandos, esperados);
    // Both sides binary, the option agreed; no data crossed.
    EXPECT_EQ(servidor.opcoes.remota(OpcaoPortaCom), Estado::Sim);
    EXPECT_EQ(servidor.opcoes.remota(OpcaoBinaria), Estado::Sim);
    EXPECT_EQ(servidor.opcoes.local(OpcaoBinaria), Estado::Sim);
    EXPECT_TRUE(servidor.dados.empty());
    // Unanswered SET-CONTROL costs nothing: ready once the settings are answered.
    EXPECT_LT(rede.instante(), 20u);

    a.transporte->fecha();
    // Closing lowers both lines, DTR first, before the connection goes; the commands could not
    // reach the server otherwise.
    const std::vector<uint8_t> controles = {DtrLigado, RtsLigado, DtrDesligado, RtsDesligado};
    EXPECT_EQ(servidor.controles(), controles);
    EXPECT_EQ(rede.fechamentos(), 1u);
}

TEST_F(TransporteRfc2217, WhatTheTextDoesNotNameIsLeftAsTheServerHasIt)
{
    struct Caso {
        const char* texto;
        std::vector<uint8_t> codigos;
    };
    // An empty text names nothing, so what remains is the two SET-CONTROL commands for DTR and
    // RTS. In the last row parity is not named, and no parity command may appear between data size
    // and stop size.
    const Caso casos[] = {
        {"", {DefineControle, DefineControle}},
        // baud= without stop= is one stop bit to the parser, as on a serial port.
        {"baud=4800", {DefineBaud, DefineParada, DefineControle, DefineControle}},
        {"baud=4800 data=7 stop=1", {DefineBaud, DefineTamanhoDados, DefineParada, DefineControle, DefineControle}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The new network has its clock at zero and knows no names or peer, so the name is
        // registered again here and Abre installs the server again. Both objects are assigned in
        // place, which keeps the fixture's addresses valid.
        rede = RedeSimulada{};
        rede.nome("impressora", {{"192.0.2.7:4001"}});
        servidor = Servidor{};
        AberturaTransporte a = Abre(c.texto);
        ASSERT_TRUE(a.pronto);
        EXPECT_EQ(servidor.codigos(), c.codigos);
        a.transporte->fecha();
    }
}

TEST_F(TransporteRfc2217, AServerThatDoesNotOfferFirstIsAskedAndAgrees)
{
    servidor.saudacao = false;
    AberturaTransporte a = Abre("9600,n,8,1");
    ASSERT_TRUE(a.pronto);
    // Rate, data size, parity, stop size, DTR and RTS.
    EXPECT_EQ(servidor.codigos().size(), 6u);
    // Requests of ours answered once, none repeated.
    std::vector<Evento> esperadas = {Evento::negociacao(Will, OpcaoPortaCom), Evento::negociacao(Will, OpcaoBinaria),
                                     Evento::negociacao(Do, OpcaoBinaria)};
    // The whole list is compared, so a second WILL or DO for an option already agreed would fail
    // here.
    EXPECT_EQ(servidor.negociacoes, esperadas);
    a.transporte->fecha();
}

// Failures of the negotiation: the open fails, the connection is closed, the
// reason is in errno, within the bound.
TEST_F(TransporteRfc2217, FailedNegotiationsCloseTheConnection)
{
    struct Caso {
        const char* nome;
        // Applied to a new Servidor before the open, so each row departs from a cooperative server
        // in one respect.
        std::function<void(Servidor&)> prepara;
        int32_t codigo;
        uint64_t instante;  // virtual ms at the end
    };
    // A refused option is known from the first answers, at 2 ms, and a wrong setting from the
    // second round, at 4. Both timeouts end at LimiteNegociacao, so the bound covers options and
    // settings together and does not start again for the settings. EINVAL marks a well-formed
    // answer with another value, EPROTO an answer of the wrong length.
    const Caso casos[] = {
        {"OptionRefused", [](Servidor& s) { s.aceitaPortaCom = false; }, EPROTONOSUPPORT, 2},
        {"ServerSilent", [](Servidor& s) { s.mudo = true; }, ETIMEDOUT, LimiteNegociacao},
        {"SettingUnanswered", [](Servidor& s) { s.semResposta = {DefineParidade}; }, ETIMEDOUT, LimiteNegociacao},
        {"OtherRate", [](Servidor& s) { s.respostas[DefineBaud] = Baud(4800); }, EINVAL, 4},
        {"RateBeyondTolerance", [](Servidor& s) { s.respostas[DefineBaud] = Baud(9600 + 193); }, EINVAL, 4},
        {"OtherDataSize", [](Servidor& s) { s.respostas[DefineTamanhoDados] = {7}; }, EINVAL, 4},
        {"OtherParity", [](Servidor& s) { s.respostas[DefineParidade] = {ParidadeImpar}; }, EINVAL, 4},
        {"OtherStopSize", [](Servidor& s) { s.respostas[DefineParada] = {ParadaDois}; }, EINVAL, 4},
        {"RateAnswerCut", [](Servidor& s) { s.respostas[DefineBaud] = {0, 0x25}; }, EPROTO, 4},
        {"DataSizeAnswerLong", [](Servidor& s) { s.respostas[DefineTamanhoDados] = {8, 8}; }, EPROTO, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        rede = RedeSimulada{};
        rede.nome("impressora", {{"192.0.2.7:4001"}});
        servidor = Servidor{};
        c.prepara(servidor);
        AberturaTransporte a = Abre("9600,n,8,1");
        // A failed open hands back no transport, so there is nothing for the caller to close; the
        // one closing counted below is the open's own.
        EXPECT_TRUE(a.transporte == nullptr);
        EXPECT_FALSE(a.pronto);
        EXPECT_EQ(ErroSistema(), c.codigo);
        // Exact equality is possible because the clock is virtual and moves only with the
        // simulation.
        EXPECT_EQ(rede.instante(), c.instante);
        EXPECT_FALSE(rede.conectado());
        EXPECT_EQ(rede.fechamentos(), 1u);
    }
}

TEST_F(TransporteRfc2217, RateWithinAUartsToleranceIsAccepted)
{
    // 192 is two percent of 9600, and a difference of exactly that much still passes; the table
    // above refuses 193.
    servidor.respostas[DefineBaud] = Baud(9600 + 192);
    AberturaTransporte a = Abre("9600,n,8,1");
    EXPECT_TRUE(a.pronto);
    // The check before this does not end the test, so a failed open would arrive here with a null
    // transport.
    if (a.transporte) a.transporte->fecha();
}

TEST_F(TransporteRfc2217, ARefusedOrAnsweredSetControlIsNoFailure)
{
    servidor.respondeControle = true;
    // Each SET-CONTROL is answered with DTR off, whatever was asked, and the open must still
    // succeed.
    servidor.respostas[DefineControle] = {DtrDesligado};  // lines it cannot raise
    AberturaTransporte a = Abre("9600,n,8,1");
    ASSERT_TRUE(a.pronto);
    // Answers that come later, with data, are taken out of it.
    servidor.impressora = [](RedeSimulada& r, const Bytes&) {
        // One chunk holding data, a late answer, and data again. The reader must deliver 41 42 as
        // if the answer between them were not there.
        Bytes b = {0x41};
        CodificaSubnegociacao(DefineControle + RespostaServidor, RtsDesligado, b);
        b.push_back(0x42);
        r.chegaApos(1, b);
    };
    const uint8_t quadro[] = {0x1B, 0x50};
    ASSERT_TRUE(a.transporte->escreve(quadro, 2));
    // Moves the virtual clock past the 1 ms delay, so the chunk has arrived before the read.
    rede.espera(10);
    uint8_t recebido[16];
    uint32_t n = 0;
    ASSERT_TRUE(a.transporte->le(recebido, sizeof recebido, n));
    EXPECT_EQ(Bytes(recebido, recebido + n), (Bytes{0x41, 0x42}));
    a.transporte->fecha();
}

TEST_F(TransporteRfc2217, ParserRefusalCostsNoConnection)
{
    AberturaTransporte a = Abre("9600,q,8,1");
    EXPECT_TRUE(a.transporte == nullptr);
    // The settings text is parsed before the connect, so a refusal leaves no trace at the server.
    EXPECT_TRUE(rede.tentativas().empty());
}

TEST_F(TransporteRfc2217, RawTcpIgnoresTheLineSettings)
{
    bool chamado = false;
    // The network also calls the peer with no bytes when the connection is made; that call must
    // not count as something sent.
    rede.definePar([&](RedeSimulada&, const Bytes& b) { chamado |= !b.empty(); });
    EnderecoPorta e;
    e.tipo = TipoRede::Tcp;
    e.host = "impressora";
    e.porta = 4001;
    // With raw TCP there is no way to pass line settings on, so even a text the parser would
    // refuse must not fail the open.
    AberturaTransporte a = TransporteRede::Abre(rede, ServicosDaPlataforma(), e, "no settings text parses as this");
    ASSERT_TRUE(a.pronto);
    EXPECT_FALSE(chamado) << "raw TCP sends nothing at open";
    a.transporte->fecha();
    EXPECT_TRUE(rede.enviados().empty()) << "nor at close";
}

// Every byte value crosses both ways: IAC doubled on the way out and undoubled
// on the way in; without BINARY, CR NUL as well. Raw TCP carries them as they are.
TEST_F(TransporteRfc2217, EveryByteValueCrossesBothWays)
{
    Bytes todos;
    for (int v = 0; v < 256; ++v) todos.push_back(static_cast<uint8_t>(v));
    // The tail adds runs and mixtures of the two escaped values. It brings the total to 263 bytes
    // with four 0xFF and four CR, the counts used further down.
    todos.insert(todos.end(), {0xFF, 0xFF, 0x0D, 0x00, 0x0D, 0xFF, 0x0D});
    struct Caso {
        const char* nome;
        TipoRede tipo;
        bool binaria;
    };
    for (const Caso& c : {Caso{"Rfc2217", TipoRede::Rfc2217, true}, Caso{"Rfc2217NotBinary", TipoRede::Rfc2217, false},
                          Caso{"Tcp", TipoRede::Tcp, true}}) {
        SCOPED_TRACE(c.nome);
        rede = RedeSimulada{};
        rede.nome("impressora", {{"192.0.2.7:4001"}});
        servidor = Servidor{};
        servidor.aceitaBinaria = c.binaria;
        Bytes cru;  // what reached the server, as sent
        AberturaTransporte a;
        if (c.tipo == TipoRede::Tcp) {
            rede.definePar([&](RedeSimulada& r, const Bytes& b) {
                cru.insert(cru.end(), b.begin(), b.end());
                // A send may arrive in pieces, so the reply waits until all the bytes are in. The
                // test for an empty b keeps the call at connect from triggering it.
                if (!b.empty() && cru.size() == todos.size()) r.chegaApos(5, todos);
            });
            EnderecoPorta e;
            e.host = "impressora";
            e.porta = 4001;
            a = TransporteRede::Abre(rede, ServicosDaPlataforma(), e, "");
        } else {
            servidor.impressora = [&](RedeSimulada& r, const Bytes&) {
                // Measured on servidor.dados, the decoded total, because a single receive may hold
                // just part of it.
                if (servidor.dados.size() == todos.size()) r.chegaApos(5, Servidor::Dados(todos, c.binaria));
            };
            a = Abre("9600,n,8,1");
        }
        ASSERT_TRUE(a.pronto);
        // What the negotiation already sent is subtracted, so the count below covers the data
        // alone.
        const std::size_t antes = rede.enviados().size();
        ASSERT_TRUE(a.transporte->escreve(todos.data(), static_cast<uint32_t>(todos.size())));
        if (c.tipo == TipoRede::Tcp) {
            EXPECT_EQ(cru, todos);
        } else {
            EXPECT_EQ(servidor.dados, todos);
            const std::size_t iacs = 4, crs = 4;
            // With BINARY, 263 bytes take 267 on the wire; without it each CR brings a NUL and the
            // total is 271.
            EXPECT_EQ(rede.enviados().size() - antes, todos.size() + iacs + (c.binaria ? 0 : crs));
        }
        // Taken in small reads, so that doubled IACs are cut between them.
        rede.espera(10);
        Bytes recebidos;
        // At 7 bytes a read, 263 bytes need 38 reads. The limit of 200 leaves room for reads that
        // return nothing and ends the loop if a byte is lost.
        for (int i = 0; i < 200 && recebidos.size() < todos.size(); ++i) {
            uint8_t parte[7];
            uint32_t n = 0;
            ASSERT_TRUE(a.transporte->le(parte, sizeof parte, n));
            recebidos.insert(recebidos.end(), parte, parte + n);
        }
        EXPECT_EQ(recebidos, todos);
        a.transporte->fecha();
    }
}

TEST_F(TransporteRfc2217, LaterNegotiationsAreAnsweredAndNeverReachTheData)
{
    AberturaTransporte a = Abre("9600,n,8,1");
    ASSERT_TRUE(a.pronto);
    // Drops the negotiations of the open, so the list below holds just what follows.
    servidor.negociacoes.clear();
    Bytes b = {0x06};
    CodificaNegociacao(Do, 24, b);  // TERMINAL-TYPE: refused
    b.push_back(0x07);
    CodificaNegociacao(Will, OpcaoBinaria, b);  // already agreed: no answer
    rede.chegaApos(1, b);
    rede.espera(5);
    uint8_t recebido[16];
    uint32_t n = 0;
    ASSERT_TRUE(a.transporte->le(recebido, sizeof recebido, n));
    EXPECT_EQ(Bytes(recebido, recebido + n), (Bytes{0x06, 0x07}));
    // One entry: TERMINAL-TYPE is refused with WONT, and the repeated WILL for BINARY draws no
    // answer, since an answer to an agreed state could start a loop.
    EXPECT_EQ(servidor.negociacoes, std::vector<Evento>{Evento::negociacao(Wont, 24)});
    a.transporte->fecha();
}

// ---- The connect ------------------------------------------------------------------

class ConexaoRede : public ::testing::Test {
protected:
    // Passes an empty settings text and installs no server, so these tests see the connect and
    // nothing of a negotiation.
    AberturaTransporte Abre(const char* host)
    {
        EnderecoPorta e;
        e.host = host;
        e.porta = 4001;
        DefineErroSistema(0);
        return TransporteRede::Abre(rede, ServicosDaPlataforma(), e, "");
    }
    RedeSimulada rede;
};

TEST_F(ConexaoRede, EveryAddressInTurnWithItsShareOfTheBound)
{
    using C = RedeSimulada::Conexao;
    struct Caso {
        const char* nome;
        // What the name resolves to, in the order to be tried: address, behaviour, then the delay
        // in ms and the errno where the behaviour uses them.
        std::vector<RedeSimulada::Destino> destinos;
        bool conecta;
        int32_t codigo;
        std::vector<std::string> tentativas;
        // Virtual milliseconds at the end of the open.
        uint64_t instante;
    };
    // The bound is shared out among the addresses still to try. With two, a silent first one costs
    // half of LimiteConexao and the second then accepts 10 ms later; with three silent ones the
    // shares add up to the whole bound. When all fail, the error of the last attempt is reported,
    // as in UnreachableThenRefused, which ends with ECONNREFUSED.
    const Caso casos[] = {
        {"FirstAccepts", {{"a:1", C::Aceita, 3}, {"b:1"}}, true, 0, {"a:1"}, 3},
        {"RefusedThenAccepted", {{"a:1", C::Recusa}, {"b:1", C::Aceita, 1}}, true, 0, {"a:1", "b:1"}, 1},
        {"AllRefusedAtOnce", {{"a:1", C::Recusa}, {"b:1", C::Recusa}}, false, ECONNREFUSED, {"a:1", "b:1"}, 0},
        // A silent first address leaves the second half the bound.
        {"SilentThenAccepted", {{"a:1", C::Silencio}, {"b:1", C::Aceita, 10}}, true, 0, {"a:1", "b:1"},
         LimiteConexao / 2 + 10},
        {"AllSilent", {{"a:1", C::Silencio}, {"b:1", C::Silencio}, {"c:1", C::Silencio}}, false, ETIMEDOUT,
         {"a:1", "b:1", "c:1"}, LimiteConexao},
        {"SlowerThanTheBound", {{"a:1", C::Aceita, LimiteConexao + 1}}, false, ETIMEDOUT, {"a:1"}, LimiteConexao},
        {"UnreachableThenRefused", {{"a:1", C::Falha, 0, ENETUNREACH}, {"b:1", C::Recusa}}, false, ECONNREFUSED,
         {"a:1", "b:1"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        rede = RedeSimulada{};
        rede.nome("impressora", c.destinos);
        AberturaTransporte a = Abre("impressora");
        EXPECT_EQ(a.transporte != nullptr, c.conecta);
        EXPECT_EQ(a.pronto, c.conecta);
        if (!c.conecta) {
            EXPECT_EQ(ErroSistema(), c.codigo);
        }
        EXPECT_EQ(rede.tentativas(), c.tentativas);
        // The open may end up to 2 ms before the listed instant but not after it, so a row with 0
        // demands that no time pass at all.
        EXPECT_LE(rede.instante(), c.instante);
        EXPECT_GE(rede.instante() + 2, c.instante);
        if (a.transporte) a.transporte->fecha();
    }
}

TEST_F(ConexaoRede, ANameThatDoesNotResolveIsSaidInWords)
{
    AberturaTransporte a = Abre("nowhere");
    EXPECT_TRUE(a.transporte == nullptr);
    // The failed lookup is reported through an ordinary errno value, so callers can turn it into
    // text in the same way as a failed connect.
    EXPECT_EQ(ErroSistema(), ENXIO);
    EXPECT_EQ(TextoErroSistema(ErroSistema()), "No such device or address");
    EXPECT_TRUE(rede.tentativas().empty());
}

// ---- The exchange over the network ----------------------------------------------

// The library's calls on a network port: the simulated network installed and
// its clock the exchange's.
class ExchangeOverNetwork : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Empties the reply queue before the live blocks are counted below; otherwise blocks left
        // by an earlier test would enter the baseline.
        ReiniciaFila();
        // Hands the library a pointer to the fixture's member. Tests may assign a new RedeSimulada
        // to rede, since its address stays the same.
        DefineRede(&rede);
        rede.nome("impressora", {{"192.0.2.7:4001"}});
        blocos_ = BlocosVivos();
    }
    void TearDown() override
    {
        // The order matters: the port closes while the simulated network is still installed, the
        // network is then detached before the fixture destroys it, and the queue is emptied before
        // the blocks are counted.
        VEL_FechaSerial();
        DefineRede(nullptr);
        ReiniciaFila();
        // The environment belongs to the whole process. The variable goes first and the remembered
        // settings after it, so that a later test does not open COM1 on the network.
        unsetenv("KT772_COM1");
        EsqueceAjustes();
        EXPECT_EQ(BlocosVivos(), blocos_);
    }
    // A printer behind raw TCP that answers each frame with resposta at ms.
    void ImpressoraTcp(std::vector<std::pair<uint64_t, Bytes>> resposta)
    {
        // The replies are captured by copy, because the callback outlives this function's
        // parameter. Times count from the arrival of each frame.
        rede.definePar([resposta](RedeSimulada& r, const Bytes& b) {
            if (b.empty()) return;
            for (const auto& [ms, bytes] : resposta) r.chegaApos(ms, bytes);
        });
    }

    RedeSimulada rede;
    Servidor servidor;

private:
    uint64_t blocos_ = 0;
};

TEST_F(ExchangeOverNetwork, ModeOnePollsAsOnASerialPort)
{
    ImpressoraTcp({{150, Texto("OK")}});
    ASSERT_EQ(VEL_AbreSerial("tcp://impressora:4001"), 1);
    ASSERT_EQ(EnviaBytes({0x1B, 0x50}, '1'), 1);
    EXPECT_EQ(rede.enviados(), (Bytes{0x1B, 0x50}));
    // Polls at 0, 100, 200 (the reply), 300 (nothing: the block ends).
    EXPECT_EQ(rede.esperas(), 3u);
    EXPECT_EQ(rede.recepcoes(), 4u);
    // The reply comes at 150 and is picked up by the poll at 200. One more poll without data
    // closes the block, so the call returns at 300 and not at 200.
    EXPECT_EQ(rede.instante(), 300u);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
}

TEST_F(ExchangeOverNetwork, SilentPrinterSpendsTheWholeBudget)
{
    ImpressoraTcp({});
    ASSERT_EQ(VEL_AbreSerial("tcp://impressora:4001"), 1);
    EXPECT_EQ(EnviaBytes({0x1B, 0x50}, '1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    // Fifty waits at the 100 ms step seen in the test above, about five seconds of virtual time.
    EXPECT_EQ(rede.esperas(), 50u);
}

// The peer goes away mid-reply: the call ends at the next poll with -1 and
// the reason in errno, no code stored, the blocks already stored kept.
TEST_F(ExchangeOverNetwork, PeerGoneMidReplyEndsWithinOnePollKeepingEarlierBlocks)
{
    struct Caso {
        const char* nome;
        char modo;
        std::vector<std::pair<uint64_t, Bytes>> resposta;
        // Milliseconds from the second frame to the moment the peer closes.
        uint64_t fecha;
        std::vector<Bytes> guardados;
    };
    const Caso casos[] = {
        // '1': the earlier exchange's block stays; this one's bytes are dropped.
        {"ModeOne", '1', {{150, Texto("PART")}}, 250, {Texto("FIRST")}},
        // '2': a block without the marker, stored; then the link goes mid-block.
        {"ModeTwo", '2', {{150, Texto("ONE")}, {450, Texto("TW")}}, 550, {Texto("FIRST"), Texto("ONE")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        rede = RedeSimulada{};
        rede.nome("impressora", {{"192.0.2.7:4001"}});
        int frames = 0;
        rede.definePar([&](RedeSimulada& r, const Bytes& b) {
            if (b.empty()) return;
            // The first frame gets a complete reply, which puts a block in the queue before the
            // exchange that will fail.
            if (++frames == 1) {
                r.chegaApos(150, Texto("FIRST"));
                return;
            }
            for (const auto& [ms, bytes] : c.resposta) r.chegaApos(ms, bytes);
            // fechaEm takes an instant on the clock, unlike chegaApos, which takes a delay; hence
            // the current time is added.
            r.fechaEm(r.instante() + c.fecha);
        });
        DefineRede(&rede);
        ASSERT_EQ(VEL_AbreSerial("tcp://impressora:4001"), 1);
        ASSERT_EQ(EnviaBytes({0x1B, 0x50}, '1'), 1);
        const uint64_t inicio = rede.instante();
        // The library's own error code must stay as it was: a lost connection is told by -1 and
        // errno.
        const int32_t erroAntes = VEL_Erro();
        DefineErroSistema(0);
        EXPECT_EQ(EnviaBytes({0x1B, 0x51}, c.modo), -1);
        EXPECT_EQ(ErroSistema(), ECONNRESET);
        EXPECT_EQ(VEL_Erro(), erroAntes);
        // The first poll at or after the close fails.
        const uint64_t fim = rede.instante() - inicio;
        // With polls every 100 ms, a close at 250 is noticed at 300 and one at 550 at 600, both
        // less than one step later.
        EXPECT_GE(fim, c.fecha);
        EXPECT_LT(fim, c.fecha + 100);
        EXPECT_EQ(EsvaziaFila(), c.guardados);
        // Closes the port while its network still exists; the next round replaces rede.
        VEL_FechaSerial();
    }
}

TEST_F(ExchangeOverNetwork, RefusedAtOnceWithEconnrefused)
{
    rede.nome("recusa", {{"192.0.2.8:4001", RedeSimulada::Conexao::Recusa}});
    DefineErroSistema(0);
    EXPECT_EQ(VEL_AbreSerial("rfc2217://recusa:4001"), -1);
    EXPECT_EQ(ErroSistema(), ECONNREFUSED);
    // A refusal is final for the address, so the open must return without waiting on the clock.
    EXPECT_EQ(rede.instante(), 0u);
    // After a failed open there is no port, so sending fails with the closed-port code and does
    // not touch the network.
    EXPECT_EQ(EnviaBytes({0x1B}, '0'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
}

TEST_F(ExchangeOverNetwork, WriteBudgetIsTenMillisecondsAByte)
{
    ImpressoraTcp({});
    ASSERT_EQ(VEL_AbreSerial("tcp://impressora:4001"), 1);
    // Four bytes have a budget of 40 ms, so a block of 39 still lets the frame through.
    rede.bloqueiaEnvioAte(rede.instante() + 39);
    EXPECT_EQ(EnviaBytes({1, 2, 3, 4}, '0'), 1);
    EXPECT_EQ(rede.enviados(), (Bytes{1, 2, 3, 4}));

    const uint64_t antes = rede.instante();
    rede.bloqueiaEnvioAte(antes + 41);
    DefineErroSistema(0);
    EXPECT_EQ(EnviaBytes({1, 2, 3, 4}, '0'), -1);
    EXPECT_EQ(ErroSistema(), ETIMEDOUT);
    // The call gives up when the budget ends, at 40, and not when the line opens again at 41.
    EXPECT_EQ(rede.instante() - antes, 40u);
    EXPECT_EQ(rede.enviados().size(), 4u) << "nothing of the late frame left later";
    rede.bloqueiaEnvioAte(0);
    // The timeout left the port open: a new frame goes out whole and follows directly on the first
    // one.
    EXPECT_EQ(EnviaBytes({9}, '0'), 1);
    EXPECT_EQ(rede.enviados(), (Bytes{1, 2, 3, 4, 9}));
}

TEST_F(ExchangeOverNetwork, Rfc2217ThroughThePortMapWithTheApplicationsSettings)
{
    setenv("KT772_COM1", "rfc2217://impressora:4001", 1);
    // Makes the library read the variable just set instead of settings it may already remember.
    EsqueceAjustes();
    // The printer's reply is FF 0D, which Dados puts on the wire as FF FF 0D. It has to be
    // undoubled before the exchange looks at it, as the stored block below shows.
    servidor.impressora = [](RedeSimulada& r, const Bytes&) { r.chegaApos(150, Servidor::Dados({0xFF, 0x0D})); };
    servidor.instala(rede);
    ASSERT_EQ(VEL_AbreSerial("COM1:19200,n,8,1"), 1);
    ASSERT_GE(servidor.comandos.size(), 1u);
    // The rate comes from the text the application passed, while the address comes from the port
    // map.
    EXPECT_EQ(servidor.comandos[0], (std::pair<uint8_t, Bytes>{DefineBaud, Baud(19200)}));
    ASSERT_EQ(EnviaBytes({0x1B, 0xFF}, '2'), 1);
    // The server sees one 0xFF: the doubling is undone by its parser, and the caller's frame needs
    // no escaping of its own.
    EXPECT_EQ(servidor.dados, (Bytes{0x1B, 0xFF}));
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{(Bytes{0xFF, 0x0D})});
    EXPECT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(servidor.controles(), (std::vector<uint8_t>{DtrLigado, RtsLigado, DtrDesligado, RtsDesligado}));
}

TEST_F(ExchangeOverNetwork, DirectTextsKeepTheApplicationTextsLimits)
{
    servidor.instala(rede);
    rede.nome("h", {{"192.0.2.9:4001"}});
    // The address and the settings after it, within 30 characters.
    ASSERT_EQ(VEL_AbreSerial("rfc2217://h:4001:9600,n,8,1"), 1);
    ASSERT_GE(servidor.comandos.size(), 1u);
    // The rate behind the second colon was read as a setting and not as part of the address.
    EXPECT_EQ(servidor.comandos[0], (std::pair<uint8_t, Bytes>{DefineBaud, Baud(9600)}));
    VEL_FechaSerial();

    // An address the 29 characters cut would be another port: refused, not
    // connected somewhere else.
    rede.nome("impressora-da-loja", {{"192.0.2.10:4001"}});
    // The open above already counted as an attempt, so the refusals below are measured against
    // this number.
    const std::size_t tentativas = rede.tentativas().size();
    DefineErroSistema(0);
    // The text has 30 characters. Cut to 29 it would end in :4001, a valid address that is
    // registered here and would accept the connection.
    EXPECT_EQ(VEL_AbreSerial("tcp://impressora-da-loja:40010"), -1);
    EXPECT_EQ(ErroSistema(), ErroSistemaParametroInvalido());
    EXPECT_EQ(rede.tentativas().size(), tentativas);

    // A malformed address: no connection either.
    EXPECT_EQ(VEL_AbreSerial("tcp://h"), -1);
    EXPECT_EQ(ErroSistema(), ErroSistemaParametroInvalido());
    EXPECT_EQ(rede.tentativas().size(), tentativas);
}

} // namespace
} // namespace kt772
