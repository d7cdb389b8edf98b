/*
 * Cuts the fixed-width summary record into labelled fields, in the order they are to be shown. The
 * values are raw slices, blanks included, except the date, which gets slashes, and the
 * identification, which is shown in hexadecimal too.
 */
#include "Mapa.h"

#include <cstdio>

#include "summary/RegistroMapaResumo.h"

namespace kt772cli {

using namespace kt772;

std::vector<LinhaMapa> LeMapa(const std::string& r)
{
    std::vector<LinhaMapa> l;
    // A short record gives an empty list; substr would throw for a field that starts past the end.
    if (r.size() < ComprimentoRegistro) return l;
    auto campo = [&](std::size_t de, std::size_t n) { return r.substr(de, n); };
    l.push_back({"fiscal date", campo(PosicaoDia, LarguraDia) + "/" + campo(PosicaoMes, LarguraMes) + "/" +
                                    campo(PosicaoAno, LarguraAno)});
    for (uint32_t k = 0; k < QuantidadeLinhasCliche; ++k)
        l.push_back({"header line " + std::to_string(k + 1),
                     campo(PosicaoCliche + k * LarguraLinhaCliche, LarguraLinhaCliche)});
    l.push_back({"user information 1", campo(PosicaoInfoUsuario, LarguraMetadeInfo)});
    l.push_back({"user information 2", campo(PosicaoInfoUsuario + LarguraMetadeInfo, LarguraMetadeInfo)});
    const std::string identificacao = campo(PosicaoIdentificacao, LarguraIdentificacao);
    std::string id;
    // The unsigned type keeps a byte above 0x7F to two digits, as b has room for just those, the
    // space and the terminator: 0xE9 gives "e9 ".
    for (unsigned char c : identificacao) {
        char b[4];
        std::snprintf(b, sizeof b, "%02x ", c);
        id += b;
    }
    l.push_back({"identification", id + "'" + identificacao + "'"});
    l.push_back({"counter + 1", campo(PosicaoContador, LarguraContador)});
    // Not the printer's grand total: the sum of the totals this record holds.
    l.push_back({"sum of the totals below", campo(PosicaoTotalGeral, LarguraTotalGeral)});
    for (uint32_t k = 0; k < QuantidadeAliquotas; ++k) {
        const std::string e = campo(PosicaoEntradaAliquota(k), LarguraEntradaAliquota);
        // Blank entries are left out but the numbering keeps the position: k = 2 is "rate 3 (TC)"
        // even when the second is blank.
        if (e.find_first_not_of(' ') == std::string::npos) continue;
        l.push_back({"rate " + std::to_string(k + 1) + " (T" + char('A' + k) + ")", e});
    }
    // Each of these three runs up to the start of the next and the last to the record's end, so
    // the widths rely on the order I, N, F.
    l.push_back({"exempt (I)", campo(PosicaoLetraI, PosicaoLetraN - PosicaoLetraI)});
    l.push_back({"not taxed (N)", campo(PosicaoLetraN, PosicaoLetraF - PosicaoLetraN)});
    l.push_back({"substitution (F)", campo(PosicaoLetraF, ComprimentoRegistro - PosicaoLetraF)});
    return l;
}

} // namespace kt772cli
