// The trace as a timeline: one line per call (its result, the code by name,
// how long it took, "SLOW" past ChamadaLentaMs), and under it the frames by
// command name, the replies, the blocks and the failures.
#include "Rastro.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "Arquivo.h"
#include "LeRastro.h"
#include "TabelaComandos.h"
#include "TextoVisivel.h"
#include "link/TabelaErros.h"

namespace kt772cli {
namespace {

using kt772rastro::Evento;
using kt772rastro::TipoEvento;

std::string Hora(int64_t ms)
{
    const int64_t dia = ((ms % 86400000) + 86400000) % 86400000;
    char t[16];
    std::snprintf(t, sizeof t, "%02lld:%02lld:%02lld.%03lld", (long long)(dia / 3600000), (long long)(dia / 60000 % 60),
                  (long long)(dia / 1000 % 60), (long long)(dia % 1000));
    return t;
}

// The bytes as the printer prints them (its letters included).
std::string Texto(const std::vector<uint8_t>& b, std::size_t maximo = 48)
{
    const std::size_t n = std::min(b.size(), maximo);
    return "|" + kt772pagina::TextoImpressora(std::string_view(reinterpret_cast<const char*>(b.data()), n)) +
           (b.size() > maximo ? "...|" : "|");
}

// A frame's text: its ESC and command byte are no letters.
std::string TextoQuadro(const std::vector<uint8_t>& b, std::size_t maximo = 48)
{
    const std::size_t n = std::min(b.size(), maximo);
    const std::size_t cabeca = n > 0 && b[0] == 0x1B ? std::min<std::size_t>(n, 2) : 0;
    std::string s = "|";
    for (std::size_t i = 0; i < cabeca; ++i) s += b[i] >= 0x20 && b[i] <= 0x7E ? char(b[i]) : '.';
    s += kt772pagina::TextoImpressora(std::string_view(reinterpret_cast<const char*>(b.data()) + cabeca, n - cabeca));
    return s + (b.size() > maximo ? "...|" : "|");
}

std::string Hexa(const std::vector<uint8_t>& b, std::size_t maximo = 16)
{
    std::string s;
    char x[4];
    for (std::size_t i = 0; i < b.size() && i < maximo; ++i) {
        std::snprintf(x, sizeof x, "%s%02x", i ? " " : "", b[i]);
        s += x;
    }
    if (b.size() > maximo) s += " ...";
    return s;
}

std::string NomeComando(const std::vector<uint8_t>& quadro)
{
    bool precisaMais = false;
    const kt772emu::Comando* c = kt772emu::ProcuraComando(quadro.data(), quadro.size(), precisaMais);
    return c != nullptr ? c->nome() : "unknown command";
}

std::string NomeCodigo(int64_t codigo)
{
    const kt772::DescricaoErro* d = kt772::ProcuraErro(static_cast<int32_t>(codigo));
    if (d != nullptr) return d->nome;
    char t[16];
    std::snprintf(t, sizeof t, "0x%08llx", (unsigned long long)(codigo & 0xFFFFFFFF));
    return t;
}

} // namespace

int ImprimeRastro(const std::string& caminho, std::FILE* saida)
{
    // The name as given may hold anything: it is printed visible too.
    const std::string nome = kt772pagina::Visivel(caminho);
    std::ifstream f(kt772::CaminhoArquivo(caminho), std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "kt772: cannot read %s\n", nome.c_str());
        return 1;
    }
    std::string primeira;
    std::getline(f, primeira);
    if (!kt772rastro::EhRastro(primeira)) {
        std::fprintf(stderr, "kt772: %s is not a trace of the library (no \"# kt772 trace\" line)\n", nome.c_str());
        return 1;
    }
    f.clear();
    f.seekg(0);
    std::vector<Evento> eventos;
    std::string erro, aviso;
    if (!kt772rastro::LeRastro(f, eventos, erro, &aviso)) {
        std::fprintf(stderr, "kt772: %s %s\n", nome.c_str(), erro.c_str());
        return 1;
    }
    if (!aviso.empty()) std::fprintf(stderr, "kt772: %s %s\n", nome.c_str(), aviso.c_str());
    ImprimeEventos(eventos, saida);
    return 0;
}

