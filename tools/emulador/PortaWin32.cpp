// The printer's side of the line on Windows: a COM port (one end of a com0com
// pair, or a cable), through the Win32 serial services.
#include "Porta.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "Arquivo.h"
#include "ErroWindows.h"

namespace kt772emu {
namespace {

std::string TextoErro(DWORD erro) { return kt772::TextoErroWindows(erro, "system error"); }

// Writes that the driver cannot take at once return after this long with
// what they wrote, so the loop goes back to reading.
constexpr DWORD PrazoEscrita = 20;
// The longest one read waits. Windows ends the read at the first byte, but
// Wine's serial reads run to their whole time-out, so a short one keeps the
// printer's answer prompt there too (the loop just reads again).
constexpr int EsperaMaxima = 10;

} // namespace

bool Porta::SuportaVelocidade(unsigned baud)
{
    switch (baud) {
    case 1200: case 2400: case 4800: case 9600: case 19200: case 38400: case 57600: case 115200: return true;
    default: return false;
    }
}

struct Porta::Nativa {
    HANDLE h = INVALID_HANDLE_VALUE;
    // What espera() read while it waited: le() hands it out first.
    std::vector<uint8_t> lido;
    // The read time-out in force: 0 returns at once, otherwise the most a
    // read waits for its first byte (it returns as soon as one comes).
    DWORD esperaLeitura = MAXDWORD;

    bool defineEspera(DWORD ms)
    {
        if (ms == esperaLeitura) return true;
        COMMTIMEOUTS t{};
        t.ReadIntervalTimeout = MAXDWORD;
        t.ReadTotalTimeoutMultiplier = ms ? MAXDWORD : 0;
        t.ReadTotalTimeoutConstant = ms;
        t.WriteTotalTimeoutMultiplier = 0;
        t.WriteTotalTimeoutConstant = PrazoEscrita;
        if (!SetCommTimeouts(h, &t)) return false;
        esperaLeitura = ms;
        return true;
    }
};

Porta::Porta() : n_(std::make_unique<Nativa>()) {}

Porta::~Porta() { fecha(); }

void Porta::fecha()
{
    if (n_->h != INVALID_HANDLE_VALUE) CloseHandle(n_->h);
    n_->h = INVALID_HANDLE_VALUE;
    n_->lido.clear();
    n_->esperaLeitura = MAXDWORD;
    saida_.clear();
}

bool Porta::velocidadeConfere() const { return true; }   // a COM port's rate is its own

bool Porta::criaPty(const std::string&, std::string& erro)
{
    erro = "pseudo-terminals are Linux-only: serve a COM port with --device COMn";
    return false;
}

bool Porta::abreDispositivo(const std::string& caminho, unsigned baud, std::string& erro)
{
    pty_ = false;
    dispositivo_ = caminho_ = caminho;
    baud_ = baud;
    if (!SuportaVelocidade(baud)) { erro = "unsupported baud rate " + std::to_string(baud); return false; }
    // The name as given: COM1 to COM9, or \\.\COM10 and above.
    n_->h = CreateFileW(kt772::Largo(caminho).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                        nullptr);
    if (n_->h == INVALID_HANDLE_VALUE) {
        const DWORD e = GetLastError();
        erro = caminho + ": " + TextoErro(e);
        if (e == ERROR_ACCESS_DENIED) erro += "; is another program holding it?";
        if (e == ERROR_FILE_NOT_FOUND && caminho.rfind("\\\\.\\", 0) != 0) erro += "; COM10 and above are \\\\.\\COMn";
        return false;
    }
    SetupComm(n_->h, 65536, 65536);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(n_->h, &dcb)) {
        erro = caminho + ": not a serial line (" + TextoErro(GetLastError()) + ")";
        fecha();
        return false;
    }
    // 8 data bits, no parity, one stop bit, no flow control; DTR and RTS up.
    dcb.BaudRate = baud;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    if (!SetCommState(n_->h, &dcb)) {
        erro = caminho + ": cannot apply " + std::to_string(baud) + ",n,8,1 (" + TextoErro(GetLastError()) + ")";
        fecha();
        return false;
    }
    if (!n_->defineEspera(0)) {
        erro = caminho + ": cannot set its time-outs (" + TextoErro(GetLastError()) + ")";
        fecha();
        return false;
    }
    PurgeComm(n_->h, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return true;
}

int Porta::espera(int ms, bool ler)
{
    if (ler && !n_->lido.empty()) return 1;
    // Output that did not all go out: come back soon to write the rest.
    if (!saida_.empty()) ms = std::min(ms, 10);
    if (!ler) {
        if (ms > 0) Sleep(DWORD(ms));
        return 0;
    }
    if (!n_->defineEspera(DWORD(std::clamp(ms, 0, EsperaMaxima)))) return -1;
    uint8_t b[4096];
    DWORD n = 0;
    if (!ReadFile(n_->h, b, sizeof b, &n, nullptr)) return -1;
    n_->lido.insert(n_->lido.end(), b, b + n);
    return n > 0 ? 1 : 0;
}

long Porta::le(uint8_t* destino, std::size_t maximo)
{
    if (n_->lido.empty()) {
        if (!n_->defineEspera(0)) return -1;
        uint8_t b[4096];
        DWORD n = 0;
        if (!ReadFile(n_->h, b, DWORD(std::min(maximo, sizeof b)), &n, nullptr)) return -1;
        n_->lido.assign(b, b + n);
    }
    const std::size_t n = std::min(maximo, n_->lido.size());
    std::memcpy(destino, n_->lido.data(), n);
    n_->lido.erase(n_->lido.begin(), n_->lido.begin() + long(n));
    return long(n);
}

void Porta::escreve(const std::vector<uint8_t>& bytes)
{
    saida_.insert(saida_.end(), bytes.begin(), bytes.end());
    escoa();
}

bool Porta::escoa()
{
    while (!saida_.empty()) {
        DWORD n = 0;
        // With a write time-out WriteFile may succeed having written less: the count says.
        if (!WriteFile(n_->h, saida_.data(), DWORD(saida_.size()), &n, nullptr)) return false;
        if (n == 0) return true;
        saida_.erase(saida_.begin(), saida_.begin() + long(n));
    }
    return true;
}

bool Porta::desliga(std::string& erro)
{
    // A modem-less line (Wine's pty, some adapters) refuses this; the close still hangs up.
    EscapeCommFunction(n_->h, CLRDTR);
    fecha();
    Sleep(500);
    return abreDispositivo(dispositivo_, baud_, erro);
}

} // namespace kt772emu
