#include "PaginaVivaHttp.h"

#include <httplib.h>

#include <atomic>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#ifndef _WIN32
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#endif

#include "Falhas.h"
#include "PaginaVivaRecursos.h"

namespace kt772emu {
namespace {

using Relogio = std::chrono::steady_clock;

// Pages open at once: each event stream holds one of the server's threads for
// as long as it is open, so they are counted, and past this a 503 says why.
constexpr int MaximoOuvintes = 8;
// The threads that answer everything else, which streams never take: slow
// clients hold one each for at most the bounds below, and the state is
// answered as long as one is free (bench/carga_pagina.py measures it).
constexpr int Atendentes = 32;
constexpr auto Pulso = std::chrono::seconds(15);   // a comment now and then, for the proxies between
constexpr auto Vigia = std::chrono::seconds(1);    // how soon a page that closed gives its place back
// A connection that sends nothing, before its first request or between two,
// is closed after this; a request must be read whole (line, headers, body)
// within PrazoPedido of its first byte, however slowly it trickles in.
constexpr auto PrazoOcioso = std::chrono::seconds(2);
constexpr auto PrazoPedido = std::chrono::seconds(2);
constexpr auto PrazoEscrita = std::chrono::seconds(5);   // each write of a reply
constexpr std::size_t PedidosPorConexao = 100;

std::string EventoSse(const char* tipo, const std::string& dados)
{
    return std::string("event: ") + tipo + "\ndata: " + dados + "\n\n";
}

// Everything a page opening now is shown, as one message.
std::string Inicio(const Canal::Retrato& r)
{
    std::string s = "{\"estado\":" + (r.estado ? r.estado->dados : "null");
    s += ",\"falhas\":" + (r.falhas ? r.falhas->dados : "null");
    s += ",\"bobina\":[";
    for (std::size_t i = 0; i < r.bobina.size(); ++i) s += (i ? "," : "") + r.bobina[i]->dados;
    s += "],\"quadros\":[";
    for (std::size_t i = 0; i < r.quadros.size(); ++i)
        s += std::string(i ? "," : "") + "{\"tipo\":\"" + r.quadros[i]->tipo + "\",\"dados\":" + r.quadros[i]->dados + "}";
    return s + "]}";
}

std::optional<std::string> Cabecalho(const httplib::Request& req, const char* nome)
{
    if (!req.has_header(nome)) return std::nullopt;
    return req.get_header_value(nome);
}

// The value of one cookie of the request's Cookie headers.
std::optional<std::string> Biscoito(const httplib::Request& req, const std::string& nome)
{
    const std::size_t n = req.get_header_value_count("Cookie");
    for (std::size_t k = 0; k < n; ++k) {
        const std::string c = req.get_header_value("Cookie", k);
        for (std::size_t i = 0; i < c.size();) {
            const std::size_t fim = std::min(c.find(';', i), c.size());
            std::size_t a = c.find_first_not_of(' ', i);
            if (a < fim && c.compare(a, nome.size() + 1, nome + "=") == 0) return c.substr(a + nome.size() + 1, fim - a - nome.size() - 1);
            i = fim + 1;
        }
    }
    return std::nullopt;
}

bool Loopback(const std::string& host)
{
    return host.rfind("127.", 0) == 0 || host == "::1";
}

int Milissegundos(Relogio::duration d)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    return ms <= 0 ? 0 : ms > 60000 ? 60000 : int(ms);
}

// Whether the socket is ready (events POLLIN or POLLOUT) within ms.
bool Pronto(socket_t s, short eventos, int ms)
{
#ifdef _WIN32
    WSAPOLLFD p {s, eventos, 0};
    return WSAPoll(&p, 1, ms) > 0;
#else
    pollfd p {s, eventos, 0};
    int r;
    do r = poll(&p, 1, ms); while (r < 0 && errno == EINTR);
    return r > 0;
#endif
}

// A connection whose reads end at a deadline: httplib's own stream gives each
// read its time-out afresh, so that a header line every few seconds keeps a
// thread forever.
class FluxoComPrazo : public httplib::Stream {
public:
    FluxoComPrazo(socket_t s, Relogio::time_point prazo) : s_(s), prazo_(prazo) {}

