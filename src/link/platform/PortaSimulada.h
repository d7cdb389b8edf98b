// A simulated serial port for tests, with a virtual clock: espera advances the
// clock, le delivers what was scheduled to arrive by then, escreve records each
// frame with its time. Nothing ever sleeps.
//
//   PortaSimulada porta;
//   DefineServicos(&porta);                         // tests/support/GanchosTeste.h
//   porta.chegaAposEscrita(150, Repete(40, 'a'));   // 40 bytes 150 ms after the next write
//   porta.chegaAposEscrita(260, Repete(20, 'b'));   // 20 more at 260 ms
//   VEL_Envia(...);
//   porta.quadros().back().bytes, porta.leituras(), porta.esperas(), porta.agora()
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "link/platform/Relogio.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

using Bytes = std::vector<uint8_t>;

// Its clock is the clock of the exchange while it is installed.
class PortaSimulada final : public ServicosSerie, public Relogio {
public:
    // Every operation of the services; chamadas() lists them in call order.
    enum class Etapa {
        Abre, DefineBuffers, LeTempos, DefineTempos, InterpretaModo,
        LeConfiguracao, AplicaConfiguracao, Escreve, Le, Fecha, Espera,
    };
    friend std::ostream& operator<<(std::ostream&, Etapa);

    struct QuadroEscrito {
        uint64_t instante;  // virtual ms
        Bytes bytes;
    };

    // A scripted printer: called after each frame is recorded, at the time of
    // the write; it usually answers with chegaApos().
    using Impressora = std::function<void(PortaSimulada&, const Bytes& quadro)>;
    // Replaces the device-mode parser (the built-in one is described at interpretaModo).
    using Interpretador = std::function<bool(const char* texto, ConfiguracaoLinha&)>;

    PortaSimulada();

    // ---- The clock and the bytes the printer sends ----------------------
    uint64_t agora() const { return agora_; }
    // Bytes that reach the driver at virtual time instante (absolute), ms from
    // now, or ms after the next successful write. They wait in the driver
    // until read; a read takes at most what it asks for.
    void chegaEm(uint64_t instante, Bytes bytes);
    void chegaApos(uint64_t ms, Bytes bytes) { chegaEm(agora_ + ms, std::move(bytes)); }
    void chegaAposEscrita(uint64_t ms, Bytes bytes);
    void defineImpressora(Impressora impressora) { impressora_ = std::move(impressora); }
    // Bytes scheduled or buffered and not yet read.
    std::size_t bytesPendentes() const;

    // ---- Failures --------------------------------------------------------
    // Every call of etapa fails (returns false / ManipuladorInvalido) until
    // cleared with falha(etapa, false). Fecha and Espera cannot fail. A failing
    // call leaves codigoSistema as the system's error code (errno,
    // GetLastError), as the platform's services do; 0 leaves it alone.
    void falha(Etapa etapa, bool falhar = true, int32_t codigoSistema = 0);
    // The line hangs up: every read at or after virtual time instante fails,
    // leaving codigoSistema (0: left alone).
    void desligaEm(uint64_t instante, int32_t codigoSistema = 0)
    {
        desligaEm_ = instante;
        codigoDesligamento_ = codigoSistema;
    }

    // What every call leaves as the system's error code before it fails or
    // succeeds; a failure then leaves its own code (see falha).
    static constexpr int32_t RuidoErroSistema = 3;  // ESRCH on POSIX: no serial call gives it

