// The simulated serial port used by the unit tests.
#include "link/platform/PortaSimulada.h"

#include "link/platform/Ambiente.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <sstream>

namespace kt772 {

PortaSimulada::PortaSimulada()
{
    // Settings unlike the defaults, so that a test sees which ones the
    // library took from the device and which it forced.
    configuracao_.baud = 4800;
    configuracao_.bitsDados = 7;
    configuracao_.paridade = Paridade::Par;
    configuracao_.verificaParidade = true;
    configuracao_.saidaDsr = true;
    configuracao_.saidaCts = true;
    configuracao_.xonSaida = true;
    configuracao_.xonEntrada = true;
    configuracao_.binario = false;
    configuracao_.descartaNulos = true;
    configuracao_.limiteXon = 2048;
    configuracao_.limiteXoff = 512;
    temposAtuais_ = {7, 7, 7, 7, 7};
}

void PortaSimulada::chegaEm(uint64_t instante, Bytes bytes)
{
    // Kept in order of arrival; equal times keep the order they were given in.
    auto pos = std::upper_bound(chegadas_.begin(), chegadas_.end(), instante,
                                [](uint64_t t, const Chegada& c) { return t < c.instante; });
    chegadas_.insert(pos, Chegada{instante, std::move(bytes)});
}

void PortaSimulada::chegaAposEscrita(uint64_t ms, Bytes bytes)
{
    aposEscrita_.emplace_back(ms, std::move(bytes));
}

std::size_t PortaSimulada::bytesPendentes() const
{
    std::size_t n = driver_.size();
    for (const auto& c : chegadas_) n += c.bytes.size();
    for (const auto& c : aposEscrita_) n += c.second.size();
    return n;
}

void PortaSimulada::falha(Etapa etapa, bool falhar, int32_t codigoSistema)
{
    std::erase_if(falhas_, [etapa](const auto& f) { return f.first == etapa; });
    if (falhar) falhas_.emplace_back(etapa, codigoSistema);
}

void PortaSimulada::entra(Etapa e)
{
    chamadas_.push_back(e);
    // A call that succeeds may change errno too (POSIX leaves it open): a
    // library that reads the reason late reads this instead.
    DefineErroSistema(RuidoErroSistema);
}

bool PortaSimulada::falhaEm(Etapa e) const
{
    for (const auto& [etapa, codigo] : falhas_) {
        if (etapa != e) continue;
        if (codigo != 0) DefineErroSistema(codigo);
        return true;
    }
    return false;
}

std::vector<PortaSimulada::Etapa> PortaSimulada::passos() const
{
    std::vector<Etapa> r;
    for (Etapa e : chamadas_) {
        if (e != Etapa::Le && e != Etapa::Espera) r.push_back(e);
    }
    return r;
}

void PortaSimulada::esqueceRegistros()
{
    chamadas_.clear();
    quadros_.clear();
    leituras_ = 0;
    esperas_ = 0;
    nomes_.clear();
    textos_.clear();
    tempos_.clear();
    configuracoes_.clear();
    bufferEntrada_ = 0;
    bufferSaida_ = 0;
}

Manipulador PortaSimulada::abre(const char* nome)
{
    entra(Etapa::Abre);
    nomes_.emplace_back(nome != nullptr ? nome : "");
    if (falhaEm(Etapa::Abre) || aberta_) return ManipuladorInvalido;
    aberta_ = true;
    atual_ = proximo_++;
    return atual_;
}

bool PortaSimulada::defineBuffers(Manipulador m, uint32_t entrada, uint32_t saida)
{
    entra(Etapa::DefineBuffers);
    if (falhaEm(Etapa::DefineBuffers) || !valido(m)) return false;
    bufferEntrada_ = entrada;
    bufferSaida_ = saida;
    return true;
}

bool PortaSimulada::leTempos(Manipulador m, TemposPorta& t)
{
    entra(Etapa::LeTempos);
    if (falhaEm(Etapa::LeTempos) || !valido(m)) return false;
    t = temposAtuais_;
    return true;
}

bool PortaSimulada::defineTempos(Manipulador m, const TemposPorta& t)
{
    entra(Etapa::DefineTempos);
    if (falhaEm(Etapa::DefineTempos) || !valido(m)) return false;
    temposAtuais_ = t;
    tempos_.push_back(t);
    return true;
}

bool PortaSimulada::interpretaModo(const char* texto, ConfiguracaoLinha& c)
{
    entra(Etapa::InterpretaModo);
    const std::string t = texto != nullptr ? texto : "";
    textos_.push_back(t);
    if (falhaEm(Etapa::InterpretaModo)) return false;
    if (interpretador_) return interpretador_(texto, c);

    // The port name in front is skipped, as the platform parsers do.
    const auto inicioNome = t.find_first_not_of(':');
    const auto doisPontos = inicioNome == std::string::npos ? inicioNome : t.find(':', inicioNome);
    if (doisPontos == std::string::npos || doisPontos + 1 == t.size()) return true;
    std::vector<std::string> partes;
    std::stringstream resto(t.substr(doisPontos + 1));
    for (std::string p; std::getline(resto, p, ',');) partes.push_back(p);
    if (partes.size() != 4) return false;

    ConfiguracaoLinha r = c;
    if (partes[0].empty() || partes[0].find_first_not_of("0123456789") != std::string::npos ||
        partes[0].size() > 7) {
        return false;
    }
    r.baud = static_cast<uint32_t>(std::stoul(partes[0]));
    if (partes[1].size() != 1) return false;
    switch (partes[1][0] | 0x20) {
    case 'n': r.paridade = Paridade::Nenhuma; break;
    case 'o': r.paridade = Paridade::Impar; break;
    case 'e': r.paridade = Paridade::Par; break;
    case 'm': r.paridade = Paridade::Marca; break;
    case 's': r.paridade = Paridade::Espaco; break;
    default: return false;
    }
    if (partes[2].size() != 1 || partes[2][0] < '5' || partes[2][0] > '8') return false;
    r.bitsDados = static_cast<uint8_t>(partes[2][0] - '0');
    if (partes[3] == "1") r.parada = BitsParada::Um;
    else if (partes[3] == "1.5") r.parada = BitsParada::UmEMeio;
    else if (partes[3] == "2") r.parada = BitsParada::Dois;
    else return false;
    c = r;
    return true;
}

bool PortaSimulada::leConfiguracao(Manipulador m, ConfiguracaoLinha& c)
{
    entra(Etapa::LeConfiguracao);
    if (falhaEm(Etapa::LeConfiguracao) || !valido(m)) return false;
    c = configuracao_;
    return true;
}

bool PortaSimulada::aplicaConfiguracao(Manipulador m, const ConfiguracaoLinha& c)
{
    entra(Etapa::AplicaConfiguracao);
    if (falhaEm(Etapa::AplicaConfiguracao) || !valido(m)) return false;
    configuracao_ = c;
    configuracoes_.push_back(c);
    return true;
}

bool PortaSimulada::escreve(Manipulador m, const uint8_t* dados, uint32_t n)
{
    entra(Etapa::Escreve);
    if (falhaEm(Etapa::Escreve) || !valido(m)) return false;
    quadros_.push_back({agora_, Bytes(dados, dados + n)});
    for (auto& [ms, bytes] : aposEscrita_) chegaEm(agora_ + ms, std::move(bytes));
    aposEscrita_.clear();
    if (impressora_) {
        const Bytes quadro = quadros_.back().bytes;  // the callback may write again
        impressora_(*this, quadro);
    }
    return true;
}

bool PortaSimulada::le(Manipulador m, uint8_t* destino, uint32_t maximo, uint32_t& lidos)
{
    entra(Etapa::Le);
    ++leituras_;
    lidos = 0;
    if (falhaEm(Etapa::Le) || !valido(m)) return false;
    if (agora_ >= desligaEm_) {
        if (codigoDesligamento_ != 0) DefineErroSistema(codigoDesligamento_);
        return false;
    }
    auto fim = chegadas_.begin();
    for (; fim != chegadas_.end() && fim->instante <= agora_; ++fim) {
        driver_.insert(driver_.end(), fim->bytes.begin(), fim->bytes.end());
    }
    chegadas_.erase(chegadas_.begin(), fim);
    const std::size_t n = std::min<std::size_t>(maximo, driver_.size());
    if (n != 0) std::memcpy(destino, driver_.data(), n);
    driver_.erase(driver_.begin(), driver_.begin() + static_cast<std::ptrdiff_t>(n));
    lidos = static_cast<uint32_t>(n);
    return true;
}

void PortaSimulada::fecha(Manipulador m)
{
    entra(Etapa::Fecha);
    if (!valido(m)) return;
    aberta_ = false;
    // What the driver held is gone with the handle; later bytes still come.
    driver_.clear();
    auto fim = chegadas_.begin();
    while (fim != chegadas_.end() && fim->instante <= agora_) ++fim;
    chegadas_.erase(chegadas_.begin(), fim);
}

std::ostream& operator<<(std::ostream& o, PortaSimulada::Etapa e)
{
    static const char* const nomes[] = {
        "Abre", "DefineBuffers", "LeTempos", "DefineTempos", "InterpretaModo",
        "LeConfiguracao", "AplicaConfiguracao", "Escreve", "Le", "Fecha", "Espera",
    };
    return o << nomes[static_cast<int>(e)];
}

void PortaSimulada::espera(uint32_t ms)
{
    entra(Etapa::Espera);
    ++esperas_;
    agora_ += ms;
}

} // namespace kt772
