#include "EstadoImpressora.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Bobina.h"
#include "Calendario.h"
#include "comandos/Auxiliares.h"

namespace kt772emu {

using namespace comandos;

// The result has exactly largura characters. The sign and any higher digits are dropped:
// Digitos(-1234, 3) is "234", and Digitos(7, 3) is "007".
std::string Digitos(int64_t valor, int largura)
{
    if (valor < 0) valor = -valor;
    std::string t(std::size_t(largura), '0');
    for (int i = largura - 1; i >= 0 && valor > 0; --i, valor /= 10) t[std::size_t(i)] = char('0' + valor % 10);
    return t;
}

const char* TextoRecusa(Recusa r)
{
    switch (r) {
    case Recusa::Nenhuma: return "";
    case Recusa::ComandoDesconhecido: return "UNKNOWN COMMAND";
    case Recusa::QuadroInvalido: return "INVALID FIELD";
    case Recusa::SemCupom: return "NO RECEIPT OPEN";
    case Recusa::DocumentoAberto: return "A DOCUMENT IS OPEN";
    case Recusa::NaoTotalizado: return "RECEIPT NOT TOTALIZED";
    case Recusa::JaTotalizado: return "RECEIPT ALREADY TOTALIZED";
    case Recusa::PagamentoIncompleto: return "PAYMENT INCOMPLETE";
    case Recusa::ItemInexistente: return "NO SUCH ITEM";
    case Recusa::AliquotaNaoCarregada: return "TAX RATE NOT LOADED";
    case Recusa::SemItens: return "NO ITEMS";
    case Recusa::SemRelatorioX: return "NO X DOCUMENT OPEN";
    case Recusa::SemNaoFiscal: return "NO NON-FISCAL DOCUMENT OPEN";
    case Recusa::RegistradorInexistente: return "NO SUCH NON-FISCAL REGISTER";
    case Recusa::TabelaCheia: return "TABLE FULL";
    case Recusa::NadaACancelar: return "NOTHING TO CANCEL";
    case Recusa::NaoSuportado: return "NOT SUPPORTED BY THIS FIRMWARE";
    case Recusa::EnderecoInvalido: return "ADDRESS OUT OF RANGE";
    case Recusa::SemCheque: return "NO CHEQUE STARTED";
    case Recusa::ValorInvalido: return "INVALID AMOUNT";
    case Recusa::PagamentoCompleto: return "PAYMENT ALREADY COMPLETE";
    case Recusa::NadaARetransmitir: return "NOTHING TO RETRANSMIT";
    case Recusa::DataAnterior: return "DATE BEFORE THE LAST REDUCTION";
    case Recusa::MemoriaCheia: return "FISCAL MEMORY AREA FULL";
    }
    return "";
}

EstadoImpressora::EstadoImpressora(std::string versao) : versao_(std::move(versao)), mf_(TamanhoMF, 0xFF)
{
    // The clock shows local time: the offset from UTC is part of the clock's own.
    deslocamentoRelogio_ = DeslocamentoLocal(std::time(nullptr));
    cliche_ = {"  \x1BW1PADARIA P\xA4O DOURADO\x1BW0", "  RUA DAS FLORES, 100 - CENTRO",
               "  S\xA4O PAULO - SP", "  CNPJ 12.345.678/0001-90"};
    // Cliché lines are kept in the printer's code page (Ã is 0xA4 there), escapes and all.
    formas_[0] = {'N', "DINHEIRO"};
    formas_[1] = {'V', "CARTAO CREDITO"};
    formas_[2] = {'V', "CARTAO DEBITO"};
    formas_[3] = {'N', "CHEQUE"};
    const std::string hoje = agora();
    dataFiscal_ = hoje.substr(0, 6);
    dataInicioMF_ = hoje.substr(0, 6);
    // Block 0000: the printer's own header.
    gravaMF(0, "KT772" + numero_ + dataInicioMF_ + versao_);
    proximoZ_ = PrimeiroBlocoZ * 256;
}

void EstadoImpressora::defineCliche(std::vector<std::string> linhas) { cliche_ = std::move(linhas); }

// Fixed at four characters, blank-padded or cut: "7" becomes "7" and three blanks, "12345" becomes
// "1234".
void EstadoImpressora::defineNumero(const std::string& n) { numero_ = (n + "    ").substr(0, 4); }

void EstadoImpressora::defineRelogio(std::time_t inicio)
{
    deslocamentoRelogio_ = inicio - instante();
    dataFiscal_ = agora().substr(0, 6);
    dataInicioMF_ = dataFiscal_;
}

void EstadoImpressora::paraRelogio() { parado_ = instante(); }

std::time_t EstadoImpressora::instante() const { return parado_ ? *parado_ : std::time(nullptr); }

std::string EstadoImpressora::agora() const
{
    const std::tm tm = CamposUtc(instante() + deslocamentoRelogio_ + (verao_ ? 3600 : 0));
    char b[64];
    std::snprintf(b, sizeof b, "%02d%02d%02d%02d%02d%02d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year % 100,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return b;
}

// Sums the items after their own discounts. Cancelled items stay in the list and are skipped here.
int64_t EstadoImpressora::subtotal() const
{
    int64_t s = 0;
    for (const Item& i : itens_)
        if (!i.cancelado) s += i.total;
    return s;
}

// Knows only the codes without a rate; any other letter, 'T' included, gives 0.
int64_t EstadoImpressora::totalCodigo(char f) const
{
    return f == 'I' ? totalI_ : f == 'N' ? totalN_ : f == 'F' ? totalF_ : 0;
}

std::string EstadoImpressora::valorMoeda(int64_t c) const
{
    const bool negativo = c < 0;
    if (negativo) c = -c;
    std::string inteiro = std::to_string(c / 100);
    // Puts a point before every third digit from the right: 1234567 hundredths have the whole part
    // "12345" and print as "12.345,67". The sign was taken off earlier, so -5 prints as "-0,05".
    for (int i = int(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(std::size_t(i), ".");
    char dec[4];
    std::snprintf(dec, sizeof dec, "%02lld", (long long)(c % 100));
    return (negativo ? "-" : "") + inteiro + "," + dec;
}

// Bytes that would pass the end of the memory are dropped silently, so callers that need the whole
// record stored check the room first.
void EstadoImpressora::gravaMF(std::size_t d, const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size() && d + i < mf_.size(); ++i) mf_[d + i] = uint8_t(bytes[i]);
}

// Blocks other than 00 and 26 come back as zeros.
std::array<uint8_t, 256> EstadoImpressora::blocoMT(unsigned endereco) const
{
    std::array<uint8_t, 256> b{};
    if (endereco == 0x26) {
        // The fiscal date, packed BCD, at the end of the working-memory block 26.
        auto bcd = [](const std::string& t, std::size_t i) { return uint8_t(((t[i] - '0') << 4) | (t[i + 1] - '0')); };
        // Each pair of digits becomes one byte that reads the same in hexadecimal: "25" is stored
        // as 0x25.
        b[249] = bcd(dataFiscal_, 0);
        b[250] = bcd(dataFiscal_, 2);
        b[251] = bcd(dataFiscal_, 4);
    } else if (endereco == 0x00) {
        // The three counters stand as 14 ASCII digits at the start of the block; the bytes after
        // them stay zero.
        const std::string c = Digitos(coo_, 6) + Digitos(crz_, 4) + Digitos(cro_, 4);
        std::copy(c.begin(), c.end(), b.begin());
    }
    return b;
}

// Counts backwards from the newest record: with three owners, n = 0 reads the third one written
// and n = 2 the first. When n is out of range the output strings are left untouched.
bool EstadoImpressora::proprietario(int n, std::string& t1, std::string& t2, std::string& data) const
{
    if (n < 0 || n >= proprietarios_) return false;
    const std::size_t d = PrimeiroBlocoUsuario * 256 + std::size_t(proprietarios_ - 1 - n) * RegistroUsuario;
    const char* r = reinterpret_cast<const char*>(mf_.data() + d);
    // The offsets follow the record that GravaProprietario writes: one mark, six date digits, a
    // three-digit number and six blanks make 16 bytes, then the two texts of 48 each. Change both
    // places together.
    data.assign(r + 1, 6);
    t1.assign(r + 16, 48);
    t2.assign(r + 64, 48);
    return true;
}

void EstadoImpressora::cabecalho(std::vector<std::string>& l, const char* titulo, bool comOperador) const
{
    for (const std::string& c : cliche_) l.push_back(Centro(c));
    l.push_back(Traco());
    l.push_back(Colunas(DataHoraTexto(agora()), "COO:" + Digitos(coo_, 6)));
    if (comOperador && !operador_.empty()) l.push_back("OPERADOR: " + operador_);
    l.push_back(Centro(titulo));
    l.push_back(Traco());
}

std::string EstadoImpressora::nomeForma(const std::string& letra) const
{
    const FormaPagamento& f = formas_[std::size_t(letra[0] - 'A')];
    return f.nome.empty() ? "FORMA " + letra : f.nome;
}

// The first document after a reduction fixes the fiscal date. Later documents keep it even past
// midnight, until ReducaoZ sets diaAberto_ to false.
void EstadoImpressora::abreDia()
{
    if (diaAberto_) return;
    diaAberto_ = true;
    dataFiscal_ = agora().substr(0, 6);
}

// Clears what belongs to the open document. The counters and the copy of the last receipt stay,
// since CancelaDoc and CupomAdicional work from them; whatever else is needed after closing must
// be saved before this call.
void EstadoImpressora::fechaDocumento()
{
    documento_ = Documento::Nenhum;
    fase_ = Fase::Itens;
    itens_.clear();
    ajuste_ = totalCupom_ = pago_ = 0;
    consumidor_.clear();
    registradorAberto_ = 0;
}

namespace {

Evento Recusado(Evento e, Recusa r)
{
    e.recusa = r;
    e.consulta = false;
    e.dados.clear();
    e.relatorio.clear();
    e.impressao.clear();
    return e;
}

} // namespace

using E = EstadoImpressora;

// Each command's precondition and handler. Which command needs which state,
// and the refusal when it is missing, are our own rules: the library's
// documents leave them to the printer.
constexpr E::Regra E::Regras[NumeroComandos] = {
    {Cmd::AbreCupomFiscal, Exige::SemDocumento, &E::trataAbreCupomFiscal},
    {Cmd::IdentConsum, Exige::Cupom, &E::trataIdentConsum},
    {Cmd::CancelaItem, Exige::CupomEmItens, &E::trataCancelaItem},
    {Cmd::Subtotal, Exige::Cupom, &E::trataSubtotal},
    {Cmd::Totaliza, Exige::CupomEmItens, &E::trataTotaliza},
    {Cmd::DescFormPag, Exige::Nada, &E::trataDescFormPag},
    {Cmd::FechaCupom, Exige::Nada, &E::trataFechaCupom},
    {Cmd::CupomAdicional, Exige::SemDocumento, &E::trataCupomAdicional},
    {Cmd::CancelaDoc, Exige::Nada, &E::trataCancelaDoc},
    {Cmd::Desc1Lin6Dig, Exige::CupomEmItens, &E::trataItem},
    {Cmd::Desc2Lin6Dig, Exige::CupomEmItens, &E::trataItem},
    {Cmd::Desc3Lin6Dig, Exige::CupomEmItens, &E::trataItem},
    {Cmd::Desc1Lin13Dig, Exige::CupomEmItens, &E::trataItem},
    {Cmd::Desc2Lin13Dig, Exige::CupomEmItens, &E::trataItem},
    {Cmd::Desc3Lin13Dig, Exige::CupomEmItens, &E::trataItem},
    {Cmd::DescPreUn3d, Exige::CupomEmItens, &E::trataItem},
    {Cmd::DescPreUn3dF53, Exige::CupomEmItens, &E::trataItem},
    {Cmd::DescEstendida, Exige::CupomEmItens, &E::trataItem},
    {Cmd::CriaCNF, Exige::SemDocumento, &E::trataCriaCNF},
    {Cmd::AbreX, Exige::SemDocumento, &E::trataAbreX},
    {Cmd::LinhaX, Exige::RelatorioX, &E::trataLinhaX},
    {Cmd::FechaX, Exige::RelatorioX, &E::trataFechaX},
    {Cmd::AbreCNFV, Exige::SemDocumento, &E::trataAbreCNFV},
    {Cmd::AbreCNFNV, Exige::SemDocumento, &E::trataAbreCNFNV},
    {Cmd::Estorno, Exige::SemDocumento, &E::trataEstorno},
    {Cmd::LeituraX, Exige::SemDocumento, &E::trataLeituraX},
    {Cmd::ReducaoZ, Exige::SemDocumento, &E::trataReducaoZ},
    {Cmd::LeMF, Exige::SemDocumento, &E::trataLeMF},
    {Cmd::ImpHora, Exige::Nada, &E::trataImpHora},
    {Cmd::Retrans, Exige::Nada, &E::trataRetrans},
    {Cmd::RecuaCabeca, Exige::Nada, &E::trataNada},
    {Cmd::PersonaMens, Exige::SemDocumento, &E::trataPersonaMens},
    {Cmd::CargaAliquota, Exige::SemDocumento, &E::trataCargaAliquota},
    {Cmd::ConfigIF, Exige::SemDocumento, &E::trataConfigIF},
    {Cmd::GravaProprietario, Exige::SemDocumento, &E::trataGravaProprietario},
    {Cmd::GravaMoeda, Exige::SemDocumento, &E::trataGravaMoeda},
    {Cmd::Intervencao, Exige::SemDocumento, &E::trataIntervencao},
    {Cmd::HVerao, Exige::SemDocumento, &E::trataHVerao},
    {Cmd::LeStatus, Exige::Nada, &E::trataConsulta},
    {Cmd::LeModelo, Exige::Nada, &E::trataConsulta},
    {Cmd::LeBlocoMF, Exige::Nada, &E::trataLeBlocoMF},
    {Cmd::LeBlocoMT, Exige::Nada, &E::trataConsulta},
    {Cmd::LeVersao, Exige::Nada, &E::trataConsulta},
    {Cmd::LeDataMF, Exige::Nada, &E::trataConsulta},
    {Cmd::LeConfig, Exige::Nada, &E::trataConsulta},
    {Cmd::LeRelogio, Exige::Nada, &E::trataConsulta},
    {Cmd::LeAliquotas, Exige::Nada, &E::trataConsulta},
    {Cmd::LeCliche, Exige::Nada, &E::trataConsulta},
    {Cmd::LeIdent, Exige::Nada, &E::trataConsulta},
    {Cmd::LeMensPer, Exige::Nada, &E::trataConsulta},
    {Cmd::LeEstadoDoc, Exige::Nada, &E::trataConsulta},
    {Cmd::LeRegsFiscais, Exige::Nada, &E::trataConsulta},
    {Cmd::LeRegsNaoFiscais, Exige::Nada, &E::trataConsulta},
    {Cmd::LeDatasFiscais, Exige::Versao120, &E::trataConsulta},
    {Cmd::LeInfoUser, Exige::Versao120, &E::trataLeInfoUser},
    {Cmd::ChqCanal, Exige::Nada, &E::trataChqCanal},
    {Cmd::ChqBanco, Exige::Nada, &E::trataChqBanco},
    {Cmd::ChqCidade, Exige::Cheque, &E::trataChqCampo},
    {Cmd::ChqData, Exige::Cheque, &E::trataChqCampo},
    {Cmd::ChqFavorecido, Exige::Cheque, &E::trataChqCampo},
    {Cmd::ChqCorrigeBanco, Exige::Nada, &E::trataChqCorrigeBanco},
    {Cmd::ChqCarregaBancos, Exige::Nada, &E::trataChqCarregaBancos},
    {Cmd::ChqLeInfo, Exige::Nada, &E::trataConsulta},
    {Cmd::ChqTexto, Exige::Cheque, &E::trataChqCampo},
    {Cmd::ChqLeTabCheques, Exige::Nada, &E::trataConsulta},
    {Cmd::ChqValor, Exige::Cheque, &E::trataChqValor},
    {Cmd::Autentica, Exige::Nada, &E::trataAutentica},
    {Cmd::Guilhotina, Exige::Nada, &E::trataGuilhotina},
    {Cmd::AbreGaveta, Exige::Nada, &E::trataAbreGaveta},
};

constexpr bool EstadoImpressora::RegrasEmOrdem()
{
    for (std::size_t k = 0; k < NumeroComandos; ++k)
        if (std::size_t(Regras[k].comando) != k || Regras[k].trata == nullptr) return false;
    return true;
}

Recusa EstadoImpressora::verifica(Exige exige) const
{
    switch (exige) {
    case Exige::Nada: return Recusa::Nenhuma;
    case Exige::SemDocumento: return documento_ == Documento::Nenhum ? Recusa::Nenhuma : Recusa::DocumentoAberto;
    case Exige::Cupom: return documento_ == Documento::CupomFiscal ? Recusa::Nenhuma : Recusa::SemCupom;
    case Exige::CupomEmItens:
        if (documento_ != Documento::CupomFiscal) return Recusa::SemCupom;
        return fase_ == Fase::Itens ? Recusa::Nenhuma : Recusa::JaTotalizado;
    case Exige::RelatorioX:
        return documento_ == Documento::RelatorioX || documento_ == Documento::Vinculado ? Recusa::Nenhuma
                                                                                           : Recusa::SemRelatorioX;
    case Exige::Cheque: return cheque_.aberto ? Recusa::Nenhuma : Recusa::SemCheque;
    case Exige::Versao120: return versao_ == "1.10" ? Recusa::NaoSuportado : Recusa::Nenhuma;
    }
    return Recusa::Nenhuma;
}

Evento EstadoImpressora::processa(const QuadroRecebido& q)
{
    Evento e;
    e.quadro = &q;
    if (!q.comando) {
        // Bytes that start no frame are ignored, as line noise is; an escape
        // followed by a byte no command has is refused.
        if (q.erro == "unknown command") return Recusado(e, Recusa::ComandoDesconhecido);
        e.responde = false;
        return e;
    }
    if (!q.erro.empty()) {
        e.detalhe = q.erro;
        return Recusado(e, Recusa::QuadroInvalido);
    }
    e.responde = q.comando->responde;
    // Our own rule: the subtotal line is printed once, by Subtotal or else by
    // the totalization right after it.
    const bool subtotalAntes = subtotalImpresso_;
    subtotalImpresso_ = false;
    if (q.comando->id == Cmd::Totaliza) subtotalImpresso_ = subtotalAntes;
    static_assert(RegrasEmOrdem(), "one rule per command, in the order of Cmd");
    const Regra& regra = Regras[std::size_t(q.comando->id)];
    Recusa motivo = verifica(regra.exige);
    if (motivo == Recusa::Nenhuma) motivo = (this->*regra.trata)(q, e);
    return motivo == Recusa::Nenhuma ? e : Recusado(std::move(e), motivo);
}

int64_t& EstadoImpressora::totalDe(const std::string& aliquota)
{
    switch (aliquota[0]) {
    case 'T': return totaisAliquota_[std::size_t(aliquota[1] - 'A')];
    case 'I': return totalI_;
    case 'N': return totalN_;
    default: return totalF_;
    }
}

void EstadoImpressora::acumula(const std::vector<Item>& itens, int sinal)
{
    for (const Item& i : itens)
        if (!i.cancelado) totalDe(i.aliquota) += sinal * i.total;
}

int64_t EstadoImpressora::vendaBruta() const
{
    int64_t bruta = totalF_ + totalI_ + totalN_;
    for (int64_t v : totaisAliquota_) bruta += v;
    return bruta;
}

} // namespace kt772emu
