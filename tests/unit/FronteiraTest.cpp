// Bad input at the exported boundary, for every export and every twin of the
// one list of exports: each pointer parameter given NULL in turn, and every
// text 100 000 bytes long. No call faults; a command returns 1 or -1, and -1
// leaves a code of the table or the one before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Apoio.h"
#include "TabelaExportacoes.h"
#include "link/Erro.h"

namespace kt772 {
namespace {

constexpr int32_t CodigoAntes = KT772_ERRO_ALIQUOTA;

// A count that says how many bytes of the text or buffer before it to read
// (VEL_Envia, VEL_ChqCarregaBancos, VEL_Resposta): it stays small, within
// what the caller's buffer holds, since reading past it is the caller's fault.
bool EhContagem(const char* tipos, std::size_t i)
{
    return (tipos[i] == 'U' || tipos[i] == 'N') && i > 0 && (tipos[i - 1] == 'T' || tipos[i - 1] == 'D');
}

// Exports whose result is a count or a code, not 1 or -1.
bool DevolveContagem(const std::string& nome)
{
    return nome == "VEL_Status" || nome == "VEL_Erro" || nome == "VEL_Resposta" || nome == "VEL_sResposta";
}

class Boundary : public ComServicosSimulados {
protected:
    // Each call on a fresh open port, so that one export closing it or
    // filling the queue does not hide what the next one does.
    void Prepara()
    {
        ReiniciaFila();
        DefineServicos(&porta);
        ASSERT_EQ(VEL_AbreSerial("SIM:9600,n,8,1"), 1);
        EnfileiraCopia(Texto("waiting"));
        DefineErro(CodigoAntes);
    }

    void Confere(const ChamadaExportacao& e, int32_t r, const std::string& caso)
    {
        if (!DevolveContagem(e.nome)) {
            EXPECT_TRUE(r == 1 || r == -1) << caso << ": result " << r;
            if (r == -1) {
                const int32_t codigo = VEL_Erro();
                EXPECT_TRUE(codigo == CodigoAntes || ProcuraErro(codigo) != nullptr)
                    << caso << ": code 0x" << std::hex << codigo;
            }
        }
        VEL_FechaSerial();
    }

    // Texts and buffers large enough for any count given with them.
    std::vector<char> curto = Preenchido(64, "1");
    std::vector<char> longo = Preenchido(100000, std::string(100000, '1'));
    std::vector<char> destino = std::vector<char>(8192);

    static std::vector<char> Preenchido(std::size_t n, const std::string& t)
    {
        std::vector<char> b(n + 1, '\0');
        std::memcpy(b.data(), t.data(), t.size());
        return b;
    }
};

// Direct calls: T a text, D the buffer, C '0', counts 5, other numbers 1.
std::vector<Argumento> Diretos(const ChamadaExportacao& e, const char* texto, char* buffer)
{
    std::vector<Argumento> a;
    for (std::size_t i = 0; i < e.parametros; ++i) {
        switch (e.tipos[i]) {
        case 'T': a.push_back({texto, 0}); break;
        case 'D': a.push_back({buffer, 0}); break;
        case 'C': a.push_back({nullptr, '0'}); break;
        default: a.push_back({nullptr, EhContagem(e.tipos, i) ? 5 : 1}); break;
        }
    }
    return a;
}

// The twin's texts: every parameter as a text, the long one wherever it is
// not a count.
std::vector<const char*> Textos(const ChamadaExportacao& e, const char* texto, char* buffer)
{
    std::vector<const char*> t;
    for (std::size_t i = 0; i < e.parametros; ++i) {
        if (e.tipos[i] == 'D') t.push_back(buffer);
        else if (EhContagem(e.tipos, i)) t.push_back("5");
        else t.push_back(texto);
    }
    return t;
}

TEST_F(Boundary, EveryPointerParameterNullInTurn)
{
    for (const auto& e : TabelaExportacoes) {
        for (std::size_t i = 0; i < e.parametros; ++i) {
            if (e.tipos[i] == 'T' || e.tipos[i] == 'D') {
                auto a = Diretos(e, curto.data(), destino.data());
                a[i].texto = nullptr;
                Prepara();
                Confere(e, e.chama(a.data()), std::string(e.nome) + " parameter " + std::to_string(i) + " NULL");
            }
            if (e.temGemeo) {
                auto t = Textos(e, curto.data(), destino.data());
                t[i] = nullptr;
                Prepara();
                Confere(e, e.chamaGemeo(t.data()),
                        std::string(e.nome) + " twin, parameter " + std::to_string(i) + " NULL");
            }
        }
    }
}

TEST_F(Boundary, TextsOfOneHundredThousandBytes)
{
    for (const auto& e : TabelaExportacoes) {
        const auto a = Diretos(e, longo.data(), destino.data());
        Prepara();
        Confere(e, e.chama(a.data()), std::string(e.nome) + " long texts");
        if (e.temGemeo) {
            const auto t = Textos(e, longo.data(), destino.data());
            Prepara();
            Confere(e, e.chamaGemeo(t.data()), std::string(e.nome) + " twin, long texts");
        }
    }
}

// The one pointer the exchange itself reads: bytes to write from no frame are
// a failed write, not a read of address 0.
TEST_F(Boundary, NullFrameWithBytesToWriteFailsAsAWrite)
{
    Prepara();
    porta.chegaAposEscrita(10, Texto("late"));
    EXPECT_EQ(VEL_Envia(nullptr, 5, '1'), -1);
    EXPECT_EQ(VEL_Erro(), CodigoAntes);
    EXPECT_TRUE(porta.quadros().empty());
    EXPECT_EQ(porta.leituras(), 0u);
    // Nothing to write: the reply is still awaited.
    porta.chegaApos(10, Texto("reply"));
    EXPECT_EQ(VEL_Envia(nullptr, 0, '1'), 1);
    EXPECT_EQ(EsvaziaFila(), (std::vector<Bytes>{Texto("waiting"), Texto("reply")}));
    VEL_FechaSerial();
}

} // namespace
} // namespace kt772
