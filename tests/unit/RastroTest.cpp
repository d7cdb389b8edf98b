// The trace: its lines, its file (rotation, mode, failures) and, above all,
// that it changes nothing of what the calls do.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Apoio.h"
#include "link/Ajustes.h"
#include "link/Rastro.h"

namespace kt772 {
namespace {

using Etapa = PortaSimulada::Etapa;

std::string PastaTemporaria()
{
    std::string modelo = ::testing::TempDir() + "kt772rastroXXXXXX";
    if (mkdtemp(modelo.data()) == nullptr) ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    return modelo + "/";
}

std::vector<std::string> Linhas(const std::string& caminho)
{
    std::ifstream f(caminho);
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
}

const std::regex Carimbo(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )");

// The lines without their time stamps (which the format check looks at).
std::vector<std::string> Eventos(const std::string& caminho)
{
    std::vector<std::string> v;
    for (const std::string& l : Linhas(caminho)) {
        if (!l.empty() && l[0] == '#') continue;
        std::smatch m;
        if (!std::regex_search(l, m, Carimbo)) {
            ADD_FAILURE() << "no time stamp: " << l;
            continue;
        }
        v.push_back(m.suffix());
    }
    return v;
}

// The exchange's own lines, without the call records around them.
std::vector<std::string> EventosTroca(const std::string& caminho)
{
    std::vector<std::string> v;
    for (std::string& e : Eventos(caminho)) {
        if (e.rfind("call ", 0) != 0 && e.rfind("return ", 0) != 0) v.push_back(std::move(e));
    }
    return v;
}

// A trace that blocks a call would hang the test: the alarm ends it instead.
struct Vigia {
    Vigia() { alarm(20); }
    ~Vigia() { alarm(0); }
};

// Switches the trace on (or off) as a support technician would, through the
// variables, and back off afterwards.
void LigaRastro(const std::string& arquivo, const char* maximo = nullptr)
{
    if (arquivo.empty()) unsetenv("KT772_RASTRO");
    else setenv("KT772_RASTRO", arquivo.c_str(), 1);
    if (maximo) setenv("KT772_RASTRO_MAXIMO", maximo, 1);
    else unsetenv("KT772_RASTRO_MAXIMO");
    EsqueceAjustes();
    ReiniciaRastro();
}

class Trace : public ComServicosSimulados {
protected:
    void SetUp() override
    {
        ComServicosSimulados::SetUp();
        pasta = PastaTemporaria();
        arquivo = pasta + "rastro.txt";
    }
    void TearDown() override
    {
        ComServicosSimulados::TearDown();
        LigaRastro("");
        std::remove(arquivo.c_str());
        std::remove((arquivo + ".1").c_str());
        rmdir((arquivo + ".1").c_str());
        rmdir(pasta.c_str());
    }
    void Abre()
    {
        ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
    }

    std::string pasta, arquivo;
};

TEST_F(Trace, ExchangeLinesInOrderWithTheirFormat)
{
    LigaRastro(arquivo);
    Abre();
    porta.chegaAposEscrita(150, Texto("O\x01K"));
    ASSERT_EQ(EnviaBytes({0x1B, 0x50, '"'}, '1'), 1);
    EsvaziaFila();

    const std::vector<std::string> linhas = Linhas(arquivo);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas[0], "# kt772 trace 1: process " + std::to_string(getpid()));
    for (std::size_t i = 1; i < linhas.size(); ++i) EXPECT_TRUE(std::regex_search(linhas[i], Carimbo)) << linhas[i];

