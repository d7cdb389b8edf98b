// The command-line tool against the virtual printer: what it prints and its exit status.
#include <cstdio>
#include <filesystem>
#include <poll.h>

#include "Emulador.h"

using namespace kt772e2e;
namespace fs = std::filesystem;

namespace {

Saida Executa(const std::string& argumentos, const std::string& entrada = "")
{
    std::string comando = std::string(KT772_FERRAMENTA) + " " + argumentos + " 2>&1";
    std::string arquivo;
    if (!entrada.empty()) {
        arquivo = "/tmp/kt" + std::to_string(getpid()) + ".entrada";
        std::ofstream(arquivo) << entrada;
        comando += " < " + arquivo;
    }
    const Saida s = ExecutaComando(comando);
    if (!arquivo.empty()) unlink(arquivo.c_str());
    return s;
}

class Tool : public ::testing::Test {
protected:
    void SetUp() override
    {
        emulador_ = std::make_unique<Emulador>(LinkUnico(), std::vector<std::string>{});
        ASSERT_TRUE(emulador_->pronto());
        p_ = "-p " + emulador_->configuracao() + " ";
    }
    std::unique_ptr<Emulador> emulador_;
    std::string p_;
};

} // namespace

TEST_F(Tool, SuccessfulCallExitsWithZeroAndShowsTheBlock)
{
    const Saida s = Executa(p_ + "LeVersao 1");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_NE(s.texto.find("VEL_LeVersao(\"1\") = 1"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("06 31 2e 32 30 0d"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("|.1.20.|"), std::string::npos) << s.texto;
}

TEST_F(Tool, FailedCallExitsWithOneAndSaysTheCode)
{
    const Saida s = Executa(p_ + "CancelaItem 1a 1");
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_NE(s.texto.find("= -1"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("0x20000015 PRIMEIRO_VALOR"), std::string::npos) << s.texto;
}

// The library reads 30 characters of the settings: past them the tool says
// what it read and what it left out, since that is why the open failed.
TEST_F(Tool, SettingsCutByTheLibrarySayWhatWasReadAndWhatIgnored)
{
    // Extra slashes name the same link and make the text as long as wanted.
    std::string texto = emulador_->configuracao();
    ASSERT_LT(texto.size(), 30u);
    texto.insert(1, std::string(30 - texto.size(), '/'));
    const Saida inteiro = Executa("-p " + texto + " LeVersao 1");
    EXPECT_EQ(inteiro.status, 0) << inteiro.texto;
    EXPECT_EQ(inteiro.texto.find("cut"), std::string::npos) << inteiro.texto;

    texto.insert(1, "/");
    const Saida cortado = Executa("-p " + texto + " LeVersao 1");
    EXPECT_EQ(cortado.status, 1) << cortado.texto;
    EXPECT_NE(cortado.texto.find("kt772: settings cut at 30 characters: the library read \"" + texto.substr(0, 30) +
                                 "\" and ignored \"1\"\n"),
              std::string::npos)
        << cortado.texto;
}

TEST_F(Tool, UsageErrorExitsWithTwo)
{
    EXPECT_EQ(Executa(p_ + "NaoExiste 1").status, 2);
    EXPECT_EQ(Executa(p_ + "LeVersao").status, 2);   // one argument missing
    EXPECT_EQ(Executa("LeVersao 1").status, 2);       // no port
    EXPECT_EQ(Executa("--no-such-option").status, 2);
}

TEST_F(Tool, BatchFromStandardInputWithEscapes)
{
    // A raw frame through VEL_Envia, then a query; the worst result decides the status.
    const Saida s = Executa(p_, "# comment\nEnvia '\\x1b\\xc7' 2 1\nAbreCupomFiscal 1\nTotaliza 9 0 1\n");
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_NE(s.texto.find("|.1.20.|"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("VEL_AbreCupomFiscal(\"1\") = 1"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("0x2000001a OPCAO"), std::string::npos) << s.texto;
}

TEST_F(Tool, SummaryMapAsATable)
{
    const Saida s = Executa(p_ + "mapa");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_NE(s.texto.find("record of 690 bytes"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("header line 1            PADARIA PÃO DOURADO"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("sum of the totals below  000000000000,00"), std::string::npos) << s.texto;
}

// kt772 config reads the settings beside the library it loads, as that library
// does, and says where each came from and whether the trace can be written.
TEST(ToolWithoutPort, ConfigShowsTheSettingsTheirSourcesAndTheTrace)
{
    const fs::path pasta = fs::temp_directory_path() / ("kt772config." + std::to_string(getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    fs::create_symlink(fs::absolute(KT772_BIBLIOTECA), pasta / "libKT772_32.so");
    std::ofstream(pasta / "KT772_32.ini") << "[rastro]\narquivo=sub/rastro.txt\n[portas]\nCOM3=/dev/ttyUSB7\nnot a pair\n[porta]\nreligar=sim\n";
    const std::string comando = "KT772_COM4=/dev/x " + std::string(KT772_FERRAMENTA) + " --library " +
                                (pasta / "libKT772_32.so").string() + " config 2>&1";

    const Saida semPasta = ExecutaComando(comando);
    EXPECT_EQ(semPasta.status, 1) << semPasta.texto;
    EXPECT_NE(semPasta.texto.find("settings file   " + (pasta / "KT772_32.ini").string() + "\n"), std::string::npos)
        << semPasta.texto;
    EXPECT_NE(semPasta.texto.find("trace           " + (pasta / "sub/rastro.txt").string() + "  from KT772_32.ini:2\n"
                                  "                cannot be written: cannot be created in " + (pasta / "sub").string()),
              std::string::npos)
        << semPasta.texto;
    EXPECT_NE(semPasta.texto.find("  COM3    = /dev/ttyUSB7  from KT772_32.ini:4\n  COM4    = /dev/x  from KT772_COM4\n"),
              std::string::npos)
        << semPasta.texto;
    EXPECT_NE(semPasta.texto.find("skipped         KT772_32.ini:5: not a key=value line\n"), std::string::npos)
        << semPasta.texto;
    EXPECT_NE(semPasta.texto.find("reattach        on  from KT772_32.ini:7\n"), std::string::npos) << semPasta.texto;

    fs::create_directories(pasta / "sub");
    const Saida comPasta = ExecutaComando(comando);
    EXPECT_EQ(comPasta.status, 0) << comPasta.texto;
    EXPECT_NE(comPasta.texto.find("can be written by this user\n"), std::string::npos) << comPasta.texto;
    // Nothing is created by looking.
    ASSERT_FALSE(fs::exists(pasta / "sub/rastro.txt"));

    // A file there is judged as the library judges it: one others may read is refused.
    std::ofstream(pasta / "sub/rastro.txt") << "";
    fs::permissions(pasta / "sub/rastro.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Saida aberto = ExecutaComando(comando);
    EXPECT_EQ(aberto.status, 1) << aberto.texto;
    EXPECT_NE(aberto.texto.find("                refused: group or others have access (no trace will come)\n"),
              std::string::npos)
        << aberto.texto;
    fs::remove_all(pasta);
}

TEST(ToolWithoutPort, ListAndErrors)
{
    const Saida lista = Executa("list");
    EXPECT_EQ(lista.status, 0);
    // Kinds from the list of exports, names from the public header.
    EXPECT_NE(lista.texto.find("VEL_Totaliza(opcao: char, valor: text, ModoResposta: char)  twin VEL_sTotaliza"),
              std::string::npos)
        << lista.texto;
    EXPECT_NE(lista.texto.find("VEL_Resposta(destino: buffer (supplied by the tool), tamanho: count)"), std::string::npos);
    const Saida erros = Executa("errors");
    EXPECT_EQ(erros.status, 0);
    EXPECT_NE(erros.texto.find("0x20000004  TEMPO_ESGOTADO"), std::string::npos) << erros.texto;
}

// ---- Arguments are read strictly, before anything reaches the port ----------

namespace {

// No such device: a call that passes its checks fails at the open, one that
// does not is refused before it.
constexpr const char* SemPorta = "-p /nonexistent/kt772 ";

struct BadArgument {
    const char* arguments;
    const char* message;
};

} // namespace

TEST(ToolArguments, EachBadFormIsAUsageErrorNamingItsArgument)
{
    const BadArgument cases[] = {
        // A count past the bytes the tool holds for its text or buffer.
        {"Envia AB 64 0", "kt772: VEL_Envia argument 2 (comprimento): '64' is out of range 0 to 2, the bytes of quadro\n"},
        {"ChqCarregaBancos x 5000 0",
         "kt772: VEL_ChqCarregaBancos argument 2 (comprimento): '5000' is out of range 0 to 1, the bytes of tabela\n"},
        {"Resposta 65537", "kt772: VEL_Resposta argument 1 (tamanho): '65537' is out of range 0 to 65536, the bytes of destino\n"},
        {"ChqCarregaBancos x -1 0", "(comprimento): '-1' is out of range 0 to 1, the bytes of tabela\n"},
        // The twins read their counts themselves: the same reading must stay inside the text.
        {"sEnvia AB 64 0", "kt772: VEL_sEnvia argument 2 (comprimento): '64' reads as 64, out of range 0 to 2, the bytes of quadro\n"},
        {"sEnvia AB -1 0", "(comprimento): '-1' reads as -1, out of range 0 to 2, the bytes of quadro\n"},
        {"sChqCarregaBancos x ' 5000' 0", "(comprimento): ' 5000' reads as 5000, out of range 0 to 1, the bytes of tabela\n"},
        // Numbers: decimal, the whole text, in range for the parameter.
        {"Envia ABCDEFGHI abc 1", "(comprimento): 'abc' is not a decimal number\n"},
        {"Envia ABCDEFGHI 2x 1", "(comprimento): '2x' is not a decimal number\n"},
        {"Envia ABCDEFGHI -1 1", "(comprimento): '-1' is out of range 0 to 9, the bytes of quadro\n"},
        {"Envia ABCDEFGHI ' 2' 1", "(comprimento): ' 2' is not a decimal number\n"},
        {"Envia ABCDEFGHI +2 1", "(comprimento): '+2' is not a decimal number\n"},
        {"Envia ABCDEFGHI 0x2 1", "(comprimento): '0x2' is not a decimal number\n"},
        {"Envia ABCDEFGHI '' 1", "(comprimento): '' is not a decimal number\n"},
        {"Envia ABCDEFGHI 99999999999999999999 1", "(comprimento): '99999999999999999999' is out of range 0 to 9"},
        {"ChqTexto x 256 0", "kt772: VEL_ChqTexto argument 2 (terminador): '256' is out of range 0 to 255\n"},
        {"ChqTexto x -1 0", "(terminador): '-1' is out of range 0 to 255\n"},
        // Escapes.
        {"Envia '\\xZZ' 1 1", "kt772: VEL_Envia argument 1 (quadro): bad escape '\\xZZ': \\x takes two hexadecimal digits\n"},
        {"Envia 'A\\x4' 1 1", "(quadro): bad escape '\\x4': \\x takes two hexadecimal digits\n"},
        {"Envia 'A\\q' 1 1", "(quadro): bad escape '\\q' (the escapes are \\n \\r \\t \\\\ \\0 and \\xHH)\n"},
        {"Envia 'A\\' 1 1", "(quadro): bad escape '\\' (the escapes are"},
        // The library ends a text at a NUL: one goes only in a buffer with a count after it, or as a character.
        {"LinhaX 'A\\0B' 1",
         "kt772: VEL_LinhaX argument 1 (linha): byte 2 is a NUL, where the library would end the text (only a buffer "
         "with a count after it holds one)\n"},
        {"LinhaX 'AB\\x00' 1", "(linha): byte 3 is a NUL, where"},
        {"ChqTexto 'A\\0' 255 0", "VEL_ChqTexto argument 1 (texto): byte 2 is a NUL"},   // a terminator is no count
        {"sLinhaX '\\0' 1", "kt772: VEL_sLinhaX argument 1 (linha): byte 1 is a NUL"},
        {"sEnvia AB '2\\0' 0", "VEL_sEnvia argument 2 (comprimento): byte 2 is a NUL"},
        // Texts are UTF-8 and must have a byte in the printer's code page.
        {"Envia 'Añ' 2 0", "kt772: VEL_Envia argument 1 (quadro): U+00F1 has no printer byte at byte 2 (give the printer's byte as \\xHH, or pass --bytes)\n"},
        {"LinhaX \"$(printf 'A\\377')\" 1", "kt772: VEL_LinhaX argument 1 (linha): invalid UTF-8 at byte 2 (give"},
        {"--bytes LeIdent 'Ç'", "(ModoResposta): 'Ç' is not one character"},   // two bytes as typed
        // A character is one byte.
        {"LeIdent 10", "kt772: VEL_LeIdent argument 1 (ModoResposta): '10' is not one character\n"},
        {"LeIdent ''", "(ModoResposta): '' is not one character (\\0 gives the byte 0)\n"},
        {"Desc1Lin6Dig TA 7891 01 2 250 0 PAO 1", "VEL_Desc1Lin6Dig argument 3 (indicador): '01' is not one character\n"},
        // Names and counts of arguments.
        {"NaoExiste 1", "kt772: no export named NaoExiste (see: kt772 list)\n"},
        {"LeVersao", "kt772: VEL_LeVersao takes 1 argument(s), 0 given (see: kt772 list)\n"},
        {"sLeVersao 1 1", "kt772: VEL_sLeVersao takes 1 argument(s), 2 given"},
        {"mapa x", "kt772: mapa takes no arguments\n"},
    };
    for (const BadArgument& c : cases) {
        const Saida s = Executa(SemPorta + std::string(c.arguments));
        EXPECT_EQ(s.status, 2) << c.arguments << "\n" << s.texto;
        EXPECT_NE(s.texto.find(c.message), std::string::npos) << c.arguments << "\n" << s.texto;
        EXPECT_EQ(s.texto.find("cannot open"), std::string::npos) << c.arguments << ": reached the port\n" << s.texto;
    }
}

TEST(ToolArguments, GoodFormsReachThePortAndSayWhyItDidNotOpen)
{
    const char* cases[] = {
        "Envia '\\x1b\\xec' 2 1",   // a count as long as its text
        "Envia AB 0 1",
        "Envia ABCDEFGHI 08 1",     // decimal, not octal
        "Envia 'A\\0B' 3 0",        // the NUL counts among the bytes
        "Resposta 65536",
        "ChqTexto x 255 0",
        "ChqCarregaBancos '' 0 0",
        "LeIdent '\\0'",
        "ChqCarregaBancos 'A\\0' 2 0",
        "sEnvia 'A\\x00B' 3 0",
        "sLeIdent '\\0'",           // a twin takes the text's first byte: 0
        "LeIdent 'Ç'",              // one byte in the printer's code page
        "sEnvia AB ' 2' 0",         // a twin's texts go as typed
        "sLeIdent 10",
        "VEL_leident 1",
        "mapa",
    };
    for (const char* c : cases) {
        const Saida s = Executa(SemPorta + std::string(c));
        EXPECT_EQ(s.status, 1) << c << "\n" << s.texto;
        EXPECT_EQ(s.texto, "kt772: cannot open /nonexistent/kt772: No such file or directory\n") << c;
    }
}

TEST(ToolArguments, UsageStatusAndVersion)
{
    EXPECT_EQ(Executa("LeVersao 1").status, 2);   // no port
    EXPECT_EQ(Executa("--no-such-option").status, 2);
    EXPECT_EQ(Executa(SemPorta + std::string("-f /nonexistent/lote")).status, 2);
    const Saida v = Executa("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.texto.rfind("kt772 1.", 0), 0u) << v.texto;
}

TEST(ToolArguments, ABadLineInABatchSendsNothingAndIsNamedByItsNumber)
{
    const std::string arquivo = "/tmp/kt" + std::to_string(getpid()) + ".lote";
    // Line 8 holds a NUL byte as it is, not as an escape.
    std::ofstream(arquivo) << "# the printer's first call\nLeVersao 1\n\n  # it's indented\nEnvia AB 3 1\nLeIdent 'x\nLeVersao 1\n"
                           << std::string("LinhaX A\0B 1\n", 13);
    const Saida s = Executa(SemPorta + std::string("-f ") + arquivo);
    unlink(arquivo.c_str());
    EXPECT_EQ(s.status, 2) << s.texto;
    EXPECT_EQ(s.texto, "kt772: " + arquivo +
                           ":5: VEL_Envia argument 2 (comprimento): '3' is out of range 0 to 2, the bytes of quadro\n"
                           "kt772: " + arquivo + ":6: a quote is not closed\n"
                           "kt772: " + arquivo + ":8: VEL_LinhaX argument 1 (linha): byte 2 is a NUL, where the library "
                           "would end the text (only a buffer with a count after it holds one)\n");
    const Saida entrada = Executa(SemPorta, "LeVersao 1\nLeVersao 2x\n");
    EXPECT_EQ(entrada.status, 2) << entrada.texto;
    EXPECT_EQ(entrada.texto, "kt772: <stdin>:2: VEL_LeVersao argument 1 (ModoResposta): '2x' is not one character\n");
}

// Windows Notepad saves UTF-8 with a byte order mark, which is no part of the first line.
TEST(ToolArguments, ABatchOpeningWithAByteOrderMarkReadsItsFirstLineWithout)
{
    const std::string arquivo = "/tmp/kt" + std::to_string(getpid()) + ".bom";
    for (const char* primeira : {"LeVersao 1", "# the first call", "  LeVersao 1"}) {
        std::ofstream(arquivo) << "\xEF\xBB\xBF" << primeira << "\nLeVersao 2x\n";
        const Saida s = Executa(SemPorta + std::string("-f ") + arquivo);
        EXPECT_EQ(s.status, 2) << primeira << "\n" << s.texto;
        EXPECT_EQ(s.texto, "kt772: " + arquivo + ":2: VEL_LeVersao argument 1 (ModoResposta): '2x' is not one character\n")
            << primeira;
    }
    unlink(arquivo.c_str());
}

// Typed at a terminal, each call runs when its line is entered: the answer to
// the first line comes before the second is typed, and a bad line is reported
// without ending the session.
TEST_F(Tool, AtATerminalEachLineRunsWhenEntered)
{
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(grantpt(mestre), 0);
    ASSERT_EQ(unlockpt(mestre), 0);
    const std::string escravo = ptsname(mestre);
    const std::string configuracao = emulador_->configuracao();
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        setsid();
        const int t = open(escravo.c_str(), O_RDWR);
        if (t < 0) _exit(120);
        dup2(t, 0);
        dup2(t, 1);
        dup2(t, 2);
        execl(KT772_FERRAMENTA, KT772_FERRAMENTA, "-p", configuracao.c_str(), static_cast<char*>(nullptr));
        _exit(121);
    }
    std::string visto;
    // What the terminal shows until it holds this text, or 10 s pass.
    const auto espera = [&](const std::string& texto) {
        const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (visto.find(texto) == std::string::npos && std::chrono::steady_clock::now() < fim) {
            struct pollfd p{mestre, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char b[512];
            const ssize_t n = read(mestre, b, sizeof b);
            if (n <= 0) break;
            visto.append(b, std::size_t(n));
        }
        return visto.find(texto) != std::string::npos;
    };
    const auto digita = [&](const std::string& linha) {
        ASSERT_EQ(write(mestre, linha.data(), linha.size()), ssize_t(linha.size()));
    };
    digita("LeVersao 1\n");
    EXPECT_TRUE(espera("VEL_LeVersao(\"1\") = 1")) << visto;
    digita("LeVersao 2x\n");
    EXPECT_TRUE(espera("kt772: <stdin>:2: VEL_LeVersao argument 1 (ModoResposta): '2x' is not one character")) << visto;
    digita("LeVersao 1\n");
    EXPECT_TRUE(espera("|.1.20.|")) << visto;
    digita("\x04");   // end of input, as the terminal sends it
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    close(mestre);
    EXPECT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 2) << visto;   // a line was refused
}

// ---- The string twins ---------------------------------------------------------

TEST_F(Tool, TwinsAreCalledByNameAndSendWhatTheirCommandsSend)
{
    const Saida comando = Executa(p_ + "LeVersao 1");
    const Saida gemeo = Executa(p_ + "sLeVersao 1");
    EXPECT_EQ(gemeo.status, 0) << gemeo.texto;
    EXPECT_NE(gemeo.texto.find("VEL_sLeVersao(\"1\") = 1\n"), std::string::npos) << gemeo.texto;
    EXPECT_EQ(gemeo.texto.substr(gemeo.texto.find('\n')), comando.texto.substr(comando.texto.find('\n')));

    // The twin of VEL_Envia reads its count text itself; VEL_sResposta fills the tool's buffer.
    const Saida lote = Executa("--keep " + p_, "sEnvia '\\x1b\\xec' 2 1\nsResposta 3\nsTotaliza '' 0 1\n");
    EXPECT_EQ(lote.status, 1) << lote.texto;
    EXPECT_NE(lote.texto.find("VEL_sEnvia(\"\\x1b\\xec\", \"2\", \"1\") = 1\n"), std::string::npos) << lote.texto;
    EXPECT_NE(lote.texto.find("VEL_sResposta(\"3\") = 39\n  buffer:\n    0000  06 4b 54 "), std::string::npos)
        << lote.texto;
    // An empty character text passes the character 0, which the command refuses.
    EXPECT_NE(lote.texto.find("VEL_sTotaliza(\"\", \"0\", \"1\") = -1\n  error 0x2000001a OPCAO"), std::string::npos)
        << lote.texto;
}

// ---- The summary map found among other blocks --------------------------------

TEST(ToolMap, TheRecordIsFoundByItsLengthAndTheOtherBlocksAreShown)
{
    // The fiscal registers' reply padded past one block: its tail stays queued before the record.
    Emulador emulador(LinkUnico(), {"--fault", "long:6000@LeRegsFiscais"});
    ASSERT_TRUE(emulador.pronto()) << emulador.registro();
    const Saida s = Executa("-p " + emulador.configuracao() + " mapa");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_EQ(s.texto.rfind("VEL_MontaMapaResumo() = 1, record of 690 bytes\n  fiscal date ", 0), 0u) << s.texto;
    EXPECT_NE(s.texto.find("header line 1            PADARIA PÃO DOURADO"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("  also queued (not the record):\n  block 1, 880 bytes:\n    0000  30 31 32 "),
              std::string::npos)
        << s.texto;
}

TEST(ToolMap, TheRefusalMessageIsTheRecordOfAnUnservedFirmware)
{
    Emulador emulador(LinkUnico(), {"--firmware", "9.99"});
    ASSERT_TRUE(emulador.pronto()) << emulador.registro();
    const Saida s = Executa("-p " + emulador.configuracao() + " mapa");
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_EQ(s.texto, "VEL_MontaMapaResumo() = -1, record of 44 bytes\n"
                       "  Comando não suportado para esta versão de IF\n")
        << s.texto;
}

// ---- The system's reason of a failure that stores no code ---------------------

TEST(ToolReason, APortThatIsNotATerminalSaysSo)
{
    const Saida s = Executa("-p /dev/null LeVersao 1");
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_EQ(s.texto, "kt772: cannot open /dev/null: Inappropriate ioctl for device\n");
}

TEST(ToolReason, ASettingsTextWithoutAPortNameGivesItsCode)
{
    const Saida s = Executa("-p :: LeVersao 1");
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_EQ(s.texto, "kt772: VEL_AbreSerial(\"::\") = -1: error 0x20000001 SEM_NOME_PORTA: the settings text names no port\n");
}

TEST_F(Tool, AFailedCallWithoutACodeShowsTheSystemsReason)
{
    // The printer hangs up in the middle of the reply: the read fails and no code is stored.
    emulador_ = std::make_unique<Emulador>(LinkUnico(1), std::vector<std::string>{"--fault", "hangup@LeIdent"});
    ASSERT_TRUE(emulador_->pronto());
    const Saida s = Executa("-p " + emulador_->configuracao() + " LeIdent 2");
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_NE(s.texto.find("VEL_LeIdent(\"2\") = -1\n  no code stored\n  the system's reason: Input/output error\n"), std::string::npos)
        << s.texto;
}

// ---- Text in the printer's code page -------------------------------------------

TEST(ToolCodePage, ArgumentsAreEncodedForThePrinterAndRepliesDecoded)
{
    const std::string fita = LinkUnico(2) + ".fita";
    unlink(fita.c_str());
    Emulador emulador(LinkUnico(), {"--tape", fita});
    ASSERT_TRUE(emulador.pronto()) << emulador.registro();
    const std::string p = "-p " + emulador.configuracao() + " ";
    // UTF-8 from the terminal goes out as the printer's bytes; an escape as its own byte.
    const Saida s = Executa(p, "AbreX 1\nLinhaX 'AÇÚCAR É ÓTIMO' 1\nLinhaX 'PÃ\\xa6' 1\nFechaX 1\nLeCliche 1\n");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_EQ(Executa("--bytes " + p + "-f -", "AbreX 1\nLinhaX 'AÇÚCAR' 1\nFechaX 1\n").status, 0);
    emulador.para();
    std::ifstream f(fita);
    std::stringstream t;
    t << f.rdbuf();
    unlink(fita.c_str());
    EXPECT_NE(t.str().find("\nAÇÚCAR É ÓTIMO\n"), std::string::npos) << t.str();
    EXPECT_NE(t.str().find("\nPÃÇ\n"), std::string::npos) << t.str();
    // With --bytes the UTF-8 bytes reach the printer as typed: not the letters.
    EXPECT_EQ(t.str().find("\nAÇÚCAR\n"), std::string::npos) << t.str();
    // The cliché reply (0xA4 is Ã for the printer) is shown in its code page beside the hex.
    EXPECT_NE(s.texto.find("    0010  41 20 50 a4 4f 20 44 4f 55 52 41 44 4f 1b 57 30  |A PÃO DOURADO.W0|\n"),
              std::string::npos)
        << s.texto;
}

TEST_F(Tool, TheSummaryRecordQueuedByACallIsShownAsTheLatin1ItIs)
{
    const Saida s = Executa(p_ + "MontaMapaResumo");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_NE(s.texto.find("  block 1, 690 bytes:\n"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("|PÃO DOURADO     |"), std::string::npos) << s.texto;
}

class ToolHeldPort : public WithPrinter {};

TEST_F(ToolHeldPort, APortThisProcessHoldsIsReportedAsHeld)
{
    const Saida s = Executa("-p " + emulador_->configuracao() + " LeVersao 1");
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_EQ(s.texto, "kt772: cannot open " + LinkUnico() + ": it is held by another program\n");
}

// Control bytes typed in an argument or held by a batch line reach the
// terminal escaped, in the call's echo and in every message about them.
TEST(ToolTerminal, ControlBytesOfArgumentsAndBatchLinesArePrintedEscaped)
{
    const std::string arquivo = "/tmp/kt" + std::to_string(getpid()) + ".esc";
    std::ofstream(arquivo) << "LeIdent \x1b[2J\nNao\x1b]0;x\x07" "Existe 1\n";
    const Saida lote = Executa(SemPorta + std::string("-f ") + arquivo);
    unlink(arquivo.c_str());
    EXPECT_EQ(lote.status, 2) << lote.texto;
    EXPECT_NE(lote.texto.find(":1: VEL_LeIdent argument 1 (ModoResposta): '\\x1b[2J' is not one character"),
              std::string::npos) << lote.texto;
    EXPECT_NE(lote.texto.find(":2: no export named Nao\\x1b]0;x\\x07Existe"), std::string::npos) << lote.texto;
    const Saida argumento = Executa(SemPorta + std::string("LeIdent \"$(printf '\\033[31m')\""));
    EXPECT_EQ(argumento.status, 2) << argumento.texto;
    EXPECT_NE(argumento.texto.find("'\\x1b[31m' is not one character"), std::string::npos) << argumento.texto;
    const Saida opcao = Executa("\"--x$(printf '\\033[31m')\"");
    EXPECT_EQ(opcao.status, 2) << opcao.texto;
    EXPECT_NE(opcao.texto.find("--x\\x1b[31m"), std::string::npos) << opcao.texto;
    // The settings as kt772 config shows them: a device and a trace path from the environment.
    const Saida config = ExecutaComando("KT772_COM3=\"$(printf '/dev/x\033[2J')\" KT772_RASTRO=\"$(printf '/tmp/x\033]0;t\007/r')\" " +
                                        std::string(KT772_FERRAMENTA) + " config 2>&1");
    EXPECT_NE(config.texto.find("COM3    = /dev/x\\x1b[2J  from KT772_COM3"), std::string::npos) << config.texto;
    EXPECT_NE(config.texto.find("trace           /tmp/x\\x1b]0;t\\x07/r"), std::string::npos) << config.texto;
    for (const Saida* s : {&lote, &argumento, &opcao, &config}) {
        EXPECT_EQ(s->texto.find_first_of("\x1b\x07"), std::string::npos) << s->texto;
    }
}

TEST_F(Tool, ACallsEchoShowsTheControlBytesOfItsTextsEscaped)
{
    const Saida s = Executa(p_ + "--bytes", "FechaCupom \"OK\x1b[2J\x9b" "1m\" 1\n");
    EXPECT_NE(s.texto.find("VEL_FechaCupom(\"OK\\x1b[2J\\x9b1m\", \"1\") = "), std::string::npos) << s.texto;
    EXPECT_EQ(s.texto.find_first_of("\x1b\x9b"), std::string::npos) << s.texto;
}
