// The serial services a serial transport needs, behind one interface. Three
// implementations: POSIX termios, Win32, and a simulated port for tests. Each
// carries out one step; the order of the steps is the serial transport's
// (link/TransporteSerie.h), and waiting is the clock's (Relogio.h).
#pragma once

#include <cstdint>
#include <string>

namespace kt772 {

// An open port: a file descriptor, a Win32 HANDLE, or a simulated port's id.
using Manipulador = std::intptr_t;
inline constexpr Manipulador ManipuladorInvalido = -1;

struct TemposPorta {
    uint32_t intervaloLeitura = 0;       // ms between bytes; 0xFFFFFFFF with both totals 0: never wait
    uint32_t multiplicadorLeitura = 0;
    uint32_t constanteLeitura = 0;
    uint32_t multiplicadorEscrita = 0;   // ms per byte written
    uint32_t constanteEscrita = 0;

    friend bool operator==(const TemposPorta&, const TemposPorta&) = default;
};

enum class Paridade : uint8_t { Nenhuma, Impar, Par, Marca, Espaco };
enum class ControleDtr : uint8_t { Desligado, Ligado, Handshake };
enum class ControleRts : uint8_t { Desligado, Ligado, Handshake, Alterna };
enum class BitsParada : uint8_t { Um, UmEMeio, Dois };

// The line settings the library reads, parses or forces (the members of a DCB
// that matter here).
struct ConfiguracaoLinha {
    uint32_t baud = 9600;
    uint8_t bitsDados = 8;
    Paridade paridade = Paridade::Nenhuma;
    BitsParada parada = BitsParada::Um;
    bool verificaParidade = false;      // parity checking on input
    bool binario = true;                // no byte ends the input
    ControleDtr dtr = ControleDtr::Ligado;
    ControleRts rts = ControleRts::Ligado;
    bool abortaEmErro = false;          // abort reads and writes on a line error
    bool saidaCts = false;              // CTS output flow control
    bool saidaDsr = false;              // DSR output flow control
    bool sensivelDsr = false;           // input only while DSR is high
    bool continuaAposXoff = false;      // keep sending after XOFF was sent
    bool xonSaida = false;              // XON/XOFF output flow control
    bool xonEntrada = false;            // XON/XOFF input flow control
    bool trocaErroParidade = false;     // replace bytes with parity errors
    bool descartaNulos = false;         // drop NUL bytes
    uint16_t limiteXon = 2048;
    uint16_t limiteXoff = 512;

    friend bool operator==(const ConfiguracaoLinha&, const ConfiguracaoLinha&) = default;
};

class ServicosSerie {
public:
    virtual ~ServicosSerie() = default;
    // The device a port name opens (POSIX: COMn as /dev/ttyS<n-1>, a bare name
    // under /dev); the name itself where the system resolves names.
    virtual std::string dispositivo(const std::string& nome) { return nome; }
    // Exclusive read/write open of an existing device; ManipuladorInvalido on failure.
    virtual Manipulador abre(const char* nome) = 0;
    virtual bool defineBuffers(Manipulador, uint32_t entrada, uint32_t saida) = 0;
    virtual bool leTempos(Manipulador, TemposPorta&) = 0;
    virtual bool defineTempos(Manipulador, const TemposPorta&) = 0;
    // Device-mode text ("COM1:9600,n,8,1", "baud=9600 parity=n ..."): changes only
    // the members the text names; on rejection leaves the settings untouched.
    virtual bool interpretaModo(const char* texto, ConfiguracaoLinha&) = 0;
    virtual bool leConfiguracao(Manipulador, ConfiguracaoLinha&) = 0;
    virtual bool aplicaConfiguracao(Manipulador, const ConfiguracaoLinha&) = 0;
    // All n bytes within the write budget, or false.
    virtual bool escreve(Manipulador, const uint8_t* dados, uint32_t n) = 0;
    // Never waits: delivers what is buffered (possibly nothing). False when the
    // device failed or is gone.
    virtual bool le(Manipulador, uint8_t* destino, uint32_t maximo, uint32_t& lidos) = 0;
    virtual void fecha(Manipulador) = 0;
};

// The services in use: the platform's own (test programs can install others).
ServicosSerie& Servicos();

// The platform's own implementation, defined in the platform's source file.
ServicosSerie& ServicosDaPlataforma();

} // namespace kt772
