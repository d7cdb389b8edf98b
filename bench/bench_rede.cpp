// Mode '1' through a slow network link: kt772-emu --listen behind a proxy
// that holds every byte 50 ms each way (tests/rede's Atrasador).
#include <benchmark/benchmark.h>

#include <string>

#include "Processo.h"
#include "Rede.h"
#include "kt772.h"

#ifdef KT772_EMULADOR
namespace {

// The printer on a free loopback port; its address is the first line it prints.
class EmuladorEscuta {
public:
    explicit EmuladorEscuta(std::vector<std::string> opcoes) : pasta_(kt772rede::PastaTemporaria())
    {
        std::vector<std::string> args{KT772_EMULADOR, "--listen", "0"};
        args.insert(args.end(), opcoes.begin(), opcoes.end());
        pid_ = kt772teste::IniciaProcesso(args, pasta_ + "/out", "");
        for (int i = 0; i < 300 && pid_ > 0 && porta == 0; ++i) {
            const std::string s = kt772rede::Conteudo(pasta_ + "/out");
            if (s.find('\n') != std::string::npos) porta = std::stoi(s.substr(s.rfind(':', s.find('\n')) + 1));
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~EmuladorEscuta()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::system(("rm -rf " + pasta_).c_str());
    }
    int porta = 0;

private:
    std::string pasta_;
    pid_t pid_ = -1;
};

// The seconds of mode '1' exchanges (VEL_LeModelo), one an iteration, the
// replies taken off the queue between them.
struct Tempos {
    double soma = 0, pior = 0, melhor = 1e9;
};

Tempos TrocasLeModelo(benchmark::State& state)
{
    Tempos tempos;
    std::string b(8192, '\0');
    for (auto _ : state) {
        const auto t0 = kt772rede::Relogio::now();
        const int32_t r = VEL_LeModelo('1');
        const double t = std::chrono::duration<double>(kt772rede::Relogio::now() - t0).count();
        if (r != 1) state.SkipWithError("the exchange failed");
        while (VEL_Status() > 0 && VEL_Resposta(b.data(), uint32_t(b.size())) > 0) {}
        tempos.soma += t;
        tempos.pior = std::max(tempos.pior, t);
        tempos.melhor = std::min(tempos.melhor, t);
    }
    return tempos;
}

// The figure is what it is, not held to a bound: "polls" says how many 100 ms
// polls the exchange took (the reply comes back one round trip, 100 ms, after
// the write, just past the second poll).
void TrocaModo1_Lenta(benchmark::State& state, const char* esquema, std::vector<std::string> opcoes)
{
    opcoes.insert(opcoes.end(), {"--delay", "0"});
    EmuladorEscuta e(opcoes);
    kt772rede::Atrasador lento(e.porta, std::chrono::milliseconds(50));
    const std::string porta = std::string(esquema) + "://127.0.0.1:" + std::to_string(lento.porta);
    if (e.porta == 0 || VEL_AbreSerial(porta.c_str()) != 1) {
        state.SkipWithError("kt772-emu --listen did not start, or the port did not open");
        return;
    }
    const Tempos t = TrocasLeModelo(state);
    VEL_FechaSerial();
    state.counters["polls"] = t.soma / double(state.iterations()) / 0.1;
    state.counters["polls_pior"] = t.pior / 0.1;
    state.counters["polls_melhor"] = t.melhor / 0.1;
}
BENCHMARK_CAPTURE(TrocaModo1_Lenta, rfc2217_50ms, "rfc2217", std::vector<std::string>{"--rfc2217"})
    ->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrocaModo1_Lenta, tcp_50ms, "tcp", std::vector<std::string>{})
    ->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// Mode '1' straight to kt772-emu --listen on the loopback, answering at once:
// two polls, 200 ms, as on a pty (within 1.01 x). The open (connect, and
// RFC 2217's negotiation) is timed apart.
void TrocaModo1_Loopback(benchmark::State& state, const char* esquema, std::vector<std::string> opcoes)
{
    opcoes.insert(opcoes.end(), {"--delay", "0"});
    EmuladorEscuta e(opcoes);
    const std::string porta = std::string(esquema) + "://127.0.0.1:" + std::to_string(e.porta);
    const auto a0 = kt772rede::Relogio::now();
    if (e.porta == 0 || VEL_AbreSerial(porta.c_str()) != 1) {
        state.SkipWithError("kt772-emu --listen did not start, or the port did not open");
        return;
    }
    const double abertura = std::chrono::duration<double>(kt772rede::Relogio::now() - a0).count();
    const Tempos t = TrocasLeModelo(state);
    VEL_FechaSerial();
    state.counters["razao"] = t.soma / double(state.iterations()) / 0.2;
    state.counters["limite"] = 1.01;
    state.counters["razao_pior"] = t.pior / 0.2;
    state.counters["abertura_ms"] = abertura * 1000;
}
BENCHMARK_CAPTURE(TrocaModo1_Loopback, rfc2217, "rfc2217", std::vector<std::string>{"--rfc2217"})
    ->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrocaModo1_Loopback, tcp, "tcp", std::vector<std::string>{})
    ->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
#endif
