// A scripted printer for the summary map tests: it answers each query with a
// reply laid out at the offsets the map reads, or stays silent when a reply
// was removed, and the fixture reads the record the call queued.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Apoio.h"
#include "summary/RegistroMapaResumo.h"

namespace kt772::mapa_teste {

// Frames the map sends (the fiscal memory block frames carry an address).
inline const Bytes QuadroIdent = {0x1B, 0xEC};
inline const Bytes QuadroBlocoMT26 = {0x1B, 0xC6, '2', '6'};
inline const Bytes QuadroDatas = {0x1B, 0xFA};
inline const Bytes QuadroCliche = {0x1B, 0xE8};
inline const Bytes QuadroInfoUser00 = {0x1B, 0xFB, '0', '0'};
inline const Bytes QuadroRegsNaoFiscais = {0x1B, 0xF4};
inline const Bytes QuadroAliquotas = {0x1B, 0xE7};
inline const Bytes QuadroRegsFiscais = {0x1B, 0xF0};
inline Bytes QuadroBlocoMF(const char* endereco)
{
    return Junta({0x1B, 0xC5}, Texto(endereco));
}

// Reply builders. Every byte the map does not read is a filler that reads as
// neither zero nor blank: as a digit it is 7, as packed BCD 37, so a field
// taken from the wrong reply or from a reply area left unprepared shows.
constexpr uint8_t Enchimento = '7';

// The identification reply is long enough to reach past offset 256: a date
// read from an area that still held it would show.
constexpr std::size_t ComprimentoIdent = 300;

inline Bytes RespostaIdent(const std::string& versao, Bytes identificacao = Texto("K7Z2"))
{
    Bytes r = Repete(ComprimentoIdent, Enchimento);
    std::copy(versao.begin(), versao.end(), r.begin() + 10);
    std::copy(identificacao.begin(), identificacao.end(), r.begin() + 14);
    return r;
}

inline Bytes RespostaBlocoMT(uint8_t dia, uint8_t mes, uint8_t ano)
{
    Bytes r = Repete(270, Enchimento);
    r[254] = dia;
    r[255] = mes;
    r[256] = ano;
    return r;
}

// "ddmmaa" at offsets 1-6.
inline Bytes RespostaDatas(const std::string& ddmmaa)
{
    return Junta(Junta({Enchimento}, Texto(ddmmaa)), Repete(20, Enchimento));
}

// The cliché text from offset 5.
inline Bytes RespostaCliche(const Bytes& texto)
{
    return Junta(Repete(5, Enchimento), texto);
}

// 256 memory bytes at offsets 5-260.
inline Bytes RespostaBlocoMF(const Bytes& bloco)
{
    return Junta(Junta(Repete(5, Enchimento), bloco), Repete(4, Enchimento));
}

inline Bytes RespostaInfoUser(const Bytes& info96)
{
    return Junta(Junta({Enchimento}, info96), Repete(10, Enchimento));
}

inline Bytes RespostaRegsNaoFiscais(const std::string& contador)
{
    Bytes r = Repete(49, Enchimento);
    std::copy(contador.begin(), contador.end(), r.begin() + 41);
    return r;
}

// Up to 16 rates of 5 bytes (letter, 4 digits) from offset 2; the rest blank.
inline Bytes RespostaAliquotas(const std::vector<std::string>& taxas)
{
    Bytes r = Repete(2, Enchimento);
    for (std::size_t k = 0; k < 16; ++k) {
        const std::string t = k < taxas.size() ? taxas[k] : "     ";
        r = Junta(r, Texto(t));
    }
    return Junta(r, Repete(6, Enchimento));
}

// I, N, F totals at 49, 63, 77; rate totals at 91 + 14k. Absent ones are zero.
inline Bytes RespostaRegsFiscais(const std::string& i, const std::string& n, const std::string& f,
                                 const std::vector<std::string>& totais = {})
{
    Bytes r = Repete(49, Enchimento);
    r = Junta(Junta(Junta(r, Texto(i)), Texto(n)), Texto(f));
    for (std::size_t k = 0; k < 16; ++k)
        r = Junta(r, Texto(k < totais.size() ? totais[k] : std::string(14, '0')));
    return r;
}

class ImpressoraRoteirizada {
public:
    // The reply to a frame; a frame without one gets no answer.
    void responde(const Bytes& quadro, Bytes resposta) { respostas_[quadro] = std::move(resposta); }
    void cala(const Bytes& quadro) { respostas_.erase(quadro); }

    void instala(PortaSimulada& porta)
    {
        porta.defineImpressora([this](PortaSimulada& p, const Bytes& quadro) {
            auto it = respostas_.find(quadro);
            if (it != respostas_.end()) p.chegaApos(20, it->second);
        });
    }

private:
    std::map<Bytes, Bytes> respostas_;
};

// A printer whose every answer the record shows; tests change one part.
class SummaryMap : public ComPortaSimulada {
protected:
    void SetUp() override
    {
        ComPortaSimulada::SetUp();
        impressora.instala(porta);
        impressora.responde(QuadroCliche, RespostaCliche(Texto("LOJA EXEMPLO\nRUA A 10\nCENTRO\n")));
        impressora.responde(QuadroRegsNaoFiscais, RespostaRegsNaoFiscais("0041"));
        impressora.responde(QuadroAliquotas, RespostaAliquotas({"T1700", "T0700"}));
        impressora.responde(QuadroRegsFiscais,
                            RespostaRegsFiscais("00000000001000", "00000000000250", "00000000000005",
                                                {"00000000123456", "00000000000100"}));
    }

    void Versao120()
    {
        impressora.responde(QuadroIdent, RespostaIdent("1.20"));
        impressora.responde(QuadroDatas, RespostaDatas("311224"));
        impressora.responde(QuadroInfoUser00, RespostaInfoUser(InfoUsuario()));
    }

    // 1.10 with the date 31/12/2002 and an empty fiscal memory.
    void Versao110()
    {
        impressora.responde(QuadroIdent, RespostaIdent("1.10"));
        impressora.responde(QuadroBlocoMT26, RespostaBlocoMT(0x31, 0x12, 0x02));
        impressora.responde(QuadroBlocoMF("0003"), RespostaBlocoMF(Repete(256, 0xFF)));
    }

    static Bytes InfoUsuario()
    {
        Bytes b;
        for (int i = 0; i < 96; ++i) b.push_back(static_cast<uint8_t>(i < 48 ? 'a' + i % 26 : 'A' + i % 26));
        return b;
    }

    // Runs the map and takes the one block it queued.
    Bytes Monta(int32_t esperado = 1)
    {
        EXPECT_EQ(VEL_MontaMapaResumo(), esperado);
        std::vector<Bytes> blocos = EsvaziaFila();
        EXPECT_EQ(blocos.size(), 1u);
        return blocos.empty() ? Bytes{} : blocos.front();
    }

    std::vector<Bytes> Quadros() const
    {
        std::vector<Bytes> q;
        for (const auto& e : porta.quadros()) q.push_back(e.bytes);
        return q;
    }

    static std::string Campo(const Bytes& r, uint32_t posicao, uint32_t largura)
    {
        if (r.size() < posicao + largura) return "<short record>";
        return std::string(r.begin() + posicao, r.begin() + posicao + largura);
    }

    // A 48-byte line: the text, then blanks.
    static std::string Linha(const std::string& texto)
    {
        return texto + std::string(LarguraLinhaCliche - texto.size(), ' ');
    }

    ImpressoraRoteirizada impressora;
};

} // namespace kt772::mapa_teste
