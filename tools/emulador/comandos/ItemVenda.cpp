// Item sales, in every layout the library sends.
#include "EstadoImpressora.h"

#include "Bobina.h"
#include "comandos/Auxiliares.h"

namespace kt772emu {

using namespace comandos;

Recusa EstadoImpressora::trataItem(const QuadroRecebido& q, Evento& e)
{
    const std::string aliquota = q.texto("aliquota");
    if (aliquota[0] == 'T' && aliquotas_[std::size_t(aliquota[1] - 'A')].tipo == 0)
        return e.comDetalhe(Recusa::AliquotaNaoCarregada, aliquota);
    int64_t quantidade = 0;   // thousandths
    int casas = 2;            // decimals of the unit price
    bool arredonda = false;
    int64_t desconto = 0;     // hundredths of a percent
    if (q.comando->id == Cmd::DescEstendida) {
        // Selector 0/1: a quantity of four digits (two decimals), 2/3: of nine
        // (three decimals); 1 and 3 round the total, 0 and 2 truncate it.
        const char s = q.texto("seletor")[0];
        const std::string qt = q.texto("quantidade");
        quantidade = s <= '1' ? Numero(qt.substr(0, 4)) * 10 : Numero(qt);
        arredonda = s == '1' || s == '3';
        casas = q.texto("casas")[0] - '0';
        desconto = Numero(q.texto("desconto"));
    } else {
        quantidade = Numero(q.texto("quantidade")) * 10;
        arredonda = q.texto("indicador") == "1";
        casas = q.comando->id == Cmd::DescPreUn3d || q.comando->id == Cmd::DescPreUn3dF53 ? 3 : 2;
        desconto = Centesimos(q.texto("desconto"));
    }
    const int64_t preco = Numero(q.texto("preco"));
    // Our own rules: an item of nothing, or a discount above 100%, is refused.
    if (quantidade == 0 || preco == 0) return e.comDetalhe(Recusa::ValorInvalido, "zero quantity or price");
    if (desconto > 10000) return e.comDetalhe(Recusa::ValorInvalido, "discount above 100%");
    const int64_t divisor = Potencia10(1 + casas);
    const int64_t bruto = quantidade * preco;
    int64_t total = arredonda ? (bruto + divisor / 2) / divisor : bruto / divisor;
    const int64_t valorDesconto = total * desconto / 10000;
    total -= valorDesconto;

    Item i;
    i.numero = int(itens_.size()) + 1;
    i.codigo = Apara(q.texto("codigo"));
    i.descricao = Apara(q.texto("descricao"));
    i.unidade = q.campo("unidade") ? Apara(q.texto("unidade")) : "UN";
    i.aliquota = aliquota;
    i.quantidade = quantidade;
    i.total = total;
    itens_.push_back(i);

    char linha[96];
    std::snprintf(linha, sizeof linha, "%03d %-13s ", i.numero, i.codigo.c_str());
    for (const std::string& l : Quebra(std::string(linha) + i.descricao)) e.impressao.push_back(l);
    std::string qtd = std::to_string(quantidade / 1000) + "," + Digitos(quantidade % 1000, 3);
    std::string unit = std::to_string(preco / Potencia10(casas)) + "," + Digitos(preco % Potencia10(casas), casas);
    e.impressao.push_back(Colunas("    " + qtd + " " + i.unidade + " x " + unit + " " + Apara(aliquota),
                                  valorMoeda(total + valorDesconto)));
    if (valorDesconto != 0)
        e.impressao.push_back(Colunas("    desconto " + Percentual(desconto), "-" + valorMoeda(valorDesconto)));
    e.dados = Digitos(i.numero, 3) + Digitos(total, 12);
    return Recusa::Nenhuma;
}

} // namespace kt772emu