    const std::vector<std::string> e = EventosTroca(arquivo);
    ASSERT_EQ(e.size(), 4u) << ::testing::PrintToString(e);
    EXPECT_EQ(e[0], "port SIM SIM");
    EXPECT_EQ(e[1], "write 3 1b 50 22 |.P\"|");
    // Real milliseconds from the write: the simulated clock takes none.
    EXPECT_TRUE(std::regex_match(e[2], std::regex(R"(read \d+ 3 4f 01 4b \|O\.K\|)"))) << e[2];
    EXPECT_EQ(e[3], "block 3");
}

TEST_F(Trace, TimeOutAndPortFailuresWithTheSystemsReason)
{
    LigaRastro(arquivo);
    Abre();
    ASSERT_EQ(EnviaBytes({0x1B, 0x50}, '1'), -1);  // silent printer
    porta.falha(Etapa::Le, true, EIO);
    ASSERT_EQ(EnviaBytes({0x1B, 0x51}, '1'), -1);
    porta.falha(Etapa::Le, false);
    porta.falha(Etapa::Escreve, true, EPIPE);
    ASSERT_EQ(EnviaBytes({0x1B, 0x52}, '1'), -1);
    ASSERT_EQ(VEL_Envia(nullptr, 3, '1'), -1);

    const std::vector<std::string> e = EventosTroca(arquivo);
    ASSERT_EQ(e.size(), 8u) << ::testing::PrintToString(e);
    EXPECT_EQ(e[1], "write 2 1b 50 |.P|");
    EXPECT_TRUE(std::regex_match(e[2], std::regex(R"(timeout \d+ 50 polls)"))) << e[2];
    EXPECT_EQ(e[3], "write 2 1b 51 |.Q|");
    EXPECT_EQ(e[4], "fail read errno " + std::to_string(EIO) + " " + std::strerror(EIO));
    EXPECT_EQ(e[5], "write 2 1b 52 |.R|");
    EXPECT_EQ(e[6], "fail write errno " + std::to_string(EPIPE) + " " + std::strerror(EPIPE));
    // A frame that is not there: nothing to show, the reason all the same.
    EXPECT_EQ(e[7], "fail write errno " + std::to_string(EINVAL) + " " + std::strerror(EINVAL));
}

TEST_F(Trace, OpenFailureNamesTheDeviceAndTheReason)
{
    LigaRastro(arquivo);
    porta.falha(Etapa::Abre, true, ENOENT);
    ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), -1);
    porta.falha(Etapa::Abre, false);
    porta.falha(Etapa::AplicaConfiguracao, true, EINVAL);
    ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), -1);
    EXPECT_EQ(EventosTroca(arquivo), (std::vector<std::string>{
                                         "port SIM SIM",
                                         "fail open errno " + std::to_string(ENOENT) + " " + std::strerror(ENOENT),
                                         "port SIM SIM",
                                         "fail settings errno " + std::to_string(EINVAL) + " " + std::strerror(EINVAL),
                                     }));
}

TEST_F(Trace, EveryExportedCallWithItsArgumentsResultAndCode)
{
    LigaRastro(arquivo);
    Abre();
    porta.chegaAposEscrita(10, Texto("OK"));
    ASSERT_EQ(VEL_AbreCupomFiscal('1'), 1);
    ASSERT_EQ(VEL_sEnvia("\x1b\x50", "2", "1"), -1);  // silent: time-out
    char b[16];
    ASSERT_EQ(VEL_Resposta(b, sizeof b), 2);
    ASSERT_EQ(VEL_Totaliza('9', "1,00", '1'), -1);   // refused before anything is sent
    ASSERT_EQ(VEL_Erro(), KT772_ERRO_OPCAO);

    std::vector<std::string> chamadas;
    for (const std::string& e : Eventos(arquivo)) {
        if (e.rfind("call ", 0) == 0 || e.rfind("return ", 0) == 0) chamadas.push_back(std::regex_replace(e, std::regex(R"( \d+ ms$)"), " N ms"));
    }
    EXPECT_EQ(chamadas, (std::vector<std::string>{
                            "call VEL_AbreSerial(\"SIM:9600,n,8,1\")",
                            "return VEL_AbreSerial 1 UltimoErro 0x00000000 N ms",
                            "call VEL_AbreCupomFiscal('1')",
                            "return VEL_AbreCupomFiscal 1 UltimoErro 0x00000000 N ms",
                            "call VEL_sEnvia(\"\\x1bP\", \"2\", \"1\")",
                            "return VEL_sEnvia -1 UltimoErro 0x20000004 N ms",
                            "call VEL_Resposta(buffer, 16)",
                            "return VEL_Resposta 2 UltimoErro 0x20000004 N ms",
                            "call VEL_Totaliza('9', \"1,00\", '1')",
                            "return VEL_Totaliza -1 UltimoErro 0x2000001a N ms",
                            "call VEL_Erro()",
                            "return VEL_Erro 536870938 UltimoErro 0x2000001a N ms",
                        }));
}

