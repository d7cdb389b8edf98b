// The library against the virtual printer: whole documents, reports, queries
// and the summary map, through the real POSIX backend.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>

#include "Emulador.h"

using namespace kt772e2e;

namespace {

class VirtualPrinter : public WithPrinter {
protected:
    std::vector<std::string> Opcoes() const override { return {"--tape", Bobina()}; }
    std::string Bobina() const { return "/tmp/kt" + std::to_string(getpid()) + ".bobina"; }
    void TearDown() override
    {
        WithPrinter::TearDown();
        unlink(Bobina().c_str());
    }
    std::string Impresso() const
    {
        std::ifstream f(Bobina());
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // One call's single reply block.
    std::string Resposta()
    {
        auto b = Blocos();
        return b.size() == 1 ? b[0] : std::string("<" + std::to_string(b.size()) + " blocks>");
    }
};

} // namespace

TEST_F(VirtualPrinter, WholeReceiptReachesThePaper)
{
    ASSERT_EQ(VEL_AbreCupomFiscal('1'), 1);
    EXPECT_EQ(Resposta(), "\x06" "000001\r");
    ASSERT_EQ(VEL_Desc1Lin6Dig("F", "7891", '0', "2", "250", "0", "PAO FRANCES", '1'), 1);
    EXPECT_EQ(Resposta(), "\x06" "001000000000500\r");
    ASSERT_EQ(VEL_DescPreUn3d("I", "7896004000014", '0', "0,75", "12990", "0", "KG", "QUEIJO MINAS", '1'), 1);
    EXPECT_EQ(Resposta(), "\x06" "002000000000974\r");
    ASSERT_EQ(VEL_Totaliza('1', "74", '1'), 1);
    EXPECT_EQ(Resposta(), "\x06" "000000001400\r");
    ASSERT_EQ(VEL_DescFormPag('A', "2000", "", '1'), 1);
    EXPECT_EQ(Resposta(), "\x06" "000000000000000000000600\r");
    ASSERT_EQ(VEL_FechaCupom("VOLTE SEMPRE", '1'), 1);
    EXPECT_EQ(Resposta(), "\x06" "000001\r");
    // Out of order: the printer refuses, it does not stay silent.
    ASSERT_EQ(VEL_Desc1Lin6Dig("F", "7891", '0', "1", "250", "0", "PAO FRANCES", '1'), 1);
    EXPECT_EQ(Resposta(), "\x15" "03 NO RECEIPT OPEN\r");

    const std::string papel = Impresso();
    EXPECT_NE(papel.find("QUEIJO MINAS"), std::string::npos) << papel;
    EXPECT_NE(papel.find("TROCO"), std::string::npos) << papel;
    EXPECT_NE(papel.find("VOLTE SEMPRE"), std::string::npos) << papel;
}

TEST_F(VirtualPrinter, LeituraXComesInSeveralBlocksUpToTheMark)
{
    ASSERT_EQ(VEL_LeituraX('2'), 1);
    const auto blocos = Blocos();
    ASSERT_GE(blocos.size(), 2u);
    EXPECT_EQ(blocos.front()[0], '\x06');
    EXPECT_EQ(blocos.back().substr(blocos.back().size() - 2), "\xFF\r");
    for (std::size_t i = 0; i + 1 < blocos.size(); ++i) EXPECT_EQ(blocos[i].find("\xFF\r"), std::string::npos);
    EXPECT_NE(Impresso().find("LEITURA X"), std::string::npos);
}

TEST_F(VirtualPrinter, FiscalMemoryReadingWaits)
{
    // Types '0' to '3' go out with mode '2' whatever the caller gave: the long reply is collected.
    ASSERT_EQ(VEL_LeMF('1', "1", "9999", '0'), 1);
    const auto blocos = Blocos();
    ASSERT_FALSE(blocos.empty());
    EXPECT_NE(blocos.back().find("TOTAL DO PERIODO"), std::string::npos);
    EXPECT_EQ(blocos.back().substr(blocos.back().size() - 2), "\xFF\r");
}

TEST_F(VirtualPrinter, ReducaoZEntersTheFiscalMemoryByDate)
{
    ASSERT_EQ(VEL_ReducaoZ("221226235900", '2'), 1);
    auto z = Blocos();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.back().substr(z.back().size() - 2), "\xFF\r");
    // Type '0': a range of dates, collected as a long reply.
    ASSERT_EQ(VEL_LeMF('0', "011226", "311226", '1'), 1);
    const auto l = Blocos();
    ASSERT_FALSE(l.empty());
    std::string texto;
    for (const std::string& b : l) texto += b;
    EXPECT_NE(texto.find("DE 01/12/26"), std::string::npos) << texto;
    EXPECT_NE(texto.find("CRZ 0001"), std::string::npos) << texto;
}

