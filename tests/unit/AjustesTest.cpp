// The settings: the INI reader, the two sources and their order, port names.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "link/Ajustes.h"
#include "link/Ini.h"
#include "link/platform/Ambiente.h"
#include "link/platform/NomePorta.h"

namespace kt772 {
namespace {

// ---- The INI reader ----------------------------------------------------------

struct CasoIni {
    const char* nome;
    // A std::string rather than a C string, so that a case can hold a NUL byte in the middle of
    // its text.
    std::string texto;
    // "section/key=value" for each entry, in file order
    std::vector<std::string> entradas;
    std::vector<unsigned> ignoradas;  // line numbers
};

// By name: gtest would otherwise print the case's bytes, the strings' unused
// storage included.
void PrintTo(const CasoIni& c, std::ostream* os) { *os << c.nome; }

// Flattens an entry to one string, so that a failed comparison shows readable text. An entry with
// no section starts with the slash: "/k=v".
std::string Entrada(const EntradaIni& e) { return e.secao + "/" + e.chave + "=" + e.valor; }

const CasoIni CasosIni[] = {
    {"Empty", "", {}, {}},
    {"SectionsAndKeys", "[rastro]\narquivo=/tmp/t\n[portas]\nCOM3=/dev/x\n",
     {"rastro/arquivo=/tmp/t", "portas/COM3=/dev/x"}, {}},
    {"BlanksAroundEverything", "  [ rastro ]  \n\t arquivo \t=  /tmp/a b  \n", {"rastro/arquivo=/tmp/a b"}, {}},
    {"CommentsAndBlankLines", "; one\n# two\n\n   \n[s]\n  ; three\nk=v ; kept, as Windows does\n",
     {"s/k=v ; kept, as Windows does"}, {}},
    {"HeaderWithComment", "[s] ; note\nk=v\n", {"s/k=v"}, {}},
    {"CrLf", "[s]\r\nk=v\r\nj=w", {"s/k=v", "s/j=w"}, {}},
    {"ByteOrderMark", "\xEF\xBB\xBF[s]\nk=v\n", {"s/k=v"}, {}},
    {"BomOnlyAtTheStart", "[s]\n\xEF\xBB\xBFk=v\n", {"s/\xEF\xBB\xBFk=v"}, {}},
    {"QuotesTakenOff", "[s]\nk=\"  spaced  \"\nj=\"half\n", {"s/k=  spaced  ", "s/j=\"half"}, {}},
    {"EmptyValue", "[s]\nk=\n", {"s/k="}, {}},
    {"EqualsInValue", "[s]\nk=a=b\n", {"s/k=a=b"}, {}},
    {"KeyBeforeAnySection", "k=v\n[s]\n", {"/k=v"}, {}},
    {"DuplicateKeysAllKept", "[s]\nk=1\nK=2\n", {"s/k=1", "s/K=2"}, {}},
    {"NotKeyValue", "[s]\ngarbage\nk=v\n", {"s/k=v"}, {2}},
    {"NoKey", "[s]\n=v\n", {}, {2}},
    {"MalformedHeaders", "[s\n[]\n[a] b\n", {}, {1, 2, 3}},
    {"KeysUnderBadHeaderSkipped", "[bad\nk=v\n[good]\nj=w\n", {"good/j=w"}, {1, 2}},
    {"OverlongLine", "[s]\nk=" + std::string(MaximoLinhaIni, 'x') + "\nj=w\n", {"s/j=w"}, {2}},
    {"LongestLineKept", "[s]\nk=" + std::string(MaximoLinhaIni - 2, 'x') + "\n",
     {"s/k=" + std::string(MaximoLinhaIni - 2, 'x')}, {}},
    {"NulByte", std::string("[s]\nk=/dev/a\0b\nj=w\n", 19), {"s/j=w"}, {2}},
    {"NoFinalNewline", "[s]\nk=v", {"s/k=v"}, {}},
};

class IniFile : public ::testing::TestWithParam<CasoIni> {};

// Whole lists are compared, so an extra entry, a lost one or a changed order fails as surely as a
// wrong value. Skipped lines are counted from 1, blank lines and comments included in the count.
TEST_P(IniFile, ReadsEntriesAndNamesSkippedLines)
{
    const CasoIni& c = GetParam();
    const kt772::Ini ini = InterpretaIni(c.texto);
    std::vector<std::string> entradas;
    for (const EntradaIni& e : ini.entradas) entradas.push_back(Entrada(e));
    EXPECT_EQ(entradas, c.entradas);
    std::vector<unsigned> ignoradas;
    for (const LinhaIgnorada& l : ini.ignoradas) ignoradas.push_back(l.linha);
    EXPECT_EQ(ignoradas, c.ignoradas);
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IniFile, ::testing::ValuesIn(CasosIni),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(IniLookup, FirstOccurrenceWinsWithoutCase)
{
    const kt772::Ini ini = InterpretaIni("[Portas]\ncom3=/dev/a\nCOM3=/dev/b\n[PORTAS]\nCom3=/dev/c\n");
    const EntradaIni* e = ini.procura("portas", "COM3");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->valor, "/dev/a");
    EXPECT_EQ(e->linha, 2u);
    EXPECT_EQ(ini.procura("portas", "COM4"), nullptr);
    EXPECT_EQ(ini.procura("rastro", "com3"), nullptr);
}

// ---- The two sources -----------------------------------------------------------

// An environment and a folder with (or without) a settings file.
struct Fontes {
    std::map<std::string, std::string> ambiente;
    const char* ini = nullptr;  // nullptr: no file
    const char* recusa = "";    // with no file: why it was refused ("" none there)

