// Raw TCP and RFC 2217 ports: the address, the connect, the negotiation, and
// the bytes both ways.
#include "link/TransporteRede.h"

#include <new>

#include "link/Rastro.h"
#include "link/platform/Ambiente.h"

namespace kt772 {
namespace {

using namespace telnet;

// Opens a TCP connection to a host and port and carries a port's bytes over it, either raw or
// through Telnet with RFC 2217. Abre checks the settings, resolves the host, tries its addresses
// and, for RFC 2217, runs negocia before handing out the transport. Everything to be sent, whether
// data, commands or Telnet replies, is appended to saida_ and leaves from its front, so bytes go
// out in the order they were queued. Received Telnet bytes pass through decodifica, whose events
// reach trataEvento and may queue replies, which is why reading also sends. Failures leave their
// reason in the system's error code for the caller.
char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-blind prefix.
bool ComecaCom(std::string_view texto, std::string_view prefixo)
{
    if (texto.size() < prefixo.size()) return false;
    for (std::size_t i = 0; i < prefixo.size(); ++i) {
        // Only texto is lowered, so prefixo must already be in lower case, as both scheme
        // constants are.
        if (Minuscula(texto[i]) != prefixo[i]) return false;
    }
    return true;
}

constexpr std::string_view EsquemaTcp = "tcp://";
constexpr std::string_view EsquemaRfc2217 = "rfc2217://";

// A host name's characters: letters, digits, '-', '.', '_'; an address's
// between brackets: hex digits, ':', '.', and '%' with a zone after it.
bool CaractereHost(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}
bool CaractereIpv6(char c)
{
    return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9') || c == ':' || c == '.';
}
bool CaractereZona(char c) { return CaractereHost(c); }

std::string NomeOpcao(uint8_t opcao)
{
    switch (opcao) {
    case OpcaoBinaria: return "BINARY";
    case OpcaoEco: return "ECHO";
    case OpcaoSemGoAhead: return "SGA";
    case OpcaoPortaCom: return "COM-PORT";
    default: return std::to_string(opcao);
    }
}

std::string NomeVerbo(uint8_t verbo)
{
    switch (verbo) {
    case Will: return "WILL";
    case Wont: return "WONT";
    case Do: return "DO";
    case Dont: return "DONT";
    default: return std::to_string(verbo);
    }
}

std::string NomeComando(uint8_t codigo)
{
    // Indexed by command code, so the order must follow ComandoPortaCom from 0 to 12.
    static const char* const nomes[] = {
        "SIGNATURE", "SET-BAUDRATE", "SET-DATASIZE", "SET-PARITY", "SET-STOPSIZE", "SET-CONTROL",
        "NOTIFY-LINESTATE", "NOTIFY-MODEMSTATE", "FLOWCONTROL-SUSPEND", "FLOWCONTROL-RESUME",
        "SET-LINESTATE-MASK", "SET-MODEMSTATE-MASK", "PURGE-DATA"};
    // Requests and answers share a name: 1 and 101 both give SET-BAUDRATE. A code outside the
    // table is shown as it came, so 120 prints 120 and not 20.
    const uint8_t c = codigo >= RespostaServidor ? static_cast<uint8_t>(codigo - RespostaServidor) : codigo;
    return c < sizeof nomes / sizeof nomes[0] ? nomes[c] : std::to_string(codigo);
}

// "rfc2217 > WILL COM-PORT" for what goes, "<" for what comes.
void RastroNegociacao(bool enviada, uint8_t verbo, uint8_t opcao)
{
    if (RastroLigado()) {
        RastroRede(std::string("rfc2217 ") + (enviada ? "> " : "< ") + NomeVerbo(verbo) + " " + NomeOpcao(opcao));
    }
}

void RastroComando(bool enviado, uint8_t codigo, const std::vector<uint8_t>& valor)
{
    if (!RastroLigado()) return;
    std::string linha = std::string("rfc2217 ") + (enviado ? "> " : "< ") + NomeComando(codigo);
    const uint8_t base = codigo >= RespostaServidor ? static_cast<uint8_t>(codigo - RespostaServidor) : codigo;
    // valor excludes the command code here, so a rate is exactly four bytes and is shown as one
    // number: 0 0 37 128 prints 9600. Values of other lengths are listed byte by byte.
    if (base == DefineBaud && valor.size() == 4) {
        linha += " " + std::to_string(uint32_t{valor[0]} << 24 | uint32_t{valor[1]} << 16 | uint32_t{valor[2]} << 8 |
                                      valor[3]);
    } else {
        for (uint8_t b : valor) linha += " " + std::to_string(b);
    }
    RastroRede(linha);
}

// A failure of the port's own: the system's code for it, traced, -1's reason.
void Falha(const char* operacao, int32_t codigo)
{
    // Set whether or not the trace is on, since callers of this transport learn the reason from
    // the system's code alone.
    DefineErroSistema(codigo);
    if (RastroLigado()) RastroFalhaPorta(operacao, codigo);
}

uint8_t ValorParidade(Paridade p)
{
    switch (p) {
    case Paridade::Nenhuma: return ParidadeNenhuma;
    case Paridade::Impar: return ParidadeImpar;
    case Paridade::Par: return ParidadePar;
    case Paridade::Marca: return ParidadeMarca;
    case Paridade::Espaco: return ParidadeEspaco;
    }
    return ParidadeNenhuma;
}

uint8_t ValorParada(BitsParada p)
{
    switch (p) {
    case BitsParada::Um: return ParadaUm;
    // The wire values are 1, 3 and 2 for one, one and a half and two stop bits, so they are mapped
    // by name and not computed from the enumerator.
    case BitsParada::UmEMeio: return ParadaUmEMeio;
    case BitsParada::Dois: return ParadaDois;
    }
    return ParadaUm;
}

} // namespace

bool EhEnderecoRede(std::string_view texto)
{
    return ComecaCom(texto, EsquemaTcp) || ComecaCom(texto, EsquemaRfc2217);
}

bool LeEnderecoRede(std::string_view texto, EnderecoPorta& endereco)
{
    EnderecoPorta e;
    std::size_t i = 0;
    if (ComecaCom(texto, EsquemaTcp)) {
        e.tipo = TipoRede::Tcp;
        i = EsquemaTcp.size();
    } else if (ComecaCom(texto, EsquemaRfc2217)) {
        e.tipo = TipoRede::Rfc2217;
        i = EsquemaRfc2217.size();
    } else {
        return false;
    }
    if (i < texto.size() && texto[i] == '[') {
        const std::size_t fecha = texto.find(']', i);
        if (fecha == std::string_view::npos) return false;
        const std::string_view ip = texto.substr(i + 1, fecha - i - 1);
        const std::size_t zona = ip.find('%');
        // Without a '%', zona is npos and substr takes the whole text.
        const std::string_view semZona = ip.substr(0, zona);
        // Brackets are for IPv6 alone: a name or a dotted IPv4 address inside them has no colon
        // and is refused.
        if (semZona.find(':') == std::string_view::npos) return false;
        for (char c : semZona) {
            if (!CaractereIpv6(c)) return false;
        }
        if (zona != std::string_view::npos) {
            // A '%' with nothing after it is refused.
            if (zona + 1 == ip.size()) return false;
            for (char c : ip.substr(zona + 1)) {
                if (!CaractereZona(c)) return false;
            }
        }
        // The host is kept without its brackets but with its zone, as in "fe80::1%eth0".
        e.host = std::string(ip);
        i = fecha + 1;
    } else {
        const std::size_t inicio = i;
        while (i < texto.size() && CaractereHost(texto[i])) ++i;
        if (i == inicio) return false;
        e.host = std::string(texto.substr(inicio, i - inicio));
    }
    if (i >= texto.size() || texto[i] != ':') return false;
    ++i;
    uint32_t porta = 0;
    const std::size_t digitos = i;
    while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
        porta = porta * 10 + static_cast<uint32_t>(texto[i] - '0');
        // Checked at each digit, so porta is at most 655359 before the test and cannot overflow
        // however many digits follow.
        if (porta > 65535) return false;
        ++i;
    }
    if (i == digitos || porta == 0) return false;
    // After the port, only the end of the text or the colon that starts the settings may come;
    // "4001x" is refused.
    if (i < texto.size() && texto[i] != ':') return false;
    e.porta = static_cast<uint16_t>(porta);
    e.comprimento = i;
    endereco = std::move(e);
    return true;
}

