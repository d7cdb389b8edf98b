// The server's side of RFC 2217 for the network line: it agrees to the
// COM-PORT-OPTION (and to BINARY and SUPPRESS-GO-AHEAD, which the clients ask
// for), acknowledges every setting as a serial device server does, keeps what
// was asked and says it in words. The line settings change nothing here: the
// printer answers at any speed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/Rfc2217.h"

namespace kt772emu {

class ServidorPortaCom {
public:
    ServidorPortaCom();

    // Bytes from the client: the data bytes go to dados (room for n) and their
    // count is returned; the answers due are appended to resposta, and what was
    // asked, in words, to notas.
    std::size_t recebe(const uint8_t* entrada, std::size_t n, uint8_t* dados, std::vector<uint8_t>& resposta,
                       std::vector<std::string>& notas);
    // Data to the client as it goes on the wire.
    void codifica(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& saida) const;

    // The settings as the client left them, as "19200,8,N,1 DTR on RTS on".
    std::string resumo() const;

private:
    void subnegociacao(const std::vector<uint8_t>& corpo, std::vector<uint8_t>& resposta,
                       std::vector<std::string>& notas);
    uint8_t controle(uint8_t pedido, std::string& nota);

    kt772::telnet::LeitorTelnet leitor_;
    kt772::telnet::NegociacaoOpcoes opcoes_;
    uint32_t baud_ = 9600;
    uint8_t dados_ = 8, paridade_ = kt772::telnet::ParidadeNenhuma, parada_ = kt772::telnet::ParadaUm;
    uint8_t fluxoSaida_ = kt772::telnet::SemFluxoSaida, fluxoEntrada_ = 14;
    bool dtr_ = false, rts_ = false, quebra_ = false;
};

} // namespace kt772emu
