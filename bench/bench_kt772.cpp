// The library against the limits its protocol sets. Every benchmark reports
// its figure as `razao`, the measured value over its bound, beside `limite`,
// the most that figure may reach (1 where the bound is itself the limit). Run
// them side by side with `bash scripts/bench.sh`; bench/RESULTS.md keeps the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include "exports/Internas.h"
#include "kt772.h"
#include "link/FilaRespostas.h"
#include "link/Porta.h"
#include "GanchosTeste.h"
#include "Processo.h"
#include "link/platform/Relogio.h"
#include "link/platform/ServicosSerie.h"

namespace {

using Relogio = std::chrono::steady_clock;
using kt772::ConfiguracaoLinha;
using kt772::Manipulador;
using kt772::TemposPorta;

double Segundos(Relogio::time_point de, Relogio::time_point ate)
{
    return std::chrono::duration<double>(ate - de).count();
}

double CpuDoProcesso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Takes every waiting block.
void Esvazia()
{
    static std::vector<char> b(8192);
    while (VEL_Status() > 0) VEL_Resposta(b.data(), static_cast<uint32_t>(b.size()));
}

// ---- A port in memory: it accepts everything and costs next to nothing, so
// that what is measured is the library's own work. Its reads deliver a short
// reply after each write, or 5120 bytes every time (a printer that never
// pauses), or nothing.
class PortaBancada final : public kt772::ServicosSerie, public kt772::Relogio {
public:
    enum class Leitura { Nada, RespostaCurta, Jorro };
    Leitura leitura = Leitura::Nada;

    Manipulador abre(const char*) override { return 7; }
    bool defineBuffers(Manipulador, uint32_t, uint32_t) override { return true; }
    bool leTempos(Manipulador, TemposPorta&) override { return true; }
    bool defineTempos(Manipulador, const TemposPorta&) override { return true; }
    bool interpretaModo(const char*, ConfiguracaoLinha&) override { return true; }
    bool leConfiguracao(Manipulador, ConfiguracaoLinha&) override { return true; }
    bool aplicaConfiguracao(Manipulador, const ConfiguracaoLinha&) override { return true; }
    bool escreve(Manipulador, const uint8_t*, uint32_t n) override
    {
        escritos += n;
        pendente = true;
        return true;
    }
    bool le(Manipulador, uint8_t* destino, uint32_t maximo, uint32_t& lidos) override
    {
        lidos = 0;
        if (leitura == Leitura::Jorro) {
            std::memset(destino, 'j', maximo);
            lidos = maximo;
        } else if (leitura == Leitura::RespostaCurta && pendente) {
            static const char resposta[] = "\x06" "000123" "\x0D";
            lidos = std::min<uint32_t>(maximo, sizeof resposta - 1);
            std::memcpy(destino, resposta, lidos);
        }
        pendente = false;
        return true;
    }
    void fecha(Manipulador) override {}
    void espera(uint32_t) override {}

