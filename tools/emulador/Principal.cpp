// kt772-emu: a virtual KT772 printer on a pseudo-terminal or a serial device.
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <deque>
#include <memory>
#include <poll.h>

#include "Bobina.h"
#include "CortadorQuadros.h"
#include "EstadoImpressora.h"
#include "Falhas.h"
#include "Gravacao.h"
#include "Porta.h"
#include "Rastro.h"
#include "Respostas.h"

using namespace kt772emu;

namespace {

// The handler does no more than set this flag. A signal also interrupts poll, so the loop sees it
// soon; one that lands just before poll waits a second at most.
volatile std::sig_atomic_t Parar = 0;
void AoSinal(int) { Parar = 1; }

// Counts from the first call on the steady clock, so setting the system's clock does not disturb
// the schedule.
uint64_t Milissegundos()
{
    using namespace std::chrono;
    static const auto inicio = steady_clock::now();
    return uint64_t(duration_cast<milliseconds>(steady_clock::now() - inicio).count());
}

bool LeRelogio(const std::string& t, std::time_t& saida)
{
    // Must come first: the pairs below read twelve positions as digits without looking at them.
    if (!DataValida(t, TipoCampo::DataHora)) return false;
    std::tm tm{};
    auto par = [&](std::size_t i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); };
    // tm counts years from 1900 and months from 0, so "24" becomes 124, meaning 2024, and "03"
    // becomes 2.
    tm.tm_mday = par(0);
    tm.tm_mon = par(2) - 1;
    tm.tm_year = 100 + par(4);
    tm.tm_hour = par(6);
    tm.tm_min = par(8);
    tm.tm_sec = par(10);
    // timegm takes the fields as UTC, so the host's time zone does not shift the printer's clock.
    saida = timegm(&tm);
    return true;
}

struct Agendada {
    // Absolute, on the scale of Milissegundos; the action's own delay is already counted in.
    uint64_t quando;
    Acao acao;
};

// Drives everything from one thread: poll waits for the line, the cutter makes frames of the
// bytes, trata turns each frame into actions, and the loop sends those when they fall due. Because
// replies are scheduled rather than slept on, frames are still read while a delay runs. The class
// owns none of what it is given; the recorder and the replayer may be null.
class Emulador {
public:
    Emulador(Porta& porta, EstadoImpressora& estado, Respostas& respostas, PlanoFalhas& falhas, Bobina& bobina,
             Rastro& rastro, Gravador* gravador, Reprodutor* reprodutor)
        : porta_(porta), estado_(estado), respostas_(respostas), falhas_(falhas), bobina_(bobina), rastro_(rastro),
          gravador_(gravador), reprodutor_(reprodutor)
    {
    }

