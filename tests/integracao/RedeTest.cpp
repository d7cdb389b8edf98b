// The POSIX socket services and the network port on the loopback, real
// sockets and real time: a refusal, a listener whose queue is full, a peer
// that resets, every address of a name.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "GanchosTeste.h"
#include "kt772.h"
#include "link/platform/ServicosRede.h"

namespace kt772 {
namespace {

using Relogio = std::chrono::steady_clock;

int64_t MsDesde(Relogio::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - t).count();
}

// A listening socket on an ephemeral port of the loopback.
struct Escuta {
    int fd = -1;
    uint16_t porta = 0;

    explicit Escuta(int familia = AF_INET, int fila = 4)
    {
        fd = socket(familia, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        sockaddr_storage a {};
        socklen_t n = 0;
        if (familia == AF_INET6) {
            auto* a6 = reinterpret_cast<sockaddr_in6*>(&a);
            a6->sin6_family = AF_INET6;
            a6->sin6_addr = in6addr_loopback;
            n = sizeof *a6;
        } else {
            auto* a4 = reinterpret_cast<sockaddr_in*>(&a);
            a4->sin_family = AF_INET;
            a4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            n = sizeof *a4;
        }
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), n) != 0 || listen(fd, fila) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
            close(fd);
            fd = -1;
            return;
        }
        porta = ntohs(familia == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&a)->sin6_port
                                          : reinterpret_cast<sockaddr_in*>(&a)->sin_port);
    }
    ~Escuta()
    {
        if (fd >= 0) close(fd);
    }
    int aceita() const { return accept4(fd, nullptr, nullptr, SOCK_CLOEXEC); }
};

// A client socket of the test's own, connected to porta on 127.0.0.1.
int Conecta(uint16_t porta)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(porta);
    connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return fd;
}

// Closes with RST instead of FIN.
void Reinicia(int fd)
{
    const linger l {1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    close(fd);
}

std::string Texto(uint16_t porta) { return std::to_string(porta); }

TEST(RedePosix, NothingListeningIsRefusedAtOnce)
{
    uint16_t porta = 0;
    {
        Escuta livre;  // an ephemeral port, free again once closed
        ASSERT_GE(livre.fd, 0);
        porta = livre.porta;
    }
    const std::string texto = "tcp://127.0.0.1:" + Texto(porta);
    const auto inicio = Relogio::now();
    errno = 0;
    EXPECT_EQ(VEL_AbreSerial(texto.c_str()), -1);
    EXPECT_EQ(errno, ECONNREFUSED);
    EXPECT_LT(MsDesde(inicio), 1000);
}

// A listener whose queue is full completes no handshake: the connect ends
// at its bound.
TEST(RedePosix, AListenerThatNeverAcceptsEndsAtTheConnectBound)
{
    Escuta cheia(AF_INET, 0);
    ASSERT_GE(cheia.fd, 0);
    std::vector<int> enchem;
    for (int i = 0; i < 4; ++i) enchem.push_back(Conecta(cheia.porta));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    ServicosRede& rede = RedeDaPlataforma();
    std::vector<EnderecoRede> enderecos;
    std::string motivo;
    ASSERT_TRUE(rede.resolve("127.0.0.1", cheia.porta, enderecos, motivo)) << motivo;
    ASSERT_EQ(enderecos.size(), 1u);
    EXPECT_EQ(enderecos[0].texto, "127.0.0.1:" + Texto(cheia.porta));
    const auto inicio = Relogio::now();
    errno = 0;
    EXPECT_EQ(rede.conecta(enderecos[0], 300), SoqueteInvalido);
    EXPECT_EQ(errno, ETIMEDOUT);
    const int64_t ms = MsDesde(inicio);
    EXPECT_GE(ms, 290);
    EXPECT_LT(ms, 800);
    for (int fd : enchem) close(fd);
}

TEST(RedePosix, APeerThatResetsOrClosesEndsTheReceives)
{
    for (bool reinicia : {true, false}) {
        SCOPED_TRACE(reinicia ? "RST" : "FIN");
        Escuta escuta;
        ASSERT_GE(escuta.fd, 0);
        ServicosRede& rede = RedeDaPlataforma();
        std::vector<EnderecoRede> enderecos;
        std::string motivo;
        ASSERT_TRUE(rede.resolve("127.0.0.1", escuta.porta, enderecos, motivo));
        const Soquete s = rede.conecta(enderecos[0], 1000);
        ASSERT_NE(s, SoqueteInvalido);
        const int par = escuta.aceita();
        ASSERT_GE(par, 0);
        ASSERT_EQ(send(par, "OK", 2, 0), 2);
        ASSERT_TRUE(rede.aguarda(s, false, 1000));
        uint8_t b[8];
        uint32_t n = 0;
        ASSERT_TRUE(rede.recebe(s, b, sizeof b, n));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(b), n), "OK");
        EXPECT_TRUE(rede.recebe(s, b, sizeof b, n)) << "nothing yet is no failure";
        EXPECT_EQ(n, 0u);
        if (reinicia) Reinicia(par);
        else close(par);
        ASSERT_TRUE(rede.aguarda(s, false, 1000));
        errno = 0;
        EXPECT_FALSE(rede.recebe(s, b, sizeof b, n));
        EXPECT_EQ(errno, ECONNRESET);
        // A send to the gone peer fails too, and kills no one with SIGPIPE.
        uint32_t enviados = 0;
        bool falhou = false;
        for (int i = 0; i < 3 && !falhou; ++i) {
            falhou = !rede.envia(s, b, 1, enviados);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_TRUE(falhou);
        rede.fecha(s);
    }
}

