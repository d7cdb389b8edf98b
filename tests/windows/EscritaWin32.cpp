// The Win32 write of the serial services (src/link/platform/Win32.cpp, built
// into this program) when the far end stops reading: with write time-outs,
// WriteFile gives up with fewer bytes written and still says TRUE. That must
// fail the write with ERROR_TIMEOUT, never pass as done. A pipe in
// non-blocking mode whose reader reads nothing ends a write the same way,
// with fewer bytes than asked, without a serial port.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "link/platform/ServicosSerie.h"

namespace {

int Falhas = 0;

void Verifica(bool condicao, const char* texto, int linha)
{
    if (condicao) return;
    std::printf("line %d: %s\n", linha, texto);
    ++Falhas;
}
#define VERIFICA(c) Verifica((c), #c, __LINE__)

// A pipe of a small buffer whose server never reads, and its writing end.
struct Linha {
    HANDLE servidor = INVALID_HANDLE_VALUE, escrita = INVALID_HANDLE_VALUE;

    explicit Linha(int n)
    {
        const std::string nome = "\\\\.\\pipe\\kt772-escrita-" + std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(n);
        servidor = CreateNamedPipeA(nome.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT,
                                    1, 4096, 4096, 0, nullptr);
        escrita = CreateFileA(nome.c_str(), GENERIC_WRITE | FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0,
                              nullptr);
        DWORD modo = PIPE_READMODE_BYTE | PIPE_NOWAIT;
        if (escrita != INVALID_HANDLE_VALUE && !SetNamedPipeHandleState(escrita, &modo, nullptr, nullptr)) {
            CloseHandle(escrita);
            escrita = INVALID_HANDLE_VALUE;
        }
    }
    ~Linha()
    {
        if (escrita != INVALID_HANDLE_VALUE) CloseHandle(escrita);
        if (servidor != INVALID_HANDLE_VALUE) CloseHandle(servidor);
    }
};

} // namespace

int main()
{
    kt772::ServicosSerie& s = kt772::ServicosDaPlataforma();

    // A frame that fits: written whole.
    {
        Linha l(1);
        if (l.servidor == INVALID_HANDLE_VALUE || l.escrita == INVALID_HANDLE_VALUE) {
            std::printf("no non-blocking pipe here (error %lu)\n", GetLastError());
            return 1;
        }
        const std::vector<uint8_t> quadro{0x1B, 0xEC};
        SetLastError(0);
        VERIFICA(s.escreve(static_cast<kt772::Manipulador>(reinterpret_cast<std::intptr_t>(l.escrita)), quadro.data(),
                           uint32_t(quadro.size())));
    }
    // A frame larger than the line holds, no one reading: some bytes go, the
    // write stops short, and that is a failure with the time-out's code.
    {
        Linha l(2);
        const std::vector<uint8_t> quadro(1 << 20, 'x');
        // The pipe really takes part of it and says TRUE, as a serial write that runs out of time does.
        DWORD escritos = 0;
        const BOOL parcial = WriteFile(l.escrita, quadro.data(), DWORD(quadro.size()), &escritos, nullptr);
        std::printf("the pipe took %lu of %u bytes (WriteFile %s)\n", escritos, unsigned(quadro.size()),
                    parcial ? "TRUE" : "FALSE");
        VERIFICA(parcial && escritos < quadro.size());

        Linha m(3);
        SetLastError(0);
        const bool escrito = s.escreve(static_cast<kt772::Manipulador>(reinterpret_cast<std::intptr_t>(m.escrita)),
                                       quadro.data(), uint32_t(quadro.size()));
        const DWORD erro = GetLastError();
        VERIFICA(!escrito);
        VERIFICA(erro == ERROR_TIMEOUT);
        std::printf("a short write: %s, GetLastError %lu\n", escrito ? "done" : "failed", erro);
    }
    std::printf(Falhas == 0 ? "all passed\n" : "%d failed\n", Falhas);
    return Falhas == 0 ? 0 : 1;
}
