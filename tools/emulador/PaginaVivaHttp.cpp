#include "PaginaVivaHttp.h"

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <thread>
#ifndef _WIN32
#include <pthread.h>
#endif

#include "Falhas.h"
#include "PaginaVivaRecursos.h"

namespace kt772emu {
namespace {

constexpr int MaximoOuvintes = 4;   // pages open at once; each holds one of the server's threads
constexpr auto Pulso = std::chrono::seconds(15);   // a comment now and then, so that a gone page is noticed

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

} // namespace

struct ServidorPagina::Impl {
    Canal& canal;
    PaginaViva& pagina;
    httplib::Server servidor;
    std::thread linha;
    std::string token, host;
    int porta = 0;
    std::atomic<int> ouvintes{0};
    std::atomic<bool> terminou{false};   // the server's thread has left its loop

    Impl(Canal& c, PaginaViva& p) : canal(c), pagina(p) {}
    void rotas();
    void eventos(httplib::Response& res);
};

void ServidorPagina::Impl::rotas()
{
    servidor.new_task_queue = [] { return new httplib::ThreadPool(MaximoOuvintes + 4); };
    servidor.set_payload_max_length(4096);
    servidor.set_keep_alive_max_count(100);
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
        const Veredito v = VerificaPedido(p, porta, token);
        if (v.aceito()) return httplib::Server::HandlerResponse::Unhandled;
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
        res.set_content("too many pages open\n", "text/plain");
        return;
    }
    struct Leitor {
        uint64_t seq = 0;
        bool iniciado = false;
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
            if (!canal.espera(leitor->seq, Pulso, novas, perdeu)) {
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
            if (t.empty()) t = ": \n\n";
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
    const bool v6 = i_->host.find(':') != std::string::npos;
    const std::string host = i_->host == "0.0.0.0" ? "127.0.0.1" : i_->host == "::" ? "[::1]" : v6 ? "[" + i_->host + "]" : i_->host;
    return "http://" + host + ":" + std::to_string(i_->porta) + "/?t=" + i_->token;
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
