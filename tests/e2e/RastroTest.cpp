// The trace and the port map end to end: the real library in a program of its
// own (the kt772 tool, which loads it as an application does), switched on by
// a variable or by KT772_32.ini beside a copy of the library, against the
// virtual printer; and a trace replayed by the virtual printer.
#include <cstdio>
#include <regex>
#include <filesystem>
#include <sys/stat.h>

#include "Emulador.h"
#include "LeRastro.h"

using namespace kt772e2e;
namespace fs = std::filesystem;

namespace {

// The tool with these variables set and this command line.
Saida Executa(const std::string& ambiente, const std::string& argumentos)
{
    return ExecutaComando("env " + ambiente + " " + KT772_FERRAMENTA + " " + argumentos + " 2>&1");
}

std::string Texto(const fs::path& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::vector<kt772rastro::Evento> Le(const fs::path& arquivo)
{
    std::ifstream f(arquivo);
    std::vector<kt772rastro::Evento> e;
    std::string erro;
    EXPECT_TRUE(kt772rastro::LeRastro(f, e, erro)) << erro;
    return e;
}

// What each call did, as far as the application can tell: its arguments,
// result and code, and the blocks it queued (cut from the bytes read). The
// tool's own VEL_Erro before each call is left out.
std::vector<std::string> Efeitos(const std::vector<kt772rastro::Evento>& eventos)
{
    std::vector<std::string> v;
    std::string atual, lidos;
    for (const auto& e : eventos) {
        using T = kt772rastro::TipoEvento;
        if (e.tipo == T::Chamada) {
            atual = e.nome + "(" + e.texto + ")";
        } else if (e.tipo == T::Leitura) {
            lidos.append(e.bytes.begin(), e.bytes.end());
        } else if (e.tipo == T::Bloco) {
            atual += " block[" + lidos.substr(0, std::size_t(e.valor)) + "]";
            lidos.erase(0, std::size_t(e.valor));
        } else if (e.tipo == T::Retorno && e.nome != "VEL_Erro") {
            v.push_back(atual + " = " + std::to_string(e.valor) + " code " + std::to_string(e.codigo));
        }
    }
    return v;
}

const char* const Recibo =
    "AbreCupomFiscal 1\n"
    "Desc1Lin6Dig TA 7891 0 2 250 0 \"PAO FRANCES\" 1\n"
    "Desc1Lin6Dig F 2001 0 1 450 0 \"REFRIGERANTE\" 1\n"
    "Totaliza 1 100 1\n"
    "DescFormPag A 2000 \"\" 1\n"
    "IdentConsum \"CPF 123.456.789-09\" 1\n"
    "FechaCupom \"OBRIGADO\" 1\n"
    "LeituraX 2\n";

class Trace : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta = fs::temp_directory_path() / ("kt772rastro." + std::to_string(getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        std::ofstream(pasta / "recibo.txt") << Recibo;
    }
    void TearDown() override { fs::remove_all(pasta); }

    fs::path pasta;
};

TEST_F(Trace, SwitchedOnByTheVariableWithCOMnThroughTheVariableToo)
{
    Emulador emulador(LinkUnico(), {});
    ASSERT_TRUE(emulador.pronto()) << emulador.registro();
    const fs::path arquivo = pasta / "rastro.txt";
    const Saida s = Executa("KT772_RASTRO=" + arquivo.string() + " KT772_COM3=" + LinkUnico(),
                            "-p COM3:9600,n,8,1 LeIdent 1");
    ASSERT_EQ(s.status, 0) << s.texto;

    struct stat st {};
    ASSERT_EQ(stat(arquivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const auto e = Le(arquivo);
    std::vector<std::string> portas;
    for (const auto& x : e) {
        if (x.tipo == kt772rastro::TipoEvento::Porta) portas.push_back(x.nome + " " + x.texto);
    }
    EXPECT_EQ(portas, std::vector<std::string>{"COM3 " + LinkUnico()});
    const auto efeitos = Efeitos(e);
    ASSERT_GE(efeitos.size(), 2u);
    EXPECT_EQ(efeitos[0], "VEL_AbreSerial(\"COM3:9600,n,8,1\") = 1 code 0");
    EXPECT_EQ(efeitos[1].rfind("VEL_LeIdent('1') block[", 0), 0u) << efeitos[1];
}

TEST_F(Trace, SettingsFileBesideACopyOfTheLibraryMapsThePortAndTraces)
{
    Emulador emulador(LinkUnico(), {});
    ASSERT_TRUE(emulador.pronto()) << emulador.registro();
    fs::copy_file(fs::canonical(KT772_BIBLIOTECA), pasta / "libKT772_32.so");
    std::ofstream(pasta / "KT772_32.ini") << "\xEF\xBB\xBF; installed by the shop's installer\r\n"
                                             "[rastro]\r\narquivo = rastro.txt\r\n"
                                             "[portas]\r\nCOM3 = " + LinkUnico() + "\r\nnonsense\r\n";
    const Saida s = Executa("-u KT772_RASTRO", "--library " + (pasta / "libKT772_32.so").string() +
                                                   " -p COM3:9600,n,8,1 LeIdent 1");
    ASSERT_EQ(s.status, 0) << s.texto;

    const auto e = Le(pasta / "rastro.txt");
    std::vector<std::string> notas;
    for (const auto& x : e) {
        if (x.tipo == kt772rastro::TipoEvento::Nota) notas.push_back(x.texto);
    }
    EXPECT_EQ(notas, (std::vector<std::string>{"settings " + (pasta / "KT772_32.ini").string(),
                                               "skipped KT772_32.ini:6: not a key=value line"}));
    const auto efeitos = Efeitos(e);
    ASSERT_FALSE(efeitos.empty());
    EXPECT_EQ(efeitos[0], "VEL_AbreSerial(\"COM3:9600,n,8,1\") = 1 code 0");
}

// FIFOs as the settings file beside the library and as the trace: no reader
// or writer is there, so a blocking open would never return. The program runs
// as without them, and nothing is written.
TEST_F(Trace, FifosAsTheSettingsFileAndTheTraceHoldNoCall)
{
    Emulador emulador(LinkUnico(), {});
    ASSERT_TRUE(emulador.pronto()) << emulador.registro();
    fs::copy_file(fs::canonical(KT772_BIBLIOTECA), pasta / "libKT772_32.so");
    ASSERT_EQ(mkfifo((pasta / "KT772_32.ini").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((pasta / "rastro.txt").c_str(), 0600), 0);
    for (const std::string& ambiente : {std::string("-u KT772_RASTRO"), "KT772_RASTRO=" + (pasta / "rastro.txt").string()}) {
        const Saida s = Executa(ambiente + " timeout 20", "--library " + (pasta / "libKT772_32.so").string() + " -p " +
                                                              emulador.configuracao() + " LeIdent 1");
        EXPECT_EQ(s.status, 0) << ambiente << ": " << s.texto;
    }
    EXPECT_TRUE(fs::is_fifo(pasta / "rastro.txt"));
}

// The virtual printer, fed the shop's trace, answers as the shop's printer did:
// the same blocks to the same calls; and prints the same paper tape.
TEST_F(Trace, AReceiptsTraceReplayedGivesTheSameBlocksToTheSameCalls)
{
    const fs::path loja = pasta / "loja.txt", bancada = pasta / "bancada.txt";
    const fs::path papelLoja = pasta / "papel-loja.txt", papelBancada = pasta / "papel-bancada.txt";
    {
        Emulador emulador(LinkUnico(), {"--fault", "split:2@LeituraX", "--clock", "020127100000", "--clock-stopped",
                                        "--tape", papelLoja.string()});
        ASSERT_TRUE(emulador.pronto()) << emulador.registro();
        const Saida s = Executa("KT772_RASTRO=" + loja.string(),
                                "-p " + emulador.configuracao() + " -f " + (pasta / "recibo.txt").string());
        ASSERT_EQ(s.status, 0) << s.texto;
    }
    {
        Emulador emulador(LinkUnico(1), {"--replay", loja.string(), "--clock", "020127100000", "--clock-stopped",
                                         "--tape", papelBancada.string()});
        ASSERT_TRUE(emulador.pronto()) << emulador.registro();
        const Saida s = Executa("KT772_RASTRO=" + bancada.string(),
                                "-p " + emulador.configuracao() + " -f " + (pasta / "recibo.txt").string());
        ASSERT_EQ(s.status, 0) << s.texto;
    }
    auto original = Efeitos(Le(loja)), reproduzido = Efeitos(Le(bancada));
    // The port's own name differs between the two runs.
    ASSERT_FALSE(original.empty());
    ASSERT_FALSE(reproduzido.empty());
    original.erase(original.begin());
    reproduzido.erase(reproduzido.begin());
    ASSERT_EQ(reproduzido.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) EXPECT_EQ(reproduzido[i], original[i]) << "call " << i;
    std::size_t blocos = 0;
    for (const std::string& l : original) blocos += l.find(" block[") != std::string::npos;
    EXPECT_GE(blocos, 8u);
    // The receipt and the X reading, without the item the shop's printer refused.
    const std::string papel = Texto(papelLoja);
    EXPECT_NE(papel.find("REFRIGERANTE"), std::string::npos) << papel;
    EXPECT_EQ(papel.find("PAO FRANCES"), std::string::npos) << papel;
    EXPECT_EQ(Texto(papelBancada), papel);
}

TEST_F(Trace, ToolPrintsTheTraceAsATimeline)
{
    const fs::path arquivo = pasta / "rastro.txt";
    {
        Emulador emulador(LinkUnico(), {"--fault", "delay:1200@LeIdent", "--fault", "hangup@LeituraX"});
        ASSERT_TRUE(emulador.pronto()) << emulador.registro();
        std::ofstream(pasta / "duas.txt") << "LeIdent 1\nLeituraX 2\n";
        Executa("KT772_RASTRO=" + arquivo.string(),
                "-p " + emulador.configuracao() + " -f " + (pasta / "duas.txt").string());
    }
    const Saida s = Executa("", "rastro " + arquivo.string());
    ASSERT_EQ(s.status, 0) << s.texto;
    // One line a call, with its result and time; the slow one marked.
    EXPECT_TRUE(std::regex_search(s.texto, std::regex(R"(\d\d:\d\d:\d\d\.\d{3}  VEL_LeIdent\('1'\) = 1  1\d{3} ms  SLOW\n)")))
        << s.texto;
    // Under it, the frame by command name and the reply.
    EXPECT_TRUE(std::regex_search(s.texto, std::regex(R"(\n +> LeIdent  2 bytes  1b [0-9a-f]{2}  \|\..\|\n +< \d+ bytes at 1\d{3} ms)")))
        << s.texto;
    // A failure without a code, by the system's reason.
    EXPECT_TRUE(std::regex_search(s.texto, std::regex(R"(VEL_LeituraX\('2'\) = -1  read failed: Input/output error  \d+ ms\n)")))
        << s.texto;

    std::ofstream(pasta / "lixo.txt") << "# kt772 trace 1: process 1\nnot a line\n";
    const Saida r = Executa("", "rastro " + (pasta / "lixo.txt").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.texto.find("line 2: no time stamp"), std::string::npos) << r.texto;
}

// What a damaged or hostile trace holds reaches the terminal escaped; the
// printer's letters show as letters; a file the disk cut short shows up to
// the cut and says so.
TEST_F(Trace, TheTimelineShowsLettersEscapesControlBytesAndStopsAtACut)
{
    const std::string t = "2024-05-02 10:15:00.120 ";
    std::ofstream(pasta / "hostil.txt", std::ios::binary)
        << "# kt772 trace 1: process 1\n"
        << t << "settings /opt/pdv/\x1b]0;owned\x07KT772_32.ini\n"
        << t << "call VEL_AbreSerial(\"COM3:9600,n,8,1\")\n"
        << t << "port COM3 /dev/ttyS0\x1b[2J\n"
        << t << "port COM\\x204 /dev/serial/by-id/usb-\\xc3\\xa7\\x1b[2J\n"
        << t << "fail mode errno 22 Invalid\x1b[5m argument\n"
        << t << "return VEL_AbreSerial 1 UltimoErro 0x00000000 6 ms\n"
        << t << "call VEL_FechaCupom(\"OBRIGADO \\xa9 \\x1b\", '1')\n"
        << t << "write 5 1b f3 a9 1b ff |.....|\n"
        << t << "read 100 3 06 a9 0d |...|\n"
        << t << "block 3\n"
        << t << "return VEL_FechaCupom 1 UltimoErro 0x00000000 201 ms\n"
        << t << "call VEL_LeIdent('1')\n"
        << t << "return VEL_LeIdent 1 UltimoErro 0x000";
    const Saida s = Executa("", "rastro " + (pasta / "hostil.txt").string());
    ASSERT_EQ(s.status, 0) << s.texto;
    EXPECT_EQ(s.texto.find_first_of("\x1b\x07"), std::string::npos) << s.texto;
    for (const char* esperado : {
             "line 14 is cut short (the trace ends inside it): left out\n",
             "port COM 4 is /dev/serial/by-id/usb-ç\\x1b[2J\n",
             "  settings /opt/pdv/\\x1b]0;owned\\x07KT772_32.ini\n",
             "port COM3 is /dev/ttyS0\\x1b[2J\n",
             "! mode failed: Invalid\\x1b[5m argument (22)\n",
             "VEL_FechaCupom(\"OBRIGADO Ê \\x1b\", '1') = 1  201 ms\n",
             "|..Ê..|\n",
             "< 3 bytes at 100 ms  |.Ê.|\n",
             "VEL_LeIdent('1')  (no return: the trace ends here)\n",
         })
        EXPECT_NE(s.texto.find(esperado), std::string::npos) << esperado << "\n" << s.texto;
}

// The virtual printer replays a trace the disk cut short, up to the cut.
TEST_F(Trace, ATraceCutShortIsReplayedUpToTheCut)
{
    const fs::path loja = pasta / "loja.txt";
    std::ofstream(pasta / "uma.txt") << "LeIdent 1\nLeVersao 1\n";
    {
        Emulador emulador(LinkUnico(), {});
        ASSERT_TRUE(emulador.pronto()) << emulador.registro();
        const Saida s = Executa("KT772_RASTRO=" + loja.string(), "-p " + emulador.configuracao() + " -f " + (pasta / "uma.txt").string());
        ASSERT_EQ(s.status, 0) << s.texto;
    }
    fs::resize_file(loja, fs::file_size(loja) - 8);
    Emulador emulador(LinkUnico(1), {"--replay", loja.string()});
    ASSERT_TRUE(emulador.pronto()) << emulador.registro();
    EXPECT_NE(emulador.registro().find("is cut short (the trace ends inside it): left out"), std::string::npos)
        << emulador.registro();
    const Saida s = Executa("", "-p " + emulador.configuracao() + " -f " + (pasta / "uma.txt").string());
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_NE(s.texto.find("|.1.20.|"), std::string::npos) << s.texto;
}

} // namespace
