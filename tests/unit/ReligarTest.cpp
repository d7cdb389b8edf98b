// Reattaching after a hang-up (the religar setting), on the simulated port
// with its virtual clock: the dead port closed at once, one reopen of the same
// text at the start of each later call, no frame sent twice, VEL_FechaSerial
// ending it, and nothing of it with the setting off.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Apoio.h"
#include "link/Ajustes.h"
#include "link/platform/Ambiente.h"
#include "link/platform/RedeSimulada.h"

namespace kt772 {
namespace {

using Etapa = PortaSimulada::Etapa;

const Bytes Identificacao = {0x1B, 0xEC};
const Bytes Resposta = Junta({0x06}, Texto("KT77200011.200001"));

class Religar : public ComServicosSimulados {
protected:
    void SetUp() override
    {
        ComServicosSimulados::SetUp();
        EsqueceAjustes();
        AjustesLidos = new Ajustes;
        AjustesLidos->religar = ligado();
        Atende();
        ASSERT_EQ(VEL_AbreSerial("SIM:19200,n,8,1"), 1);
        ASSERT_EQ(VEL_LeIdent('1'), 1);
        EsvaziaFila();
    }
    void TearDown() override
    {
        VEL_FechaSerial();
        EsqueceAjustes();
        ComServicosSimulados::TearDown();
    }
    virtual bool ligado() const { return true; }

    // The printer answers every identification.
    void Atende()
    {
        porta.defineImpressora([](PortaSimulada& p, const Bytes& q) {
            if (q == Identificacao) p.chegaApos(30, Resposta);
        });
    }

    // The adapter pulled out now: reads fail as a hung-up tty's do, the
    // printer hears nothing, and the device cannot be opened until PlugaDeVolta.
    void Retira(int32_t codigo = EIO)
    {
        porta.desligaEm(porta.agora(), codigo);
        porta.falha(Etapa::Abre, true, ENOENT);
        porta.defineImpressora(nullptr);
    }
    void PlugaDeVolta()
    {
        porta.desligaEm(UINT64_MAX);
        porta.falha(Etapa::Abre, false);
        Atende();
    }
    std::size_t aberturas() const { return porta.nomesAbertos().size(); }
};

TEST_F(Religar, TheCallThatMetTheHangUpFailsAndTheNextReopensTheSamePort)
{
    DefineErro(KT772_ERRO_DIGITOS);
    Retira();
    const std::size_t quadros = porta.quadros().size();
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_EQ(ErroSistema(), EIO);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_DIGITOS);   // a hang-up stores no code, as before
    EXPECT_FALSE(porta.aberta());                 // closed at once: the system frees the name
    EXPECT_EQ(porta.quadros().size(), quadros + 1);

    PlugaDeVolta();
    porta.esqueceRegistros();
    EXPECT_EQ(VEL_LeIdent('1'), 1);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Resposta});
    // The same name and settings text, the whole set-up, then this call's frame once.
    EXPECT_EQ(porta.nomesAbertos(), std::vector<std::string>{"SIM"});
    EXPECT_EQ(porta.textosModo(), std::vector<std::string>{"SIM:19200,n,8,1"});
    ASSERT_EQ(porta.configuracoesAplicadas().size(), 1u);
    EXPECT_EQ(porta.configuracoesAplicadas()[0].baud, 19200u);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(porta.quadros()[0].bytes, Identificacao);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_DIGITOS);
    // Open again: a later call uses it without reopening.
    EXPECT_EQ(VEL_LeIdent('1'), 1);
    EXPECT_EQ(porta.nomesAbertos().size(), 1u);
    EsvaziaFila();
}

TEST_F(Religar, EachLaterCallTriesOnceUntilTheDeviceIsBack)
{
    Retira();
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    porta.esqueceRegistros();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(VEL_LeIdent('1'), -1);
        EXPECT_EQ(ErroSistema(), ENOENT);     // the reopen's reason, no code
        EXPECT_EQ(VEL_Erro(), 0);
        EXPECT_EQ(aberturas(), std::size_t(i + 1));   // one attempt a call
    }
    EXPECT_TRUE(porta.quadros().empty());   // nothing written while the port was away
    EXPECT_EQ(porta.esperas(), 0u);

    // A device that opens but refuses its set-up is closed again, and tried anew next time.
    PlugaDeVolta();
    porta.falha(Etapa::AplicaConfiguracao, true, EINVAL);
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_FALSE(porta.aberta());
    porta.falha(Etapa::AplicaConfiguracao, false);
    EXPECT_EQ(VEL_LeIdent('1'), 1);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Resposta});
}

TEST_F(Religar, AHangUpOnTheWriteToo)
{
    porta.falha(Etapa::Escreve, true, EIO);
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_FALSE(porta.aberta());
    porta.falha(Etapa::Escreve, false);
    EXPECT_EQ(VEL_LeIdent('1'), 1);
    EsvaziaFila();
}

