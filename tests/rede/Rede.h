// The network tests' fixtures: free loopback ports, sockets, and a slow link
// (the benchmarks use it too). Ser2net.h has the server.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kt772rede {

using Bytes = std::vector<uint8_t>;
using Relogio = std::chrono::steady_clock;

inline std::string Conteudo(const std::string& caminho)
{
    std::ifstream f(caminho);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline Bytes TodosOsBytes()
{
    Bytes b;
    for (int i = 0; i < 256; ++i) b.push_back(uint8_t(i));
    return b;
}

inline std::string PastaTemporaria()
{
    char modelo[] = "/tmp/kt772-rede.XXXXXX";
    return mkdtemp(modelo) ? modelo : "";
}

// A loopback port free now (the kernel's choice), for a server that needs its
// port written in its settings.
inline int PortaLivre()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
}

// Whether something listens on 127.0.0.1:porta, read from /proc without connecting
// (a connection to ser2net opens its device).
inline bool Escutando(int porta)
{
    std::ifstream f("/proc/net/tcp");
    std::string linha;
    char procurado[32];
    std::snprintf(procurado, sizeof procurado, "0100007F:%04X", porta);
    while (std::getline(f, linha)) {
        std::istringstream l(linha);
        std::string n, local, remoto, estado;
        l >> n >> local >> remoto >> estado;
        if (local == procurado && estado == "0A") return true;
    }
    return false;
}

inline int Conecta(int porta)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) { close(s); return -1; }
    const int sim = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
    return s;
}

// What arrives on fd until ms pass with nothing new, or ate bytes came.
inline Bytes Recebe(int fd, int ms, std::size_t ate = SIZE_MAX)
{
    Bytes b;
    pollfd p{fd, POLLIN, 0};
    while (b.size() < ate && poll(&p, 1, ms) > 0) {
        uint8_t t[4096];
        const ssize_t n = read(fd, t, sizeof t);
        if (n <= 0) break;
        b.insert(b.end(), t, t + n);
    }
    return b;
}

inline bool EnviaTudo(int fd, const Bytes& b)
{
    std::size_t feito = 0;
    while (feito < b.size()) {
        const ssize_t n = write(fd, b.data() + feito, b.size() - feito);
        if (n <= 0) return false;
        feito += std::size_t(n);
    }
    return true;
}

// A slow link: accepts on its own loopback port and passes every byte to
// destino after atraso, each way, as a long cable or a satellite hop would.
class Atrasador {
public:
    Atrasador(int destino, std::chrono::milliseconds atraso) : destino_(destino), atraso_(atraso)
    {
        escuta_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(escuta_, 4);
        getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
        porta = ntohs(a.sin_port);
        fio_ = std::thread([this] { roda(); });
    }
    ~Atrasador()
    {
        parar_ = true;
        fio_.join();
        close(escuta_);
    }
    int porta = 0;

private:
    struct Pedaco {
        Relogio::time_point quando;
        Bytes bytes;
    };
    void roda()
    {
        int lados[2] = {-1, -1};   // the client, the server
        std::deque<Pedaco> filas[2];   // what goes to lados[i]
        while (!parar_) {
            pollfd p[3] = {{escuta_, POLLIN, 0}, {lados[0], POLLIN, 0}, {lados[1], POLLIN, 0}};
            poll(p, 3, 5);
            if (p[0].revents & POLLIN) {
                const int c = accept(escuta_, nullptr, nullptr);
                if (lados[0] >= 0) close(c);
                else {
                    lados[0] = c;
                    lados[1] = Conecta(destino_);
                    const int sim = 1;
                    setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
                }
            }
            for (int i = 0; i < 2; ++i) {
                if (lados[i] < 0 || !(p[1 + i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                uint8_t b[4096];
                const ssize_t n = read(lados[i], b, sizeof b);
                if (n <= 0) {   // one side gone: both go, as on a cut cable
                    close(lados[0]);
                    close(lados[1]);
                    lados[0] = lados[1] = -1;
                    filas[0].clear();
                    filas[1].clear();
                    break;
                }
                filas[1 - i].push_back({Relogio::now() + atraso_, Bytes(b, b + n)});
            }
            for (int i = 0; i < 2; ++i)
                while (lados[i] >= 0 && !filas[i].empty() && filas[i].front().quando <= Relogio::now()) {
                    EnviaTudo(lados[i], filas[i].front().bytes);
                    filas[i].pop_front();
                }
        }
        if (lados[0] >= 0) close(lados[0]);
        if (lados[1] >= 0) close(lados[1]);
    }
    int destino_;
    std::chrono::milliseconds atraso_;
    int escuta_ = -1;
    std::atomic<bool> parar_{false};
    std::thread fio_;
};

} // namespace kt772rede
