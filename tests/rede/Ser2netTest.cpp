// Debian's ser2net between a client and a pseudo-terminal: what it does with
// the line settings, every byte value, and the modem lines it cannot move.
#include <gtest/gtest.h>

#include <csignal>

#include "ClienteTelnet.h"

using namespace kt772rede;

namespace {

const bool SemSigpipe = [] { return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();

// ser2net on a pseudo-terminal the test holds; skipped where ser2net is not
// installed, unless the run demands it (scripts/test-rede.sh does).
class Ser2netPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Ser2net::Existe()) {
            if (std::getenv("KT772_EXIGE_SER2NET")) FAIL() << Ser2net::Programa() << " is not there";
            GTEST_SKIP() << "no ser2net (Debian: apt-get install ser2net)";
        }
        ASSERT_FALSE(pty_.caminho.empty());
        pasta_ = PastaTemporaria();
        servidor_ = std::make_unique<Ser2net>(pty_.caminho, pasta_);
        ASSERT_TRUE(servidor_->inicia()) << servidor_->erros();
    }
    void TearDown() override
    {
        servidor_.reset();
        if (!pasta_.empty()) std::system(("rm -rf " + pasta_).c_str());
    }
    PtyTeste pty_;
    std::string pasta_;
    std::unique_ptr<Ser2net> servidor_;
};

Bytes Baud(uint32_t b) { return {uint8_t(b >> 24), uint8_t(b >> 16), uint8_t(b >> 8), uint8_t(b)}; }

} // namespace

TEST_F(Ser2netPty, Rfc2217SettingsAreAnsweredAndCarriedOutOnTheDevice)
{
    ClienteTelnet c(servidor_->portaRfc2217);
    ASSERT_TRUE(c.negociado(2000)) << servidor_->erros();
    EXPECT_EQ(c.pede(tn::DefineBaud, Baud(19200), 1000), Baud(19200));
    EXPECT_EQ(c.pede(tn::DefineTamanhoDados, {7}, 1000), Bytes{7});
    EXPECT_EQ(c.pede(tn::DefineParidade, {tn::ParidadePar}, 1000), Bytes{tn::ParidadePar});
    EXPECT_EQ(c.pede(tn::DefineParada, {tn::ParadaDois}, 1000), Bytes{tn::ParadaDois});
    // The rate is in force on the pseudo-terminal while the client is there...
    EXPECT_EQ(VelocidadeEmVigor(pty_.caminho), B19200);
    // ... and the rest reached the device as asked (a pty does not keep it: ser2net's own calls tell).
    const auto ajustes = servidor_->ajustes();
    ASSERT_FALSE(ajustes.empty());
    EXPECT_EQ(ajustes.back(), "baud=19200 csize=7 parity=E stop=2");
}

TEST_F(Ser2netPty, EveryByteValueCrossesBothWays)
{
    const Bytes todos = TodosOsBytes();
    for (const bool rfc2217 : {true, false}) {
        SCOPED_TRACE(rfc2217 ? "telnet(rfc2217)" : "tcp");
        Recebe(pty_.mestre, 50);   // what a previous client left
        if (rfc2217) {
            ClienteTelnet c(servidor_->portaRfc2217);
            ASSERT_TRUE(c.negociado(2000));
            c.envia(todos);
            EXPECT_EQ(Recebe(pty_.mestre, 1000, todos.size()), todos);
            ASSERT_TRUE(EnviaTudo(pty_.mestre, todos));
            EXPECT_EQ(c.recebe(1000, todos.size()), todos);
        } else {
            const int s = Conecta(servidor_->portaTcp);
            ASSERT_GE(s, 0);
            // A raw accepter has no Telnet: the bytes go as they are, IAC once.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));   // the device opened
            ASSERT_TRUE(EnviaTudo(s, todos));
            EXPECT_EQ(Recebe(pty_.mestre, 1000, todos.size()), todos);
            ASSERT_TRUE(EnviaTudo(pty_.mestre, todos));
            EXPECT_EQ(Recebe(s, 1000, todos.size()), todos);
            close(s);
        }
    }
}

// On a pseudo-terminal, ser2net cannot move DTR or RTS (TIOCMGET fails with
// ENOTTY): it never answers their SET-CONTROL, and it answers the queries
// with the query's own code. The library must open such a line all the same;
// this pins down the behaviour it is built for.
TEST_F(Ser2netPty, SetControlOfTheModemLinesGoesUnansweredOnAPty)
{
    ClienteTelnet c(servidor_->portaRfc2217);
    ASSERT_TRUE(c.negociado(2000));
    EXPECT_EQ(c.pede(tn::DefineControle, {tn::DtrLigado}, 500), std::nullopt);
    EXPECT_EQ(c.pede(tn::DefineControle, {tn::RtsLigado}, 500), std::nullopt);
    EXPECT_EQ(c.pede(tn::DefineControle, {7}, 500), Bytes{7});     // "DTR state?": not 8 or 9
    EXPECT_EQ(c.pede(tn::DefineControle, {10}, 500), Bytes{10});   // "RTS state?": not 11 or 12
    // Flow control, which it can do on a pty, is answered as RFC 2217 says.
    EXPECT_EQ(c.pede(tn::DefineControle, {tn::SemFluxoSaida}, 500), Bytes{tn::SemFluxoSaida});
    // And the line still works afterwards.
    c.envia({0x1B, 0xC8});
    EXPECT_EQ(Recebe(pty_.mestre, 1000, 2), (Bytes{0x1B, 0xC8}));
}