// Finds which settings the text names by parsing it twice over different starting values: a field
// that ends up equal in both was set by the text. With a text naming only the rate 9600, baud goes
// from 0 and 1 to 9600 in both, while the data bits stay 0 and 1 and count as not named. This
// relies on interpretaModo leaving alone what the text does not mention. A null or empty text
// names nothing and succeeds.
bool InterpretaAjustes(ServicosSerie& servicos, const char* texto, AjustesNomeados& ajustes)
{
    ajustes = AjustesNomeados{};
    if (texto == nullptr || *texto == '\0') return true;
    ConfiguracaoLinha a;
    a.baud = 0;
    a.bitsDados = 0;
    a.paridade = Paridade::Nenhuma;
    a.parada = BitsParada::Um;
    ConfiguracaoLinha b = a;
    // Each of these four values must differ from the one in a, or a field the text leaves out
    // would pass for one it sets.
    b.baud = 1;
    b.bitsDados = 1;
    b.paridade = Paridade::Espaco;
    b.parada = BitsParada::Dois;
    if (!servicos.interpretaModo(texto, a) || !servicos.interpretaModo(texto, b)) return false;
    // A field whose flag is false still holds its starting value here, such as a rate of 0, so the
    // flag must be tested before linha is used.
    ajustes.linha = a;
    ajustes.baud = a.baud == b.baud;
    ajustes.bitsDados = a.bitsDados == b.bitsDados;
    ajustes.paridade = a.paridade == b.paridade;
    ajustes.parada = a.parada == b.parada;
    return true;
}

