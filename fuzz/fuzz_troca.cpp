// The exchange under random arrival schedules on the simulated port: bursts of
// any size at any time, any response mode, the queue at any fill and ring
// position, the line failing on write or going down mid-reply.
//
// Properties, whatever happens:
//   - the result is 1 or -1; after -1 the code is the table's for the failure
//     (no port, full queue, time-out) or unchanged (I/O), after 1 unchanged;
//   - blocks already queued are untouched; the new blocks, in order, are
//     exactly the bytes the port delivered, less the last block or part of one
//     when the exchange failed; no block is empty or longer than 5120 bytes;
//   - a success read everything that had arrived; with mode '2' its last block
//     holds 0xFF 0x0D before any zero byte; mode '0' reads nothing;
//   - VEL_Status agrees with the blocks taken.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ApoioFuzz.h"
#include "kt772.h"
#include "link/Erro.h"
#include "link/FilaRespostas.h"
#include "link/Memoria.h"
#include "link/platform/PortaSimulada.h"

using namespace kt772;

namespace {

constexpr uint32_t MaiorBloco = 5120;
constexpr int32_t Antes = 0x7A7A7A7A;  // no code of the table

Bytes Marcador(uint32_t i)
{
    return {uint8_t('Q'), uint8_t(i), uint8_t(i >> 8)};
}

void Enfileira(const Bytes& b)
{
    uint8_t* p = AlocaMemoria(b.size());
    std::copy(b.begin(), b.end(), p);
    EXIGE(EnfileiraResposta(p, static_cast<uint32_t>(b.size())) == 1);
}

std::vector<Bytes> Esvazia()
{
    std::vector<Bytes> blocos;
    Bytes b(2 * MaiorBloco);
    while (VEL_Status() > 0) {
        const int32_t n = VEL_Resposta(reinterpret_cast<char*>(b.data()), static_cast<uint32_t>(b.size()));
        EXIGE(n >= 0 && static_cast<std::size_t>(n) <= b.size());
        blocos.emplace_back(b.begin(), b.begin() + n);
    }
    return blocos;
}

bool TemMarca(const Bytes& b)
{
    const auto fim = std::find(b.begin(), b.end(), uint8_t(0));
    for (auto i = b.begin(); i != fim && i + 1 != fim; ++i)
        if (*i == 0xFF && *(i + 1) == 0x0D) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t n)
{
    FuzzedDataProvider f(dados, n);
    ReiniciaFila();
    DefineErro(Antes);

    fuzz::PortaInstalada instalada;
    PortaSimulada& porta = instalada.porta;
    const bool aberta = !f.ConsumeBool() || f.ConsumeBool();  // mostly open
    if (aberta) EXIGE(VEL_AbreSerial("SIM:9600,n,8,1") == 1);
    DefineErro(Antes);

    // The ring at any position, with 0 to 1000 blocks waiting.
    const uint32_t giro = f.ConsumeIntegralInRange<uint32_t>(0, 999);
    for (uint32_t i = 0; i < giro; ++i) {
        Enfileira({});
        Esvazia();
    }
    uint32_t esperando = 0;
    switch (f.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: esperando = 0; break;
    case 1: esperando = f.ConsumeIntegralInRange<uint32_t>(1, 5); break;
    default: esperando = f.ConsumeIntegralInRange<uint32_t>(995, 1000); break;
    }
    for (uint32_t i = 0; i < esperando; ++i) Enfileira(Marcador(i));

    const char modos[] = {'0', '1', '2', 'x', '\0'};
    const char modo = modos[f.ConsumeIntegralInRange<int>(0, 4)];
    const bool falhaEscrita = f.ConsumeIntegralInRange<int>(0, 15) == 0;
    if (falhaEscrita) porta.falha(PortaSimulada::Etapa::Escreve);
    if (f.ConsumeIntegralInRange<int>(0, 7) == 0)
        porta.desligaEm(f.ConsumeIntegralInRange<uint64_t>(0, 40000));

    // The printer's bursts, in order of arrival; a burst is literal bytes, a
    // long run of one byte, or either ending in the long-reply marker.
    Bytes fluxo;
    uint64_t instante = 0;
    const int rajadas = f.ConsumeIntegralInRange<int>(0, 8);
    for (int i = 0; i < rajadas && f.remaining_bytes() > 0; ++i) {
        const uint32_t pausa = f.ConsumeIntegralInRange<int>(0, 3) == 0
                                   ? f.ConsumeIntegralInRange<uint32_t>(0, 35000)
                                   : f.ConsumeIntegralInRange<uint32_t>(0, 300);
        instante += pausa;
        Bytes rajada;
        if (f.ConsumeBool()) {
            rajada = f.ConsumeBytes<uint8_t>(f.ConsumeIntegralInRange<std::size_t>(0, 64));
        } else {
            const std::size_t tamanho = f.ConsumeIntegralInRange<std::size_t>(0, 3 * MaiorBloco);
            rajada.assign(tamanho, f.ConsumeIntegral<uint8_t>());
        }
        if (f.ConsumeIntegralInRange<int>(0, 3) == 0) {
            rajada.push_back(0xFF);
            rajada.push_back(0x0D);
        }
        fluxo.insert(fluxo.end(), rajada.begin(), rajada.end());
        porta.chegaAposEscrita(instante, std::move(rajada));
    }
    const Bytes quadro = f.ConsumeBytes<uint8_t>(f.ConsumeIntegralInRange<std::size_t>(0, 16));

    const int32_t r = VEL_Envia(reinterpret_cast<const char*>(quadro.data()),
                                static_cast<uint32_t>(quadro.size()), modo);
    const int32_t codigo = VEL_Erro();
    const int32_t status = VEL_Status();
    const std::size_t entregues = fluxo.size() - std::min(fluxo.size(), porta.bytesPendentes());
    std::vector<Bytes> blocos = Esvazia();

    EXIGE(r == 1 || r == -1);
    EXIGE(status == static_cast<int32_t>(blocos.size()));
    EXIGE(blocos.size() >= esperando);
    for (uint32_t i = 0; i < esperando; ++i) EXIGE(blocos[i] == Marcador(i));
    blocos.erase(blocos.begin(), blocos.begin() + esperando);

    Bytes recebido;
    for (const Bytes& b : blocos) {
        EXIGE(!b.empty() && b.size() <= MaiorBloco);
        recebido.insert(recebido.end(), b.begin(), b.end());
    }
    EXIGE(recebido.size() <= entregues);
    EXIGE(std::equal(recebido.begin(), recebido.end(), fluxo.begin()));
    const std::size_t perdidos = entregues - recebido.size();

    const bool escreveu = !porta.quadros().empty();
    EXIGE(escreveu == (aberta && !falhaEscrita && !quadro.empty()));
    if (escreveu) EXIGE(porta.quadros().back().bytes == quadro);

    if (r == 1) {
        EXIGE(codigo == Antes);
        EXIGE(perdidos == 0);
        if (modo == '0') {
            EXIGE(porta.leituras() == 0 && blocos.empty());
        } else {
            EXIGE(!blocos.empty());
            if (modo == '2') EXIGE(TemMarca(blocos.back()));
        }
        return 0;
    }

    EXIGE(codigo == Antes || codigo == KT772_ERRO_PORTA_FECHADA || codigo == KT772_ERRO_FILA_CHEIA ||
          codigo == KT772_ERRO_TEMPO_ESGOTADO);
    if (!aberta) {
        EXIGE(codigo == KT772_ERRO_PORTA_FECHADA && porta.leituras() == 0);
    } else if (codigo == KT772_ERRO_FILA_CHEIA) {
        // The block that found the queue full is the one lost.
        EXIGE(esperando + blocos.size() == CapacidadeFila);
        EXIGE(perdidos >= 1 && perdidos <= MaiorBloco);
    } else {
        // A time-out or a failed read drops the block being received.
        EXIGE(perdidos < MaiorBloco);
        if (modo != '2' && codigo == KT772_ERRO_TEMPO_ESGOTADO) EXIGE(porta.leituras() == 50);
    }
    return 0;
}