void ImprimeEventos(const std::vector<kt772rastro::Evento>& eventos, std::FILE* saida)
{
    using kt772pagina::Visivel;
    // Names, paths and messages as the library escaped them: the bytes they stand for, visible.
    using kt772pagina::VisivelRastro;
    // The details of a call are printed under its line, which needs its result.
    std::vector<std::string> detalhes;
    std::string chamada;
    int64_t inicio = 0, codigoAntes = 0;
    std::string falhaSistema;
    const std::string recuo = "              ";
    for (const Evento& e : eventos) {
        switch (e.tipo) {
        case TipoEvento::Chamada:
            // Texts as the printer prints them; any control byte stays escaped.
            chamada = Visivel(e.nome) + "(" + kt772pagina::LetrasRastro(e.texto) + ")";
            inicio = e.instante;
            detalhes.clear();
            falhaSistema.clear();
            break;
        case TipoEvento::Retorno: {
            std::string l = Hora(inicio) + "  " + chamada + " = " + std::to_string(e.valor);
            if (e.valor == -1) {
                if (e.codigo != codigoAntes) l += "  " + NomeCodigo(e.codigo);
                else if (!falhaSistema.empty()) l += "  " + falhaSistema;
                else l += "  (no code stored)";
            }
            l += "  " + std::to_string(e.duracao) + " ms";
            if (e.duracao >= ChamadaLentaMs) l += "  SLOW";
            std::fprintf(saida, "%s\n", l.c_str());
            for (const std::string& d : detalhes) std::fprintf(saida, "%s%s\n", recuo.c_str(), d.c_str());
            codigoAntes = e.codigo;
            chamada.clear();
            detalhes.clear();
            break;
        }
        case TipoEvento::Escrita:
            if (e.bytes.empty()) detalhes.push_back("> nothing written");
            else detalhes.push_back("> " + NomeComando(e.bytes) + "  " + std::to_string(e.bytes.size()) + " bytes  " +
                                    Hexa(e.bytes) + "  " + TextoQuadro(e.bytes));
            break;
        case TipoEvento::Leitura:
            detalhes.push_back("< " + std::to_string(e.bytes.size()) + " bytes at " + std::to_string(e.valor) + " ms  " +
                               Texto(e.bytes));
            break;
        case TipoEvento::Bloco:
            detalhes.push_back("  block of " + std::to_string(e.valor) + " bytes queued");
            break;
        case TipoEvento::TempoEsgotado:
            detalhes.push_back("! no end of reply after " + std::to_string(e.valor) + " ms (" +
                               std::to_string(e.codigo) + " polls)");
            break;
        case TipoEvento::Falha:
            falhaSistema = VisivelRastro(e.nome) + " failed: " + VisivelRastro(e.texto);
            detalhes.push_back("! " + falhaSistema + " (" + std::to_string(e.valor) + ")");
            break;
        case TipoEvento::Porta:
            detalhes.push_back("port " + VisivelRastro(e.nome) + " is " + VisivelRastro(e.texto));
            break;
        case TipoEvento::Nota:
            // Inside a call (a network port's connect and negotiation), under it.
            if (!chamada.empty()) detalhes.push_back(VisivelRastro(e.texto));
            else std::fprintf(saida, "%s  %s\n", Hora(e.instante).c_str(), VisivelRastro(e.texto).c_str());
            break;
        }
    }
    // A call the trace ends in the middle of (the application stopped, or crashed).
    if (!chamada.empty()) {
        std::fprintf(saida, "%s  %s  (no return: the trace ends here)\n", Hora(inicio).c_str(), chamada.c_str());
        for (const std::string& d : detalhes) std::fprintf(saida, "%s%s\n", recuo.c_str(), d.c_str());
    }
}

} // namespace kt772cli
