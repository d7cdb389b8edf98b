// The live page's HTTP server (cpp-httplib), on threads of its own: it reads
// what the serial side published and hands requests to it, and nothing else.
#pragma once

#include <memory>
#include <string>

#include "PaginaViva.h"
#include "PaginaVivaPedido.h"

namespace kt772emu {

class ServidorPagina {
public:
    ServidorPagina(Canal& canal, PaginaViva& pagina);
    ~ServidorPagina();
    ServidorPagina(const ServidorPagina&) = delete;
    ServidorPagina& operator=(const ServidorPagina&) = delete;

    // Binds and starts serving; false (and why) when it cannot.
    bool inicia(const EnderecoHttp& endereco, std::string& erro);
    // The page's address as it listens, with the token that lets it change things.
    std::string endereco() const;
    // After inicia: on an address other machines may reach, what to warn of; otherwise empty.
    std::string aviso() const;
    void para();

private:
    struct Impl;
    std::unique_ptr<Impl> i_;
};

} // namespace kt772emu
