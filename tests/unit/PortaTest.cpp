// Opening, configuring and closing the port, on the simulated port.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Apoio.h"
#include "link/Porta.h"

namespace kt772 {
namespace {

using Etapa = PortaSimulada::Etapa;

// Checks what opening and closing do to the device, step by step, using the simulated port's
// record of its calls. PassosAbertura and PassosFecho are the reference sequences: a full opening
// must match the first, a failed one a prefix of it, and reopening gives the closing steps
// followed by the opening ones. Many tests open a port, clear the record and then act, so that
// only the call under test is compared. The error register and the result queue are checked too,
// because they live apart from the port.
const std::vector<Etapa> PassosAbertura = {
    Etapa::Abre, Etapa::DefineBuffers, Etapa::LeTempos, Etapa::DefineTempos,
    Etapa::LeConfiguracao, Etapa::InterpretaModo, Etapa::AplicaConfiguracao,
};
// Closing reads the settings, applies them again with DTR and RTS lowered, and then releases the
// device.
const std::vector<Etapa> PassosFecho = {Etapa::LeConfiguracao, Etapa::AplicaConfiguracao, Etapa::Fecha};

// Takes the first list by value, so the shared constants stay unchanged while the expected
// sequence is joined.
std::vector<Etapa> Seguidos(std::vector<Etapa> a, const std::vector<Etapa>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Port : public ComServicosSimulados {};

TEST_F(Port, OpensWithEveryStepInOrder)
{
    // Taken before the opening, because the opening overwrites the device's settings and the
    // expected value is built on what was there.
    const ConfiguracaoLinha doDispositivo = porta.configuracaoAtual();
    ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
    EXPECT_EQ(porta.passos(), PassosAbertura);
    EXPECT_EQ(porta.nomesAbertos(), std::vector<std::string>{"SIM"});
    EXPECT_EQ(porta.bufferEntrada(), 5120u);
    EXPECT_EQ(porta.bufferSaida(), 5120u);
    // Reads never wait; writes get 10 ms a byte.
    ASSERT_EQ(porta.temposDefinidos().size(), 1u);
    EXPECT_EQ(porta.temposDefinidos()[0], (TemposPorta{0xFFFFFFFF, 0, 0, 10, 0}));
    // The parser gets the whole text, port name included.
    EXPECT_EQ(porta.textosModo(), std::vector<std::string>{"SIM:9600,n,8,1"});

    ASSERT_EQ(porta.configuracoesAplicadas().size(), 1u);
    ConfiguracaoLinha esperada = doDispositivo;  // what neither the text nor the forced values set
    esperada.baud = 9600;
    esperada.paridade = Paridade::Nenhuma;
    esperada.bitsDados = 8;
    esperada.parada = BitsParada::Um;
    esperada.binario = true;
    esperada.dtr = ControleDtr::Ligado;
    esperada.rts = ControleRts::Ligado;
    esperada.abortaEmErro = true;
    esperada.saidaCts = false;
    esperada.sensivelDsr = false;
    esperada.continuaAposXoff = false;
    esperada.xonSaida = false;
    esperada.xonEntrada = false;
    esperada.trocaErroParidade = false;
    esperada.descartaNulos = false;
    esperada.limiteXon = 1280;
    esperada.limiteXoff = 1280;
    EXPECT_EQ(porta.configuracoesAplicadas()[0], esperada);
    // Kept as the device had them: parity checking and DSR output flow control.
    EXPECT_TRUE(porta.configuracoesAplicadas()[0].verificaParidade);
    EXPECT_TRUE(porta.configuracoesAplicadas()[0].saidaDsr);

    EXPECT_EQ(PortaSerial(), porta.manipulador());
    EXPECT_EQ(VEL_Erro(), 0);
}

TEST_F(Port, UnreadableSettingsStartFromDefaults)
{
    // This is the one opening step whose failure is tolerated. The previous test saw
    // verificaParidade and saidaDsr kept as true from the device; here both must be false, which
    // shows that the defaults were used as the base. The mode text and the forced values still go
    // on top.
    porta.falha(Etapa::LeConfiguracao);
    ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
    ASSERT_EQ(porta.configuracoesAplicadas().size(), 1u);
    const ConfiguracaoLinha& aplicada = porta.configuracoesAplicadas()[0];
    EXPECT_FALSE(aplicada.verificaParidade);
    EXPECT_FALSE(aplicada.saidaDsr);
    EXPECT_EQ(aplicada.baud, 9600u);
    EXPECT_EQ(aplicada.limiteXon, 1280);
}

// ---- Which port name and mode text a settings text gives -------------------

struct Nome {
    // Used as the test name suffix, so it must be unique in the table and hold only characters
    // that googletest accepts in a name.
    const char* caso;
    const char* configuracao;
    const char* nome;   // nullptr: no name, KT772_ERRO_SEM_NOME_PORTA
    const char* modo;   // the text handed to the parser
    friend std::ostream& operator<<(std::ostream& o, const Nome& n) { return o << n.caso; }
};

// The table rows keep c_str() pointers into these strings, so they live at namespace scope and
// outlast every test that reads them.
const std::string Letras35 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678";
const std::string Nome29 = Letras35.substr(0, 29);
// Puts the C of COM1 at the 30th character, one past the last place where a name may start.
const std::string Pontos29 = std::string(29, ':') + "COM1";
// Puts the C at the 29th character. The name is then only "C", since the name search ends there,
// while the mode text runs one character further and ends in "CO".
const std::string Pontos28 = std::string(28, ':') + "COM1";
const std::string NomeAntesDoCorte = Nome29 + ":9600,n,8,1";
// 29 characters of name and the colon fill the 30 characters of mode text exactly, so nothing of
// "9600,n,8,1" is left.
const std::string ModoAntesDoCorte = Nome29 + ":";
const std::string ModoPontos28 = std::string(28, ':') + "CO";

class PortNameInSettings : public Port, public ::testing::WithParamInterface<Nome> {};

TEST_P(PortNameInSettings, TakesTheFirstRunOtherThanColonWithin29Characters)
{
    const Nome& c = GetParam();
    // A port is open before: every text, with or without a name, closes it first.
    ASSERT_EQ(VEL_AbreSerial("SIM"), 1);
    // Forgets the first opening, so the lists below hold only what the second call did.
    porta.esqueceRegistros();

    const int32_t r = VEL_AbreSerial(c.configuracao);
    if (c.nome == nullptr) {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_SEM_NOME_PORTA);
        // The old port is closed before the new name is looked for, so a text without a name still
        // costs the caller the open port.
        EXPECT_EQ(porta.passos(), PassosFecho);
        EXPECT_FALSE(porta.aberta());
        EXPECT_EQ(PortaSerial(), ManipuladorInvalido);
    } else {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(porta.nomesAbertos(), std::vector<std::string>{c.nome});
        EXPECT_EQ(porta.textosModo(), std::vector<std::string>{c.modo});
        EXPECT_EQ(porta.passos(), Seguidos(PassosFecho, PassosAbertura));
        EXPECT_EQ(VEL_Erro(), 0);
    }
}

// The name is the first run of characters between colons, but the mode text keeps the colons in
// front: "::COM3" opens COM3 and hands "::COM3" to the parser. A null text gives the same result
// as an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortNameInSettings,
    ::testing::Values(
        Nome{"Empty", "", nullptr, nullptr}, Nome{"ColonOnly", ":", nullptr, nullptr},
        Nome{"ColonsOnly", ":::", nullptr, nullptr}, Nome{"Null", nullptr, nullptr, nullptr},
        Nome{"NameOnly", "SIM", "SIM", "SIM"}, Nome{"NameAndSettings", "COM1:9600,n,8,1", "COM1", "COM1:9600,n,8,1"},
        Nome{"LeadingColon", ":COM2:9600,n,8,1", "COM2", ":COM2:9600,n,8,1"},
        Nome{"LeadingColons", "::COM3", "COM3", "::COM3"},
        Nome{"TrailingColon", "COM4:", "COM4", "COM4:"},
        Nome{"PosixPath", "/dev/ttyUSB0:9600,n,8,1", "/dev/ttyUSB0", "/dev/ttyUSB0:9600,n,8,1"},
        // No ':': the name is cut at 29 characters, the mode text at 30.
        Nome{"LongNameCut", Letras35.c_str(), Nome29.c_str(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
        // A 29-character name, ':' as the 30th character: the settings are cut away.
        Nome{"SettingsBeyond30", NomeAntesDoCorte.c_str(), Nome29.c_str(), ModoAntesDoCorte.c_str()},
        // The name must start within the first 29 characters.
        Nome{"NameStartsAt30", Pontos29.c_str(), nullptr, nullptr},
        Nome{"NameStartsAt29", Pontos28.c_str(), "C", ModoPontos28.c_str()}),
    [](const auto& i) { return std::string(i.param.caso); });

TEST_F(Port, NoNameWithNoPortOpenTouchesNothing)
{
    // A different code is stored first, so the check below proves that the call replaced it.
    DefineErro(KT772_ERRO_ALIQUOTA);
    EXPECT_EQ(VEL_AbreSerial(""), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_SEM_NOME_PORTA);
    // With no port open there is nothing to close, so even the closing steps are absent.
    EXPECT_TRUE(porta.chamadas().empty());
}

// ---- A failing step, and the state it leaves -------------------------------

struct Falha {
    const char* caso;
    Etapa etapa;
    // Counts from one: InterpretaModo is the sixth entry of PassosAbertura, so its row holds 6 and
    // the expected record is the first six steps.
    std::size_t passosFeitos;  // of PassosAbertura, the failing one included
    bool fica;                 // the port stays open
    friend std::ostream& operator<<(std::ostream& o, const Falha& f) { return o << f.caso; }
};

class PortFailure : public Port, public ::testing::WithParamInterface<Falha> {};

TEST_P(PortFailure, FailsWithoutCodeAndStopsAtTheStep)
{
    const Falha& c = GetParam();
    DefineErro(KT772_ERRO_TEMPO_ESGOTADO);  // a code from before, which must survive
    porta.falha(c.etapa);
    EXPECT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    EXPECT_EQ(porta.passos(), std::vector<Etapa>(PassosAbertura.begin(), PassosAbertura.begin() + c.passosFeitos));
    // Only a failed open leaves no port. When a later step fails the device is already held, and
    // it stays held until the caller closes it.
    EXPECT_EQ(porta.aberta(), c.fica);
    // Lifts the fault, so that the write and the close below run on a working device and their
    // results depend only on whether the port stayed open.
    porta.falha(c.etapa, false);

    // The exchange finds the port this call left.
    const int32_t r = EnviaBytes({0x1B, 0x01}, '0');
    if (c.fica) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(UltimoQuadro(), (Bytes{0x1B, 0x01}));
        EXPECT_EQ(VEL_FechaSerial(), 1);
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_PORTA_FECHADA);
        EXPECT_EQ(VEL_FechaSerial(), -1);
    }
}

// LeConfiguracao has no row, because a failure there does not stop the opening;
// UnreadableSettingsStartFromDefaults covers it.
INSTANTIATE_TEST_SUITE_P(Cases, PortFailure,
                         ::testing::Values(Falha{"Open", Etapa::Abre, 1, false},
                                           Falha{"Buffers", Etapa::DefineBuffers, 2, true},
                                           Falha{"ReadTimeouts", Etapa::LeTempos, 3, true},
                                           Falha{"SetTimeouts", Etapa::DefineTempos, 4, true},
                                           Falha{"ModeText", Etapa::InterpretaModo, 6, true},
                                           Falha{"ApplySettings", Etapa::AplicaConfiguracao, 7, true}),
                         [](const auto& i) { return std::string(i.param.caso); });

TEST_F(Port, RejectedModeTextLeavesThePortOpen)
{
    // The parser itself turns down the parity letter q, with no injected fault. The result matches
    // the ModeText row: -1, no code stored, and a port that is open but never received the new
    // settings.
    EXPECT_EQ(VEL_AbreSerial("SIM:9600,q,8,1"), -1);
    EXPECT_TRUE(porta.aberta());
    EXPECT_TRUE(porta.configuracoesAplicadas().empty());
    EXPECT_EQ(VEL_Erro(), 0);
}

TEST_F(Port, PortInUseFailsWithoutCode)
{
    // Another user holds the device: the simulated open is exclusive.
    ASSERT_NE(porta.abre("SIM"), ManipuladorInvalido);
    EXPECT_EQ(VEL_AbreSerial("SIM"), -1);
    EXPECT_EQ(VEL_Erro(), 0);
    EXPECT_EQ(PortaSerial(), ManipuladorInvalido);
    // The test took this handle directly from the simulated port and PortaSerial() never held it,
    // so the test gives it back directly too.
    porta.fecha(porta.manipulador());
}

TEST_F(Port, ReopeningClosesFirstWithTheLinesLowered)
{
    ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
    const Manipulador primeiro = PortaSerial();
    porta.esqueceRegistros();

    ASSERT_EQ(VEL_AbreSerial("SIM:19200,e,7,2"), 1);
    EXPECT_EQ(porta.passos(), Seguidos(PassosFecho, PassosAbertura));
    ASSERT_EQ(porta.configuracoesAplicadas().size(), 2u);
    // The first applied settings come from closing the old port, the second from opening the new
    // one.
    const ConfiguracaoLinha& aoFechar = porta.configuracoesAplicadas()[0];
    EXPECT_EQ(aoFechar.dtr, ControleDtr::Desligado);
    EXPECT_EQ(aoFechar.rts, ControleRts::Desligado);
    EXPECT_EQ(aoFechar.baud, 9600u);  // only the lines change on the way out
    // The old handle is released, so a caller that kept a copy of it must fetch the new one.
    EXPECT_NE(PortaSerial(), primeiro);
    EXPECT_EQ(porta.configuracoesAplicadas()[1].baud, 19200u);
}

TEST_F(Port, ClosingTwiceGivesOneThenMinusOne)
{
    ASSERT_EQ(VEL_AbreSerial("SIM"), 1);
    const ConfiguracaoLinha aberta = porta.configuracaoAtual();
    porta.esqueceRegistros();
    // Stored after the opening, to show that neither the successful close nor the refused one
    // touches the register.
    DefineErro(KT772_ERRO_OPCAO);

    EXPECT_EQ(VEL_FechaSerial(), 1);
    EXPECT_EQ(porta.passos(), PassosFecho);
    ConfiguracaoLinha esperada = aberta;
    esperada.dtr = ControleDtr::Desligado;
    esperada.rts = ControleRts::Desligado;
    EXPECT_EQ(porta.configuracoesAplicadas(), std::vector<ConfiguracaoLinha>{esperada});
    EXPECT_FALSE(porta.aberta());

    EXPECT_EQ(VEL_FechaSerial(), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_OPCAO);
    EXPECT_EQ(porta.passos(), PassosFecho);  // nothing more reached the device
}

TEST_F(Port, ClosingReleasesThePortWhateverTheLinesReport)
{
    ASSERT_EQ(VEL_AbreSerial("SIM"), 1);
    // Both steps that lower the lines fail, yet the close must reach Fecha and return 1. Stopping
    // early would keep the device held and make the next opening fail.
    porta.falha(Etapa::LeConfiguracao);
    porta.falha(Etapa::AplicaConfiguracao);
    EXPECT_EQ(VEL_FechaSerial(), 1);
    EXPECT_FALSE(porta.aberta());
    EXPECT_EQ(PortaSerial(), ManipuladorInvalido);
}

TEST_F(Port, TheOpenPortKeepsTheServicesItWasOpenedOn)
{
    // An open port holds its own state: services installed while it is open
    // are for the next port, not for this one's writes or its close.
    ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
    porta.esqueceRegistros();
    PortaSimulada outra;
    DefineServicos(&outra);
    EXPECT_EQ(EnviaBytes({0x1B, 0x01}, '0'), 1);
    EXPECT_EQ(VEL_FechaSerial(), 1);
    // Puts the fixture's port back before outra is destroyed at the end of the test, so the
    // services never point to a dead object.
    DefineServicos(&porta);

    EXPECT_EQ(UltimoQuadro(), (Bytes{0x1B, 0x01}));
    // The write and the whole close went to the first port, although the other one was installed
    // at the time.
    EXPECT_EQ(porta.passos(), Seguidos({Etapa::Escreve}, PassosFecho));
    EXPECT_FALSE(porta.aberta());
    EXPECT_TRUE(outra.chamadas().empty());
}

TEST_F(Port, QueueAndRegisterOutliveThePort)
{
    ASSERT_EQ(VEL_AbreSerial("SIM"), 1);
    // Puts one result in the queue, which is what VEL_Status() counts below after the port has
    // been closed and opened again.
    ASSERT_EQ(VEL_LeVersaoDLL(), 1);
    DefineErro(KT772_ERRO_CANAL);
    ASSERT_EQ(VEL_FechaSerial(), 1);
    ASSERT_EQ(VEL_AbreSerial("SIM"), 1);
    EXPECT_EQ(VEL_Status(), 1);
    // A successful close and a successful opening both leave the earlier code in place, so a
    // caller can't take a stored code as proof that the last call failed.
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_CANAL);
    EXPECT_EQ(EsvaziaFila().size(), 1u);
}

} // namespace
} // namespace kt772