TEST_F(VirtualPrinter, QueriesAnswerOneBlock)
{
    ASSERT_EQ(VEL_LeIdent('1'), 1);
    const std::string ident = Resposta();
    ASSERT_GE(ident.size(), 18u);
    EXPECT_EQ(ident.substr(10, 4), "1.20");
    EXPECT_EQ(ident.substr(14, 4), "0001");
    ASSERT_EQ(VEL_LeStatus('1'), 1);
    EXPECT_EQ(Resposta(), "\x06" "00\r");
    ASSERT_EQ(VEL_LeBlocoMF("1a", '1'), 1);
    const std::string bloco = Resposta();
    ASSERT_EQ(bloco.size(), 262u);
    EXPECT_EQ(bloco.substr(1, 4), "001a");
}

namespace {

const char Recusa[] = "Comando n\xE3o suportado para esta vers\xE3o de IF";

class Mapa : public WithPrinter {
protected:
    // Programs the owner and a rate, then builds the map; returns its block.
    std::string Monta(int32_t esperado = 1)
    {
        Blocos();
        EXPECT_EQ(VEL_MontaMapaResumo(), esperado);
        auto b = Blocos();
        EXPECT_EQ(b.size(), 1u);
        return b.empty() ? std::string() : b[0];
    }
    void Programa()
    {
        ASSERT_EQ(VEL_CargaAliquota('T', "17,00", '1'), 1);
        ASSERT_EQ(VEL_GravaProprietario("011226", "MERCADO BOM PRECO", "RUA A, 1", '1'), 1);
    }
};

class SummaryMap110 : public Mapa {
    std::vector<std::string> Opcoes() const override { return {"--firmware", "1.10", "--number", "0042", "--clock", "150326080000"}; }
};
class SummaryMap120 : public Mapa {
    std::vector<std::string> Opcoes() const override { return {"--firmware", "1.20", "--clock", "311226120000"}; }
};
class SummaryMapOtherVersion : public Mapa {
    std::vector<std::string> Opcoes() const override { return {"--firmware", "1.11"}; }
};

void ConfereRegistro(const std::string& r)
{
    ASSERT_EQ(r.size(), 690u);
    EXPECT_EQ(r.substr(8, 19), "PADARIA P\xC3O DOURADO");   // cliché cleaned, accents in Latin-1
    EXPECT_EQ(r.substr(152, 17), "MERCADO BOM PRECO");
    EXPECT_EQ(r.substr(200, 8), "RUA A, 1");
    EXPECT_EQ(r.substr(252, 4), "0001");                     // no reduction yet, plus one
    EXPECT_EQ(r.substr(271, 23), "T17,00%=000000000000,00");
    EXPECT_EQ(r.substr(294, 23), std::string(23, ' '));
    EXPECT_EQ(r.substr(639, 17), "I=000000000000,00");
}

} // namespace

TEST_F(SummaryMap110, ReadsDateAndOwnerFromTheMemories)
{
    Programa();
    const std::string r = Monta();
    ConfereRegistro(r);
    EXPECT_EQ(r.substr(0, 8), "15032026");   // from the packed BCD of the working memory
    EXPECT_EQ(r.substr(248, 4), "0042");
}

TEST_F(SummaryMap120, ReadsDateAndOwnerFromTheQueries)
{
    Programa();
    const std::string r = Monta();
    ConfereRegistro(r);
    EXPECT_EQ(r.substr(0, 8), "31122026");
}

TEST_F(SummaryMapOtherVersion, RefusesWithTheMessage)
{
    EXPECT_EQ(Monta(-1), Recusa);
}