AberturaTransporte TransporteRede::Abre(ServicosRede& rede, ServicosSerie& servicos, const EnderecoPorta& endereco,
                                        const char* textoAjustes)
{
    AberturaTransporte r;
    // The settings first: a text the parser refuses costs no connection.
    AjustesNomeados ajustes;
    // A raw TCP port does not parse the settings text at all, as it has no way to pass settings
    // on.
    if (endereco.tipo == TipoRede::Rfc2217 && !InterpretaAjustes(servicos, textoAjustes, ajustes)) {
        if (RastroLigado()) RastroFalhaPorta("mode", ErroSistema());
        return r;
    }

    std::vector<EnderecoRede> enderecos;
    std::string motivo;
    if (!rede.resolve(endereco.host, endereco.porta, enderecos, motivo)) {
        // Saved before the trace lines are built and set again below, so the caller gets the
        // resolver's code.
        const int32_t codigo = ErroSistema();
        if (RastroLigado()) {
            RastroRede("resolve " + endereco.host + ": " + motivo);
            RastroFalhaPorta("resolve", codigo);
        }
        DefineErroSistema(codigo);
        return r;
    }

    // Every address in turn, each with its share of what is left of the
    // bound, so that a silent first address leaves time for the next.
    const uint64_t prazo = rede.agora() + LimiteConexao;
    Soquete s = SoqueteInvalido;
    // The code reported when no address gets tried, because the list is empty or the time is
    // already up. Each failed connect replaces it, so otherwise the last failure is the one
    // reported.
    int32_t codigo = rede.codigo(FalhaRede::TempoEsgotado);
    for (std::size_t i = 0; i < enderecos.size() && s == SoqueteInvalido; ++i) {
        const uint64_t agora = rede.agora();
        if (agora >= prazo) break;
        // The time left is divided among the addresses not yet tried. With 9000 ms and three
        // addresses the first gets 3000; if it fails at once, the second gets 9000 / 2 = 4500. A
        // share that rounds down to 0 is raised to 1 ms.
        const uint64_t fatia = (prazo - agora) / (enderecos.size() - i);
        if (RastroLigado()) RastroRede("connect " + enderecos[i].texto);
        s = rede.conecta(enderecos[i], static_cast<uint32_t>(fatia == 0 ? 1 : fatia));
        if (s == SoqueteInvalido) {
            codigo = ErroSistema();
            if (RastroLigado()) RastroFalhaPorta("connect", codigo);
        } else if (RastroLigado()) {
            RastroRede("connected " + enderecos[i].texto + " " + std::to_string(rede.agora() - agora) + " ms");
        }
    }
    if (s == SoqueteInvalido) {
        DefineErroSistema(codigo);
        return r;
    }

    std::unique_ptr<TransporteRede> t(new (std::nothrow) TransporteRede(rede, s, endereco.tipo));
    // No object owns the socket yet, so it has to be closed here.
    if (t == nullptr) {
        rede.fecha(s);
        Falha("heap", ErroSistemaSemMemoria());
        return r;
    }
    // The socket is closed directly and not through fecha, which would first queue the commands
    // that lower DTR and RTS if the option had been agreed. Marking it SoqueteInvalido makes a
    // later fecha return at once.
    if (t->telnet_ && !t->negocia(ajustes)) {
        const GuardaErroSistema guarda;
        t->rede_.fecha(t->soquete_);
        t->soquete_ = SoqueteInvalido;
        return r;
    }
    r.transporte = std::move(t);
    r.pronto = true;
    return r;
}

