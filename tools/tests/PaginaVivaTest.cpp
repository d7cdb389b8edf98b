// The live page's parts that need no browser: which requests the server
// accepts, the JSON it sends, and what a session hands over to it (the tape
// cut where a document ends, the state, the frames) and takes from it (faults
// armed and removed before the next frame).
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <string>
#include <vector>

#include "Bobina.h"
#include "PaginaViva.h"
#include "PaginaVivaJson.h"
#include "PaginaVivaPedido.h"
#include "Quadros.h"
#include "Sessao.h"

using namespace kt772emu;
using namespace kt772emu::teste;

namespace kt772emu {
// Hands out the channel's own mutex, so that a test can hold it as a web thread in the middle of a
// read would.
struct CanalEmTeste {
    static std::mutex& trava(Canal& c) { return c.m_; }
};
} // namespace kt772emu

namespace {

constexpr int Porta = 8080;
// 32 hexadecimal digits, the shape NovoToken gives; the cases below cut it to 31, lengthen it to
// 33 or change one digit.
const std::string Token = "0123456789abcdef0123456789abcdef";

struct CasoPedido {
    const char* nome;
    PedidoHttp pedido;
    bool aceito;
};

// A plain request with one Host header and no Origin, site or token, which are optional: absent is
// not the same as present and empty.
PedidoHttp Get(std::string host) { return {"GET", 1, std::move(host), {}, {}, {}}; }

// Works on a copy, so one base request serves many cases. The three optional fields are
// overwritten even when left out of the call, which clears them; a null metodo keeps the method p
// came with.
PedidoHttp Com(PedidoHttp p, std::optional<std::string> origem, std::optional<std::string> sitio = {},
               std::optional<std::string> token = {}, const char* metodo = nullptr)
{
    p.origem = std::move(origem);
    p.sitio = std::move(sitio);
    p.token = std::move(token);
    if (metodo) p.metodo = metodo;
    return p;
}

TEST(LivePageRequest, OnlyThisServerByAddressFromItsOwnPageWithTheTokenToChangeAnything)
{
    const std::string aqui = "http://127.0.0.1:8080";
    // Most rows change one thing from a good request, so a failure points at the rule that broke.
    // A name is refused as Host whatever it resolves to, localhost excepted, because a page loaded
    // under that name would send an Origin that agrees with its Host.
    const CasoPedido casos[] = {
        {"loopback address", Get("127.0.0.1:8080"), true},
        {"localhost in any case", Get("LocalHost:8080"), true},
        {"IPv6 loopback", Get("[::1]:8080"), true},
        {"another address of the machine", Get("192.168.0.10:8080"), true},
        {"a DNS name (rebinding)", Get("rebound.example:8080"), false},
        {"a name that starts like an address", Get("127.0.0.1.rebound.example:8080"), false},
        {"a name that starts like localhost", Get("localhost.rebound.example:8080"), false},
        {"another port", Get("127.0.0.1:8081"), false},
        {"no port (80 is not ours)", Get("127.0.0.1"), false},
        {"an empty port", Get("127.0.0.1:"), false},
        {"no Host", Get(""), false},
        {"an address out of range", Get("127.0.0.256:8080"), false},
        {"brackets around a name", Get("[rebound.example]:8080"), false},
        {"two Host headers", [] { PedidoHttp p = Get("127.0.0.1:8080"); p.hosts = 2; return p; }(), false},
        {"its own Origin", Com(Get("127.0.0.1:8080"), aqui), true},
        {"a foreign Origin", Com(Get("127.0.0.1:8080"), "http://rebound.example:8080"), false},
        {"the opaque Origin", Com(Get("127.0.0.1:8080"), "null"), false},
        {"another scheme", Com(Get("127.0.0.1:8080"), "https://127.0.0.1:8080"), false},
        {"the same address by another name", Com(Get("127.0.0.1:8080"), "http://localhost:8080"), false},
        {"same-origin fetch", Com(Get("127.0.0.1:8080"), {}, "same-origin"), true},
        {"typed in the address bar", Com(Get("127.0.0.1:8080"), {}, "none"), true},
        {"from another site", Com(Get("127.0.0.1:8080"), {}, "cross-site"), false},
        {"from a sibling site", Com(Get("127.0.0.1:8080"), {}, "same-site"), false},
        {"a change with the token", Com(Get("127.0.0.1:8080"), aqui, "same-origin", Token, "POST"), true},
        {"a change without the token", Com(Get("127.0.0.1:8080"), aqui, "same-origin", {}, "POST"), false},
        {"a change with a wrong token", Com(Get("127.0.0.1:8080"), aqui, {}, std::string(32, '0'), "POST"), false},
        {"a change with the token cut short", Com(Get("127.0.0.1:8080"), {}, {}, Token.substr(0, 31), "POST"), false},
        {"a change with the token and more", Com(Get("127.0.0.1:8080"), {}, {}, Token + "0", "POST"), false},
        {"an empty token", Com(Get("127.0.0.1:8080"), {}, {}, "", "POST"), false},
        {"a change from another site, token and all", Com(Get("127.0.0.1:8080"), {}, "cross-site", Token, "POST"), false},
        {"a preflight", Com(Get("127.0.0.1:8080"), "http://rebound.example:8080", {}, {}, "OPTIONS"), false},
        {"a DELETE without the token", Com(Get("127.0.0.1:8080"), {}, {}, {}, "DELETE"), false},
    };
    for (const CasoPedido& c : casos) {
        // The check works on values alone, with no socket, and the two arguments left out keep
        // their defaults; the next test sets them.
        const Veredito v = VerificaPedido(c.pedido, Porta, Token);
        EXPECT_EQ(v.aceito(), c.aceito) << c.nome << ": " << v.motivo;
        if (!c.aceito) {
            EXPECT_EQ(v.status, 403) << c.nome;
        }
    }
    // A server without a token (it could not make one) accepts no change at all.
    EXPECT_FALSE(VerificaPedido(Com(Get("127.0.0.1:8080"), {}, {}, "", "POST"), Porta, "").aceito());
    // Browsers leave the default port out of Host, so a bare address is right for a server on 80,
    // while the same text was refused above for 8080.
    EXPECT_TRUE(HostAceito("127.0.0.1", 80));
}

// On an address other machines may reach, a read needs the token too: in the
// header, or as the address's t= or the page's cookie; a change only in the header.
TEST(LivePageRequest, OnAnAddressOtherMachinesMayReachReadsNeedTheTokenToo)
{
    // An address that passes the Host check, so that the token decides these cases, apart from the
    // one from another site.
    const PedidoHttp le = Get("192.168.0.10:8080");
    struct Caso {
        const char* nome;
        PedidoHttp pedido;
        // The token as taken from the address or the cookie, kept apart from the header's in
        // pedido.token: a POST that has it here and not there is refused.
        std::optional<std::string> lido;
        bool aceito;
    };
    const Caso casos[] = {
        {"a read without it", le, {}, false},
        {"a read with it in the header", Com(le, {}, {}, Token), {}, true},
        {"a read with it from the address or cookie", le, Token, true},
        {"a read with a wrong one", le, std::string(32, '0'), false},
        {"a read with it cut short", le, Token.substr(0, 31), false},
        {"a HEAD without it", Com(le, {}, {}, {}, "HEAD"), {}, false},
        {"a change with it only as a cookie", Com(le, {}, {}, {}, "POST"), Token, false},
        {"a change with it in the header", Com(le, {}, {}, Token, "POST"), {}, true},
        {"a read from another site, token and all", Com(le, {}, "cross-site", Token), Token, false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(VerificaPedido(c.pedido, Porta, Token, true, c.lido).aceito(), c.aceito) << c.nome;
        // On loopback a read needs none.
        if (c.pedido.metodo == "GET" && !c.pedido.sitio) {
            // The same request, even with a wrong or cut token, passes when reads are free. HEAD,
            // POST and the cross-site read are left out of this second check.
            EXPECT_TRUE(VerificaPedido(c.pedido, Porta, Token, false, c.lido).aceito()) << c.nome;
        }
    }
    // A server without a token serves no read there at all.
    EXPECT_FALSE(VerificaPedido(le, Porta, "", true, std::string()).aceito());
}

TEST(LivePageRequest, ComparesTokensWhole)
{
    EXPECT_TRUE(IguaisTempoConstante(Token, Token));
    EXPECT_FALSE(IguaisTempoConstante(Token, Token.substr(0, 31)));
    EXPECT_FALSE(IguaisTempoConstante(Token.substr(0, 31), Token));
    // A difference in the first digit, then one in the last: a comparison that stopped short or
    // skipped an end would miss one of them.
    EXPECT_FALSE(IguaisTempoConstante(Token, "1" + Token.substr(1)));
    EXPECT_FALSE(IguaisTempoConstante(Token, Token.substr(0, 31) + "0"));
    EXPECT_FALSE(IguaisTempoConstante("", "a"));
    // Two empty strings are equal here, so this comparison alone would let an empty token into a
    // server that has none; VerificaPedido has to refuse that itself, as the tests above ask.
    EXPECT_TRUE(IguaisTempoConstante("", ""));
}

TEST(LivePageRequest, TokenIsNewEachTimeAndHexadecimal)
{
    const std::string a = NovoToken(), b = NovoToken();
    ASSERT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    // With 128 random bits a repeat by chance is out of the question, so equal tokens mean a fixed
    // or badly seeded source.
    EXPECT_NE(a, b);
}

TEST(LivePageAddress, PortAloneIsLoopbackAndAnAddressOnlyWhenGiven)
{
    // Port 0 is accepted, since it asks the system for a free one. An IPv6 address needs its
    // brackets: in ::1:9000 the last group could be the port or part of the address.
    struct Caso {
        const char* texto;
        bool ok;
        const char* host;
        int porta;
    } casos[] = {
        {"8080", true, "127.0.0.1", 8080},
        {"0", true, "127.0.0.1", 0},
        {"127.0.0.1:9000", true, "127.0.0.1", 9000},
        {"localhost:9000", true, "127.0.0.1", 9000},
        {"0.0.0.0:9000", true, "0.0.0.0", 9000},
        {"[::1]:9000", true, "::1", 9000},
        {"65535", true, "127.0.0.1", 65535},
        {"65536", false, "", 0},
        {"-1", false, "", 0},
        {"80x", false, "", 0},
        {"", false, "", 0},
        {"example.com:80", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"::1:9000", false, "", 0},
        {"[::1]9000", false, "", 0},
        {"[::1]:", false, "", 0},
    };
    for (const Caso& c : casos) {
        EnderecoHttp e;
        std::string erro;
        EXPECT_EQ(LeEnderecoHttp(c.texto, e, erro), c.ok) << c.texto << ": " << erro;
        // For a refused text just the message is checked, so the empty host and the 0 in those
        // rows are not compared with anything.
        if (!c.ok) {
            EXPECT_FALSE(erro.empty()) << c.texto;
            continue;
        }
        EXPECT_EQ(e.host, c.host) << c.texto;
        EXPECT_EQ(e.porta, c.porta) << c.texto;
    }
}

TEST(LivePageJson, TextsAreEscapedAndPrinterBytesDecodedByTheCodePage)
{
    EXPECT_EQ(JsonTexto("a\"b\\c\nd\x01\x7f"), "\"a\\\"b\\\\c\\nd\\u0001\\u007f\"");
    EXPECT_EQ(JsonTexto("A\xC3\x87UCAR"), "\"A\xC3\x87UCAR\"");          // UTF-8 passes as it is
    // The literals are split because a hex escape takes as many hex digits as follow, and the b
    // would join the FF. A lone C3 at the end starts a sequence that is not finished, so it is
    // replaced too.
    EXPECT_EQ(JsonTexto("a\xFF" "b\xC3"), "\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\"");   // no UTF-8: U+FFFD
    EXPECT_EQ(JsonTexto("\xE2\x80\xA8"), "\"\\u2028\"");                 // breaks a line in old readers
    // The three bytes with no text of their own become one dot each, so the length in characters
    // stays that of the printer's bytes.
    EXPECT_EQ(TextoImpressora("A\xA6UCAR\x1B\x0D\xE0"), "A\xC3\x87UCAR...");
    // On the tape the escape sequences around the X vanish whole, where TextoImpressora would show
    // a dot for the escape byte.
    EXPECT_EQ(BobinaJson({"S\xA4O PAULO", "\x1BW1X\x1BW0"}, true), "{\"linhas\":[\"S\xC3\x83O PAULO\",\"X\"],\"corte\":true}");
}

// A session with the page's observer, driven by its own clock.
class LivePageSession : public ::testing::Test {
protected:
    // sessao is given the other members, so it is declared after them: members are built in the
    // order of declaration, and destroyed in reverse, which ends the session before what it uses.
    LivePageSession() : respostas(estado), pagina(canal), sessao(Partes{estado, respostas, plano, papel, rastro, nullptr, nullptr, &pagina}, 0)
    {
        respostas.atraso = 0;
        // Publishes a first state and fault list. A test that counts messages either drops these
        // with Novas first or includes them in its count.
        pagina.inicio(estado, plano);
    }

    // Sends a frame and runs the session until its reply is out; the reply's bytes.
    std::string Envia(const std::vector<uint8_t>& quadro)
    {
        // The loop below then runs 5000 ms of the test's clock in steps of 10, without real
        // waiting. It does not stop at the first bytes, so later bursts are gathered as well, and
        // a silenced frame gives an empty string. agora stays where it ended, ready for the next
        // frame.
        sessao.recebe(quadro.data(), quadro.size(), agora);
        std::string r;
        for (uint64_t fim = agora + 5000; agora < fim; agora += 10)
            for (const Acao& a : sessao.passo(agora)) r.append(a.bytes.begin(), a.bytes.end());
        return r;
    }

    // What was published since the last call, in order.
    std::vector<MensagemPtr> Novas()
    {
        std::vector<MensagemPtr> m;
        bool perdeu = false;
        // A wait of 0 ms takes what is there. A loss fails the test: what one test publishes
        // between two calls has to fit in the channel's ring.
        EXPECT_TRUE(canal.espera(lido, std::chrono::milliseconds(0), m, perdeu));
        EXPECT_FALSE(perdeu);
        // The next call starts after the last message taken; with nothing new the mark stays.
        if (!m.empty()) lido = m.back()->seq;
        return m;
    }

    // The payloads of one type of message, in the order published; the type is compared as text.
    static std::vector<std::string> Dados(const std::vector<MensagemPtr>& m, const char* tipo)
    {
        std::vector<std::string> d;
        for (const MensagemPtr& x : m)
            if (std::string(x->tipo) == tipo) d.push_back(x->dados);
        return d;
    }

    EstadoImpressora estado;
    Respostas respostas;
    PlanoFalhas plano;
    Bobina papel;
    Rastro rastro;
    Canal canal;
    PaginaViva pagina;
    Sessao sessao;
    uint64_t agora = 0, lido = 0;
};

TEST_F(LivePageSession, ReceiptIsPublishedAsTapeCutAtItsEndStateAndFrames)
{
    // Drops what the constructor published, so that the counts below are those of the five frames.
    Novas();
    ASSERT_EQ(Envia(Q(0xDC, "1800")), "\x06TA\r");
    ASSERT_EQ(Envia(Q(0xC8)), "\x06" "000001\r");
    // Quantity 0200 is 2.00 and the unit price 250, so the reply's subtotal is 500; the state
    // shows the same quantity as 2000, in thousandths. The discount of 40 then leaves 460, and
    // 1000 paid gives 540 of change.
    ASSERT_EQ(Envia(Q(0xCA, "TA123   0000" "0200" "000000250" "00000" "A\xA6UCAR        ")), "\x06" "001000000000500\r");
    ASSERT_EQ(Envia(Q(0xF1, "1000000000040")), "\x06" "000000000460\r");
    ASSERT_EQ(Envia(Q(0xF2, "A000000001000\xFF")), "\x06" "000000000000000000000540\r");
    std::vector<MensagemPtr> m = Novas();

    const std::vector<std::string> quadros = Dados(m, "quadro");
    ASSERT_EQ(quadros.size(), 5u);
    EXPECT_NE(quadros[1].find("\"nome\":\"AbreCupomFiscal\""), std::string::npos) << quadros[1];
    EXPECT_NE(quadros[2].find("[\"descricao\",\"A\xC3\x87UCAR        \"]"), std::string::npos) << quadros[2];
    EXPECT_NE(quadros[2].find("\"rajadas\":1"), std::string::npos) << quadros[2];
    EXPECT_EQ(Dados(m, "envio").size(), 5u);

    // The open receipt, paid with change: as it stands after each frame.
    const std::vector<std::string> estados = Dados(m, "estado");
    ASSERT_EQ(estados.size(), 5u);
    const std::string& pago = estados.back();
    for (const char* campo : {"\"documento\":\"fiscal receipt\"", "\"fase\":\"paid\"", "\"subtotal\":500", "\"total\":460",
                              "\"pago\":1000", "\"troco\":540", "\"descricao\":\"A\xC3\x87UCAR\"", "\"quantidade\":2000",
                              "\"COO\":1", "\"CCF\":1"})
        EXPECT_NE(pago.find(campo), std::string::npos) << campo << " in " << pago;

    // Nothing is cut while the receipt is open; its close cuts the paper.
    for (const std::string& b : Dados(m, "bobina")) EXPECT_NE(b.find("\"corte\":false"), std::string::npos) << b;
    EXPECT_NE(Dados(m, "bobina").front().find("PADARIA P\xC3\x83O DOURADO"), std::string::npos);
    ASSERT_EQ(Envia(Q(0xF3, "VOLTE SEMPRE\xFF")), "\x06" "000001\r");
    m = Novas();
    ASSERT_EQ(Dados(m, "bobina").size(), 1u);
    EXPECT_NE(Dados(m, "bobina")[0].find("VOLTE SEMPRE"), std::string::npos);
    EXPECT_NE(Dados(m, "bobina")[0].find("\"corte\":true"), std::string::npos);
    // The grand total of 460 is net of the discount, while the rate's own total stays at the 500
    // sold.
    const std::string fechado = Dados(m, "estado").at(0);
    for (const char* campo : {"\"documento\":\"none\"", "\"itens\":[]", "\"grandeTotal\":460",
                              "{\"codigo\":\"TA\",\"tipo\":\"T\",\"taxa\":\"1800\",\"total\":500}"})
        EXPECT_NE(fechado.find(campo), std::string::npos) << campo << " in " << fechado;

    // A report opens and ends in one command: cut after it too. A query prints nothing.
    ASSERT_FALSE(Envia(Q(0xEC)).empty());
    EXPECT_TRUE(Dados(Novas(), "bobina").empty());
    Envia(Q(0xCF));   // LeituraX
    m = Novas();
    ASSERT_EQ(Dados(m, "bobina").size(), 1u);
    EXPECT_NE(Dados(m, "bobina")[0].find("\"corte\":true"), std::string::npos);
    EXPECT_GE(Dados(m, "envio").size(), 2u);   // the report's bursts
}

TEST_F(LivePageSession, FaultArmedFromThePageActsFromTheNextFrameAndGoesWhenUsedOrRemoved)
{
    // The first field tells the two requests apart: false arms the fault in the text, true removes
    // the one with the id. Nothing is armed yet at this point; the session takes the request up
    // when it next runs.
    pagina.pede({false, "silence#1", 0});
    EXPECT_EQ(Envia(Q(0xEC)), "");
    std::vector<MensagemPtr> m = Novas();
    const std::vector<std::string> falhas = Dados(m, "falhas");
    ASSERT_EQ(falhas.size(), 3u);   // at the start, armed, used up
    EXPECT_NE(falhas[1].find("\"texto\":\"silence#1\""), std::string::npos) << falhas[1];
    EXPECT_NE(falhas[2].find("\"armadas\":[]"), std::string::npos) << falhas[2];
    // A silenced frame is still published, with no bursts, so the page shows that it arrived.
    EXPECT_NE(Dados(m, "quadro").at(0).find("\"rajadas\":0"), std::string::npos);
    EXPECT_FALSE(Envia(Q(0xEC)).empty());

    // Until disarmed, for one command: the others are answered.
    pagina.pede({false, "garbage@LeIdent", 0});
    Envia(Q(0xEC));
    const std::string armada = Dados(Novas(), "falhas").at(0);
    // A fault given without a count has -1 as its times left, which stands for no limit.
    EXPECT_NE(armada.find("\"comando\":\"LeIdent\",\"vezes\":-1"), std::string::npos) << armada;
    EXPECT_NE(Envia(Q(0xEC)).substr(0, 1), "\x06");
    EXPECT_EQ(Envia(Q(0xC8)), "\x06" "000001\r");
    // The used-up silence#1 stays in the plan beside the new fault, so back() is the one to
    // remove.
    ASSERT_EQ(plano.falhas().size(), 2u);
    pagina.pede({true, {}, plano.falhas().back().id});
    EXPECT_EQ(Envia(Q(0xEC)).substr(0, 1), "\x06");
    // The last list published (the garbled replies published theirs, as acted, before).
    EXPECT_NE(Dados(Novas(), "falhas").back().find("\"armadas\":[]"), std::string::npos);
}

TEST_F(LivePageSession, FaultThatActedStaysListedWithTheFramesItChanged)
{
    pagina.pede({false, "silence#1", 0});
    Envia(Q(0xEC));                     // frame 1: silenced, the fault used up
    Envia(Q(0xC8));                     // frame 2: answered
    pagina.pede({false, "garbage@LeIdent", 0});
    Envia(Q(0xEC));                     // frames 3 and 4: garbled
    Envia(Q(0xEC));
    Envia(Q(0xC8));                     // frame 5: not LeIdent, answered
    const std::vector<MensagemPtr> m = Novas();

    const std::vector<std::string> quadros = Dados(m, "quadro");
    ASSERT_EQ(quadros.size(), 5u);
    // The marks hold the fault's text without its count: silence, not silence#1. A frame no fault
    // touched has an empty list, not a missing one.
    const char* marcas[] = {"\"falhas\":[\"silence\"]", "\"falhas\":[]", "\"falhas\":[\"garbage@LeIdent\"]",
                            "\"falhas\":[\"garbage@LeIdent\"]", "\"falhas\":[]"};
    for (std::size_t i = 0; i < quadros.size(); ++i) {
        EXPECT_NE(quadros[i].find("\"n\":" + std::to_string(i + 1) + ","), std::string::npos) << quadros[i];
        EXPECT_NE(quadros[i].find(marcas[i]), std::string::npos) << quadros[i];
    }
    // The used-up fault is no longer armed but is still listed as having acted.
    const std::string ultima = Dados(m, "falhas").back();
    // Frames are numbered from 1 over the whole session, so garbage@LeIdent, which changed the
    // third and the fourth, lists 3 and 4 and has acted twice.
    EXPECT_NE(ultima.find("\"disparadas\":[{\"id\":1,\"texto\":\"silence\",\"vezes\":1,\"quadros\":[1]},"
                          "{\"id\":2,\"texto\":\"garbage@LeIdent\",\"vezes\":2,\"quadros\":[3,4]}]"),
              std::string::npos) << ultima;
    EXPECT_EQ(ultima.find("\"texto\":\"silence#"), std::string::npos) << ultima;
    // Removed, it stays among those that acted.
    pagina.pede({true, {}, 2});
    // The frame makes the session run and take up the removal, which publishes the new list; the
    // command itself is one the fault did not touch.
    Envia(Q(0xC8));
    const std::string removida = Dados(Novas(), "falhas").at(0);
    EXPECT_NE(removida.find("\"armadas\":[]"), std::string::npos) << removida;
    EXPECT_NE(removida.find("\"texto\":\"garbage@LeIdent\",\"vezes\":2"), std::string::npos) << removida;
}

TEST_F(LivePageSession, UnsolicitedBytesArmedFromThePageStartAndStop)
{
    pagina.pede({false, "unsolicited:100", 0});
    std::string linha;
    // No frame is sent here: the clock alone makes the session take up the request and produce the
    // bytes.
    for (; agora < 1000; agora += 10)
        for (const Acao& a : sessao.passo(agora)) linha.append(a.bytes.begin(), a.bytes.end());
    EXPECT_NE(linha.find("PAPER LOW"), std::string::npos);
    pagina.pede({true, {}, plano.falhas().back().id});
    linha.clear();
    // The removal is asked for before this second starts, so not one more byte may come out, not
    // even one already due.
    for (; agora < 2000; agora += 10)
        for (const Acao& a : sessao.passo(agora)) linha.append(a.bytes.begin(), a.bytes.end());
    EXPECT_EQ(linha, "");
}

TEST(LivePageChannel, BoundedRingAReaderLeftBehindStartsAgainFromASnapshot)
{
    // A ring of 4 messages, and for the snapshot the last 3 of the tape and the last 2 frames. The
    // eleven messages published below leave 8 to 11 in the ring.
    Canal canal(4, 3, 2);
    for (int i = 1; i <= 10; ++i) canal.publica(i % 2 ? "quadro" : "bobina", std::to_string(i));
    canal.publica("estado", "e");
    std::vector<MensagemPtr> m;
    bool perdeu = false;
    ASSERT_TRUE(canal.espera(0, std::chrono::milliseconds(0), m, perdeu));
    // A reader at 0 has missed 1 to 7, so it gets no messages, just the sign that it must take a
    // snapshot and go on from its seq. One at 9 has missed nothing and gets 10 and 11.
    EXPECT_TRUE(perdeu);
    EXPECT_TRUE(m.empty());
    ASSERT_TRUE(canal.espera(9, std::chrono::milliseconds(0), m, perdeu));
    EXPECT_FALSE(perdeu);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0]->dados, "10");
    EXPECT_EQ(m[1]->seq, 11u);

