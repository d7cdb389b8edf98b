// Non-fiscal documents: registers, the X document (management report), linked
// credit or debit documents, non-fiscal receipts and payment-form reversals.
#include "EstadoImpressora.h"

#include "Bobina.h"
#include "comandos/Auxiliares.h"

namespace kt772emu {

using namespace comandos;

Recusa EstadoImpressora::trataLinhaX(const QuadroRecebido& q, Evento& e)
{
    const std::vector<std::string> linhas = Quebra(q.texto("texto"));
    if (linhas.empty()) e.impressao.push_back("");
    for (const std::string& l : linhas) e.impressao.push_back(l);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataFechaX(const QuadroRecebido&, Evento& e)
{
    e.impressao.push_back(Traco('='));
    fechaDocumento();
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataCriaCNF(const QuadroRecebido& q, Evento& e)
{
    // Our own rule: a name already there is no new register; its letter comes back again.
    const std::string n = Apara(q.texto("nome"));
    std::size_t livre = registradores_.size();
    for (std::size_t k = 0; k < registradores_.size(); ++k) {
        if (registradores_[k].tipo != 0 && registradores_[k].nome == n) {
            e.dados = std::string(1, char('A' + k));
            return Recusa::Nenhuma;
        }
        if (registradores_[k].tipo == 0 && livre == registradores_.size()) livre = k;
    }
    if (livre == registradores_.size()) return Recusa::TabelaCheia;
    registradores_[livre] = {q.texto("tipo")[0], n, 0};
    e.dados = std::string(1, char('A' + livre));
    return Recusa::Nenhuma;
}

// The documents below end the time for an additional coupon or for
// cancelling the last receipt, even when refused.

Recusa EstadoImpressora::trataAbreX(const QuadroRecebido&, Evento& e)
{
    cooUltimoCupom_ = 0;
    abreDia();
    ++coo_;
    ++gnf_;
    documento_ = Documento::RelatorioX;
    cabecalho(e.impressao, "RELATORIO GERENCIAL");
    e.dados = Digitos(coo_, 6);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataAbreCNFV(const QuadroRecebido& q, Evento& e)
{
    cooUltimoCupom_ = 0;
    const int64_t coo = Numero(q.texto("coo"));
    if (coo == 0 || coo > coo_) return e.comDetalhe(Recusa::ValorInvalido, "no such receipt");
    abreDia();
    ++coo_;
    ++gnf_;
    documento_ = Documento::Vinculado;
    cabecalho(e.impressao, "COMPROVANTE CREDITO OU DEBITO");
    const FormaPagamento& f = formas_[std::size_t(q.texto("forma")[0] - 'A')];
    e.impressao.push_back(Colunas("COO VINCULADO: " + Digitos(coo, 6), f.nome));
    e.impressao.push_back(Colunas("VALOR", moeda_ + " " + valorMoeda(Numero(q.texto("valor")))));
    e.dados = Digitos(coo_, 6);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataAbreCNFNV(const QuadroRecebido& q, Evento& e)
{
    cooUltimoCupom_ = 0;
    const std::size_t k = std::size_t(q.texto("registrador")[0] - 'A');
    if (registradores_[k].tipo == 0 || registradores_[k].tipo == 'V')
        return e.comDetalhe(Recusa::RegistradorInexistente, q.texto("registrador"));
    // Options 0/1 discount, 2/3 surcharge; even ones by percentage (the
    // adjustment's first four digits), odd ones by amount.
    const int64_t valor = Numero(q.texto("valor"));
    const char op = q.texto("opcao")[0];
    const std::string aj = q.texto("ajuste");
    const int64_t quanto = op == '0' || op == '2' ? valor * Numero(aj.substr(0, 4)) / 10000 : Numero(aj);
    const int64_t total = op <= '1' ? valor - quanto : valor + quanto;
    if (valor == 0 || total < 0) return Recusa::ValorInvalido;
    abreDia();
    ++coo_;
    documento_ = Documento::NaoFiscal;
    registradorAberto_ = char('A' + k);
    totalCupom_ = total;
    fase_ = total == 0 ? Fase::Pago : Fase::Totalizado;
    cabecalho(e.impressao, "COMPROVANTE NAO FISCAL");
    e.impressao.push_back(Colunas(registradores_[k].nome, valorMoeda(valor)));
    if (quanto != 0) e.impressao.push_back(Colunas(op <= '1' ? "DESCONTO" : "ACRESCIMO", valorMoeda(quanto)));
    e.impressao.push_back(Colunas("TOTAL", moeda_ + " " + valorMoeda(total)));
    for (const std::string& l : Quebra(q.texto("texto"))) e.impressao.push_back(l);
    e.dados = Digitos(coo_, 6);
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataEstorno(const QuadroRecebido& q, Evento& e)
{
    cooUltimoCupom_ = 0;
    const int64_t coo = Numero(q.texto("coo"));
    const int64_t valor = Numero(q.texto("valor"));
    if (coo == 0 || coo > coo_ || valor == 0) return Recusa::ValorInvalido;
    ++coo_;
    ++gnf_;
    cabecalho(e.impressao, "ESTORNO DE FORMA DE PAGAMENTO");
    e.impressao.push_back("COO: " + Digitos(coo, 6));
    e.impressao.push_back(
        Colunas(nomeForma(q.texto("origem")) + " -> " + nomeForma(q.texto("destino")), valorMoeda(valor)));
    e.impressao.push_back(Traco('='));
    e.dados = Digitos(coo_, 6);
    return Recusa::Nenhuma;
}

} // namespace kt772emu
