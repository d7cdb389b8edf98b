// The network line: real loopback sockets against PortaRede, and the RFC 2217
// server's answers byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClienteRede.h"
#include "PortaRede.h"
#include "ServidorPortaCom.h"

using namespace kt772emu;

namespace {

using kt772emu::teste::B;
using kt772emu::teste::Bytes;
using kt772emu::teste::Cliente;

// Runs the printer's side as the emulator's loop does, for a bounded time,
// until it has read at least ate bytes.
Bytes Serve(PortaRede& porta, std::size_t ate, int voltas = 200)
{
    Bytes lido;
    uint8_t b[4096];
    // Ends as soon as ate bytes are in, or after voltas turns, so a byte that never comes gives a
    // short result and a failed comparison instead of a hang. One read may take more than ate asks
    // for; the surplus is returned too.
    for (int i = 0; i < voltas && lido.size() < ate; ++i) {
        if (porta.espera(10, true) > 0) {
            const long n = porta.le(b, sizeof b);
            if (n > 0) lido.insert(lido.end(), b, b + n);
        }
        porta.escoa();
    }
    return lido;
}

// Owns the listening port and records what its callbacks report, so a test can check notes and
// lost clients after driving the port by hand. Nothing is accepted or read until a test calls
// aceita or Serve.
class RedeTeste : public ::testing::Test {
protected:
    void abre(bool rfc2217 = false)
    {
        std::string erro;
        // Port 0 lets the system pick a free port, so tests need no fixed number; clients then
        // connect to what caminho() returns.
        ASSERT_TRUE(porta.escuta("0", rfc2217, erro)) << erro;
        porta.aoNotar = [this](const std::string& t) { notas.push_back(t); };
        porta.aoPerderCliente = [this] { ++perdidos; };
    }
    // Accepts what waits, without reading.
    void aceita(int voltas = 50)
    {
        // Only espera is called, so bytes a client has already sent stay unread for a later Serve.
        // It can run out of turns without a client, which is why tests assert temCliente() where
        // they depend on it.
        for (int i = 0; i < voltas && !porta.temCliente(); ++i) porta.espera(10, true);
    }
    bool notou(const std::string& parte) const
    {
        // Matches a part of any note gathered since abre, not just the latest one.
        for (const std::string& n : notas)
            if (n.find(parte) != std::string::npos) return true;
        return false;
    }
    PortaRede porta;
    std::vector<std::string> notas;
    int perdidos = 0;
};

Bytes TodosOsBytes()
{
    Bytes b;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int i = 0; i < 256; ++i) b.push_back(uint8_t(i));
    return b;
}

} // namespace

TEST(EnderecoEscuta, ReadsThePortAndTheAddress)
{
    struct Caso {
        const char* texto;
        bool valido;
        const char* host;
        const char* porta;
    } casos[] = {
        {"4001", true, "127.0.0.1", "4001"},
        {"0", true, "127.0.0.1", "0"},
        {"0.0.0.0:4001", true, "0.0.0.0", "4001"},
        {"localhost:65535", true, "localhost", "65535"},
        {"[::1]:4001", true, "::1", "4001"},
        {"::1:4001", false, "", ""},
        {"[::1]4001", false, "", ""},
        {":4001", false, "", ""},
        {"127.0.0.1:", false, "", ""},
        {"65536", false, "", ""},
        {"40a1", false, "", ""},
        {"-1", false, "", ""},
        {"", false, "", ""},
    };
    for (const Caso& c : casos) {
        std::string host, porta, erro;
        EXPECT_EQ(LeEnderecoEscuta(c.texto, host, porta, erro), c.valido) << c.texto;
        // Rejected rows must give a reason; their host and porta columns are only fillers and are
        // not compared.
        if (!c.valido) {
            EXPECT_FALSE(erro.empty()) << c.texto;
            continue;
        }
        EXPECT_EQ(host, c.host) << c.texto;
        EXPECT_EQ(porta, c.porta) << c.texto;
    }
}

