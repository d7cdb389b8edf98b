// The socket services a network port needs, behind one interface: POSIX
// sockets, Winsock, and a simulated network for tests. Only outgoing TCP
// connections: the library never listens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kt772 {

// A connected socket: a file descriptor, a Winsock SOCKET, or a simulated id.
using Soquete = std::intptr_t;
inline constexpr Soquete SoqueteInvalido = -1;

// One address a name resolved to, as the system gave it.
struct EnderecoRede {
    std::string texto;             // "192.0.2.7:4001", "[2001:db8::1]:4001"
    std::vector<uint8_t> dados;    // the system's socket address
    int familia = 0;               // the system's address family
};

// Failures the network port finds itself, which the system names with codes
// of its own (errno, GetLastError).
enum class FalhaRede : uint8_t {
    NomeDesconhecido,  // the name resolves to nothing
    TempoEsgotado,     // no connection or no answer within the bound
    FechadaPeloPar,    // the peer closed the connection
    SemOpcao,          // the server refused RFC 2217's option
    RespostaErrada,    // the server answered a setting with another value
};

class ServicosRede {
public:
    virtual ~ServicosRede() = default;
    // The addresses of host (a name, an IPv4 or an IPv6 address without
    // brackets) for TCP port porta, in the system's order. False when there
    // are none: the reason in the system's error code, and in words in motivo.
    virtual bool resolve(const std::string& host, uint16_t porta, std::vector<EnderecoRede>& enderecos,
                         std::string& motivo) = 0;
    // A TCP connection to endereco within limiteMs, TCP_NODELAY, non-blocking
    // from then on; SoqueteInvalido with the system's reason on failure.
    virtual Soquete conecta(const EnderecoRede& endereco, uint32_t limiteMs) = 0;
    // Never waits: what the system takes now (enviados may be less than n, 0
    // included). False when the connection failed.
    virtual bool envia(Soquete, const uint8_t* dados, uint32_t n, uint32_t& enviados) = 0;
    // Never waits: what is there (possibly nothing). False when the connection
    // failed or the peer closed it (FechadaPeloPar's code then).
    virtual bool recebe(Soquete, uint8_t* destino, uint32_t maximo, uint32_t& lidos) = 0;
    // Waits at most ms for the socket to have bytes to read (escrita false) or
    // room to write (escrita true); true as soon as it has. A failed
    // connection counts as ready: the next call reports it.
    virtual bool aguarda(Soquete, bool escrita, uint32_t ms) = 0;
    // Milliseconds of a clock that only goes forward.
    virtual uint64_t agora() = 0;
    virtual void fecha(Soquete) = 0;
    // The system's code for a failure of the port's own.
    virtual int32_t codigo(FalhaRede) = 0;
};

// The services in use: the platform's own (test programs can install others).
ServicosRede& Rede();

// The platform's own implementation, defined in the platform's source file.
ServicosRede& RedeDaPlataforma();

} // namespace kt772
