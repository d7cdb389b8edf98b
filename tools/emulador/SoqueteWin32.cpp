// The network line's sockets on Windows: Winsock 2, started at first use.
#include "Soquete.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include "ErroWindows.h"

namespace kt772emu::soquete {
namespace {

std::string TextoErro(int erro) { return kt772::TextoErroWindows(erro, "socket error"); }

// Called by Escuta before any other socket call; the remaining functions work on sockets that come
// from there.
bool Inicia(std::string& erro)
{
    // The static initialiser runs WSAStartup once, at the first call. Its result is kept, so a
    // failed start is reported again by later calls without another try.
    static int resultado = [] {
        WSADATA dados;
        return WSAStartup(MAKEWORD(2, 2), &dados);
    }();
    // WSAStartup returns its error code directly; WSAGetLastError can't be relied on when Winsock
    // did not start.
    if (resultado != 0) erro = "Winsock: " + TextoErro(resultado);
    return resultado == 0;
}

// The numeric flags keep getnameinfo from looking names up, which could block. If it fails, the
// initial "?" and "0" remain.
std::string Nome(const sockaddr* a, int tamanho)
{
    char host[NI_MAXHOST] = "?", porta[NI_MAXSERV] = "0";
    getnameinfo(a, tamanho, host, sizeof host, porta, sizeof porta, NI_NUMERICHOST | NI_NUMERICSERV);
    return a->sa_family == AF_INET6 ? std::string("[") + host + "]:" + porta : std::string(host) + ":" + porta;
}

bool NaoBloqueia(SOCKET s)
{
    u_long sim = 1;
    return ioctlsocket(s, FIONBIO, &sim) == 0;
}

// Errors that mean "not now" rather than a lost connection; Recebe and Envia turn them into 0.
bool Temporario(int erro) { return erro == WSAEWOULDBLOCK || erro == WSAEINTR || erro == WSAEINPROGRESS; }

} // namespace

Descritor Escuta(const std::string& host, const std::string& porta, std::string& nome, std::string& erro)
{
    if (!Inicia(erro)) return Nenhum;
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    dica.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* lista = nullptr;
    const int r = getaddrinfo(host.c_str(), porta.c_str(), &dica, &lista);
    // On Windows getaddrinfo returns Winsock error codes, so they go through the same text
    // function as the others.
    if (r != 0) { erro = TextoErro(r); return Nenhum; }
    SOCKET s = INVALID_SOCKET;
    erro = "no address";
    for (addrinfo* a = lista; a; a = a->ai_next) {
        s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s == INVALID_SOCKET) { erro = TextoErro(WSAGetLastError()); continue; }
        // Windows lets a second program bind the same port unless told not to.
        const BOOL sim = TRUE;
        setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&sim), sizeof sim);
        // The chain stops at the first call that fails, so the error read next belongs to that
        // call. It is read before closesocket, which may replace it.
        if (NaoBloqueia(s) && bind(s, a->ai_addr, int(a->ai_addrlen)) == 0 && listen(s, 4) == 0) break;
        erro = TextoErro(WSAGetLastError());
        closesocket(s);
        s = INVALID_SOCKET;
    }
    freeaddrinfo(lista);
    if (s == INVALID_SOCKET) return Nenhum;
    sockaddr_storage ligado{};
    int tamanho = sizeof ligado;
    // With port "0" the system picks the number at bind; this reads it back for nome.
    getsockname(s, reinterpret_cast<sockaddr*>(&ligado), &tamanho);
    nome = Nome(reinterpret_cast<sockaddr*>(&ligado), tamanho);
    return Descritor(s);
}

Descritor Aceita(Descritor escuta, std::string& par)
{
    sockaddr_storage a{};
    int tamanho = sizeof a;
    const SOCKET s = accept(SOCKET(escuta), reinterpret_cast<sockaddr*>(&a), &tamanho);
    if (s == INVALID_SOCKET) return Nenhum;
    // accept takes no flags as accept4 does on Linux, so the mode is set in a call of its own.
    NaoBloqueia(s);
    const BOOL sim = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&sim), sizeof sim);
    par = Nome(reinterpret_cast<sockaddr*>(&a), tamanho);
    return Descritor(s);
}

long Recebe(Descritor s, uint8_t* destino, std::size_t maximo, std::string& razao)
{
    // recv takes an int length, so a request is cut to 1 MiB: for a buffer of 3,000,000 bytes it
    // asks for 1,048,576. maximo must be above 0, since a result of 0 is taken as the peer's
    // close.
    const int n = recv(SOCKET(s), reinterpret_cast<char*>(destino), int(maximo > 1 << 20 ? 1 << 20 : maximo), 0);
    if (n > 0) return n;
    if (n < 0 && Temporario(WSAGetLastError())) return 0;
    razao = n == 0 ? "" : TextoErro(WSAGetLastError());
    return -1;
}

long Envia(Descritor s, const uint8_t* dados, std::size_t n, std::string& razao)
{
    // The same cut applies to sending, so the count returned can be below n even when the socket
    // has room. The caller goes on from that count.
    const int r = send(SOCKET(s), reinterpret_cast<const char*>(dados), int(n > 1 << 20 ? 1 << 20 : n), 0);
    if (r >= 0) return r;
    if (Temporario(WSAGetLastError())) return 0;
    razao = TextoErro(WSAGetLastError());
    return -1;
}

bool Espera(Descritor escuta, Descritor conexao, bool ler, bool escrever, int ms, Prontos& prontos)
{
    prontos = {};
    // select overwrites the sets, leaving in them the sockets that are ready, so they are built
    // anew at each call.
    fd_set leitura, escrita, excecao;
    FD_ZERO(&leitura);
    FD_ZERO(&escrita);
    FD_ZERO(&excecao);
    FD_SET(SOCKET(escuta), &leitura);
    if (conexao != Nenhum) {
        // A close or a reset shows as readable, so it waits, as data does, until the printer reads again.
        if (ler) FD_SET(SOCKET(conexao), &leitura);
        FD_SET(SOCKET(conexao), &excecao);
        if (escrever) FD_SET(SOCKET(conexao), &escrita);
    }
    // Splits the wait into seconds and microseconds: 1500 ms becomes 1 and 500,000. ms must not be
    // negative, as select refuses a negative time.
    timeval prazo{ms / 1000, (ms % 1000) * 1000};
    // Winsock ignores the first argument. When the time runs out the sets come back empty, so the
    // flags below are false and the call still returns true.
    const int r = select(0, &leitura, &escrita, &excecao, &prazo);
    if (r == SOCKET_ERROR) return false;
    prontos.conexao = FD_ISSET(SOCKET(escuta), &leitura) != 0;
    if (conexao != Nenhum) {
        prontos.leitura = FD_ISSET(SOCKET(conexao), &leitura) || FD_ISSET(SOCKET(conexao), &excecao);
        prontos.escrita = FD_ISSET(SOCKET(conexao), &escrita) != 0;
    }
    return true;
}

// Nenhum is accepted and ignored, so a caller may close without checking whether it has a
// connection.
void Fecha(Descritor s)
{
    if (s != Nenhum) closesocket(SOCKET(s));
}

} // namespace kt772emu::soquete