// A frame and a bank table are bytes of a count, not texts: the record shows
// exactly those bytes, NULs included, and reads nothing past them.
TEST_F(Trace, FramesAndBankTablesAreShownByTheirCount)
{
    LigaRastro(arquivo);
    Abre();
    const std::vector<char> quadro{'\x1b', '\0', 'A'};   // no NUL after it
    ASSERT_EQ(VEL_Envia(quadro.data(), 3, '0'), 1);
    ASSERT_EQ(VEL_Envia(quadro.data(), 2, '0'), 1);
    ASSERT_EQ(VEL_sEnvia(quadro.data(), "1", "0"), 1);
    const std::vector<char> tabela(5, '7');
    VEL_ChqCarregaBancos(tabela.data(), 5, '0');
    VEL_ChqCarregaBancos(tabela.data(), -1, '0');

    std::vector<std::string> chamadas;
    for (const std::string& e : Eventos(arquivo)) {
        if (e.rfind("call VEL_Envia", 0) == 0 || e.rfind("call VEL_sEnvia", 0) == 0 ||
            e.rfind("call VEL_ChqCarregaBancos", 0) == 0)
            chamadas.push_back(e);
    }
    EXPECT_EQ(chamadas, (std::vector<std::string>{
                            "call VEL_Envia(\"\\x1b\\x00A\", 3, '0')",
                            "call VEL_Envia(\"\\x1b\\x00\", 2, '0')",
                            "call VEL_sEnvia(\"\\x1b\", \"1\", \"0\")",
                            "call VEL_ChqCarregaBancos(\"77777\", 5, '0')",
                            "call VEL_ChqCarregaBancos(\"\", -1, '0')",
                        }));
}

// ---- What the trace must not change --------------------------------------------

// What a caller and the printer can see of one scenario.
struct Observado {
    std::vector<int32_t> resultados;
    int32_t codigo = 0;
    std::vector<Etapa> chamadas;
    std::vector<uint64_t> instantesEscrita;
    uint64_t relogio = 0;
    std::vector<Bytes> blocos;

    bool operator==(const Observado&) const = default;
};

void PrintTo(const Observado& o, std::ostream* s)
{
    *s << "results " << ::testing::PrintToString(o.resultados) << " code " << o.codigo << " calls "
       << o.chamadas.size() << " clock " << o.relogio << " blocks " << o.blocos.size();
}

struct Cenario {
    const char* nome;
    std::function<std::vector<int32_t>(PortaSimulada&)> roda;
};

void PrintTo(const Cenario& c, std::ostream* s) { *s << c.nome; }

const Cenario Cenarios[] = {
    {"OneBlock", [](PortaSimulada& p) {
         p.chegaAposEscrita(150, Repete(40, 'a'));
         p.chegaAposEscrita(260, Repete(20, 'b'));
         return std::vector<int32_t>{EnviaBytes({0x1B, 0x50}, '1')};
     }},
    {"LongReplyInBursts", [](PortaSimulada& p) {
         p.chegaAposEscrita(100, Repete(6000, 'x'));
         p.chegaAposEscrita(900, Texto("yy"));
         p.chegaAposEscrita(2000, Junta(Texto("z"), {0xFF, 0x0D}));
         return std::vector<int32_t>{EnviaBytes({0x1B, 0x60}, '2')};
     }},
    {"TimeOut", [](PortaSimulada&) { return std::vector<int32_t>{EnviaBytes({0x1B, 0x50}, '1')}; }},
    {"WriteOnlyThenCollect", [](PortaSimulada& p) {
         p.chegaAposEscrita(50, Texto("late"));
         return std::vector<int32_t>{EnviaBytes({0x1B, 0x50}, '0'), VEL_Envia("", 0, '1')};
     }},
    {"HangUp", [](PortaSimulada& p) {
         p.chegaAposEscrita(100, Texto("part"));
         p.desligaEm(p.agora() + 350, EIO);
         return std::vector<int32_t>{EnviaBytes({0x1B, 0x50}, '2')};
     }},
    {"FailedWrite", [](PortaSimulada& p) {
         p.falha(Etapa::Escreve, true, EIO);
         return std::vector<int32_t>{EnviaBytes({0x1B, 0x50}, '1')};
     }},
    {"NoHeap", [](PortaSimulada& p) {
         p.chegaAposEscrita(10, Texto("OK"));
         FalhaAlocacaoNumero(1);
         return std::vector<int32_t>{EnviaBytes({0x1B, 0x50}, '1')};
     }},
    {"ReopenAndClose", [](PortaSimulada&) {
         return std::vector<int32_t>{VEL_AbreSerial("SIM:4800,e,7,2"), VEL_FechaSerial(), VEL_FechaSerial(),
                                     VEL_Envia("P", 2, '1'), VEL_AbreSerial(":")};
     }},
};

