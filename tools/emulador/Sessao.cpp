#include "Sessao.h"

#include <algorithm>

namespace kt772emu {

Sessao::Sessao(Partes partes, uint64_t agora) : p_(partes)
{
    if (auto intervalo = p_.falhas.intervaloEspontaneo()) proximoEspontaneo_ = agora + *intervalo;
}

void Sessao::recebe(const uint8_t* dados, std::size_t n, uint64_t agora) { cortador_.alimenta(dados, n, agora); }

void Sessao::trata(const QuadroRecebido& q, uint64_t agora)
{
    p_.rastro.quadro(agora, q);
    if (p_.gravador) p_.gravador->quadro(q.instante, q.bytes);
    std::vector<Acao> acoes;
    if (p_.reprodutor) {
        bool difere = false;
        acoes = p_.reprodutor->responde(q.bytes, difere);
        if (difere) p_.rastro.nota(agora, "replay: this frame is not the recorded one");
    } else {
        const Evento e = p_.estado.processa(q);
        p_.bobina.imprime(e.impressao);
        if (!e.aceito()) p_.rastro.nota(agora, std::string("refused: ") + TextoRecusa(e.recusa));
        acoes = p_.falhas.aplica(q.comando ? q.comando->nome() : nullptr, p_.respostas.monta(e));
    }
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
    while (auto q = cortador_.proximo(agora)) trata(*q, agora);
    std::vector<Acao> devidas;
    while (!agenda_.empty() && agenda_.front().quando <= agora) {
        Acao a = std::move(agenda_.front().acao);
        agenda_.pop_front();
        bytesAgendados_ -= a.bytes.size();
        const bool desliga = a.desliga;
        if (!desliga) p_.rastro.envio(agora, a.bytes);
        devidas.push_back(std::move(a));
        if (desliga) return devidas;
    }
    if (proximoEspontaneo_ && agora >= proximoEspontaneo_) {
        if (agenda_.empty() && cortador_.pendentes() == 0 && !cortador_.emRuido()) {
            Acao a{0, PlanoFalhas::BytesEspontaneos(), false};
            p_.rastro.envio(agora, a.bytes, "unsolicited");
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
    p_.rastro.nota(agora, "hung up; now serving " + caminho);
    agenda_.clear();
    bytesAgendados_ = 0;
    cortador_ = CortadorQuadros{};
}

} // namespace kt772emu
