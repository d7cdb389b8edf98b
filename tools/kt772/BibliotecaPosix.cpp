#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>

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

} // namespace kt772cli
