// The trace reader that kt772 rastro and kt772-emu --replay share: every
// line the library writes is read, every damaged one refused by its number,
// a last line cut short left out, CRLF read as LF; nothing throws.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LeRastro.h"
#include "ReproducaoRastro.h"

using namespace kt772rastro;

namespace {

// A trace the library wrote against the virtual printer (a sale, its item
// text in the printer's code page, and a call that failed with a code).
const std::string Real =
    "# kt772 trace 1: process 24334\n"
    "2027-01-02 12:44:41.974 call VEL_AbreSerial(\"/tmp/ktJYsn:9600,n,8,1\")\n"
    "2027-01-02 12:44:41.974 port /tmp/ktJYsn /tmp/ktJYsn\n"
    "2027-01-02 12:44:41.974 return VEL_AbreSerial 1 UltimoErro 0x00000000 0 ms\n"
    "2027-01-02 12:44:41.974 call VEL_LeIdent('1')\n"
    "2027-01-02 12:44:41.974 write 2 1b ec |..|\n"
    "2027-01-02 12:44:42.074 read 100 39 06 4b 54 37 37 32 30 30 30 31 31 2e 32 30 30 30 30 31 4b 54 37 37 32 20 45 "
    "43 46 2d 49 46 20 20 20 20 20 20 20 20 0d |.KT77200011.200001KT772 ECF-IF        .|\n"
    "2027-01-02 12:44:42.174 block 39\n"
    "2027-01-02 12:44:42.174 return VEL_LeIdent 1 UltimoErro 0x00000000 200 ms\n"
    "2027-01-02 12:44:42.174 call VEL_Resposta(buffer, 65536)\n"
    "2027-01-02 12:44:42.174 return VEL_Resposta 39 UltimoErro 0x00000000 0 ms\n"
    "2027-01-02 12:44:42.375 call VEL_Desc1Lin6Dig(\"F\", \"2001\", '0', \"1\", \"450\", \"0\", \"P\\xa4O FRANC\\xa9S\", '1')\n"
    "2027-01-02 12:44:42.375 write 43 1b ca 46 20 32 30 30 31 20 20 30 30 30 30 30 31 30 30 30 30 30 30 30 30 34 35 "
    "30 30 30 30 30 30 50 a4 4f 20 46 52 41 4e 43 a9 53 |..F 2001  0000010000000045000000P.O FRANC.S|\n"
    "2027-01-02 12:44:42.475 read 100 17 06 30 30 31 30 30 30 30 30 30 30 30 30 34 35 30 0d |.001000000000450.|\n"
    "2027-01-02 12:44:42.575 block 17\n"
    "2027-01-02 12:44:42.575 return VEL_Desc1Lin6Dig 1 UltimoErro 0x00000000 200 ms\n"
    "2027-01-02 12:44:42.575 call VEL_Totaliza('0', \"\", '1')\n"
    "2027-01-02 12:44:42.575 return VEL_Totaliza -1 UltimoErro 0x20000014 0 ms\n"
    "2027-01-02 12:44:43.001 call VEL_LeituraX('2')\n"
    "2027-01-02 12:44:43.001 write 2 1b cf |..|\n"
    "2027-01-02 12:44:43.101 fail read errno 5 Input/output error\n"
    "2027-01-02 12:44:43.101 return VEL_LeituraX -1 UltimoErro 0x20000014 100 ms\n";

struct Lido {
    bool ok = false;
    std::vector<Evento> eventos;
    std::string erro, aviso;
};

Lido Le(const std::string& texto)
{
    std::istringstream f(texto);
    Lido l;
    l.ok = LeRastro(f, l.eventos, l.erro, &l.aviso);
    return l;
}

// Every field of every event, to compare two readings.
std::string Resumo(const std::vector<Evento>& eventos)
{
    std::string s;
    for (const Evento& e : eventos) {
        s += std::to_string(int(e.tipo)) + " " + std::to_string(e.linha) + " " + std::to_string(e.instante) + " [" +
             e.nome + "] [" + e.texto + "] " + std::to_string(e.valor) + " " + std::to_string(e.codigo) + " " +
             std::to_string(e.duracao) + " " + std::string(e.bytes.begin(), e.bytes.end()) + "\n";
    }
    return s;
}

std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> v;
    std::istringstream f(texto);
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
}

