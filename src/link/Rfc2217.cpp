// Telnet and RFC 2217's COM-PORT-OPTION: encoding, the stream parser, option
// negotiation.
#include "link/Rfc2217.h"

namespace kt772::telnet {
namespace {

// Turns data, option requests and COM-PORT-OPTION commands into Telnet bytes, and splits a peer's
// bytes back into data and events. The encoders append to the caller's vector, so successive calls
// build one stream in call order. The parser keeps its state between calls, because a read may end
// in the middle of a command. Its negotiation events can be fed to NegociacaoOpcoes::alimenta,
// which holds one state per option and side and appends a reply only when one is due.
constexpr uint8_t Cr = 0x0D;

} // namespace

void CodificaDados(const uint8_t* dados, std::size_t n, std::vector<uint8_t>& saida, bool binario)
{
    saida.reserve(saida.size() + n + n / 8 + 1);
    for (std::size_t i = 0; i < n; ++i) {
        saida.push_back(dados[i]);
        if (dados[i] == Iac) saida.push_back(Iac);
        else if (dados[i] == Cr && !binario) saida.push_back(0);
    }
}

void CodificaNegociacao(uint8_t verbo, uint8_t opcao, std::vector<uint8_t>& saida)
{
    saida.insert(saida.end(), {Iac, verbo, opcao});
}

void CodificaSubnegociacao(uint8_t codigo, const uint8_t* valor, std::size_t n, std::vector<uint8_t>& saida)
{
    saida.insert(saida.end(), {Iac, Sb, OpcaoPortaCom});
    // The code goes through the same doubling as the value, and both use the default binario =
    // true, so a 0x0D in a value gets no NUL after it.
    CodificaDados(&codigo, 1, saida);
    CodificaDados(valor, n, saida);
    saida.insert(saida.end(), {Iac, Se});
}

void CodificaSubnegociacao(uint8_t codigo, uint8_t valor, std::vector<uint8_t>& saida)
{
    CodificaSubnegociacao(codigo, &valor, 1, saida);
}

void CodificaBaud(uint8_t codigo, uint32_t baud, std::vector<uint8_t>& saida)
{
    // 9600 is 0x2580 and gives 00 00 25 80. A rate with an FF byte grows on the wire, as
    // CodificaSubnegociacao doubles it.
    const uint8_t valor[4] = {static_cast<uint8_t>(baud >> 24), static_cast<uint8_t>(baud >> 16),
                              static_cast<uint8_t>(baud >> 8), static_cast<uint8_t>(baud)};
    CodificaSubnegociacao(codigo, valor, sizeof valor, saida);
}

std::size_t LeitorTelnet::alimenta(const uint8_t* entrada, std::size_t n, uint8_t* dados, std::vector<Evento>& eventos)
{
    std::size_t saida = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint8_t b = entrada[i];
        switch (estado_) {
        case Estado::Dados:
            if (b == Iac) {
                estado_ = Estado::Iac;
                crPendente_ = false;
            } else if (crPendente_ && b == 0) {
                // The CR itself was already delivered when it arrived; only the NUL is swallowed
                // here, even when it comes in a later call.
                crPendente_ = false;   // CR NUL is a bare CR
            } else {
                crPendente_ = !binario_ && b == Cr;
                dados[saida++] = b;
            }
            break;
        case Estado::Iac:
            if (b == Iac) {
                dados[saida++] = Iac;
                estado_ = Estado::Dados;
            } else if (b == Will || b == Wont || b == Do || b == Dont) {
                verbo_ = b;
                estado_ = Estado::Verbo;
            } else if (b == Sb) {
                estado_ = Estado::SbOpcao;
            } else {
                eventos.push_back(Evento::comando(b));
                estado_ = Estado::Dados;
            }
            break;
        case Estado::Verbo:
            eventos.push_back(Evento::negociacao(verbo_, b));
            estado_ = Estado::Dados;
            break;
        case Estado::SbOpcao:
            sub_ = Evento::subnegociacao(b);
            estado_ = Estado::SbCorpo;
            break;
        case Estado::SbCorpo:
        case Estado::SbIac:
            if (estado_ == Estado::SbCorpo && b == Iac) {
                estado_ = Estado::SbIac;
                break;
            }
            // An IAC IAC pair does not enter here: it falls through to the lines below, which
            // store one 255 and go back to SbCorpo.
            if (estado_ == Estado::SbIac && b != Iac) {
                // IAC SE ends it; IAC and anything else is a peer that forgot
                // the SE: the subnegotiation ends there and the byte is read as
                // the command it names.
                eventos.push_back(std::move(sub_));
                sub_ = Evento::subnegociacao(0);
                estado_ = Estado::Dados;
                if (b != Se) {
                    estado_ = Estado::Iac;
                    // The loop's ++i brings the same byte back, now in state Iac. For IAC SB 44
                    // 101 IAC WILL 0, the body {101} is delivered and WILL 0 then becomes a
                    // negotiation. At i = 0 the unsigned wrap is undone by ++i.
                    --i;
                }
                break;
            }
            // Bytes past the limit are still consumed, so the parser finds the end of an overlong
            // body and stays in step.
            if (sub_.corpo.size() < MaximoSubnegociacao) sub_.corpo.push_back(b);
            else sub_.truncado = true;
            estado_ = Estado::SbCorpo;
            break;
        }
    }
    return saida;
}

