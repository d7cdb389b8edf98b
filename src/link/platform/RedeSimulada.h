// A simulated network for tests, on a virtual clock: names resolve to the
// addresses a test gives, each address accepts, refuses or stays silent, and
// the peer's bytes arrive at the virtual times scheduled. Nothing ever sleeps.
//
//   RedeSimulada rede;
//   DefineRede(&rede);                                 // tests/support/GanchosTeste.h
//   rede.nome("impressora", {{"192.0.2.7:4001"}});
//   rede.definePar([](RedeSimulada& r, const Bytes& recebidos) { ... r.chegaApos(150, resposta); });
//   VEL_AbreSerial("tcp://impressora:4001") ...
//   rede.enviados(), rede.tentativas(), rede.agora()
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link/platform/Relogio.h"
#include "link/platform/ServicosRede.h"

namespace kt772 {

// Its clock is the clock of the exchange while it is installed.
class RedeSimulada final : public ServicosRede, public Relogio {
public:
    using Bytes = std::vector<uint8_t>;

    enum class Conexao : uint8_t {
        Aceita,    // after demoraMs
        Recusa,    // at once, ECONNREFUSED
        Silencio,  // never: the connect's bound runs out
        Falha,     // at once, with codigo
    };
    struct Destino {
        std::string texto;
        Conexao conexao = Conexao::Aceita;
        uint32_t demoraMs = 0;
        int32_t codigo = 0;
    };

    // The peer: called at the connection (recebidos empty) and after every
    // send with the bytes the library sent, at the time of the send.
    using Par = std::function<void(RedeSimulada&, const Bytes& recebidos)>;

    // ---- The network -----------------------------------------------------
    // host resolves to destinos; a name never given resolves to nothing.
    void nome(const std::string& host, std::vector<Destino> destinos);
    void definePar(Par par) { par_ = std::move(par); }

    // ---- The clock and the peer's bytes ----------------------------------
    uint64_t agora() override { return agora_; }
    uint64_t instante() const { return agora_; }
    void chegaEm(uint64_t instante, Bytes bytes);
    void chegaApos(uint64_t ms, Bytes bytes) { chegaEm(agora_ + ms, std::move(bytes)); }
    // The peer closes (codigo ECONNRESET: by FIN or RST alike) at instante:
    // bytes that arrived before are still read, then every receive fails.
    void fechaEm(uint64_t instante);
    // Sends take nothing until instante (a full send buffer).
    void bloqueiaEnvioAte(uint64_t instante) { bloqueadoAte_ = instante; }
    std::size_t bytesPendentes() const;

    // ---- What the library did -------------------------------------------
    const std::vector<std::string>& tentativas() const { return tentativas_; }  // addresses, in order
    const Bytes& enviados() const { return enviados_; }       // every byte sent, in order
    uint32_t recepcoes() const { return recepcoes_; }         // calls of recebe
    uint32_t esperas() const { return esperas_; }             // calls of espera
    bool conectado() const { return conectado_; }
    uint32_t fechamentos() const { return fechamentos_; }

    // ---- ServicosRede ------------------------------------------------------
    bool resolve(const std::string& host, uint16_t porta, std::vector<EnderecoRede>& enderecos,
                 std::string& motivo) override;
    Soquete conecta(const EnderecoRede& endereco, uint32_t limiteMs) override;
    bool envia(Soquete, const uint8_t* dados, uint32_t n, uint32_t& enviados) override;
    bool recebe(Soquete, uint8_t* destino, uint32_t maximo, uint32_t& lidos) override;
    bool aguarda(Soquete, bool escrita, uint32_t ms) override;
    void fecha(Soquete) override;
    int32_t codigo(FalhaRede) override;

    // ---- Relogio -----------------------------------------------------------
    void espera(uint32_t ms) override;

private:
    struct Chegada {
        uint64_t instante;
        Bytes bytes;
    };
    bool valido(Soquete s) const { return conectado_ && s == atual_; }
    void chegam();  // moves what arrived by now into the receive buffer

    std::vector<std::pair<std::string, std::vector<Destino>>> nomes_;
    Par par_;
    uint64_t agora_ = 0;
    std::vector<Chegada> chegadas_;
    Bytes recepcao_;   // arrived, not yet read
    uint64_t fechaEm_ = UINT64_MAX;
    uint64_t bloqueadoAte_ = 0;

    bool conectado_ = false;
    Soquete atual_ = SoqueteInvalido;
    Soquete proximo_ = 200;
    std::vector<std::string> tentativas_;
    Bytes enviados_;
    uint32_t recepcoes_ = 0;
    uint32_t esperas_ = 0;
    uint32_t fechamentos_ = 0;
};

} // namespace kt772