TEST(TraceReader, ATraceTheLibraryWroteIsReadWhole)
{
    const Lido l = Le(Real);
    ASSERT_TRUE(l.ok) << l.erro;
    EXPECT_EQ(l.aviso, "");
    ASSERT_EQ(l.eventos.size(), Linhas(Real).size() - 1);
    const Evento& chamada = l.eventos[10];
    EXPECT_EQ(chamada.tipo, TipoEvento::Chamada);
    EXPECT_EQ(chamada.nome, "VEL_Desc1Lin6Dig");
    EXPECT_EQ(chamada.texto, "\"F\", \"2001\", '0', \"1\", \"450\", \"0\", \"P\\xa4O FRANC\\xa9S\", '1'");
    EXPECT_EQ(l.eventos[11].bytes.size(), 43u);
    EXPECT_EQ(l.eventos[16].codigo, 0x20000014);
    EXPECT_EQ(l.eventos[19].tipo, TipoEvento::Falha);
    EXPECT_EQ(l.eventos[19].texto, "Input/output error");
}

// Each line after a good header: what it reads as, or the error naming line 2.
TEST(TraceReader, EachDamagedLineIsReadOrRefusedByItsNumber)
{
    const std::string t = "2024-05-02 10:15:00.130 ";
    struct Caso {
        std::string linha;
        std::string erro;   // empty: read
        TipoEvento tipo = TipoEvento::Nota;
    };
    const std::vector<Caso> casos = {
        // A time stamp and the word alone: the library writes this through a port name holding a newline.
        {t + "call", "line 2: malformed call"},
        {t + "call ", "line 2: malformed call"},
        {t + "call (\"x\")", "line 2: malformed call"},
        {t + "call VEL_LeIdent(", "line 2: malformed call"},
        {t + "call VEL_LeIdent)", "line 2: malformed call"},
        {t + "call VEL_Status()", "", TipoEvento::Chamada},
        {t + "return", "line 2: malformed return"},
        {t + "return VEL_Status 1 UltimoErro", "line 2: malformed return"},
        {t + "return VEL_Status 1 Other 0x00000000 0 ms", "line 2: malformed return"},
        {t + "return VEL_Status 99999999999999999999 UltimoErro 0x00000000 0 ms", "line 2: malformed return"},
        {t + "return VEL_Status 1 UltimoErro 0x00000000 0 ms", "", TipoEvento::Retorno},
        {t + "write", "line 2: a write's count does not match its bytes"},
        {t + "write 3 1b 4e |.N|", "line 2: a write's count does not match its bytes"},
        {t + "write 1 1b 4e |.N|", "line 2: a write's count does not match its bytes"},
        {t + "write 2 1b zz |.N|", "line 2: a write's count does not match its bytes"},
        {t + "write -1 |.N|", "line 2: a write's count does not match its bytes"},
        {t + "write 2 1b 4e", "", TipoEvento::Escrita},
        {t + "write 0 ||", "", TipoEvento::Escrita},
        {t + "read", "line 2: a read's count does not match its bytes"},
        {t + "read 100 5 06 31", "line 2: a read's count does not match its bytes"},
        {t + "read 100 1 06 |.|", "", TipoEvento::Leitura},
        {t + "block", "line 2: malformed block"},
        {t + "block 12x", "line 2: malformed block"},
        {t + "block 12" + std::string(1, '\0') + "3", "line 2: malformed block"},
        {t + "block 0x", "line 2: malformed block"},
        {t + "timeout 5000", "line 2: malformed timeout"},
        {t + "timeout 5000 50 polls", "", TipoEvento::TempoEsgotado},
        {t + "fail", "line 2: malformed fail"},
        {t + "fail read errno x", "line 2: malformed fail"},
        {t + "port", "line 2: malformed port"},
        {t + "port COM3", "", TipoEvento::Porta},
        // Nothing after the stamp, and a word a later library may write: kept as notes.
        {t, "", TipoEvento::Nota},
        {t + "connect 127.0.0.1:4000", "", TipoEvento::Nota},
        // The library's stamp when the system cannot tell the local time.
        {"1900-01-00 00:00:00.130 call VEL_Status()", "", TipoEvento::Chamada},
        {"2024-05-02 10:15:00.13 call VEL_Status()", "line 2: no time stamp"},
        {"2024-13-02 10:15:00.130 call VEL_Status()", "line 2: no time stamp"},
        {"2024-05-02 24:15:00.130 call VEL_Status()", "line 2: no time stamp"},
        {"2024-05-02 10:75:00.130 call VEL_Status()", "line 2: no time stamp"},
        {"2024-05-02T10:15:00.130 call VEL_Status()", "line 2: no time stamp"},
        {"2024", "line 2: no time stamp"},
    };
    for (const Caso& c : casos) {
        Lido l;
        ASSERT_NO_THROW(l = Le("# kt772 trace 1: process 1\n" + c.linha + "\n")) << c.linha;
        EXPECT_EQ(l.ok, c.erro.empty()) << c.linha;
        EXPECT_EQ(l.erro, c.erro) << c.linha;
        if (c.erro.empty() && l.ok) {
            ASSERT_EQ(l.eventos.size(), 1u) << c.linha;
            EXPECT_EQ(l.eventos[0].tipo, c.tipo) << c.linha;
            EXPECT_EQ(l.eventos[0].linha, 2u) << c.linha;
        }
    }
}

