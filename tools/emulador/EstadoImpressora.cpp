/*
 * Keeps the printer's fiscal state and runs one frame at a time: processa refuses it or hands it
 * to the handler of its family, and returns an Evento with reply data, tape lines and flags for
 * the caller to act on. documento_ and fase_ enforce the order of a receipt: open, items,
 * totalization, payments, close. Sales by tax code are booked when the receipt closes, shown by
 * leituraX and cleared by the Z reduction, while the grand total and the document counters run on.
 * Amounts are integers in hundredths.
 */
#include "EstadoImpressora.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Bobina.h"

namespace kt772emu {
namespace {

// Skips whatever is not a digit, so "1,50" reads as 150 and an empty text as 0.
int64_t Numero(const std::string& t)
{
    int64_t v = 0;
    for (char c : t)
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}

// A percentage or amount with an optional comma: "10,5" is 10.50, "01000" is 10.00 (hundredths).
int64_t Centesimos(const std::string& t)
{
    const auto virgula = t.find(',');
    if (virgula == std::string::npos) return Numero(t);
    std::string dec = t.substr(virgula + 1);
    dec.erase(std::remove(dec.begin(), dec.end(), ','), dec.end());
    // Padding and cutting leave exactly two decimals: "7,125" is 7 * 100 + 12 = 712, with the
    // third decimal dropped rather than rounded.
    dec = (dec + "00").substr(0, 2);
    return Numero(t.substr(0, virgula)) * 100 + Numero(dec);
}

// Gives the divisors for prices with a variable number of decimals; zero or a negative n gives 1.
int64_t Potencia10(int n)
{
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Takes hundredths of a percent: 1050 prints as "10,50%".
std::string Percentual(int64_t centesimos)
{
    char b[32];
    std::snprintf(b, sizeof b, "%lld,%02lld%%", (long long)(centesimos / 100), (long long)(centesimos % 100));
    return b;
}

// Text shorter than six characters comes back unchanged, which also keeps substr from throwing on
// an empty date.
std::string DataTexto(const std::string& ddmmaa)
{
    if (ddmmaa.size() < 6) return ddmmaa;
    return ddmmaa.substr(0, 2) + "/" + ddmmaa.substr(2, 2) + "/" + ddmmaa.substr(4, 2);
}

std::string HoraTexto(const std::string& hhmmss)
{
    if (hhmmss.size() < 6) return hhmmss;
    return hhmmss.substr(0, 2) + ":" + hhmmss.substr(2, 2) + ":" + hhmmss.substr(4, 2);
}

// DDMMYY as YYMMDD, to compare dates.
std::string Ordenavel(const std::string& d) { return d.substr(4, 2) + d.substr(2, 2) + d.substr(0, 2); }

// Commands are told apart by the table's name text, so a name changed there must change here too:
// a name no branch knows falls through its handler without any action. The frame must have a
// command.
bool Nomeia(const QuadroRecebido& q, const char* nome) { return std::strcmp(q.comando->nome, nome) == 0; }

} // namespace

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
    const std::time_t instante = std::time(nullptr);
    std::tm local{};
    // agora adds this offset and then formats with gmtime_r, which together give local time. If
    // the conversion fails, the offset keeps its initial value.
    if (localtime_r(&instante, &local)) deslocamentoRelogio_ = local.tm_gmtoff;
    cliche_ = {"  \x1BW1PADARIA P\xA4O DOURADO\x1BW0", "  RUA DAS FLORES, 100 - CENTRO",
               "  S\xA4O PAULO - SP", "  CNPJ 12.345.678/0001-90"};
    // Cliché lines are kept in the printer's code page (Ã is 0xA4 there), escapes and all.
    formas_[0] = {'N', "DINHEIRO"};
    formas_[1] = {'V', "CARTAO CREDITO"};
    formas_[2] = {'V', "CARTAO DEBITO"};
    formas_[3] = {'N', "CHEQUE"};
    // Must follow the offset, or the first dates could fall on the neighbouring day around
    // midnight.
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

// Keeps the distance between the wanted time and the real one, so the clock starts at inicio and
// runs on. It overwrites dataFiscal_ without looking at diaAberto_, so it belongs before the first
// document.
void EstadoImpressora::defineRelogio(std::time_t inicio)
{
    deslocamentoRelogio_ = inicio - std::time(nullptr);
    dataFiscal_ = agora().substr(0, 6);
    dataInicioMF_ = dataFiscal_;
}

// Gives twelve digits, DDMMYYhhmmss; callers take the date from the first six and the time from
// the rest. Summer time adds an hour at reading, so switching it shows at the next call.
std::string EstadoImpressora::agora() const
{
    std::time_t t = std::time(nullptr) + deslocamentoRelogio_ + (verao_ ? 3600 : 0);
    std::tm tm{};
    gmtime_r(&t, &tm);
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

// Works on a copy of the event and empties all output gathered so far, so a handler may refuse at
// any point. The frame pointer and responde survive; counters or totals already changed are not
// put back, so handlers should check before they change state.
Evento EstadoImpressora::recusa(Evento e, Recusa r, std::string detalhe)
{
    e.recusa = r;
    e.detalhe = std::move(detalhe);
    e.consulta = false;
    e.dados.clear();
    e.relatorio.clear();
    e.impressao.clear();
    return e;
}

// Prints coo_ as it stands, so the caller raises the counter before calling.
void EstadoImpressora::cabecalho(Evento& e, const char* titulo)
{
    for (const std::string& l : cliche_) e.impressao.push_back(Centro(l));
    e.impressao.push_back(Traco());
    const std::string t = agora();
    e.impressao.push_back(Colunas(DataTexto(t.substr(0, 6)) + " " + HoraTexto(t.substr(6)),
                                  "COO:" + Digitos(coo_, 6)));
    if (!operador_.empty()) e.impressao.push_back("OPERADOR: " + operador_);
    e.impressao.push_back(Centro(titulo));
    e.impressao.push_back(Traco());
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

Evento EstadoImpressora::processa(const QuadroRecebido& q)
{
    Evento e;
    // The event only points at the frame, so the frame must outlive it.
    e.quadro = &q;
    if (!q.comando) {
        // Bytes that start no frame are ignored, as line noise is; an escape
        // followed by a byte no command has is refused.
        if (q.erro == "unknown command") return recusa(e, Recusa::ComandoDesconhecido);
        e.responde = false;
        return e;
    }
    // Handlers run only on frames whose fields all passed, which is why they index letters and
    // digits without checking them again.
    if (!q.erro.empty()) return recusa(e, Recusa::QuadroInvalido, q.erro);
    e.responde = q.comando->responde;
    // The subtotal line is printed once: by Subtotal, or else by the totalization right after it.
    const bool subtotalAntes = subtotalImpresso_;
    // A refused command clears the mark too. Subtotal, another item and then Totaliza print the
    // subtotal twice, the second time with the new sum.
    subtotalImpresso_ = false;
    if (std::strcmp(q.comando->nome, "Totaliza") == 0) subtotalImpresso_ = subtotalAntes;
    switch (q.comando->familia) {
    case Familia::Cupom: trataCupom(q, e); break;
    case Familia::Item: trataItem(q, e); break;
    case Familia::NaoFiscal: trataNaoFiscal(q, e); break;
    case Familia::Relatorio: trataRelatorio(q, e); break;
    case Familia::Programacao: trataProgramacao(q, e); break;
    case Familia::Consulta: trataConsulta(q, e); break;
    case Familia::Cheque: trataCheque(q, e); break;
    case Familia::Periferico: trataPeriferico(q, e); break;
    }
    return e;
}

// Runs the receipt from opening to closing or cancelling. DescFormPag and FechaCupom also serve a
// non-fiscal document, and FechaCupom and CancelaDoc a linked voucher, so those branches test
// documento_ themselves instead of relying on cupom alone.
void EstadoImpressora::trataCupom(const QuadroRecebido& q, Evento& e)
{
    const bool cupom = documento_ == Documento::CupomFiscal;
    if (Nomeia(q, "AbreCupomFiscal")) {
        if (documento_ != Documento::Nenhum) { e = recusa(e, Recusa::DocumentoAberto); return; }
        abreDia();
        ++coo_;
        ++ccf_;
        // Zero means that no closed receipt can be cancelled or copied; opening a new one ends
        // that chance for the previous one.
        cooUltimoCupom_ = 0;
        documento_ = Documento::CupomFiscal;
        fase_ = Fase::Itens;
        cabecalho(e, "CUPOM FISCAL");
        e.impressao.push_back("CCF:" + Digitos(ccf_, 6));
        e.impressao.push_back("ITEM CODIGO        DESCRICAO");
        e.impressao.push_back("QTD UN x VL UNIT(" + moeda_ + ")   ST        VL ITEM(" + moeda_ + ")");
        e.impressao.push_back(Traco());
        e.dados = Digitos(coo_, 6);
    } else if (Nomeia(q, "CancelaItem")) {
        if (!cupom) { e = recusa(e, Recusa::SemCupom); return; }
        if (fase_ != Fase::Itens) { e = recusa(e, Recusa::JaTotalizado); return; }
        const int64_t n = Numero(q.texto("item"));
        auto it = std::find_if(itens_.begin(), itens_.end(), [&](const Item& i) { return i.numero == n; });
        if (it == itens_.end() || it->cancelado) { e = recusa(e, Recusa::ItemInexistente, q.texto("item")); return; }
        // The item is marked, not erased: numbers come from the size of the list, so erasing it
        // would give the next item a number already in use.
        it->cancelado = true;
        cancelamentos_ += it->total;
        e.impressao.push_back(Colunas("CANCELADO ITEM " + Digitos(n, 3), "-" + valorMoeda(it->total)));
        e.dados = Digitos(n, 3) + Digitos(it->total, 12);
    } else if (Nomeia(q, "Subtotal")) {
        if (!cupom) { e = recusa(e, Recusa::SemCupom); return; }
        // Once totalized, the answer is the adjusted total and no longer the plain sum of the
        // items.
        const int64_t s = fase_ == Fase::Itens ? subtotal() : totalCupom_;
        e.impressao.push_back(Colunas("SUBTOTAL", moeda_ + " " + valorMoeda(s)));
        subtotalImpresso_ = true;
        e.dados = Digitos(s, 12);
        return;
    } else if (Nomeia(q, "Totaliza")) {
        if (!cupom) { e = recusa(e, Recusa::SemCupom); return; }
        if (fase_ != Fase::Itens) { e = recusa(e, Recusa::JaTotalizado); return; }
        const int64_t s = subtotal();
        // Also catches a receipt whose items have all been cancelled.
        if (s == 0) { e = recusa(e, Recusa::SemItens); return; }
        const char op = q.texto("opcao")[0];
        const std::string v = q.texto("valor");
        // Even options carry a percentage and odd ones an amount; 0 and 1 are a discount, 2 and 3
        // a surcharge, and higher ones a service charge.
        const bool percentual = (op - '0') % 2 == 0;
        const int64_t pct = Numero(v.substr(0, 4));
        // The percentage is in hundredths and the result is cut down: 5995 at "1000", which is
        // 10%, gives 5995 * 1000 / 10000 = 599.
        const int64_t quanto = percentual ? s * pct / 10000 : Numero(v);
        const char* rotulo = op <= '1' ? "DESCONTO" : op <= '3' ? "ACRESCIMO" : "TAXA DE SERVICO";
        if (op <= '1' && quanto > s) { e = recusa(e, Recusa::ValorInvalido, "discount above the subtotal"); return; }
        ajuste_ = op <= '1' ? -quanto : quanto;
        totalCupom_ = s + ajuste_;
        // A discount may equal the subtotal. Nothing is then left to pay, and since DescFormPag
        // refuses a zero value, the receipt has to go straight to Pago to be closable.
        fase_ = totalCupom_ == 0 ? Fase::Pago : Fase::Totalizado;
        if (!subtotalImpresso_) e.impressao.push_back(Colunas("SUBTOTAL", moeda_ + " " + valorMoeda(s)));
        if (quanto != 0)
            e.impressao.push_back(Colunas(std::string(rotulo) + (percentual ? " " + Percentual(pct) : ""),
                                          valorMoeda(ajuste_)));
        e.impressao.push_back(Colunas("TOTAL", moeda_ + " " + valorMoeda(totalCupom_)));
        e.dados = Digitos(totalCupom_, 12);
    } else if (Nomeia(q, "DescFormPag")) {
        // A non-fiscal document has no items and starts past that phase, so the NaoTotalizado test
        // below is for receipts alone.
        const bool naoFiscal = documento_ == Documento::NaoFiscal;
        if (!cupom && !naoFiscal) { e = recusa(e, Recusa::SemCupom); return; }
        if (cupom && fase_ == Fase::Itens) { e = recusa(e, Recusa::NaoTotalizado); return; }
        if (fase_ == Fase::Pago) { e = recusa(e, Recusa::PagamentoCompleto); return; }
        const int64_t v = Numero(q.texto("valor"));
        if (v == 0) { e = recusa(e, Recusa::ValorInvalido); return; }
        const int forma = q.texto("forma")[0] - 'A';
        pago_ += v;
        // A slot without a name is printed by its letter.
        const std::string nome = formas_[forma].nome.empty() ? "FORMA " + q.texto("forma") : formas_[forma].nome;
        e.impressao.push_back(Colunas(nome, valorMoeda(v)));
        for (const std::string& l : Quebra(q.texto("texto"))) e.impressao.push_back("  " + l);
        if (pago_ >= totalCupom_) fase_ = Fase::Pago;
        // Replies with what is still due and then the change. For a total of 10,00, a payment of
        // 6,00 answers 4,00 and 0; a further 5,00 answers 0 and 1,00.
        e.dados = Digitos(std::max<int64_t>(0, totalCupom_ - pago_), 12) +
                  Digitos(std::max<int64_t>(0, pago_ - totalCupom_), 12);
    } else if (Nomeia(q, "IdentConsum")) {
        if (!cupom) { e = recusa(e, Recusa::SemCupom); return; }
        // Accepted in any phase of the receipt and only stored; FechaCupom prints it, and an empty
        // text removes an earlier one.
        consumidor_ = Apara(q.texto("consumidor"));
    } else if (Nomeia(q, "FechaCupom")) {
        const std::string texto = q.texto("texto");
        // A linked voucher has no payments or totals to book, so it closes here before any phase
        // test.
        if (documento_ == Documento::Vinculado) {
            for (const std::string& l : Quebra(texto)) e.impressao.push_back(l);
            e.impressao.push_back(Traco('='));
            fechaDocumento();
            e.dados = Digitos(coo_, 6);
            return;
        }
        if (!cupom && documento_ != Documento::NaoFiscal) { e = recusa(e, Recusa::SemCupom); return; }
        if (cupom && fase_ == Fase::Itens) { e = recusa(e, Recusa::NaoTotalizado); return; }
        // The earlier test has already named the missing totalization, so this refusal means that
        // money is still due.
        if (fase_ != Fase::Pago) { e = recusa(e, Recusa::PagamentoIncompleto); return; }
        if (pago_ > totalCupom_) e.impressao.push_back(Colunas("TROCO", valorMoeda(pago_ - totalCupom_)));
        if (!consumidor_.empty()) {
            e.impressao.push_back(Traco());
            for (const std::string& l : Quebra("CONSUMIDOR: " + consumidor_)) e.impressao.push_back(l);
        }
        e.impressao.push_back(Traco());
        for (const std::string& l : Quebra(texto)) e.impressao.push_back(l);
        e.impressao.push_back(Traco());
        if (cupom) {
            for (const Item& i : itens_) {
                if (i.cancelado) continue;
                if (i.aliquota[0] == 'T') totaisAliquota_[std::size_t(i.aliquota[1] - 'A')] += i.total;
                else if (i.aliquota[0] == 'I') totalI_ += i.total;
                else if (i.aliquota[0] == 'N') totalN_ += i.total;
                else totalF_ += i.total;
            }
            // A discount is stored as a negative ajuste_, so subtracting it makes descontos_ grow:
            // -500 adds 500.
            if (ajuste_ < 0) descontos_ -= ajuste_; else acrescimos_ += ajuste_;
            grandeTotal_ += totalCupom_;
            // These copies let the receipt be cancelled or copied after closing. They must be made
            // before fechaDocumento empties the list and the total.
            cooUltimoCupom_ = coo_;
            totalUltimoCupom_ = totalCupom_;
            itensUltimoCupom_ = itens_;
            adicionalFeito_ = false;
        } else {
            // The register was chosen when the document opened; fechaDocumento zeroes the letter,
            // so the amount has to be booked first.
            registradores_[std::size_t(registradorAberto_ - 'A')].total += totalCupom_;
            ++gnf_;
        }
        e.impressao.push_back(Colunas("KT772 ECF-IF " + versao_, "ECF:" + numero_));
        e.impressao.push_back(Centro("BR FISCAL"));
        e.impressao.push_back(Traco('='));
        fechaDocumento();
        e.dados = Digitos(coo_, 6);
    } else if (Nomeia(q, "CupomAdicional")) {
        if (documento_ != Documento::Nenhum) { e = recusa(e, Recusa::DocumentoAberto); return; }
        // Works only right after a receipt, because later documents zero cooUltimoCupom_, and only
        // once for each receipt.
        if (cooUltimoCupom_ == 0 || adicionalFeito_) { e = recusa(e, Recusa::SemCupom, "no receipt just closed"); return; }
        adicionalFeito_ = true;
        e.impressao.push_back(Centro("CUPOM ADICIONAL"));
        e.impressao.push_back(Colunas("COO:" + Digitos(cooUltimoCupom_, 6), moeda_ + " " + valorMoeda(totalUltimoCupom_)));
        e.impressao.push_back(Traco('='));
        e.dados = Digitos(cooUltimoCupom_, 6);
    } else if (Nomeia(q, "CancelaDoc")) {
        if (cupom) {
            // Items cancelled one by one were counted then and are skipped by subtotal(), so
            // nothing counts twice: 5,00 cancelled earlier and 20,00 left give 25,00 in all.
            cancelamentos_ += subtotal();
            ++cancelados_;
            e.impressao.push_back(Centro("CUPOM FISCAL CANCELADO"));
            e.impressao.push_back(Traco('='));
            fechaDocumento();
            e.dados = Digitos(coo_, 6);
        } else if (documento_ == Documento::NaoFiscal || documento_ == Documento::Vinculado) {
            e.impressao.push_back(Centro("DOCUMENTO CANCELADO"));
            e.impressao.push_back(Traco('='));
            fechaDocumento();
            e.dados = Digitos(coo_, 6);
        } else if (documento_ == Documento::Nenhum && cooUltimoCupom_ != 0) {
            // The receipt is already booked, so its items are taken back from the same totals that
            // FechaCupom added them to; the branches must match those there. grandeTotal_ keeps
            // the sale.
            for (const Item& i : itensUltimoCupom_) {
                if (i.cancelado) continue;
                if (i.aliquota[0] == 'T') totaisAliquota_[std::size_t(i.aliquota[1] - 'A')] -= i.total;
                else if (i.aliquota[0] == 'I') totalI_ -= i.total;
                else if (i.aliquota[0] == 'N') totalN_ -= i.total;
                else totalF_ -= i.total;
            }
            cancelamentos_ += totalUltimoCupom_;
            ++cancelados_;
            // Cancelling a closed receipt is a document with a number of its own, while the reply
            // carries the number of the receipt cancelled.
            ++coo_;
            cabecalho(e, "CANCELAMENTO");
            e.impressao.push_back(Colunas("COO DO CUPOM CANCELADO: " + Digitos(cooUltimoCupom_, 6),
                                          valorMoeda(totalUltimoCupom_)));
            e.impressao.push_back(Traco('='));
            e.dados = Digitos(cooUltimoCupom_, 6);
            // Keeps the same receipt from being cancelled twice.
            cooUltimoCupom_ = 0;
        } else {
            e = recusa(e, Recusa::NadaACancelar);
        }
    }
}

// Checks and prices one item, then adds it to the open receipt. Two command layouts are first
// brought to the same units, so a single calculation serves both.
void EstadoImpressora::trataItem(const QuadroRecebido& q, Evento& e)
{
    if (documento_ != Documento::CupomFiscal) { e = recusa(e, Recusa::SemCupom); return; }
    if (fase_ != Fase::Itens) { e = recusa(e, Recusa::JaTotalizado); return; }
    const std::string aliquota = q.texto("aliquota");
    if (aliquota[0] == 'T' && aliquotas_[std::size_t(aliquota[1] - 'A')].tipo == 0) {
        e = recusa(e, Recusa::AliquotaNaoCarregada, aliquota);
        return;
    }
    const std::string nome = q.comando->nome;
    int64_t quantidade = 0;   // thousandths
    int casas = 2;            // decimals of the unit price
    bool arredonda = false;
    int64_t desconto = 0;     // hundredths of a percent
    if (nome == "DescEstendida") {
        const char s = q.texto("seletor")[0];
        const std::string qt = q.texto("quantidade");
        // Selectors 0 and 1 use just the first four digits, as hundredths, so times 10 gives
        // thousandths: "0150" becomes 1500. The other selectors give thousandths directly.
        // Selectors 1 and 3 ask for rounding.
        quantidade = s <= '1' ? Numero(qt.substr(0, 4)) * 10 : Numero(qt);
        arredonda = s == '1' || s == '3';
        casas = q.texto("casas")[0] - '0';
        desconto = Numero(q.texto("desconto"));
    } else {
        quantidade = Numero(q.texto("quantidade")) * 10;
        arredonda = q.texto("indicador") == "1";
        // rfind with position 0 tests whether the name starts with this text, so all variants of
        // the command have three price decimals.
        casas = nome.rfind("DescPreUn3d", 0) == 0 ? 3 : 2;
        desconto = Centesimos(q.texto("desconto"));
    }
    const int64_t preco = Numero(q.texto("preco"));
    if (quantidade == 0 || preco == 0) { e = recusa(e, Recusa::ValorInvalido, "zero quantity or price"); return; }
    if (desconto > 10000) { e = recusa(e, Recusa::ValorInvalido, "discount above 100%"); return; }
    // Thousandths times a price with casas decimals has 3 + casas decimals; dividing by ten to the
    // power 1 + casas leaves hundredths.
    const int64_t divisor = Potencia10(1 + casas);
    const int64_t bruto = quantidade * preco;
    // 1,500 units at 2,99 are 1500 * 299 = 448500. Divided by 1000 that is 448 when cut, and 449
    // when half the divisor is added first.
    int64_t total = arredonda ? (bruto + divisor / 2) / divisor : bruto / divisor;
    // Taken from the total already rounded or cut, and itself cut down: 10% of 449 is 44, which
    // leaves 405.
    const int64_t valorDesconto = total * desconto / 10000;
    total -= valorDesconto;

    Item i;
    i.numero = int(itens_.size()) + 1;
    i.codigo = Apara(q.texto("codigo"));
    i.descricao = Apara(q.texto("descricao"));
    // Commands without a unit field get "UN".
    i.unidade = q.campo("unidade") ? Apara(q.texto("unidade")) : "UN";
    i.aliquota = aliquota;
    i.quantidade = quantidade;
    i.total = total;
    itens_.push_back(i);

    char linha[96];
    std::snprintf(linha, sizeof linha, "%03d %-13s ", i.numero, i.codigo.c_str());
    // The description is joined outside the fixed buffer, so its length is not limited by it;
    // Quebra wraps the result over as many tape lines as needed.
    std::vector<std::string> descricao = Quebra(std::string(linha) + i.descricao);
    for (const std::string& l : descricao) e.impressao.push_back(l);
    std::string qtd = std::to_string(quantidade / 1000) + "," + Digitos(quantidade % 1000, 3);
    // The price shows as many decimals as it was sent with: 2990 with three decimals prints
    // "2,990".
    std::string unit = std::to_string(preco / Potencia10(casas)) + "," + Digitos(preco % Potencia10(casas), casas);
    // Shows the amount before the discount, which gets a line of its own below; the reply and the
    // receipt's sum use the net amount.
    e.impressao.push_back(Colunas("    " + qtd + " " + i.unidade + " x " + unit + " " + Apara(aliquota),
                                  valorMoeda(total + valorDesconto)));
    if (valorDesconto != 0)
        e.impressao.push_back(Colunas("    desconto " + Percentual(desconto), "-" + valorMoeda(valorDesconto)));
    e.dados = Digitos(i.numero, 3) + Digitos(total, 12);
}

// LinhaX and FechaX act inside an open report or voucher, so they come before the test that
// refuses an open document. All the other commands here need documento_ to be Nenhum.
void EstadoImpressora::trataNaoFiscal(const QuadroRecebido& q, Evento& e)
{
    const std::string nome = q.comando->nome;
    if (nome == "LinhaX") {
        if (documento_ != Documento::RelatorioX && documento_ != Documento::Vinculado) {
            e = recusa(e, Recusa::SemRelatorioX);
            return;
        }
        const std::vector<std::string> linhas = Quebra(q.texto("texto"));
        // Quebra gives no lines for blank text, but the command should still feed one line.
        if (linhas.empty()) e.impressao.push_back("");
        for (const std::string& l : linhas) e.impressao.push_back(l);
        return;
    }
    if (nome == "FechaX") {
        if (documento_ != Documento::RelatorioX && documento_ != Documento::Vinculado) {
            e = recusa(e, Recusa::SemRelatorioX);
            return;
        }
        e.impressao.push_back(Traco('='));
        fechaDocumento();
        return;
    }
    if (documento_ != Documento::Nenhum) { e = recusa(e, Recusa::DocumentoAberto); return; }
    if (nome == "CriaCNF") {
        const std::string n = Apara(q.texto("nome"));
        // The size stands for "none free". One pass looks for the name and notes the first free
        // slot, so an existing name wins even when a free slot comes before it.
        std::size_t livre = registradores_.size();
        for (std::size_t k = 0; k < registradores_.size(); ++k) {
            if (registradores_[k].tipo != 0 && registradores_[k].nome == n) {
                e.dados = std::string(1, char('A' + k));   // already there: its letter again
                return;
            }
            if (registradores_[k].tipo == 0 && livre == registradores_.size()) livre = k;
        }
        if (livre == registradores_.size()) { e = recusa(e, Recusa::TabelaCheia); return; }
        registradores_[livre] = {q.texto("tipo")[0], n, 0};
        e.dados = std::string(1, char('A' + livre));
        return;
    }
    // The commands below print documents of their own, so the last receipt can no longer be
    // cancelled or copied. CriaCNF has already returned and leaves that chance intact.
    cooUltimoCupom_ = 0;
    if (nome == "AbreX") {
        abreDia();
        ++coo_;
        ++gnf_;
        documento_ = Documento::RelatorioX;
        cabecalho(e, "RELATORIO GERENCIAL");
        e.dados = Digitos(coo_, 6);
    } else if (nome == "AbreCNFV") {
        const int64_t coo = Numero(q.texto("coo"));
        // Compared before the counter is raised, so the voucher can only name a document number
        // already issued.
        if (coo == 0 || coo > coo_) { e = recusa(e, Recusa::ValorInvalido, "no such receipt"); return; }
        abreDia();
        ++coo_;
        ++gnf_;
        documento_ = Documento::Vinculado;
        cabecalho(e, "COMPROVANTE CREDITO OU DEBITO");
        const FormaPagamento& f = formas_[std::size_t(q.texto("forma")[0] - 'A')];
        e.impressao.push_back(Colunas("COO VINCULADO: " + Digitos(coo, 6), f.nome));
        e.impressao.push_back(Colunas("VALOR", moeda_ + " " + valorMoeda(Numero(q.texto("valor")))));
        e.dados = Digitos(coo_, 6);
    } else if (nome == "AbreCNFNV") {
        const std::size_t k = std::size_t(q.texto("registrador")[0] - 'A');
        // Slots of type 'V' exist but can't be opened this way.
        if (registradores_[k].tipo == 0 || registradores_[k].tipo == 'V') {
            e = recusa(e, Recusa::RegistradorInexistente, q.texto("registrador"));
            return;
        }
        const int64_t valor = Numero(q.texto("valor"));
        const char op = q.texto("opcao")[0];
        const std::string aj = q.texto("ajuste");
        // Options 0 and 2 read a percentage in hundredths from the first four digits, the others
        // an amount. 8000 with "0500" gives 400, so option 0 totals 7600 and option 2 totals 8400.
        const int64_t quanto = op == '0' || op == '2' ? valor * Numero(aj.substr(0, 4)) / 10000 : Numero(aj);
        const int64_t total = op <= '1' ? valor - quanto : valor + quanto;
        if (valor == 0 || total < 0) { e = recusa(e, Recusa::ValorInvalido); return; }
        abreDia();
        ++coo_;
        documento_ = Documento::NaoFiscal;
        registradorAberto_ = char('A' + k);
        totalCupom_ = total;
        // With no items to enter, the document opens ready for payment, or already paid when the
        // total is zero. DescFormPag and FechaCupom then finish it as they do a receipt.
        fase_ = total == 0 ? Fase::Pago : Fase::Totalizado;
        cabecalho(e, "COMPROVANTE NAO FISCAL");
        e.impressao.push_back(Colunas(registradores_[k].nome, valorMoeda(valor)));
        if (quanto != 0) e.impressao.push_back(Colunas(op <= '1' ? "DESCONTO" : "ACRESCIMO", valorMoeda(quanto)));
        e.impressao.push_back(Colunas("TOTAL", moeda_ + " " + valorMoeda(total)));
        for (const std::string& l : Quebra(q.texto("texto"))) e.impressao.push_back(l);
        e.dados = Digitos(coo_, 6);
    } else if (nome == "Estorno") {
        // The whole document is printed by this one command, so documento_ stays Nenhum and
        // nothing has to be closed afterwards.
        const int64_t coo = Numero(q.texto("coo"));
        const int64_t valor = Numero(q.texto("valor"));
        if (coo == 0 || coo > coo_ || valor == 0) { e = recusa(e, Recusa::ValorInvalido); return; }
        ++coo_;
        ++gnf_;
        cabecalho(e, "ESTORNO DE FORMA DE PAGAMENTO");
        const auto nomeForma = [&](const char* campo) {
            const FormaPagamento& f = formas_[std::size_t(q.texto(campo)[0] - 'A')];
            return f.nome.empty() ? "FORMA " + q.texto(campo) : f.nome;
        };
        e.impressao.push_back("COO: " + Digitos(coo, 6));
        e.impressao.push_back(Colunas(nomeForma("origem") + " -> " + nomeForma("destino"), valorMoeda(valor)));
        e.impressao.push_back(Traco('='));
        e.dados = Digitos(coo_, 6);
    }
}

// Only reads state, for both the X reading and the Z reduction. The caller raises the counters
// first, and the reduction clears the day only after this call, or the report would show zeros.
std::vector<std::string> EstadoImpressora::leituraX(const char* titulo)
{
    std::vector<std::string> l;
    for (const std::string& c : cliche_) l.push_back(Centro(c));
    l.push_back(Traco());
    const std::string t = agora();
    l.push_back(Colunas(DataTexto(t.substr(0, 6)) + " " + HoraTexto(t.substr(6)), "COO:" + Digitos(coo_, 6)));
    l.push_back(Centro(titulo));
    l.push_back(Traco());
    l.push_back(Colunas("MOVIMENTO DO DIA", DataTexto(dataFiscal_)));
    l.push_back(Colunas("CONTADOR DE REDUCOES Z (CRZ)", Digitos(crz_, 4)));
    l.push_back(Colunas("CONTADOR DE REINICIO (CRO)", Digitos(cro_, 4)));
    l.push_back(Colunas("CONTADOR DE CUPONS (CCF)", Digitos(ccf_, 6)));
    l.push_back(Colunas("CONTADOR NAO FISCAL (GNF)", Digitos(gnf_, 6)));
    l.push_back(Colunas("CUPONS CANCELADOS", Digitos(cancelados_, 4)));
    l.push_back(Traco());
    l.push_back(Colunas("GRANDE TOTAL", valorMoeda(grandeTotal_)));
    int64_t bruta = totalF_ + totalI_ + totalN_;
    for (int64_t v : totaisAliquota_) bruta += v;
    l.push_back(Colunas("VENDA BRUTA DIARIA", valorMoeda(bruta)));
    l.push_back(Colunas("CANCELAMENTOS", valorMoeda(cancelamentos_)));
    l.push_back(Colunas("DESCONTOS", valorMoeda(descontos_)));
    l.push_back(Colunas("ACRESCIMOS", valorMoeda(acrescimos_)));
    l.push_back(Traco());
    l.push_back("TOTALIZADORES PARCIAIS");
    for (std::size_t k = 0; k < aliquotas_.size(); ++k) {
        if (aliquotas_[k].tipo == 0) continue;
        const std::string& tx = aliquotas_[k].taxa;
        // Four rate digits are split in the middle: "1800" prints as "18,00%".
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

// The head, time and retransmission commands are answered even while a document is open; the
// readings after them need it closed.
void EstadoImpressora::trataRelatorio(const QuadroRecebido& q, Evento& e)
{
    const std::string nome = q.comando->nome;
    if (nome == "RecuaCabeca") return;
    if (nome == "ImpHora") {
        const std::string t = agora();
        e.impressao.push_back(Colunas("HORA", DataTexto(t.substr(0, 6)) + " " + HoraTexto(t.substr(6))));
        e.dados = t;
        return;
    }
    if (nome == "Retrans") {
        // Nothing is resent here: the event just carries the request and the selector as a number
        // for whoever sends the reply.
        e.retransmite = true;
        e.retransmissao = q.texto("seletor")[0] - '0';
        return;
    }
    if (documento_ != Documento::Nenhum) { e = recusa(e, Recusa::DocumentoAberto); return; }
    if (nome == "LeituraX") {
        ++coo_;
        cooUltimoCupom_ = 0;
        e.relatorio = leituraX("LEITURA X");
        e.impressao = e.relatorio;
    } else if (nome == "ReducaoZ") {
        const std::string dh = q.texto("dataHora");
        // The test on crz_ comes first because dataUltimaZ_ is not set until the first reduction,
        // and Ordenavel throws on an empty text. A second reduction on the same date is allowed.
        if (crz_ > 0 && Ordenavel(dh.substr(0, 6)) < Ordenavel(dataUltimaZ_)) {
            e = recusa(e, Recusa::DataAnterior);
            return;
        }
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
        z.vendaBruta = totalF_ + totalI_ + totalN_;
        for (int64_t v : totaisAliquota_) z.vendaBruta += v;
        z.coo = coo_;
        reducoes_.push_back(z);
        // With no room left the reduction still takes place and stays in reducoes_; just the
        // memory record is skipped. The record holds 1 + 4 + 6 + 6 + 14 + 14 + 6 = 51 bytes, so
        // RegistroMFZ can't be smaller without records overlapping.
        if (proximoZ_ + RegistroMFZ <= mf_.size()) {
            gravaMF(proximoZ_, "Z" + Digitos(z.crz, 4) + z.data + z.hora + Digitos(z.grandeTotal, 14) +
                                   Digitos(z.vendaBruta, 14) + Digitos(z.coo, 6));
            proximoZ_ += RegistroMFZ;
        }
        dataUltimaZ_ = z.data;
        diaAberto_ = false;
        // Starts the next day from zero, after the report and the record have used the values.
        // Registers lose their totals but keep their names and types.
        totalF_ = totalI_ = totalN_ = descontos_ = acrescimos_ = cancelamentos_ = 0;
        totaisAliquota_.fill(0);
        for (RegistradorNaoFiscal& r : registradores_) r.total = 0;
    } else if (nome == "LeMF") {
        const char tipo = q.texto("tipo")[0];
        const std::string ini = q.texto("inicio"), fim = q.texto("fim");
        // Six digits that read as two dates are a date range; anything else
        // (a reduction number starts with "00", no day does) is a range of numbers.
        const bool datas = ini.substr(0, 2) != "00" && fim.substr(0, 2) != "00" && DataValida(ini, TipoCampo::Data) &&
                           DataValida(fim, TipoCampo::Data);
        std::vector<std::string> l;
        l.push_back(Centro("LEITURA DA MEMORIA FISCAL"));
        l.push_back(Centro(tipo == 'S' || tipo == 'B' ? "COMPLETA" : "SIMPLIFICADA"));
        l.push_back(datas ? Colunas("DE " + DataTexto(ini), "ATE " + DataTexto(fim))
                          : Colunas("DA REDUCAO " + ini, "ATE " + fim));
        l.push_back(Traco());
        int64_t soma = 0;
        for (const RegistroZ& z : reducoes_) {
            // Both ends are included. Dates compare as YYMMDD text, so 31/12/23 ("231231") comes
            // before 01/01/24 ("240101").
            const bool dentro = datas ? Ordenavel(z.data) >= Ordenavel(ini) && Ordenavel(z.data) <= Ordenavel(fim)
                                      : z.crz >= Numero(ini) && z.crz <= Numero(fim);
            if (!dentro) continue;
            soma += z.vendaBruta;
            if (tipo == 'S' || tipo == 'B') {
                l.push_back(Colunas("CRZ " + Digitos(z.crz, 4) + "  " + DataTexto(z.data) + " " + HoraTexto(z.hora),
                                    "COO " + Digitos(z.coo, 6)));
                l.push_back(Colunas("  VENDA BRUTA", valorMoeda(z.vendaBruta)));
                l.push_back(Colunas("  GRANDE TOTAL", valorMoeda(z.grandeTotal)));
            }
        }
        l.push_back(Traco());
        l.push_back(Colunas("TOTAL DO PERIODO", valorMoeda(soma)));
        l.push_back(Traco('='));
        // Types S and s also return the text as a report; the tape gets it for every type. Upper
        // or lower case chose the detail above.
        if (tipo == 'S' || tipo == 's') e.relatorio = l;
        e.impressao = l;
    }
}

// Changes settings, and so is refused while a document is open, which keeps names, rates and
// currency constant within one document.
void EstadoImpressora::trataProgramacao(const QuadroRecebido& q, Evento& e)
{
    const std::string nome = q.comando->nome;
    if (documento_ != Documento::Nenhum) { e = recusa(e, Recusa::DocumentoAberto); return; }
    if (nome == "PersonaMens") {
        // Selector O stores the operator's name for later headings; any other selector renames the
        // payment form given by its letter.
        if (q.texto("seletor") == "O") {
            operador_ = Apara(q.texto("texto"));
        } else {
            FormaPagamento& f = formas_[std::size_t(q.texto("forma")[0] - 'A')];
            f.marca = q.texto("marca")[0];
            f.nome = Apara(q.texto("texto"));
        }
    } else if (nome == "CargaAliquota") {
        // Rates go into the first free slot and never replace one. The same rate sent twice takes
        // two slots, and the slot's position is its code: the third is "TC".
        auto livre = std::find_if(aliquotas_.begin(), aliquotas_.end(), [](const Aliquota& a) { return a.tipo == 0; });
        if (livre == aliquotas_.end()) { e = recusa(e, Recusa::TabelaCheia); return; }
        // It is the presence of the field that decides, not its content.
        livre->tipo = q.campo("seletor") ? 'S' : 'T';
        livre->taxa = q.texto("taxa");
        e.dados = std::string("T") + char('A' + (livre - aliquotas_.begin()));
    } else if (nome == "ConfigIF") {
        configuracao_ = q.texto("configuracao");
    } else if (nome == "GravaProprietario") {
        // The + 1 counts the record about to be written, so it must fit whole within the user
        // blocks.
        if (std::size_t(proprietarios_ + 1) * RegistroUsuario > BlocosUsuario * 256) {
            e = recusa(e, Recusa::MemoriaCheia);
            return;
        }
        // proprietario() reads this layout back by fixed offsets. The stored number starts at 1,
        // while the position in memory starts at 0.
        gravaMF(PrimeiroBlocoUsuario * 256 + std::size_t(proprietarios_) * RegistroUsuario,
                "U" + q.texto("data") + Digitos(proprietarios_ + 1, 3) + std::string(6, ' ') + q.texto("texto1") +
                    q.texto("texto2"));
        ++proprietarios_;
        e.impressao.push_back(Centro("PROPRIETARIO GRAVADO " + DataTexto(q.texto("data"))));
        e.impressao.push_back(Apara(q.texto("texto1")));
        e.impressao.push_back(Apara(q.texto("texto2")));
    } else if (nome == "GravaMoeda") {
        moeda_ = Apara(q.texto("moeda"));
    } else if (nome == "Intervencao") {
        ++cro_;
        // Shares the area and the record size of the reductions, told apart by the first letter: R
        // here, Z there. When the area is full the intervention still counts and prints.
        if (proximoZ_ + RegistroMFZ <= mf_.size()) {
            gravaMF(proximoZ_, "R" + Digitos(cro_, 4) + q.texto("dataHora") + q.texto("letra1") + q.texto("letra2") +
                                   q.texto("letra3") + q.texto("texto2") + q.texto("numero"));
            proximoZ_ += RegistroMFZ;
        }
        e.impressao.push_back(Centro("INTERVENCAO TECNICA"));
        e.impressao.push_back(Colunas("CRO " + Digitos(cro_, 4), DataTexto(q.texto("dataHora").substr(0, 6))));
        for (const std::string& l : Quebra(q.texto("texto"))) e.impressao.push_back(l);
    } else if (nome == "HVerao") {
        verao_ = q.texto("indicador") == "1";
    }
}

// Refuses queries that can't be answered and marks the rest with consulta; the data itself is not
// filled in here.
void EstadoImpressora::trataConsulta(const QuadroRecebido& q, Evento& e)
{
    const std::string nome = q.comando->nome;
    if ((nome == "LeDatasFiscais" || nome == "LeInfoUser") && versao_ == "1.10") {
        e = recusa(e, Recusa::NaoSuportado);
        return;
    }
    // The address is a hexadecimal block number below 256: "00FF" is the last accepted and "0100"
    // is refused.
    if (nome == "LeBlocoMF" && std::stoul(q.texto("endereco"), nullptr, 16) >= 256) {
        e = recusa(e, Recusa::EnderecoInvalido, q.texto("endereco"));
        return;
    }
    if (nome == "LeInfoUser") {
        const int n = int(Numero(q.texto("item")));
        // Item 0 is let through even when no owner is recorded; higher ones must be below the
        // count, so with three owners 2 is the last.
        if (n > 0 && n >= proprietarios_) { e = recusa(e, Recusa::ItemInexistente, q.texto("item")); return; }
    }
    e.consulta = true;
}

// A cheque is put together over several commands: ChqBanco starts it, the others fill in its parts
// in any order, and ChqValor prints and ends it. The bank table and the queries work without one.
void EstadoImpressora::trataCheque(const QuadroRecebido& q, Evento& e)
{
    const std::string nome = q.comando->nome;
    if (nome == "ChqCarregaBancos") {
        // The announcement and the table arrive as two frames of the same command, and only the
        // second gets a reply.
        if (!q.tabela) { e.responde = false; return; }   // the announcement: the table follows
        bancos_.clear();
        const std::string t(q.bytes.begin(), q.bytes.end());
        // Entries have 29 bytes and an incomplete tail is ignored: 60 bytes give two entries.
        for (std::size_t i = 0; i + 29 <= t.size(); i += 29) bancos_.push_back(t.substr(i, 29));
        e.dados = Digitos(int64_t(bancos_.size()), 3);
        return;
    }
    if (nome == "ChqCorrigeBanco") {
        const std::string entrada = q.texto("entrada");
        // The first three bytes identify the bank; a match is replaced in place, and an unknown
        // bank is added at the end.
        auto it = std::find_if(bancos_.begin(), bancos_.end(),
                               [&](const std::string& b) { return b.compare(0, 3, entrada, 0, 3) == 0; });
        if (it != bancos_.end()) *it = entrada; else bancos_.push_back(entrada);
        e.dados = Digitos(int64_t(bancos_.size()), 3);
        return;
    }
    if (nome == "ChqLeInfo" || nome == "ChqLeTabCheques") { e.consulta = true; return; }
    if (nome == "ChqCanal") { cheque_.canal = q.texto("canal")[0]; return; }
    if (nome == "ChqBanco") {
        // Starts afresh and drops whatever an unfinished cheque held; only the channel carries
        // over.
        cheque_ = Cheque{cheque_.canal, true, q.texto("banco"), {}, {}, {}, {}, {}};
        return;
    }
    if (!cheque_.aberto) { e = recusa(e, Recusa::SemCheque); return; }
    if (nome == "ChqCidade") cheque_.cidade = q.texto("texto");
    else if (nome == "ChqData") cheque_.data = q.texto("data");
    else if (nome == "ChqFavorecido") cheque_.favorecido = q.texto("texto");
    else if (nome == "ChqTexto") cheque_.texto = q.texto("texto");
    else if (nome == "ChqValor") {
        const int64_t v = Numero(q.texto("valor"));
        // A zero amount leaves the cheque open, so another ChqValor can still finish it.
        if (v == 0) { e = recusa(e, Recusa::ValorInvalido); return; }
        cheque_.valor = q.texto("valor");
        e.impressao.push_back(Traco('~'));
        e.impressao.push_back(Colunas("CHEQUE BANCO " + cheque_.banco, moeda_ + " " + valorMoeda(v)));
        if (!cheque_.favorecido.empty()) e.impressao.push_back("PAGUE A " + cheque_.favorecido);
        // Only an eight-digit date gets its slashes; a missing one stays empty and prints as blank
        // space.
        const std::string d = cheque_.data.size() == 8
                                  ? cheque_.data.substr(0, 2) + "/" + cheque_.data.substr(2, 2) + "/" + cheque_.data.substr(4)
                                  : cheque_.data;
        e.impressao.push_back(Colunas(cheque_.cidade, d));
        for (const std::string& l : Quebra(cheque_.texto)) e.impressao.push_back(l);
        e.impressao.push_back(Traco('~'));
        // Ends the cheque, so a further amount or text needs a new ChqBanco; the fields keep their
        // contents until then.
        cheque_.aberto = false;
    }
}

// Works whether or not a document is open and changes no state: each device shows only as a line
// on the tape.
void EstadoImpressora::trataPeriferico(const QuadroRecebido& q, Evento& e)
{
    const std::string nome = q.comando->nome;
    if (nome == "Autentica") {
        e.impressao.push_back(Colunas("AUTENTICACAO " + q.texto("texto"), agora().substr(0, 6) + " ECF" + numero_));
    } else if (nome == "Guilhotina") {
        e.impressao.push_back(std::string("- - - - - - - - - - corte - - - - - - - - - - -"));
    } else if (nome == "AbreGaveta") {
        e.impressao.push_back("[gaveta aberta]");
    }
}

} // namespace kt772emu
