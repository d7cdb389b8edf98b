// Cheques: the channel, the bank and the fields of one cheque, its printing
// with the amount, and the bank table.
#include <algorithm>

#include "EstadoImpressora.h"

#include "Bobina.h"
#include "comandos/Auxiliares.h"

namespace kt772emu {

using namespace comandos;

Recusa EstadoImpressora::trataChqCanal(const QuadroRecebido& q, Evento&)
{
    cheque_.canal = q.texto("canal")[0];
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataChqBanco(const QuadroRecebido& q, Evento&)
{
    // The bank starts a cheque; the other fields follow, the amount prints it.
    cheque_ = Cheque{cheque_.canal, true, q.texto("banco"), {}, {}, {}, {}, {}};
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataChqCampo(const QuadroRecebido& q, Evento&)
{
    switch (q.comando->id) {
    case Cmd::ChqCidade: cheque_.cidade = q.texto("texto"); break;
    case Cmd::ChqData: cheque_.data = q.texto("data"); break;
    case Cmd::ChqFavorecido: cheque_.favorecido = q.texto("texto"); break;
    default: cheque_.texto = q.texto("texto"); break;   // ChqTexto
    }
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataChqValor(const QuadroRecebido& q, Evento& e)
{
    const int64_t v = Numero(q.texto("valor"));
    if (v == 0) return Recusa::ValorInvalido;
    cheque_.valor = q.texto("valor");
    e.impressao.push_back(Traco('~'));
    e.impressao.push_back(Colunas("CHEQUE BANCO " + cheque_.banco, moeda_ + " " + valorMoeda(v)));
    if (!cheque_.favorecido.empty()) e.impressao.push_back("PAGUE A " + cheque_.favorecido);
    e.impressao.push_back(Colunas(cheque_.cidade, cheque_.data.size() == 8 ? DataTexto(cheque_.data) : cheque_.data));
    for (const std::string& l : Quebra(cheque_.texto)) e.impressao.push_back(l);
    e.impressao.push_back(Traco('~'));
    cheque_.aberto = false;
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataChqCarregaBancos(const QuadroRecebido& q, Evento& e)
{
    if (!q.tabela) {   // the announcement: the table follows
        e.responde = false;
        return Recusa::Nenhuma;
    }
    bancos_.clear();
    const std::string t(q.bytes.begin(), q.bytes.end());
    for (std::size_t i = 0; i + 29 <= t.size(); i += 29) bancos_.push_back(t.substr(i, 29));
    e.dados = Digitos(int64_t(bancos_.size()), 3);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataChqCorrigeBanco(const QuadroRecebido& q, Evento& e)
{
    // Our own rule: the entry replaces the one of its bank (the first three digits), or is added.
    const std::string entrada = q.texto("entrada");
    auto it = std::find_if(bancos_.begin(), bancos_.end(),
                           [&](const std::string& b) { return b.compare(0, 3, entrada, 0, 3) == 0; });
    if (it != bancos_.end()) *it = entrada; else bancos_.push_back(entrada);
    e.dados = Digitos(int64_t(bancos_.size()), 3);
    return Recusa::Nenhuma;
}

} // namespace kt772emu