    uint64_t escritos = 0;
    bool pendente = false;
};

// The port installed for a benchmark, and the platform's own after it.
class ComPortaBancada {
public:
    explicit ComPortaBancada(PortaBancada::Leitura l)
    {
        porta.leitura = l;
        kt772::DefineServicos(&porta);
        VEL_AbreSerial("BANCADA:9600,n,8,1");
    }
    ~ComPortaBancada()
    {
        VEL_FechaSerial();
        kt772::DefineServicos(nullptr);
        kt772::ReiniciaFila();
    }
    PortaBancada porta;
};

// ---- The virtual printer, kt772-emu, on a pseudo-terminal of its own ----
#ifdef KT772_EMULADOR
class Emulador {
public:
    explicit Emulador(std::vector<std::string> opcoes)
    {
        link_ = "/tmp/ktb" + std::to_string(getpid());
        unlink(link_.c_str());
        std::vector<std::string> args{KT772_EMULADOR, "--link", link_};
        args.insert(args.end(), opcoes.begin(), opcoes.end());
        pid_ = kt772teste::IniciaProcesso(args, "", "");
        for (int i = 0; i < 200 && pid_ > 0; ++i) {
            struct stat s;
            if (lstat(link_.c_str(), &s) == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~Emulador()
    {
        VEL_FechaSerial();
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        unlink(link_.c_str());
    }
    bool abre() const { return pid_ > 0 && VEL_AbreSerial((link_ + ":115200,n,8,1").c_str()) == 1; }

private:
    std::string link_;
    pid_t pid_ = -1;
};
#endif

// ---- A command's cost: validate, build, hand off, mode '0' --------------
// Limit: 1 µs for the median call.
constexpr double LimiteComando = 1e-6;

// Keeps the calling thread on the core it runs on while it lives, so that a
// migration does not count as the library's cost.
class NoMesmoNucleo {
public:
    NoMesmoNucleo()
    {
        sched_getaffinity(0, sizeof antes_, &antes_);
        cpu_set_t um;
        CPU_ZERO(&um);
        CPU_SET(sched_getcpu(), &um);
        sched_setaffinity(0, sizeof um, &um);
    }
    ~NoMesmoNucleo() { sched_setaffinity(0, sizeof antes_, &antes_); }

private:
    cpu_set_t antes_{};
};

template <typename Chamada>
void MedeComando(benchmark::State& state, Chamada chamada)
{
    ComPortaBancada p(PortaBancada::Leitura::Nada);
    NoMesmoNucleo fixo;
    const auto inicio = Relogio::now();
    for (auto _ : state) benchmark::DoNotOptimize(chamada());
    const double porChamada = Segundos(inicio, Relogio::now()) / static_cast<double>(state.iterations());
    state.counters["razao"] = porChamada / LimiteComando;
    state.counters["limite"] = 1;
    state.counters["bytes"] = static_cast<double>(p.porta.escritos) / static_cast<double>(state.iterations());
}

void ComandoMenor_RecuaCabeca(benchmark::State& state)
{
    MedeComando(state, [] { return VEL_RecuaCabeca('0'); });
}
BENCHMARK(ComandoMenor_RecuaCabeca)->Repetitions(9)->ReportAggregatesOnly(true);

void ComandoMaior_FechaCupom(benchmark::State& state)
{
    const std::string texto(399, 'T');  // the widest frame: 402 bytes
    MedeComando(state, [&] { return VEL_FechaCupom(texto.c_str(), '0'); });
}
BENCHMARK(ComandoMaior_FechaCupom)->Repetitions(9)->ReportAggregatesOnly(true);

// What the boundary adds to a call (the lock taken and released, the empty
// call record, the exception guard): the smallest command through its export
// against the same number of calls of its internal function, on one thread.
// Limit: 2% of the 1 µs a command may take.
void Fronteira_RecuaCabeca(benchmark::State& state)
{
    ComPortaBancada p(PortaBancada::Leitura::Nada);
    NoMesmoNucleo fixo;
    const auto inicio = Relogio::now();
    for (auto _ : state) benchmark::DoNotOptimize(VEL_RecuaCabeca('0'));
    const auto meio = Relogio::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        benchmark::DoNotOptimize(kt772::RecuaCabeca('0'));
    }
    const double n = static_cast<double>(state.iterations());
    const double exportada = Segundos(inicio, meio) / n;
    const double interna = Segundos(meio, Relogio::now()) / n;
    state.counters["exportada_ns"] = exportada * 1e9;
    state.counters["interna_ns"] = interna * 1e9;
    state.counters["razao"] = std::max(0.0, exportada - interna) / LimiteComando;
    state.counters["limite"] = 0.02;
}
BENCHMARK(Fronteira_RecuaCabeca)->Repetitions(9)->ReportAggregatesOnly(true);

// What the transport adds to each write and each poll of a serial port: one
// write and one read through the open transport against the same calls made
// straight to the serial services it holds, the way the exchange made them
// before the port became a transport. Limit: 2% of the 1 us a command may take.
void Transporte_EscritaELeituraSerie(benchmark::State& state)
{
    ComPortaBancada p(PortaBancada::Leitura::Nada);
    kt772::Transporte* const transporte = kt772::PortaAberta();
    kt772::ServicosSerie& servicos = kt772::Servicos();
    const Manipulador porta = kt772::PortaSerial();
    if (transporte == nullptr || porta == kt772::ManipuladorInvalido) {
        state.SkipWithError("no serial port open");
        return;
    }
    const uint8_t quadro[2] = {0x1B, 0x08};
    uint8_t destino[16];
    uint32_t lidos = 0;
    NoMesmoNucleo fixo;
    const auto inicio = Relogio::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(transporte->escreve(quadro, sizeof quadro));
        benchmark::DoNotOptimize(transporte->le(destino, sizeof destino, lidos));
    }
    const auto meio = Relogio::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        benchmark::DoNotOptimize(servicos.escreve(porta, quadro, sizeof quadro));
        benchmark::DoNotOptimize(servicos.le(porta, destino, sizeof destino, lidos));
    }
    const double n = static_cast<double>(state.iterations());
    const double pelo = Segundos(inicio, meio) / n;
    const double direto = Segundos(meio, Relogio::now()) / n;
    state.counters["transporte_ns"] = pelo * 1e9;
    state.counters["direto_ns"] = direto * 1e9;
    state.counters["razao"] = std::max(0.0, pelo - direto) / LimiteComando;
    state.counters["limite"] = 0.02;
}
BENCHMARK(Transporte_EscritaELeituraSerie)->Repetitions(9)->ReportAggregatesOnly(true);

// ---- The trace ---------------------------------------------------------------
// Switched on through its variable for as long as it lives, to a file of its
// own; off again afterwards.
class ComRastro {
public:
    ComRastro() : arquivo_("/tmp/ktb" + std::to_string(getpid()) + ".rastro")
    {
        setenv("KT772_RASTRO", arquivo_.c_str(), 1);
        kt772::EsqueceAjustes();
        kt772::ReiniciaRastro();
    }
    ~ComRastro()
    {
        unsetenv("KT772_RASTRO");
        kt772::EsqueceAjustes();
        kt772::ReiniciaRastro();
        struct stat s {};
        if (stat(arquivo_.c_str(), &s) == 0) tamanho = static_cast<uint64_t>(s.st_size);
        unlink(arquivo_.c_str());
        unlink((arquivo_ + ".1").c_str());
    }
    uint64_t tamanho = 0;

private:
    std::string arquivo_;
};

// The CPU the trace adds to one call with an exchange (a call record, the
// frame, one read, one block): a mode '1' command on the port in memory, with
// the trace on against the same calls with it off. Limit: 20 us a call.
void RastroCpuPorChamada(benchmark::State& state)
{
    constexpr double LimiteRastro = 20e-6;
    NoMesmoNucleo fixo;
    // Batches that the queue holds, emptied outside the measured time.
    const auto mede = [&](int lotes) {
        ComPortaBancada p(PortaBancada::Leitura::RespostaCurta);
        double cpu = 0;
        for (int l = 0; l < lotes; ++l) {
            const double c0 = CpuDoProcesso();
            for (int i = 0; i < 500; ++i) benchmark::DoNotOptimize(VEL_LeModelo('1'));
            cpu += CpuDoProcesso() - c0;
            Esvazia();
        }
        return cpu / (lotes * 500.0);
    };
    double desligado = 0, ligado = 0;
    for (auto _ : state) {
        desligado = mede(4);
        ComRastro rastro;
        ligado = mede(4);
    }
    state.counters["desligado_us"] = desligado * 1e6;
    state.counters["ligado_us"] = ligado * 1e6;
    state.counters["razao"] = std::max(0.0, ligado - desligado) / LimiteRastro;
    state.counters["limite"] = 1;
}
BENCHMARK(RastroCpuPorChamada)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// ---- Exchanges over a pseudo-terminal, real time ---------------------------
// razao is the measured time over the protocol's bound; limite what it may reach.
constexpr double Consulta = 0.1;  // the fixed pause between polls

#ifdef KT772_EMULADOR
// Mode '1' against a printer that answers at once: at most two polls, 200 ms.
void TrocaModo1_Pty(benchmark::State& state)
{
    Emulador e({"--delay", "0"});
    if (!e.abre()) {
        state.SkipWithError("kt772-emu did not start");
        return;
    }
    double pior = 0, soma = 0;
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        const int32_t r = VEL_LeModelo('1');
        const double t = Segundos(t0, Relogio::now());
        if (r != 1) state.SkipWithError("the exchange failed");
        Esvazia();
        soma += t;
        pior = std::max(pior, t);
    }
    state.counters["razao"] = soma / static_cast<double>(state.iterations()) / (2 * Consulta);
    state.counters["limite"] = 1.02;
    state.counters["razao_pior"] = pior / (2 * Consulta);
}
BENCHMARK(TrocaModo1_Pty)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same with the trace on: still within 1.02 x its 200 ms bound.
void TrocaModo1_Pty_ComRastro(benchmark::State& state)
{
    ComRastro rastro;
    TrocaModo1_Pty(state);
}
BENCHMARK(TrocaModo1_Pty_ComRastro)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// CPU the library spends in a 5 s time-out (a silent printer): at most 10 ms.
void CpuEmTempoEsgotado_Pty(benchmark::State& state)
{
    Emulador e({"--fault", "silence"});
    if (!e.abre()) {
        state.SkipWithError("kt772-emu did not start");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const double c0 = CpuDoProcesso();
        const int32_t r = VEL_LeModelo('1');
        cpu += CpuDoProcesso() - c0;
        if (r != -1 || VEL_Erro() != KT772_ERRO_TEMPO_ESGOTADO) state.SkipWithError("no time-out");
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1e3;
    state.counters["razao"] = cpu / static_cast<double>(state.iterations()) / 10e-3;
    state.counters["limite"] = 1;
}
BENCHMARK(CpuEmTempoEsgotado_Pty)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The summary map: at most 1.05 times its number of exchanges x 200 ms.
void MapaResumo_Pty(benchmark::State& state, const char* firmware)
{
    const std::string registro = "/tmp/ktb" + std::to_string(getpid()) + ".rec";
    Emulador e({"--delay", "0", "--firmware", firmware, "--record", registro});
    if (!e.abre()) {
        state.SkipWithError("kt772-emu did not start");
        return;
    }
    double soma = 0;
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        const int32_t r = VEL_MontaMapaResumo();
        soma += Segundos(t0, Relogio::now());
        if (r != 1) state.SkipWithError("the map failed");
        Esvazia();
    }
    VEL_FechaSerial();
    // Exchanges: the frames the printer received, from its own record.
    std::ifstream f(registro);
    std::string linha;
    double quadros = 0;
    while (std::getline(f, linha)) quadros += !linha.empty() && linha[0] == '>';
    unlink(registro.c_str());
    const double trocas = quadros / static_cast<double>(state.iterations());
    state.counters["trocas"] = trocas;
    state.counters["razao"] = soma / static_cast<double>(state.iterations()) / (trocas * 2 * Consulta);
    state.counters["limite"] = 1.05;
}
BENCHMARK_CAPTURE(MapaResumo_Pty, firmware120, "1.20")->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapaResumo_Pty, firmware110, "1.10")->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
#endif

