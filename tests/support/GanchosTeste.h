// What test programs can do to the library that an application cannot: they
// link GanchosTeste.cpp in place of the library's heap and services files.
#pragma once

#include <cstdint>

#include "link/platform/Relogio.h"
#include "link/platform/ServicosRede.h"
#include "link/platform/ServicosSerie.h"

namespace kt772 {

// Makes the n-th allocation from now fail (1 = the next one); 0 turns it off.
void FalhaAlocacaoNumero(uint32_t n);
// Calls of AlocaMemoria so far (failed ones included), and blocks allocated
// and not yet freed.
uint64_t AlocacoesFeitas();
uint64_t BlocosVivos();

// Installs other serial services (nullptr restores the platform's own).
// Services that keep time as well (the simulated port) become the clock too;
// others leave the platform's clock in use.
void DefineServicos(ServicosSerie* servicos);
// Installs another clock alone (nullptr restores the platform's own), for a
// transport that is not a serial port.
void DefineRelogio(Relogio* relogio);
// Installs other socket services (nullptr restores the platform's own); a
// simulated network becomes the clock too, until it is taken away.
void DefineRede(ServicosRede* rede);

// Forgets the settings read and the trace's state, so that the next call reads
// the environment and the settings file again (and reopens the trace, or not).
void EsqueceAjustes();
void ReiniciaRastro();

// Takes and frees every waiting block and clears the full flag: an empty
// queue, which behaves as the queue at load does.
void ReiniciaFila();

} // namespace kt772