    const Canal::Retrato r = canal.retrato();
    EXPECT_EQ(r.seq, 11u);
    ASSERT_TRUE(r.estado);
    EXPECT_EQ(r.estado->dados, "e");
    // The even numbers are tape, so 6, 8 and 10 are kept, and of the odd frames 7 and 9. Numbers 6
    // and 7 have already left the ring: the snapshot has its own store.
    ASSERT_EQ(r.bobina.size(), 3u);   // the newest tape, in order
    EXPECT_EQ(r.bobina[0]->dados, "6");
    EXPECT_EQ(r.bobina[2]->dados, "10");
    ASSERT_EQ(r.quadros.size(), 2u);
    EXPECT_EQ(r.quadros[1]->dados, "9");

    canal.encerra();
    // False tells the reader to stop for good, unlike a wait that ends with nothing new, which
    // gives true and no messages.
    EXPECT_FALSE(canal.espera(11, std::chrono::milliseconds(1000), m, perdeu));
}

// A web thread inside the channel (a page being sent its snapshot) must not
// hold up the printer: the serial side publishes on, and what it could not
// hand over goes at its next try, bounded like the ring.
TEST(LivePageChannel, SerialSideGoesOnWhileAWebThreadHoldsTheLock)
{
    Canal canal(4);
    std::promise<void> dentro, sai;
    std::thread web([&] {
        std::lock_guard<std::mutex> l(CanalEmTeste::trava(canal));
        dentro.set_value();
        sai.get_future().wait();
    });
    // The serial side may start once the lock is known to be held; started sooner, it could
    // publish before the web thread got in and the test would prove nothing.
    dentro.get_future().wait();
    auto serial = std::async(std::launch::async, [&] {
        for (int i = 1; i <= 6; ++i) canal.publica("quadro", std::to_string(i));
        // An attempt to hand over that has to give up, since the lock is still held.
        canal.solta();
    });
    // Only a guard against a hang: the serial side returns at once or never.
    const auto estado = serial.wait_for(std::chrono::seconds(10));
    // Let go and joined before the ASSERT, which returns from the test: a std::thread destroyed
    // while joinable ends the program, and the future would wait for a serial side still blocked
    // on the lock.
    sai.set_value();
    web.join();
    ASSERT_EQ(estado, std::future_status::ready) << "the serial side waited for the web side";

    std::vector<MensagemPtr> m;
    bool perdeu = false;
    ASSERT_TRUE(canal.espera(0, std::chrono::milliseconds(0), m, perdeu));
    EXPECT_TRUE(m.empty()) << "handed over while the web side held the lock";
    // With the lock free the waiting messages go in. Six were published and four are kept, so 1
    // and 2 are gone.
    canal.solta();
    ASSERT_TRUE(canal.espera(0, std::chrono::milliseconds(0), m, perdeu));
    EXPECT_TRUE(perdeu) << "the two oldest were dropped, and a reader from the start must know";
    // The dropped messages used up their numbers, so a reader that has 2 sees no gap and gets 3 to
    // 6.
    ASSERT_TRUE(canal.espera(2, std::chrono::milliseconds(0), m, perdeu));
    EXPECT_FALSE(perdeu);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m.front()->dados, "3");
    EXPECT_EQ(m.back()->dados, "6");
}

} // namespace