TEST_F(RedeTeste, PortZeroListensOnTheLoopbackAndSaysWhere)
{
    abre();
    // rfind with position 0 is a prefix test: it returns 0 only if the text starts with the
    // address.
    EXPECT_EQ(porta.caminho().rfind("127.0.0.1:", 0), 0u) << porta.caminho();
    EXPECT_NE(porta.caminho(), "127.0.0.1:0");
    PortaRede outra;
    std::string erro;
    EXPECT_FALSE(outra.escuta(porta.caminho(), false, erro)) << "the same port twice";
    EXPECT_NE(erro.find(porta.caminho()), std::string::npos) << erro;
}

TEST_F(RedeTeste, RawEveryByteValueCrossesBothWays)
{
    abre();
    Cliente c(porta.caminho());
    ASSERT_TRUE(c.conectado());
    const Bytes todos = TodosOsBytes();
    c.envia(todos);
    // No aceita is needed first: the connection and the bytes wait in the kernel, and Serve's own
    // calls to espera take the client in. The data includes 0xFF, which must pass unchanged on a
    // raw line.
    EXPECT_EQ(Serve(porta, todos.size()), todos);
    porta.escreve(todos);
    EXPECT_EQ(c.recebe(500, todos.size()), todos);
}

TEST_F(RedeTeste, SecondClientIsRefusedInWordsAndTheFirstKeepsTheLine)
{
    abre();
    Cliente primeiro(porta.caminho());
    aceita();
    ASSERT_TRUE(porta.temCliente());
    Cliente segundo(porta.caminho());
    ASSERT_TRUE(segundo.conectado());   // the kernel accepts before the printer decides
    // Each call is a single turn, and ate must be at least 1 or Serve would return without a turn.
    // The loop stops once the refusal has been noted.
    for (int i = 0; i < 50 && !notou("refused"); ++i) Serve(porta, 1, 1);
    const Bytes texto = segundo.recebe(1000);
    EXPECT_EQ(std::string(texto.begin(), texto.end()), PortaRede::TextoOcupado);
    EXPECT_TRUE(segundo.fechado);
    // The loss callback is for a client that held the line; turning one away must not fire it.
    EXPECT_EQ(perdidos, 0);
    EXPECT_TRUE(notou("refused"));
    // The first one still talks, both ways.
    primeiro.envia(B({0x1B, 0x23}));
    EXPECT_EQ(Serve(porta, 2), B({0x1B, 0x23}));
    porta.escreve(B({0x06, 0x0D}));
    EXPECT_EQ(primeiro.recebe(500, 2), B({0x06, 0x0D}));
}

TEST_F(RedeTeste, ClientLeavingFreesTheLineForTheNext)
{
    abre();
    {
        Cliente c(porta.caminho());
        aceita();
        ASSERT_TRUE(porta.temCliente());
    }
    // The client went out of scope with the block above, and the port finds that out only while it
    // is being served.
    for (int i = 0; i < 50 && porta.temCliente(); ++i) Serve(porta, 1, 1);
    EXPECT_FALSE(porta.temCliente());
    EXPECT_EQ(perdidos, 1);
    porta.escreve(B({0x41}));   // to no one: dropped, not kept for the next client
    Cliente proximo(porta.caminho());
    aceita();
    ASSERT_TRUE(porta.temCliente());
    porta.escreve(B({0x42}));
    // Had the 0x41 been kept, it would arrive here ahead of the 0x42.
    EXPECT_EQ(proximo.recebe(500, 1), B({0x42}));
}

TEST_F(RedeTeste, HangingUpClosesTheClientAndKeepsListening)
{
    abre();
    Cliente c(porta.caminho());
    aceita();
    std::string erro;
    ASSERT_TRUE(porta.desliga(erro));
    EXPECT_FALSE(porta.temCliente());
    EXPECT_TRUE(c.recebe(500).empty());
    EXPECT_TRUE(c.fechado);
    EXPECT_EQ(perdidos, 0) << "the loop that hung up starts the session afresh itself";
    // Connecting again to the same address shows that only the client's connection was closed, not
    // the listening one.
    Cliente outro(porta.caminho());
    aceita();
    EXPECT_TRUE(porta.temCliente());
}