class TraceWithoutEffect : public ::testing::TestWithParam<Cenario> {
protected:
    Observado Roda(const std::string& arquivo)
    {
        LigaRastro(arquivo);
        PortaSimulada porta;
        DefineServicos(&porta);
        ReiniciaFila();
        ReiniciaErro();
        DefineErro(KT772_ERRO_OPCAO);  // a code from before, that failures without one keep
        EXPECT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
        Observado o;
        o.resultados = GetParam().roda(porta);
        o.codigo = VEL_Erro();
        o.chamadas = porta.chamadas();
        for (const auto& q : porta.quadros()) o.instantesEscrita.push_back(q.instante);
        o.relogio = porta.agora();
        o.blocos = EsvaziaFila();
        VEL_FechaSerial();
        DefineServicos(nullptr);
        FalhaAlocacaoNumero(0);
        LigaRastro("");
        return o;
    }
};

TEST_P(TraceWithoutEffect, SameResultsCodesQueueAndPollsWithTheTraceOn)
{
    const std::string pasta = PastaTemporaria();
    const std::string arquivo = pasta + "rastro.txt";
    const Observado desligado = Roda("");
    const Observado ligado = Roda(arquivo);
    EXPECT_EQ(ligado, desligado);
    EXPECT_GT(Linhas(arquivo).size(), 1u) << "the trace was not on";
    // Nor does a trace file refused: a FIFO no one reads.
    const std::string fifo = pasta + "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    {
        Vigia vigia;
        EXPECT_EQ(Roda(fifo), desligado);
    }
    unlink(fifo.c_str());
    std::remove(arquivo.c_str());
    rmdir(pasta.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TraceWithoutEffect, ::testing::ValuesIn(Cenarios),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- The file ------------------------------------------------------------------

TEST_F(Trace, PrivateToItsUserWhateverTheUmask)
{
    const mode_t antes = umask(0);
    LigaRastro(arquivo);
    Abre();
    umask(antes);
    struct stat s {};
    ASSERT_EQ(stat(arquivo.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
}

TEST_F(Trace, AtItsMaximumTheFileBecomesDotOneAndANewOneBegins)
{
    LigaRastro(arquivo, "600");
    Abre();
    for (int i = 0; i < 12; ++i) {
        porta.chegaAposEscrita(10, Texto("reply" + std::to_string(i)));
        ASSERT_EQ(EnviaBytes({0x1B, static_cast<uint8_t>(0x40 + i)}, '1'), 1);
    }

    struct stat s {};
    ASSERT_EQ(stat(arquivo.c_str(), &s), 0);
    EXPECT_LE(s.st_size, 600);
    ASSERT_EQ(stat((arquivo + ".1").c_str(), &s), 0);
    EXPECT_LE(s.st_size, 600);
    EXPECT_NE(stat((arquivo + ".1.1").c_str(), &s), 0);
    EXPECT_NE(stat((arquivo + ".2").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);

    // Each file begins with the header; the old one ends where the new one goes on.
    const auto velho = Linhas(arquivo + ".1"), novo = Linhas(arquivo);
    ASSERT_FALSE(velho.empty());
    ASSERT_FALSE(novo.empty());
    EXPECT_EQ(velho[0].rfind("# kt772 trace 1", 0), 0u);
    EXPECT_EQ(novo[0].rfind("# kt772 trace 1", 0), 0u);
    std::vector<std::string> todos = Eventos(arquivo + ".1");
    const std::vector<std::string> depois = Eventos(arquivo);
    todos.insert(todos.end(), depois.begin(), depois.end());
    ASSERT_GE(todos.size(), 3u);
    EXPECT_EQ(todos.back().rfind("return VEL_Envia 1 ", 0), 0u) << todos.back();
    // The frames of the kept lines follow one another with nothing lost between.
    int anterior = -1;
    for (const std::string& l : todos) {
        if (l.rfind("write 2 1b ", 0) != 0) continue;
        const int byte = std::stoi(l.substr(11, 2), nullptr, 16);
        if (anterior >= 0) {
            EXPECT_EQ(byte, anterior + 1) << l;
        }
        anterior = byte;
    }
    EXPECT_EQ(anterior, 0x4B);
}

TEST_F(Trace, NoSuchFolderMeansNoTraceAndTheCallsGoOn)
{
    LigaRastro(pasta + "missing/rastro.txt");
    Abre();
    porta.chegaAposEscrita(10, Texto("OK"));
    EXPECT_EQ(EnviaBytes({0x1B, 0x50}, '1'), 1);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
    EXPECT_FALSE(RastroLigado());
}

// ---- Files the trace must not use ------------------------------------------------

// What a hostile or careless set-up leaves where the trace is to go. Each
// case: the trace stays off for the process, the calls go on as without it,
// nothing is written anywhere, and the state says which check refused it.
struct CasoArquivoRecusado {
    const char* nome;
    // Makes the path (pasta + "rastro.txt"); false: the case cannot be made here.
    std::function<bool(const std::string& pasta, const std::string& arquivo)> prepara;
    const char* estado;
};

void PrintTo(const CasoArquivoRecusado& c, std::ostream* s) { *s << c.nome; }

bool Escreve(const std::string& caminho, const std::string& texto, mode_t modo)
{
    const int fd = open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC, modo);
    if (fd < 0) return false;
    const bool ok = write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    close(fd);
    return ok && chmod(caminho.c_str(), modo) == 0;
}

const CasoArquivoRecusado CasosArquivoRecusado[] = {
    {"LinkToAFile", [](const std::string& p, const std::string& a) {
         return Escreve(p + "alvo", "theirs\n", 0600) && symlink((p + "alvo").c_str(), a.c_str()) == 0;
     }, "refused: symbolic link"},
    {"DanglingLink", [](const std::string& p, const std::string& a) {
         return symlink((p + "alvo").c_str(), a.c_str()) == 0;
     }, "refused: symbolic link"},
    // No reader: a blocking open would never return.
    {"FifoWithoutReader", [](const std::string&, const std::string& a) { return mkfifo(a.c_str(), 0600) == 0; },
     "refused: not a regular file"},
    {"Folder", [](const std::string&, const std::string& a) { return mkdir(a.c_str(), 0700) == 0; },
     "refused: not a regular file"},
    {"ReadableByOthers", [](const std::string&, const std::string& a) { return Escreve(a, "x\n", 0644); },
     "refused: group or others have access"},
    {"WritableByGroup", [](const std::string&, const std::string& a) { return Escreve(a, "x\n", 0620); },
     "refused: group or others have access"},
    {"AnotherUsersPrivateFile", [](const std::string&, const std::string& a) {
         // Only root can give a file away.
         return geteuid() == 0 && Escreve(a, "x\n", 0600) && chown(a.c_str(), 65534, 65534) == 0;
     }, "refused: owned by another user"},
    {"NoSuchFolder", [](const std::string&, const std::string&) { return true; }, nullptr},
};

class TraceFileRefused : public ComServicosSimulados, public ::testing::WithParamInterface<CasoArquivoRecusado> {
protected:
    void TearDown() override
    {
        ComServicosSimulados::TearDown();
        LigaRastro("");
        std::filesystem::remove_all(pasta);
    }
    std::string pasta = PastaTemporaria();
};

// Every file in the folder with its size, links as links.
std::map<std::string, std::string> Conteudo(const std::string& pasta)
{
    std::map<std::string, std::string> c;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
        struct stat s {};
        lstat(e.path().c_str(), &s);
        c[e.path().filename().string()] = std::to_string(s.st_mode) + " " + std::to_string(s.st_size);
    }
    return c;
}

TEST_P(TraceFileRefused, TraceStaysOffTheCallsGoOnAndTheStateSaysWhy)
{
    const CasoArquivoRecusado& c = GetParam();
    const bool semPasta = c.estado == nullptr;
    const std::string arquivo = pasta + (semPasta ? "missing/" : "") + "rastro.txt";
    if (!c.prepara(pasta, arquivo)) GTEST_SKIP() << "cannot be made here: " << std::strerror(errno);
    const auto antes = Conteudo(pasta);

    Vigia vigia;
    LigaRastro(arquivo);
    errno = ENOTTY;
    EXPECT_FALSE(RastroLigado());
    EXPECT_EQ(errno, ENOTTY);
    ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
    porta.chegaAposEscrita(10, Texto("OK"));
    EXPECT_EQ(EnviaBytes({0x1B, 0x50}, '1'), 1);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});

    EXPECT_EQ(Conteudo(pasta), antes) << "something was written";
    const SituacaoRastro s = SituacaoDoRastro();
    EXPECT_EQ(s.arquivo, arquivo);
    EXPECT_EQ(s.estado, semPasta ? std::string("cannot be written: ") + std::strerror(ENOENT) : c.estado);
}

