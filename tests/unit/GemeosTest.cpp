// Every string twin does exactly what its command does with the same values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "Apoio.h"
#include "TabelaExportacoes.h"

namespace kt772 {
namespace {

// What one call left behind: its result, the register, the frames written and
// the blocks queued.
struct Efeito {
    int32_t resultado;
    int32_t erro;
    std::vector<Bytes> quadros;
    std::vector<Bytes> blocos;
    bool operator==(const Efeito&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Efeito& e)
    {
        o << "result " << e.resultado << ", error 0x" << std::hex << e.erro << std::dec << ", frames";
        for (const auto& q : e.quadros)
            o << ' ' << q.size();
        o << ", blocks";
        for (const auto& b : e.blocos)
            o << ' ' << b.size();
        return o;
    }
};

class Twins : public ComPortaSimulada {
protected:
    void SetUp() override
    {
        ComPortaSimulada::SetUp();
        // A printer that answers every frame, so that replies are collected too.
        porta.defineImpressora([](PortaSimulada& p, const Bytes& quadro) {
            Bytes resposta = Texto("OK");
            resposta.insert(resposta.end(), quadro.begin(), quadro.begin() + std::min<std::size_t>(quadro.size(), 4));
            resposta.push_back(0xFF);
            resposta.push_back(0x0D);
            p.chegaApos(20, resposta);
        });
    }

    template <typename Chamada>
    Efeito mede(Chamada chamada)
    {
        // A reply left unread by a mode '0' call must not reach the next one:
        // let it arrive, then drop it with a fresh open.
        porta.espera(1000);
        VEL_AbreSerial("SIM:9600,n,8,1");
        EsvaziaFila();
        ReiniciaErro();
        porta.esqueceRegistros();
        const int32_t r = chamada();
        Efeito e{r, VEL_Erro(), {}, EsvaziaFila()};
        for (const auto& q : porta.quadros())
            e.quadros.push_back(q.bytes);
        return e;
    }
};

// One value of a parameter: the twin's text and what the command must get.
struct Valor {
    std::string texto;
    int32_t valor;
};

// Values for each parameter by kind; position i gets a value of its own so that
// two parameters swapped would show.
std::vector<Valor> Valores(const char* tipos, int conjunto)
{
    static const Valor tabela[][3] = {
        {{"TA", 0}, {"12,50", 0}, {"Cafe", 0}},   // T: passed as it stands
        {{"1", '1'}, {"0", '0'}, {"", 0}},         // C: the first byte
        {{"5", 5}, {" 300", 300}, {"x", 0}},       // N: decimal value
        {{"5", 5}, {"+4", 4}, {"abc", 0}},         // U: decimal value
        {{"10", 10}, {"255", 255}, {"-1", 255}},   // B: low 8 bits
    };
    std::vector<Valor> v;
    for (int i = 0; tipos[i]; ++i) {
        const char k = tipos[i];
        const int linha = k == 'T' ? 0 : k == 'C' ? 1 : k == 'N' ? 2 : k == 'U' ? 3 : k == 'B' ? 4 : -1;
        if (linha < 0) {
            v.push_back({});  // D: a buffer, given below
            continue;
        }
        Valor x = tabela[linha][(conjunto + i) % 3];
        if (k == 'T' && conjunto == 0)
            x.texto += std::to_string(i);
        v.push_back(x);
    }
    return v;
}

TEST_F(Twins, EachTwinDoesWhatItsCommandDoes)
{
    int comparados = 0;
    for (const auto& e : TabelaExportacoes) {
        if (!e.temGemeo)
            continue;
        for (int conjunto = 0; conjunto < 3; ++conjunto) {
            const auto valores = Valores(e.tipos, conjunto);
            std::array<char, 6000> buffer1{}, buffer2{};
            std::vector<Argumento> diretos;
            std::vector<const char*> textos;
            // A text given with a count (the frame of VEL_Envia, the bank table)
            // is read for that many bytes: each text lies in a block that holds them.
            std::vector<std::vector<char>> blocos;
            for (std::size_t i = 0; i < valores.size(); ++i) {
                const bool buffer = e.tipos[i] == 'D';
                blocos.emplace_back(1024, '\0');
                std::copy(valores[i].texto.begin(), valores[i].texto.end(), blocos.back().begin());
                diretos.push_back({buffer ? buffer1.data() : blocos.back().data(), valores[i].valor});
                textos.push_back(buffer ? buffer2.data() : blocos.back().data());
            }
            // VEL_Resposta needs a block to take: one for each side.
            const Efeito comando = mede([&] {
                EnfileiraCopia(Texto("bloco"));
                return e.chama(diretos.data());
            });
            const Efeito gemeo = mede([&] {
                EnfileiraCopia(Texto("bloco"));
                return e.chamaGemeo(textos.data());
            });
            EXPECT_EQ(comando, gemeo) << e.nome << ", value set " << conjunto;
            EXPECT_EQ(buffer1, buffer2) << e.nome;
            ++comparados;
        }
    }
    EXPECT_EQ(comparados, 72 * 3);
}

// The conversions as callers meet them, end to end.
TEST_F(Twins, ConversionsAsTheCommandSeesThem)
{
    // An empty option text passes the character 0, which the command refuses.
    EXPECT_EQ(VEL_sTotaliza("", "100", "0"), -1);
    EXPECT_EQ(VEL_Erro(), KT772_ERRO_OPCAO);
    EXPECT_TRUE(porta.quadros().empty());

    ASSERT_EQ(VEL_sAbreCupomFiscal("1"), 1);
    ASSERT_EQ(VEL_AbreCupomFiscal('1'), 1);
    ASSERT_EQ(porta.quadros().size(), 2u);
    EXPECT_EQ(porta.quadros()[0].bytes, porta.quadros()[1].bytes);
    EsvaziaFila();

    // The cheque text's terminator as a decimal text: ' 13' is 0x0D.
    porta.esqueceRegistros();
    ASSERT_EQ(VEL_sChqTexto("AB", " 13", "0"), 1);
    EXPECT_EQ(UltimoQuadro(), (Bytes{0x1B, 0x74, 'A', 'B', 0x0D}));

    // The length text of VEL_sEnvia: 'x' writes nothing.
    porta.esqueceRegistros();
    ASSERT_EQ(VEL_sEnvia("\x1B\xC8zzz", "2", "0"), 1);
    ASSERT_EQ(VEL_sEnvia("\x1B\xC8", "x", "0"), 1);
    ASSERT_EQ(porta.quadros().size(), 1u);
    EXPECT_EQ(porta.quadros()[0].bytes, (Bytes{0x1B, 0xC8}));
}

TEST_F(Twins, WithoutParametersTheyAreTheSameOperations)
{
    EXPECT_EQ(mede([] { return VEL_sAbreGaveta(); }), mede([] { return VEL_AbreGaveta(); }));
    EXPECT_EQ(mede([] { return VEL_sGuilhotina(); }), mede([] { return VEL_Guilhotina(); }));
}

} // namespace
} // namespace kt772