    int executa()
    {
        // 0 means no unsolicited bytes. A real time cannot be 0, since the parser refuses a period
        // of 0.
        uint64_t proximoEspontaneo = falhas_.intervaloEspontaneo() ? Milissegundos() + *falhas_.intervaloEspontaneo() : 0;
        uint8_t buffer[4096];
        while (!Parar) {
            uint64_t agora = Milissegundos();
            uint64_t prazo = UINT64_MAX;
            if (!agenda_.empty()) prazo = agenda_.front().quando;
            if (auto p = cortador_.prazo()) prazo = std::min(prazo, *p);
            if (proximoEspontaneo) prazo = std::min(prazo, proximoEspontaneo);
            // Waits for the nearest of the three deadlines, at most a second: at 5000 with a
            // deadline of 5200 it is 200 ms, and 0 if the deadline has passed. The cap also keeps
            // the value within an int.
            int espera = prazo == UINT64_MAX ? 1000 : prazo <= agora ? 0 : int(std::min<uint64_t>(prazo - agora, 1000));
            // POLLOUT is asked for only with output queued; a line ready to take bytes would
            // otherwise end each wait at once.
            pollfd p{porta_.descritor(), short(POLLIN | (porta_.temSaida() ? POLLOUT : 0)), 0};
            const int r = poll(&p, 1, espera);
            // Read again because the wait took time, and what is due must be judged by the
            // present.
            agora = Milissegundos();
            if (r > 0 && (p.revents & (POLLIN | POLLERR | POLLHUP))) {
                const long n = porta_.le(buffer, sizeof buffer);
                if (n < 0) {
                    std::fprintf(stderr, "kt772-emu: the line %s failed\n", porta_.caminho().c_str());
                    return 1;
                }
                cortador_.alimenta(buffer, std::size_t(n), agora);
            }
            while (auto q = cortador_.proximo(agora)) trata(*q, agora);
            // Looking at the front is enough: trata never schedules anything before what is
            // already queued, so the queue stays in time order.
            while (!agenda_.empty() && agenda_.front().quando <= agora) {
                Agendada a = std::move(agenda_.front());
                agenda_.pop_front();
                if (a.acao.desliga) {
                    if (!desliga(agora)) return 1;
                    // desliga has emptied the queue and replaced the line, so nothing is left to
                    // send in this pass.
                    break;
                }
                rastro_.envio(agora, a.acao.bytes);
                porta_.escreve(a.acao.bytes);
            }
            if (proximoEspontaneo && agora >= proximoEspontaneo) {
                // Sent only while no reply is waiting and no partial frame is held, so these bytes
                // do not land inside an exchange. A turn that finds the line busy is skipped, not
                // made up later.
                if (agenda_.empty() && cortador_.pendentes() == 0) {
                    const auto bytes = PlanoFalhas::BytesEspontaneos();
                    rastro_.envio(agora, bytes, "unsolicited");
                    if (gravador_) gravador_->espontaneo(bytes);
                    porta_.escreve(bytes);
                }
                proximoEspontaneo = agora + *falhas_.intervaloEspontaneo();
            }
            // Sends what earlier writes left over, and is where a failure inside escreve comes to
            // light.
            if (!porta_.escoa()) {
                std::fprintf(stderr, "kt772-emu: cannot write to %s\n", porta_.caminho().c_str());
                return 1;
            }
        }
        return 0;
    }

private:
    void trata(const QuadroRecebido& q, uint64_t agora)
    {
        rastro_.quadro(agora, q);
        if (gravador_) gravador_->quadro(q.instante, q.bytes);
        std::vector<Acao> acoes;
        // In replay the printer's state, the tape and the faults are all left out; the answer
        // comes from the recording alone.
        if (reprodutor_) {
            bool difere = false;
            acoes = reprodutor_->responde(q.bytes, difere);
            if (difere) rastro_.nota(agora, "replay: this frame is not the recorded one");
        } else {
            // The state changes and the paper prints before the faults are applied, so a silenced
            // or garbled reply still leaves its command carried out, as with a real line that
            // loses the answer.
            const Evento e = estado_.processa(q);
            bobina_.imprime(e.impressao);
            if (!e.aceito()) rastro_.nota(agora, std::string("refused: ") + TextoRecusa(e.recusa));
            acoes = falhas_.aplica(q.comando ? q.comando->nome : nullptr, respostas_.monta(e));
        }
        // Recorded after the faults, so the file holds what the line was meant to get. It must
        // come before the loop below, which moves the actions away.
        if (gravador_) gravador_->acoes(acoes);
        // A reply starts after the end of the one before it. At 1000, with the last action due at
        // 1400, delays of 20 and 250 give 1420 and 1670.
        uint64_t t = std::max(agora, fimAgenda_);
        for (Acao& a : acoes) {
            t += a.atraso;
            agenda_.push_back({t, std::move(a)});
        }
        fimAgenda_ = t;
    }

    bool desliga(uint64_t agora)
    {
        // Replies meant for the old line, and a frame only half received on it, must not carry
        // over to the new one.
        agenda_.clear();
        cortador_ = CortadorQuadros{};
        std::string erro;
        if (!porta_.desliga(erro)) {
            std::fprintf(stderr, "kt772-emu: %s\n", erro.c_str());
            return false;
        }
        rastro_.nota(agora, "hung up; now serving " + porta_.caminho());
        std::fprintf(stderr, "kt772-emu: hung up; now serving %s\n", porta_.caminho().c_str());
        return true;
    }

