// Every field encoder on any text: it returns 1 or -1, writes only its own
// field (the destination is a heap block of exactly the field's width), reads
// no byte past the text's NUL, and a field it accepts has the shape its frame
// needs; a refusal leaves one of its own codes.
#include <cstdint>
#include <vector>

#include "ApoioFuzz.h"
#include "fields/Caracteres.h"
#include "fields/Formata.h"
#include "kt772.h"
#include "link/Erro.h"

using namespace kt772;
using kt772::fuzz::TextoExato;

namespace {

enum Codificador : uint8_t { Texto, TextoLivre, Numero, Hexa, Valor, Quantidade, Aliquota, DataHora, Quantos };

bool Todos(const uint8_t* p, uint32_t n, bool (*ok)(uint8_t))
{
    for (uint32_t i = 0; i < n; ++i)
        if (!ok(p[i])) return false;
    return true;
}

uint32_t LarguraData(char formato)
{
    switch (formato) {
    case '0': return 6;
    case '1': return 8;
    case '2': return 12;
    case '3': return 14;
    default: return 14;  // the widest a frame reserves
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t n)
{
    FuzzedDataProvider f(dados, n);
    const auto qual = static_cast<Codificador>(f.ConsumeIntegralInRange<uint8_t>(0, Quantos - 1));
    const uint32_t largura = f.ConsumeIntegralInRange<uint32_t>(0, 80);
    const uint8_t terminador = f.ConsumeIntegral<uint8_t>();
    const char formato = static_cast<char>(f.ConsumeIntegral<uint8_t>());
    const bool nulo = f.ConsumeBool() && f.ConsumeBool() && f.ConsumeBool();
    const TextoExato texto(f.ConsumeRemainingBytesAsString());
    const char* t = nulo ? nullptr : texto.c_str();

    uint32_t w = largura;
    if (qual == Quantidade) w = 4;
    if (qual == Aliquota) w = 2;
    if (qual == DataHora) w = LarguraData(formato);
    std::vector<uint8_t> campo(w);  // exactly the field: ASan guards both ends
    uint8_t* d = campo.data();

    constexpr int32_t Antes = 0x7A7A7A7A;  // no code of the table
    DefineErro(Antes);
    int32_t r = 0;
    uint32_t usado = 0xFFFFFFFF;
    switch (qual) {
    case Texto: r = FormataTexto(d, t, w); break;
    case TextoLivre: r = FormataTextoLivre(d, t, w, &usado, terminador); break;
    case Numero: r = FormataNumero(d, t, w); break;
    case Hexa: r = FormataHexa(d, t, w); break;
    case Valor: r = FormataValor(d, t, w); break;
    case Quantidade: r = FormataQuantidade(d, t); break;
    case Aliquota: r = FormataAliquota(d, t); break;
    case DataHora: r = FormataDataHora(formato, d, t); break;
    case Quantos: break;
    }
    EXIGE(r == 1 || r == -1);
    const int32_t codigo = VEL_Erro();

    if (r == -1) {
        switch (qual) {
        case Texto:
        case TextoLivre: EXIGE(codigo == KT772_ERRO_TEXTO_CAMPO); break;
        case Numero:
        case Hexa:
        case Valor: EXIGE(codigo == KT772_ERRO_DIGITOS); break;
        case Quantidade: EXIGE(codigo == KT772_ERRO_QUANTIDADE); break;
        case Aliquota: EXIGE(codigo == KT772_ERRO_ALIQUOTA); break;
        case DataHora: EXIGE(codigo == KT772_ERRO_DATA_HORA || codigo == KT772_ERRO_FORMATO_DATA); break;
        case Quantos: break;
        }
        if (qual == TextoLivre) EXIGE(usado <= w);
        return 0;
    }

    EXIGE(codigo == Antes);  // success stores nothing
    const std::size_t comprimento = t != nullptr ? texto.tamanho() : 0;
    switch (qual) {
    case Texto:
        // The text's head, cut to the width, then blanks.
        for (uint32_t i = 0; i < w; ++i)
            EXIGE(d[i] == (i < comprimento ? static_cast<uint8_t>(t[i]) : ' '));
        EXIGE(Todos(d, w, [](uint8_t c) { return c >= 0x20; }));
        break;
    case TextoLivre:
        EXIGE(usado >= 1 && usado <= w);
        EXIGE(d[usado - 1] == terminador);
        EXIGE(Todos(d, usado, [](uint8_t c) { return c >= 0x0A; }));
        break;
    case Numero: EXIGE(Todos(d, w, EhDigito)); break;
    case Hexa: EXIGE(Todos(d, w, EhHexa)); break;
    case Valor: EXIGE(Todos(d, w, [](uint8_t c) { return EhDigito(c) || c == ','; })); break;
    case Quantidade: EXIGE(Todos(d, 4, EhDigito)); break;
    case Aliquota:
        EXIGE(d[0] == 'F' || d[0] == 'I' || d[0] == 'N' || d[0] == 'T');
        EXIGE(d[0] != 'T' ? d[1] == ' ' : d[1] >= 'A' && d[1] <= 'P');
        break;
    case DataHora:
        EXIGE(formato >= '0' && formato <= '3');
        EXIGE(Todos(d, w, EhDigito));
        break;
    case Quantos: break;
    }
    return 0;
}
