// Mode '1' on Windows end to end: KT772_32.dll loaded as applications load it,
// on a COM port whose other end kt772-emu.exe serves (scripts/bench-windows.sh
// runs both under Wine across a socat pair). Prints the mean and the worst of
// N exchanges of VEL_LeModelo('1') over the bound of two polls, 200 ms.
//   kt772_bench_troca.exe COM7 [N]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kt772.h"

namespace {

HMODULE Dll = nullptr;

template <typename F>
F Busca(const char* nome)
{
    FARPROC p = GetProcAddress(Dll, nome);
    if (!p) {
        std::fprintf(stderr, "KT772_32.dll has no %s\n", nome);
        std::exit(1);
    }
    return reinterpret_cast<F>(reinterpret_cast<void*>(p));
}
#define FUNCAO(nome) const auto nome = Busca<decltype(&::nome)>(#nome)

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kt772_bench_troca.exe COMn [N]\n");
        return 2;
    }
    const std::string configuracao = std::string(argv[1]) + ":9600,n,8,1";
    const int n = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    Dll = LoadLibraryA("KT772_32.dll");
    if (!Dll) {
        std::fprintf(stderr, "cannot load KT772_32.dll (%lu)\n", GetLastError());
        return 1;
    }
    FUNCAO(VEL_AbreSerial);
    FUNCAO(VEL_FechaSerial);
    FUNCAO(VEL_LeModelo);
    FUNCAO(VEL_Status);
    FUNCAO(VEL_Resposta);
    FUNCAO(VEL_Erro);
    if (VEL_AbreSerial(configuracao.c_str()) != 1) {
        std::fprintf(stderr, "cannot open %s\n", configuracao.c_str());
        return 1;
    }
    char area[6000];
    auto esvazia = [&] {
        while (VEL_Status() > 0) VEL_Resposta(area, sizeof area);
    };
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    // One exchange first: the printer's first read and the DLL's first call are not the figure.
    if (VEL_LeModelo('1') != 1) {
        std::fprintf(stderr, "no answer: error 0x%08x\n", unsigned(VEL_Erro()));
        return 1;
    }
    esvazia();
    double soma = 0, pior = 0;
    for (int i = 0; i < n; ++i) {
        QueryPerformanceCounter(&a);
        const int32_t r = VEL_LeModelo('1');
        QueryPerformanceCounter(&b);
        if (r != 1) {
            std::fprintf(stderr, "exchange %d failed: error 0x%08x\n", i + 1, unsigned(VEL_Erro()));
            return 1;
        }
        esvazia();
        const double ms = double(b.QuadPart - a.QuadPart) * 1000.0 / double(f.QuadPart);
        soma += ms;
        pior = std::max(pior, ms);
    }
    VEL_FechaSerial();
    const double media = soma / n;
    std::printf("mode '1', VEL_LeModelo, mean of %d: %.1f ms (worst %.1f); bound 200 ms; razao %.4f (worst %.4f); "
                "limite 1.02\n",
                n, media, pior, media / 200.0, pior / 200.0);
    return 0;
}