// Every line of a real trace cut at every byte, as a whole line of its own:
// read or refused by its number, never an exception.
TEST(TraceReader, EveryPrefixOfEveryLineIsReadOrRefused)
{
    const std::vector<std::string> linhas = Linhas(Real);
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        for (std::size_t n = 0; n <= linhas[i].size(); ++n) {
            const std::string linha = linhas[i].substr(0, n);
            Lido l;
            ASSERT_NO_THROW(l = Le(linhas[0] + "\n" + linha + "\n")) << linha;
            if (!l.ok) {
                EXPECT_EQ(l.erro.rfind("line 2: ", 0), 0u) << linha << ": " << l.erro;
            }
        }
    }
}

// CRLF line ends (a trace copied through a Windows editor or mail) read as LF.
TEST(TraceReader, CrlfLineEndsReadAsLf)
{
    std::string crlf;
    for (const std::string& l : Linhas(Real)) crlf += l + "\r\n";
    const Lido lf = Le(Real), dos = Le(crlf);
    ASSERT_TRUE(lf.ok) << lf.erro;
    ASSERT_TRUE(dos.ok) << dos.erro;
    EXPECT_EQ(Resumo(dos.eventos), Resumo(lf.eventos));

    // The replay's exchanges too.
    std::vector<kt772emu::Troca> a, b;
    std::string erro;
    std::istringstream fa(Real), fb(crlf);
    ASSERT_TRUE(kt772emu::CarregaRastro(fa, a, erro)) << erro;
    ASSERT_TRUE(kt772emu::CarregaRastro(fb, b, erro)) << erro;
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i].quadro, a[i].quadro);
        ASSERT_EQ(b[i].acoes.size(), a[i].acoes.size());
        for (std::size_t k = 0; k < a[i].acoes.size(); ++k) EXPECT_EQ(b[i].acoes[k].bytes, a[i].acoes[k].bytes);
    }
}

// A disk that filled up cut the last line anywhere: the lines before it are
// read, the cut one is named and left out (even where what is left of it
// would read, as a return whose code lost its last digits).
TEST(TraceReader, ALastLineCutShortIsNamedAndTheRestKept)
{
    const std::vector<std::string> linhas = Linhas(Real);
    const std::string inteiro = Real.substr(0, Real.size() - linhas.back().size() - 1);
    const Lido antes = Le(inteiro);
    ASSERT_TRUE(antes.ok) << antes.erro;
    const std::string aviso = "line " + std::to_string(linhas.size()) + " is cut short (the trace ends inside it): left out";
    for (std::size_t n = 1; n < linhas.back().size(); ++n) {
        for (const char* fim : {"", "\r"}) {
            const std::string cortado = inteiro + linhas.back().substr(0, n) + fim;
            const Lido l = Le(cortado);
            ASSERT_TRUE(l.ok) << n << ": " << l.erro;
            EXPECT_EQ(l.aviso, aviso) << n;
            EXPECT_EQ(Resumo(l.eventos), Resumo(antes.eventos)) << n;
        }
    }
    // The replay keeps the exchanges before the cut and names it.
    std::vector<kt772emu::Troca> trocas;
    std::string erro, avisoReplay;
    std::istringstream f(inteiro + linhas.back().substr(0, 20));
    ASSERT_TRUE(kt772emu::CarregaRastro(f, trocas, erro, &avisoReplay)) << erro;
    EXPECT_EQ(avisoReplay, aviso);
    EXPECT_EQ(trocas.size(), 3u);
    // A whole trace names nothing.
    EXPECT_EQ(Le(Real).aviso, "");
}

} // namespace