    Porta& porta_;
    EstadoImpressora& estado_;
    Respostas& respostas_;
    PlanoFalhas& falhas_;
    Bobina& bobina_;
    Rastro& rastro_;
    Gravador* gravador_;
    Reprodutor* reprodutor_;
    CortadorQuadros cortador_;
    std::deque<Agendada> agenda_;
    uint64_t fimAgenda_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"kt772-emu: a virtual KT772 fiscal printer.\n"
                 "Serves a new pseudo-terminal (its path is printed on the first line of standard output)\n"
                 "or an existing serial device, answers every frame of the library, and prints the paper tape."};
    std::string dispositivo, link, versao = "1.20", numero = "0001", relogio, bobina, registro, reproducao;
    std::vector<std::string> cliche, falhas;
    unsigned baud = 9600, atraso = 20, intervalo = 250;
    bool rastro = false;
    app.add_option("--device", dispositivo, "Serve this serial device instead of a new pseudo-terminal");
    app.add_option("--baud", baud, "Line speed of --device")->capture_default_str();
    app.add_option("--link", link, "Make PATH a symlink to the pseudo-terminal");
    app.add_option("--firmware", versao, "Firmware version text the printer reports (1.10, 1.20, anything)")
        ->capture_default_str();
    app.add_option("--number", numero, "The printer's four-byte number (identification bytes)")->capture_default_str();
    app.add_option("--header", cliche, "A cliché line (UTF-8); repeat for each line");
    app.add_option("--clock", relogio, "Start the clock at DDMMYYhhmmss");
    app.add_option("--tape", bobina, "Write the paper tape to FILE ('-' for standard output)");
    app.add_option("--fault", falhas,
                   "KIND[:VALUE][@COMMAND][#TIMES]; KIND is silence, delay, split, garbage, long, hangup, unsolicited");
    app.add_option("--delay", atraso, "ms before each reply")->capture_default_str();
    app.add_option("--gap", intervalo, "ms between the bursts of a report")->capture_default_str();
    app.add_flag("--trace", rastro, "Show every frame and reply on standard error");
    app.add_option("--record", registro, "Write the session (frames, replies, timing) to FILE");
    app.add_option("--replay", reproducao, "Answer as the printer recorded in FILE did");
    // This macro returns from main by itself for --help or a bad option, so the code below runs
    // only with parsed options.
    CLI11_PARSE(app, argc, argv);

    EstadoImpressora estado(versao);
    estado.defineNumero(numero);
    if (!relogio.empty()) {
        std::time_t t{};
        if (!LeRelogio(relogio, t)) {
            std::fprintf(stderr, "kt772-emu: --clock wants DDMMYYhhmmss\n");
            return 2;
        }
        estado.defineRelogio(t);
    }
    if (!cliche.empty()) {
        std::vector<std::string> linhas;
        // The command line is UTF-8, while defineCliche takes the printer's code page.
        for (const std::string& l : cliche) linhas.push_back(DeUtf8(l));
        estado.defineCliche(linhas);
    }
    PlanoFalhas plano;
    for (const std::string& f : falhas) {
        std::string erro;
        if (!plano.adiciona(f, erro)) {
            std::fprintf(stderr, "kt772-emu: --fault %s: %s\n", f.c_str(), erro.c_str());
            return 2;
        }
    }
    Respostas respostas(estado);
    respostas.atraso = atraso;
    respostas.intervalo = intervalo;
    Bobina papel;
    if (!papel.abre(bobina)) {
        std::fprintf(stderr, "kt772-emu: cannot write the tape to %s\n", bobina.c_str());
        return 2;
    }
    std::unique_ptr<Gravador> gravador;
    if (!registro.empty()) {
        gravador = std::make_unique<Gravador>();
        if (!gravador->abre(registro)) {
            std::fprintf(stderr, "kt772-emu: cannot write %s\n", registro.c_str());
            return 2;
        }
    }
    std::unique_ptr<Reprodutor> reprodutor;
    if (!reproducao.empty()) {
        reprodutor = std::make_unique<Reprodutor>();
        std::string erro;
        if (!reprodutor->carrega(reproducao, erro)) {
            std::fprintf(stderr, "kt772-emu: %s\n", erro.c_str());
            return 2;
        }
    }

    Porta porta;
    std::string erro;
    // --link has effect only with the pseudo-terminal and --baud only with a device.
    const bool aberta = dispositivo.empty() ? porta.criaPty(link, erro) : porta.abreDispositivo(dispositivo, baud, erro);
    if (!aberta) {
        std::fprintf(stderr, "kt772-emu: %s\n", erro.c_str());
        return 1;
    }
    struct sigaction sa{};
    // Turning these signals into a flag lets executa return and the destructors run, which removes
    // the link and closes the recording. By default they would end the process on the spot.
    sa.sa_handler = AoSinal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // If the tape goes to a pipe whose reader has left, the write then fails instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    std::printf("%s\n", porta.caminho().c_str());
    // Standard output is buffered when it is not a terminal; without the flush a script waiting
    // for the path would hang.
    std::fflush(stdout);
    std::fprintf(stderr, "kt772-emu: firmware %s, serving %s%s%s\n", versao.c_str(), porta.caminho().c_str(),
                 link.empty() ? "" : " as ", link.c_str());
    Rastro r(rastro ? stderr : nullptr);
    // The pointers are null when --record or --replay was not given, which trata tests. Everything
    // passed here is declared earlier in main, so it outlives the emulator.
    Emulador emulador(porta, estado, respostas, plano, papel, r, gravador.get(), reprodutor.get());
    return emulador.executa();
}
