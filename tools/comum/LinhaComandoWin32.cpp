#include "LinhaComando.h"

#include <io.h>
#include <windows.h>

#include "Arquivo.h"

// msvcrt's own reading of the wide command line, the one a wmain() gets.
struct _startupinfo;
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** ambiente, int expande, _startupinfo* inicio);

namespace kt772 {

ArgumentosUtf8::ArgumentosUtf8(int argc, char** argv)
{
    int n = 0;
    wchar_t** largos = nullptr;
    wchar_t** ambiente = nullptr;
    struct {
        int novoModo;
    } inicio{0};
    if (__wgetmainargs(&n, &largos, &ambiente, 0, reinterpret_cast<_startupinfo*>(&inicio)) == 0 && largos &&
        n == argc) {
        for (int i = 0; i < n; ++i) textos_.push_back(Utf8(largos[i]));
        for (std::string& t : textos_) ponteiros_.push_back(t.data());
    } else {
        for (int i = 0; i < argc; ++i) ponteiros_.push_back(argv[i]);
    }
    ponteiros_.push_back(nullptr);
    SetConsoleOutputCP(CP_UTF8);
}

// getenv's copy is in the ANSI code page: the wide one is read instead.
bool LeAmbiente(const char* nome, std::string& valor)
{
    const std::wstring n = Largo(nome);
    std::wstring v(GetEnvironmentVariableW(n.c_str(), nullptr, 0), L'\0');
    if (v.empty()) return false;
    v.resize(GetEnvironmentVariableW(n.c_str(), v.data(), DWORD(v.size())));
    valor = Utf8(v.c_str());
    return true;
}

bool EntradaETerminal() { return _isatty(0) != 0; }

} // namespace kt772
