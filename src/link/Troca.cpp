// The exchange: write one frame, then poll the port and cut the reply into
// blocks for the queue.
#include <cstring>

#include "exports/Internas.h"
#include "kt772.h"
#include "link/Erro.h"
#include "link/FilaRespostas.h"
#include "link/Memoria.h"
#include "link/Porta.h"
#include "link/Rastro.h"
#include "link/platform/Ambiente.h"
#include "link/platform/Relogio.h"

namespace kt772 {
namespace {

constexpr uint32_t TamanhoBuffer = 5120;     // the longest block
constexpr uint32_t ConsultasCurtas = 50;     // about 5 s for one block
constexpr uint32_t ConsultasLongas = 300;    // about 30 s for each block of a long reply
constexpr uint32_t PausaConsulta = 100;      // ms between polls

uint8_t BufferRecepcao[TamanhoBuffer];

// Copies the received bytes into a block of their exact size and queues it.
// A full queue is refused before anything is allocated.
int32_t GuardaBloco(uint32_t comprimento)
{
    if (FilaEstaCheia()) return DefineErro(KT772_ERRO_FILA_CHEIA);
    uint8_t* bloco = AlocaMemoria(comprimento);
    if (bloco == nullptr) {
        if (RastroLigado()) RastroFalhaPorta("heap", ErroSistema());
        return -1;
    }
    if (comprimento != 0) std::memcpy(bloco, BufferRecepcao, comprimento);
    const int32_t r = EnfileiraResposta(bloco, comprimento);
    if (r == 1 && RastroLigado()) RastroBloco(comprimento);
    return r;
}

// 0xFF 0x0D ends a long reply. The block is searched as text, up to its first
// zero byte: the buffer is zero-filled before every block of a long reply, so
// the search ends with the block and never reaches bytes an earlier exchange
// or an earlier block left behind.
bool TemMarcaFim()
{
    const void* zero = std::memchr(BufferRecepcao, 0, TamanhoBuffer);
    const uint32_t fim = zero != nullptr
        ? static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - BufferRecepcao) : TamanhoBuffer;
    for (uint32_t i = 0; i + 1 < fim; ++i) {
        if (BufferRecepcao[i] == 0xFF && BufferRecepcao[i + 1] == 0x0D) return true;
    }
    return false;
}

// A read that never delivers more than asked, whatever the services claim.
bool Le(Transporte& porta, uint32_t acumulado, uint32_t& n)
{
    const uint32_t maximo = TamanhoBuffer - acumulado;
    n = 0;
    if (!porta.le(BufferRecepcao + acumulado, maximo, n)) {
        if (RastroLigado()) RastroFalhaPorta("read", ErroSistema());
        FalhaNaPorta();
        return false;
    }
    if (n > maximo) n = maximo;
    if (n != 0 && RastroLigado()) RastroLeitura(BufferRecepcao + acumulado, n);
    return true;
}

} // namespace

int32_t Envia(const char* quadro, uint32_t comprimento, char modoResposta)
{
    const bool longa = modoResposta == '2';
    uint32_t consultasRestantes = ConsultasCurtas;
    if (longa) {
        consultasRestantes = ConsultasLongas;
        std::memset(BufferRecepcao, 0, sizeof BufferRecepcao);
    }

    bool religando = false;
    Transporte* const aberta = PortaParaChamada(religando);
    // A reopen after a hang-up that failed fails as the dead port would have:
    // no code, the system's reason.
    if (aberta == nullptr) return religando ? -1 : DefineErro(KT772_ERRO_PORTA_FECHADA);
    Transporte& porta = *aberta;

    // All bytes or a failed write: a frame cut short is no frame. Bytes to
    // write from no frame at all fail as a write does, before the port sees them.
    const auto* bytes = reinterpret_cast<const uint8_t*>(quadro);
    if (comprimento != 0 && quadro == nullptr) {
        DefineErroSistema(ErroSistemaParametroInvalido());
        if (RastroLigado()) RastroFalhaPorta("write", ErroSistema());
        return -1;
    }
    if (RastroLigado()) RastroEscrita(bytes, comprimento);
    if (comprimento != 0 && !porta.escreve(bytes, comprimento)) {
        if (RastroLigado()) RastroFalhaPorta("write", ErroSistema());
        FalhaNaPorta();
        return -1;
    }
    if (modoResposta == '0') return 1;

    // The first poll comes right after the write; the budget runs from here
    // and arriving data does not extend it.
    Relogio& relogio = RelogioEmUso();
    uint32_t acumulado = 0;
    uint32_t n = 0;
    if (!Le(porta, acumulado, n)) return -1;
    for (;;) {
        acumulado += n;
        if (acumulado == TamanhoBuffer) {
            if (GuardaBloco(acumulado) != 1) return -1;
            std::memset(BufferRecepcao, 0, sizeof BufferRecepcao);
            acumulado = 0;
        } else if (acumulado > 0 && n == 0) {
            if (GuardaBloco(acumulado) != 1) return -1;
            if (!longa || TemMarcaFim()) return 1;
            std::memset(BufferRecepcao, 0, sizeof BufferRecepcao);
            consultasRestantes = ConsultasLongas;
            acumulado = 0;
        }
        relogio.espera(PausaConsulta);
        if (--consultasRestantes == 0) {
            if (RastroLigado()) RastroTempoEsgotado(longa ? ConsultasLongas : ConsultasCurtas);
            return DefineErro(KT772_ERRO_TEMPO_ESGOTADO);
        }
        if (!Le(porta, acumulado, n)) return -1;
    }
}

} // namespace kt772
