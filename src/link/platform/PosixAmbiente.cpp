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

bool ErroEhDesligamento(int32_t codigo)
{
    switch (codigo) {
    case EIO:           // a tty hung up (also what a read of 0 bytes is taken for)
    case ENXIO:
    case ENODEV:
    case EPIPE:
    case ECONNRESET:
    case ECONNABORTED:
    case ENOTCONN:
    case ESHUTDOWN:
    case ENETRESET:
        return true;
    default:
        return false;
    }
}

int32_t ErroSistemaSemMemoria() { return ENOMEM; }

const char* NomeErroSistema() { return "errno"; }

uint32_t IdProcesso() { return static_cast<uint32_t>(getpid()); }

bool HoraLocal(std::time_t t, std::tm& hora) { return localtime_r(&t, &hora) != nullptr; }

namespace {

// Why a file of the library may not be used (nullptr: it may). The trace is
// private: its user's alone. The settings may be the system's, installed
// beside the library, and readable by all; no one else may change them.
const char* Recusa(const struct stat& s, bool privado)
{
    if (S_ISLNK(s.st_mode)) return "refused: symbolic link";
    if (!S_ISREG(s.st_mode)) return "refused: not a regular file";
    if (privado) {
        if (s.st_uid != geteuid()) return "refused: owned by another user";
        if ((s.st_mode & 077) != 0) return "refused: group or others have access";
    } else {
        if (s.st_uid != geteuid() && s.st_uid != 0) return "refused: owned by another user";
        // A user's private group (Debian's umask 002) is the user's own.
        if ((s.st_mode & S_IWOTH) != 0 || ((s.st_mode & S_IWGRP) != 0 && s.st_gid != getegid()))
            return "refused: writable by group or others";
    }
    return nullptr;
}

// A failed open: what is found at the path says why (a link, a FIFO without
// a reader, another's file the system would not open), else the system does.
std::string MotivoFalha(const char* caminho, int erro, bool privado, const char* acao)
{
    struct stat s {};
    if (lstat(caminho, &s) == 0) {
        if (const char* r = Recusa(s, privado)) return r;
    }
    return std::string(acao) + TextoErroSistema(erro);
}

// O_NONBLOCK: a FIFO without a reader, or a device, must not hold the call in open().
int AbreSemSeguirNemBloquear(const char* caminho, int modo)
{
    int fd;
    do {
        fd = open(caminho, modo | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

std::intptr_t AbreArquivoPrivado(const char* caminho, uint64_t& tamanho, std::string& motivo)
{
    const char* escrita = "cannot be written: ";
    const int fd = AbreSemSeguirNemBloquear(caminho, O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0) {
        motivo = MotivoFalha(caminho, errno, true, escrita);
        return -1;
    }
    struct stat s {};
    const char* recusa = nullptr;
    if (fstat(fd, &s) != 0) {
        motivo = escrita + TextoErroSistema(errno);
    } else if ((recusa = Recusa(s, true)) != nullptr) {
        motivo = recusa;
    } else {
        // A regular file: its writes may block as a disk's do.
        const int f = fcntl(fd, F_GETFL);
        if (f != -1 && fcntl(fd, F_SETFL, f & ~O_NONBLOCK) == 0) {
            tamanho = static_cast<uint64_t>(s.st_size);
            return fd;
        }
        motivo = escrita + TextoErroSistema(errno);
    }
    close(fd);
    return -1;
}

bool LeArquivoAjustes(const char* caminho, std::size_t maximo, std::string& texto, std::string& motivo)
{
    const char* leitura = "cannot be read: ";
    const int fd = AbreSemSeguirNemBloquear(caminho, O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        motivo = MotivoFalha(caminho, errno, false, leitura);
        return false;
    }
    struct stat s {};
    if (fstat(fd, &s) != 0) {
        motivo = leitura + TextoErroSistema(errno);
    } else if (const char* recusa = Recusa(s, false)) {
        motivo = recusa;
    } else {
        std::string t;
        char buffer[4096];
        for (;;) {
            if (t.size() > maximo) break;
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                motivo = leitura + TextoErroSistema(errno);
                break;
            }
            if (n == 0) break;
            t.append(buffer, static_cast<std::size_t>(n));
        }
        if (motivo.empty()) {
            close(fd);
            texto = std::move(t);
            return true;
        }
    }
    close(fd);
    return false;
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
