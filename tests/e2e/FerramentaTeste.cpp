// The command-line tool against the virtual printer: what it prints and its exit status.
#include <cstdio>

#include "Emulador.h"

using namespace kt772e2e;

namespace {

struct Saida {
    // Stays -1 when the tool could not be started or did not exit normally, so it cannot be
    // confused with the statuses 0, 1 and 2 tested here.
    int status = -1;
    std::string texto;
};

// The arguments go to the shell unquoted, which splits them into words. With an empty entrada the
// tool inherits the standard input of the test.
Saida Executa(const std::string& argumentos, const std::string& entrada = "")
{
    std::string comando = std::string(KT772_FERRAMENTA) + " " + argumentos + " 2>&1";
    std::string arquivo;
    if (!entrada.empty()) {
        arquivo = "/tmp/kt" + std::to_string(getpid()) + ".entrada";
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and the file closed before the shell opens it.
        std::ofstream(arquivo) << entrada;
        comando += " < " + arquivo;
    }
    Saida s;
    FILE* p = popen(comando.c_str(), "r");
    if (!p) return s;
    char b[4096];
    // Output is drained to its end before pclose, or a tool with more to say than the pipe holds
    // could block while pclose waits for it.
    std::size_t n;
    while ((n = fread(b, 1, sizeof b, p)) > 0) s.texto.append(b, n);
    const int r = pclose(p);
    s.status = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    if (!arquivo.empty()) unlink(arquivo.c_str());
    return s;
}

// The port is not opened here, unlike in ComImpressora: the tool is another process and needs it
// for itself, as an open port is held exclusively.
class Ferramenta : public ::testing::Test {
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

TEST_F(Ferramenta, ChamadaQueDaCertoSaiComZeroEMostraOBloco)
{
    const Saida s = Executa(p_ + "LeVersao 1");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_NE(s.texto.find("VEL_LeVersao(\"1\") = 1"), std::string::npos) << s.texto;
    // The reply is 0x06, "1.20" and a carriage return. In the text column both control bytes show
    // as dots, like the real dot in the version.
    EXPECT_NE(s.texto.find("06 31 2e 32 30 0d"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("|.1.20.|"), std::string::npos) << s.texto;
}

TEST_F(Ferramenta, ChamadaQueFalhaSaiComUmEDizOCodigo)
{
    // The letter in "1a" makes the first value invalid; the call is made and fails, which gives 1,
    // not the 2 of a usage error.
    const Saida s = Executa(p_ + "CancelaItem 1a 1");
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_NE(s.texto.find("= -1"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("0x20000015 PRIMEIRO_VALOR"), std::string::npos) << s.texto;
}

TEST_F(Ferramenta, ErroDeUsoSaiComDois)
{
    EXPECT_EQ(Executa(p_ + "NaoExiste 1").status, 2);
    EXPECT_EQ(Executa(p_ + "LeVersao").status, 2);   // one argument missing
    EXPECT_EQ(Executa("LeVersao 1").status, 2);       // no port
    EXPECT_EQ(Executa("--no-such-option").status, 2);
}

TEST_F(Ferramenta, LoteDaEntradaPadraoComEscapes)
{
    // A raw frame through VEL_Envia, then a query; the worst result decides the status.
    const Saida s = Executa(p_, "# comment\nEnvia '\\x1b\\xc7' 2 1\nAbreCupomFiscal 1\nTotaliza 9 0 1\n");
    // Totaliza fails, so the status is 1 although the calls before it succeed. The file holds the
    // escapes as backslash text, so the version reply shows that the tool turned them into the
    // bytes 0x1B 0xC7.
    EXPECT_EQ(s.status, 1) << s.texto;
    EXPECT_NE(s.texto.find("|.1.20.|"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("VEL_AbreCupomFiscal(\"1\") = 1"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("0x2000001a OPCAO"), std::string::npos) << s.texto;
}

TEST_F(Ferramenta, MapaComoTabela)
{
    const Saida s = Executa(p_ + "mapa");
    EXPECT_EQ(s.status, 0) << s.texto;
    EXPECT_NE(s.texto.find("record of 690 bytes"), std::string::npos) << s.texto;
    // The record holds this accented letter as one Latin-1 byte; the expected text is in the
    // encoding of this source, so the tool must convert it.
    EXPECT_NE(s.texto.find("header line 1          PADARIA PÃO DOURADO"), std::string::npos) << s.texto;
}

TEST(FerramentaSemPorta, ListaEErros)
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
