// The test programs' version of the library's heap (src/link/Memoria.cpp) and
// services and clock (src/link/Servicos.cpp): the same behaviour, plus the hooks of
// GanchosTeste.h. The shipped library contains none of this.
#include "GanchosTeste.h"

#include <cstdlib>

#include "kt772.h"
#include "link/Ajustes.h"
#include "link/Memoria.h"
#include "link/Rastro.h"
#include "link/platform/Ambiente.h"

namespace kt772 {
namespace {

uint32_t AlocacaoQueFalha = 0;  // countdown; the allocation that brings it to 0 fails
uint64_t Alocacoes = 0;
uint64_t Vivos = 0;

ServicosSerie* Instalados = nullptr;
Relogio* RelogioInstalado = nullptr;
ServicosRede* RedeInstalada = nullptr;

} // namespace

uint8_t* AlocaMemoria(std::size_t n)
{
    ++Alocacoes;
    auto* p = AlocacaoQueFalha != 0 && --AlocacaoQueFalha == 0 ? nullptr
                                                                : static_cast<uint8_t*>(std::malloc(n != 0 ? n : 1));
    // As the library's own: the reason where the caller looks for it.
    if (p == nullptr) DefineErroSistema(ErroSistemaSemMemoria());
    else ++Vivos;
    return p;
}

void LiberaMemoria(uint8_t* p)
{
    if (p == nullptr) return;
    --Vivos;
    std::free(p);
}

void FalhaAlocacaoNumero(uint32_t n) { AlocacaoQueFalha = n; }
uint64_t AlocacoesFeitas() { return Alocacoes; }
uint64_t BlocosVivos() { return Vivos; }

ServicosSerie& Servicos()
{
    return Instalados != nullptr ? *Instalados : ServicosDaPlataforma();
}

Relogio& RelogioEmUso()
{
    return RelogioInstalado != nullptr ? *RelogioInstalado : RelogioDaPlataforma();
}

void DefineServicos(ServicosSerie* servicos)
{
    Instalados = servicos;
    RelogioInstalado = dynamic_cast<Relogio*>(servicos);
}

void DefineRelogio(Relogio* relogio) { RelogioInstalado = relogio; }

ServicosRede& Rede()
{
    return RedeInstalada != nullptr ? *RedeInstalada : RedeDaPlataforma();
}

void DefineRede(ServicosRede* rede)
{
    RedeInstalada = rede;
    RelogioInstalado = dynamic_cast<Relogio*>(rede);
}

void EsqueceAjustes()
{
    delete AjustesLidos;
    AjustesLidos = nullptr;
}

void ReiniciaRastro()
{
    EstadoDoRastro.store(EstadoRastro::Desconhecido);
}

void ReiniciaFila()
{
    // Where the indices stand is not observable: an empty queue is an empty queue.
    while (VEL_Status() > 0) VEL_Resposta(nullptr, 0);
}

} // namespace kt772
