// The simulated network used by the unit tests.
#include "link/platform/RedeSimulada.h"

#include <algorithm>
#include <cerrno>

#include "link/platform/Ambiente.h"
#include "link/platform/PosixFalhaRede.h"

namespace kt772 {

// Entries accumulate, so a host given twice keeps both: resolve answers from the first one, while
// conecta looks through the destinations of all of them.
void RedeSimulada::nome(const std::string& host, std::vector<Destino> destinos)
{
    nomes_.emplace_back(host, std::move(destinos));
}

// An instant already past is accepted; those bytes are delivered at the next recebe or read wait.
void RedeSimulada::chegaEm(uint64_t instante, Bytes bytes)
{
    // In order of arrival; equal times keep the order they were given in.
    auto pos = std::upper_bound(chegadas_.begin(), chegadas_.end(), instante,
                                [](uint64_t t, const Chegada& c) { return t < c.instante; });
    chegadas_.insert(pos, Chegada{instante, std::move(bytes)});
}

void RedeSimulada::fechaEm(uint64_t instante) { fechaEm_ = instante; }

// Counts bytes still scheduled for later as well as those arrived and unread.
std::size_t RedeSimulada::bytesPendentes() const
{
    std::size_t n = recepcao_.size();
    for (const auto& c : chegadas_) n += c.bytes.size();
    return n;
}

void RedeSimulada::chegam()
{
    // The list is sorted by time, so checking the front is enough; bytes due exactly now count as
    // arrived.
    while (!chegadas_.empty() && chegadas_.front().instante <= agora_) {
        recepcao_.insert(recepcao_.end(), chegadas_.front().bytes.begin(), chegadas_.front().bytes.end());
        chegadas_.erase(chegadas_.begin());
    }
}

bool RedeSimulada::resolve(const std::string& host, uint16_t porta, std::vector<EnderecoRede>& enderecos,
                           std::string& motivo)
{
    for (const auto& [nome, destinos] : nomes_) {
        if (nome != host) continue;
        for (const Destino& d : destinos) {
            EnderecoRede e;
            e.texto = d.texto;
            e.familia = static_cast<int>(&d - destinos.data());  // the destination's index
            // The port goes high byte first: 4001 (0x0FA1) becomes 0x0F, 0xA1.
            e.dados.assign({static_cast<uint8_t>(porta >> 8), static_cast<uint8_t>(porta)});
            enderecos.push_back(std::move(e));
        }
        return !enderecos.empty();
    }
    motivo = "Name or service not known";
    DefineErroSistema(codigo(FalhaRede::NomeDesconhecido));
    return false;
}

Soquete RedeSimulada::conecta(const EnderecoRede& endereco, uint32_t limiteMs)
{
    tentativas_.push_back(endereco.texto);
    const Destino* d = nullptr;
    for (const auto& par : nomes_) {
        for (const Destino& x : par.second) {
            // Matched by text alone, without a break: if two destinations share a text, the last
            // one decides the outcome.
            if (x.texto == endereco.texto) d = &x;
        }
    }
    if (d == nullptr || d->conexao == Conexao::Recusa) {
        DefineErroSistema(ECONNREFUSED);
        return SoqueteInvalido;
    }
    if (d->conexao == Conexao::Falha) {
        DefineErroSistema(d->codigo);
        return SoqueteInvalido;
    }
    // A delay equal to the limit still connects. With demoraMs 300 and limiteMs 200 the clock
    // moves 200 ms and the attempt times out.
    if (d->conexao == Conexao::Silencio || d->demoraMs > limiteMs) {
        agora_ += limiteMs;
        DefineErroSistema(ETIMEDOUT);
        return SoqueteInvalido;
    }
    agora_ += d->demoraMs;
    conectado_ = true;
    atual_ = proximo_++;
    // Called last, once the clock and the socket are up to date, so that a reply the peer
    // schedules with chegaApos counts from the moment of connection.
    if (par_) par_(*this, {});
    return atual_;
}

bool RedeSimulada::envia(Soquete s, const uint8_t* dados, uint32_t n, uint32_t& enviados)
{
    enviados = 0;
    if (!valido(s)) {
        DefineErroSistema(EBADF);
        return false;
    }
    if (agora_ >= fechaEm_) {
        DefineErroSistema(EPIPE);
        return false;
    }
    // A full buffer is not an error: success with enviados 0 tells the caller to wait with aguarda
    // and try again.
    if (agora_ < bloqueadoAte_) return true;
    enviados = n;
    Bytes bytes(dados, dados + n);
    enviados_.insert(enviados_.end(), bytes.begin(), bytes.end());
    if (par_) par_(*this, bytes);
    return true;
}

bool RedeSimulada::recebe(Soquete s, uint8_t* destino, uint32_t maximo, uint32_t& lidos)
{
    ++recepcoes_;
    lidos = 0;
    if (!valido(s)) {
        DefineErroSistema(EBADF);
        return false;
    }
    // Must come before the close test, so that bytes due by the closing time are read before the
    // failure is reported.
    chegam();
    if (recepcao_.empty() && agora_ >= fechaEm_) {
        DefineErroSistema(codigo(FalhaRede::FechadaPeloPar));
        return false;
    }
    // With nothing arrived and the peer still open, this gives 0 and the call succeeds.
    lidos = static_cast<uint32_t>(std::min<std::size_t>(maximo, recepcao_.size()));
    std::copy_n(recepcao_.begin(), lidos, destino);
    recepcao_.erase(recepcao_.begin(), recepcao_.begin() + lidos);
    return true;
}

bool RedeSimulada::aguarda(Soquete s, bool escrita, uint32_t ms)
{
    // Reports ready at once, so the send or receive that follows gives EBADF instead of the wait
    // using up time.
    if (!valido(s)) return true;
    const uint64_t prazo = agora_ + ms;
    if (escrita) {
        if (agora_ >= bloqueadoAte_ || agora_ >= fechaEm_) return true;
        // Jumps to the first event or the deadline. At 100 with ms 50, a block until 130 ends the
        // wait at 130 with true; one until 200 ends it at 150 with false.
        agora_ = std::min(prazo, std::min(bloqueadoAte_, fechaEm_));
        return agora_ >= bloqueadoAte_ || agora_ >= fechaEm_;
    }
    chegam();
    if (!recepcao_.empty() || agora_ >= fechaEm_) return true;
    // After chegam whatever is still scheduled lies in the future, so the clock cannot step back
    // here.
    uint64_t proxima = fechaEm_;
    if (!chegadas_.empty()) proxima = std::min(proxima, chegadas_.front().instante);
    agora_ = std::min(prazo, proxima);
    return agora_ >= proxima;
}

void RedeSimulada::fecha(Soquete s)
{
    // A repeated close or an old handle changes nothing and is not counted.
    if (!valido(s)) return;
    conectado_ = false;
    ++fechamentos_;
    // Only arrived bytes are dropped; scheduled arrivals and the closing time carry over to a
    // later connection.
    recepcao_.clear();
}

int32_t RedeSimulada::codigo(FalhaRede f)
{
    return CodigoFalhaPosix(f);
}

void RedeSimulada::espera(uint32_t ms)
{
    ++esperas_;
    agora_ += ms;
}

} // namespace kt772
