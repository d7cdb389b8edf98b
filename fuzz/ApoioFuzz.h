// Helpers shared by the fuzz targets.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "kt772.h"
#include "link/FilaRespostas.h"
#include "GanchosTeste.h"
#include "link/platform/PortaSimulada.h"

namespace kt772::fuzz {

// A broken property is a crash, so that libFuzzer keeps the input.
[[noreturn]] inline void Falha(const char* arquivo, int linha, const char* condicao)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", arquivo, linha, condicao);
    std::abort();
}
#define EXIGE(c) ((c) ? (void)0 : ::kt772::fuzz::Falha(__FILE__, __LINE__, #c))

// A NUL-terminated copy in a heap block of exactly its size, so that ASan sees
// any read past the terminator.
class TextoExato {
public:
    explicit TextoExato(const std::string& s) : n_(s.size()), p_(new char[s.size() + 1])
    {
        std::memcpy(p_.get(), s.data(), s.size());
        p_[s.size()] = '\0';
    }
    const char* c_str() const { return p_.get(); }
    std::size_t tamanho() const { return std::strlen(p_.get()); }

private:
    std::size_t n_;
    std::unique_ptr<char[]> p_;
};

// The simulated port in place of the platform's services for one input; going
// out of scope closes the port, restores the services and empties the queue,
// so that no input leaves state for the next one.
class PortaInstalada {
public:
    PortaInstalada() { DefineServicos(&porta); }
    ~PortaInstalada()
    {
        VEL_FechaSerial();
        DefineServicos(nullptr);
        ReiniciaFila();
    }
    PortaInstalada(const PortaInstalada&) = delete;
    PortaInstalada& operator=(const PortaInstalada&) = delete;

    PortaSimulada porta;
};

} // namespace kt772::fuzz
