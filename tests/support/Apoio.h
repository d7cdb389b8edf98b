// Test support shared by the test programs (fixtures, the simulated port).
//
// Command tests derive from ComPortaSimulada:
//
//   class Queries : public ComPortaSimulada {};
//   TEST_F(Queries, AnswerIsQueued) {
//       porta.chegaAposEscrita(150, Texto("OK"));      // the printer's reply
//       ASSERT_EQ(EnviaBytes({0x1B, 0x50}, '1'), 1);
//       EXPECT_EQ(UltimoQuadro(), (Bytes{0x1B, 0x50}));
//       EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
//   }
//
// `porta` is the PortaSimulada (link/platform/PortaSimulada.h): schedule what
// the printer sends (chegaAposEscrita, chegaApos, defineImpressora), make a
// step fail (falha, desligaEm), and read what the library did (quadros,
// leituras, esperas, passos, configuracoesAplicadas, agora).
//
// Each test starts with an empty queue, the error register at 0, no forced
// allocation failure, the simulated port installed and (for ComPortaSimulada)
// opened with "SIM:9600,n,8,1", its records forgotten, the clock at 0. TearDown
// closes the port, restores the platform's services, empties the queue and
// fails the test if a block leaked.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kt772.h"
#include "link/Erro.h"
#include "link/FilaRespostas.h"
#include "link/Memoria.h"
#include "GanchosTeste.h"
#include "link/platform/PortaSimulada.h"

namespace kt772 {

// The bytes of a text, without its NUL: Texto("OK") is {'O', 'K'}.
Bytes Texto(const std::string& t);
// n copies of byte b.
Bytes Repete(std::size_t n, uint8_t b);
// a followed by b.
Bytes Junta(Bytes a, const Bytes& b);

// Takes every waiting block with VEL_Resposta, oldest first.
std::vector<Bytes> EsvaziaFila();
// Queues a copy of bytes as one block, as the exchange would (1 or -1).
int32_t EnfileiraCopia(const Bytes& bytes);
// VEL_Envia with the bytes of quadro.
int32_t EnviaBytes(const Bytes& quadro, char modo);

// The simulated port installed in place of the platform's services; no port
// open yet. For tests of opening and closing.
class ComServicosSimulados : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The last frame written, as bytes (empty when nothing was written).
    Bytes UltimoQuadro() const;

    PortaSimulada porta;

private:
    uint64_t blocosNoInicio_ = 0;
};

// As above, with the port opened by VEL_AbreSerial("SIM:9600,n,8,1").
class ComPortaSimulada : public ComServicosSimulados {
protected:
    void SetUp() override;
};

} // namespace kt772
