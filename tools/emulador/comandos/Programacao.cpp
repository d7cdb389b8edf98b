// Programming: messages, tax rates, configuration, owner, currency,
// technical interventions, summer time. Only with no document open.
#include <algorithm>

#include "EstadoImpressora.h"

#include "Bobina.h"
#include "comandos/Auxiliares.h"

namespace kt772emu {

using namespace comandos;

Recusa EstadoImpressora::trataPersonaMens(const QuadroRecebido& q, Evento&)
{
    // Layout O: the operator text; layout P: a payment form's mark and name.
    if (q.texto("seletor") == "O") {
        operador_ = Apara(q.texto("texto"));
    } else {
        FormaPagamento& f = formas_[std::size_t(q.texto("forma")[0] - 'A')];
        f.marca = q.texto("marca")[0];
        f.nome = Apara(q.texto("texto"));
    }
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataCargaAliquota(const QuadroRecebido& q, Evento& e)
{
    // Our own rule: rates fill TA, TB ... in the order they come; selector S marks a service rate.
    auto livre = std::find_if(aliquotas_.begin(), aliquotas_.end(), [](const Aliquota& a) { return a.tipo == 0; });
    if (livre == aliquotas_.end()) return Recusa::TabelaCheia;
    livre->tipo = q.campo("seletor") ? 'S' : 'T';
    livre->taxa = q.texto("taxa");
    e.dados = std::string("T") + char('A' + (livre - aliquotas_.begin()));
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataConfigIF(const QuadroRecebido& q, Evento&)
{
    configuracao_ = q.texto("configuracao");
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataGravaProprietario(const QuadroRecebido& q, Evento& e)
{
    // Our own layout: one 112-byte record per owner in blocks 0003-0018, until they are full.
    if (std::size_t(proprietarios_ + 1) * RegistroUsuario > BlocosUsuario * 256) return Recusa::MemoriaCheia;
    gravaMF(PrimeiroBlocoUsuario * 256 + std::size_t(proprietarios_) * RegistroUsuario,
            "U" + q.texto("data") + Digitos(proprietarios_ + 1, 3) + std::string(6, ' ') + q.texto("texto1") +
                q.texto("texto2"));
    ++proprietarios_;
    e.impressao.push_back(Centro("PROPRIETARIO GRAVADO " + DataTexto(q.texto("data"))));
    e.impressao.push_back(Apara(q.texto("texto1")));
    e.impressao.push_back(Apara(q.texto("texto2")));
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataGravaMoeda(const QuadroRecebido& q, Evento&)
{
    moeda_ = Apara(q.texto("moeda"));
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataIntervencao(const QuadroRecebido& q, Evento& e)
{
    ++cro_;
    // Our own layout: a 64-byte record in the fiscal memory, after the reductions' ones.
    if (proximoZ_ + RegistroMFZ <= mf_.size()) {
        gravaMF(proximoZ_, "R" + Digitos(cro_, 4) + q.texto("dataHora") + q.texto("letra1") + q.texto("letra2") +
                               q.texto("letra3") + q.texto("texto2") + q.texto("numero"));
        proximoZ_ += RegistroMFZ;
    }
    e.impressao.push_back(Centro("INTERVENCAO TECNICA"));
    e.impressao.push_back(Colunas("CRO " + Digitos(cro_, 4), DataTexto(q.texto("dataHora").substr(0, 6))));
    for (const std::string& l : Quebra(q.texto("texto"))) e.impressao.push_back(l);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataHVerao(const QuadroRecebido& q, Evento&)
{
    verao_ = q.texto("indicador") == "1";
    return Recusa::Nenhuma;
}

} // namespace kt772emu
