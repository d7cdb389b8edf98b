// A failure that stores no code leaves the system's reason (errno) where a C
// caller looks for it, trace or no trace; and COMn names through the port map.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Apoio.h"
#include "link/Ajustes.h"
#include "link/Rastro.h"

namespace kt772 {
namespace {

using Etapa = PortaSimulada::Etapa;

struct CasoFalha {
    const char* nome;
    int codigo;                                    // the system's reason planted
    bool abrePrimeiro;                             // the port is open before the call
    std::function<int32_t(PortaSimulada&)> chama;  // plants the failure and makes the call
};

void PrintTo(const CasoFalha& c, std::ostream* s) { *s << c.nome; }

int32_t AbreComFalha(PortaSimulada& p, Etapa e, int codigo)
{
    p.falha(e, true, codigo);
    return VEL_AbreSerial("SIM:9600,n,8,1");
}

const CasoFalha CasosFalha[] = {
    {"Open", ENOENT, false, [](PortaSimulada& p) { return AbreComFalha(p, Etapa::Abre, ENOENT); }},
    {"OpenHeld", EBUSY, false, [](PortaSimulada& p) { return AbreComFalha(p, Etapa::Abre, EBUSY); }},
    {"Buffers", ENOTTY, false, [](PortaSimulada& p) { return AbreComFalha(p, Etapa::DefineBuffers, ENOTTY); }},
    {"ReadTimeouts", EIO, false, [](PortaSimulada& p) { return AbreComFalha(p, Etapa::LeTempos, EIO); }},
    {"SetTimeouts", EIO, false, [](PortaSimulada& p) { return AbreComFalha(p, Etapa::DefineTempos, EIO); }},
    {"ModeText", EINVAL, false, [](PortaSimulada& p) { return AbreComFalha(p, Etapa::InterpretaModo, EINVAL); }},
    {"ApplySettings", EINVAL, false,
     [](PortaSimulada& p) { return AbreComFalha(p, Etapa::AplicaConfiguracao, EINVAL); }},
    {"Write", EIO, true, [](PortaSimulada& p) {
         p.falha(Etapa::Escreve, true, EIO);
         return VEL_Envia("\x1b\x50", 2, '1');
     }},
    {"NoFrameToWrite", EINVAL, true, [](PortaSimulada&) { return VEL_Envia(nullptr, 2, '1'); }},
    {"FirstRead", EIO, true, [](PortaSimulada& p) {
         p.falha(Etapa::Le, true, EIO);
         return VEL_Envia("\x1b\x50", 2, '1');
     }},
    {"HangUpDuringTheReply", EIO, true, [](PortaSimulada& p) {
         p.chegaAposEscrita(100, Texto("part"));
         p.desligaEm(p.agora() + 250, EIO);
         return VEL_Envia("\x1b\x50", 2, '2');
     }},
    {"Heap", ENOMEM, true, [](PortaSimulada& p) {
         p.chegaAposEscrita(100, Texto("OK"));
         FalhaAlocacaoNumero(1);
         return VEL_Envia("\x1b\x50", 2, '1');
     }},
};

class SystemError : public ComServicosSimulados, public ::testing::WithParamInterface<std::tuple<CasoFalha, bool>> {
protected:
    void SetUp() override
    {
        ComServicosSimulados::SetUp();
        if (std::get<1>(GetParam())) {
            arquivo = ::testing::TempDir() + "kt772errno." + std::to_string(getpid()) + ".txt";
            setenv("KT772_RASTRO", arquivo.c_str(), 1);
        }
        EsqueceAjustes();
        ReiniciaRastro();
    }
    void TearDown() override
    {
        ComServicosSimulados::TearDown();
        unsetenv("KT772_RASTRO");
        EsqueceAjustes();
        ReiniciaRastro();
        if (!arquivo.empty()) std::remove(arquivo.c_str());
    }
    std::string arquivo;
};

TEST_P(SystemError, MinusOneWithoutACodeLeavesTheReasonInErrno)
{
    const CasoFalha& c = std::get<0>(GetParam());
    if (c.abrePrimeiro) {
        ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
    }
    DefineErro(KT772_ERRO_OPCAO);
    errno = 0;
    const int32_t r = c.chama(porta);
    const int e = errno;
    EXPECT_EQ(r, -1);
    EXPECT_EQ(e, c.codigo) << std::strerror(e);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_OPCAO) << "a failure of the system stores no code";
    EXPECT_EQ(RastroLigado(), std::get<1>(GetParam()));
    EsvaziaFila();
}

INSTANTIATE_TEST_SUITE_P(Failures, SystemError, ::testing::Combine(::testing::ValuesIn(CasosFalha), ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).nome) +
                                    (std::get<1>(i.param) ? "_TraceOn" : "_TraceOff");
                         });

// ---- COMn through the port map -----------------------------------------------

class PortMap : public ComServicosSimulados {
protected:
    void TearDown() override
    {
        ComServicosSimulados::TearDown();
        unsetenv("KT772_COM3");
        unsetenv("KT772_COM256");
        EsqueceAjustes();
    }
};

TEST_F(PortMap, VariableNamesTheDeviceOfAnyLength)
{
    const std::string porId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    setenv("KT772_COM3", porId.c_str(), 1);
    setenv("KT772_COM256", "ttyUSB9", 1);
    EsqueceAjustes();
    ASSERT_EQ(VEL_AbreSerial("COM3:9600,n,8,1"), 1);
    ASSERT_EQ(VEL_AbreSerial("com256:9600,n,8,1"), 1);
    ASSERT_EQ(VEL_AbreSerial("COM4:9600,n,8,1"), 1);
    ASSERT_EQ(VEL_AbreSerial("COM3X:9600,n,8,1"), 1);
    EXPECT_EQ(porta.nomesAbertos(), (std::vector<std::string>{porId, "ttyUSB9", "COM4", "COM3X"}));
    // The mode parser still gets the application's own text, cut at 30.
    EXPECT_EQ(porta.textosModo()[0], "COM3:9600,n,8,1");
}

TEST_F(PortMap, TheTextKeepsItsThirtyCharacterRule)
{
    setenv("KT772_COM3", "/dev/mapped", 1);
    EsqueceAjustes();
    // Leading ':' are skipped before the name, as ever.
    ASSERT_EQ(VEL_AbreSerial("::COM3:9600,n,8,1"), 1);
    EXPECT_EQ(porta.nomesAbertos(), std::vector<std::string>{"/dev/mapped"});
    EXPECT_EQ(VEL_AbreSerial(":"), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_SEM_NOME_PORTA);
    // The 29 and 30 count the application's text, not the mapped path: the
    // settings past character 30 are not read, and a name that starts at
    // character 28 is cut to two letters and so is no longer COM3.
    const std::string longo = std::string(15, ':') + "COM3:9600,n,8,1" + ",e";
    ASSERT_EQ(VEL_AbreSerial(longo.c_str()), 1) << "read past character 30";
    EXPECT_EQ(porta.nomesAbertos().back(), "/dev/mapped");
    EXPECT_EQ(porta.textosModo().back(), longo.substr(0, 30));
    ASSERT_EQ(VEL_AbreSerial((std::string(27, ':') + "COM3:9600,n,8,1").c_str()), 1);
    EXPECT_EQ(porta.nomesAbertos().back(), "CO");
}

} // namespace
} // namespace kt772
