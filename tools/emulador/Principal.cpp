// kt772-emu: a virtual KT772 printer on a pseudo-terminal or a serial device.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <deque>
#include <memory>

#include "Bobina.h"
#include "Calendario.h"
#include "CortadorQuadros.h"
#include "Decimal.h"
#include "EstadoImpressora.h"
#include "Falhas.h"
#include "Gravacao.h"
#include "LinhaComando.h"
#ifdef KT772_PAGINA_VIVA
#include "PaginaViva.h"
#include "PaginaVivaHttp.h"
#include "PaginaVivaPedido.h"
#endif
#include "Porta.h"
#include "PortaRede.h"
#include "Rastro.h"
#include "Respostas.h"
#include "Sessao.h"

using namespace kt772emu;

namespace {

// Exit statuses, as tools/README.md lists them.
constexpr int SaidaLinha = 1;   // the line could not be opened, or failed while serving
constexpr int SaidaUso = 2;     // a bad option or file: nothing was served

// The only thing the signal handler touches, in the type the language lets a handler write; Serve
// tests it once a turn.
volatile std::sig_atomic_t Parar = 0;
void AoSinal(int) { Parar = 1; }

uint64_t Milissegundos()
{
    using namespace std::chrono;
    static const auto inicio = steady_clock::now();
    return uint64_t(duration_cast<milliseconds>(steady_clock::now() - inicio).count());
}

// par() reads characters 0 to 11 with no check of its own, so DataValida goes first.
// "250324143000" gives day 25, month 03, year 2024, then 14:30:00. saida is left as it was when
// the text is refused.
bool LeRelogio(const std::string& t, std::time_t& saida)
{
    if (!DataValida(t, TipoCampo::DataHora)) return false;
    auto par = [&](std::size_t i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); };
    saida = SegundosUtc(2000 + par(4), par(2), par(0), par(6), par(8), par(10));
    return true;
}

// Whether the printer hears what the line brings now: a serial line told a
// rate hears only at it; a network client always.
template <class Linha>
bool Ouve(const Linha& l)
{
    // Chosen at compile time: PortaRede has no velocidadeConfere(), and the test lets the same
    // template build for it.
    if constexpr (requires { l.velocidadeConfere(); }) return l.velocidadeConfere();
    else return true;
}

// Moves bytes between the line (a Porta or a PortaRede) and the session until a signal stops it.
template <class Linha>
int Serve(Linha& porta, Sessao& sessao)
{
    uint8_t buffer[4096];
    while (!Parar) {
        uint64_t agora = Milissegundos();
        const std::optional<uint64_t> prazo = sessao.prazo();
        // No deadline waits 1000 ms, one already past waits 0, otherwise what is left up to 1000:
        // at 5000, a deadline of 5020 gives 20 and one of 9000 gives 1000. The comparison comes
        // before the subtraction because the times are unsigned and a late deadline would wrap to
        // a huge wait. The cap also brings the loop back to look at Parar when nothing is due.
        const int espera = !prazo ? 1000 : *prazo <= agora ? 0 : int(std::min<uint64_t>(*prazo - agora, 1000));
        // Once the replies scheduled and the bytes not yet written reach the limit, the line is
        // not read until some have gone out, so a host that sends without reading cannot make the
        // queues grow without end.
        const bool ler = sessao.agendados() + porta.saidaPendente() < Sessao::LimiteSaida;
        int r = porta.espera(espera, ler);
        // Taken again because the wait may have lasted up to a second: the bytes received and the
        // actions now due are timed from its end.
        agora = Milissegundos();
        if (r > 0) {
            // Read before Ouve() is asked, so what comes at the wrong rate is taken off the line
            // and dropped, not kept to be heard later.
            const long n = porta.le(buffer, sizeof buffer);
            if (n < 0) r = -1;
            else if (Ouve(porta)) sessao.recebe(buffer, std::size_t(n), agora);
        }
        if (r < 0) {
            std::fprintf(stderr, "kt772-emu: the line %s failed\n", porta.caminho().c_str());
            return SaidaLinha;
        }
        // The actions run in the order given, so the bytes placed before a hang-up are handed to
        // the line first.
        for (const Acao& a : sessao.passo(agora)) {
            if (!a.desliga) {
                porta.escreve(a.bytes);
                continue;
            }
            std::string erro;
            // Porta closes and reopens its device here, while PortaRede drops the client and goes
            // on listening. False means there is no line left to serve, which ends the program.
            if (!porta.desliga(erro)) {
                std::fprintf(stderr, "kt772-emu: %s\n", erro.c_str());
                return SaidaLinha;
            }
            // The path is asked for again after the hang-up, as the session and the user need the
            // one now served.
            sessao.linhaNova(agora, porta.caminho());
            std::fprintf(stderr, "kt772-emu: hung up; now serving %s\n", porta.caminho().c_str());
        }
        // Called every turn, even with no action, to push out what an earlier write left behind.
        // Bytes still pending are not a failure: the COM port's version returns true when its
        // write time-out passes with nothing taken, and the next turn tries again.
        if (!porta.escoa()) {
            std::fprintf(stderr, "kt772-emu: cannot write to %s\n", porta.caminho().c_str());
            return SaidaLinha;
        }
    }
    return 0;
}

