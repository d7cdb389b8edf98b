// The fiscal receipt: open, subtotal, totalize, pay, identify, close, the
// additional coupon and cancellations.
#include "EstadoImpressora.h"

#include "Bobina.h"
#include "comandos/Auxiliares.h"

namespace kt772emu {

using namespace comandos;

Recusa EstadoImpressora::trataAbreCupomFiscal(const QuadroRecebido&, Evento& e)
{
    abreDia();
    ++coo_;
    ++ccf_;
    cooUltimoCupom_ = 0;
    documento_ = Documento::CupomFiscal;
    fase_ = Fase::Itens;
    cabecalho(e.impressao, "CUPOM FISCAL");
    e.impressao.push_back("CCF:" + Digitos(ccf_, 6));
    e.impressao.push_back("ITEM CODIGO        DESCRICAO");
    e.impressao.push_back("QTD UN x VL UNIT(" + moeda_ + ")   ST        VL ITEM(" + moeda_ + ")");
    e.impressao.push_back(Traco());
    e.dados = Digitos(coo_, 6);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataCancelaItem(const QuadroRecebido& q, Evento& e)
{
    const int64_t n = Numero(q.texto("item"));
    auto it = std::find_if(itens_.begin(), itens_.end(), [&](const Item& i) { return i.numero == n; });
    if (it == itens_.end() || it->cancelado) return e.comDetalhe(Recusa::ItemInexistente, q.texto("item"));
    it->cancelado = true;
    cancelamentos_ += it->total;
    e.impressao.push_back(Colunas("CANCELADO ITEM " + Digitos(n, 3), "-" + valorMoeda(it->total)));
    e.dados = Digitos(n, 3) + Digitos(it->total, 12);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataSubtotal(const QuadroRecebido&, Evento& e)
{
    const int64_t s = fase_ == Fase::Itens ? subtotal() : totalCupom_;
    e.impressao.push_back(Colunas("SUBTOTAL", moeda_ + " " + valorMoeda(s)));
    subtotalImpresso_ = true;
    e.dados = Digitos(s, 12);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataTotaliza(const QuadroRecebido& q, Evento& e)
{
    const int64_t s = subtotal();
    if (s == 0) return Recusa::SemItens;
    // Options 0/1 discount, 2/3 surcharge, 4/5 service charge; even ones by
    // percentage (the value's first four digits, two decimals), odd ones by amount.
    const char op = q.texto("opcao")[0];
    const std::string v = q.texto("valor");
    const bool percentual = (op - '0') % 2 == 0;
    const int64_t pct = Numero(v.substr(0, 4));
    const int64_t quanto = percentual ? s * pct / 10000 : Numero(v);
    const char* rotulo = op <= '1' ? "DESCONTO" : op <= '3' ? "ACRESCIMO" : "TAXA DE SERVICO";
    // Our own rule: a discount larger than the subtotal is refused.
    if (op <= '1' && quanto > s) return e.comDetalhe(Recusa::ValorInvalido, "discount above the subtotal");
    ajuste_ = op <= '1' ? -quanto : quanto;
    totalCupom_ = s + ajuste_;
    fase_ = totalCupom_ == 0 ? Fase::Pago : Fase::Totalizado;
    if (!subtotalImpresso_) e.impressao.push_back(Colunas("SUBTOTAL", moeda_ + " " + valorMoeda(s)));
    if (quanto != 0)
        e.impressao.push_back(
            Colunas(std::string(rotulo) + (percentual ? " " + Percentual(pct) : ""), valorMoeda(ajuste_)));
    e.impressao.push_back(Colunas("TOTAL", moeda_ + " " + valorMoeda(totalCupom_)));
    e.dados = Digitos(totalCupom_, 12);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataDescFormPag(const QuadroRecebido& q, Evento& e)
{
    // Payment lines pay a totalized receipt or a non-fiscal receipt.
    const bool cupom = documento_ == Documento::CupomFiscal;
    if (!cupom && documento_ != Documento::NaoFiscal) return Recusa::SemCupom;
    if (cupom && fase_ == Fase::Itens) return Recusa::NaoTotalizado;
    if (fase_ == Fase::Pago) return Recusa::PagamentoCompleto;
    const int64_t v = Numero(q.texto("valor"));
    if (v == 0) return Recusa::ValorInvalido;
    pago_ += v;
    e.impressao.push_back(Colunas(nomeForma(q.texto("forma")), valorMoeda(v)));
    for (const std::string& l : Quebra(q.texto("texto"))) e.impressao.push_back("  " + l);
    if (pago_ >= totalCupom_) fase_ = Fase::Pago;
    e.dados = Digitos(std::max<int64_t>(0, totalCupom_ - pago_), 12) +
              Digitos(std::max<int64_t>(0, pago_ - totalCupom_), 12);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataIdentConsum(const QuadroRecebido& q, Evento&)
{
    consumidor_ = Apara(q.texto("consumidor"));
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataFechaCupom(const QuadroRecebido& q, Evento& e)
{
    const std::string texto = q.texto("texto");
    // Our own rule: FechaCupom also closes a linked (credit or debit) document.
    if (documento_ == Documento::Vinculado) {
        for (const std::string& l : Quebra(texto)) e.impressao.push_back(l);
        e.impressao.push_back(Traco('='));
        fechaDocumento();
        e.dados = Digitos(coo_, 6);
        return Recusa::Nenhuma;
    }
    const bool cupom = documento_ == Documento::CupomFiscal;
    if (!cupom && documento_ != Documento::NaoFiscal) return Recusa::SemCupom;
    if (cupom && fase_ == Fase::Itens) return Recusa::NaoTotalizado;
    if (fase_ != Fase::Pago) return Recusa::PagamentoIncompleto;
    if (pago_ > totalCupom_) e.impressao.push_back(Colunas("TROCO", valorMoeda(pago_ - totalCupom_)));
    if (!consumidor_.empty()) {
        e.impressao.push_back(Traco());
        for (const std::string& l : Quebra("CONSUMIDOR: " + consumidor_)) e.impressao.push_back(l);
    }
    e.impressao.push_back(Traco());
    for (const std::string& l : Quebra(texto)) e.impressao.push_back(l);
    e.impressao.push_back(Traco());
    if (cupom) {
        acumula(itens_, 1);
        if (ajuste_ < 0) descontos_ -= ajuste_; else acrescimos_ += ajuste_;
        grandeTotal_ += totalCupom_;
        cooUltimoCupom_ = coo_;
        totalUltimoCupom_ = totalCupom_;
        itensUltimoCupom_ = itens_;
        adicionalFeito_ = false;
    } else {
        registradores_[std::size_t(registradorAberto_ - 'A')].total += totalCupom_;
        ++gnf_;
    }
    e.impressao.push_back(Colunas("KT772 ECF-IF " + versao_, "ECF:" + numero_));
    e.impressao.push_back(Centro("BR FISCAL"));
    e.impressao.push_back(Traco('='));
    fechaDocumento();
    e.dados = Digitos(coo_, 6);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataCupomAdicional(const QuadroRecebido&, Evento& e)
{
    // Our own rule: one additional coupon, for the receipt just closed, before anything else.
    if (cooUltimoCupom_ == 0 || adicionalFeito_) return e.comDetalhe(Recusa::SemCupom, "no receipt just closed");
    adicionalFeito_ = true;
    e.impressao.push_back(Centro("CUPOM ADICIONAL"));
    e.impressao.push_back(Colunas("COO:" + Digitos(cooUltimoCupom_, 6), moeda_ + " " + valorMoeda(totalUltimoCupom_)));
    e.impressao.push_back(Traco('='));
    e.dados = Digitos(cooUltimoCupom_, 6);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataCancelaDoc(const QuadroRecebido&, Evento& e)
{
    // Cancels the receipt or non-fiscal document open, or else (our own rule)
    // the receipt closed last, while nothing came after it: its totals go back.
    if (documento_ == Documento::CupomFiscal) {
        cancelamentos_ += subtotal();
        ++cancelados_;
        e.impressao.push_back(Centro("CUPOM FISCAL CANCELADO"));
    } else if (documento_ == Documento::NaoFiscal || documento_ == Documento::Vinculado) {
        e.impressao.push_back(Centro("DOCUMENTO CANCELADO"));
    } else if (documento_ == Documento::Nenhum && cooUltimoCupom_ != 0) {
        acumula(itensUltimoCupom_, -1);
        cancelamentos_ += totalUltimoCupom_;
        ++cancelados_;
        ++coo_;
        cabecalho(e.impressao, "CANCELAMENTO");
        e.impressao.push_back(
            Colunas("COO DO CUPOM CANCELADO: " + Digitos(cooUltimoCupom_, 6), valorMoeda(totalUltimoCupom_)));
        e.impressao.push_back(Traco('='));
        e.dados = Digitos(cooUltimoCupom_, 6);
        cooUltimoCupom_ = 0;
        return Recusa::Nenhuma;
    } else {
        return Recusa::NadaACancelar;
    }
    e.impressao.push_back(Traco('='));
    fechaDocumento();
    e.dados = Digitos(coo_, 6);
    return Recusa::Nenhuma;
}

} // namespace kt772emu
