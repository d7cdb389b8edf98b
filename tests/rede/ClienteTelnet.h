// The test's own RFC 2217 client, on the library's codec: it proves the
// ser2net harness without the library's transport, and asks what the
// library never asks (SET-CONTROL's queries).
#pragma once

#include <optional>

#include "Ser2net.h"
#include "link/Rfc2217.h"

namespace kt772rede {

namespace tn = kt772::telnet;

class ClienteTelnet {
public:
    explicit ClienteTelnet(int porta) : fd_(Conecta(porta))
    {
        for (uint8_t o : {tn::OpcaoBinaria, tn::OpcaoSemGoAhead}) {
            opcoes_.aceitaLocal(o);
            opcoes_.aceitaRemota(o);
        }
        opcoes_.aceitaRemota(tn::OpcaoEco);
        Bytes b;
        opcoes_.pedeLocal(tn::OpcaoPortaCom, b);
        opcoes_.pedeLocal(tn::OpcaoBinaria, b);
        opcoes_.pedeRemota(tn::OpcaoBinaria, b);
        EnviaTudo(fd_, b);
    }
    ~ClienteTelnet() { if (fd_ >= 0) close(fd_); }
    bool conectado() const { return fd_ >= 0; }

    // Whether the server agreed to COM-PORT-OPTION and BINARY both ways within ms.
    bool negociado(int ms)
    {
        const auto fim = Relogio::now() + std::chrono::milliseconds(ms);
        while (Relogio::now() < fim && !(sim(opcoes_.local(tn::OpcaoPortaCom)) && sim(opcoes_.local(tn::OpcaoBinaria)) &&
                                          sim(opcoes_.remota(tn::OpcaoBinaria))))
            le(10);
        return sim(opcoes_.local(tn::OpcaoPortaCom)) && sim(opcoes_.local(tn::OpcaoBinaria)) &&
               sim(opcoes_.remota(tn::OpcaoBinaria));
    }
    // Sends a COM-PORT-OPTION command and waits at most ms for its answer's body
    // (the value after the answer's code); nothing when none came.
    std::optional<Bytes> pede(uint8_t codigo, const Bytes& valor, int ms)
    {
        Bytes b;
        tn::CodificaSubnegociacao(codigo, valor.data(), valor.size(), b);
        EnviaTudo(fd_, b);
        const auto fim = Relogio::now() + std::chrono::milliseconds(ms);
        while (Relogio::now() < fim) {
            for (auto i = respostas_.begin(); i != respostas_.end(); ++i)
                if (!i->empty() && (*i)[0] == uint8_t(codigo + tn::RespostaServidor)) {
                    Bytes r(i->begin() + 1, i->end());
                    respostas_.erase(i);
                    return r;
                }
            le(10);
        }
        return std::nullopt;
    }
    void envia(const Bytes& dados)
    {
        Bytes b;
        tn::CodificaDados(dados.data(), dados.size(), b, true);
        EnviaTudo(fd_, b);
    }
    // The data that came within ms (or up to ate bytes), Telnet taken out.
    Bytes recebe(int ms, std::size_t ate)
    {
        const auto fim = Relogio::now() + std::chrono::milliseconds(ms);
        while (dados_.size() < ate && Relogio::now() < fim) le(10);
        Bytes r;
        r.swap(dados_);
        return r;
    }
    // Every COM-PORT-OPTION message the server sent unasked, or that no request took.
    std::vector<Bytes> respostas_;

private:
    static bool sim(tn::NegociacaoOpcoes::Estado e) { return e == tn::NegociacaoOpcoes::Estado::Sim; }
    void le(int ms)
    {
        const Bytes b = Recebe(fd_, ms, 1);
        if (b.empty()) return;
        Bytes dados(b.size());
        std::vector<tn::Evento> eventos;
        const std::size_t n = leitor_.alimenta(b.data(), b.size(), dados.data(), eventos);
        dados_.insert(dados_.end(), dados.begin(), dados.begin() + long(n));
        Bytes resposta;
        for (const tn::Evento& e : eventos) {
            if (e.tipo == tn::Evento::Tipo::Negociacao) opcoes_.alimenta(e.verbo, e.opcao, resposta);
            else if (e.tipo == tn::Evento::Tipo::Subnegociacao && e.opcao == tn::OpcaoPortaCom) respostas_.push_back(e.corpo);
        }
        leitor_.defineBinario(sim(opcoes_.remota(tn::OpcaoBinaria)));
        if (!resposta.empty()) EnviaTudo(fd_, resposta);
    }
    int fd_;
    tn::LeitorTelnet leitor_;
    tn::NegociacaoOpcoes opcoes_;
    Bytes dados_;
};

} // namespace kt772rede
