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

    // The previous port goes first, whatever becomes of this call.
    FechaPorta();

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
    return Aberta != nullptr && aberta.pronto ? 1 : -1;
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
    return FechaPorta();
}

} // namespace kt772
