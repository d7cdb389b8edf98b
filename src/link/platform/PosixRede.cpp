// POSIX socket services of the network port.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "link/platform/PosixFalhaRede.h"
#include "link/platform/ServicosRede.h"

namespace kt772 {
namespace {

#ifdef MSG_NOSIGNAL
constexpr int SemSinal = MSG_NOSIGNAL;  // a peer gone must not kill the application with SIGPIPE
#else
constexpr int SemSinal = 0;
#endif

int64_t AgoraMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::string TextoEndereco(const sockaddr* a)
{
    char texto[INET6_ADDRSTRLEN] = {};
    if (a->sa_family == AF_INET6) {
        const auto* a6 = reinterpret_cast<const sockaddr_in6*>(a);
        inet_ntop(AF_INET6, &a6->sin6_addr, texto, sizeof texto);
        return "[" + std::string(texto) + "]:" + std::to_string(ntohs(a6->sin6_port));
    }
    const auto* a4 = reinterpret_cast<const sockaddr_in*>(a);
    inet_ntop(AF_INET, &a4->sin_addr, texto, sizeof texto);
    return std::string(texto) + ":" + std::to_string(ntohs(a4->sin_port));
}

// The resolver's codes are not errno values: the nearest one, so that
// strerror says it in words.
int ErrnoDoResolvedor(int r)
{
    switch (r) {
    case EAI_AGAIN: return EAGAIN;
    case EAI_MEMORY: return ENOMEM;
    case EAI_SYSTEM: return errno != 0 ? errno : EIO;
    default: return ENXIO;  // "No such device or address"
    }
}

// Fails the way a call does: -1 with errno, the descriptor closed.
Soquete Falha(int fd, int codigo)
{
    close(fd);
    errno = codigo;
    return SoqueteInvalido;
}

class RedePosix final : public ServicosRede {
public:
    bool resolve(const std::string& host, uint16_t porta, std::vector<EnderecoRede>& enderecos,
                 std::string& motivo) override
    {
        addrinfo pedido {};
        pedido.ai_family = AF_UNSPEC;
        pedido.ai_socktype = SOCK_STREAM;
        pedido.ai_protocol = IPPROTO_TCP;
        pedido.ai_flags = AI_NUMERICSERV;
        addrinfo* lista = nullptr;
        const std::string servico = std::to_string(porta);
        errno = 0;
        const int r = getaddrinfo(host.c_str(), servico.c_str(), &pedido, &lista);
        if (r != 0) {
            const int codigo = ErrnoDoResolvedor(r);
            motivo = gai_strerror(r);
            errno = codigo;
            return false;
        }
        for (const addrinfo* a = lista; a != nullptr; a = a->ai_next) {
            if (a->ai_family != AF_INET && a->ai_family != AF_INET6) continue;
            EnderecoRede e;
            e.texto = TextoEndereco(a->ai_addr);
            const auto* b = reinterpret_cast<const uint8_t*>(a->ai_addr);
            e.dados.assign(b, b + a->ai_addrlen);
            e.familia = a->ai_family;
            enderecos.push_back(std::move(e));
        }
        freeaddrinfo(lista);
        if (enderecos.empty()) {
            motivo = "no IPv4 or IPv6 address";
            errno = ENXIO;
            return false;
        }
        return true;
    }

    Soquete conecta(const EnderecoRede& endereco, uint32_t limiteMs) override
    {
        const int fd = socket(endereco.familia, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
        if (fd < 0) return SoqueteInvalido;
        const int sim = 1;
        // Each frame leaves at once: no waiting to fill a segment.
        if (setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim) != 0) return Falha(fd, errno);
        const auto* a = reinterpret_cast<const sockaddr*>(endereco.dados.data());
        if (connect(fd, a, static_cast<socklen_t>(endereco.dados.size())) == 0) return fd;
        if (errno != EINPROGRESS) return Falha(fd, errno);

        const int64_t prazo = AgoraMs() + limiteMs;
        for (;;) {
            const int64_t resta = prazo - AgoraMs();
            if (resta <= 0) return Falha(fd, ETIMEDOUT);
            pollfd p {fd, POLLOUT, 0};
            const int r = poll(&p, 1, static_cast<int>(resta));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return Falha(fd, errno);
            if (r == 0) continue;  // the deadline is checked above
            int erro = 0;
            socklen_t n = sizeof erro;
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &n) != 0) return Falha(fd, errno);
            if (erro != 0) return Falha(fd, erro);
            return fd;
        }
    }

    bool envia(Soquete s, const uint8_t* dados, uint32_t n, uint32_t& enviados) override
    {
        enviados = 0;
        ssize_t r;
        do {
            r = send(static_cast<int>(s), dados, n, SemSinal | MSG_DONTWAIT);
        } while (r < 0 && errno == EINTR);
        if (r >= 0) {
            enviados = static_cast<uint32_t>(r);
            return true;
        }
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }

    bool recebe(Soquete s, uint8_t* destino, uint32_t maximo, uint32_t& lidos) override
    {
        lidos = 0;
        if (maximo == 0) return true;  // a read of 0 bytes would look like a close
        ssize_t r;
        do {
            r = recv(static_cast<int>(s), destino, maximo, MSG_DONTWAIT);
        } while (r < 0 && errno == EINTR);
        if (r > 0) {
            lidos = static_cast<uint32_t>(r);
            return true;
        }
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (r == 0) errno = ECONNRESET;  // closed by the peer: no call failed, yet the link is gone
        return false;
    }

    bool aguarda(Soquete s, bool escrita, uint32_t ms) override
    {
        const int64_t prazo = AgoraMs() + ms;
        for (;;) {
            const int64_t resta = prazo - AgoraMs();
            pollfd p {static_cast<int>(s), static_cast<short>(escrita ? POLLOUT : POLLIN), 0};
            const int r = poll(&p, 1, resta > 0 ? static_cast<int>(resta) : 0);
            if (r > 0) return true;
            if (r == 0 || errno != EINTR) return false;
        }
    }

    uint64_t agora() override { return static_cast<uint64_t>(AgoraMs()); }

    void fecha(Soquete s) override
    {
        // What the peer sent and no one read would make close reset the
        // connection, and the peer might then drop our last bytes: take it,
        // then close our side in order.
        uint8_t resto[512];
        while (recv(static_cast<int>(s), resto, sizeof resto, MSG_DONTWAIT) > 0) {
        }
        shutdown(static_cast<int>(s), SHUT_WR);
        close(static_cast<int>(s));
    }

    int32_t codigo(FalhaRede f) override
    {
        return CodigoFalhaPosix(f);
    }
};

} // namespace

ServicosRede& RedeDaPlataforma()
{
    static RedePosix rede;
    return rede;
}

} // namespace kt772
