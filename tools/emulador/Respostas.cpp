/*
 * Turns what the printer did into the byte bursts it sends back, each with its delay.
 * Respostas::monta picks the form from the Evento: silence, a repeat from the history, a refusal,
 * a query's data, a report in several bursts, or a plain acceptance. For queries it calls
 * CorpoConsulta, which chooses a fixed layout by command name and fills it from the printer's
 * state, which is only read here. New replies enter historico_, from which later retransmissions
 * are served, so the order of calls to monta decides what a repeat returns.
 */
#include "Respostas.h"

#include <cstring>
#include <string>

namespace kt772emu {
namespace {

constexpr uint8_t Aceito = 0x06, Recusado = 0x15, Fim = 0x0D;

void Anexa(std::vector<uint8_t>& r, const std::string& t) { r.insert(r.end(), t.begin(), t.end()); }

// Pads first and cuts afterwards, so the result has exactly largura bytes whatever the input: at
// width 4, "AB" becomes "AB  " and "ABCDE" becomes "ABCD".
std::string Ajusta(const std::string& t, std::size_t largura) { return (t + std::string(largura, ' ')).substr(0, largura); }

} // namespace

std::vector<uint8_t> CorpoConsulta(const EstadoImpressora& s, const QuadroRecebido& q)
{
    // A std::string makes the comparisons below compare text, not pointers. q.comando must be set.
    // A name that matches no branch yields just 0x06 0x0D.
    const std::string nome = q.comando->nome;
    std::vector<uint8_t> r{Aceito};
    if (nome == "LeModelo") {
        Anexa(r, Ajusta("KT772", 10));
    } else if (nome == "LeVersao") {
        Anexa(r, s.versao());
    } else if (nome == "LeDataMF") {
        Anexa(r, s.dataInicioMF());
    } else if (nome == "LeConfig") {
        Anexa(r, Ajusta(s.configuracao(), 40));
    } else if (nome == "LeRelogio") {
        Anexa(r, s.agora() + (s.horarioVerao() ? "1" : "0"));
    } else if (nome == "LeAliquotas") {
        // 1: count; 2-81: sixteen entries of a kind letter and four digits, blank when empty.
        int n = 0;
        std::string entradas;
        for (const Aliquota& a : s.aliquotas()) {
            // An empty slot still takes five bytes, so an entry's position keeps telling which
            // rate it is; only the count leaves it out.
            if (a.tipo == 0) { entradas += "     "; continue; }
            ++n;
            entradas += std::string(1, a.tipo) + a.taxa;
        }
        // The count stays one byte even past nine: 3 rates give '3', 10 give ':'.
        r.push_back(uint8_t('0' + n));
        Anexa(r, entradas);
    } else if (nome == "LeCliche") {
        // 1-2: lines, 3-4: width, from 5: the lines in the printer's code page, each ended by 0x0A.
        Anexa(r, Digitos(int64_t(s.cliche().size()), 2) + "48");
        for (const std::string& l : s.cliche()) Anexa(r, l + "\n");
    } else if (nome == "LeIdent") {
        // 1-9: serial, 10-13: firmware, 14-17: printer number, 18-37: model.
        Anexa(r, "KT772" + s.numero());
        Anexa(r, Ajusta(s.versao(), 4));
        Anexa(r, s.numero());
        Anexa(r, Ajusta("KT772 ECF-IF", 20));
    } else if (nome == "LeMensPer") {
        Anexa(r, Ajusta(s.operador(), 20));
        for (std::size_t k = 0; k < s.formas().size(); ++k) {
            const FormaPagamento& f = s.formas()[k];
            // Entries are 19 bytes each, and the letter comes from the position in formas(), so
            // reordering that list changes the letters.
            Anexa(r, std::string(1, char('A' + k)) + std::string(1, f.marca) + Ajusta(f.nome, 17));
        }
    } else if (nome == "LeEstadoDoc") {
        // The enum's value is the index, so Documento must stay within 0 to 4 and keep its order.
        const char doc = "01234"[int(s.documento())];
        // The phase counts only while a document is open; its digits start at '1', which leaves
        // '0' to mean no document.
        const char fase = s.documento() == Documento::Nenhum ? '0' : "123"[int(s.fase())];
        int vivos = 0;
        // Cancelled items stay in the list, so they have to be left out of the count here.
        for (const Item& i : s.itens()) vivos += i.cancelado ? 0 : 1;
        Anexa(r, std::string(1, doc) + fase + Digitos(vivos, 3) + Digitos(s.coo(), 6) + Digitos(s.subtotal(), 12) +
                     Digitos(s.totalCupom(), 12) + Digitos(s.pago(), 12));
    } else if (nome == "LeRegsFiscais") {
        // 1-14 grand total, 15-28 discounts, 29-42 cancellations, 43-48 COO,
        // 49-62 I, 63-76 N, 77-90 F, 91 + 14k the total of rate k.
        Anexa(r, Digitos(s.grandeTotal(), 14) + Digitos(s.totalDescontos(), 14) + Digitos(s.totalCancelamentos(), 14) +
                     Digitos(s.coo(), 6));
        Anexa(r, Digitos(s.totalCodigo('I'), 14) + Digitos(s.totalCodigo('N'), 14) + Digitos(s.totalCodigo('F'), 14));
        for (int k = 0; k < 16; ++k) Anexa(r, Digitos(s.totalAliquota(k), 14));
    } else if (nome == "LeRegsNaoFiscais") {
        // 1-6 COO, 7-12 GNF, 13-18 CRO, 19-24 CCF, 25-38 non-fiscal total,
        // 39-40 registers created, 41-44 CRZ, then per register: letter, kind, name (21), total (14).
        int64_t total = 0;
        int criados = 0;
        std::string lista;
        for (std::size_t k = 0; k < s.registradores().size(); ++k) {
            const RegistradorNaoFiscal& g = s.registradores()[k];
            // Unused registers are skipped but the letter still follows the slot: with slots 0 and
            // 2 in use, the list holds A and C and criados is 2.
            if (g.tipo == 0) continue;
            ++criados;
            total += g.total;
            // Each entry takes 37 bytes (1 + 1 + 21 + 14). The list is collected apart because the
            // total and the count precede it in the reply.
            lista += std::string(1, char('A' + k)) + g.tipo + Ajusta(g.nome, 21) + Digitos(g.total, 14);
        }
        Anexa(r, Digitos(s.coo(), 6) + Digitos(s.gnf(), 6) + Digitos(s.cro(), 6) + Digitos(s.ccf(), 6) +
                     Digitos(total, 14) + Digitos(criados, 2) + Digitos(s.crz(), 4) + lista);
    } else if (nome == "LeDatasFiscais") {
        // 1-6 the fiscal day, 7-12 the last reduction, 13-18 the fiscal memory's start.
        Anexa(r, s.dataFiscal() + s.dataUltimaZ() + s.dataInicioMF());
    } else if (nome == "LeStatus") {
        // The flags add up and go out as two hex digits: an open document (1) during summer time
        // (4) gives "05".
        int bits = 0;
        if (s.documento() != Documento::Nenhum) bits |= 1;
        if (s.cheque().aberto) bits |= 2;
        if (s.horarioVerao()) bits |= 4;
        char b[3];
        std::snprintf(b, sizeof b, "%02X", bits);
        Anexa(r, b);
    } else if (nome == "LeBlocoMF") {
        // 1-4 the address as sent, 5-260 the block.
        const std::string a = q.texto("endereco");
        Anexa(r, a);
        // The address is a hexadecimal block number, not a byte offset: "0010" is block 16 and
        // starts at byte 4096.
        const uint8_t* mf = s.memoriaFiscal() + std::stoul(a, nullptr, 16) * 256;
        r.insert(r.end(), mf, mf + 256);
    } else if (nome == "LeBlocoMT") {
        // 1-2 "MT", 3-4 the address as sent, 5-260 the block.
        const std::string a = q.texto("endereco");
        Anexa(r, "MT" + a);
        const auto b = s.blocoMT(unsigned(std::stoul(a, nullptr, 16)));
        r.insert(r.end(), b.begin(), b.end());
    } else if (nome == "LeInfoUser") {
        // 1-48, 49-96: the owner's two texts, 97-102 the date they were recorded.
        std::string t1(48, ' '), t2(48, ' '), data = "000000";
        s.proprietario(std::stoi(q.texto("item")), t1, t2, data);
        Anexa(r, t1 + t2 + data);
    } else if (nome == "ChqLeInfo") {
        const auto& c = s.cheque();
        Anexa(r, std::string(1, c.canal) + (c.aberto ? "1" : "0") + Ajusta(c.banco, 3) + Ajusta(c.valor, 12) +
                     Ajusta(c.data, 8));
    } else if (nome == "ChqLeTabCheques") {
        Anexa(r, Digitos(int64_t(s.tabelaBancos().size()), 3));
        for (const std::string& b : s.tabelaBancos()) Anexa(r, b);
    }
    r.push_back(Fim);
    return r;
}

std::vector<Rajada> Respostas::monta(const Evento& e)
{
    std::vector<Rajada> rajadas;
    // A silent command adds nothing to the history, so it doesn't shift the numbering that Retrans
    // uses.
    if (!e.responde) return rajadas;
    if (e.retransmite) {
        // Counted back from the newest reply: with three stored, 1 picks index 2 and 3 picks index
        // 0, while 4 is refused. This refusal returns early and isn't stored either, so asking
        // again still counts from the same replies.
        if (e.retransmissao < 1 || std::size_t(e.retransmissao) > historico_.size()) {
            std::vector<uint8_t> b{Recusado};
            Anexa(b, Digitos(int(Recusa::NadaARetransmitir), 2) + " " + TextoRecusa(Recusa::NadaARetransmitir));
            b.push_back(Fim);
            rajadas.push_back({atraso, std::move(b)});
            return rajadas;
        }
        // Sent again as it went, without adding itself to the history.
        return historico_[historico_.size() - std::size_t(e.retransmissao)];
    }
    if (!e.aceito()) {
        std::vector<uint8_t> b{Recusado};
        Anexa(b, Digitos(int(e.recusa), 2) + " " + TextoRecusa(e.recusa));
        if (!e.detalhe.empty()) Anexa(b, ": " + e.detalhe);
        b.push_back(Fim);
        rajadas.push_back({atraso, std::move(b)});
    } else if (e.consulta) {
        rajadas.push_back({atraso, CorpoConsulta(estado_, *e.quadro)});
    } else if (!e.relatorio.empty()) {
        // With 30 lines and the default settings this makes bursts of 12, 12 and 6 lines, delayed
        // 20, 250 and 250 ms. linhasPorRajada must be above zero or the loop never advances.
        for (std::size_t i = 0; i < e.relatorio.size(); i += linhasPorRajada) {
            std::vector<uint8_t> b;
            if (i == 0) b.push_back(Aceito);
            for (std::size_t k = i; k < std::min(e.relatorio.size(), i + linhasPorRajada); ++k)
                Anexa(b, e.relatorio[k] + "\r\n");
            rajadas.push_back({i == 0 ? atraso : intervalo, std::move(b)});
        }
        // The end mark goes on after the loop because the last burst is known only then; a short
        // report has it in the same burst as the opening 0x06.
        rajadas.back().bytes.push_back(0xFF);
        rajadas.back().bytes.push_back(Fim);
    } else {
        std::vector<uint8_t> b{Aceito};
        Anexa(b, e.dados);
        b.push_back(Fim);
        rajadas.push_back({atraso, std::move(b)});
    }
    historico_.push_back(rajadas);
    // Nine matches the selector of Retrans, whose single digit runs from '1' to '9'.
    if (historico_.size() > 9) historico_.pop_front();
    return rajadas;
}

} // namespace kt772emu
