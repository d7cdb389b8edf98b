// Telnet (RFC 854/855) with the serial-port option of RFC 2217, as a codec
// only: bytes in, bytes and events out. Nothing here opens a socket or knows a
// clock, so the library's client and the virtual printer's server share it and
// the tests feed it by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kt772::telnet {

// Telnet commands.
inline constexpr uint8_t Iac = 255;
inline constexpr uint8_t Dont = 254;
inline constexpr uint8_t Do = 253;
inline constexpr uint8_t Wont = 252;
inline constexpr uint8_t Will = 251;
inline constexpr uint8_t Sb = 250;
inline constexpr uint8_t Se = 240;
inline constexpr uint8_t Nop = 241;

// Options the port needs or meets.
inline constexpr uint8_t OpcaoBinaria = 0;
inline constexpr uint8_t OpcaoEco = 1;
inline constexpr uint8_t OpcaoSemGoAhead = 3;
inline constexpr uint8_t OpcaoPortaCom = 44;

// COM-PORT-OPTION commands, client to server; the server answers with the
// same code plus RespostaServidor.
enum ComandoPortaCom : uint8_t {
    Assinatura = 0,
    DefineBaud = 1,
    DefineTamanhoDados = 2,
    DefineParidade = 3,
    DefineParada = 4,
    DefineControle = 5,
    AvisaEstadoLinha = 6,
    AvisaEstadoModem = 7,
    SuspendeFluxo = 8,
    RetomaFluxo = 9,
    DefineMascaraLinha = 10,
    DefineMascaraModem = 11,
    EsvaziaDados = 12,
};
inline constexpr uint8_t RespostaServidor = 100;

// Values of SET-PARITY, SET-STOPSIZE and SET-CONTROL (0 asks for the current value).
enum ParidadePortaCom : uint8_t { ParidadeNenhuma = 1, ParidadeImpar = 2, ParidadePar = 3, ParidadeMarca = 4, ParidadeEspaco = 5 };
enum ParadaPortaCom : uint8_t { ParadaUm = 1, ParadaDois = 2, ParadaUmEMeio = 3 };
enum ControlePortaCom : uint8_t {
    SemFluxoSaida = 1, FluxoXonSaida = 2, FluxoHardwareSaida = 3,
    DtrLigado = 8, DtrDesligado = 9,
    RtsLigado = 11, RtsDesligado = 12,
};

// ---- Encoding ----------------------------------------------------------------

// Appends n data bytes as they go on the wire: IAC doubled and, where BINARY
// is not in force in this direction, CR followed by NUL (RFC 854), so every
// byte value crosses unchanged.
void CodificaDados(const uint8_t* dados, std::size_t n, std::vector<uint8_t>& saida, bool binario = true);

// IAC verbo opcao (verbo: Will, Wont, Do, Dont).
void CodificaNegociacao(uint8_t verbo, uint8_t opcao, std::vector<uint8_t>& saida);

// IAC SB COM-PORT-OPTION codigo valor... IAC SE, IAC in the value doubled.
void CodificaSubnegociacao(uint8_t codigo, const uint8_t* valor, std::size_t n, std::vector<uint8_t>& saida);
void CodificaSubnegociacao(uint8_t codigo, uint8_t valor, std::vector<uint8_t>& saida);
// SET-BAUDRATE (or its answer): the rate as four bytes, most significant first.
void CodificaBaud(uint8_t codigo, uint32_t baud, std::vector<uint8_t>& saida);

// ---- Decoding ----------------------------------------------------------------

struct Evento {
    enum class Tipo : uint8_t { Negociacao, Subnegociacao, Comando };
    Tipo tipo;
    uint8_t verbo = 0;            // Negociacao: Will, Wont, Do, Dont; Comando: the command byte
    uint8_t opcao = 0;            // Negociacao and Subnegociacao: the option
    std::vector<uint8_t> corpo;   // Subnegociacao: the bytes after the option, IAC undoubled
    bool truncado = false;        // Subnegociacao: longer than MaximoSubnegociacao, cut

    static Evento negociacao(uint8_t verbo, uint8_t opcao) { return Evento{Tipo::Negociacao, verbo, opcao, {}, false}; }
    static Evento subnegociacao(uint8_t opcao, std::vector<uint8_t> corpo = {}, bool truncado = false)
    {
        return Evento{Tipo::Subnegociacao, 0, opcao, std::move(corpo), truncado};
    }
    static Evento comando(uint8_t comando) { return Evento{Tipo::Comando, comando, 0, {}, false}; }
    friend bool operator==(const Evento&, const Evento&) = default;
};

// The longest subnegotiation kept; the rest of a longer one is dropped.
inline constexpr std::size_t MaximoSubnegociacao = 256;

// Splits the byte stream from the peer into data and Telnet events, whatever
// the reads cut: a command or a subnegotiation split across calls is
// completed by the next.
class LeitorTelnet {
public:
    // BINARY in force in the direction read: when off, the NUL after a CR is
    // dropped (RFC 854).
    void defineBinario(bool binario) { binario_ = binario; }

    // Decodes n bytes: the data bytes go to dados (room for n, which is always
    // enough) and their count is returned; events are appended to eventos.
    // dados may be the input itself: decoding never writes ahead of reading.
    std::size_t alimenta(const uint8_t* entrada, std::size_t n, uint8_t* dados, std::vector<Evento>& eventos);

    // Midway through a command or a subnegotiation.
    bool incompleto() const { return estado_ != Estado::Dados || crPendente_; }

private:
    enum class Estado : uint8_t { Dados, Iac, Verbo, SbOpcao, SbCorpo, SbIac };
    Estado estado_ = Estado::Dados;
    bool binario_ = true;
    bool crPendente_ = false;     // a CR just passed, outside BINARY
    uint8_t verbo_ = 0;
    Evento sub_ = Evento::subnegociacao(0);
};

// The value of a COM-PORT-OPTION answer: SET-BAUDRATE's four bytes; false when
// the body is not code and four bytes.
bool LeBaud(const std::vector<uint8_t>& corpo, uint32_t& baud);

// ---- Option negotiation (RFC 1143's rules, without its queue) ----------------

// The state of each option on each side, and the replies that keep both ends
// agreed without the loops of answering every request. The side asks for
// options with pede*, and alimenta answers the peer's requests according to
// what it accepts.
class NegociacaoOpcoes {
public:
    enum class Estado : uint8_t { Nao, Sim, PedidoSim };

    // Options this side agrees to perform (answer DO with WILL) and to let the
    // peer perform (answer WILL with DO); any other is refused.
    void aceitaLocal(uint8_t opcao) { aceitaLocal_[opcao] = true; }
    void aceitaRemota(uint8_t opcao) { aceitaRemota_[opcao] = true; }

    // This side offers to perform opcao (WILL), or asks the peer to (DO).
    void pedeLocal(uint8_t opcao, std::vector<uint8_t>& saida);
    void pedeRemota(uint8_t opcao, std::vector<uint8_t>& saida);

    // A negotiation from the peer (verbo Will, Wont, Do or Dont): the reply, if
    // one is due, appended to saida.
    void alimenta(uint8_t verbo, uint8_t opcao, std::vector<uint8_t>& saida);

    Estado local(uint8_t opcao) const { return local_[opcao]; }
    Estado remota(uint8_t opcao) const { return remota_[opcao]; }

private:
    Estado local_[256] = {};
    Estado remota_[256] = {};
    bool aceitaLocal_[256] = {};
    bool aceitaRemota_[256] = {};
};

} // namespace kt772::telnet
