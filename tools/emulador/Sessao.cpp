#include "Sessao.h"

#include <algorithm>

namespace kt772emu {
namespace {

// Whether the recorded printer carried the frame out: its reply opens with
// 0x06 (an accept, the first burst of a report), or it sent nothing and did
// not hang up (the commands that get no answer).
bool AceitoNaGravacao(const std::vector<Acao>& acoes)
{
    for (const Acao& a : acoes) {
        if (a.desliga) return false;
        if (!a.bytes.empty()) return a.bytes[0] == 0x06;
    }
    return true;
}

} // namespace

Sessao::Sessao(Partes partes, uint64_t agora) : p_(partes)
{
    if (auto intervalo = p_.falhas.intervaloEspontaneo()) proximoEspontaneo_ = agora + *intervalo;
}

void Sessao::recebe(const uint8_t* dados, std::size_t n, uint64_t agora) { cortador_.alimenta(dados, n, agora); }

void Sessao::nota(uint64_t agora, const std::string& texto)
{
    p_.rastro.nota(agora, texto);
    if (p_.observador) p_.observador->nota(agora, texto);
}

void Sessao::envio(uint64_t agora, const std::vector<uint8_t>& bytes, const char* nota)
{
    p_.rastro.envio(agora, bytes, nota);
    if (p_.observador) p_.observador->envio(agora, bytes, nota);
}

void Sessao::trata(const QuadroRecebido& q, uint64_t agora)
{
    p_.rastro.quadro(agora, q);
    if (p_.gravador) p_.gravador->quadro(q.instante, q.bytes);
    std::vector<Acao> acoes;
    std::optional<Evento> evento;
    if (p_.reprodutor) {
        bool difere = false;
        acoes = p_.reprodutor->responde(q.bytes, difere);
        if (difere) nota(agora, "replay: this frame is not the recorded one");
        // The tape as the live printer prints it: the state follows the frames
        // the recorded printer carried out. A state that began elsewhere (rates
        // the shop had loaded) may refuse one: said, and nothing printed.
        if (AceitoNaGravacao(acoes)) {
            const Evento& e = evento.emplace(p_.estado.processa(q));
            p_.bobina.imprime(e.impressao);
            if (!e.aceito())
                nota(agora, std::string("replay: accepted there, refused here (") + TextoRecusa(e.recusa) +
                                "): not on the tape");
        }
    } else {
        const Evento& e = evento.emplace(p_.estado.processa(q));
        p_.bobina.imprime(e.impressao);
        if (!e.aceito()) nota(agora, std::string("refused: ") + TextoRecusa(e.recusa));
        acoes = p_.falhas.aplica(q.comando ? q.comando->nome() : nullptr, p_.respostas.monta(e));
    }
    if (p_.observador) p_.observador->quadro(agora, q, evento ? &*evento : nullptr, p_.estado, p_.falhas, acoes);
    if (p_.gravador) p_.gravador->acoes(acoes);
    uint64_t t = std::max(agora, fimAgenda_);
    for (Acao& a : acoes) {
        t += a.atraso;
        bytesAgendados_ += a.bytes.size();
        agenda_.push_back({t, std::move(a)});
    }
    fimAgenda_ = t;
}

std::vector<Acao> Sessao::passo(uint64_t agora)
{
    // Faults armed from the page count from the next frame on.
    if (p_.observador && p_.observador->pedidos(p_.falhas)) {
        const auto intervalo = p_.falhas.intervaloEspontaneo();
        if (!intervalo) proximoEspontaneo_ = 0;
        else if (!proximoEspontaneo_) proximoEspontaneo_ = agora + *intervalo;
    }
    while (auto q = cortador_.proximo(agora)) trata(*q, agora);
    std::vector<Acao> devidas;
    while (!agenda_.empty() && agenda_.front().quando <= agora) {
        Acao a = std::move(agenda_.front().acao);
        agenda_.pop_front();
        bytesAgendados_ -= a.bytes.size();
        const bool desliga = a.desliga;
        if (!desliga) envio(agora, a.bytes);
        devidas.push_back(std::move(a));
        if (desliga) return devidas;
    }
    if (proximoEspontaneo_ && agora >= proximoEspontaneo_) {
        if (agenda_.empty() && cortador_.pendentes() == 0 && !cortador_.emRuido()) {
            Acao a{0, PlanoFalhas::BytesEspontaneos(), false};
            envio(agora, a.bytes, "unsolicited");
            if (p_.gravador) p_.gravador->espontaneo(a.bytes);
            devidas.push_back(std::move(a));
        }
        proximoEspontaneo_ = agora + *p_.falhas.intervaloEspontaneo();
    }
    return devidas;
}

std::optional<uint64_t> Sessao::prazo() const
{
    std::optional<uint64_t> prazo = cortador_.prazo();
    auto junta = [&](uint64_t t) { prazo = prazo ? std::min(*prazo, t) : t; };
    if (!agenda_.empty()) junta(agenda_.front().quando);
    if (proximoEspontaneo_) junta(proximoEspontaneo_);
    return prazo;
}

void Sessao::linhaNova(uint64_t agora, const std::string& caminho)
{
    nota(agora, "hung up; now serving " + caminho);
    agenda_.clear();
    bytesAgendados_ = 0;
    cortador_ = CortadorQuadros{};
}

void Sessao::descarta()
{
    agenda_.clear();
    fimAgenda_ = 0;
    bytesAgendados_ = 0;
    cortador_ = CortadorQuadros{};
}

} // namespace kt772emu