    bool is_readable() const override
    {
        if (Pronto(s_, POLLIN, Milissegundos(prazo_ - Relogio::now())) && Relogio::now() < prazo_) return true;
        venceu_ = true;
        return false;
    }
    // Writable, and not closed by the far end (readable with nothing to read).
    bool is_writable() const override
    {
        if (!Pronto(s_, POLLOUT, Milissegundos(PrazoEscrita))) return false;
        char c;
        return !Pronto(s_, POLLIN, 0) || recv(s_, &c, 1, MSG_PEEK) > 0;
    }
    ssize_t read(char* p, std::size_t n) override
    {
        if (inicio_ == fim_) {
            if (!is_readable()) return -1;
            const auto r = recv(s_, buffer_, int(sizeof buffer_), 0);
            if (r <= 0) return -1;
            inicio_ = 0;
            fim_ = std::size_t(r);
        }
        const std::size_t k = std::min(n, fim_ - inicio_);
        std::memcpy(p, buffer_ + inicio_, k);
        inicio_ += k;
        return ssize_t(k);
    }
    ssize_t write(const char* p, std::size_t n) override
    {
        if (!is_writable()) return -1;
#ifdef MSG_NOSIGNAL
        return send(s_, p, n, MSG_NOSIGNAL);
#else
        return send(s_, p, int(std::min<std::size_t>(n, 1 << 30)), 0);
#endif
    }
    void get_remote_ip_and_port(std::string& ip, int& porta) const override { Endereco(false, ip, porta); }
    void get_local_ip_and_port(std::string& ip, int& porta) const override { Endereco(true, ip, porta); }
    socket_t socket() const override { return s_; }
    // A read ran into the deadline: what came is no request to answer again.
    bool venceu() const { return venceu_; }

private:
    void Endereco(bool local, std::string& ip, int& porta) const
    {
        sockaddr_storage a {};
        socklen_t n = sizeof a;
        const int r = local ? getsockname(s_, reinterpret_cast<sockaddr*>(&a), &n)
                            : getpeername(s_, reinterpret_cast<sockaddr*>(&a), &n);
        char texto[NI_MAXHOST], servico[NI_MAXSERV];
        if (r != 0 || getnameinfo(reinterpret_cast<sockaddr*>(&a), n, texto, sizeof texto, servico, sizeof servico,
                                  NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return;
        ip = texto;
        porta = std::atoi(servico);
    }

    socket_t s_;
    Relogio::time_point prazo_;
    char buffer_[4096];
    std::size_t inicio_ = 0, fim_ = 0;
    mutable bool venceu_ = false;
};

// Set by a handler whose answer ends its connection (a stream refused).
thread_local bool FechaDepois = false;

// httplib's server with the bounds above on every connection.
class ServidorComPrazos : public httplib::Server {
    bool process_and_close_socket(socket_t s) override
    {
        bool ok = false;
        for (std::size_t restantes = PedidosPorConexao; restantes > 0 && is_running(); --restantes) {
            if (!Pronto(s, POLLIN, Milissegundos(PrazoOcioso))) break;
            FluxoComPrazo f(s, Relogio::now() + PrazoPedido);
            bool fechada = false;
            FechaDepois = false;
            ok = process_request(f, restantes == 1, fechada, nullptr);
            if (!ok || fechada || FechaDepois || f.venceu()) break;
        }
#ifdef _WIN32
        shutdown(s, SD_BOTH);
        closesocket(s);
#else
        shutdown(s, SHUT_RDWR);
        close(s);
#endif
        return ok;
    }
};

} // namespace

struct ServidorPagina::Impl {
    Canal& canal;
    PaginaViva& pagina;
    ServidorComPrazos servidor;
    std::thread linha;
    std::string token, host;
    int porta = 0;
    bool aFora = false;   // on an address other machines reach: reads need the token too
    std::atomic<int> ouvintes{0};
    std::atomic<bool> terminou{false};   // the server's thread has left its loop