TEST_F(Religar, OtherFailuresLeaveThePortOpen)
{
    porta.defineImpressora(nullptr);
    for (int32_t codigo : {EINVAL, EAGAIN, ETIMEDOUT}) {
        porta.desligaEm(porta.agora(), codigo);
        EXPECT_EQ(VEL_LeIdent('1'), -1) << codigo;
        EXPECT_TRUE(porta.aberta()) << codigo;
        porta.desligaEm(UINT64_MAX);
    }
    // A silent printer is a time-out, not a hang-up.
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_TRUE(porta.aberta());
    EXPECT_EQ(aberturas(), 1u);
}

TEST_F(Religar, FechaSerialEndsTheReattaching)
{
    Retira();
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    PlugaDeVolta();
    // The application's port, closed by the library at the hang-up: its close succeeds.
    EXPECT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(VEL_FechaSerial(), -1);
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    EXPECT_EQ(aberturas(), 1u);   // no reopen
}

TEST_F(Religar, ANewOpenEndsTheOldPortsReattaching)
{
    Retira();
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    // The new open fails: nothing of the old port is reopened afterwards.
    EXPECT_EQ(VEL_AbreSerial("OUTRA:9600,n,8,1"), -1);
    PlugaDeVolta();
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
    EXPECT_EQ(porta.nomesAbertos(), (std::vector<std::string>{"SIM", "OUTRA"}));
}

TEST_F(Religar, TheTraceRecordsEachAttempt)
{
    char modelo[] = "/tmp/kt772-religar-XXXXXX";
    ASSERT_NE(mkdtemp(modelo), nullptr);
    const std::string arquivo = std::string(modelo) + "/rastro.txt";
    AjustesLidos->arquivoRastro = arquivo;
    ReiniciaRastro();
    Retira();
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    PlugaDeVolta();
    EXPECT_EQ(VEL_LeIdent('1'), 1);
    EsvaziaFila();
    AjustesLidos->arquivoRastro.clear();
    ReiniciaRastro();
    std::ifstream f(arquivo);
    std::stringstream s;
    s << f.rdbuf();
    const std::string t = s.str();
    unlink(arquivo.c_str());
    rmdir(modelo);
    std::vector<std::string> esperadas = {"fail read errno 5 ", "hangup: the port is closed, to be reopened at the next call",
                                          "reattach SIM", "fail reattach errno 2 ", "reattach SIM", "reattached",
                                          "write 2 1b ec"};
    std::size_t p = 0;
    for (const std::string& e : esperadas) {
        const std::size_t q = t.find(e, p);
        ASSERT_NE(q, std::string::npos) << "no \"" << e << "\" after offset " << p << " in:\n" << t;
        p = q + e.size();
    }
}

// A network printer server gone is a hang-up too: the connection is closed
// at once, each later call connects once again, and works when the server is back.
TEST(ReligarRede, AServerGoneIsReconnectedAtTheNextCall)
{
    ReiniciaFila();
    EsqueceAjustes();
    AjustesLidos = new Ajustes;
    AjustesLidos->religar = true;
    RedeSimulada rede;
    DefineRede(&rede);
    rede.nome("impressora", {{"192.0.2.7:4001"}});
    rede.definePar([](RedeSimulada& r, const Bytes& b) {
        if (b == Identificacao) r.chegaApos(30, Resposta);
    });
    ASSERT_EQ(VEL_AbreSerial("tcp://impressora:4001"), 1);
    EXPECT_EQ(VEL_LeIdent('1'), 1);

    rede.fechaEm(rede.instante());
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_FALSE(rede.conectado());   // closed at once
    EXPECT_EQ(VEL_Erro(), 0);
    // Still away: refused, nothing sent.
    rede.nome("impressora", {{"192.0.2.7:4001", RedeSimulada::Conexao::Recusa}});
    const std::size_t enviados = rede.enviados().size();
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_EQ(ErroSistema(), ECONNREFUSED);
    EXPECT_EQ(rede.enviados().size(), enviados);
    // Back.
    rede.fechaEm(UINT64_MAX);
    rede.nome("impressora", {{"192.0.2.7:4001"}});
    EXPECT_EQ(VEL_LeIdent('1'), 1);
    EXPECT_EQ(rede.tentativas().size(), 3u);
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Resposta, Resposta}));
    // The call that met the hang-up failed at its write, and its frame was not sent later.
    EXPECT_EQ(rede.enviados(), Junta(Identificacao, Identificacao));
    EXPECT_EQ(VEL_FechaSerial(), 1);
    DefineRede(nullptr);
    EsqueceAjustes();
    ReiniciaFila();
}

// With the setting off, a hang-up changes nothing: the dead port stays open
// and the next call meets it again.
class SemReligar : public Religar {
protected:
    bool ligado() const override { return false; }
};

TEST_F(SemReligar, TheDeadPortStaysOpenAndIsNotReopened)
{
    Retira();
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_TRUE(porta.aberta());
    PlugaDeVolta();
    porta.desligaEm(porta.agora(), EIO);   // the old handle stays dead
    EXPECT_EQ(VEL_LeIdent('1'), -1);
    EXPECT_EQ(ErroSistema(), EIO);
    EXPECT_EQ(aberturas(), 1u);
    EXPECT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(VEL_FechaSerial(), -1);
}

} // namespace
} // namespace kt772