// Agrees on the options, sends the named settings and waits for their answers, all under one
// deadline. Each pass of the loop checks for failures, sends the settings once the option is
// agreed, leaves if nothing is pending, and otherwise waits, reads and replies. On false the error
// code is set and the socket is still open, for Abre to close.
bool TransporteRede::negocia(const AjustesNomeados& ajustes)
{
    const uint64_t inicio = rede_.agora();
    const uint64_t prazo = inicio + LimiteNegociacao;
    // What is accepted must be declared before any reply is read, as opcoes_ refuses other options
    // the peer asks for. SGA is accepted but not requested.
    opcoes_.aceitaLocal(OpcaoPortaCom);
    opcoes_.aceitaLocal(OpcaoBinaria);
    opcoes_.aceitaLocal(OpcaoSemGoAhead);
    opcoes_.aceitaRemota(OpcaoBinaria);
    opcoes_.aceitaRemota(OpcaoSemGoAhead);
    // Some servers offer the option as WILL where the RFC has DO: agreed too.
    opcoes_.aceitaRemota(OpcaoPortaCom);
    opcoes_.pedeLocal(OpcaoPortaCom, saida_);
    opcoes_.pedeLocal(OpcaoBinaria, saida_);
    opcoes_.pedeRemota(OpcaoBinaria, saida_);
    RastroNegociacao(true, Will, OpcaoPortaCom);
    RastroNegociacao(true, Will, OpcaoBinaria);
    RastroNegociacao(true, Do, OpcaoBinaria);
    if (!enviaTudo(prazo)) {
        Falha("write", ErroSistema());
        return false;
    }

    bool configurado = false;
    uint8_t buffer[512];
    for (;;) {
        // pedeLocal left this option at PedidoSim, so Nao here means that the peer refused it or
        // has since turned it off.
        if (opcoes_.local(OpcaoPortaCom) == NegociacaoOpcoes::Estado::Nao) {
            Falha("rfc2217", rede_.codigo(FalhaRede::SemOpcao));
            return false;
        }
        // Comes before respostaErrada_ because a rate answer of the wrong length sets both flags:
        // its value stays 0, which is also far from the rate asked.
        if (respostaMalFormada_) {
            Falha("rfc2217", rede_.codigo(FalhaRede::RespostaErrada));
            return false;
        }
        if (respostaErrada_) {
            // As a serial port that cannot make the settings asked.
            Falha("rfc2217", ErroSistemaParametroInvalido());
            return false;
        }
        // configurado keeps the settings from being sent again on later passes.
        if (opcoes_.local(OpcaoPortaCom) == NegociacaoOpcoes::Estado::Sim && !configurado) {
            // In the RFC's order; the answers say what is in force.
            const auto envia = [&](uint8_t codigo, uint32_t valor) {
                // Each setting stays in pedidos_ until trataEvento sees its answer, and the loop
                // does not end while one is left.
                pedidos_.push_back({codigo, valor});
                if (codigo == DefineBaud) {
                    CodificaBaud(codigo, valor, saida_);
                    RastroComando(true, codigo, {static_cast<uint8_t>(valor >> 24), static_cast<uint8_t>(valor >> 16),
                                                 static_cast<uint8_t>(valor >> 8), static_cast<uint8_t>(valor)});
                } else {
                    CodificaSubnegociacao(codigo, static_cast<uint8_t>(valor), saida_);
                    RastroComando(true, codigo, {static_cast<uint8_t>(valor)});
                }
            };
            if (ajustes.baud) envia(DefineBaud, ajustes.linha.baud);
            if (ajustes.bitsDados) envia(DefineTamanhoDados, ajustes.linha.bitsDados);
            if (ajustes.paridade) envia(DefineParidade, ValorParidade(ajustes.linha.paridade));
            if (ajustes.parada) envia(DefineParada, ValorParada(ajustes.linha.parada));
            // DTR and RTS up, as on a serial port. Not awaited: a server whose
            // port has no such lines (ser2net on a pseudo-terminal) never
            // answers them, as a pty refuses them to the serial path.
            for (uint8_t controle : {DtrLigado, RtsLigado}) {
                CodificaSubnegociacao(DefineControle, controle, saida_);
                RastroComando(true, DefineControle, {controle});
            }
            configurado = true;
            if (!enviaTudo(prazo)) {
                Falha("write", ErroSistema());
                return false;
            }
        }
        // A refusal of BINARY also settles it: the port then works with NUL after CR in that
        // direction. Only an unanswered request holds the loop.
        const bool binariaResolvida = opcoes_.local(OpcaoBinaria) != NegociacaoOpcoes::Estado::PedidoSim &&
                                      opcoes_.remota(OpcaoBinaria) != NegociacaoOpcoes::Estado::PedidoSim;
        // A wrong last answer also empties pedidos_, but the flags were tested at the top of this
        // same pass, so it cannot be taken for success.
        if (configurado && pedidos_.empty() && binariaResolvida) break;

        const uint64_t agora = rede_.agora();
        if (agora >= prazo) {
            Falha("rfc2217", rede_.codigo(FalhaRede::TempoEsgotado));
            return false;
        }
        // The result is not examined: the read below finds what there is, and the deadline is
        // tested again on the next pass.
        rede_.aguarda(soquete_, false, static_cast<uint32_t>(prazo - agora));
        uint32_t n = 0;
        if (!rede_.recebe(soquete_, buffer, sizeof buffer, n)) {
            Falha("read", ErroSistema());
            return false;
        }
        // Bytes from the port before the set-up was done are dropped, as a
        // serial port's open drops what the device held.
        decodifica(buffer, n);
        // Sends the replies that decodifica has just queued. What the socket does not take stays
        // in saida_ for the next pass.
        if (!enviaSemEsperar()) {
            Falha("write", ErroSistema());
            return false;
        }
    }
    if (RastroLigado()) RastroRede("rfc2217 ready " + std::to_string(rede_.agora() - inicio) + " ms");
    return true;
}

