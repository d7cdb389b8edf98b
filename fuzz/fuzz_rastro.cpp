// The trace reader that kt772 rastro and kt772-emu --replay share, over any
// bytes: it reads them or refuses a line by its number, never throws; CRLF
// line ends read as LF; a last line cut short is left out and named, the
// lines before it kept; the replay's exchanges are made from what it read;
// and the timeline kt772 rastro prints of it holds no control byte but its
// line ends.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ApoioFuzz.h"
#include "LeRastro.h"
#include "PaginaCodigo.h"
#include "Rastro.h"
#include "ReproducaoRastro.h"

using kt772rastro::Evento;

namespace {

struct Lido {
    bool ok = false;
    std::vector<Evento> eventos;
    std::string erro, aviso;
};

Lido Le(const std::string& texto)
{
    std::istringstream f(texto);
    Lido l;
    l.ok = kt772rastro::LeRastro(f, l.eventos, l.erro, &l.aviso);
    return l;
}

bool Iguais(const Evento& a, const Evento& b)
{
    return a.tipo == b.tipo && a.linha == b.linha && a.instante == b.instante && a.nome == b.nome &&
           a.texto == b.texto && a.bytes == b.bytes && a.valor == b.valor && a.codigo == b.codigo &&
           a.duracao == b.duracao;
}

bool Iguais(const Lido& a, const Lido& b)
{
    if (a.ok != b.ok || a.erro != b.erro || a.aviso != b.aviso || a.eventos.size() != b.eventos.size()) return false;
    for (std::size_t i = 0; i < a.eventos.size(); ++i)
        if (!Iguais(a.eventos[i], b.eventos[i])) return false;
    return true;
}

// What a terminal is shown: UTF-8 without control characters, lines apart.
bool SemControle(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\n') {
            ++i;
            continue;
        }
        const std::optional<char32_t> c = kt772pagina::LeUtf8(s, i);
        if (!c || *c < 0x20 || *c == 0x7F || (*c >= 0x80 && *c <= 0x9F)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t n)
{
    const std::string texto(reinterpret_cast<const char*>(dados), n);
    const Lido l = Le(texto);
    std::size_t linhas = 0;
    for (const char c : texto) linhas += c == '\n';
    if (!l.ok) {
        EXIGE(l.erro.rfind("line ", 0) == 0);
        EXIGE(l.eventos.empty() || l.eventos.back().linha <= linhas + 1);
    }
    for (std::size_t i = 0; i < l.eventos.size(); ++i) {
        EXIGE(l.eventos[i].linha >= 1 && l.eventos[i].linha <= linhas);
        EXIGE(i == 0 || l.eventos[i].linha > l.eventos[i - 1].linha);
    }
    // A text that ends without a line end has its last line cut short.
    EXIGE(l.aviso.empty() == (texto.empty() || texto.back() == '\n' || !l.ok));

    // The same lines with CRLF ends.
    if (texto.find('\r') == std::string::npos) {
        std::string crlf;
        for (const char c : texto) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXIGE(Iguais(Le(crlf), l));
    }
    // A line cut short after them changes nothing but the note.
    if (l.ok && l.aviso.empty() && (texto.empty() || texto.back() == '\n')) {
        const Lido cortado = Le(texto + "2024-05-02 10:15:00.130 return VEL_LeIdent 1 Ultim");
        EXIGE(cortado.ok && !cortado.aviso.empty() && cortado.eventos.size() == l.eventos.size());
    }
    if (!l.ok) return 0;

    std::vector<kt772emu::Troca> trocas;
    std::string erro;
    if (kt772emu::TrocasDoRastro(l.eventos, trocas, erro)) {
        std::size_t escritas = 0;
        for (const Evento& e : l.eventos) escritas += e.tipo == kt772rastro::TipoEvento::Escrita && !e.bytes.empty();
        EXIGE(trocas.size() == escritas);
    } else {
        EXIGE(erro.rfind("line ", 0) == 0 && trocas.empty());
    }

    char* memoria = nullptr;
    std::size_t tamanho = 0;
    std::FILE* saida = open_memstream(&memoria, &tamanho);
    EXIGE(saida != nullptr);
    kt772cli::ImprimeEventos(l.eventos, saida);
    std::fclose(saida);
    const std::string linhaDoTempo(memoria, tamanho);
    std::free(memoria);
    EXIGE(SemControle(linhaDoTempo));
    return 0;
}
