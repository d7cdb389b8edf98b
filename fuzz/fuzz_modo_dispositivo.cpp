// The device-mode parser on any text, run on two settings unlike each other
// (all members low, all high): a refused text changes nothing, an accepted one
// is accepted on both, leaves valid members, never switches parity checking
// on, and parsing it again changes nothing more.
#include <cstdint>

#include "ApoioFuzz.h"
#include "link/platform/ModoDispositivo.h"

using namespace kt772;
using kt772::fuzz::TextoExato;

namespace {

ConfiguracaoLinha Baixa()
{
    ConfiguracaoLinha c;
    c.baud = 110;
    c.bitsDados = 5;
    c.paridade = Paridade::Nenhuma;
    c.parada = BitsParada::Um;
    c.verificaParidade = false;
    c.binario = false;
    c.dtr = ControleDtr::Desligado;
    c.rts = ControleRts::Desligado;
    c.abortaEmErro = c.saidaCts = c.saidaDsr = c.sensivelDsr = false;
    c.continuaAposXoff = c.xonSaida = c.xonEntrada = false;
    c.trocaErroParidade = c.descartaNulos = false;
    c.limiteXon = 0;
    c.limiteXoff = 0;
    return c;
}

ConfiguracaoLinha Alta()
{
    ConfiguracaoLinha c;
    c.baud = 0xFFFFFFFF;
    c.bitsDados = 8;
    c.paridade = Paridade::Espaco;
    c.parada = BitsParada::Dois;
    c.verificaParidade = true;
    c.binario = true;
    c.dtr = ControleDtr::Handshake;
    c.rts = ControleRts::Alterna;
    c.abortaEmErro = c.saidaCts = c.saidaDsr = c.sensivelDsr = true;
    c.continuaAposXoff = c.xonSaida = c.xonEntrada = true;
    c.trocaErroParidade = c.descartaNulos = true;
    c.limiteXon = 0xFFFF;
    c.limiteXoff = 0xFFFF;
    return c;
}

bool Valida(const ConfiguracaoLinha& c)
{
    return c.bitsDados >= 5 && c.bitsDados <= 8 && static_cast<uint8_t>(c.paridade) <= 4 &&
           static_cast<uint8_t>(c.parada) <= 2 && static_cast<uint8_t>(c.dtr) <= 2 &&
           static_cast<uint8_t>(c.rts) <= 3;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t n)
{
    const TextoExato texto(std::string(reinterpret_cast<const char*>(dados), n));
    const ConfiguracaoLinha iniciais[] = {Baixa(), Alta()};
    bool aceitos[2] = {};
    for (int i = 0; i < 2; ++i) {
        ConfiguracaoLinha c = iniciais[i];
        aceitos[i] = InterpretaModoDispositivo(texto.c_str(), c);
        if (!aceitos[i]) {
            EXIGE(c == iniciais[i]);
            continue;
        }
        EXIGE(Valida(c));
        if (!iniciais[i].verificaParidade) EXIGE(!c.verificaParidade);
        ConfiguracaoLinha outra = c;
        EXIGE(InterpretaModoDispositivo(texto.c_str(), outra));
        EXIGE(outra == c);
    }
    EXIGE(aceitos[0] == aceitos[1]);
    return 0;
}
