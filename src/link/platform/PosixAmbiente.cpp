// The environment, the library's folder, errno, local time and the trace's
// private file on POSIX.
#include "link/platform/Ambiente.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kt772 {
namespace {

// strerror_r comes in two shapes (XSI returns int, GNU a pointer).
[[maybe_unused]] const char* TextoDe(int r, const char* buffer) { return r == 0 ? buffer : nullptr; }
[[maybe_unused]] const char* TextoDe(const char* r, const char*) { return r; }

} // namespace

bool VariavelAmbiente(const char* nome, std::string& valor)
{
    const char* v = std::getenv(nome);
    if (v == nullptr || *v == '\0') return false;
    valor = v;
    return true;
}

std::string PastaDaBiblioteca()
{
    // The address of one of our own functions names the object it lives in:
    // the shared library, or the program when the library is linked in.
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&PastaDaBiblioteca), &info) == 0 || info.dli_fname == nullptr) return {};
    std::string caminho = info.dli_fname;
    const auto barra = caminho.rfind('/');
    if (barra == std::string::npos) return "./";
    return caminho.substr(0, barra + 1);
}

int32_t ErroSistema() { return errno; }

void DefineErroSistema(int32_t codigo) { errno = codigo; }

std::string TextoErroSistema(int32_t codigo)
{
    char buffer[256] = {};
    const char* texto = TextoDe(strerror_r(codigo, buffer, sizeof buffer), buffer);
    return texto != nullptr ? texto : "unknown error";
}

int32_t ErroSistemaParametroInvalido() { return EINVAL; }

int32_t ErroSistemaSemMemoria() { return ENOMEM; }

const char* NomeErroSistema() { return "errno"; }

uint32_t IdProcesso() { return static_cast<uint32_t>(getpid()); }

bool HoraLocal(std::time_t t, std::tm& hora) { return localtime_r(&t, &hora) != nullptr; }

std::intptr_t AbreArquivoPrivado(const char* caminho, uint64_t& tamanho)
{
    int fd;
    do {
        fd = open(caminho, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat s {};
    if (fstat(fd, &s) != 0) {
        close(fd);
        return -1;
    }
    tamanho = static_cast<uint64_t>(s.st_size);
    return fd;
}

bool AcrescentaArquivo(std::intptr_t arquivo, const char* dados, std::size_t n)
{
    while (n > 0) {
        const ssize_t r = write(static_cast<int>(arquivo), dados, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        dados += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

void FechaArquivo(std::intptr_t arquivo) { close(static_cast<int>(arquivo)); }

bool RenomeiaArquivo(const char* de, const char* para) { return std::rename(de, para) == 0; }

} // namespace kt772
