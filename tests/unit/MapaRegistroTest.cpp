// The summary map record field by field for both firmware versions, the
// queries it makes and their order, the refusal of other versions, and the
// record built from whatever the reply area held when replies are missing.
#include "MapaImpressora.h"

namespace kt772::mapa_teste {
namespace {

std::string Branco(std::size_t n)
{
    return std::string(n, ' ');
}

// The record of the default printer, with the date and user information given.
std::string RegistroEsperado(const std::string& data, const std::string& info)
{
    std::string r = data;
    auto linha = [](const std::string& t) { return t + Branco(48 - t.size()); };
    r += linha("LOJA EXEMPLO") + linha("RUA A 10") + linha("CENTRO");
    r += info;
    r += "K7Z2";
    r += "0042";
    r += "000000001248,11";  // 1234,56 + 1,00 + 10,00 + 2,50 + 0,05
    r += "T17,00%=000000001234,56";
    r += "T07,00%=000000000001,00";
    r += Branco(14 * 23);
    r += "I=000000000010,00";
    r += "N=000000000002,50";
    r += "F=000000000000,05";
    return r;
}

TEST_F(SummaryMap, Version120RecordFieldByField)
{
    Versao120();
    const Bytes r = Monta();
    ASSERT_EQ(r.size(), ComprimentoRegistro);

    EXPECT_EQ(Campo(r, PosicaoDia, 2), "31");
    EXPECT_EQ(Campo(r, PosicaoMes, 2), "12");
    EXPECT_EQ(Campo(r, PosicaoAno, 4), "2024");
    EXPECT_EQ(Campo(r, 8, 48), Linha("LOJA EXEMPLO"));
    EXPECT_EQ(Campo(r, 56, 48), Linha("RUA A 10"));
    EXPECT_EQ(Campo(r, 104, 48), Linha("CENTRO"));
    const Bytes info = InfoUsuario();
    EXPECT_EQ(Campo(r, 152, 48), std::string(info.begin(), info.begin() + 48));
    EXPECT_EQ(Campo(r, 200, 48), std::string(info.begin() + 48, info.end()));
    EXPECT_EQ(Campo(r, 248, 4), "K7Z2");
    EXPECT_EQ(Campo(r, 252, 4), "0042");
    EXPECT_EQ(Campo(r, 256, 15), "000000001248,11");
    EXPECT_EQ(Campo(r, 271, 23), "T17,00%=000000001234,56");
    EXPECT_EQ(Campo(r, 294, 23), "T07,00%=000000000001,00");
    EXPECT_EQ(Campo(r, 317, 639 - 317), Branco(639 - 317));
    EXPECT_EQ(Campo(r, 639, 17), "I=000000000010,00");
    EXPECT_EQ(Campo(r, 656, 17), "N=000000000002,50");
    EXPECT_EQ(Campo(r, 673, 17), "F=000000000000,05");
    EXPECT_EQ(Campo(r, 0, 690), RegistroEsperado("31122024", std::string(info.begin(), info.end())));

    EXPECT_EQ(Quadros(), (std::vector<Bytes>{QuadroIdent, QuadroDatas, QuadroCliche, QuadroInfoUser00,
                                             QuadroRegsNaoFiscais, QuadroAliquotas, QuadroRegsFiscais}));
    EXPECT_EQ(VEL_Erro(), 0);
}

TEST_F(SummaryMap, Version110RecordReadsTheDateInBcdAndTheFiscalMemory)
{
    Versao110();
    const Bytes r = Monta();
    ASSERT_EQ(r.size(), ComprimentoRegistro);

    EXPECT_EQ(Campo(r, 0, 8), "31122002");
    EXPECT_EQ(Campo(r, 152, 96), Branco(96));  // empty fiscal memory
    EXPECT_EQ(Campo(r, 0, 690), RegistroEsperado("31122002", Branco(96)));

    EXPECT_EQ(Quadros(), (std::vector<Bytes>{QuadroIdent, QuadroBlocoMT26, QuadroCliche, QuadroBlocoMF("0003"),
                                             QuadroRegsNaoFiscais, QuadroAliquotas, QuadroRegsFiscais}));
    EXPECT_EQ(VEL_Erro(), 0);
}

struct CasoData {
    const char* nome;
    bool v110;
    uint8_t dia, mes, ano;  // 1.10
    const char* texto;      // 1.20
    const char* esperado;
};

void PrintTo(const CasoData& c, std::ostream* os) { *os << c.nome; }

class FiscalDate : public SummaryMap, public ::testing::WithParamInterface<CasoData> {};

TEST_P(FiscalDate, IsWrittenAsDayMonthAndYearFrom2000)
{
    const CasoData& c = GetParam();
    if (c.v110) {
        Versao110();
        impressora.responde(QuadroBlocoMT26, RespostaBlocoMT(c.dia, c.mes, c.ano));
    } else {
        Versao120();
        impressora.responde(QuadroDatas, RespostaDatas(c.texto));
    }
    EXPECT_EQ(Campo(Monta(), 0, 8), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    SummaryMap, FiscalDate,
    ::testing::Values(CasoData{"Bcd", true, 0x01, 0x09, 0x99, "", "01092099"},
                      CasoData{"BcdYearZero", true, 0x28, 0x02, 0x00, "", "28022000"},
                      CasoData{"Text", false, 0, 0, 0, "050399", "05032099"},
                      CasoData{"TextYearZero", false, 0, 0, 0, "290200", "29022000"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SummaryMap, IdentificationBytesStopAtTheFirstNul)
{
    Versao120();
    impressora.responde(QuadroIdent, RespostaIdent("1.20", Bytes{'A', 0, 'C', 'D'}));
    EXPECT_EQ(Campo(Monta(), 248, 4), std::string("A\0\0\0", 4));
}

TEST_F(SummaryMap, PendingRepliesAreDroppedFirst)
{
    Versao120();
    ASSERT_EQ(EnfileiraCopia(Texto("velha 1")), 1);
    ASSERT_EQ(EnfileiraCopia(Texto("velha 2")), 1);
    // The only block left is the record: each reply was the next block.
    EXPECT_EQ(Campo(Monta(), 0, 8), "31122024");
}

// ---- Versions other than 1.10 and 1.20 ----------------------------------

Bytes Mensagem()
{
    return Texto("Comando n\xE3o suportado para esta vers\xE3o de IF");
}

struct CasoRecusa {
    const char* nome;
    Bytes resposta;  // empty: the printer does not answer
    int32_t erro;
};

void PrintTo(const CasoRecusa& c, std::ostream* os) { *os << c.nome; }

class RefusedVersion : public SummaryMap, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RefusedVersion, QueuesTheMessageAndAsksNothingMore)
{
    const CasoRecusa& c = GetParam();
    Versao120();
    if (c.resposta.empty()) impressora.cala(QuadroIdent);
    else impressora.responde(QuadroIdent, c.resposta);

    const Bytes bloco = Monta(-1);
    EXPECT_EQ(bloco, Mensagem());
    ASSERT_EQ(bloco.size(), 44u);
    EXPECT_EQ(bloco[9], 0xE3);   // Latin-1, not UTF-8
    EXPECT_EQ(bloco[36], 0xE3);
    EXPECT_EQ(Quadros(), std::vector<Bytes>{QuadroIdent});
    EXPECT_EQ(VEL_Erro(), c.erro);
}

Bytes VersaoNaPosicao(uint32_t posicao, const std::string& versao)
{
    Bytes r = Repete(30, Enchimento);
    std::copy(versao.begin(), versao.end(), r.begin() + posicao);
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    SummaryMap, RefusedVersion,
    ::testing::Values(CasoRecusa{"Version111", RespostaIdent("1.11"), 0},
                      CasoRecusa{"Version121", RespostaIdent("1.21"), 0},
                      CasoRecusa{"LowerBytesDiffer", RespostaIdent("1,10"), 0},
                      CasoRecusa{"Version110OneByteEarly", VersaoNaPosicao(9, "1.10"), 0},
                      CasoRecusa{"Version120OneByteLate", VersaoNaPosicao(11, "1.20"), 0},
                      CasoRecusa{"ReplyEndsInsideTheVersion", Texto("xxxxxxxxxx1.1"), 0},
                      CasoRecusa{"NoReply", Bytes{}, KT772_ERRO_TEMPO_ESGOTADO}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RefusalMessage, IsTheLatin1Text)
{
    const Bytes esperado = Mensagem();
    ASSERT_EQ(esperado.size(), ComprimentoMensagemRecusa);
    EXPECT_EQ(Bytes(MensagemVersaoNaoSuportada, MensagemVersaoNaoSuportada + ComprimentoMensagemRecusa), esperado);
    EXPECT_EQ(MensagemVersaoNaoSuportada[ComprimentoMensagemRecusa], 0);
}

// ---- Missing replies ----------------------------------------------------

TEST_F(SummaryMap, MissingDateReplyGivesDayZeroMonthZeroYear2000)
{
    for (bool v110 : {false, true}) {
        SCOPED_TRACE(v110 ? "1.10" : "1.20");
        if (v110) {
            Versao110();
            impressora.cala(QuadroBlocoMT26);
        } else {
            Versao120();
            impressora.cala(QuadroDatas);
        }
        const Bytes r = Monta();
        EXPECT_EQ(Campo(r, 0, 8), "00002000");
        EXPECT_EQ(Campo(r, 8, 48), Linha("LOJA EXEMPLO"));  // the rest as usual
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);
    }
}

TEST_F(SummaryMap, MissingClicheReplyLeavesThreeBlankLines)
{
    Versao120();
    impressora.cala(QuadroCliche);
    const Bytes r = Monta();
    EXPECT_EQ(Campo(r, 8, 144), Branco(144));
    EXPECT_EQ(Campo(r, 248, 8), "K7Z20042");
}

TEST_F(SummaryMap, MissingUserInformationReplyCopiesWhatTheAreaHeld)
{
    Versao120();
    impressora.cala(QuadroInfoUser00);
    // The area still holds the cliché reply (offsets 1-33) and the 0xFF preset after it.
    const Bytes esperado = Junta(Junta(Repete(4, Enchimento), Texto("LOJA EXEMPLO\nRUA A 10\nCENTRO\n")),
                                 Repete(63, 0xFF));
    const Bytes r = Monta();
    EXPECT_EQ(Bytes(r.begin() + 152, r.begin() + 248), esperado);
}

TEST_F(SummaryMap, MissingRatesReplyLeavesEveryEntryBlank)
{
    Versao120();
    impressora.cala(QuadroAliquotas);
    const Bytes r = Monta();
    EXPECT_EQ(Campo(r, 271, 368), Branco(368));
    EXPECT_EQ(Campo(r, 256, 15), "000000000012,55");  // I + N + F only
}

TEST_F(SummaryMap, PrinterThatOnlyIdentifiesItselfStillGivesARecord)
{
    for (bool v110 : {false, true}) {
        SCOPED_TRACE(v110 ? "1.10" : "1.20");
        impressora = ImpressoraRoteirizada{};  // forget the default replies
        impressora.responde(QuadroIdent, RespostaIdent(v110 ? "1.10" : "1.20"));
        porta.esqueceRegistros();

        const Bytes r = Monta();
        ASSERT_EQ(r.size(), ComprimentoRegistro);
        EXPECT_EQ(Campo(r, 0, 8), "00002000");
        EXPECT_EQ(Campo(r, 8, 144), Branco(144));
        // 1.10: the first memory block shows the 0xFF preset, so the memory is
        // empty. 1.20: the user information is that preset itself.
        EXPECT_EQ(Bytes(r.begin() + 152, r.begin() + 248), v110 ? Repete(96, ' ') : Repete(96, 0xFF));
        EXPECT_EQ(Campo(r, 248, 8), "K7Z20001");
        EXPECT_EQ(Campo(r, 271, 368), Branco(368));
        // Each total is the 0xFF preset, whose digits count 15 each.
        const Bytes preset = Junta(Junta(Junta({'='}, Repete(12, 0xFF)), {','}), Repete(2, 0xFF));
        EXPECT_EQ(Bytes(r.begin() + 640, r.begin() + 656), preset);
        EXPECT_EQ(Campo(r, 256, 15), "999999999999,95");
        EXPECT_EQ(VEL_Erro(), KT772_ERRO_TEMPO_ESGOTADO);

        const std::vector<Bytes> quadros =
            v110 ? std::vector<Bytes>{QuadroIdent, QuadroBlocoMT26, QuadroCliche, QuadroBlocoMF("0003"),
                                      QuadroRegsNaoFiscais, QuadroAliquotas, QuadroRegsFiscais}
                 : std::vector<Bytes>{QuadroIdent, QuadroDatas, QuadroCliche, QuadroInfoUser00,
                                      QuadroRegsNaoFiscais, QuadroAliquotas, QuadroRegsFiscais};
        EXPECT_EQ(Quadros(), quadros);
    }
}

} // namespace
} // namespace kt772::mapa_teste