TEST_F(RedeTeste, Rfc2217NegotiationIsAnsweredAndDataIsUndoubled)
{
    abre(true);
    Cliente c(porta.caminho());
    // WILL COM-PORT-OPTION, WILL and DO BINARY, SET-BAUDRATE 19200, then data with an IAC doubled.
    c.envia(B({255, 251, 44, 255, 251, 0, 255, 253, 0, 255, 250, 44, 1, 0, 0, 0x4B, 0, 255, 240, 0x1B, 255, 255, 0x0D}));
    // Of the 23 bytes sent, 19 are negotiation and must not reach the printer; the last four
    // become three because 255 255 stands for one 0xFF.
    EXPECT_EQ(Serve(porta, 3), B({0x1B, 0xFF, 0x0D}));
    // WILL is answered with DO and DO with WILL, in the order asked. The baud reply carries
    // command 101, the request's 1 plus 100, and repeats 0x4B00, which is 19200.
    EXPECT_EQ(c.recebe(300), B({255, 253, 44, 255, 253, 0, 255, 251, 0, 255, 250, 44, 101, 0, 0, 0x4B, 0, 255, 240}));
    EXPECT_TRUE(notou("baud rate 19200"));
    // BINARY was agreed above, so only the 0xFF is doubled and the 0x0D gets no extra NUL: three
    // bytes become four.
    porta.escreve(B({0xFF, 0x0D, 0x00}));
    EXPECT_EQ(c.recebe(300, 4), B({0xFF, 0xFF, 0x0D, 0x00}));
}

TEST(ServidorPortaCom, AnswersEachSettingAsAServerDoes)
{
    // A value of 0 asks for the current baud rate, here 0x2580 or 9600, and leaves no note, unlike
    // a change. Data size 9 is not taken: the reply gives the 8 still in force. In the modem mask
    // row, 255 255 is a single doubled value.
    struct Caso {
        const char* nome;
        Bytes pedido, resposta;
        const char* nota;   // nullptr: nothing to say
    } casos[] = {
        {"baud", B({255, 250, 44, 1, 0, 0, 0x4B, 0, 255, 240}), B({255, 250, 44, 101, 0, 0, 0x4B, 0, 255, 240}), "baud rate 19200"},
        {"baud asked", B({255, 250, 44, 1, 0, 0, 0, 0, 255, 240}), B({255, 250, 44, 101, 0, 0, 0x25, 0x80, 255, 240}), nullptr},
        {"data size", B({255, 250, 44, 2, 7, 255, 240}), B({255, 250, 44, 102, 7, 255, 240}), "data size 7"},
        {"data size out of range", B({255, 250, 44, 2, 9, 255, 240}), B({255, 250, 44, 102, 8, 255, 240}), nullptr},
        {"parity", B({255, 250, 44, 3, 3, 255, 240}), B({255, 250, 44, 103, 3, 255, 240}), "parity E"},
        {"stop size", B({255, 250, 44, 4, 2, 255, 240}), B({255, 250, 44, 104, 2, 255, 240}), "stop size 2"},
        {"DTR on", B({255, 250, 44, 5, 8, 255, 240}), B({255, 250, 44, 105, 8, 255, 240}), "DTR on"},
        {"RTS off", B({255, 250, 44, 5, 12, 255, 240}), B({255, 250, 44, 105, 12, 255, 240}), "RTS off"},
        {"DTR asked", B({255, 250, 44, 5, 7, 255, 240}), B({255, 250, 44, 105, 9, 255, 240}), nullptr},
        {"RTS asked", B({255, 250, 44, 5, 10, 255, 240}), B({255, 250, 44, 105, 12, 255, 240}), nullptr},
        {"flow asked", B({255, 250, 44, 5, 0, 255, 240}), B({255, 250, 44, 105, 1, 255, 240}), nullptr},
        {"purge", B({255, 250, 44, 12, 3, 255, 240}), B({255, 250, 44, 112, 3, 255, 240}), nullptr},
        {"modem mask", B({255, 250, 44, 11, 255, 255, 255, 240}), B({255, 250, 44, 111, 255, 255, 255, 240}), nullptr},
        {"signature asked", B({255, 250, 44, 0, 255, 240}),
         B({255, 250, 44, 100, 'k', 't', '7', '7', '2', '-', 'e', 'm', 'u', 255, 240}), nullptr},
        {"client's signature", B({255, 250, 44, 0, 'x', 255, 240}), Bytes{}, nullptr},
        {"suspend", B({255, 250, 44, 8, 255, 240}), Bytes{}, nullptr},
        {"another option", B({255, 250, 24, 1, 255, 240}), Bytes{}, nullptr},
        {"an option refused", B({255, 251, 24}), B({255, 254, 24}), nullptr},
    };
    for (const Caso& c : casos) {
        // A fresh server for each row keeps the rows independent: "DTR asked" expects 9, off,
        // although an earlier row switched it on.
        ServidorPortaCom s;
        uint8_t dados[64];
        Bytes resposta;
        std::vector<std::string> notas;
        // The 0 is the count of data bytes: none of these requests may leak into the printer's
        // data.
        EXPECT_EQ(s.recebe(c.pedido.data(), c.pedido.size(), dados, resposta, notas), 0u) << c.nome;
        EXPECT_EQ(resposta, c.resposta) << c.nome;
        if (c.nota) {
            // Asserted, not just expected, because the next line reads notas[0].
            ASSERT_EQ(notas.size(), 1u) << c.nome;
            EXPECT_NE(notas[0].find(c.nota), std::string::npos) << c.nome << ": " << notas[0];
        } else {
            EXPECT_TRUE(notas.empty()) << c.nome;
        }
    }
}

