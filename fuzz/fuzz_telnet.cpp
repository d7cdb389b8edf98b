// The Telnet codec on any byte stream, cut into reads where the input says:
// decoding in place gives what decoding into another buffer gives, never more
// data than came, and the same whatever the cuts; the data re-encoded and
// decoded again is the data; a negotiation carried out is not answered twice.
#include <cstdint>
#include <vector>

#include "ApoioFuzz.h"
#include "link/Rfc2217.h"

using namespace kt772::telnet;

namespace {

struct Resultado {
    std::vector<uint8_t> dados;
    std::vector<Evento> eventos;
};

Resultado Decodifica(const uint8_t* p, std::size_t n, bool binario, std::size_t passo, bool noLugar)
{
    LeitorTelnet leitor;
    leitor.defineBinario(binario);
    Resultado r;
    for (std::size_t i = 0; i < n; i += passo) {
        const std::size_t k = std::min(passo, n - i);
        std::vector<uint8_t> pedaco(p + i, p + i + k);
        std::vector<uint8_t> saida(k);
        uint8_t* destino = noLugar ? pedaco.data() : saida.data();
        const std::size_t d = leitor.alimenta(pedaco.data(), k, destino, r.eventos);
        EXIGE(d <= k);
        r.dados.insert(r.dados.end(), destino, destino + d);
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t n)
{
    if (n < 1) return 0;
    const bool binario = (dados[0] & 1) != 0;
    const std::size_t passo = 1 + (dados[0] >> 1) % 17;
    ++dados;
    --n;

    const Resultado inteiro = Decodifica(dados, n, binario, n == 0 ? 1 : n, false);
    const Resultado cortado = Decodifica(dados, n, binario, passo, true);
    EXIGE(cortado.dados == inteiro.dados);
    EXIGE(cortado.eventos == inteiro.eventos);
    for (const Evento& e : inteiro.eventos) EXIGE(e.corpo.size() <= MaximoSubnegociacao);

    std::vector<uint8_t> fio;
    CodificaDados(inteiro.dados.data(), inteiro.dados.size(), fio, binario);
    const Resultado volta = Decodifica(fio.data(), fio.size(), binario, passo, true);
    EXIGE(volta.dados == inteiro.dados);
    EXIGE(volta.eventos.empty());

    // Accepting everything, a request already carried out is never
    // answered again: no loop of replies, whatever came before it.
    NegociacaoOpcoes a;
    for (int o = 0; o < 256; ++o) {
        a.aceitaLocal(uint8_t(o));
        a.aceitaRemota(uint8_t(o));
    }
    for (const Evento& e : inteiro.eventos) {
        if (e.tipo != Evento::Tipo::Negociacao) continue;
        std::vector<uint8_t> resposta, repetida;
        a.alimenta(e.verbo, e.opcao, resposta);
        EXIGE(resposta.size() == 0 || resposta.size() == 3);
        a.alimenta(e.verbo, e.opcao, repetida);
        EXIGE(repetida.empty());
    }
    return 0;
}