// Handles one decoded event: a negotiation gets its reply queued, and a COM-PORT-OPTION answer is
// matched with the request in pedidos_ that it settles. Nothing is sent here; the caller drains
// saida_ afterwards. Once negocia has succeeded pedidos_ is empty, so later answers and
// notifications are only traced.
void TransporteRede::trataEvento(const Evento& e)
{
    if (e.tipo == Evento::Tipo::Negociacao) {
        RastroNegociacao(false, e.verbo, e.opcao);
        const std::size_t antes = saida_.size();
        opcoes_.alimenta(e.verbo, e.opcao, saida_);
        // A reply is three bytes, IAC, verb and option, so the verb is the second from the end. If
        // saida_ did not grow, no reply was due.
        if (saida_.size() > antes) RastroNegociacao(true, saida_[saida_.size() - 2], e.opcao);
        return;
    }
    if (e.tipo != Evento::Tipo::Subnegociacao || e.opcao != OpcaoPortaCom || e.corpo.empty()) return;
    const uint8_t codigo = e.corpo[0];
    RastroComando(false, codigo, std::vector<uint8_t>(e.corpo.begin() + 1, e.corpo.end()));
    // Codes below 100 are the client's own requests and not answers; they are traced and otherwise
    // ignored.
    if (codigo < RespostaServidor) return;
    const uint8_t pedido = static_cast<uint8_t>(codigo - RespostaServidor);
    for (auto p = pedidos_.begin(); p != pedidos_.end(); ++p) {
        if (p->codigo != pedido) continue;
        uint32_t valor = 0;
        if (pedido == DefineBaud) {
            if (!LeBaud(e.corpo, valor)) respostaMalFormada_ = true;
            // Within a UART's tolerance, as the serial path accepts a rate.
            const uint64_t diferenca = valor > p->valor ? valor - p->valor : p->valor - valor;
            // Accepts a difference of up to 2 percent: for 9600 the limit is 192, so 9792 passes
            // and 9793 does not. The product is computed in 64 bits, as 50 times a large rate
            // would overflow 32.
            if (diferenca * 50 > p->valor) respostaErrada_ = true;
        } else if (e.corpo.size() != 2) {
            respostaMalFormada_ = true;
        } else if (e.corpo[1] != p->valor) {
            respostaErrada_ = true;
        }
        // Removed even when the answer was wrong, since the flags carry the failure. The erase
        // invalidates p, so the loop has to be left at once.
        pedidos_.erase(p);
        return;
    }
}

