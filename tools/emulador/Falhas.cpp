/*
 * Parses faults from text into a plan, then applies the plan to each reply, turning its bursts
 * into timed actions. adiciona fills the list; aplica asks vale which faults act on the command
 * and reshapes the bursts in a fixed order. Remaining counts and the noise seed live in the plan,
 * so one reply can change what the next one gets. The unsolicited kind stays out of aplica and is
 * read separately.
 */
#include "Falhas.h"

#include <algorithm>
#include <strings.h>

#include "Decimal.h"
#include "TabelaComandos.h"

namespace kt772emu {
namespace {

using Nome = TipoFalhaConhecido;
// These rows serve parsing, printing and defaults alike: a kind without a row cannot be parsed and
// prints as "?".
const std::vector<Nome> Nomes = {
    {"silence", TipoFalha::Silencio, 0},   {"delay", TipoFalha::Atraso, 6000},
    {"split", TipoFalha::Rajadas, 3},      {"garbage", TipoFalha::Lixo, 0},
    {"long", TipoFalha::Longa, 6000},      {"hangup", TipoFalha::Desliga, 0},
    {"unsolicited", TipoFalha::Espontaneo, 1000},
};

} // namespace

const std::vector<TipoFalhaConhecido>& TiposFalha() { return Nomes; }

const char* NomeFalha(TipoFalha tipo)
{
    for (const Nome& n : Nomes)
        if (n.tipo == tipo) return n.nome;
    return "?";
}

// Split with value 4, command LeIdent and 2 times left gives "split:4@LeIdent#2". Defaults are
// written out too, so "delay" comes back as "delay:6000".
std::string TextoFalha(const Falha& f)
{
    std::string t = NomeFalha(f.tipo);
    for (const Nome& n : Nomes)
        if (n.tipo == f.tipo && n.padrao != 0) t += ":" + std::to_string(f.valor);
    if (!f.comando.empty()) t += "@" + f.comando;
    if (f.vezes >= 0) t += "#" + std::to_string(f.vezes);
    return t;
}

bool PlanoFalhas::remove(uint32_t id)
{
    const auto i = std::find_if(falhas_.begin(), falhas_.end(), [&](const Falha& f) { return f.id == id; });
    if (i == falhas_.end()) return false;
    falhas_.erase(i);
    return true;
}

bool PlanoFalhas::adiciona(const std::string& texto, std::string& erro)
{
    // Parts are cut off from the right, so each search sees only what is left: "split:4@LeIdent#2"
    // yields 2, LeIdent, 4 and then the kind "split". The plan is untouched until every part
    // passes.
    std::string t = texto;
    Falha f{TipoFalha::Silencio, 0, {}, -1};
    if (auto p = t.find('#'); p != std::string::npos) {
        uint64_t vezes = 0;
        if (!LeDecimal(std::string_view(t).substr(p + 1), 1000000, vezes) || vezes == 0) {
            erro = "times after # must be a number from 1 to 1000000";
            return false;
        }
        f.vezes = int(vezes);
        t.erase(p);
    }
    if (auto p = t.find('@'); p != std::string::npos) {
        const std::string nome = t.substr(p + 1);
        t.erase(p);
        if (nome.empty()) { erro = "no command after @"; return false; }
        const Comando* c = ComandoPorNome(nome.c_str());
        if (!c) { erro = "no command named '" + nome + "' (an export's name without VEL_)"; return false; }
        f.comando = c->nome();
    }
    std::string valor;
    if (auto p = t.find(':'); p != std::string::npos) {
        valor = t.substr(p + 1);
        t.erase(p);
    }
    const auto n = std::find_if(Nomes.begin(), Nomes.end(),
                                 [&](const Nome& x) { return strcasecmp(x.nome, t.c_str()) == 0; });
    if (n == Nomes.end()) { erro = "unknown fault '" + t + "'"; return false; }
    f.tipo = n->tipo;
    // The default stands when no value follows, so "split:" means the same as "split".
    f.valor = n->padrao;
    if (!valor.empty()) {
        uint64_t v = 0;
        if (!LeDecimal(valor, 1000000, v) || v == 0) {
            erro = "bad value '" + valor + "': a number from 1 to 1000000";
            return false;
        }
        f.valor = uint32_t(v);
    }
    f.id = proximoId_++;
    falhas_.push_back(f);
    return true;
}

// The count drops only after the command matches, so replies to other commands do not use the
// fault up. At 0 the fault stays in the plan but no longer acts; -1 is never decremented. With a
// null comando only faults for every command match.
bool PlanoFalhas::vale(Falha& f, const char* comando)
{
    if (f.vezes == 0) return false;
    if (!f.comando.empty() && (!comando || strcasecmp(f.comando.c_str(), comando) != 0)) return false;
    if (f.vezes > 0) --f.vezes;
    return true;
}

std::vector<Acao> PlanoFalhas::aplica(const char* comando, const std::vector<Rajada>& rajadas)
{
    std::vector<Acao> acoes;
    disparadas_.clear();
    for (const Rajada& r : rajadas) acoes.push_back({r.atraso, r.bytes, false});
    // Leaving before vale runs means an empty reply spends no fault's count.
    if (acoes.empty()) return acoes;
    // Order: what the reply holds, then how it is cut, then when it starts, then the hang-up.
    bool silencio = false, desliga = false;
    uint32_t atraso = 0, pedacos = 0, longa = 0;
    bool lixo = false;
    for (Falha& f : falhas_) {
        if (f.tipo == TipoFalha::Espontaneo || !vale(f, comando)) continue;
        disparadas_.push_back(f.id);
        switch (f.tipo) {
        case TipoFalha::Silencio: silencio = true; break;
        // Delays add up, whereas for split and long the last matching fault in the plan wins.
        case TipoFalha::Atraso: atraso += f.valor; break;
        case TipoFalha::Rajadas: pedacos = f.valor; break;
        case TipoFalha::Lixo: lixo = true; break;
        case TipoFalha::Longa: longa = f.valor; break;
        case TipoFalha::Desliga: desliga = true; break;
        case TipoFalha::Espontaneo: break;
        }
    }
    // Tested after the loop, so faults that matched alongside the silence have spent a count and
    // are in disparadas_ too.
    if (silencio) return {};
    if (lixo) {
        for (Acao& a : acoes)
            for (uint8_t& b : a.bytes) {
                semente_ = semente_ * 1103515245u + 12345u;
                b = uint8_t(0x80 | ((semente_ >> 16) & 0x7F));   // never a byte the replies start or end with
            }
    }
    if (longa > 0) {
        Acao& a = acoes.back();
        if (a.bytes.size() < longa) {
            // The last byte is set aside and put back after the padding, so the reply still ends
            // as it did: 10 bytes with long:20 become the first 9, 10 digits and the old last
            // byte.
            const uint8_t fim = a.bytes.back();
            a.bytes.pop_back();
            while (a.bytes.size() + 1 < longa) a.bytes.push_back(uint8_t('0' + a.bytes.size() % 10));
            a.bytes.push_back(fim);
        }
    }
    if (pedacos > 1) {
        std::vector<Acao> cortadas;
        for (const Acao& a : acoes) {
            // Rounding up keeps the pieces to at most pedacos: 10 bytes in 4 give steps of 3, so
            // 3, 3, 3 and 1; 5 bytes in 4 give only 2, 2 and 1.
            const std::size_t n = a.bytes.size(), passo = std::max<std::size_t>(1, (n + pedacos - 1) / pedacos);
            for (std::size_t i = 0; i < n; i += passo)
                cortadas.push_back({i == 0 ? a.atraso : IntervaloRajadas,
                                    std::vector<uint8_t>(a.bytes.begin() + long(i),
                                                         a.bytes.begin() + long(std::min(n, i + passo))),
                                    false});
        }
        acoes = std::move(cortadas);
    }
    // Added after the cut, so the delay moves the start and leaves the gaps between pieces alone.
    acoes.front().atraso += atraso;
    if (desliga) {
        Acao& primeira = acoes.front();
        // Half of the first action is kept, at least one byte, and the rest is dropped. After a
        // split that action is the first piece: 10 bytes in 3 start with 4, of which 2 go out.
        primeira.bytes.resize(std::max<std::size_t>(1, primeira.bytes.size() / 2));
        acoes.resize(1);
        acoes.push_back({AntesDeDesligar, {}, true});
    }
    return acoes;
}

std::optional<uint32_t> PlanoFalhas::intervaloEspontaneo() const
{
    for (const Falha& f : falhas_)
        if (f.tipo == TipoFalha::Espontaneo) return f.valor;
    return std::nullopt;
}

std::vector<uint8_t> PlanoFalhas::BytesEspontaneos()
{
    // The hex escape ends at P, which is no hex digit; a text starting with A to F would be
    // swallowed by it. The length leaves out the terminating zero.
    const char t[] = "\x07PAPER LOW\r";
    return std::vector<uint8_t>(t, t + sizeof t - 1);
}

} // namespace kt772emu
