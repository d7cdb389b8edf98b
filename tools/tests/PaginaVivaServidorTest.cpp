// The live page's HTTP server as a process (kt772-emu --http), over loopback
// sockets: slow and idle clients are cut, event streams past their cap get a
// 503, and the state is still answered; on an address other machines may
// reach it warns and every request needs the token.
#if defined(KT772_EMULADOR_HTTP) && !defined(_WIN32)
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <regex>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Processo.h"

namespace {

using Relogio = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The streams the server keeps open at once (its README says so).
constexpr int MaximoOuvintes = 8;

std::string Conteudo(const std::string& caminho)
{
    std::ifstream f(caminho);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// kt772-emu --http ENDERECO on a pseudo-terminal of its own.
class Pagina {
public:
    explicit Pagina(const std::string& endereco)
    {
        char modelo[] = "/tmp/kt772-http.XXXXXX";
        pasta_ = mkdtemp(modelo) ? modelo : "/nonexistent";
        pid_ = kt772teste::IniciaProcesso({KT772_EMULADOR, "--link", pasta_ + "/kt", "--http", endereco}, "",
                                          pasta_ + "/err");
        const std::regex linha(R"(the live page: http://([^/]+):(\d+)/\?t=([0-9a-f]{32})\n)");
        for (int i = 0; i < 500 && pid_ > 0 && porta == 0; ++i) {
            std::smatch m;
            const std::string e = erros();
            if (std::regex_search(e, m, linha)) {
                host = m[1];
                porta = std::stoi(m[2]);
                token = m[3];
            } else {
                std::this_thread::sleep_for(10ms);
            }
        }
    }
    ~Pagina()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::system(("rm -rf " + pasta_).c_str());
    }
    std::string erros() const { return Conteudo(pasta_ + "/err"); }

    std::string host, token;
    int porta = 0;

private:
    std::string pasta_;
    pid_t pid_ = -1;
};

int Conecta(int porta)
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s < 0 || connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (s >= 0) close(s);
        return -1;
    }
    return s;
}

bool Envia(int s, const std::string& t) { return send(s, t.data(), t.size(), MSG_NOSIGNAL) == ssize_t(t.size()); }

// What arrives within prazo, up to the end of a reply of Content-Length (or
// of its headers, for a stream), or until the server closes.
std::string Recebe(int s, std::chrono::milliseconds prazo, bool soCabecalho = false)
{
    std::string r;
    const auto fim = Relogio::now() + prazo;
    while (Relogio::now() < fim) {
        pollfd p {s, POLLIN, 0};
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - Relogio::now()).count();
        if (poll(&p, 1, int(std::max<long long>(resta, 1))) <= 0) break;
        char b[4096];
        const ssize_t n = recv(s, b, sizeof b, 0);
        if (n <= 0) break;
        r.append(b, std::size_t(n));
        const std::size_t cabeca = r.find("\r\n\r\n");
        if (cabeca == std::string::npos) continue;
        if (soCabecalho) break;
        std::smatch m;
        const std::string cab = r.substr(0, cabeca);
        if (std::regex_search(cab, m, std::regex("Content-Length: (\\d+)", std::regex::icase)) &&
            r.size() >= cabeca + 4 + std::stoul(m[1]))
            break;
    }
    return r;
}

std::string Pedido(const Pagina& p, const std::string& metodo, const std::string& caminho, const std::string& extra = "")
{
    return metodo + " " + caminho + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(p.porta) + "\r\n" + extra + "\r\n";
}

// A whole exchange on a connection of its own.
std::string Pede(const Pagina& p, const std::string& pedido, std::chrono::milliseconds prazo = 2000ms,
                 bool soCabecalho = false)
{
    const int s = Conecta(p.porta);
    if (s < 0) return "no connection";
    Envia(s, pedido);
    std::string r = Recebe(s, prazo, soCabecalho);
    close(s);
    return r;
}

std::string Status(const std::string& resposta) { return resposta.substr(0, resposta.find("\r\n")); }