// The master of a new raw pseudo-terminal, or -1.
static int MestreCru(int opcoes)
{
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY | opcoes);
    termios t{};
    if (mestre < 0 || grantpt(mestre) != 0 || unlockpt(mestre) != 0 || tcgetattr(mestre, &t) != 0) {
        if (mestre >= 0) close(mestre);
        return -1;
    }
    cfmakeraw(&t);
    tcsetattr(mestre, TCSANOW, &t);
    return mestre;
}

// A serial device instead of a pseudo-terminal of its own: here the slave of a
// pseudo-terminal this test holds the master of, as a null-modem cable would be.
TEST(Device, ServesAnExistingLine)
{
    const int mestre = MestreCru(0);
    ASSERT_GE(mestre, 0);
    Emulador e(LinkUnico(3), {"--device", ptsname(mestre)});
    ASSERT_NE(e.registro().find(", serving "), std::string::npos) << e.registro();
    const uint8_t quadro[] = {0x1B, 0xC7};
    ASSERT_EQ(write(mestre, quadro, 2), 2);
    std::string resposta;
    for (int i = 0; i < 50 && resposta.find('\r') == std::string::npos; ++i) {
        pollfd p{mestre, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char b[64];
            const ssize_t n = read(mestre, b, sizeof b);
            if (n > 0) resposta.append(b, std::size_t(n));
        }
    }
    EXPECT_EQ(resposta, "\x06" "1.20\r");
    e.para();
    close(mestre);
}

// A host that writes and never reads: past its limit of replies waiting for
// the line the printer stops reading, so the host's writes block instead of the
// printer's memory growing; once the host has read, the printer answers again.
TEST(Device, HostThatNeverReadsIsHeldBackAndServedAgainOnceItReads)
{
    const int mestre = MestreCru(O_NONBLOCK);
    ASSERT_GE(mestre, 0);
    Emulador e(LinkUnico(3), {"--device", ptsname(mestre), "--delay", "0"});
    ASSERT_NE(e.registro().find(", serving "), std::string::npos) << e.registro();
    // A pause tells a printer that stopped reading from a slow one.
    if (!e.semFerramenta()) GTEST_SKIP() << "the printer runs under a tool";

    // 2 bytes in, 6 out ("\x06" "1.20\r"): without a limit, 2 MiB of frames go in.
    const uint8_t quadro[] = {0x1B, 0xC7};
    std::vector<uint8_t> quadros;
    for (int i = 0; i < 2048; ++i) quadros.insert(quadros.end(), quadro, quadro + 2);
    constexpr std::size_t Teto = 2u << 20;
    std::size_t escritos = 0;
    while (escritos < Teto) {
        // Goes on from where a short write stopped, so the frames stay whole.
        const std::size_t de = escritos % quadros.size();
        const ssize_t n = write(mestre, quadros.data() + de, quadros.size() - de);
        if (n > 0) {
            escritos += std::size_t(n);
            continue;
        }
        ASSERT_TRUE(n < 0 && errno == EAGAIN) << n << " " << std::strerror(errno);
        pollfd p{mestre, POLLOUT, 0};
        if (poll(&p, 1, 1500) == 0) break;   // the printer has stopped reading
    }
    EXPECT_LT(escritos, Teto) << "the printer kept reading a host that never reads";

    // What the backlog was answered with depends on where the line paused
    // (a frame cut short is noise to the printer); all of it is read here.
    const auto le = [&](int ociososMaximo, std::size_t bastam) {
        std::string r;
        for (int ociosos = 0; ociosos < ociososMaximo && r.size() < bastam;) {
            pollfd p{mestre, POLLIN, 0};
            char b[65536];
            const ssize_t n = poll(&p, 1, 100) > 0 ? read(mestre, b, sizeof b) : 0;
            if (n > 0) r.append(b, std::size_t(n)), ociosos = 0;
            else ++ociosos;
        }
        return r;
    };
    EXPECT_FALSE(le(10, SIZE_MAX).empty());
    ASSERT_EQ(write(mestre, quadro, sizeof quadro), 2);
    EXPECT_EQ(le(20, 6), "\x06" "1.20\r") << "not answered after the backlog";
    e.para();
    close(mestre);
}
