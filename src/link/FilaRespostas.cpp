// The reply queue: a ring of 1000 slots the application drains oldest first.
#include "link/FilaRespostas.h"

#include <cstring>

#include "exports/Internas.h"
#include "kt772.h"
#include "link/Erro.h"
#include "link/Memoria.h"

namespace kt772 {
namespace {

struct Vaga {
    uint32_t comprimento = 0;
    uint8_t* bloco = nullptr;  // owned by the queue while the slot is in use
};

Vaga FilaRespostas[CapacidadeFila];
uint32_t IndiceEscrita = 0;   // the slot that receives the next block
uint32_t IndiceLeitura = 0;   // the slot of the oldest waiting block
// Equal indices mean empty or full; this flag tells which.
bool FilaCheia = false;

constexpr char TextoVersao[] = "Velmor KT772 32bits V01.07";
constexpr uint32_t ComprimentoVersao = sizeof TextoVersao - 1;
static_assert(ComprimentoVersao == 26);

uint32_t Seguinte(uint32_t indice)
{
    return indice + 1 == CapacidadeFila ? 0 : indice + 1;
}

} // namespace

int32_t EnfileiraResposta(uint8_t* bloco, uint32_t comprimento)
{
    if (FilaCheia) return DefineErro(KT772_ERRO_FILA_CHEIA);
    FilaRespostas[IndiceEscrita] = {comprimento, bloco};
    IndiceEscrita = Seguinte(IndiceEscrita);
    FilaCheia = IndiceEscrita == IndiceLeitura;
    return 1;
}

bool FilaEstaCheia()
{
    return FilaCheia;
}

int32_t Status()
{
    if (FilaCheia) return static_cast<int32_t>(CapacidadeFila);
    if (IndiceEscrita >= IndiceLeitura) return static_cast<int32_t>(IndiceEscrita - IndiceLeitura);
    return static_cast<int32_t>(IndiceEscrita + CapacidadeFila - IndiceLeitura);
}

int32_t Resposta(char* destino, uint32_t tamanho)
{
    if (IndiceEscrita == IndiceLeitura && !FilaCheia) return 0;
    Vaga& r = FilaRespostas[IndiceLeitura];
    // Without a buffer the block is taken and dropped, as for a size of 0.
    if (destino != nullptr && r.comprimento != 0 && tamanho != 0) {
        std::memcpy(destino, r.bloco, r.comprimento < tamanho ? r.comprimento : tamanho);
    }
    const uint32_t comprimento = r.comprimento;
    LiberaMemoria(r.bloco);
    r = {};
    FilaCheia = false;
    IndiceLeitura = Seguinte(IndiceLeitura);
    return static_cast<int32_t>(comprimento);
}

int32_t LeVersaoDLL()
{
    // A full queue is refused before anything is allocated.
    if (FilaCheia) return DefineErro(KT772_ERRO_FILA_CHEIA);
    uint8_t* bloco = AlocaMemoria(sizeof TextoVersao);
    if (bloco == nullptr) return -1;
    std::memcpy(bloco, TextoVersao, sizeof TextoVersao);
    return EnfileiraResposta(bloco, ComprimentoVersao);
}

} // namespace kt772
