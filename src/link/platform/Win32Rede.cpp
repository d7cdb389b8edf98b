// Winsock services of the network port. The DLL imports only KERNEL32 and
// msvcrt: ws2_32.dll is loaded at the first network open, from the system's
// folder alone (never the application's), and kept for the process's life.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <string>

#include "link/platform/ServicosRede.h"
#include "link/platform/Win32Sistema.h"

namespace kt772 {
namespace {

static_assert(sizeof(Soquete) >= sizeof(SOCKET), "a SOCKET must fit in a Soquete");

// The functions of ws2_32.dll the port calls, looked up once.
struct Winsock {
    decltype(&::WSAStartup) inicia = nullptr;
    decltype(&::getaddrinfo) resolve = nullptr;
    decltype(&::freeaddrinfo) liberaResolucao = nullptr;
    decltype(&::WSAAddressToStringA) textoEndereco = nullptr;
    decltype(&::socket) soquete = nullptr;
    decltype(&::setsockopt) defineOpcao = nullptr;
    decltype(&::getsockopt) leOpcao = nullptr;
    decltype(&::ioctlsocket) controla = nullptr;
    decltype(&::connect) conecta = nullptr;
    decltype(&::select) seleciona = nullptr;
    decltype(&::send) envia = nullptr;
    decltype(&::recv) recebe = nullptr;
    decltype(&::shutdown) encerra = nullptr;
    decltype(&::closesocket) fecha = nullptr;
    decltype(&::WSAGetLastError) ultimoErro = nullptr;
};

// Winsock loaded and started, or null with the reason in GetLastError().
const Winsock* CarregaWinsock()
{
    static Winsock w;
    static bool pronto = false;
    if (pronto) return &w;
    HMODULE m = CarregaDoSistema("ws2_32.dll");
    if (m == nullptr) return nullptr;
    Winsock c;
    c.inicia = FuncaoDe<decltype(c.inicia)>(m, "WSAStartup");
    c.resolve = FuncaoDe<decltype(c.resolve)>(m, "getaddrinfo");
    c.liberaResolucao = FuncaoDe<decltype(c.liberaResolucao)>(m, "freeaddrinfo");
    c.textoEndereco = FuncaoDe<decltype(c.textoEndereco)>(m, "WSAAddressToStringA");
    c.soquete = FuncaoDe<decltype(c.soquete)>(m, "socket");
    c.defineOpcao = FuncaoDe<decltype(c.defineOpcao)>(m, "setsockopt");
    c.leOpcao = FuncaoDe<decltype(c.leOpcao)>(m, "getsockopt");
    c.controla = FuncaoDe<decltype(c.controla)>(m, "ioctlsocket");
    c.conecta = FuncaoDe<decltype(c.conecta)>(m, "connect");
    c.seleciona = FuncaoDe<decltype(c.seleciona)>(m, "select");
    c.envia = FuncaoDe<decltype(c.envia)>(m, "send");
    c.recebe = FuncaoDe<decltype(c.recebe)>(m, "recv");
    c.encerra = FuncaoDe<decltype(c.encerra)>(m, "shutdown");
    c.fecha = FuncaoDe<decltype(c.fecha)>(m, "closesocket");
    c.ultimoErro = FuncaoDe<decltype(c.ultimoErro)>(m, "WSAGetLastError");
    if (!c.inicia || !c.resolve || !c.liberaResolucao || !c.textoEndereco || !c.soquete || !c.defineOpcao ||
        !c.leOpcao || !c.controla || !c.conecta || !c.seleciona || !c.envia || !c.recebe || !c.encerra ||
        !c.fecha || !c.ultimoErro) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    WSADATA dados {};
    if (const int r = c.inicia(MAKEWORD(2, 2), &dados); r != 0) {
        SetLastError(static_cast<DWORD>(r));
        return nullptr;
    }
    w = c;
    pronto = true;
    return &w;
}

SOCKET ParaSocket(Soquete s) { return static_cast<SOCKET>(s); }

// Winsock's code where the caller looks for it.
void GuardaErro(const Winsock& w) { SetLastError(static_cast<DWORD>(w.ultimoErro())); }

Soquete Falha(const Winsock& w, SOCKET s, DWORD codigo)
{
    w.fecha(s);
    SetLastError(codigo);
    return SoqueteInvalido;
}

timeval Tempo(uint64_t ms)
{
    timeval t {};
    t.tv_sec = static_cast<long>(ms / 1000);
    t.tv_usec = static_cast<long>(ms % 1000) * 1000;
    return t;
}

class RedeWin32 final : public ServicosRede {
public:
    bool resolve(const std::string& host, uint16_t porta, std::vector<EnderecoRede>& enderecos,
                 std::string& motivo) override
    {
        const Winsock* w = CarregaWinsock();
        if (w == nullptr) {
            motivo = "ws2_32.dll not loaded";
            return false;
        }
        addrinfo pedido {};
        pedido.ai_family = AF_UNSPEC;
        pedido.ai_socktype = SOCK_STREAM;
        pedido.ai_protocol = IPPROTO_TCP;
        pedido.ai_flags = AI_NUMERICSERV;
        addrinfo* lista = nullptr;
        if (const int r = w->resolve(host.c_str(), std::to_string(porta).c_str(), &pedido, &lista); r != 0) {
            SetLastError(static_cast<DWORD>(r));   // WSAHOST_NOT_FOUND: "No such host is known"
            motivo = "getaddrinfo failed";
            return false;
        }
        for (const addrinfo* a = lista; a != nullptr; a = a->ai_next) {
            if (a->ai_family != AF_INET && a->ai_family != AF_INET6) continue;
            EnderecoRede e;
            char texto[128] = {};
            DWORD n = sizeof texto;
            if (w->textoEndereco(a->ai_addr, static_cast<DWORD>(a->ai_addrlen), nullptr, texto, &n) == 0) e.texto = texto;
            const auto* b = reinterpret_cast<const uint8_t*>(a->ai_addr);
            e.dados.assign(b, b + a->ai_addrlen);
            e.familia = a->ai_family;
            enderecos.push_back(std::move(e));
        }
        w->liberaResolucao(lista);
        if (enderecos.empty()) {
            motivo = "no IPv4 or IPv6 address";
            SetLastError(WSAHOST_NOT_FOUND);
            return false;
        }
        return true;
    }