    Impl(Canal& c, PaginaViva& p) : canal(c), pagina(p) {}
    // One a port: cookies do not tell two servers of a machine apart by port.
    std::string NomeBiscoito() const { return "kt772_token_" + std::to_string(porta); }
    void rotas();
    void eventos(httplib::Response& res);
};

void ServidorPagina::Impl::rotas()
{
    servidor.new_task_queue = [] { return new httplib::ThreadPool(MaximoOuvintes + Atendentes); };
    servidor.set_payload_max_length(4096);
    // What the Keep-Alive header tells the client: the loop of ServidorComPrazos.
    servidor.set_keep_alive_max_count(PedidosPorConexao);
    servidor.set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(PrazoOcioso).count());
    servidor.set_default_headers({
        {"Cache-Control", "no-store"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"Content-Security-Policy",
         "default-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'none'"},
        {"X-Frame-Options", "DENY"},
    });
    servidor.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        PedidoHttp p;
        p.metodo = req.method;
        p.hosts = int(req.get_header_value_count("Host"));
        p.host = req.get_header_value("Host");
        p.origem = Cabecalho(req, "Origin");
        p.sitio = Cabecalho(req, "Sec-Fetch-Site");
        p.token = Cabecalho(req, "X-KT772-Token");
        // A browser sends the token of the address it opened in the query; it
        // then keeps it as a cookie for the page's own reads and its stream.
        std::optional<std::string> lido;
        if (aFora) lido = req.has_param("t") ? std::optional(req.get_param_value("t")) : Biscoito(req, NomeBiscoito());
        const Veredito v = VerificaPedido(p, porta, token, aFora, lido);
        if (v.aceito()) {
            if (aFora && req.path == "/" && req.has_param("t"))
                res.set_header("Set-Cookie", NomeBiscoito() + "=" + token + "; Path=/; HttpOnly; SameSite=Strict");
            return httplib::Server::HandlerResponse::Unhandled;
        }
        res.status = v.status;
        res.set_content(v.motivo + "\n", "text/plain; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    });
    for (const RecursoPagina& r : RecursosPagina()) {
        servidor.Get(r.caminho, [&r](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(r.conteudo, r.tamanho), r.tipo);
        });
    }
    servidor.Get("/estado", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(Inicio(canal.retrato()), "application/json");
    });
    servidor.Get("/eventos", [this](const httplib::Request&, httplib::Response& res) { eventos(res); });
    servidor.Post("/falhas", [this](const httplib::Request& req, httplib::Response& res) {
        // Checked here, with the same parser, so that the page hears why at once.
        PlanoFalhas prova;
        std::string erro;
        if (!prova.adiciona(req.body, erro)) {
            res.status = 400;
            res.set_content(req.body + ": " + erro + "\n", "text/plain; charset=utf-8");
            return;
        }
        pagina.pede({false, req.body, 0});
        res.status = 202;
        res.set_content("armed before the next frame: " + TextoFalha(prova.falhas().front()) + "\n", "text/plain");
    });
    servidor.Post("/falhas/remover", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string& t = req.body;
        if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) {
            res.status = 400;
            res.set_content("the fault's number\n", "text/plain");
            return;
        }
        pagina.pede({true, {}, uint32_t(std::stoul(t))});
        res.status = 202;
        res.set_content("removed before the next frame\n", "text/plain");
    });
}

