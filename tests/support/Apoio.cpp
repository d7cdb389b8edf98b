/*
 * Builds byte strings, wraps the queue and send calls, and brings up the fixtures that put a
 * simulated port under each test. ComPortaSimulada runs the base SetUp first, which installs the
 * port, and only then opens it. TearDown undoes this in reverse and compares live heap blocks with
 * the count taken at the start.
 */
#include "Apoio.h"

#include <algorithm>

namespace kt772 {

Bytes Texto(const std::string& t)
{
    return Bytes(t.begin(), t.end());
}

Bytes Repete(std::size_t n, uint8_t b)
{
    return Bytes(n, b);
}

Bytes Junta(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Bytes> EsvaziaFila()
{
    std::vector<Bytes> blocos;
    Bytes b(1u << 16);
    // Never more than the queue can hold, even if the queue is broken.
    for (uint32_t i = 0; VEL_Status() > 0; ++i) {
        if (i == CapacidadeFila) {
            ADD_FAILURE() << "the queue still reports blocks after " << CapacidadeFila << " takes";
            break;
        }
        const int32_t n = VEL_Resposta(reinterpret_cast<char*>(b.data()), static_cast<uint32_t>(b.size()));
        // A negative result becomes an empty block, and a length above the 65536-byte buffer is
        // cut to it, so the copy stays inside b.
        const std::size_t copiados = n < 0 ? 0 : std::min(static_cast<std::size_t>(n), b.size());
        blocos.emplace_back(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(copiados));
    }
    return blocos;
}

int32_t EnfileiraCopia(const Bytes& bytes)
{
    uint8_t* bloco = AlocaMemoria(bytes.size());
    if (bloco == nullptr) return -1;
    std::copy(bytes.begin(), bytes.end(), bloco);
    const int32_t r = EnfileiraResposta(bloco, static_cast<uint32_t>(bytes.size()));
    // The queue owns the block only after a 1; otherwise it is freed here.
    if (r != 1) LiberaMemoria(bloco);
    return r;
}

int32_t EnviaBytes(const Bytes& quadro, char modo)
{
    return VEL_Envia(reinterpret_cast<const char*>(quadro.data()), static_cast<uint32_t>(quadro.size()), modo);
}

void ComServicosSimulados::SetUp()
{
    FalhaAlocacaoNumero(0);
    ReiniciaFila();
    ReiniciaErro();
    DefineServicos(&porta);
    blocosNoInicio_ = BlocosVivos();
}

void ComServicosSimulados::TearDown()
{
    VEL_FechaSerial();
    DefineServicos(nullptr);
    FalhaAlocacaoNumero(0);
    ReiniciaFila();
    ReiniciaErro();
    // Counted after the queue is emptied, since waiting blocks are still live.
    EXPECT_EQ(BlocosVivos(), blocosNoInicio_) << "heap blocks leaked";
}

Bytes ComServicosSimulados::UltimoQuadro() const
{
    return porta.quadros().empty() ? Bytes{} : porta.quadros().back().bytes;
}

void ComPortaSimulada::SetUp()
{
    ComServicosSimulados::SetUp();
    ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
    porta.esqueceRegistros();
}

} // namespace kt772
