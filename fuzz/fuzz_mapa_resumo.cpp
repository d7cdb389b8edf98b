// The summary map against a printer that answers every query with random
// bytes (often laid out where the map looks: a known firmware version, an
// empty fiscal memory block), late, in two parts, or not at all. Whatever the
// replies, the map does not fault, leaks nothing, and the last block queued is
// the 690-byte record (result 1) or the 44-byte refusal message (result -1).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ApoioFuzz.h"
#include "kt772.h"
#include "link/Erro.h"
#include "link/FilaRespostas.h"
#include "link/Memoria.h"
#include "link/platform/PortaSimulada.h"

using namespace kt772;

namespace {

const uint8_t Recusa[] = "Comando n\xE3o suportado para esta vers\xE3o de IF";
static_assert(sizeof Recusa - 1 == 44);

std::vector<Bytes> Esvazia()
{
    std::vector<Bytes> blocos;
    Bytes b(8192);
    while (VEL_Status() > 0) {
        const int32_t n = VEL_Resposta(reinterpret_cast<char*>(b.data()), static_cast<uint32_t>(b.size()));
        blocos.emplace_back(b.begin(), b.begin() + std::min<int32_t>(n, static_cast<int32_t>(b.size())));
    }
    return blocos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t n)
{
    FuzzedDataProvider f(dados, n);
    ReiniciaFila();
    ReiniciaErro();
    const uint64_t vivosAntes = BlocosVivos();

    {
        fuzz::PortaInstalada instalada;
        PortaSimulada& porta = instalada.porta;
        EXIGE(VEL_AbreSerial("SIM:9600,n,8,1") == 1);

        // Blocks the application left waiting: the map drops them.
        const uint32_t esperando = f.ConsumeBool() ? f.ConsumeIntegralInRange<uint32_t>(0, 3) : 1000;
        for (uint32_t i = 0; i < esperando; ++i) {
            uint8_t* p = AlocaMemoria(1);
            *p = 'W';
            EXIGE(EnfileiraResposta(p, 1) == 1);
        }

        porta.defineImpressora([&f](PortaSimulada& p, const Bytes& quadro) {
            const int como = f.ConsumeIntegralInRange<int>(0, 15);
            if (como == 0) return;  // silent
            const std::size_t tamanho = f.ConsumeIntegralInRange<std::size_t>(0, 400);
            Bytes r = f.ConsumeBytes<uint8_t>(tamanho);
            r.resize(tamanho, f.ConsumeIntegral<uint8_t>());
            const bool ident = quadro.size() == 2 && quadro[0] == 0x1B && quadro[1] == 0xEC;
            if (ident && r.size() >= 14 && f.ConsumeIntegralInRange<int>(0, 7) != 0)
                std::memcpy(r.data() + 10, f.ConsumeBool() ? "1.10" : "1.20", 4);
            const bool blocoMF = quadro.size() >= 2 && quadro[0] == 0x1B && quadro[1] == 0xC5;
            if (blocoMF && r.size() >= 261 && f.ConsumeIntegralInRange<int>(0, 3) == 0)
                std::fill(r.begin() + 5, r.begin() + 261, uint8_t(0xFF));
            const uint64_t atraso = como == 1 ? 6000 : f.ConsumeIntegralInRange<uint64_t>(0, 150);
            if (como == 2 && r.size() > 1) {
                // Two parts with a pause between: two blocks for one query.
                const std::size_t corte = f.ConsumeIntegralInRange<std::size_t>(1, r.size() - 1);
                p.chegaApos(atraso, Bytes(r.begin(), r.begin() + corte));
                p.chegaApos(atraso + 250, Bytes(r.begin() + corte, r.end()));
                return;
            }
            p.chegaApos(atraso, std::move(r));
        });

        const int32_t r = VEL_MontaMapaResumo();
        std::vector<Bytes> blocos = Esvazia();
        EXIGE(r == 1 || r == -1);
        EXIGE(!blocos.empty());
        const Bytes& registro = blocos.back();
        if (r == 1) {
            EXIGE(registro.size() == 690);
        } else {
            EXIGE(registro.size() == 44);
            EXIGE(std::equal(registro.begin(), registro.end(), Recusa));
        }
        for (std::size_t i = 0; i + 1 < blocos.size(); ++i) EXIGE(blocos[i] != Bytes{'W'});
    }
    EXIGE(BlocosVivos() == vivosAntes);
    return 0;
}