// Decodes bytes in place and returns how many data bytes now stand at its start, at most n. The
// count can be 0 for a non-empty read that held only Telnet commands.
uint32_t TransporteRede::decodifica(uint8_t* bytes, uint32_t n)
{
    // A request still pending counts as BINARY, so the NUL after a CR is dropped only while the
    // option is off.
    leitor_.defineBinario(opcoes_.remota(OpcaoBinaria) != NegociacaoOpcoes::Estado::Nao);
    const auto dados = static_cast<uint32_t>(leitor_.alimenta(bytes, n, bytes, eventos_));
    for (const Evento& e : eventos_) trataEvento(e);
    // Without this the next call would handle the same events again.
    eventos_.clear();
    return dados;
}

// Sends as much of saida_ as the socket takes now. True means no failure, not that everything
// went: callers that need it all must look at saida_, as enviaTudo does.
bool TransporteRede::enviaSemEsperar()
{
    while (!saida_.empty()) {
        uint32_t enviados = 0;
        if (!rede_.envia(soquete_, saida_.data(), static_cast<uint32_t>(saida_.size()), enviados)) return false;
        if (enviados == 0) return true;
        // Keeps the unsent tail in order: with 10 bytes queued and 4 taken, the other 6 move to
        // the front.
        saida_.erase(saida_.begin(), saida_.begin() + enviados);
    }
    return true;
}

// Sends until saida_ is empty or prazo passes. The time is checked after a send, so one attempt is
// made even when the deadline has already gone by.
bool TransporteRede::enviaTudo(uint64_t prazo)
{
    for (;;) {
        if (!enviaSemEsperar()) return false;
        if (saida_.empty()) return true;
        const uint64_t agora = rede_.agora();
        if (agora >= prazo) {
            DefineErroSistema(rede_.codigo(FalhaRede::TempoEsgotado));  // the write budget ran out
            return false;
        }
        rede_.aguarda(soquete_, true, static_cast<uint32_t>(prazo - agora));
    }
}

bool TransporteRede::escreve(const uint8_t* dados, uint32_t n)
{
    // The serial port's budget: 10 ms for each byte of the frame.
    const uint64_t prazo = rede_.agora() + uint64_t{10} * n;
    if (telnet_) {
        // Bytes are doubled for Telnet only; a raw port sends the frame unchanged. While our
        // BINARY offer is pending the data already goes out without NUL after CR.
        CodificaDados(dados, n, saida_, opcoes_.local(OpcaoBinaria) != NegociacaoOpcoes::Estado::Nao);
    } else {
        saida_.insert(saida_.end(), dados, dados + n);
    }
    if (enviaTudo(prazo)) return true;
    // A frame cut short is no frame: nothing of it waits for the next write.
    saida_.clear();
    return false;
}

bool TransporteRede::le(uint8_t* destino, uint32_t maximo, uint32_t& lidos)
{
    lidos = 0;
    // Replies left over from an earlier call go out first, so a failed connection is noticed even
    // before reading.
    if (!enviaSemEsperar()) return false;
    uint32_t n = 0;
    if (!rede_.recebe(soquete_, destino, maximo, n)) return false;
    // destino is also the decoding buffer, so lidos may be less than what arrived, and 0 does not
    // mean that the peer was silent.
    lidos = telnet_ ? decodifica(destino, n) : n;
    // Answers the peer's requests asked for: sent now, or with the next write.
    return enviaSemEsperar();
}

// Lowers DTR and RTS if the serial option was agreed, then closes the socket. A second call finds
// SoqueteInvalido and does nothing.
void TransporteRede::fecha()
{
    if (soquete_ == SoqueteInvalido) return;
    if (telnet_ && opcoes_.local(OpcaoPortaCom) == NegociacaoOpcoes::Estado::Sim) {
        for (uint8_t controle : {DtrDesligado, RtsDesligado}) {
            CodificaSubnegociacao(DefineControle, controle, saida_);
            RastroComando(true, DefineControle, {controle});
        }
        enviaSemEsperar();  // best effort, as a serial port's close
    }
    rede_.fecha(soquete_);
    soquete_ = SoqueteInvalido;
}

} // namespace kt772