TEST(ServidorPortaCom, EveryByteValueCrossesBothWaysWithAndWithoutBinary)
{
    const Bytes todos = TodosOsBytes();
    for (bool binario : {false, true}) {
        ServidorPortaCom s;
        Bytes resposta;
        std::vector<std::string> notas;
        uint8_t dados[1024];
        if (binario) {
            // WILL and DO together switch BINARY on in both directions, since the test checks
            // decoding and coding alike.
            const Bytes pede = B({255, 251, 0, 255, 253, 0});
            s.recebe(pede.data(), pede.size(), dados, resposta, notas);
        }
        // The client codes as Telnet wants: IAC doubled, and CR NUL where BINARY is off.
        Bytes fio;
        // With BINARY off, fio has 258 bytes: 256 values, a second 0xFF and a NUL after 0x0D. With
        // it on, there is no NUL and it has 257.
        for (uint8_t b : todos) {
            fio.push_back(b);
            if (b == 0xFF) fio.push_back(0xFF);
            if (b == 0x0D && !binario) fio.push_back(0x00);
        }
        // Cut anywhere: an IAC pair split between two reads still makes one byte.
        const std::size_t meio = std::size_t(std::find(fio.begin(), fio.end(), 0xFF) - fio.begin()) + 1;
        // meio falls just after the first 0xFF, so this call ends on half a pair and the server
        // must remember it until the next one.
        std::size_t n = s.recebe(fio.data(), meio, dados, resposta, notas);
        n += s.recebe(fio.data() + meio, fio.size() - meio, dados + n, resposta, notas);
        EXPECT_EQ(Bytes(dados, dados + n), todos) << "binary " << binario;
        Bytes saida;
        // Coding the same bytes must give exactly what the client sent, so the two directions
        // follow the same rules in each mode.
        s.codifica(todos, saida);
        EXPECT_EQ(saida, fio) << "binary " << binario;
    }
}