bool LeBaud(const std::vector<uint8_t>& corpo, uint32_t& baud)
{
    // The body starts with the command code, so the rate is in corpo[1] to corpo[4]. On false,
    // baud is left as it was.
    if (corpo.size() != 5) return false;
    baud = static_cast<uint32_t>(corpo[1]) << 24 | static_cast<uint32_t>(corpo[2]) << 16 |
           static_cast<uint32_t>(corpo[3]) << 8 | corpo[4];
    return true;
}

void NegociacaoOpcoes::pedeLocal(uint8_t opcao, std::vector<uint8_t>& saida)
{
    // A request already pending or agreed sends nothing. After a refusal the state is Nao again,
    // so the option can be asked for anew.
    if (local_[opcao] != Estado::Nao) return;
    local_[opcao] = Estado::PedidoSim;
    CodificaNegociacao(Will, opcao, saida);
}

void NegociacaoOpcoes::pedeRemota(uint8_t opcao, std::vector<uint8_t>& saida)
{
    if (remota_[opcao] != Estado::Nao) return;
    remota_[opcao] = Estado::PedidoSim;
    CodificaNegociacao(Do, opcao, saida);
}

void NegociacaoOpcoes::alimenta(uint8_t verbo, uint8_t opcao, std::vector<uint8_t>& saida)
{
    // WILL and WONT speak of the peer's side (answered with DO or DONT), DO
    // and DONT of ours (answered with WILL or WONT).
    const bool daRemota = verbo == Will || verbo == Wont;
    const bool liga = verbo == Will || verbo == Do;
    if (!daRemota && verbo != Do && verbo != Dont) return;
    Estado& e = daRemota ? remota_[opcao] : local_[opcao];
    const bool aceita = daRemota ? aceitaRemota_[opcao] : aceitaLocal_[opcao];
    const uint8_t sim = daRemota ? Do : Will;
    const uint8_t nao = daRemota ? Dont : Wont;
    switch (e) {
    case Estado::Nao:
        // WONT or DONT for an option already off gets no reply; answering it could start an
        // endless exchange.
        if (!liga) break;
        if (aceita) {
            e = Estado::Sim;
            CodificaNegociacao(sim, opcao, saida);
        } else {
            CodificaNegociacao(nao, opcao, saida);
        }
        break;
    case Estado::Sim:
        // A repeated WILL or DO changes nothing and gets no reply, whereas turning an option off
        // is always confirmed.
        if (liga) break;
        e = Estado::Nao;
        CodificaNegociacao(nao, opcao, saida);
        break;
    case Estado::PedidoSim:
        // The answer to our request: agreed or refused, nothing to reply.
        e = liga ? Estado::Sim : Estado::Nao;
        break;
    }
}

} // namespace kt772::telnet
