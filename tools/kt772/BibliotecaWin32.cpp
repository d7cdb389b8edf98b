#include <windows.h>

#include "Arquivo.h"
#include "ErroWindows.h"
#include "Biblioteca.h"

namespace kt772cli {

namespace {

HMODULE Modulo(void* alca) { return static_cast<HMODULE>(alca); }

} // namespace

// The DLL stays loaded until the process ends, as on POSIX: it keeps what it
// read of its settings for the life of the process, which an unload would cut short.
Biblioteca::~Biblioteca() = default;

bool Biblioteca::carrega(const std::vector<std::string>& caminhos)
{
    for (const std::string& c : caminhos) {
        // No "cannot find the DLL" box: a failure is reported on the console.
        const UINT antes = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
        HMODULE m = LoadLibraryW(kt772::Largo(c).c_str());
        const DWORD e = GetLastError();
        SetErrorMode(antes);
        if (m) {
            alca_ = m;
            caminho_ = c;
            return true;
        }
        erro_ = c + ": " + TextoErroSistema(int(e));
    }
    return false;
}

void* Biblioteca::simbolo(const std::string& nome) const
{
    if (!alca_) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(Modulo(alca_), nome.c_str()));
}

std::string Biblioteca::pasta() const
{
    // The library's own folder as it finds it (GetModuleFileNameA of its module).
    if (!alca_) return {};
    char caminho[MAX_PATH + 1] = {};
    const DWORD n = GetModuleFileNameA(Modulo(alca_), caminho, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    const std::string c(caminho, n);
    const auto barra = c.find_last_of("\\/");
    return barra == std::string::npos ? std::string() : c.substr(0, barra + 1);
}

// The DLL beside the tool first (the full path: the loader's search would
// look in the system folders before the current one), then the loader's search.
std::vector<std::string> NomesPadraoBiblioteca()
{
    std::vector<std::string> nomes;
    wchar_t caminho[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, caminho, MAX_PATH);
    if (n > 0 && n < MAX_PATH) {
        std::string pasta = kt772::Utf8(caminho);
        const std::size_t barra = pasta.find_last_of("\\/");
        if (barra != std::string::npos) nomes.push_back(pasta.substr(0, barra + 1) + "KT772_32.dll");
    }
    nomes.push_back("KT772_32.dll");
    return nomes;
}

void LimpaErroSistema() { SetLastError(0); }
int ErroSistema() { return int(GetLastError()); }

std::string TextoErroSistema(int erro) { return kt772::TextoErroWindows(erro, "system error"); }

// CreateFile of a COM port another process holds fails with access denied.
bool PortaOcupada(int erro) { return erro == ERROR_ACCESS_DENIED || erro == ERROR_SHARING_VIOLATION; }
bool VelocidadeRecusada(int erro) { return erro == ERROR_INVALID_PARAMETER || erro == ERROR_BAD_COMMAND; }

bool ExisteCaminho(const std::string& caminho)
{
    return GetFileAttributesA(caminho.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool PodeGravar(const std::string& caminho, std::string& motivo)
{
    // Opened to append as it stands, never created; a missing file needs its folder.
    HANDLE h = CreateFileA(caminho.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return true;
    }
    const DWORD e = GetLastError();
    if (e != ERROR_FILE_NOT_FOUND) return motivo = TextoErroSistema(int(e)), false;
    const auto barra = caminho.find_last_of("\\/");
    const std::string pasta = barra == std::string::npos ? "." : caminho.substr(0, barra + 1);
    const DWORD a = GetFileAttributesA(pasta.c_str());
    if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY))
        return motivo = "cannot be created in " + pasta + ": " + TextoErroSistema(int(GetLastError())), false;
    return true;
}

} // namespace kt772cli
