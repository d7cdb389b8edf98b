/*
 * Puts the printer's line on a TCP port, with one client at a time as the other end. espera
 * watches the listening socket and the client together and takes newcomers in through aceita; le
 * and escreve carry the bytes, passing them through portaCom_ when RFC 2217 is on. A client's end
 * goes through perde, which empties the queue and drops that client's settings. Losing a client is
 * no failure of the line: le then gives 0 and the port goes on listening.
 */
#include "PortaRede.h"

#include "ServidorPortaCom.h"

namespace kt772emu {

const char* const PortaRede::TextoOcupado = "kt772-emu: busy: another client holds this printer\r\n";

// host and porta are written even when the result is false. For [::1]:4001 the bracket closes at
// 4, giving ::1 and 4001; ::1:4001 is cut at its last colon and refused for the colons left in the
// host. Apart from that the host only has to be non-empty.
bool LeEnderecoEscuta(const std::string& texto, std::string& host, std::string& porta, std::string& erro)
{
    host = "127.0.0.1";
    porta = texto;
    if (!texto.empty() && texto[0] == '[') {
        const std::size_t fim = texto.find("]:");
        if (fim == std::string::npos) { erro = "an IPv6 address goes in brackets before the port: [::1]:4001"; return false; }
        host = texto.substr(1, fim - 1);
        porta = texto.substr(fim + 2);
    } else if (const std::size_t dois = texto.rfind(':'); dois != std::string::npos) {
        host = texto.substr(0, dois);
        porta = texto.substr(dois + 1);
        if (host.find(':') != std::string::npos) { erro = "an IPv6 address goes in brackets: [::1]:4001"; return false; }
    }
    if (host.empty()) { erro = "no address before the ':'"; return false; }
    unsigned long numero = 0;
    // More than five characters is already invalid, so it does not matter what the sum below comes
    // to for a long run of digits.
    bool valida = !porta.empty() && porta.size() <= 5;
    for (char c : porta) {
        if (c < '0' || c > '9') valida = false;
        else numero = numero * 10 + unsigned(c - '0');
    }
    if (!valida || numero > 65535) { erro = "the port is a number from 0 to 65535"; return false; }
    return true;
}

PortaRede::PortaRede() = default;

PortaRede::~PortaRede()
{
    soquete::Fecha(cliente_);
    soquete::Fecha(escuta_);
}

bool PortaRede::escuta(const std::string& endereco, bool rfc2217, std::string& erro)
{
    std::string host, porta;
    if (!LeEnderecoEscuta(endereco, host, porta, erro)) return false;
    escuta_ = soquete::Escuta(host, porta, caminho_, erro);
    if (escuta_ == soquete::Nenhum) {
        erro = "cannot listen on " + endereco + ": " + erro;
        return false;
    }
    // Only remembered here: aceita makes the RFC 2217 side anew for each client, so no settings
    // pass from one to the next.
    rfc2217_ = rfc2217;
    return true;
}

void PortaRede::aceita()
{
    std::string par;
    const soquete::Descritor novo = soquete::Aceita(escuta_, par);
    if (novo == soquete::Nenhum) return;
    if (cliente_ != soquete::Nenhum) {
        // A line has one other end: the second one hears why and goes; the first is not touched.
        std::string razao;
        const std::string texto = TextoOcupado;
        // Sent once and not retried, since the socket is closed right after.
        soquete::Envia(novo, reinterpret_cast<const uint8_t*>(texto.data()), texto.size(), razao);
        soquete::Fecha(novo);
        nota("refused " + par + ": " + par_ + " holds the line");
        return;
    }
    cliente_ = novo;
    par_ = par;
    saida_.clear();
    if (rfc2217_) portaCom_ = std::make_unique<ServidorPortaCom>();
    nota("client " + par_ + " connected");
}

// The order matters: the summary is read before portaCom_ is let go, and aoPerderCliente runs
// last, when the client and its queue are already gone.
void PortaRede::perde(const std::string& texto, bool avisa)
{
    soquete::Fecha(cliente_);
    cliente_ = soquete::Nenhum;
    saida_.clear();
    nota(texto);
    if (portaCom_) nota("rfc2217: the settings it left: " + portaCom_->resumo());
    portaCom_.reset();
    if (avisa && aoPerderCliente) aoPerderCliente();
}

int PortaRede::espera(int ms, bool ler)
{
    soquete::Prontos p;
    if (!soquete::Espera(escuta_, cliente_, ler, !saida_.empty(), ms, p)) return -1;
    if (p.conexao) aceita();
    // A client taken in by this call is there to be read from the next one on, unless the wait
    // reported bytes too. -1 comes only from a wait that failed.
    return p.leitura && cliente_ != soquete::Nenhum ? 1 : 0;
}

long PortaRede::le(uint8_t* destino, std::size_t maximo)
{
    if (cliente_ == soquete::Nenhum) return 0;
    std::string razao;
    const long n = soquete::Recebe(cliente_, destino, maximo, razao);
    if (n < 0) {
        // A negative count with no reason is the other side closing; with a reason it is an error.
        // Both end the client.
        perde("client " + par_ + (razao.empty() ? " closed the connection" : " failed: " + razao));
        return 0;
    }
    if (n == 0 || !portaCom_) return n;
    std::vector<uint8_t> resposta;
    std::vector<std::string> notas;
    // destino is both what came in and where the printer's own bytes are left, so dados, not n, is
    // the length the caller may use.
    const std::size_t dados = portaCom_->recebe(destino, std::size_t(n), destino, resposta, notas);
    for (const std::string& t : notas) nota(t);
    // The answers are only queued: the next escoa sends them, and espera waits for room as long as
    // they are there.
    saida_.insert(saida_.end(), resposta.begin(), resposta.end());
    return long(dados);
}

void PortaRede::escreve(const std::vector<uint8_t>& bytes)
{
    if (cliente_ == soquete::Nenhum) return;   // no one on the line: what the printer says is lost, as on a cable
    // RFC 2217 runs over Telnet, where a byte of 255 opens a command, so the printer's bytes
    // cannot go out as they are.
    if (portaCom_) portaCom_->codifica(bytes, saida_);
    else saida_.insert(saida_.end(), bytes.begin(), bytes.end());
    escoa();
}

bool PortaRede::escoa()
{
    while (!saida_.empty() && cliente_ != soquete::Nenhum) {
        std::string razao;
        const long n = soquete::Envia(cliente_, saida_.data(), saida_.size(), razao);
        if (n < 0) { perde("client " + par_ + " failed: " + razao); break; }
        // The socket takes nothing more for now; the rest stays queued for a later call.
        if (n == 0) break;
        saida_.erase(saida_.begin(), saida_.begin() + n);
    }
    return true;
}

// Only the client is dropped. The listening socket stays open, so the same address takes the next
// one.
bool PortaRede::desliga(std::string&)
{
    // The loop that asked starts the session afresh itself.
    if (cliente_ != soquete::Nenhum) perde("hung up on client " + par_, false);
    return true;
}

} // namespace kt772emu
