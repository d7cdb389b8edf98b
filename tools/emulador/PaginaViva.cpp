#include "PaginaViva.h"

#include <algorithm>
#include <cstring>

#include "PaginaVivaJson.h"

namespace kt772emu {

Canal::Canal(std::size_t capacidade, std::size_t bobina, std::size_t quadros)
    : capacidade_(capacidade), capacidadeBobina_(bobina), capacidadeQuadros_(quadros)
{
}

void Canal::publica(const char* tipo, std::string dados)
{
    retidas_.push_back(std::make_shared<const Mensagem>(Mensagem{proximo_++, tipo, std::move(dados)}));
    // Bounded while the web side holds the lock: the oldest go, and a reader
    // that had not taken them sees the gap.
    if (retidas_.size() > capacidade_) retidas_.erase(retidas_.begin());
    solta();
}

void Canal::solta()
{
    if (retidas_.empty()) return;
    std::unique_lock<std::mutex> l(m_, std::try_to_lock);
    if (!l.owns_lock()) return;
    entrega(retidas_);
    l.unlock();
    cv_.notify_all();
}

void Canal::entrega(std::vector<MensagemPtr>& novas)
{
    auto guarda = [](std::deque<MensagemPtr>& d, std::size_t limite, const MensagemPtr& m) {
        d.push_back(m);
        if (d.size() > limite) d.pop_front();
    };
    for (MensagemPtr& m : novas) {
        if (std::strcmp(m->tipo, "estado") == 0) estado_ = m;
        else if (std::strcmp(m->tipo, "falhas") == 0) falhas_ = m;
        else if (std::strcmp(m->tipo, "bobina") == 0) guarda(bobina_, capacidadeBobina_, m);
        else guarda(quadros_, capacidadeQuadros_, m);
        guarda(recentes_, capacidade_, m);
    }
    novas.clear();
}

Canal::Retrato Canal::retrato() const
{
    std::lock_guard<std::mutex> l(m_);
    Retrato r;
    r.estado = estado_;
    r.falhas = falhas_;
    r.bobina.assign(bobina_.begin(), bobina_.end());
    r.quadros.assign(quadros_.begin(), quadros_.end());
    r.seq = recentes_.empty() ? 0 : recentes_.back()->seq;
    return r;
}

bool Canal::espera(uint64_t seq, std::chrono::milliseconds prazo, std::vector<MensagemPtr>& saida, bool& perdeu)
{
    saida.clear();
    perdeu = false;
    std::unique_lock<std::mutex> l(m_);
    cv_.wait_for(l, prazo, [&] { return encerrado_ || (!recentes_.empty() && recentes_.back()->seq > seq); });
    if (encerrado_) return false;
    if (recentes_.empty() || recentes_.back()->seq <= seq) return true;
    // Numbers run on one by one unless messages were dropped on the way.
    auto i = recentes_.end();
    while (i != recentes_.begin() && (*(i - 1))->seq > seq) --i;
    uint64_t esperado = seq + 1;
    for (auto k = i; k != recentes_.end(); ++k, ++esperado)
        if ((*k)->seq != esperado) {
            perdeu = true;
            return true;
        }
    saida.assign(i, recentes_.end());
    return true;
}

void Canal::encerra()
{
    {
        std::lock_guard<std::mutex> l(m_);
        encerrado_ = true;
    }
    cv_.notify_all();
}

void PaginaViva::pede(PedidoFalha p)
{
    std::lock_guard<std::mutex> l(mp_);
    pedidos_.push_back(std::move(p));
    haPedidos_ = true;
}

void PaginaViva::inicio(const EstadoImpressora& estado, const PlanoFalhas& falhas)
{
    documento_ = estado.documento();
    coo_ = estado.coo();
    canal_.publica("estado", EstadoJson(estado));
    falhasPublicadas_ = FalhasJson(falhas, disparadas_);
    canal_.publica("falhas", falhasPublicadas_);
}

void PaginaViva::quadro(uint64_t agora, const QuadroRecebido& q, const Evento* e, const EstadoImpressora& estado,
                        const PlanoFalhas& falhas, const std::vector<Acao>& acoes)
{
    // The faults that changed this reply stay listed as having acted, with the
    // frames they changed (the latest few), after they are used up.
    constexpr std::size_t QuadrosGuardados = 20;
    const uint64_t numero = ++quadros_;
    std::vector<std::string> textos;
    for (uint32_t id : falhas.disparadas()) {
        auto f = std::find_if(falhas.falhas().begin(), falhas.falhas().end(), [&](const Falha& x) { return x.id == id; });
        if (f == falhas.falhas().end()) continue;
        Falha semVezes = *f;
        semVezes.vezes = -1;
        textos.push_back(TextoFalha(semVezes));
        auto d = std::find_if(disparadas_.begin(), disparadas_.end(), [&](const FalhaDisparada& x) { return x.id == id; });
        if (d == disparadas_.end()) d = disparadas_.insert(disparadas_.end(), FalhaDisparada{id, textos.back(), 0, {}});
        ++d->vezes;
        d->quadros.push_back(numero);
        if (d->quadros.size() > QuadrosGuardados) d->quadros.erase(d->quadros.begin());
    }
    canal_.publica("quadro", QuadroJson(agora, q, e, acoes.size(), numero, textos));
    if (e) {
        // The printer cuts the paper when a document ends (a report opens and
        // ends in one command) and when told to.
        const bool fechou = estado.documento() == Documento::Nenhum &&
                            (documento_ != Documento::Nenhum || estado.coo() != coo_);
        const bool guilhotina = e->aceito() && q.comando && q.comando->id == Cmd::Guilhotina;
        if (!e->impressao.empty() || guilhotina) canal_.publica("bobina", BobinaJson(e->impressao, fechou || guilhotina));
        documento_ = estado.documento();
        coo_ = estado.coo();
        canal_.publica("estado", EstadoJson(estado));
    }
    std::string f = FalhasJson(falhas, disparadas_);
    if (f != falhasPublicadas_) {
        falhasPublicadas_ = f;
        canal_.publica("falhas", std::move(f));
    }
}

void PaginaViva::envio(uint64_t agora, const std::vector<uint8_t>& bytes, const char* nota)
{
    canal_.publica("envio", EnvioJson(agora, bytes, nota));
}

void PaginaViva::nota(uint64_t agora, const std::string& texto) { canal_.publica("nota", NotaJson(agora, texto)); }

bool PaginaViva::pedidos(PlanoFalhas& falhas)
{
    canal_.solta();
    if (!haPedidos_) return false;
    std::vector<PedidoFalha> novos;
    {
        std::unique_lock<std::mutex> l(mp_, std::try_to_lock);
        if (!l.owns_lock()) return false;
        novos.swap(pedidos_);
        haPedidos_ = false;
    }
    for (const PedidoFalha& p : novos) {
        std::string erro;
        if (p.remover) falhas.remove(p.id);
        else falhas.adiciona(p.texto, erro);   // the web side checked it already
    }
    std::string f = FalhasJson(falhas, disparadas_);
    if (f != falhasPublicadas_) {
        falhasPublicadas_ = f;
        canal_.publica("falhas", std::move(f));
    }
    return true;
}

} // namespace kt772emu
