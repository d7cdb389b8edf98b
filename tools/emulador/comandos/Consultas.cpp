// Queries: the state allows them always (two need firmware 1.20); their
// replies carry each query's own layout (README: "Queries").
#include <cstdio>

#include "EstadoImpressora.h"
#include "Respostas.h"
#include "comandos/Auxiliares.h"

namespace kt772emu {

using namespace comandos;

Recusa EstadoImpressora::trataConsulta(const QuadroRecebido&, Evento& e)
{
    e.consulta = true;
    return Recusa::Nenhuma;
}

Recusa EstadoImpressora::trataLeBlocoMF(const QuadroRecebido& q, Evento& e)
{
    if (std::stoul(q.texto("endereco"), nullptr, 16) >= 256)
        return e.comDetalhe(Recusa::EnderecoInvalido, q.texto("endereco"));
    return trataConsulta(q, e);
}

Recusa EstadoImpressora::trataLeInfoUser(const QuadroRecebido& q, Evento& e)
{
    // Our own numbering: 00 is the latest record, 01 the one before ...
    const int n = int(Numero(q.texto("item")));
    if (n > 0 && n >= proprietarios_) return e.comDetalhe(Recusa::ItemInexistente, q.texto("item"));
    return trataConsulta(q, e);
}

std::vector<uint8_t> CorpoConsulta(const EstadoImpressora& s, const QuadroRecebido& q)
{
    std::vector<uint8_t> r{0x06};
    switch (q.comando->id) {
    case Cmd::LeModelo: {
        Anexa(r, Ajusta("KT772", 10));
        break;
    }
    case Cmd::LeVersao: {
        Anexa(r, s.versao());
        break;
    }
    case Cmd::LeDataMF: {
        Anexa(r, s.dataInicioMF());
        break;
    }
    case Cmd::LeConfig: {
        Anexa(r, Ajusta(s.configuracao(), 40));
        break;
    }
    case Cmd::LeRelogio: {
        Anexa(r, s.agora() + (s.horarioVerao() ? "1" : "0"));
        break;
    }
    case Cmd::LeAliquotas: {
        // 1: count; 2-81: sixteen entries of a kind letter and four digits, blank when empty.
        int n = 0;
        std::string entradas;
        for (const Aliquota& a : s.aliquotas()) {
            if (a.tipo == 0) { entradas += "     "; continue; }
            ++n;
            entradas += std::string(1, a.tipo) + a.taxa;
        }
        r.push_back(uint8_t('0' + n));
        Anexa(r, entradas);
        break;
    }
    case Cmd::LeCliche: {
        // 1-2: lines, 3-4: width, from 5: the lines in the printer's code page, each ended by 0x0A.
        Anexa(r, Digitos(int64_t(s.cliche().size()), 2) + "48");
        for (const std::string& l : s.cliche()) Anexa(r, l + "\n");
        break;
    }
    case Cmd::LeIdent: {
        // 1-9: serial, 10-13: firmware, 14-17: printer number, 18-37: model.
        Anexa(r, "KT772" + s.numero());
        Anexa(r, Ajusta(s.versao(), 4));
        Anexa(r, s.numero());
        Anexa(r, Ajusta("KT772 ECF-IF", 20));
        break;
    }
    case Cmd::LeMensPer: {
        Anexa(r, Ajusta(s.operador(), 20));
        for (std::size_t k = 0; k < s.formas().size(); ++k) {
            const FormaPagamento& f = s.formas()[k];
            Anexa(r, std::string(1, char('A' + k)) + std::string(1, f.marca) + Ajusta(f.nome, 17));
        }
        break;
    }
    case Cmd::LeEstadoDoc: {
        const char doc = "01234"[int(s.documento())];
        const char fase = s.documento() == Documento::Nenhum ? '0' : "123"[int(s.fase())];
        int vivos = 0;
        for (const Item& i : s.itens()) vivos += i.cancelado ? 0 : 1;
        Anexa(r, std::string(1, doc) + fase + Digitos(vivos, 3) + Digitos(s.coo(), 6) + Digitos(s.subtotal(), 12) +
                     Digitos(s.totalCupom(), 12) + Digitos(s.pago(), 12));
        break;
    }
    case Cmd::LeRegsFiscais: {
        // 1-14 grand total, 15-28 discounts, 29-42 cancellations, 43-48 COO,
        // 49-62 I, 63-76 N, 77-90 F, 91 + 14k the total of rate k.
        Anexa(r, Digitos(s.grandeTotal(), 14) + Digitos(s.totalDescontos(), 14) + Digitos(s.totalCancelamentos(), 14) +
                     Digitos(s.coo(), 6));
        Anexa(r, Digitos(s.totalCodigo('I'), 14) + Digitos(s.totalCodigo('N'), 14) + Digitos(s.totalCodigo('F'), 14));
        for (int k = 0; k < 16; ++k) Anexa(r, Digitos(s.totalAliquota(k), 14));
        break;
    }
    case Cmd::LeRegsNaoFiscais: {
        // 1-6 COO, 7-12 GNF, 13-18 CRO, 19-24 CCF, 25-38 non-fiscal total,
        // 39-40 registers created, 41-44 CRZ, then per register: letter, kind, name (21), total (14).
        int64_t total = 0;
        int criados = 0;
        std::string lista;
        for (std::size_t k = 0; k < s.registradores().size(); ++k) {
            const RegistradorNaoFiscal& g = s.registradores()[k];
            if (g.tipo == 0) continue;
            ++criados;
            total += g.total;
            lista += std::string(1, char('A' + k)) + g.tipo + Ajusta(g.nome, 21) + Digitos(g.total, 14);
        }
        Anexa(r, Digitos(s.coo(), 6) + Digitos(s.gnf(), 6) + Digitos(s.cro(), 6) + Digitos(s.ccf(), 6) +
                     Digitos(total, 14) + Digitos(criados, 2) + Digitos(s.crz(), 4) + lista);
        break;
    }
    case Cmd::LeDatasFiscais: {
        // 1-6 the fiscal day, 7-12 the last reduction, 13-18 the fiscal memory's start.
        Anexa(r, s.dataFiscal() + s.dataUltimaZ() + s.dataInicioMF());
        break;
    }
    case Cmd::LeStatus: {
        int bits = 0;
        if (s.documento() != Documento::Nenhum) bits |= 1;
        if (s.cheque().aberto) bits |= 2;
        if (s.horarioVerao()) bits |= 4;
        char b[3];
        std::snprintf(b, sizeof b, "%02X", bits);
        Anexa(r, b);
        break;
    }
    case Cmd::LeBlocoMF: {
        // 1-4 the address as sent, 5-260 the block.
        const std::string a = q.texto("endereco");
        Anexa(r, a);
        const uint8_t* mf = s.memoriaFiscal() + std::stoul(a, nullptr, 16) * 256;
        r.insert(r.end(), mf, mf + 256);
        break;
    }
    case Cmd::LeBlocoMT: {
        // 1-2 "MT", 3-4 the address as sent, 5-260 the block.
        const std::string a = q.texto("endereco");
        Anexa(r, "MT" + a);
        const auto b = s.blocoMT(unsigned(std::stoul(a, nullptr, 16)));
        r.insert(r.end(), b.begin(), b.end());
        break;
    }
    case Cmd::LeInfoUser: {
        // 1-48, 49-96: the owner's two texts, 97-102 the date they were recorded.
        std::string t1(48, ' '), t2(48, ' '), data = "000000";
        s.proprietario(std::stoi(q.texto("item")), t1, t2, data);
        Anexa(r, t1 + t2 + data);
        break;
    }
    case Cmd::ChqLeInfo: {
        const auto& c = s.cheque();
        Anexa(r, std::string(1, c.canal) + (c.aberto ? "1" : "0") + Ajusta(c.banco, 3) + Ajusta(c.valor, 12) +
                     Ajusta(c.data, 8));
        break;
    }
    case Cmd::ChqLeTabCheques: {
        Anexa(r, Digitos(int64_t(s.tabelaBancos().size()), 3));
        for (const std::string& b : s.tabelaBancos()) Anexa(r, b);
        break;
    }
    default: break;
    }
    r.push_back(0x0D);
    return r;
}


} // namespace kt772emu