INSTANTIATE_TEST_SUITE_P(Cases, TraceFileRefused, ::testing::ValuesIn(CasosArquivoRecusado),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Trace, TheStateOfATraceOnAndOff)
{
    LigaRastro("");
    EXPECT_EQ(SituacaoDoRastro().arquivo, "");
    EXPECT_EQ(SituacaoDoRastro().estado, "off");
    LigaRastro(arquivo);
    EXPECT_EQ(SituacaoDoRastro().arquivo, arquivo);
    EXPECT_EQ(SituacaoDoRastro().estado, "on");
}

// A FIFO that a reader holds but does not read: opening it does not block,
// but it is no file and would block the writes once full.
TEST_F(Trace, FifoWithAReaderThatDoesNotReadIsRefused)
{
    ASSERT_EQ(mkfifo(arquivo.c_str(), 0600), 0);
    const int leitor = open(arquivo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    Vigia vigia;
    LigaRastro(arquivo);
    Abre();
    for (int i = 0; i < 300; ++i) {
        porta.chegaAposEscrita(10, Repete(400, 'r'));
        ASSERT_EQ(EnviaBytes({0x1B, 0x50}, '1'), 1);
        EsvaziaFila();
    }
    EXPECT_FALSE(RastroLigado());
    EXPECT_EQ(SituacaoDoRastro().estado, "refused: not a regular file");
    char b[16];
    EXPECT_LE(read(leitor, b, sizeof b), 0) << "the trace wrote into the FIFO";
    close(leitor);
    unlink(arquivo.c_str());
}

// The files the trace makes itself pass its own checks: a trace that exists,
// and the one begun at rotation, are appended to.
TEST_F(Trace, ItsOwnFileIsUsedAgainByTheNextProcess)
{
    LigaRastro(arquivo);
    Abre();
    VEL_FechaSerial();
    const std::size_t antes = Linhas(arquivo).size();
    LigaRastro(arquivo);
    Abre();
    EXPECT_TRUE(RastroLigado());
    EXPECT_GT(Linhas(arquivo).size(), antes);
}

// The port's name and the device come from the application and its settings:
// nothing in them may end a line, forge one or reach a terminal.
TEST_F(Trace, PortLineIsEscapedAsTheCallsTextsAre)
{
    setenv("KT772_COM7", "/dev/x\n2024-05-02 10:15:00.130 write 2 1b 4e |.N|\r\x1b[2J\\ \"q\"", 1);
    LigaRastro(arquivo);
    ASSERT_EQ(VEL_AbreSerial("COM7:9600,n,8,1"), 1);
    ASSERT_EQ(VEL_AbreSerial("a b\x1b]0;x\x07:9600,n,8,1"), 1);
    unsetenv("KT772_COM7");
    EsqueceAjustes();
    std::vector<std::string> portas;
    for (const std::string& e : Eventos(arquivo)) {
        if (e.rfind("port ", 0) == 0) portas.push_back(e);
        EXPECT_EQ(e.find_first_of("\r\x1b"), std::string::npos) << e;
    }
    EXPECT_EQ(portas, (std::vector<std::string>{
                          "port COM7 /dev/x\\x0a2024-05-02 10:15:00.130 write 2 1b 4e |.N|\\x0d\\x1b[2J\\x5c \\x22q\\x22",
                          "port a\\x20b\\x1b]0;x\\x07 a b\\x1b]0;x\\x07",
                      }));
}

TEST(TraceFormat, FieldsOfALine)
{
    EXPECT_EQ(CampoRastro("/dev/ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(CampoRastro("a b"), "a b");
    EXPECT_EQ(CampoRastro("a b", true), "a\\x20b");
    EXPECT_EQ(CampoRastro(std::string_view("\n\r\x1b\x7f\xe7\0\"\\", 8)), "\\x0a\\x0d\\x1b\\x7f\\xe7\\x00\\x22\\x5c");
    EXPECT_EQ(CampoRastro(std::string(300, 'x')), std::string(300, 'x')) << "no limit";
}

// A disk that fills during a call: the trace stops there for good, the call
// ends as it would have, and its caller still finds the port's reason.
TEST_F(Trace, WriteFailureStopsTheTraceAndKeepsTheCallersErrno)
{
    LigaRastro(arquivo);
    Abre();
    const auto tratador = std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // The printer's answer to the frame fills the disk: the next trace line fails.
    porta.defineImpressora([&](PortaSimulada&, const Bytes&) {
        struct stat s {};
        ASSERT_EQ(stat(arquivo.c_str(), &s), 0);
        rlimit cheio = antes;
        cheio.rlim_cur = static_cast<rlim_t>(s.st_size);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cheio), 0);
    });
    porta.falha(Etapa::Le, true, EIO);
    errno = 0;
    const int32_t r = EnviaBytes({0x1B, 0x50}, '1');
    const int e = errno;
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, tratador);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(e, EIO);
    EXPECT_FALSE(RastroLigado());
    EXPECT_EQ(SituacaoDoRastro().estado, std::string("cannot be written: ") + std::strerror(EFBIG));

    // Tracing stays off; the calls go on.
    struct stat s {};
    ASSERT_EQ(stat(arquivo.c_str(), &s), 0);
    porta.falha(Etapa::Le, false);
    porta.defineImpressora(nullptr);
    porta.chegaAposEscrita(10, Texto("OK"));
    EXPECT_EQ(EnviaBytes({0x1B, 0x50}, '1'), 1);
    EXPECT_EQ(EsvaziaFila(), std::vector<Bytes>{Texto("OK")});
    struct stat depois {};
    ASSERT_EQ(stat(arquivo.c_str(), &depois), 0);
    EXPECT_EQ(depois.st_size, s.st_size);
}