// What the help says of the line served, as each platform has it.
#ifdef _WIN32
constexpr const char* AjudaServe =
    "Serves a COM port (--device COM8, or \\\\.\\COM12; its name is printed on the first line of\n"
    "standard output), the other end of a com0com pair or a cable, answers every frame of the\n"
    "library, and prints the paper tape.\n"
    "Exit status: 0 stopped by Ctrl+C; 1 the port could not be opened, or failed while\n";
constexpr const char* AjudaDispositivo = "Serve this COM port (needed: Windows has no pseudo-terminals)";
constexpr const char* AjudaLink = "Linux-only: a symlink to the pseudo-terminal";
constexpr const char* AjudaRede = "Or a TCP port (--listen 4001: a client connects with tcp:// or rfc2217://127.0.0.1:4001).\n";
constexpr const char* AjudaBaud = "Line speed of --device";
#else
// Stops in mid-sentence on purpose: main() goes on with "served; 2 a bad option", so the text of
// each platform has to end at the same word.
constexpr const char* AjudaServe =
    "Serves a new pseudo-terminal (its path is printed on the first line of standard output)\n"
    "or an existing serial device, answers every frame of the library, and prints the paper tape.\n"
    "Exit status: 0 stopped by SIGINT or SIGTERM; 1 the line could not be opened, or failed while\n";
constexpr const char* AjudaDispositivo = "Serve this serial device instead of a new pseudo-terminal";
constexpr const char* AjudaLink = "Make PATH a symlink to the pseudo-terminal";
constexpr const char* AjudaRede = "Or a TCP port, with --listen (its address is then the first line).\n";
constexpr const char* AjudaBaud =
    "Line speed of --device; on a pseudo-terminal, the only rate at which the printer hears (any when not given)";
#endif

} // namespace