    // ---- What the library did -------------------------------------------
    const std::vector<Etapa>& chamadas() const { return chamadas_; }
    // chamadas() without Le and Espera: the set-up and close steps only.
    std::vector<Etapa> passos() const;
    const std::vector<QuadroEscrito>& quadros() const { return quadros_; }
    uint32_t leituras() const { return leituras_; }   // calls of le, failed ones included
    uint32_t esperas() const { return esperas_; }     // calls of espera
    const std::vector<std::string>& nomesAbertos() const { return nomes_; }
    const std::vector<std::string>& textosModo() const { return textos_; }
    const std::vector<TemposPorta>& temposDefinidos() const { return tempos_; }
    const std::vector<ConfiguracaoLinha>& configuracoesAplicadas() const { return configuracoes_; }
    uint32_t bufferEntrada() const { return bufferEntrada_; }
    uint32_t bufferSaida() const { return bufferSaida_; }
    // Forgets the records above (not the port's state nor the scheduled bytes).
    void esqueceRegistros();

    // ---- The device's own state -----------------------------------------
    bool aberta() const { return aberta_; }
    Manipulador manipulador() const { return aberta_ ? atual_ : ManipuladorInvalido; }
    // The settings and time-outs the device holds; leConfiguracao / leTempos
    // report them, aplicaConfiguracao / defineTempos replace them.
    ConfiguracaoLinha& configuracaoAtual() { return configuracao_; }
    TemposPorta& temposAtuais() { return temposAtuais_; }
    void defineInterpretador(Interpretador i) { interpretador_ = std::move(i); }

    // ---- ServicosSerie ----------------------------------------------------
    // Exclusive: refused while the port is open. Every name exists. Closing
    // drops the bytes that had reached the driver, not those still to come.
    Manipulador abre(const char* nome) override;
    bool defineBuffers(Manipulador, uint32_t entrada, uint32_t saida) override;
    bool leTempos(Manipulador, TemposPorta&) override;
    bool defineTempos(Manipulador, const TemposPorta&) override;
    // Built-in parser: the name in front (after any leading ':') is skipped;
    // "NAME" or "NAME:" alone changes nothing; "NAME:baud,p,d,s" sets
    // baud, parity (n e o m s), data bits (5-8) and stop bits (1, 1.5, 2);
    // anything else is refused and leaves the settings untouched.
    bool interpretaModo(const char* texto, ConfiguracaoLinha&) override;
    bool leConfiguracao(Manipulador, ConfiguracaoLinha&) override;
    bool aplicaConfiguracao(Manipulador, const ConfiguracaoLinha&) override;
    bool escreve(Manipulador, const uint8_t* dados, uint32_t n) override;
    bool le(Manipulador, uint8_t* destino, uint32_t maximo, uint32_t& lidos) override;
    void fecha(Manipulador) override;

    // ---- Relogio -----------------------------------------------------------
    void espera(uint32_t ms) override;

private:
    struct Chegada {
        uint64_t instante;
        Bytes bytes;
    };

    // Whether e fails now; a failure sets its system code.
    bool falhaEm(Etapa e) const;
    void entra(Etapa e);
    bool valido(Manipulador m) const { return aberta_ && m == atual_; }

    uint64_t agora_ = 0;
    std::vector<Chegada> chegadas_;          // in order of arrival
    std::vector<std::pair<uint64_t, Bytes>> aposEscrita_;
    Bytes driver_;                           // arrived, not yet read
    Impressora impressora_;
    Interpretador interpretador_;
    std::vector<std::pair<Etapa, int32_t>> falhas_;   // with their system codes
    uint64_t desligaEm_ = UINT64_MAX;
    int32_t codigoDesligamento_ = 0;

    bool aberta_ = false;
    Manipulador atual_ = ManipuladorInvalido;
    Manipulador proximo_ = 100;
    ConfiguracaoLinha configuracao_;
    TemposPorta temposAtuais_;

    std::vector<Etapa> chamadas_;
    std::vector<QuadroEscrito> quadros_;
    uint32_t leituras_ = 0;
    uint32_t esperas_ = 0;
    std::vector<std::string> nomes_;
    std::vector<std::string> textos_;
    std::vector<TemposPorta> tempos_;
    std::vector<ConfiguracaoLinha> configuracoes_;
    uint32_t bufferEntrada_ = 0;
    uint32_t bufferSaida_ = 0;
};

} // namespace kt772
