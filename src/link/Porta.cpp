// Opening, configuring and closing the serial port.
#include "link/Porta.h"

#include <cstring>

#include "Internas.h"
#include "kt772.h"
#include "link/Erro.h"

namespace kt772 {
namespace {

Manipulador PortaAberta = ManipuladorInvalido;

constexpr std::size_t MaximoTextoModo = 30;  // characters handed to the mode parser
constexpr std::size_t MaximoNomePorta = 29;  // characters searched for the port name

// Copies at most maximo characters of texto (a null text reads as empty) and
// terminates the copy; destino has room for maximo + 1.
void CopiaLimitada(char* destino, const char* texto, std::size_t maximo)
{
    std::size_t n = 0;
    if (texto != nullptr) {
        while (n < maximo && texto[n] != '\0') {
            destino[n] = texto[n];
            ++n;
        }
    }
    destino[n] = '\0';
}

// The first run of characters other than ':' in texto, moved to its start;
// false when there is none.
bool ExtraiNomePorta(char* texto)
{
    const char* inicio = texto;
    while (*inicio == ':') ++inicio;
    std::size_t n = 0;
    while (inicio[n] != '\0' && inicio[n] != ':') ++n;
    if (n == 0) return false;
    std::memmove(texto, inicio, n);
    texto[n] = '\0';
    return true;
}

// What the exchange needs of the line, whatever the text said: raw bytes,
// modem lines up, no flow control that could hold back a reply.
void ForcaConfiguracao(ConfiguracaoLinha& c)
{
    c.binario = true;
    c.dtr = ControleDtr::Ligado;
    c.rts = ControleRts::Ligado;
    c.abortaEmErro = true;
    c.saidaCts = false;
    c.sensivelDsr = false;
    c.continuaAposXoff = false;
    c.xonSaida = false;
    c.xonEntrada = false;
    c.trocaErroParidade = false;
    c.descartaNulos = false;
    c.limiteXon = LimiteFluxo;
    c.limiteXoff = LimiteFluxo;
}

} // namespace

int32_t AbreSerial(const char* configuracao)
{
    char textoModo[MaximoTextoModo + 1];
    CopiaLimitada(textoModo, configuracao, MaximoTextoModo);

    // The previous port goes first, whatever becomes of this call.
    FechaPorta();

    char nome[MaximoNomePorta + 1];
    CopiaLimitada(nome, configuracao, MaximoNomePorta);
    if (!ExtraiNomePorta(nome)) return DefineErro(KT772_ERRO_SEM_NOME_PORTA);

    ServicosSerie& s = Servicos();
    PortaAberta = s.abre(nome);
    if (PortaAberta == ManipuladorInvalido) return -1;

    // From here on a failure leaves the port open: the next open or close
    // releases it.
    if (!s.defineBuffers(PortaAberta, TamanhoBuffersPorta, TamanhoBuffersPorta)) return -1;

    TemposPorta tempos;
    if (!s.leTempos(PortaAberta, tempos)) return -1;
    // Reads return at once with what is buffered; writes get 10 ms per byte.
    tempos.intervaloLeitura = 0xFFFFFFFF;
    tempos.multiplicadorLeitura = 0;
    tempos.constanteLeitura = 0;
    tempos.multiplicadorEscrita = 10;
    tempos.constanteEscrita = 0;
    if (!s.defineTempos(PortaAberta, tempos)) return -1;

    // Settings the text does not name keep the port's current values.
    ConfiguracaoLinha linha;
    if (!s.leConfiguracao(PortaAberta, linha)) linha = ConfiguracaoLinha{};
    if (!s.interpretaModo(textoModo, linha)) return -1;
    ForcaConfiguracao(linha);
    if (!s.aplicaConfiguracao(PortaAberta, linha)) return -1;
    return 1;
}

Manipulador PortaSerial()
{
    return PortaAberta;
}

int32_t FechaPorta()
{
    if (PortaAberta == ManipuladorInvalido) return -1;
    ServicosSerie& s = Servicos();
    // Best effort: the port is released whatever these report.
    ConfiguracaoLinha linha;
    s.leConfiguracao(PortaAberta, linha);
    linha.dtr = ControleDtr::Desligado;
    linha.rts = ControleRts::Desligado;
    s.aplicaConfiguracao(PortaAberta, linha);
    s.fecha(PortaAberta);
    PortaAberta = ManipuladorInvalido;
    return 1;
}

int32_t FechaSerial()
{
    return FechaPorta();
}

} // namespace kt772