    // Runs MontaAjustes against this object instead of the real environment and disk. The two
    // callbacks capture this, so the object must live until the call returns; a temporary, as in
    // Fontes{...}.monta(), does, because it lasts to the end of the full expression.
    Ajustes monta() const
    {
        FontesAjustes f;
        // The result tells an unset variable (false) from one set to an empty value (true, with
        // valor empty).
        f.ambiente = [this](const char* nome, std::string& valor) {
            const auto i = ambiente.find(nome);
            if (i == ambiente.end()) return false;
            valor = i->second;
            return true;
        };
        f.pastaIni = "/opt/pdv/";
        // Stands in for the disk read. With no text it returns false, and motivo then separates
        // the two reasons: empty means no file is there, anything else is why the file was
        // refused. The path check also pins how folder and file name are joined, so every test
        // that reads settings covers it.
        f.leArquivo = [this](const std::string& caminho, std::string& texto, std::string& motivo) {
            EXPECT_EQ(caminho, "/opt/pdv/KT772_32.ini");
            motivo = ini == nullptr ? recusa : "";
            if (ini == nullptr) return false;
            texto = ini;
            return true;
        };
        return MontaAjustes(f);
    }
};

using Ambiente = std::map<std::string, std::string>;

Ajustes Monta(Ambiente ambiente, const char* ini = nullptr)
{
    return Fontes{std::move(ambiente), ini}.monta();
}

// With neither variables nor a file, tracing has no target, no port is mapped and nothing is
// reported. The size limit still has its default, 8 * 1024 * 1024 = 8388608 bytes.
TEST(Settings, NothingGivenMeansNothingOn)
{
    const Ajustes a = Fontes{}.monta();
    EXPECT_EQ(a.arquivoRastro, "");
    EXPECT_EQ(a.maximoRastro, 8u * 1024 * 1024);
    EXPECT_TRUE(a.portas.empty());
    EXPECT_EQ(a.arquivoLido, "");
    EXPECT_TRUE(a.ignorados.empty());
}

// Port keys match without regard to case, so "com256" is found as port 256, the highest number.
// The device is stored as written: "ttyUSB1" gets no "/dev/" here. A port with no line gives
// nullptr, not an empty string.
TEST(Settings, FileBesideTheLibrary)
{
    const Ajustes a = Fontes{{}, "[rastro]\narquivo=/var/log/t.txt\nmaximo=1000\n"
                                 "[portas]\nCOM3=/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0\n"
                                 "com256=ttyUSB1\n"}
                         .monta();
    EXPECT_EQ(a.arquivoLido, "/opt/pdv/KT772_32.ini");
    EXPECT_EQ(a.arquivoRastro, "/var/log/t.txt");
    EXPECT_EQ(a.maximoRastro, 1000u);
    ASSERT_NE(a.porta(3), nullptr);
    EXPECT_EQ(*a.porta(3), "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    ASSERT_NE(a.porta(256), nullptr);
    EXPECT_EQ(*a.porta(256), "ttyUSB1");
    EXPECT_EQ(a.porta(1), nullptr);
    EXPECT_TRUE(a.ignorados.empty());
}

TEST(Settings, RelativeTracePathIsTakenFromTheFilesFolder)
{
    EXPECT_EQ(Monta({}, "[rastro]\narquivo=logs/t.txt\n").arquivoRastro, "/opt/pdv/logs/t.txt");
    // A path that starts with a drive letter counts as absolute on this platform too, so the
    // folder is not put before it.
    EXPECT_EQ(Monta({}, "[rastro]\narquivo=C:\\pdv\\t.txt\n").arquivoRastro, "C:\\pdv\\t.txt");
}

// Precedence is settled key by key, not source by source. The variables replace arquivo and COM3,
// while maximo and COM4, which have no variable here, still come from the file.
TEST(Settings, EachVariableWinsOverTheFileForItsKeyOnly)
{
    const Ajustes a = Fontes{{{"KT772_RASTRO", "/env/t"}, {"KT772_COM3", "/dev/env3"}},
                             "[rastro]\narquivo=/file/t\nmaximo=5000\n[portas]\nCOM3=/dev/file3\nCOM4=/dev/file4\n"}
                          .monta();
    EXPECT_EQ(a.arquivoRastro, "/env/t");
    EXPECT_EQ(a.maximoRastro, 5000u);
    EXPECT_EQ(*a.porta(3), "/dev/env3");
    EXPECT_EQ(*a.porta(4), "/dev/file4");
}

// kt772 config names the source of each setting in force.
TEST(Settings, EachSettingNamesWhereItCameFrom)
{
    const Ajustes a = Fontes{{{"KT772_RASTRO", "/env/t"}, {"KT772_COM3", "/dev/env3"}},
                             "[rastro]\narquivo=/file/t\nmaximo=5000\n[portas]\nCOM3=/dev/file3\nCOM4=/dev/file4\n"
                             "COM4=/dev/other\n"}
                          .monta();
    EXPECT_EQ(a.origens, (std::map<std::string, std::string>{{"arquivo", "KT772_RASTRO"},
                                                             {"maximo", "KT772_32.ini:3"},
                                                             {"COM3", "KT772_COM3"},
                                                             {"COM4", "KT772_32.ini:6"}}));
    // A default has none; nor has a value that was skipped, which leaves the default.
    EXPECT_TRUE(Fontes{}.monta().origens.empty());
    EXPECT_TRUE(Monta({{"KT772_RASTRO_MAXIMO", "x"}}, "[rastro]\nmaximo=0\n").origens.empty());
    EXPECT_EQ(Monta({{"KT772_RASTRO_MAXIMO", "x"}}, "[rastro]\nmaximo=7\n").origens.at("maximo"), "KT772_32.ini:2");
    // Reattaching: the variable over the file, else the first usable line.
    EXPECT_EQ(Monta({{"KT772_RELIGAR", "1"}}, "[porta]\nreligar=nao\n").origens.at("religar"), "KT772_RELIGAR");
    EXPECT_EQ(Monta({}, "[porta]\nreligar=talvez\nreligar=sim\nreligar=nao\n").origens.at("religar"), "KT772_32.ini:3");
}

// Ports 1 and 256 are the ends of the accepted range. The variables for 0 and 257 lie just outside
// it and must leave no entry in the map.
TEST(Settings, VariablesAloneWithoutAFile)
{
    const Ajustes a = Fontes{{{"KT772_RASTRO", "t.txt"}, {"KT772_RASTRO_MAXIMO", "4096"}, {"KT772_COM1", "/dev/pts/7"},
                              {"KT772_COM256", "/x"}, {"KT772_COM257", "/y"}, {"KT772_COM0", "/z"}}}
                          .monta();
    EXPECT_EQ(a.arquivoRastro, "t.txt");  // the working folder's, as any path in a variable
    EXPECT_EQ(a.maximoRastro, 4096u);
    EXPECT_EQ(a.portas, (std::map<unsigned, std::string>{{1, "/dev/pts/7"}, {256, "/x"}}));
}

TEST(Settings, UnusableValuesAreSkippedAndNamed)
{
    const Ajustes a = Fontes{{{"KT772_RASTRO_MAXIMO", "8M"}},
                             "[rastro]\nmaximo=-1\ncor=azul\n[portas]\nCOM0=/dev/a\nLPT1=/dev/b\nCOM2=\nCOM5=/dev/c\n"
                             "[outra]\nk=v\nlixo\n"}
                          .monta();
    EXPECT_EQ(a.maximoRastro, 8388608u);  // the documented 8 MiB
    EXPECT_EQ(a.portas, (std::map<unsigned, std::string>{{5, "/dev/c"}}));
    EXPECT_EQ(a.ignorados, (std::vector<std::string>{
                               "KT772_32.ini:11: not a key=value line",
                               "KT772_RASTRO_MAXIMO: not a number of bytes",
                               "KT772_32.ini:2: maximo is not a number of bytes",
                               "KT772_32.ini:3: unknown key",
                               "KT772_32.ini:5: not a port name COM1 to COM256",
                               "KT772_32.ini:6: not a port name COM1 to COM256",
                               "KT772_32.ini:7: no device for the port",
                               "KT772_32.ini:10: outside the sections [rastro], [portas] and [porta]",
                           }));
}

TEST(Settings, FileOverOneMebibyteIsNotReadAndIsNamed)
{
    const std::string entradas = "[portas]\nCOM3=/dev/grande\n";
    // Pads the 26 bytes of entries with newlines to exactly 1048576 bytes, the largest size still
    // read. Blank lines are not reported, so ignorados stays empty.
    std::string noLimite = entradas + std::string((1u << 20) - entradas.size(), '\n');
    const Ajustes lido = Fontes{{}, noLimite.c_str()}.monta();
    EXPECT_EQ(lido.arquivoLido, "/opt/pdv/KT772_32.ini");
    ASSERT_NE(lido.porta(3), nullptr);
    EXPECT_TRUE(lido.ignorados.empty());

    // One more byte, 1048577, crosses the limit. Fontes keeps only a pointer to the text and the
    // append may move the buffer, so c_str() is taken again below.
    noLimite += '\n';
    const Ajustes grande = Fontes{{{"KT772_RASTRO", "/env/t"}}, noLimite.c_str()}.monta();
    EXPECT_EQ(grande.arquivoLido, "");
    EXPECT_EQ(grande.porta(3), nullptr);
    EXPECT_EQ(grande.arquivoRastro, "/env/t") << "the variables still count";
    EXPECT_EQ(grande.ignorados, std::vector<std::string>{"KT772_32.ini: larger than 1 MiB, not read"});
}

TEST(Settings, RefusedFileIsNotReadAndIsNamed)
{
    Fontes f{{{"KT772_RASTRO", "/env/t"}}, nullptr, "refused: symbolic link"};
    const Ajustes a = f.monta();
    EXPECT_EQ(a.arquivoLido, "");
    EXPECT_EQ(a.arquivoRecusado, "/opt/pdv/KT772_32.ini");
    EXPECT_EQ(a.motivoRecusa, "refused: symbolic link");
    EXPECT_EQ(a.arquivoRastro, "/env/t") << "the variables still count";
    EXPECT_EQ(a.ignorados, std::vector<std::string>{"KT772_32.ini: refused: symbolic link, not read"});

    // The same object, still without a file, now gives no reason. That alone turns the refusal
    // into plain absence, which is not reported.
    f.recusa = "";
    const Ajustes nenhum = f.monta();
    EXPECT_EQ(nenhum.arquivoRecusado, "");
    EXPECT_TRUE(nenhum.ignorados.empty()) << "no file is normal";
}

TEST(Settings, ZeroOrHugeMaximumKeepsTheDefault)
{
    EXPECT_EQ(Monta({{"KT772_RASTRO_MAXIMO", "0"}}).maximoRastro, 8388608u);
    // Twenty nines exceed the largest 64-bit unsigned value, 18446744073709551615, so the number
    // must be rejected rather than wrapped or cut to fit. The default then stays, as it does for
    // 0.
    EXPECT_EQ(Monta({{"KT772_RASTRO_MAXIMO", "99999999999999999999"}}).maximoRastro, 8388608u);
    EXPECT_EQ(Monta({{"KT772_RASTRO_MAXIMO", "1"}}).maximoRastro, 1u);
}

// ---- The settings file on disk --------------------------------------------------

// What may stand where the settings file is looked for. Installed by the
// system and readable by all is normal; a link, a FIFO (whose open would
// block the first call), another user's file or one others may change is
// not read.
struct CasoArquivoAjustes {
    const char* nome;
    // Makes the file at a; false: the case cannot be made here.
    std::function<bool(const std::string& pasta, const std::string& a)> prepara;
    const char* motivo;  // nullptr: read; "": none there
};

void PrintTo(const CasoArquivoAjustes& c, std::ostream* s) { *s << c.nome; }

const char* const TextoAjustes = "[portas]\nCOM3=/dev/x\n";

// Writes the sample settings at a, then sets mode and owner. Returns false when any step fails,
// which makes the test skip the case instead of failing it.
bool CriaAjustes(const std::string& a, mode_t modo, uid_t dono = geteuid(), gid_t grupo = getegid())
{
    const int fd = open(a.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::size_t n = std::strlen(TextoAjustes);
    const bool escrito = write(fd, TextoAjustes, n) == static_cast<ssize_t>(n);
    close(fd);
    // The mode is set by chmod because the umask would cut the one given to open: under umask 022,
    // 0664 would become 0644 and the group-writable cases would test nothing.
    if (!escrito || chmod(a.c_str(), modo) != 0) return false;
    // chown is called only when the owner or group differs from the process's own, so ordinary
    // cases need no privilege.
    return (dono == geteuid() && grupo == getegid()) || chown(a.c_str(), dono, grupo) == 0;
}

// Each refused file breaks one rule and is otherwise acceptable, so the reason returned can only
// come from that rule. Group write is judged by whose group it is: mode 0664 is read with the
// process's own group and refused with another. Cases that need a file of another owner or group,
// or one of the system's, can be made only as root and are skipped otherwise.
const CasoArquivoAjustes CasosArquivoAjustes[] = {
    {"OwnReadableByAll", [](const std::string&, const std::string& a) { return CriaAjustes(a, 0644); }, nullptr},
    {"OwnPrivate", [](const std::string&, const std::string& a) { return CriaAjustes(a, 0600); }, nullptr},
    {"WritableByTheUsersOwnGroup", [](const std::string&, const std::string& a) { return CriaAjustes(a, 0664); },
     nullptr},
    {"SystemsReadableByAll", [](const std::string&, const std::string& a) {
         return geteuid() == 0 && CriaAjustes(a, 0644, 0, 0);
     }, nullptr},
    {"Missing", [](const std::string&, const std::string&) { return true; }, ""},
    {"LinkToAFile", [](const std::string& p, const std::string& a) {
         // The target is a file that would be read if named directly, so the link itself is what
         // gets refused.
         return CriaAjustes(p + "alvo", 0644) && symlink((p + "alvo").c_str(), a.c_str()) == 0;
     }, "refused: symbolic link"},
    {"FifoWithoutWriter", [](const std::string&, const std::string& a) { return mkfifo(a.c_str(), 0644) == 0; },
     "refused: not a regular file"},
    {"Folder", [](const std::string&, const std::string& a) { return mkdir(a.c_str(), 0755) == 0; },
     "refused: not a regular file"},
    {"WritableByOthers", [](const std::string&, const std::string& a) { return CriaAjustes(a, 0646); },
     "refused: writable by group or others"},
    {"WritableByAnotherGroup", [](const std::string&, const std::string& a) {
         // If the process already ran in group 65534, the file would belong to its own group and
         // be accepted, so the case is not made then.
         return getegid() != 65534 && geteuid() == 0 && CriaAjustes(a, 0664, geteuid(), 65534);
     }, "refused: writable by group or others"},
    {"AnotherUsers", [](const std::string&, const std::string& a) {
         return geteuid() == 0 && CriaAjustes(a, 0644, 65534, 65534);
     }, "refused: owned by another user"},
};

class SettingsFileOnDisk : public ::testing::TestWithParam<CasoArquivoAjustes> {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X's in place, so it needs the string's own
        // writable buffer. Each case gets a fresh folder and cannot meet a file left by another.
        std::string modelo = ::testing::TempDir() + "kt772ajustesXXXXXX";
        ASSERT_NE(mkdtemp(modelo.data()), nullptr) << std::strerror(errno);
        // The closing slash matters: the test and the cases append file names to pasta directly.
        pasta = modelo + "/";
    }
    // remove_all deletes a symbolic link itself without following it, and also copes with the
    // cases that leave a folder or a FIFO.
    void TearDown() override { std::filesystem::remove_all(pasta); }
    std::string pasta;
};

TEST_P(SettingsFileOnDisk, ReadOnlyWhenNoOneElseCouldHaveMadeIt)
{
    const CasoArquivoAjustes& c = GetParam();
    const std::string a = pasta + NomeArquivoAjustes;
    if (!c.prepara(pasta, a)) GTEST_SKIP() << "cannot be made here: " << std::strerror(errno);
    alarm(20);  // a blocking open would hang here
    // texto starts with a marker, so that a refused read which still wrote part of the file, or
    // cleared the string, shows.
    std::string texto = "before", motivo;
    const bool lido = LeArquivoAjustes(a.c_str(), 1 << 20, texto, motivo);
    // Cancels the timer; left running, its signal would end the whole test program during some
    // later test.
    alarm(0);
    if (c.motivo == nullptr) {
        EXPECT_TRUE(lido) << motivo;
        EXPECT_EQ(texto, TextoAjustes);
        EXPECT_EQ(motivo, "");
    } else {
        // The Missing case comes here too: nothing was made, so the read fails with an empty
        // reason, while a refusal must give its exact text.
        EXPECT_FALSE(lido);
        EXPECT_EQ(texto, "before") << "nothing of it may be used";
        EXPECT_EQ(motivo, c.motivo);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileOnDisk, ::testing::ValuesIn(CasosArquivoAjustes),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- Port names ---------------------------------------------------------------

struct CasoNome {
    const char* nome;
    // 0 means that the name is not one of COM1 to COM256.
    unsigned com;
    const char* caminho;
};

// COM numbers start at 1 and ttyS numbers at 0, so COM10 becomes /dev/ttyS9. Anything not exactly
// COM1 to COM256, such as COM01 with its leading zero or COM257, is treated as a device name and
// gets "/dev/" in front. A name that contains a slash is already a path and stays as it is, even a
// relative one like "pts/3".
const CasoNome CasosNome[] = {
    {"COM1", 1, "/dev/ttyS0"},
    {"com3", 3, "/dev/ttyS2"},
    {"CoM10", 10, "/dev/ttyS9"},
    {"COM256", 256, "/dev/ttyS255"},
    {"COM257", 0, "/dev/COM257"},
    {"COM0", 0, "/dev/COM0"},
    {"COM01", 0, "/dev/COM01"},
    {"COM", 0, "/dev/COM"},
    {"COM1a", 0, "/dev/COM1a"},
    {"COM1000", 0, "/dev/COM1000"},
    {"ttyUSB0", 0, "/dev/ttyUSB0"},
    {"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", 0,
     "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
    {"./ttyUSB0", 0, "./ttyUSB0"},
    {"pts/3", 0, "pts/3"},
};

class ComPortName : public ::testing::TestWithParam<CasoNome> {};

TEST_P(ComPortName, ComNumberAndPosixDevice)
{
    EXPECT_EQ(NumeroCom(GetParam().nome), GetParam().com);
    EXPECT_EQ(CaminhoPosix(GetParam().nome), GetParam().caminho);
}

// Port names hold characters a test name may not, so each becomes an underscore, and the index
// keeps shortened or similar names apart: "./ttyUSB0", the thirteenth case, becomes
// "__ttyUSB0_12".
INSTANTIATE_TEST_SUITE_P(Cases, ComPortName, ::testing::ValuesIn(CasosNome), [](const auto& i) {
    std::string n;
    for (char c : std::string(i.param.nome).substr(0, 24)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n + "_" + std::to_string(i.index);
});

TEST(Settings, ReattachingIsOffUnlessAskedFor)
{
    struct Caso {
        std::map<std::string, std::string> ambiente;
        const char* ini;
        bool religar;
        std::vector<std::string> ignorados;
    };
    // The file takes sim, nao or 1 in these cases, in either case of letters, while the variable's
    // message admits only 1 or 0. An unusable variable is reported and the file then decides; an
    // unusable line in the file is reported and leaves reattaching off. A later duplicate that
    // loses to a usable first line is not reported.
    const Caso casos[] = {
        {{}, nullptr, false, {}},
        {{}, "[porta]\nreligar = sim\n", true, {}},
        {{}, "[PORTA]\nReligar = NAO\nreligar = sim\n", false, {}},   // the first line wins
        {{{"KT772_RELIGAR", "1"}}, nullptr, true, {}},
        {{{"KT772_RELIGAR", "0"}}, "[porta]\nreligar = sim\n", false, {}},   // the variable wins
        {{{"KT772_RELIGAR", "talvez"}}, "[porta]\nreligar = 1\n", true, {"KT772_RELIGAR: not 1 or 0"}},
        {{}, "[porta]\nreligar = sempre\nvelocidade = 9600\n", false,
         {"KT772_32.ini:2: religar is not sim or nao", "KT772_32.ini:3: unknown key"}},
    };
    for (const Caso& c : casos) {
        const Ajustes a = Fontes{c.ambiente, c.ini}.monta();
        // The file's text is added to the message because all cases share this loop. A null ini is
        // replaced first, since it cannot be streamed as a string.
        EXPECT_EQ(a.religar, c.religar) << (c.ini ? c.ini : "(no file)");
        EXPECT_EQ(a.ignorados, c.ignorados) << (c.ini ? c.ini : "(no file)");
    }
}

} // namespace
} // namespace kt772