void ServidorPagina::Impl::eventos(httplib::Response& res)
{
    if (ouvintes.fetch_add(1) >= MaximoOuvintes) {
        --ouvintes;
        res.status = 503;
        res.set_header("Connection", "close");
        res.set_header("Retry-After", "5");
        res.set_content("too many pages open: at most " + std::to_string(MaximoOuvintes) + " at once\n", "text/plain");
        FechaDepois = true;
        return;
    }
    struct Leitor {
        uint64_t seq = 0;
        bool iniciado = false;
        Relogio::time_point escrito = Relogio::now();
    };
    auto leitor = std::make_shared<Leitor>();
    res.set_chunked_content_provider(
        "text/event-stream",
        [this, leitor](std::size_t, httplib::DataSink& sink) {
            if (!leitor->iniciado) {
                const Canal::Retrato r = canal.retrato();
                leitor->seq = r.seq;
                leitor->iniciado = true;
                const std::string t = EventoSse("inicio", Inicio(r));
                return sink.write(t.data(), t.size());
            }
            std::vector<MensagemPtr> novas;
            bool perdeu = false;
            if (!canal.espera(leitor->seq, Vigia, novas, perdeu)) {
                sink.done();
                return true;
            }
            if (perdeu) {   // too slow a reader: start it over
                leitor->iniciado = false;
                return true;
            }
            std::string t;
            for (const MensagemPtr& m : novas) t += EventoSse(m->tipo, m->dados);
            if (!novas.empty()) leitor->seq = novas.back()->seq;
            if (t.empty()) {
                // Nothing new: a page that went away ends its stream here.
                if (!sink.is_writable()) return false;
                if (Relogio::now() - leitor->escrito < Pulso) return true;
                t = ": \n\n";
            }
            leitor->escrito = Relogio::now();
            return sink.write(t.data(), t.size());
        },
        [this](bool) { --ouvintes; });
}

ServidorPagina::ServidorPagina(Canal& canal, PaginaViva& pagina) : i_(std::make_unique<Impl>(canal, pagina)) {}

ServidorPagina::~ServidorPagina() { para(); }

bool ServidorPagina::inicia(const EnderecoHttp& e, std::string& erro)
{
    i_->token = NovoToken();
    if (i_->token.empty()) {
        erro = "no random source for the page's token";
        return false;
    }
    i_->rotas();
    i_->host = e.host;
    i_->aFora = !Loopback(e.host);
    i_->porta = e.porta == 0 ? i_->servidor.bind_to_any_port(e.host) : (i_->servidor.bind_to_port(e.host, e.porta) ? e.porta : -1);
    if (i_->porta <= 0) {
        erro = "cannot listen on " + e.host + ":" + std::to_string(e.porta);
        return false;
    }
#ifndef _WIN32
    // SIGINT and SIGTERM are for the serial loop's thread, not the server's.
    sigset_t sinais, antes;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais, &antes);
#endif
    i_->linha = std::thread([this] {
        i_->servidor.listen_after_bind();
        i_->terminou = true;
    });
#ifndef _WIN32
    pthread_sigmask(SIG_SETMASK, &antes, nullptr);
#endif
    return true;
}

std::string ServidorPagina::endereco() const
{
    // The address it listens on, as it is: 0.0.0.0 is every address of the machine.
    const bool v6 = i_->host.find(':') != std::string::npos;
    const std::string host = v6 ? "[" + i_->host + "]" : i_->host;
    return "http://" + host + ":" + std::to_string(i_->porta) + "/?t=" + i_->token;
}

std::string ServidorPagina::aviso() const
{
    if (!i_->aFora) return {};
    const bool v6 = i_->host.find(':') != std::string::npos;
    return "warning: the live page listens on " + (v6 ? "[" + i_->host + "]" : i_->host) + ":" + std::to_string(i_->porta) +
           ", which other machines may reach; it shows the tape and the state (fiscal data) to whoever has the "
           "token, unencrypted: every request needs it, reads included";
}

void ServidorPagina::para()
{
    if (!i_ || !i_->linha.joinable()) return;
    i_->canal.encerra();
    // stop() is lost on a server that has not yet entered its loop (a start
    // that fails right after the bind): wait until it is there, or gone.
    while (!i_->servidor.is_running() && !i_->terminou) std::this_thread::yield();
    i_->servidor.stop();
    i_->linha.join();
}

} // namespace kt772emu