    Soquete conecta(const EnderecoRede& endereco, uint32_t limiteMs) override
    {
        const Winsock* w = CarregaWinsock();
        if (w == nullptr) return SoqueteInvalido;
        const SOCKET s = w->soquete(endereco.familia, SOCK_STREAM, IPPROTO_TCP);
        if (s == INVALID_SOCKET) {
            GuardaErro(*w);
            return SoqueteInvalido;
        }
        // Each frame leaves at once; never a waiting call.
        const BOOL sim = TRUE;
        u_long naoBloqueia = 1;
        if (w->defineOpcao(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&sim), sizeof sim) != 0 ||
            w->controla(s, FIONBIO, &naoBloqueia) != 0) {
            return Falha(*w, s, static_cast<DWORD>(w->ultimoErro()));
        }
        const auto* a = reinterpret_cast<const sockaddr*>(endereco.dados.data());
        if (w->conecta(s, a, static_cast<int>(endereco.dados.size())) == 0) return static_cast<Soquete>(s);
        if (const int e = w->ultimoErro(); e != WSAEWOULDBLOCK) return Falha(*w, s, static_cast<DWORD>(e));

        // Writable: connected; in the exception set: refused or failed.
        fd_set escrita, excecao;
        FD_ZERO(&escrita);
        FD_ZERO(&excecao);
        FD_SET(s, &escrita);
        FD_SET(s, &excecao);
        timeval t = Tempo(limiteMs);
        const int r = w->seleciona(0, nullptr, &escrita, &excecao, &t);
        if (r < 0) return Falha(*w, s, static_cast<DWORD>(w->ultimoErro()));
        if (r == 0) return Falha(*w, s, WSAETIMEDOUT);
        int erro = 0;
        int n = sizeof erro;
        if (w->leOpcao(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&erro), &n) != 0) {
            return Falha(*w, s, static_cast<DWORD>(w->ultimoErro()));
        }
        if (erro != 0) return Falha(*w, s, static_cast<DWORD>(erro));
        if (excecao.fd_count != 0) return Falha(*w, s, WSAECONNREFUSED);
        return static_cast<Soquete>(s);
    }