// A long reply in mode '2': 200 KB in bursts, the printer paced at 115 200
// baud (10 bits a byte). Limit: the printer's sending time plus two polls.
// kt772-emu sends a pty's bursts at once, so this printer is a thread here.
void RespostaLongaModo2_Pty(benchmark::State& state)
{
    constexpr std::size_t Total = 200 * 1024;
    // Not a multiple of 5120: a block that fills the buffer is stored without
    // its marker being looked for, so the marker must fall in a block ended by a pause.
    constexpr std::size_t Rajada = 20000;
    constexpr double PorByte = 10.0 / 115200;
    constexpr auto Intervalo = std::chrono::milliseconds(250);  // more than a poll: each burst a block

    int mestre = -1, escravo = -1;
    char nome[128] = {};
    if (openpty(&mestre, &escravo, nome, nullptr, nullptr) != 0) {
        state.SkipWithError("openpty failed");
        return;
    }
    close(escravo);
    if (VEL_AbreSerial((std::string(nome) + ":115200,n,8,1").c_str()) != 1) {
        state.SkipWithError("the port did not open");
        close(mestre);
        return;
    }

    double soma = 0, limite = 0;
    for (auto _ : state) {
        std::atomic<double> envio{0};
        std::thread impressora([&] {
            uint8_t quadro[16];
            pollfd pf{mestre, POLLIN, 0};
            if (poll(&pf, 1, 5000) <= 0 || read(mestre, quadro, sizeof quadro) <= 0) return;
            const auto t0 = Relogio::now();
            std::vector<uint8_t> pedaco(64, 'L');
            std::size_t enviados = 0;
            auto devido = t0;
            while (enviados < Total) {
                const std::size_t fimRajada = std::min(Total, enviados + Rajada);
                while (enviados < fimRajada) {
                    const std::size_t n = std::min(pedaco.size(), fimRajada - enviados);
                    if (enviados + n == Total) {  // the marker ends the reply
                        pedaco[n - 2] = 0xFF;
                        pedaco[n - 1] = 0x0D;
                    }
                    devido += std::chrono::duration_cast<Relogio::duration>(
                        std::chrono::duration<double>(static_cast<double>(n) * PorByte));
                    std::this_thread::sleep_until(devido);
                    if (write(mestre, pedaco.data(), n) != static_cast<ssize_t>(n)) return;
                    enviados += n;
                }
                if (enviados < Total) {
                    devido += Intervalo;
                    std::this_thread::sleep_until(devido);
                }
            }
            envio = Segundos(t0, Relogio::now());
        });
        const uint8_t pedido[] = {0x1B, 0xCF};
        const auto t0 = Relogio::now();
        const int32_t r = VEL_Envia(reinterpret_cast<const char*>(pedido), sizeof pedido, '2');
        const double t = Segundos(t0, Relogio::now());
        impressora.join();
        if (r != 1) {
            std::fprintf(stderr, "result %d, code 0x%x, %d blocks\n", r, VEL_Erro(), VEL_Status());
            state.SkipWithError("the long reply failed");
        }
        std::size_t recebidos = 0;
        std::vector<char> b(8192);
        while (VEL_Status() > 0) recebidos += static_cast<std::size_t>(VEL_Resposta(b.data(), 8192));
        if (recebidos != Total) state.SkipWithError("bytes lost");
        soma += t;
        limite += envio + 2 * Consulta;
    }
    VEL_FechaSerial();
    close(mestre);
    state.counters["envio_s"] = (limite / static_cast<double>(state.iterations())) - 2 * Consulta;
    state.counters["razao"] = soma / limite;
    state.counters["limite"] = 1.02;
}
BENCHMARK(RespostaLongaModo2_Pty)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- Memory ----------------------------------------------------------------
// Heap in use with 1000 queued blocks of 5120 bytes: at most 5.3 MB.
void Heap1000Blocos(benchmark::State& state)
{
    for (auto _ : state) {
        ComPortaBancada p(PortaBancada::Leitura::Jorro);
        const std::size_t antes = mallinfo2().uordblks;
        // Each exchange stores a full block at every poll until the queue is full.
        while (VEL_Status() < 1000) VEL_LeModelo('1');
        const std::size_t depois = mallinfo2().uordblks;
        state.counters["heap_MB"] = static_cast<double>(depois - antes) / 1e6;
        state.counters["razao"] = static_cast<double>(depois - antes) / 5.3e6;
        state.counters["limite"] = 1;
        state.counters["blocos"] = VEL_Status();
    }
}
BENCHMARK(Heap1000Blocos)->Iterations(1)->Unit(benchmark::kMillisecond);

std::size_t Residente()
{
    std::ifstream f("/proc/self/statm");
    std::size_t total = 0, residente = 0;
    f >> total >> residente;
    return residente * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Resident memory over 100 000 commands, each reply queued and taken: flat.
// Limit: growth of at most 64 KiB after the first 10 000.
void ResidenteEm100000Comandos(benchmark::State& state)
{
    for (auto _ : state) {
        ComPortaBancada p(PortaBancada::Leitura::RespostaCurta);
        std::vector<char> b(64);
        std::size_t aquecido = 0;
        for (int i = 0; i < 100000; ++i) {
            VEL_Subtotal('1');
            VEL_Resposta(b.data(), static_cast<uint32_t>(b.size()));
            if (i == 9999) aquecido = Residente();
        }
        const double crescimento = static_cast<double>(Residente()) - static_cast<double>(aquecido);
        state.counters["crescimento_KiB"] = crescimento / 1024;
        state.counters["razao"] = std::max(0.0, crescimento) / (64 * 1024);
        state.counters["limite"] = 1;
    }
}
BENCHMARK(ResidenteEm100000Comandos)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