// Whether the server closed s within prazo (what it sends before is read and dropped).
bool FechadoEm(int s, std::chrono::milliseconds prazo)
{
    const auto fim = Relogio::now() + prazo;
    while (Relogio::now() < fim) {
        pollfd p {s, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char b[512];
        if (recv(s, b, sizeof b, 0) <= 0) return true;
    }
    return false;
}

TEST(LivePageServer, SlowAndIdleClientsAreCutStreamsPastTheCapRefusedAndTheStateAnswers)
{
    Pagina p("127.0.0.1:0");
    ASSERT_GT(p.porta, 0) << p.erros();

    // Six clients that trickle a header line every 300 ms, as slow as they
    // like without ever finishing the request, and two that send nothing:
    // more than the threads the old server had for all requests.
    std::vector<int> lentos, ociosos;
    for (int i = 0; i < 6; ++i) {
        const int s = Conecta(p.porta);
        ASSERT_GE(s, 0);
        ASSERT_TRUE(Envia(s, "GET /estado HTTP/1.1\r\n"));
        lentos.push_back(s);
    }
    for (int i = 0; i < 2; ++i) ociosos.push_back(Conecta(p.porta));
    std::atomic<bool> parar {false};
    std::thread gotejador([&] {
        for (int i = 0; i < 20 && !parar; ++i) {
            std::this_thread::sleep_for(300ms);
            for (const int s : lentos) Envia(s, "X-Slow: 1\r\n");
        }
    });
    const auto inicio = Relogio::now();

    // Streams up to the cap, and two more: those get a 503 that says why and closes.
    std::vector<int> fluxos;
    int abertos = 0, recusados = 0;
    for (int i = 0; i < MaximoOuvintes + 2; ++i) {
        const int s = Conecta(p.porta);
        ASSERT_GE(s, 0);
        Envia(s, Pedido(p, "GET", "/eventos"));
        std::string r = Recebe(s, 1500ms, true);
        if (Status(r) == "HTTP/1.1 200 OK") {
            ++abertos;
        } else {
            r += Recebe(s, 500ms);
            EXPECT_EQ(Status(r), "HTTP/1.1 503 Service Unavailable") << r;
            EXPECT_NE(r.find("Connection: close"), std::string::npos) << r;
            EXPECT_NE(r.find("too many pages open: at most 8 at once"), std::string::npos) << r;
            EXPECT_TRUE(FechadoEm(s, 1000ms));
            ++recusados;
        }
        fluxos.push_back(s);
    }
    EXPECT_EQ(abertos, MaximoOuvintes);
    EXPECT_EQ(recusados, 2);

    // With all of them held, the state still answers.
    const std::string estado = Pede(p, Pedido(p, "GET", "/estado"), 1500ms);
    EXPECT_EQ(Status(estado), "HTTP/1.1 200 OK") << estado;
    EXPECT_NE(estado.find("{\"estado\":"), std::string::npos) << estado;

    // The slow and idle ones are cut within the server's bounds (2 s, with room to spare).
    for (const int s : lentos) EXPECT_TRUE(FechadoEm(s, std::chrono::duration_cast<std::chrono::milliseconds>(inicio + 4s - Relogio::now())));
    for (const int s : ociosos) EXPECT_TRUE(FechadoEm(s, std::chrono::duration_cast<std::chrono::milliseconds>(inicio + 4s - Relogio::now())));
    parar = true;
    gotejador.join();
    // A stream that closes frees its place for the next page.
    close(fluxos[0]);
    const auto ate = Relogio::now() + 3s;
    std::string r;
    while (Relogio::now() < ate && Status(r = Pede(p, Pedido(p, "GET", "/eventos"), 1000ms, true)) != "HTTP/1.1 200 OK")
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Status(r), "HTTP/1.1 200 OK") << r;
    for (const int s : lentos) close(s);
    for (const int s : ociosos) close(s);
    for (std::size_t i = 1; i < fluxos.size(); ++i) close(fluxos[i]);
}

TEST(LivePageServer, OnAnAddressOtherMachinesMayReachItWarnsAndEveryRequestNeedsTheToken)
{
    Pagina p("0.0.0.0:0");
    ASSERT_GT(p.porta, 0) << p.erros();
    const std::string erros = p.erros();
    EXPECT_EQ(p.host, "0.0.0.0") << erros;
    EXPECT_NE(erros.find("kt772-emu: warning: the live page listens on 0.0.0.0:" + std::to_string(p.porta) +
                         ", which other machines may reach"),
              std::string::npos)
        << erros;
    const std::string biscoito = "Cookie: kt772_token_" + std::to_string(p.porta) + "=" + p.token + "\r\n";
    const std::string cabecalho = "X-KT772-Token: " + p.token + "\r\n";
    struct Caso {
        std::string metodo, caminho, extra;
        const char* status;
    };
    const std::vector<Caso> casos = {
        {"GET", "/estado", "", "403"},
        {"GET", "/estado", "X-KT772-Token: 0123456789abcdef0123456789abcdef\r\n", "403"},
        {"GET", "/estado", cabecalho, "200"},
        {"GET", "/estado", "Cookie: kt772_token_1=" + p.token + "\r\n", "403"},
        {"GET", "/estado", biscoito, "200"},
        {"GET", "/", "", "403"},
        {"GET", "/?t=00", "", "403"},
        {"GET", "/?t=" + p.token, "", "200"},
        {"GET", "/pagina.js", "", "403"},
        {"GET", "/pagina.js", biscoito, "200"},
        {"GET", "/eventos", "", "403"},
        {"GET", "/eventos", biscoito, "200"},
        // A change still needs the header: a cookie goes along with any request.
        {"POST", "/falhas/remover", biscoito + "Content-Length: 1\r\n", "403"},
    };
    for (const Caso& c : casos) {
        std::string pedido = Pedido(p, c.metodo, c.caminho, c.extra);
        if (c.metodo == "POST") pedido += "1";
        const std::string r = Pede(p, pedido, 2000ms, c.caminho == "/eventos");
        EXPECT_EQ(r.substr(9, 3), c.status) << c.metodo << " " << c.caminho << " " << c.extra << "\n" << r;
    }
    // Opening the address printed leaves the token to the page's own reads.
    const std::string pagina = Pede(p, Pedido(p, "GET", "/?t=" + p.token));
    EXPECT_NE(pagina.find("Set-Cookie: kt772_token_" + std::to_string(p.porta) + "=" + p.token +
                          "; Path=/; HttpOnly; SameSite=Strict\r\n"),
              std::string::npos)
        << pagina;

    // On loopback, as before: no warning, the reads free.
    Pagina local("127.0.0.1:0");
    ASSERT_GT(local.porta, 0) << local.erros();
    EXPECT_EQ(local.host, "127.0.0.1");
    EXPECT_EQ(local.erros().find("warning"), std::string::npos) << local.erros();
    EXPECT_EQ(Status(Pede(local, Pedido(local, "GET", "/estado"))), "HTTP/1.1 200 OK");
    EXPECT_EQ(Pede(local, Pedido(local, "GET", "/?t=" + local.token)).find("Set-Cookie"), std::string::npos);
}

} // namespace
#endif