// ---- How values are written ------------------------------------------------------

TEST(TraceFormat, TextsCharactersAndBytes)
{
    EXPECT_EQ(TextoRastro("COM3:9600,n,8,1"), "\"COM3:9600,n,8,1\"");
    EXPECT_EQ(TextoRastro("a\"b\\c\x01\x7f\xe7 d"), "\"a\\x22b\\x5cc\\x01\\x7f\\xe7 d\"");
    EXPECT_EQ(TextoRastro(""), "\"\"");
    EXPECT_EQ(TextoRastro(nullptr), "NULL");
    EXPECT_EQ(TextoRastro("abcdef", 4), "\"abcd\"+2");
    EXPECT_EQ(TextoRastro(std::string(300, 'x').c_str()), "\"" + std::string(256, 'x') + "\"+44");

    EXPECT_EQ(CaractereRastro('1'), "'1'");
    EXPECT_EQ(CaractereRastro('\0'), "'\\x00'");
    EXPECT_EQ(CaractereRastro('\''), "'\\x27'");
    EXPECT_EQ(CaractereRastro('\\'), "'\\x5c'");
    EXPECT_EQ(CaractereRastro(static_cast<char>(0xFF)), "'\\xff'");

    const uint8_t b[] = {0x1B, 'A', 0x00, 0xFF, '|', ' '};
    EXPECT_EQ(BytesRastro(b, 6), "6 1b 41 00 ff 7c 20 |.A..| |");
    EXPECT_EQ(BytesRastro(b, 0), "0 ||");
}

} // namespace
} // namespace kt772
