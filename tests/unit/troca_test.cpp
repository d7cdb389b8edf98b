// The exchange on the simulated port: polling, block cutting, the long-reply
// marker and every way an exchange can fail.
#include <gtest/gtest.h>

#include "Apoio.h"
#include "link/Porta.h"

namespace kt772 {
namespace {

// Adds nothing to the base fixture; it gives these tests their own suite name and a common base
// for the parameterized fixtures below.
class Troca : public ComPortaSimulada {};

// A reply here comes from what a test schedules on the simulated port, so the frame's bytes matter
// only where a test compares what was written.
const Bytes Consulta = {0x1B, 0x50};
// The two bytes that end a long reply when they stand side by side in one block.
const Bytes Marca = {0xFF, 0x0D};

// A block ends at the first poll that finds nothing once bytes have been gathered, so bursts with
// no empty poll between them become one block. Here the bytes due at 150 and 260 are joined,
// because the polls at 200 and 300 both find data.
TEST_F(Troca, OneBlockEndsAtTheFirstEmptyPollAfterData)
{
    porta.chegaAposEscrita(150, Repete(40, 'a'));
    porta.chegaAposEscrita(260, Repete(20, 'b'));
    ASSERT_EQ(EnviaBytes(Consulta, '1'), 1);
    EXPECT_EQ(UltimoQuadro(), Consulta);
    // Polls at 0..400 ms: the bytes are in by 200 and 300, the poll at 400 finds nothing.
    EXPECT_EQ(porta.leituras(), 5u);
    // One wait fewer than reads: the fifth read ends the exchange at once, without another 100 ms
    // pause.
    EXPECT_EQ(porta.esperas(), 4u);
    EXPECT_EQ(porta.agora(), 400u);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Junta(Repete(40, 'a'), Repete(20, 'b'))});
    EXPECT_EQ(VEL_Erro(), 0);
}

} // namespace
} // namespace kt772
