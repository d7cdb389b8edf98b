#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "Biblioteca.h"

namespace kt772cli {

// The library stays loaded until the process ends: it keeps what it read of its
// settings for the life of the process, which an unload would cut short.
Biblioteca::~Biblioteca() = default;

bool Biblioteca::carrega(const std::vector<std::string>& caminhos)
{
    for (const std::string& c : caminhos) {
        alca_ = dlopen(c.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (alca_) {
            caminho_ = c;
            return true;
        }
        const char* e = dlerror();
        erro_ = e ? e : "cannot load " + c;
    }
    return false;
}

void* Biblioteca::simbolo(const std::string& nome) const
{
    return alca_ ? dlsym(alca_, nome.c_str()) : nullptr;
}

std::string Biblioteca::pasta() const
{
    // As the library's own: the object that holds one of its functions.
    Dl_info info {};
    void* s = simbolo("VEL_Status");
    if (!s || dladdr(s, &info) == 0 || !info.dli_fname) return {};
    const std::string c = info.dli_fname;
    const auto barra = c.rfind('/');
    return barra == std::string::npos ? "./" : c.substr(0, barra + 1);
}

std::vector<std::string> NomesPadraoBiblioteca() { return {"libKT772_32.so.1"}; }

bool ExecutaDe(const char* pasta)
{
    std::error_code e1, e2;
    const auto proprio = std::filesystem::canonical("/proc/self/exe", e1).parent_path();
    const auto outra = std::filesystem::canonical(pasta, e2);
    return !e1 && !e2 && proprio == outra;
}

void LimpaErroSistema() { errno = 0; }
int ErroSistema() { return errno; }
std::string TextoErroSistema(int erro) { return std::strerror(erro); }
bool PortaOcupada(int erro) { return erro == EBUSY; }
bool VelocidadeRecusada(int erro) { return erro == EINVAL; }

bool ExisteCaminho(const std::string& caminho)
{
    struct stat s {};
    return lstat(caminho.c_str(), &s) == 0;
}

bool PodeGravar(const std::string& caminho, std::string& motivo)
{
    struct stat s {};
    if (stat(caminho.c_str(), &s) == 0) {
        if (S_ISDIR(s.st_mode)) return motivo = "it is a folder", false;
        if (access(caminho.c_str(), W_OK) != 0) return motivo = std::strerror(errno), false;
        return true;
    }
    if (errno != ENOENT) return motivo = std::strerror(errno), false;
    const auto barra = caminho.rfind('/');
    const std::string pasta = barra == std::string::npos ? "." : barra == 0 ? "/" : caminho.substr(0, barra);
    if (access(pasta.c_str(), W_OK | X_OK) != 0)
        return motivo = "cannot be created in " + pasta + ": " + std::strerror(errno), false;
    return true;
}

} // namespace kt772cli