// The whole port: a reply cut by a reset ends VEL_Envia at the next poll with
// the system's reason, the earlier block kept.
TEST(RedePosix, ResetMidReplyEndsTheExchangeKeepingEarlierBlocks)
{
    Escuta escuta;
    ASSERT_GE(escuta.fd, 0);
    std::thread servidor([&] {
        const int par = escuta.aceita();
        if (par < 0) return;
        char quadro[16];
        // First frame: one whole reply. Second: half of one, then a reset.
        if (recv(par, quadro, sizeof quadro, 0) > 0) send(par, "FIRST", 5, 0);
        if (recv(par, quadro, sizeof quadro, 0) > 0) {
            // Half a reply that keeps coming, a byte every 30 ms, so that no poll
            // sees the pause that would end it as a block of its own.
            for (int i = 0; i < 5; ++i) {
                send(par, "H", 1, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        }
        Reinicia(par);
    });
    const std::string texto = "tcp://127.0.0.1:" + Texto(escuta.porta);
    ASSERT_EQ(VEL_AbreSerial(texto.c_str()), 1);
    const char q[] = {0x1B, 0x50};
    ASSERT_EQ(VEL_Envia(q, 2, '1'), 1);
    const int32_t codigo = VEL_Erro();
    const auto inicio = Relogio::now();
    errno = 0;
    EXPECT_EQ(VEL_Envia(q, 2, '2'), -1);
    EXPECT_EQ(errno, ECONNRESET);
    EXPECT_EQ(VEL_Erro(), codigo);
    EXPECT_LT(MsDesde(inicio), 150 + 100 + 150);
    EXPECT_EQ(VEL_Status(), 1);
    char bloco[16] = {};
    EXPECT_EQ(VEL_Resposta(bloco, sizeof bloco), 5);
    EXPECT_STREQ(bloco, "FIRST");
    EXPECT_EQ(VEL_FechaSerial(), 1);
    servidor.join();
}

// "localhost" may give ::1 before 127.0.0.1: with a listener on 127.0.0.1
// only, the refusal of the first address is no failure of the open.
TEST(RedePosix, EveryAddressOfTheNameIsTried)
{
    Escuta escuta;
    ASSERT_GE(escuta.fd, 0);
    const std::string texto = "tcp://localhost:" + Texto(escuta.porta);
    ASSERT_EQ(VEL_AbreSerial(texto.c_str()), 1);
    const int par = escuta.aceita();
    EXPECT_GE(par, 0);
    EXPECT_EQ(VEL_FechaSerial(), 1);
    if (par >= 0) close(par);
}

TEST(RedePosix, BracketedIpv6Address)
{
    Escuta escuta(AF_INET6);
    if (escuta.fd < 0) GTEST_SKIP() << "no IPv6 loopback here";
    const std::string texto = "tcp://[::1]:" + Texto(escuta.porta);
    ASSERT_EQ(VEL_AbreSerial(texto.c_str()), 1);
    const int par = escuta.aceita();
    ASSERT_GE(par, 0);
    const char q[] = {0x1B, 0x50};
    EXPECT_EQ(VEL_Envia(q, 2, '0'), 1);
    char recebido[4] = {};
    EXPECT_EQ(recv(par, recebido, sizeof recebido, 0), 2);
    EXPECT_EQ(std::memcmp(recebido, q, 2), 0);
    EXPECT_EQ(VEL_FechaSerial(), 1);
    close(par);
}

TEST(RedePosix, ANameThatDoesNotResolveSaysSo)
{
    errno = 0;
    // .invalid never resolves (RFC 6761), and without a network fails at once.
    EXPECT_EQ(VEL_AbreSerial("tcp://impressora.invalid:4001"), -1);
    EXPECT_EQ(errno, ENXIO);
    EXPECT_STREQ(std::strerror(errno), "No such device or address");
}

} // namespace
} // namespace kt772