int main(int argc, char** argv)
{
    kt772::ArgumentosUtf8 argumentos(argc, argv);
    argc = argumentos.argc();
    argv = argumentos.argv();
    CLI::App app{std::string("kt772-emu: a virtual KT772 fiscal printer.\n") + AjudaRede + AjudaServe +
                 "served; 2 a bad option, value or file, or an --http address that cannot be listened on\n"
                 "(nothing was served)."};
    std::string dispositivo, link, versao = "1.20", numero = "0001", relogio, bobina, registro, reproducao;
    // The numbers are kept as text so that LeDecimal can check their range and the message can
    // name the option and what was typed.
    std::string baudTexto = "9600", atrasoTexto = "20", intervaloTexto = "250", http, escuta;
    std::vector<std::string> cliche, falhas;
    bool rastro = false, relogioParado = false, rfc2217 = false;
    app.set_version_flag("--version", "kt772-emu " KT772_VERSAO);
    app.add_option("--device", dispositivo, AjudaDispositivo);
    // Kept because its count() later tells a --baud that was typed from the default 9600.
    CLI::Option* opcaoBaud = app.add_option("--baud", baudTexto, AjudaBaud)->capture_default_str();
    app.add_option("--link", link, AjudaLink);
    auto* opcaoEscuta = app.add_option(
        "--listen", escuta,
        "Serve a TCP port instead, [ADDRESS:]PORT (127.0.0.1 unless an address is given; PORT 0: any free one), "
        "one client at a time");
    app.add_flag("--rfc2217", rfc2217,
                 "With --listen: speak Telnet with the serial-port option (RFC 2217), its settings acknowledged")
        ->needs(opcaoEscuta);
    // CLI11 refuses this pair while parsing; --listen with --device is refused by hand further
    // down.
    opcaoEscuta->excludes(app.get_option("--link"));
    app.add_option("--firmware", versao, "Firmware version text the printer reports (1.10, 1.20, anything)")
        ->capture_default_str();
    app.add_option("--number", numero, "The printer's four identification bytes (printable ASCII)")
        ->capture_default_str();
    app.add_option("--header", cliche, "A cliché line (UTF-8); repeat for each line");
    app.add_option("--clock", relogio, "Start the clock at DDMMYYhhmmss");
    app.add_flag("--clock-stopped", relogioParado,
                 "The clock stands still (at --clock, or at the start): the same tape from run to run");
    app.add_option("--tape", bobina, "Write the paper tape to FILE ('-' for standard output)");
    app.add_option("--fault", falhas,
                   "KIND[:VALUE][@COMMAND][#TIMES]; KIND is silence, delay, split, garbage, long, hangup, unsolicited");
    app.add_option("--delay", atrasoTexto, "ms before each reply")->capture_default_str();
    app.add_option("--gap", intervaloTexto, "ms between the bursts of a report")->capture_default_str();
    app.add_flag("--trace", rastro, "Show every frame and reply on standard error");
    app.add_option("--record", registro, "Write the session (frames, replies, timing) to FILE");
    app.add_option("--replay", reproducao, "Answer as the printer recorded in FILE did");
    app.add_option("--http", http,
                   "Serve the live page on [ADDRESS:]PORT (127.0.0.1 unless an address is given; PORT 0: any free one)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit() prints the help, the version or the error. CLI11 has a code of its own for each
        // kind of error, and all but 0 become status 2.
        return app.exit(e) == 0 ? 0 : SaidaUso;   // --help and --version end well
    }
    // Returns the status as well as printing, so each check below can end main() in one statement.
    auto uso = [](const std::string& texto) {
        std::fprintf(stderr, "kt772-emu: %s\n", texto.c_str());
        return SaidaUso;
    };

    uint64_t baud = 0, atraso = 0, intervalo = 0;
    // The UINT32_MAX bound comes before the cast to unsigned: without it 4294976896, which is 2^32
    // + 9600, would wrap round and pass as 9600.
    if (!LeDecimal(baudTexto, UINT32_MAX, baud) || !Porta::SuportaVelocidade(unsigned(baud)))
        return uso("--baud " + baudTexto + ": not a line speed this platform supports");
    if (!LeDecimal(atrasoTexto, MaximoAtraso, atraso))
        return uso("--delay " + atrasoTexto + ": a number of ms from 0 to " + std::to_string(MaximoAtraso));
    if (!LeDecimal(intervaloTexto, MaximoAtraso, intervalo))
        return uso("--gap " + intervaloTexto + ": a number of ms from 0 to " + std::to_string(MaximoAtraso));
    // Any byte of a non-ASCII UTF-8 character fails this test whether char is signed or not, so
    // the four bytes counted are also four characters.
    if (numero.size() != 4 || !std::all_of(numero.begin(), numero.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return uso("--number '" + numero + "': exactly 4 printable ASCII characters");
    if (!escuta.empty() && !dispositivo.empty()) return uso("--listen and --device: one line at a time");
    if (!escuta.empty()) {
        std::string host, porta, erro;
        // Parsed here only to refuse a malformed address with status 2; host and porta are then
        // dropped and rede.escuta() gets the whole text. A well-formed address that cannot be
        // opened ends later with status 1.
        if (!LeEnderecoEscuta(escuta, host, porta, erro)) return uso("--listen " + escuta + ": " + erro);
    }
#ifdef _WIN32
    // Windows has no pseudo-terminals: the printer serves a COM port.
    if (!link.empty()) return uso("--link: pseudo-terminals are Linux-only; serve a COM port with --device COMn");
    if (dispositivo.empty() && escuta.empty())
        return uso("--device COMn or --listen PORT is needed: pseudo-terminals are Linux-only (on Windows, a com0com "
                   "pair, a cable, or a TCP port)");
#endif
    EstadoImpressora estado(versao);
    estado.defineNumero(numero);
    if (relogioParado) estado.paraRelogio();
    if (!relogio.empty()) {
        std::time_t t{};
        if (!LeRelogio(relogio, t)) {
            return uso("--clock " + relogio + ": a date and time DDMMYYhhmmss");
        }
        estado.defineRelogio(t);
    }
    if (!cliche.empty()) {
        std::vector<std::string> linhas;
        for (const std::string& l : cliche) linhas.push_back(DeUtf8(l));
        estado.defineCliche(linhas);
    }
    PlanoFalhas plano;
    for (const std::string& f : falhas) {
        std::string erro;
        if (!plano.adiciona(f, erro)) return uso("--fault " + f + ": " + erro);
    }
    Respostas respostas(estado);
    respostas.atraso = uint32_t(atraso);
    respostas.intervalo = uint32_t(intervalo);
    Bobina papel;
    if (!papel.abre(bobina)) return uso("--tape " + bobina + ": cannot write there");
    // Stays null without --record, as reprodutor does without --replay. The session gets bare
    // pointers and main() keeps the ownership, so both have to outlast Serve().
    std::unique_ptr<Gravador> gravador;
    if (!registro.empty()) {
        gravador = std::make_unique<Gravador>();
        if (!gravador->abre(registro)) return uso("--record " + registro + ": cannot write there");
    }
    std::unique_ptr<Reprodutor> reprodutor;
    if (!reproducao.empty()) {
        reprodutor = std::make_unique<Reprodutor>();
        std::string erro;
        if (!reprodutor->carrega(reproducao, erro)) return uso("--replay " + erro);
        // A warning, unlike an error from carrega(), lets the run go on.
        if (!reprodutor->aviso().empty()) std::fprintf(stderr, "kt772-emu: --replay %s\n", reprodutor->aviso().c_str());
    }

    // Stays null unless the page is built in and --http is given, so it is tested before use.
    Observador* observador = nullptr;
#ifdef KT772_PAGINA_VIVA
    // Bound before the line is made: an address that cannot be listened on
    // ends the start like any bad option, before the line's path is printed.
    Canal canal;
    // Locals are destroyed backwards: the server goes first, then the page, then the channel both
    // were built on. Keep this order of declaration.
    PaginaViva pagina(canal);
    ServidorPagina servidor(canal, pagina);
    if (!http.empty()) {
        EnderecoHttp enderecoHttp;
        std::string erro;
        if (!LeEnderecoHttp(http, enderecoHttp, erro)) return uso("--http " + http + ": " + erro);
        // The page gets the printer's state and the fault plan before the server starts, so no
        // request can come ahead of them.
        pagina.inicio(estado, plano);
        if (!servidor.inicia(enderecoHttp, erro)) return uso("--http " + http + ": " + erro);
        observador = &pagina;
    }
#else
    if (!http.empty()) return uso("--http: this kt772-emu was built without the live page (cpp-httplib); "
#ifdef _WIN32
                                      "the Windows build has it when configured with the MinGW-w64 POSIX-thread "
                                      "compilers and httplib.h (-DKT772_HTTPLIB_INCLUDE, see doc/windows.md)"
#else
                                      "Debian's libcpp-httplib-dev gives it"
#endif
                                      );
#endif

    // Both are made but only one is opened. They share no base class, which is why Serve() is a
    // template and the choice is made again at the end of main().
    Porta porta;
    PortaRede rede;
    std::string erro;
    const bool aberta = !escuta.empty()        ? rede.escuta(escuta, rfc2217, erro)
                        : dispositivo.empty() ? porta.criaPty(link, erro)
                                              : porta.abreDispositivo(dispositivo, unsigned(baud), erro);
    if (!aberta) {
        std::fprintf(stderr, "kt772-emu: %s\n", erro.c_str());
        return SaidaLinha;
    }
    // Asked for only after opening: with --listen 0 the port is not known before.
    const std::string& caminho = escuta.empty() ? porta.caminho() : rede.caminho();
    // Only for a pseudo-terminal, and only when --baud was typed: the default 9600 would otherwise
    // make the printer deaf to a host that opens it at another rate.
    if (escuta.empty() && dispositivo.empty() && opcaoBaud->count() > 0) porta.exigeVelocidade(unsigned(baud));
    // Installed before the path is printed, so a program that waits for that line may send a
    // signal at once and still get exit status 0.
    std::signal(SIGINT, AoSinal);
    std::signal(SIGTERM, AoSinal);
#ifdef SIGPIPE
    // Writing to a pipe or socket closed at the other end then returns an error instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGBREAK
    std::signal(SIGBREAK, AoSinal);   // Ctrl+Break in a Windows console
#endif

    std::printf("%s\n", caminho.c_str());
    // Standard output is fully buffered when it goes to a pipe, and a script waiting for the path
    // would not see it without this.
    std::fflush(stdout);
    std::fprintf(stderr, "kt772-emu: firmware %s, serving %s%s%s%s\n", versao.c_str(), caminho.c_str(),
                 link.empty() ? "" : " as ", link.c_str(),
                 escuta.empty() ? "" : rfc2217 ? " (TCP, RFC 2217)" : " (TCP, raw)");
#ifdef KT772_PAGINA_VIVA
    if (!http.empty() && !servidor.aviso().empty()) std::fprintf(stderr, "kt772-emu: %s\n", servidor.aviso().c_str());
    if (!http.empty()) std::fprintf(stderr, "kt772-emu: the live page: %s\n", servidor.endereco().c_str());
#endif
    Rastro r(rastro ? stderr : nullptr);
    // This is the first call of Milissegundos(), which sets its zero: the times in the trace count
    // from here.
    Sessao sessao({estado, respostas, plano, papel, r, gravador.get(), reprodutor.get(), observador}, Milissegundos());
    if (escuta.empty()) return Serve(porta, sessao);
    // Set only now because the callbacks capture r and sessao by reference.
    rede.aoNotar = [&](const std::string& texto) {
        const uint64_t agora = Milissegundos();
        r.nota(agora, texto);
        if (observador) observador->nota(agora, texto);
    };
    // Replies still waiting for the client that left are dropped, or the next client would receive
    // them.
    rede.aoPerderCliente = [&] { sessao.descarta(); };
    return Serve(rede, sessao);
}
