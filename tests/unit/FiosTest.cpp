// Calls from several threads at once: each one runs whole, so the queue loses
// no block and frees none twice. Many short rounds, each started together
// behind a barrier, so that the threads really overlap.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Apoio.h"

namespace kt772 {
namespace {

constexpr int Rodadas = 40;

class Threads : public ComServicosSimulados {};

TEST_F(Threads, TwoThreadsStoringLoseNoBlock)
{
    constexpr int PorFio = 400;
    for (int rodada = 0; rodada < Rodadas; ++rodada) {
        std::barrier largada(2);
        std::atomic<int> falhas{0};
        auto guarda = [&] {
            largada.arrive_and_wait();
            for (int i = 0; i < PorFio; ++i) {
                if (VEL_LeVersaoDLL() != 1) ++falhas;
            }
        };
        std::thread a(guarda), b(guarda);
        a.join();
        b.join();
        ASSERT_EQ(falhas.load(), 0) << "round " << rodada;
        ASSERT_EQ(VEL_Status(), 2 * PorFio) << "round " << rodada;
        std::vector<Bytes> blocos = EsvaziaFila();
        ASSERT_EQ(blocos.size(), 2u * PorFio) << "round " << rodada;
        for (const Bytes& b : blocos) ASSERT_EQ(b, Texto("Velmor KT772 32bits V01.07"));
    }
}

TEST_F(Threads, TwoThreadsDrainingTakeEachBlockOnce)
{
    for (int rodada = 0; rodada < Rodadas; ++rodada) {
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(EnfileiraCopia(Texto("block " + std::to_string(i))), 1);
        std::barrier largada(2);
        std::vector<std::string> tomados[2];
        auto drena = [&](int fio) {
            largada.arrive_and_wait();
            char destino[32];
            for (;;) {
                const int32_t n = VEL_Resposta(destino, sizeof destino);
                if (n == 0) break;
                tomados[fio].emplace_back(destino, static_cast<std::size_t>(n));
            }
        };
        std::thread a(drena, 0), b(drena, 1);
        a.join();
        b.join();
        std::set<std::string> todos(tomados[0].begin(), tomados[0].end());
        todos.insert(tomados[1].begin(), tomados[1].end());
        ASSERT_EQ(tomados[0].size() + tomados[1].size(), 1000u) << "round " << rodada;
        ASSERT_EQ(todos.size(), 1000u) << "round " << rodada << ": a block was taken twice";
        ASSERT_EQ(VEL_Status(), 0);
    }
}

} // namespace
} // namespace kt772
