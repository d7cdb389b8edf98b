// A port behind a network: a raw TCP stream (tcp://HOST:PORT) or Telnet with
// RFC 2217's serial-port option (rfc2217://HOST:PORT), over the platform's
// socket services. The library only ever connects out; it never listens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "link/Rfc2217.h"
#include "link/Transporte.h"
#include "link/platform/ServicosRede.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

// The connect's bound, shared among the addresses of a name; and the bound of
// RFC 2217's negotiation once connected.
inline constexpr uint32_t LimiteConexao = 5000;     // ms
inline constexpr uint32_t LimiteNegociacao = 5000;  // ms

enum class TipoRede : uint8_t { Tcp, Rfc2217 };

struct EnderecoPorta {
    TipoRede tipo = TipoRede::Tcp;
    std::string host;           // brackets taken off an IPv6 address
    uint16_t porta = 0;
    std::size_t comprimento = 0;  // characters of the text the address takes
};

// Whether texto begins with a network scheme ("tcp://", "rfc2217://", any case).
bool EhEnderecoRede(std::string_view texto);
// scheme://HOST:PORT at the start of texto, HOST a name, an IPv4 address or a
// bracketed IPv6 address, PORT 1 to 65535; what follows must be the end or
// ':'. False when texto does not have that form.
bool LeEnderecoRede(std::string_view texto, EnderecoPorta& endereco);

// The line settings a mode text names, and which it names: the text is parsed
// twice, over two records that differ in every member, so a member the text
// leaves alone keeps the two values apart.
struct AjustesNomeados {
    ConfiguracaoLinha linha;
    bool baud = false, bitsDados = false, paridade = false, parada = false;
};
bool InterpretaAjustes(ServicosSerie& servicos, const char* texto, AjustesNomeados& ajustes);

class TransporteRede final : public Transporte {
public:
    // Connects to endereco (each address of the name in turn, within
    // LimiteConexao) and, for RFC 2217, negotiates and sends the line settings
    // that textoAjustes names (through the serial services' mode parser),
    // then raises DTR and RTS. Any failure closes the connection: no port.
    static AberturaTransporte Abre(ServicosRede& rede, ServicosSerie& servicos, const EnderecoPorta& endereco,
                                   const char* textoAjustes);

    TransporteRede(ServicosRede& rede, Soquete soquete, TipoRede tipo)
        : rede_(rede), soquete_(soquete), telnet_(tipo == TipoRede::Rfc2217) {}

    bool escreve(const uint8_t* dados, uint32_t n) override;
    bool le(uint8_t* destino, uint32_t maximo, uint32_t& lidos) override;
    void fecha() override;

private:
    bool negocia(const AjustesNomeados& ajustes);
    // Decodes what a receive brought and answers the peer's requests.
    uint32_t decodifica(uint8_t* bytes, uint32_t n);
    void trataEvento(const telnet::Evento& e);
    // Sends saida_ within the time left to prazo; false, with the system's
    // reason, when it ran out or the connection failed.
    bool enviaTudo(uint64_t prazo);
    // Sends what saida_ holds as far as the system takes it now.
    bool enviaSemEsperar();

    ServicosRede& rede_;
    Soquete soquete_;
    bool telnet_;
    telnet::LeitorTelnet leitor_;
    telnet::NegociacaoOpcoes opcoes_;
    std::vector<uint8_t> saida_;            // encoded, not yet sent
    std::vector<telnet::Evento> eventos_;
    // Answers of RFC 2217 still awaited (codes of the commands sent), and
    // what they must say.
    struct Pedido {
        uint8_t codigo;
        uint32_t valor;
    };
    std::vector<Pedido> pedidos_;
    bool respostaErrada_ = false;
    bool respostaMalFormada_ = false;
};

} // namespace kt772
