// What the tool asks of the operating system, behind one seam: loading the
// library at run time and reading the system's reason for a failure. One
// source per platform implements it (BibliotecaPosix.cpp, BibliotecaWin32.cpp).
#pragma once

#include <string>
#include <vector>

namespace kt772cli {

class Biblioteca {
public:
    Biblioteca() = default;
    Biblioteca(const Biblioteca&) = delete;
    Biblioteca& operator=(const Biblioteca&) = delete;
    ~Biblioteca();

    // Tries each path in turn; false with erro() set when none loads.
    bool carrega(const std::vector<std::string>& caminhos);
    bool carregada() const { return alca_ != nullptr; }
    const std::string& caminho() const { return caminho_; }
    const std::string& erro() const { return erro_; }
    // The address of an export, nullptr when the library has none of that name.
    void* simbolo(const std::string& nome) const;
    // The folder the loaded library lies in, with its trailing separator, as
    // the library finds it itself (its settings file is looked for there);
    // empty when the system cannot tell.
    std::string pasta() const;

private:
    void* alca_ = nullptr;
    std::string caminho_, erro_;
};

// The names the platform's loader finds the library by, after the build tree's.
std::vector<std::string> NomesPadraoBiblioteca();
// Whether this program runs from the folder pasta (false when either cannot be told).
bool ExecutaDe(const char* pasta);

// The system's last error (errno; GetLastError on Windows), cleared before a
// call so that a value after it is that call's.
void LimpaErroSistema();
int ErroSistema();
std::string TextoErroSistema(int erro);
// The reason a port is held by another program.
bool PortaOcupada(int erro);
// The reason a driver refuses line settings (a rate it cannot make).
bool VelocidadeRecusada(int erro);
// Whether something is at caminho (a link not followed).
bool ExisteCaminho(const std::string& caminho);
// Whether the user may create the file caminho: false with the system's
// reason. Nothing is created.
bool PodeGravar(const std::string& caminho, std::string& motivo);

} // namespace kt772cli
