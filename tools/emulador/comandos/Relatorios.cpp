// Reports and printer control: the X reading, the Z reduction, the fiscal
// memory reading, the time, retransmission, the head's step back.
#include "EstadoImpressora.h"

#include "Bobina.h"
#include "comandos/Auxiliares.h"

namespace kt772emu {

using namespace comandos;

std::vector<std::string> EstadoImpressora::leituraX(const char* titulo)
{
    std::vector<std::string> l;
    cabecalho(l, titulo, false);
    l.push_back(Colunas("MOVIMENTO DO DIA", DataTexto(dataFiscal_)));
    l.push_back(Colunas("CONTADOR DE REDUCOES Z (CRZ)", Digitos(crz_, 4)));
    l.push_back(Colunas("CONTADOR DE REINICIO (CRO)", Digitos(cro_, 4)));
    l.push_back(Colunas("CONTADOR DE CUPONS (CCF)", Digitos(ccf_, 6)));
    l.push_back(Colunas("CONTADOR NAO FISCAL (GNF)", Digitos(gnf_, 6)));
    l.push_back(Colunas("CUPONS CANCELADOS", Digitos(cancelados_, 4)));
    l.push_back(Traco());
    l.push_back(Colunas("GRANDE TOTAL", valorMoeda(grandeTotal_)));
    l.push_back(Colunas("VENDA BRUTA DIARIA", valorMoeda(vendaBruta())));
    l.push_back(Colunas("CANCELAMENTOS", valorMoeda(cancelamentos_)));
    l.push_back(Colunas("DESCONTOS", valorMoeda(descontos_)));
    l.push_back(Colunas("ACRESCIMOS", valorMoeda(acrescimos_)));
    l.push_back(Traco());
    l.push_back("TOTALIZADORES PARCIAIS");
    for (std::size_t k = 0; k < aliquotas_.size(); ++k) {
        if (aliquotas_[k].tipo == 0) continue;
        const std::string& tx = aliquotas_[k].taxa;
        l.push_back(Colunas(std::string("T") + char('A' + k) + " " + aliquotas_[k].tipo + " " + tx.substr(0, 2) + "," +
                                tx.substr(2, 2) + "%",
                            valorMoeda(totaisAliquota_[k])));
    }
    l.push_back(Colunas("F  SUBSTITUICAO TRIBUTARIA", valorMoeda(totalF_)));
    l.push_back(Colunas("I  ISENTO", valorMoeda(totalI_)));
    l.push_back(Colunas("N  NAO INCIDENCIA", valorMoeda(totalN_)));
    l.push_back(Traco());
    l.push_back("REGISTRADORES NAO FISCAIS");
    for (std::size_t k = 0; k < registradores_.size(); ++k)
        if (registradores_[k].tipo != 0)
            l.push_back(Colunas(std::string(1, char('A' + k)) + " " + registradores_[k].tipo + " " +
                                    registradores_[k].nome,
                                valorMoeda(registradores_[k].total)));
    l.push_back(Traco());
    l.push_back(Colunas("KT772 ECF-IF " + versao_, "ECF:" + numero_));
    l.push_back(Traco('='));
    return l;
}

Recusa EstadoImpressora::trataNada(const QuadroRecebido&, Evento&) { return Recusa::Nenhuma; }

Recusa EstadoImpressora::trataImpHora(const QuadroRecebido&, Evento& e)
{
    const std::string t = agora();
    e.impressao.push_back(Colunas("HORA", DataHoraTexto(t)));
    e.dados = t;
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataRetrans(const QuadroRecebido& q, Evento& e)
{
    e.retransmite = true;
    e.retransmissao = q.texto("seletor")[0] - '0';
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataLeituraX(const QuadroRecebido&, Evento& e)
{
    ++coo_;
    cooUltimoCupom_ = 0;
    e.relatorio = leituraX("LEITURA X");
    e.impressao = e.relatorio;
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataReducaoZ(const QuadroRecebido& q, Evento& e)
{
    // Our own rule: a reduction dated before the last one is refused.
    const std::string dh = q.texto("dataHora");
    if (crz_ > 0 && Ordenavel(dh.substr(0, 6)) < Ordenavel(dataUltimaZ_)) return Recusa::DataAnterior;
    ++coo_;
    ++crz_;
    cooUltimoCupom_ = 0;
    e.relatorio = leituraX("REDUCAO Z");
    e.impressao = e.relatorio;
    RegistroZ z;
    z.crz = crz_;
    z.data = dh.substr(0, 6);
    z.hora = dh.substr(6, 6);
    z.grandeTotal = grandeTotal_;
    z.vendaBruta = vendaBruta();
    z.coo = coo_;
    reducoes_.push_back(z);
    // The fiscal memory's record: our own layout of 64 bytes (the map reads only the dates).
    if (proximoZ_ + RegistroMFZ <= mf_.size()) {
        gravaMF(proximoZ_, "Z" + Digitos(z.crz, 4) + z.data + z.hora + Digitos(z.grandeTotal, 14) +
                               Digitos(z.vendaBruta, 14) + Digitos(z.coo, 6));
        proximoZ_ += RegistroMFZ;
    }
    dataUltimaZ_ = z.data;
    diaAberto_ = false;
    totalF_ = totalI_ = totalN_ = descontos_ = acrescimos_ = cancelamentos_ = 0;
    totaisAliquota_.fill(0);
    for (RegistradorNaoFiscal& r : registradores_) r.total = 0;
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataLeMF(const QuadroRecebido& q, Evento& e)
{
    const char tipo = q.texto("tipo")[0];
    const bool completa = tipo == 'S' || tipo == 'B';
    const std::string ini = q.texto("inicio"), fim = q.texto("fim");
    // Our own rule: six digits that read as two dates are a date range;
    // anything else (a reduction number starts with "00", no day does) is a
    // range of reduction numbers.
    const bool datas = ini.substr(0, 2) != "00" && fim.substr(0, 2) != "00" && DataValida(ini, TipoCampo::Data) &&
                       DataValida(fim, TipoCampo::Data);
    std::vector<std::string> l;
    l.push_back(Centro("LEITURA DA MEMORIA FISCAL"));
    l.push_back(Centro(completa ? "COMPLETA" : "SIMPLIFICADA"));
    l.push_back(datas ? Colunas("DE " + DataTexto(ini), "ATE " + DataTexto(fim))
                      : Colunas("DA REDUCAO " + ini, "ATE " + fim));
    l.push_back(Traco());
    int64_t soma = 0;
    for (const RegistroZ& z : reducoes_) {
        const bool dentro = datas ? Ordenavel(z.data) >= Ordenavel(ini) && Ordenavel(z.data) <= Ordenavel(fim)
                                  : z.crz >= Numero(ini) && z.crz <= Numero(fim);
        if (!dentro) continue;
        soma += z.vendaBruta;
        if (completa) {
            l.push_back(Colunas("CRZ " + Digitos(z.crz, 4) + "  " + DataTexto(z.data) + " " + HoraTexto(z.hora),
                                "COO " + Digitos(z.coo, 6)));
            l.push_back(Colunas("  VENDA BRUTA", valorMoeda(z.vendaBruta)));
            l.push_back(Colunas("  GRANDE TOTAL", valorMoeda(z.grandeTotal)));
        }
    }
    l.push_back(Traco());
    l.push_back(Colunas("TOTAL DO PERIODO", valorMoeda(soma)));
    l.push_back(Traco('='));
    // Types S and s answer with the report; B and b print it and answer with an accept.
    if (tipo == 'S' || tipo == 's') e.relatorio = l;
    e.impressao = l;
    return Recusa::Nenhuma;
}

} // namespace kt772emu
