/*
 * Answers the Telnet side of a network client that believes it is talking to a serial port. recebe
 * splits the incoming bytes into data, which it hands back, and Telnet events: negotiations go to
 * opcoes_, COM-PORT subnegotiations to subnegociacao, which stores the setting and appends its
 * acknowledgement. codifica does the way out and depends on what those negotiations agreed. The
 * stored settings feed nothing but the answers and the text of resumo.
 */
#include "ServidorPortaCom.h"

namespace kt772emu {

using namespace kt772::telnet;

namespace {

// The letters of the usual "8,N,1" notation. subnegociacao checks the range before it stores a
// parity, so "?" stands only for a code outside it.
const char* NomeParidade(uint8_t p)
{
    switch (p) {
    case ParidadeNenhuma: return "N";
    case ParidadeImpar: return "O";
    case ParidadePar: return "E";
    case ParidadeMarca: return "M";
    case ParidadeEspaco: return "S";
    default: return "?";
    }
}

// RFC 2217 codes are not a count of stop bits: code 3 means one and a half, so the code can't be
// printed as it is.
const char* NomeParada(uint8_t p)
{
    switch (p) {
    case ParadaUm: return "1";
    case ParadaDois: return "2";
    case ParadaUmEMeio: return "1.5";
    default: return "?";
    }
}

// SET-CONTROL's request codes and the states they ask about.
constexpr uint8_t PedeFluxoSaida = 0, PedeQuebra = 4, QuebraLigada = 5, QuebraDesligada = 6, PedeDtr = 7,
                  PedeRts = 10, PedeFluxoEntrada = 13, PrimeiroFluxoEntrada = 14, UltimoFluxoEntrada = 16,
                  PrimeiroFluxoExtra = 17, UltimoFluxoExtra = 19;

} // namespace

ServidorPortaCom::ServidorPortaCom()
{
    leitor_.defineBinario(false);   // until the client asks for BINARY, its CR comes with a NUL
    // COM-PORT-OPTION is accepted from the client alone, since the client is the one that offers
    // it. BINARY and SUPPRESS-GO-AHEAD are agreed separately for each direction, hence the pairs
    // below.
    opcoes_.aceitaRemota(OpcaoPortaCom);
    opcoes_.aceitaRemota(OpcaoBinaria);
    opcoes_.aceitaLocal(OpcaoBinaria);
    opcoes_.aceitaRemota(OpcaoSemGoAhead);
    opcoes_.aceitaLocal(OpcaoSemGoAhead);
}

std::size_t ServidorPortaCom::recebe(const uint8_t* entrada, std::size_t n, uint8_t* dados,
                                     std::vector<uint8_t>& resposta, std::vector<std::string>& notas)
{
    std::vector<Evento> eventos;
    // One read may hold data and several events mixed; the data is already gathered in dados when
    // the events are answered, in the order they came.
    const std::size_t m = leitor_.alimenta(entrada, n, dados, eventos);
    for (const Evento& e : eventos) {
        if (e.tipo == Evento::Tipo::Negociacao) {
            opcoes_.alimenta(e.verbo, e.opcao, resposta);
            // The client's BINARY changes how what follows reads; ours, how what we send is coded.
            leitor_.defineBinario(opcoes_.remota(OpcaoBinaria) == NegociacaoOpcoes::Estado::Sim);
            if (e.opcao == OpcaoPortaCom && e.verbo == Will) notas.push_back("rfc2217: COM-PORT-OPTION agreed");
        } else if (e.tipo == Evento::Tipo::Subnegociacao && e.opcao == OpcaoPortaCom && !e.corpo.empty()) {
            subnegociacao(e.corpo, resposta, notas);
        }
    }
    return m;
}

void ServidorPortaCom::codifica(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& saida) const
{
    // Uses the local state of BINARY, our sending direction; recebe sets the reader from the
    // remote one. The two can differ when just one side agreed.
    CodificaDados(bytes.data(), bytes.size(), saida, opcoes_.local(OpcaoBinaria) == NegociacaoOpcoes::Estado::Sim);
}

// Returns the value to put in the acknowledgement: the current state for a question, the request
// itself for a setting. With BREAK on, request 4 returns 5; request 6 turns it off and returns 6.
// nota is filled when something is set or the request is unknown, and left alone for a question.
uint8_t ServidorPortaCom::controle(uint8_t pedido, std::string& nota)
{
    switch (pedido) {
    case PedeFluxoSaida: return fluxoSaida_;
    case SemFluxoSaida: case FluxoXonSaida: case FluxoHardwareSaida:
        fluxoSaida_ = pedido;
        nota = "outbound flow control " + std::to_string(pedido);
        return pedido;
    case PedeQuebra: return quebra_ ? QuebraLigada : QuebraDesligada;
    case QuebraLigada: case QuebraDesligada:
        quebra_ = pedido == QuebraLigada;
        nota = quebra_ ? "BREAK on" : "BREAK off";
        return pedido;
    case PedeDtr: return dtr_ ? DtrLigado : DtrDesligado;
    case DtrLigado: case DtrDesligado:
        dtr_ = pedido == DtrLigado;
        nota = dtr_ ? "DTR on" : "DTR off";
        return pedido;
    case PedeRts: return rts_ ? RtsLigado : RtsDesligado;
    case RtsLigado: case RtsDesligado:
        rts_ = pedido == RtsLigado;
        nota = rts_ ? "RTS on" : "RTS off";
        return pedido;
    case PedeFluxoEntrada: return fluxoEntrada_;
    default:
        // 14 to 16 are kept as the inbound flow control. 17 to 19 are echoed without being kept or
        // noted, and anything else left over is echoed with a note.
        if (pedido >= PrimeiroFluxoEntrada && pedido <= UltimoFluxoEntrada) {
            fluxoEntrada_ = pedido;
            nota = "inbound flow control " + std::to_string(pedido);
        } else if (pedido < PrimeiroFluxoExtra || pedido > UltimoFluxoExtra) {
            nota = "unknown SET-CONTROL " + std::to_string(pedido);
        }
        return pedido;
    }
}

void ServidorPortaCom::subnegociacao(const std::vector<uint8_t>& corpo, std::vector<uint8_t>& resposta,
                                     std::vector<std::string>& notas)
{
    // corpo must not be empty; recebe checks that before calling.
    const uint8_t codigo = corpo[0];
    // A missing value reads as 0, which lies outside the ranges accepted below for data size,
    // parity and stop size. Such a request therefore changes nothing and gets the current setting
    // back.
    const uint8_t valor = corpo.size() > 1 ? corpo[1] : 0;
    // The server's answer codes are the client's plus 100 in RFC 2217: SET-BAUDRATE, 1, is
    // answered as 101.
    const uint8_t responde = uint8_t(codigo + RespostaServidor);
    std::string nota;
    switch (codigo) {
    case Assinatura: {
        if (corpo.size() > 1) return;   // the client's own signature: nothing to answer
        static const char texto[] = "kt772-emu";
        // sizeof counts the closing NUL of the text, which must not go on the wire.
        CodificaSubnegociacao(responde, reinterpret_cast<const uint8_t*>(texto), sizeof texto - 1, resposta);
        return;
    }
    case DefineBaud: {
        uint32_t baud = 0;
        if (!LeBaud(corpo, baud)) return;
        // Rate 0 asks for the current rate, so it is not stored. The answer carries baud_ either
        // way.
        if (baud != 0) {
            baud_ = baud;
            nota = "baud rate " + std::to_string(baud);
        }
        CodificaBaud(responde, baud_, resposta);
        break;
    }
    case DefineTamanhoDados:
        // The answer carries what is kept, not what was asked: after 8, a request for 7 is
        // answered 7, while a request for 9 is answered 8.
        if (valor >= 5 && valor <= 8) {
            dados_ = valor;
            nota = "data size " + std::to_string(valor);
        }
        CodificaSubnegociacao(responde, dados_, resposta);
        break;
    case DefineParidade:
        if (valor >= ParidadeNenhuma && valor <= ParidadeEspaco) {
            paridade_ = valor;
            nota = std::string("parity ") + NomeParidade(valor);
        }
        CodificaSubnegociacao(responde, paridade_, resposta);
        break;
    case DefineParada:
        if (valor >= ParadaUm && valor <= ParadaUmEMeio) {
            parada_ = valor;
            nota = std::string("stop size ") + NomeParada(valor);
        }
        CodificaSubnegociacao(responde, parada_, resposta);
        break;
    case DefineControle:
        CodificaSubnegociacao(responde, controle(valor, nota), resposta);
        break;
    case DefineMascaraLinha:
    case DefineMascaraModem:
        // Nothing changes on a virtual line, so nothing is ever notified: any mask is as good.
        CodificaSubnegociacao(responde, valor, resposta);
        break;
    case EsvaziaDados:
        // Nothing waits here on either side of a virtual line: acknowledged as done.
        CodificaSubnegociacao(responde, valor, resposta);
        break;
    default:
        return;   // notifications and flow suspension have no answer
    }
    // Questions and values out of range leave nota empty and add no line. resumo runs after the
    // change, so the text shows the new settings.
    if (!nota.empty()) notas.push_back("rfc2217: " + nota + " acknowledged (" + resumo() + ")");
}

// Flow control and BREAK are left out. Before a client sets anything it reads "9600,8,N,1 DTR off
// RTS off".
std::string ServidorPortaCom::resumo() const
{
    return std::to_string(baud_) + "," + std::to_string(dados_) + "," + NomeParidade(paridade_) + "," +
           NomeParada(parada_) + (dtr_ ? " DTR on" : " DTR off") + (rts_ ? " RTS on" : " RTS off");
}

} // namespace kt772emu