    bool envia(Soquete s, const uint8_t* dados, uint32_t n, uint32_t& enviados) override
    {
        enviados = 0;
        const Winsock* w = CarregaWinsock();
        if (w == nullptr) return false;
        const int parte = n > 0x10000000 ? 0x10000000 : static_cast<int>(n);
        const int r = w->envia(ParaSocket(s), reinterpret_cast<const char*>(dados), parte, 0);
        if (r >= 0) {
            enviados = static_cast<uint32_t>(r);
            return true;
        }
        const int e = w->ultimoErro();
        SetLastError(static_cast<DWORD>(e));
        return e == WSAEWOULDBLOCK;
    }

    bool recebe(Soquete s, uint8_t* destino, uint32_t maximo, uint32_t& lidos) override
    {
        lidos = 0;
        if (maximo == 0) return true;
        const Winsock* w = CarregaWinsock();
        if (w == nullptr) return false;
        const int parte = maximo > 0x10000000 ? 0x10000000 : static_cast<int>(maximo);
        const int r = w->recebe(ParaSocket(s), reinterpret_cast<char*>(destino), parte, 0);
        if (r > 0) {
            lidos = static_cast<uint32_t>(r);
            return true;
        }
        if (r == 0) {
            SetLastError(WSAECONNRESET);  // closed by the peer
            return false;
        }
        const int e = w->ultimoErro();
        SetLastError(static_cast<DWORD>(e));
        return e == WSAEWOULDBLOCK;
    }

    bool aguarda(Soquete s, bool escrita, uint32_t ms) override
    {
        const Winsock* w = CarregaWinsock();
        if (w == nullptr) return false;
        fd_set conjunto;
        FD_ZERO(&conjunto);
        FD_SET(ParaSocket(s), &conjunto);
        timeval t = Tempo(ms);
        return w->seleciona(0, escrita ? nullptr : &conjunto, escrita ? &conjunto : nullptr, nullptr, &t) > 0;
    }

    uint64_t agora() override { return GetTickCount64(); }

    void fecha(Soquete s) override
    {
        const Winsock* w = CarregaWinsock();
        if (w == nullptr) return;
        // Unread bytes would make closesocket reset the connection.
        char resto[512];
        while (w->recebe(ParaSocket(s), resto, sizeof resto, 0) > 0) {
        }
        w->encerra(ParaSocket(s), SD_SEND);
        w->fecha(ParaSocket(s));
    }

    int32_t codigo(FalhaRede f) override
    {
        switch (f) {
        case FalhaRede::NomeDesconhecido: return WSAHOST_NOT_FOUND;
        case FalhaRede::TempoEsgotado: return WSAETIMEDOUT;
        case FalhaRede::FechadaPeloPar: return WSAECONNRESET;
        case FalhaRede::SemOpcao: return ERROR_NOT_SUPPORTED;
        case FalhaRede::RespostaErrada: return ERROR_INVALID_DATA;
        }
        return ERROR_GEN_FAILURE;
    }
};

} // namespace

ServicosRede& RedeDaPlataforma()
{
    static RedeWin32 rede;
    return rede;
}

} // namespace kt772
