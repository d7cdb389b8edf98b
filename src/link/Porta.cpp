// Opening and closing the port: the application's text, the port map, and
// the one open transport.
#include "link/Porta.h"

#include <cstring>
#include <memory>
#include <string>

#include "exports/Internas.h"
#include "kt772.h"
#include "link/Ajustes.h"
#include "link/Erro.h"
#include "link/Rastro.h"
#include "link/TransporteRede.h"
#include "link/TransporteSerie.h"
#include "link/platform/Ambiente.h"
#include "link/platform/NomePorta.h"

namespace kt772 {
namespace {

// Constant-initialised, so no call can find it unmade; at exit its
// destructor releases nothing (the system closes the device).
std::unique_ptr<Transporte> Aberta;

// What the last good open was given, kept while reattaching is on for it:
// armado from that open until VEL_FechaSerial or the next open; pendente while
// a hang-up has closed the port and no reopen has worked yet.
struct Religacao {
    bool armado = false;
    bool pendente = false;
    char nome[MaximoNomePorta + 1] = {};
    char textoModo[MaximoTextoModo + 1] = {};
};
Religacao Religar;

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
// false when there is none. A network address is a name with its own ':'
// ("tcp://HOST:PORT"): it runs to the end of its port.
bool ExtraiNomePorta(char* texto)
{
    const char* inicio = texto;
    while (*inicio == ':') ++inicio;
    std::size_t n = 0;
    EnderecoPorta endereco;
    if (EhEnderecoRede(inicio)) {
        n = LeEnderecoRede(inicio, endereco) ? endereco.comprimento : std::strlen(inicio);
    } else {
        while (inicio[n] != '\0' && inicio[n] != ':') ++n;
    }
    if (n == 0) return false;
    std::memmove(texto, inicio, n);
    texto[n] = '\0';
    return true;
}

// What nome opens: COMn through the port map when it has an entry (any
// text, of any length), else the name itself.
std::string Endereco(const char* nome)
{
    // The settings are read only when a name could be in the map.
    if (const unsigned n = NumeroCom(nome)) {
        if (const std::string* p = AjustesEmVigor().porta(n)) return *p;
    }
    return nome;
}

// A network address that the 29 characters cut would be another one
// ("...:4001" read as "...:400"): the name taken is not the address written.
bool EnderecoCortado(const char* configuracao, const char* nome)
{
    while (*configuracao == ':') ++configuracao;
    EnderecoPorta inteiro;
    if (!LeEnderecoRede(configuracao, inteiro)) return false;  // malformed either way: refused later
    return inteiro.comprimento != std::strlen(nome);
}

} // namespace

int32_t AbreSerial(const char* configuracao)
{
    char textoModo[MaximoTextoModo + 1];
    CopiaLimitada(textoModo, configuracao, MaximoTextoModo);

    // The previous port goes first, whatever becomes of this call, and its
    // reattaching with it.
    FechaPorta();
    Religar = Religacao {};

    char nome[MaximoNomePorta + 1];
    CopiaLimitada(nome, configuracao, MaximoNomePorta);
    if (!ExtraiNomePorta(nome)) return DefineErro(KT772_ERRO_SEM_NOME_PORTA);
    if (EhEnderecoRede(nome) && EnderecoCortado(configuracao, nome)) {
        DefineErroSistema(ErroSistemaParametroInvalido());
        if (RastroLigado()) {
            RastroPorta(nome, configuracao);
            RastroFalhaPorta("address", ErroSistema());
        }
        return -1;
    }

    // A port whose set-up failed stays open (failures of the set-up store no
    // code): the next open or close releases it.
    AberturaTransporte aberta = AbreTransporte(nome, Endereco(nome), textoModo);
    Aberta = std::move(aberta.transporte);
    const bool aberto = Aberta != nullptr && aberta.pronto;
    // Reattaching follows a port that opened well.
    if (aberto && AjustesEmVigor().religar) {
        Religar.armado = true;
        std::memcpy(Religar.nome, nome, sizeof nome);
        std::memcpy(Religar.textoModo, textoModo, sizeof textoModo);
    }
    return aberto ? 1 : -1;
}

Transporte* PortaParaChamada(bool& religando)
{
    religando = false;
    if (Aberta != nullptr || !Religar.pendente) return Aberta.get();
    religando = true;
    if (RastroLigado()) RastroRede(std::string("reattach ") + Religar.nome);
    AberturaTransporte aberta = AbreTransporte(Religar.nome, Endereco(Religar.nome), Religar.textoModo);
    if (aberta.transporte != nullptr && aberta.pronto) {
        Aberta = std::move(aberta.transporte);
        Religar.pendente = false;
        if (RastroLigado()) RastroRede("reattached");
        return Aberta.get();
    }
    {
        // A device that opened but would not take its settings is not left
        // half set up: the next call tries again from the start.
        GuardaErroSistema guarda;
        if (aberta.transporte != nullptr) aberta.transporte->fecha();
    }
    if (RastroLigado()) RastroFalhaPorta("reattach", ErroSistema());
    return nullptr;
}

void FalhaNaPorta()
{
    if (!Religar.armado || Aberta == nullptr || !ErroEhDesligamento(ErroSistema())) return;
    GuardaErroSistema guarda;
    Aberta->fecha();
    Aberta.reset();
    Religar.pendente = true;
    if (RastroLigado()) RastroRede("hangup: the port is closed, to be reopened at the next call");
}

Transporte* PortaAberta()
{
    return Aberta.get();
}

Manipulador PortaSerial()
{
    const auto* serie = dynamic_cast<const TransporteSerie*>(Aberta.get());
    return serie != nullptr ? serie->manipulador() : ManipuladorInvalido;
}

int32_t FechaPorta()
{
    if (Aberta == nullptr) return -1;
    Aberta->fecha();
    Aberta.reset();
    return 1;
}

int32_t FechaSerial()
{
    // A port a hang-up closed is still the application's until it closes it.
    const bool pendente = Religar.pendente;
    Religar = Religacao {};
    const int32_t r = FechaPorta();
    return r == 1 || pendente ? 1 : -1;
}

} // namespace kt772
