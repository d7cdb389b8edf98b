/*
 * Implements the network line's socket calls over POSIX sockets. Escuta opens the listening
 * socket, Espera waits on it and on the one connection, Aceita takes a client, and Recebe and
 * Envia move bytes without blocking. They turn errno into the three outcomes callers work with: a
 * count, 0 for "not now" and -1 for the end of the connection. No state is kept between calls; the
 * caller owns the descriptors and gives them to Fecha.
 */
#include "Soquete.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kt772emu::soquete {
namespace {

// A family other than IPv6 is read as IPv4. The brackets keep the colons of an IPv6 address apart
// from the one before the port.
std::string Nome(const sockaddr* a)
{
    char host[INET6_ADDRSTRLEN] = "?";
    unsigned porta = 0;
    if (a->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(a);
        inet_ntop(AF_INET6, &v6->sin6_addr, host, sizeof host);
        porta = ntohs(v6->sin6_port);
        return std::string("[") + host + "]:" + std::to_string(porta);
    }
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(a);
    inet_ntop(AF_INET, &v4->sin_addr, host, sizeof host);
    porta = ntohs(v4->sin_port);
    return std::string(host) + ":" + std::to_string(porta);
}

} // namespace

// Tries the resolved addresses in turn and keeps the first that both binds and listens. Success is
// told by the return value: erro is filled in along the way and may hold text even then.
Descritor Escuta(const std::string& host, const std::string& porta, std::string& nome, std::string& erro)
{
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    dica.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* lista = nullptr;
    const int r = getaddrinfo(host.c_str(), porta.c_str(), &dica, &lista);
    if (r != 0) { erro = gai_strerror(r); return Nenhum; }
    int s = -1;
    erro = "no address";
    for (addrinfo* a = lista; a; a = a->ai_next) {
        s = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) { erro = std::strerror(errno); continue; }
        const int sim = 1;
        // A restarted printer takes its port back at once, past the last client's TIME_WAIT.
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
        if (bind(s, a->ai_addr, a->ai_addrlen) == 0 && listen(s, 4) == 0) break;
        // errno is read before close, which may change it.
        erro = std::strerror(errno);
        close(s);
        s = -1;
    }
    freeaddrinfo(lista);
    if (s < 0) return Nenhum;
    sockaddr_storage ligado{};
    socklen_t tamanho = sizeof ligado;
    // Asks the system for the bound address, since with port "0" the number is chosen at bind.
    getsockname(s, reinterpret_cast<sockaddr*>(&ligado), &tamanho);
    nome = Nome(reinterpret_cast<sockaddr*>(&ligado));
    return s;
}

Descritor Aceita(Descritor escuta, std::string& par)
{
    sockaddr_storage a{};
    socklen_t tamanho = sizeof a;
    // On Linux an accepted socket does not inherit the listener's non-blocking mode, so the flags
    // are given again.
    const int s = accept4(int(escuta), reinterpret_cast<sockaddr*>(&a), &tamanho, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (s < 0) return Nenhum;
    const int sim = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);   // replies are short and timed
    par = Nome(reinterpret_cast<sockaddr*>(&a));
    return s;
}

long Recebe(Descritor s, uint8_t* destino, std::size_t maximo, std::string& razao)
{
    // maximo must be above 0, because recv also returns 0 for an empty buffer and 0 is taken here
    // as the peer's close.
    const ssize_t n = recv(int(s), destino, maximo, 0);
    if (n > 0) return long(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
    razao = n == 0 ? "" : std::strerror(errno);
    return -1;
}

long Envia(Descritor s, const uint8_t* dados, std::size_t n, std::string& razao)
{
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed raises SIGPIPE, which by
    // default ends the process. The count may be less than n; the rest is for the caller to send
    // again.
    const ssize_t r = send(int(s), dados, n, MSG_NOSIGNAL);
    if (r >= 0) return long(r);
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
    razao = std::strerror(errno);
    return -1;
}

bool Espera(Descritor escuta, Descritor conexao, bool ler, bool escrever, int ms, Prontos& prontos)
{
    prontos = {};
    pollfd p[2] = {{int(escuta), POLLIN, 0}, {int(conexao), short((ler ? POLLIN : 0) | (escrever ? POLLOUT : 0)), 0}};
    // With no connection just the first entry is polled. poll reports errors and hang-ups even for
    // an entry that asks for no events.
    const int r = poll(p, conexao == Nenhum ? 1 : 2, ms);
    // A signal that interrupts the wait counts as a wait with nothing ready, not as a failure.
    if (r < 0) return errno == EINTR;
    prontos.conexao = (p[0].revents & POLLIN) != 0;
    if (conexao != Nenhum) {
        // A close or an error is reported even when not reading: it ends the connection.
        prontos.leitura = (p[1].revents & (POLLERR | POLLHUP)) != 0 || (ler && (p[1].revents & POLLIN) != 0);
        prontos.escrita = (p[1].revents & POLLOUT) != 0;
    }
    return true;
}

void Fecha(Descritor s)
{
    if (s != Nenhum) close(int(s));
}

} // namespace kt772emu::soquete
