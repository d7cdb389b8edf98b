// The printer's side of a network line: it listens on a TCP port and serves
// one client at a time, as a raw byte stream or (rfc2217) as Telnet with the
// serial-port option, whose settings it acknowledges and reports. It has the
// calls of Porta, so that the loop in Principal.cpp serves either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Soquete.h"

namespace kt772emu {

class ServidorPortaCom;

class PortaRede {
public:
    PortaRede();
    ~PortaRede();
    PortaRede(const PortaRede&) = delete;
    PortaRede& operator=(const PortaRede&) = delete;

    // endereco: [ADDRESS:]PORT, 127.0.0.1 when no address is given; PORT 0
    // takes any free one. IPv6 addresses in brackets: [::1]:4001.
    bool escuta(const std::string& endereco, bool rfc2217, std::string& erro);

    // The address listened on, as "127.0.0.1:4001".
    const std::string& caminho() const { return caminho_; }

    // What Porta's calls of the same names do; a client that comes, goes or
    // fails is not a failure of the line: the printer waits for the next one.
    int espera(int ms, bool ler);
    long le(uint8_t* destino, std::size_t maximo);
    void escreve(const std::vector<uint8_t>& bytes);
    bool escoa();
    std::size_t saidaPendente() const { return saida_.size(); }
    // Hangs up on the client; the port stays open for the next one.
    bool desliga(std::string& erro);

    bool temCliente() const { return cliente_ != soquete::Nenhum; }

    // What happened on the line, in words (a client came, left or was
    // refused, a setting asked for): for the trace and the live page.
    std::function<void(const std::string&)> aoNotar;
    // A client left or was hung up on: what the printer had for it goes with it.
    std::function<void()> aoPerderCliente;

    // The text a second client gets before it is closed.
    static const char* const TextoOcupado;

private:
    void aceita();
    void perde(const std::string& texto, bool avisa = true);
    void nota(const std::string& texto) { if (aoNotar) aoNotar(texto); }

    soquete::Descritor escuta_ = soquete::Nenhum;
    soquete::Descritor cliente_ = soquete::Nenhum;
    std::string caminho_, par_;
    bool rfc2217_ = false;
    std::unique_ptr<ServidorPortaCom> portaCom_;
    std::vector<uint8_t> saida_;
};

// [ADDRESS:]PORT split; false (with the reason) when it is not one.
bool LeEnderecoEscuta(const std::string& texto, std::string& host, std::string& porta, std::string& erro);

} // namespace kt772emu
