// Opening, configuring and closing the serial port.
#include "link/Porta.h"

#include <cstring>
#include <string>

#include "Internas.h"
#include "kt772.h"
#include "link/Ajustes.h"
#include "link/Erro.h"
#include "link/Rastro.h"
#include "link/platform/Ambiente.h"
#include "link/platform/NomePorta.h"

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

// A failed set-up step: -1, no code, the system's reason kept for the caller
// (and named in the trace).
int32_t FalhaServico(const char* operacao)
{
    if (RastroLigado()) RastroFalhaPorta(operacao, ErroSistema());
    return -1;
}

// The device nome opens: COMn through the port map when it has an entry
// (any path, of any length), then the platform's own reading of the name.
std::string Dispositivo(ServicosSerie& s, const char* nome)
{
    std::string mapeado = nome;
    // The settings are read only when a name could be in the map.
    if (const unsigned n = NumeroCom(nome)) {
        if (const std::string* p = AjustesEmVigor().porta(n)) mapeado = *p;
    }
    return s.dispositivo(mapeado);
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
    const std::string dispositivo = Dispositivo(s, nome);
    if (RastroLigado()) RastroPorta(nome, dispositivo);
    PortaAberta = s.abre(dispositivo.c_str());
    if (PortaAberta == ManipuladorInvalido) return FalhaServico("open");

    // From here on a failure leaves the port open: the next open or close
    // releases it.
    if (!s.defineBuffers(PortaAberta, TamanhoBuffersPorta, TamanhoBuffersPorta)) return FalhaServico("buffers");

    TemposPorta tempos;
    if (!s.leTempos(PortaAberta, tempos)) return FalhaServico("timeouts");
    // Reads return at once with what is buffered; writes get 10 ms per byte.
    tempos.intervaloLeitura = 0xFFFFFFFF;
    tempos.multiplicadorLeitura = 0;
    tempos.constanteLeitura = 0;
    tempos.multiplicadorEscrita = 10;
    tempos.constanteEscrita = 0;
    if (!s.defineTempos(PortaAberta, tempos)) return FalhaServico("timeouts");

    // Settings the text does not name keep the port's current values.
    ConfiguracaoLinha linha;
    if (!s.leConfiguracao(PortaAberta, linha)) linha = ConfiguracaoLinha{};
    if (!s.interpretaModo(textoModo, linha)) return FalhaServico("mode");
    ForcaConfiguracao(linha);
    if (!s.aplicaConfiguracao(PortaAberta, linha)) return FalhaServico("settings");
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
