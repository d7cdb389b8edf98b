// The set-up and the close of a serial port.
#include "link/TransporteSerie.h"

#include <new>

#include "link/Rastro.h"
#include "link/platform/Ambiente.h"

namespace kt772 {
namespace {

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

// A failed step: the system's reason kept for the caller (and named in the trace).
bool FalhaServico(const char* operacao)
{
    if (RastroLigado()) RastroFalhaPorta(operacao, ErroSistema());
    return false;
}

} // namespace

AberturaTransporte TransporteSerie::Abre(ServicosSerie& servicos, const std::string& dispositivo,
                                         const char* textoModo)
{
    AberturaTransporte r;
    const Manipulador porta = servicos.abre(dispositivo.c_str());
    if (porta == ManipuladorInvalido) {
        FalhaServico("open");
        return r;
    }
    std::unique_ptr<TransporteSerie> transporte(new (std::nothrow) TransporteSerie(servicos, porta));
    if (transporte == nullptr) {
        // No exception may leave the port open and unowned.
        servicos.fecha(porta);
        DefineErroSistema(ErroSistemaSemMemoria());
        FalhaServico("heap");
        return r;
    }
    r.pronto = transporte->configura(textoModo);
    r.transporte = std::move(transporte);
    return r;
}

bool TransporteSerie::configura(const char* textoModo)
{
    ServicosSerie& s = servicos_;
    if (!s.defineBuffers(porta_, TamanhoBuffersPorta, TamanhoBuffersPorta)) return FalhaServico("buffers");

    TemposPorta tempos;
    if (!s.leTempos(porta_, tempos)) return FalhaServico("timeouts");
    // Reads return at once with what is buffered; writes get 10 ms per byte.
    tempos.intervaloLeitura = 0xFFFFFFFF;
    tempos.multiplicadorLeitura = 0;
    tempos.constanteLeitura = 0;
    tempos.multiplicadorEscrita = 10;
    tempos.constanteEscrita = 0;
    if (!s.defineTempos(porta_, tempos)) return FalhaServico("timeouts");

    // Settings the text does not name keep the port's current values.
    ConfiguracaoLinha linha;
    if (!s.leConfiguracao(porta_, linha)) linha = ConfiguracaoLinha{};
    if (!s.interpretaModo(textoModo, linha)) return FalhaServico("mode");
    ForcaConfiguracao(linha);
    if (!s.aplicaConfiguracao(porta_, linha)) return FalhaServico("settings");
    return true;
}

void TransporteSerie::fecha()
{
    // Best effort: the port is released whatever these report.
    ConfiguracaoLinha linha;
    servicos_.leConfiguracao(porta_, linha);
    linha.dtr = ControleDtr::Desligado;
    linha.rts = ControleRts::Desligado;
    servicos_.aplicaConfiguracao(porta_, linha);
    servicos_.fecha(porta_);
    porta_ = ManipuladorInvalido;
}

} // namespace kt772
