// kt772: calls the library's exports by name from the command line.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "Argumentos.h"
#include "Arquivo.h"
#include "Rastro.h"
#include "Biblioteca.h"
#include "Chamada.h"
#include "Deteccao.h"
#include "Configuracao.h"
#include "Documentacao.h"
#include "LinhaComando.h"
#include "Mapa.h"
#include "PaginaCodigo.h"
#include "TextoVisivel.h"
#include "link/Porta.h"
#include "Portas.h"
#include "link/TabelaErros.h"
#include "summary/RegistroMapaResumo.h"

using namespace kt772cli;

namespace {

// The documented exit statuses.
constexpr int Sucesso = 0, Falhou = 1, Uso = 2;

// Where a port name ends in the text: at its first ':', or, for a network
// address (tcp://HOST:PORT, rfc2217://, HOST maybe [IPv6]), after its port.
std::size_t FimNomePorta(const std::string& t)
{
    for (const std::string esquema : {"tcp://", "rfc2217://"}) {
        if (t.size() < esquema.size()) continue;
        bool igual = true;
        for (std::size_t i = 0; i < esquema.size(); ++i) igual = igual && (t[i] | 0x20) == (esquema[i] | 0x20);
        if (!igual) continue;
        std::size_t i = esquema.size();
        if (i < t.size() && t[i] == '[') i = t.find(']', i);
        if (i != std::string::npos) i = t.find(':', i);
        if (i == std::string::npos) return t.size();
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i;
    }
    return t.find(':');
}

const char* NomeTipo(char t)
{
    switch (t) {
    case 'T': return "text";
    case 'D': return "buffer (supplied by the tool)";
    case 'C': return "char";
    case 'N': return "number";
    case 'U': return "count";
    case 'B': return "byte";
    default: return "?";
    }
}

// Control bytes become dots, so each byte takes one column. Bytes from 0xA0 up become two UTF-8
// bytes: 0xE7 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x27 = 0xA7.
std::string Latin1ParaUtf8(const std::string& t)
{
    std::string s;
    for (unsigned char c : t) {
        if (c < 0x20 || c == 0x7F) s += '.';
        else if (c < 0x80) s += char(c);
        else if (c < 0xA0) s += '.';
        else { s += char(0xC0 | (c >> 6)); s += char(0x80 | (c & 0x3F)); }
    }
    return s;
}

using kt772pagina::TextoImpressora;
// What the user typed, a file's name and the library's messages go to the
// terminal with their control bytes escaped.
using kt772pagina::Visivel;

// Hex beside text: the printer's code page for replies, Latin-1 for the texts
// the library itself makes (the summary record).
void MostraBytes(const std::string& b, bool latin1 = false)
{
    for (std::size_t i = 0; i < b.size(); i += 16) {
        const std::string linha = b.substr(i, 16);
        const std::string texto = latin1 ? Latin1ParaUtf8(linha) : TextoImpressora(linha);
        std::string hexa;
        for (std::size_t k = i; k < i + 16; ++k) {
            char x[4];
            if (k < b.size()) std::snprintf(x, sizeof x, "%02x ", unsigned(uint8_t(b[k])));
            else std::strcpy(x, "   ");
            hexa += x;
        }
        std::printf("    %04zx  %s |%s|\n", i, hexa.c_str(), texto.c_str());
    }
}

// Splits a line as a shell would, quotes kept apart; escapes stay for the
// argument reader. An unclosed quote is an error.
bool Divide(const std::string& linha, std::vector<std::string>& partes)
{
    std::string atual;
    bool dentro = false, tem = false;
    char aspas = 0;
    for (char c : linha) {
        if (aspas) {
            if (c == aspas) aspas = 0; else atual += c;
            continue;
        }
        if (c == '"' || c == '\'') { aspas = c; tem = true; continue; }
        if (c == ' ' || c == '\t' || c == '\r') {
            if (dentro || tem) partes.push_back(atual);
            atual.clear();
            dentro = tem = false;
            continue;
        }
        atual += c;
        dentro = true;
    }
    if (dentro || tem) partes.push_back(atual);
    return aspas == 0;
}

// One call as the user wrote it, read and checked before anything is sent.
struct Pedido {
    std::vector<std::string> partes;   // the name, then the user's texts as typed
    const Exportacao* exportacao = nullptr;
    bool mapa = false;
    Argumentos argumentos;
};

// "" when the call is good, otherwise the usage error.
std::string Prepara(std::vector<std::string> partes, const Leitura& l, Pedido& p)
{
    p.partes = std::move(partes);
    if (p.partes[0] == "mapa") {
        p.mapa = true;
        return p.partes.size() == 1 ? "" : "mapa takes no arguments";
    }
    const Exportacao* e = ProcuraExportacao(p.partes[0]);
    if (!e) return "no export named " + p.partes[0] + " (see: kt772 list)";
    if (p.partes.size() - 1 != e->aridade)
        return "VEL_" + std::string(e->nome) + " takes " + std::to_string(e->aridade) + " argument(s), " +
               std::to_string(p.partes.size() - 1) + " given (see: kt772 list)";
    p.exportacao = e;
    return LeArgumentos(*e, std::vector<std::string>(p.partes.begin() + 1, p.partes.end()), l, p.argumentos);
}

class Ferramenta {
public:
    bool carrega(const std::string& caminho)
    {
        std::vector<std::string> tentativas;
        if (!caminho.empty()) tentativas.push_back(caminho);
        if (std::string e; kt772::LeAmbiente("KT772_BIBLIOTECA", e)) tentativas.push_back(e);
#ifdef KT772_CAMINHO_BIBLIOTECA
        // Only the copy that still runs in its build tree: an installed copy
        // must not load whatever sits by then at the path it was built in.
        if (ExecutaDe(KT772_PASTA_FERRAMENTA)) tentativas.push_back(KT772_CAMINHO_BIBLIOTECA);
#endif
        for (const std::string& n : NomesPadraoBiblioteca()) tentativas.push_back(n);
        return biblioteca_.carrega(tentativas);
    }
    const Biblioteca& biblioteca() const { return biblioteca_; }

    void* simbolo(const char* nome) const { return biblioteca_.simbolo(std::string("VEL_") + nome); }

    // Only casts, so F has to be the true type of the export, calling convention included.
    template <typename F>
    F funcao(const char* nome) const { return reinterpret_cast<F>(simbolo(nome)); }

    // Opens the port; when it fails, says why: the code stored, or the system's reason.
    bool abre(const std::string& porta)
    {
        auto abre = funcao<int32_t(KT772_CALL*)(const char*)>("AbreSerial");
        if (!abre) {
            std::fprintf(stderr, "kt772: VEL_AbreSerial: not implemented in %s\n", Visivel(biblioteca_.caminho()).c_str());
            return false;
        }
        const int32_t antes = UltimoCodigo();
        LimpaErroSistema();
        const int32_t r = abre(porta.c_str());
        const int sistema = ErroSistema();
        if (r == 1) return true;
        const int32_t codigo = UltimoCodigo();
        // The port's name as the library reads it: in the text's first 29
        // characters, leading colons skipped, up to the next one (a network
        // address, to the end of its port).
        const std::string inicio = porta.substr(0, kt772::MaximoNomePorta);
        const std::string resto = inicio.substr(std::min(inicio.find_first_not_of(':'), inicio.size()));
        const std::string nome = Visivel(resto.substr(0, FimNomePorta(resto)));
        if (codigo != antes) {
            const kt772::DescricaoErro* d = kt772::ProcuraErro(codigo);
            std::fprintf(stderr, "kt772: VEL_AbreSerial(\"%s\") = -1: error 0x%08x %s: %s\n", Visivel(porta).c_str(),
                         unsigned(codigo), d ? d->nome : "", d ? d->significado : "not a code of the table");
        } else if (PortaOcupada(sistema)) {
            std::fprintf(stderr, "kt772: cannot open %s: it is held by another program\n", nome.c_str());
        } else if (sistema != 0) {
            std::fprintf(stderr, "kt772: cannot open %s: %s\n", nome.c_str(), TextoErroSistema(sistema).c_str());
        } else {
            std::fprintf(stderr, "kt772: cannot open %s (the system gave no reason)\n", nome.c_str());
        }
        // What the library never read may be why: say so.
        if (porta.size() > kt772::MaximoTextoModo)
            std::fprintf(stderr, "kt772: settings cut at %zu characters: the library read \"%s\" and ignored \"%s\"\n",
                         kt772::MaximoTextoModo, Visivel(porta.substr(0, kt772::MaximoTextoModo)).c_str(),
                         Visivel(porta.substr(kt772::MaximoTextoModo)).c_str());
        return false;
    }

    void fecha()
    {
        if (auto f = funcao<int32_t(KT772_CALL*)()>("FechaSerial")) f();
    }

    // One call: prints it, its result, the error when -1, and the blocks queued.
    int chama(Pedido& p, bool esvazia)
    {
        const Exportacao& e = *p.exportacao;
        void* s = simbolo(e.nome);
        if (!s) {
            std::printf("VEL_%s: not implemented in %s\n", e.nome, Visivel(biblioteca_.caminho()).c_str());
            return Falhou;
        }
        const int32_t antes = UltimoCodigo();
        LimpaErroSistema();
        const int32_t r = e.invoca(s, p.argumentos);
        const int sistema = ErroSistema();
        std::string chamada = std::string("VEL_") + e.nome + "(";
        for (std::size_t i = 1; i < p.partes.size(); ++i)
            chamada += (i > 1 ? ", " : "") + std::string("\"") + Visivel(p.partes[i]) + "\"";
        std::printf("%s) = %d\n", chamada.c_str(), r);
        const std::string& saida = p.argumentos.saida;
        if (!saida.empty() && r > 0) {
            std::printf("  buffer:\n");
            MostraBytes(saida.substr(0, std::min<std::size_t>(std::size_t(r), saida.size())));
        }
        const bool falhou = r == -1;
        if (falhou) MostraFalha(antes, sistema);
        // The summary map queues the library's own Latin-1 text, not a reply.
        if (esvazia) MostraFila(std::strcmp(e.nome, "MontaMapaResumo") == 0 || std::strcmp(e.nome, "sMontaMapaResumo") == 0);
        return falhou ? Falhou : Sucesso;
    }

    void MostraFila(bool latin1)
    {
        int i = 0;
        for (const std::string& b : Blocos()) {
            std::printf("  block %d, %zu bytes:\n", ++i, b.size());
            MostraBytes(b, latin1);
        }
    }

    // The summary map: runs it, finds the record among the blocks queued by
    // its length (690, or 44 for the refusal message) and shows it as a
    // labelled table; any other block queued is shown after it.
    int mapa()
    {
        auto monta = funcao<int32_t(KT772_CALL*)()>("MontaMapaResumo");
        if (!monta) {
            std::printf("VEL_MontaMapaResumo: not implemented in %s\n", Visivel(biblioteca_.caminho()).c_str());
            return Falhou;
        }
        const int32_t r = monta();
        const std::vector<std::string> blocos = Blocos();
        std::size_t registro = blocos.size();
        for (std::size_t i = blocos.size(); i-- > 0;) {
            if (blocos[i].size() == kt772::ComprimentoRegistro || blocos[i].size() == kt772::ComprimentoMensagemRecusa) {
                registro = i;
                break;
            }
        }
        if (registro == blocos.size()) {
            std::printf("VEL_MontaMapaResumo() = %d, no record among the %zu block(s) queued\n", r, blocos.size());
        } else {
            const std::string& b = blocos[registro];
            std::printf("VEL_MontaMapaResumo() = %d, record of %zu bytes\n", r, b.size());
            if (b.size() == kt772::ComprimentoRegistro) {
                for (const LinhaMapa& l : LeMapa(b))
                    std::printf("  %-24s %s\n", l.rotulo.c_str(), Latin1ParaUtf8(l.valor).c_str());
            } else {
                std::printf("  %s\n", Latin1ParaUtf8(b).c_str());
            }
        }
        if (blocos.size() > (registro < blocos.size() ? 1u : 0u))
            std::printf("  also queued (not the record):\n");
        for (std::size_t i = 0; i < blocos.size(); ++i) {
            if (i == registro) continue;
            std::printf("  block %zu, %zu bytes:\n", i + 1, blocos[i].size());
            MostraBytes(blocos[i]);
        }
        const bool temRegistro = registro < blocos.size() && blocos[registro].size() == kt772::ComprimentoRegistro;
        return r == 1 && temRegistro ? Sucesso : Falhou;
    }

private:
    int32_t UltimoCodigo() const
    {
        auto erro = funcao<int32_t(KT772_CALL*)()>("Erro");
        return erro ? erro() : 0;
    }

    // Every block waiting, oldest first, taken out of the queue.
    std::vector<std::string> Blocos()
    {
        std::vector<std::string> v;
        auto status = funcao<int32_t(KT772_CALL*)()>("Status");
        auto resposta = funcao<int32_t(KT772_CALL*)(char*, uint32_t)>("Resposta");
        if (!status || !resposta) return v;
        std::string b(TamanhoSaida, '\0');
        while (status() > 0) {
            const int32_t n = resposta(b.data(), uint32_t(b.size()));
            if (n <= 0) break;
            v.push_back(b.substr(0, std::size_t(std::min<int32_t>(n, int32_t(b.size())))));
        }
        return v;
    }

    // A -1: the code this call stored, or, when it stored none, the system's reason.
    void MostraFalha(int32_t antes, int sistema)
    {
        const int32_t codigo = UltimoCodigo();
        const kt772::DescricaoErro* d = kt772::ProcuraErro(codigo);
        if (codigo == 0) {
            std::printf("  no code stored\n");
        } else {
            // The register is never cleared: an unchanged code may be this call's or an earlier one's.
            std::printf("  error 0x%08x %s: %s%s\n", unsigned(codigo), d ? d->nome : "",
                        d ? d->significado : "not a code of the table",
                        codigo == antes ? " (unchanged by this call: it may have stored none)" : "");
        }
        if (codigo == antes && sistema != 0)
            std::printf("  the system's reason: %s%s\n", TextoErroSistema(sistema).c_str(),
                        PortaOcupada(sistema) ? " (the port is held by another program)" : "");
    }

    Biblioteca biblioteca_;
};

int Lista(const Ferramenta& f)
{
    for (const Exportacao& e : Exportacoes()) {
        if (e.gemeo) continue;   // shown beside its command
        const Documentacao d = Documenta(e.nome);
        std::string p;
        for (const char* t = e.tipos; *t; ++t) {
            const std::size_t i = std::size_t(t - e.tipos);
            p += std::string(i ? ", " : "") + (i < d.parametros.size() ? d.parametros[i] + ": " : "") + NomeTipo(*t);
        }
        std::printf("VEL_%s(%s)%s%s\n", e.nome, p.c_str(), e.temGemeo ? "  twin VEL_s" : "", e.temGemeo ? e.nome : "");
        // The comment, wrapped at 96 columns.
        std::string linha;
        std::size_t i = 0;
        while (i < d.comentario.size()) {
            std::size_t fim = d.comentario.find(' ', i);
            if (fim == std::string::npos) fim = d.comentario.size();
            const std::string palavra = d.comentario.substr(i, fim - i);
            if (!linha.empty() && linha.size() + 1 + palavra.size() > 92) {
                std::printf("    %s\n", linha.c_str());
                linha.clear();
            }
            linha += (linha.empty() ? "" : " ") + palavra;
            i = fim + 1;
        }
        if (!linha.empty()) std::printf("    %s\n", linha.c_str());
        if (f.biblioteca().carregada() && !f.simbolo(e.nome)) std::printf("    not implemented in the library loaded\n");
    }
    return Sucesso;
}

int Erros()
{
    for (const kt772::DescricaoErro& d : kt772::TabelaErros)
        std::printf("0x%08x  %-24s %s\n", unsigned(d.codigo), d.nome, d.significado);
    return Sucesso;
}

int Versao(Ferramenta& f, bool carregou)
{
    std::printf("kt772 %s\n", KT772_VERSAO);
    if (carregou) std::printf("library %s\n", Visivel(f.biblioteca().caminho()).c_str());
    return Sucesso;
}

// One line of a batch: false when it holds no call (blank, or a comment);
// otherwise the call in p, or in erro the reason it is refused.
bool LeLinha(const std::string& linha, const Leitura& l, Pedido& p, std::string& erro)
{
    // A comment is free text: an apostrophe in it opens no quote.
    const std::size_t inicio = linha.find_first_not_of(" \t\r");
    if (inicio == std::string::npos || linha[inicio] == '#') return false;
    std::vector<std::string> partes;
    if (!Divide(linha, partes)) erro = "a quote is not closed";
    else erro = Prepara(std::move(partes), l, p);
    return true;
}

void InformaLinha(const std::string& origem, int n, const std::string& erro)
{
    std::fprintf(stderr, "kt772: %s:%d: %s\n", Visivel(origem).c_str(), n, Visivel(erro).c_str());
}

// The lines of a batch, each read and checked; false after reporting every bad one.
bool LeLote(std::istream& entrada, const std::string& origem, const Leitura& l, std::vector<Pedido>& pedidos)
{
    bool bom = true;
    std::string linha;
    for (int n = 1; std::getline(entrada, linha); ++n) {
        // A file saved by Windows Notepad opens with UTF-8's byte order mark.
        if (n == 1 && linha.rfind("\xEF\xBB\xBF", 0) == 0) linha.erase(0, 3);
        Pedido p;
        std::string erro;
        if (!LeLinha(linha, l, p, erro)) continue;
        if (erro.empty()) {
            pedidos.push_back(std::move(p));
        } else {
            InformaLinha(origem, n, erro);
            bom = false;
        }
    }
    return bom;
}

// What the help names of ports and the library, as each platform has them.
#ifdef _WIN32
constexpr const char* ExemploPorta = "COM7:9600,n,8,1";
constexpr const char* ExemploDispositivo = "COM7:9600,n,8,1";
constexpr const char* AjudaBiblioteca = "Path of KT772_32.dll (else the one beside kt772.exe first)";
#else
constexpr const char* ExemploPorta = "/dev/pts/3:9600,n,8,1";
constexpr const char* ExemploDispositivo = "/dev/ttyUSB0:9600,n,8,1";
constexpr const char* AjudaBiblioteca = "Path of libKT772_32.so";
#endif

} // namespace

int main(int argc, char** argv)
{
    kt772::ArgumentosUtf8 argumentos(argc, argv);
    argc = argumentos.argc();
    argv = argumentos.argv();
    CLI::App app{std::string("kt772: calls the KT772 library's exports by name.\n\n"
                             "  kt772 -p SETTINGS NAME ARGS...   one call, e.g. kt772 -p ") + ExemploPorta + " LeIdent 1\n"
                 "  kt772 -p SETTINGS -f FILE        one call per line of FILE ('-' or no NAME: standard input;\n"
                 "                                   at a terminal each line runs when it is entered)\n"
                 "  kt772 -p SETTINGS mapa           the summary map as a labelled table\n"
                 "  kt772 list                       every export and its parameters\n"
                 "  kt772 errors                     every error code, its name and meaning\n"
                 "  kt772 rastro FILE                the library's trace FILE as a readable timeline\n"
                 "  kt772 ports [--json]             every serial port, its driver, USB ids, links and holder\n"
                 "  kt772 detect [PORT...]           the printer's port and rate (identification query only;\n"
                 "                                   each port takes at most about 36 s); exit 0 found, 1 not\n"
                 "  kt772 config                     the settings as the library reads them: its settings\n"
                 "                                   file, each key and its source, the trace, the port map\n\n"
                 "Numbers are decimal. Texts are UTF-8, sent in the printer's code page (--bytes: as\n"
                 "typed); they take \\n, \\r, \\t, \\\\, \\0 and \\xHH, whose byte goes as it is. A NUL\n"
                 "byte goes only in a buffer with a count after it, or as a character.\n"
                 "A buffer parameter is supplied by the tool.\n"
                 "Exit status: 0 every call succeeded, 1 a call returned -1 (or the library or the port\n"
                 "could not be opened), 2 a usage error (nothing was sent); typed at a terminal, 2 means\n"
                 "a line was refused (it sent nothing), while the other lines ran."};
    std::string porta, arquivo, caminho;
    std::vector<std::string> resto;
    bool manter = false, versao = false, json = false;
    Leitura leitura;
    app.add_option("-p,--port", porta, std::string("Settings text for VEL_AbreSerial, e.g. ") + ExemploDispositivo);
    app.add_option("-f,--file", arquivo, "Run one call per line of FILE ('-' for standard input)");
    app.add_option("--library", caminho, AjudaBiblioteca);
    app.add_flag("--keep", manter, "Leave reply blocks in the queue instead of showing them");
    app.add_flag("--bytes", leitura.bytes, "Pass text arguments as typed, not encoded in the printer's code page");
    app.add_flag("--version", versao, "The tool's version and the library it loads");
    app.add_flag("--json", json, "kt772 ports: the list as JSON");
    app.add_option("call", resto, "NAME ARGS..., or list, errors, mapa");
    app.prefix_command(false);
    app.positionals_at_end(true);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // The message quotes the argument refused.
        std::ostringstream saida, erros;
        app.exit(e, saida, erros);
        std::fputs(kt772pagina::VisivelLinhas(saida.str()).c_str(), stdout);
        std::fputs(kt772pagina::VisivelLinhas(erros.str()).c_str(), stderr);
        return Uso;
    }

    if (resto.size() == 2 && resto[0] == "rastro") return ImprimeRastro(resto[1]);
    if (!resto.empty() && resto[0] == "ports") {
        for (std::size_t i = 1; i < resto.size(); ++i) {
            if (resto[i] != "--json") {
                std::fprintf(stderr, "kt772: ports takes no arguments but --json\n");
                return Uso;
            }
            json = true;
        }
        const std::vector<PortaSistema> lista = ListaPortas();
        std::fputs((json ? JsonPortas(lista) : TextoPortas(lista)).c_str(), stdout);
        return Sucesso;
    }

    Ferramenta f;
    const bool carregou = f.carrega(caminho);
    if (versao) return Versao(f, carregou);
    if (!resto.empty() && resto[0] == "errors") return Erros();
    if (!resto.empty() && resto[0] == "list") return Lista(f);
    if (!resto.empty() && resto[0] == "detect") {
        if (!carregou) {
            std::fprintf(stderr, "kt772: cannot load the library: %s\n", f.biblioteca().erro().c_str());
            return Falhou;
        }
        return Detecta(f.biblioteca(), std::vector<std::string>(resto.begin() + 1, resto.end()));
    }
    if (resto.size() == 1 && resto[0] == "config") {
        if (!carregou) {
            std::fprintf(stderr, "kt772: cannot load the library: %s\n", f.biblioteca().erro().c_str());
            return Falhou;
        }
        return MostraConfiguracao(f.biblioteca());
    }

    const bool lote = !arquivo.empty() || resto.empty();
    if (lote && !resto.empty()) {
        std::fprintf(stderr, "kt772: -f FILE and a call on the command line do not go together\n");
        return Uso;
    }
    // The port, once every call given is known to be sound: 0, or the exit status.
    const auto abrePorta = [&]() -> int {
        if (porta.empty()) {
            std::fprintf(stderr, "kt772: -p SETTINGS is needed to reach the printer (see --help)\n");
            return Uso;
        }
        if (!carregou) {
            std::fprintf(stderr, "kt772: cannot load the library: %s\n", Visivel(f.biblioteca().erro()).c_str());
            return Falhou;
        }
        return f.abre(porta) ? 0 : Falhou;
    };

    // Typed at a terminal, each line runs when it is entered, since a person
    // waits for each answer; a bad line is reported, sends nothing, and the
    // session goes on.
    if (lote && (arquivo.empty() || arquivo == "-") && kt772::EntradaETerminal()) {
        if (const int r = abrePorta(); r != 0) return r;
        int resultado = Sucesso;
        std::string linha;
        for (int n = 1; std::getline(std::cin, linha); ++n) {
            Pedido p;
            std::string erro;
            if (!LeLinha(linha, leitura, p, erro)) continue;
            if (!erro.empty()) {
                InformaLinha("<stdin>", n, erro);
                resultado = std::max(resultado, int(Uso));
                continue;
            }
            resultado = std::max(resultado, p.mapa ? f.mapa() : f.chama(p, !manter));
        }
        f.fecha();
        return resultado;
    }

    // Otherwise every call is read and checked before the port is opened: a
    // bad one sends nothing.
    std::vector<Pedido> pedidos;
    if (lote) {
        std::ifstream arq;
        std::istream* entrada = &std::cin;
        if (!arquivo.empty() && arquivo != "-") {
            arq.open(kt772::CaminhoArquivo(arquivo));
            if (!arq) {
                std::fprintf(stderr, "kt772: cannot read %s\n", Visivel(arquivo).c_str());
                return Uso;
            }
            entrada = &arq;
        }
        if (!LeLote(*entrada, arquivo.empty() || arquivo == "-" ? "<stdin>" : arquivo, leitura, pedidos)) return Uso;
    } else {
        Pedido p;
        const std::string erro = Prepara(resto, leitura, p);
        if (!erro.empty()) {
            std::fprintf(stderr, "kt772: %s\n", Visivel(erro).c_str());
            return Uso;
        }
        pedidos.push_back(std::move(p));
    }
    if (const int r = abrePorta(); r != 0) return r;
    int resultado = Sucesso;
    for (Pedido& p : pedidos) resultado = std::max(resultado, p.mapa ? f.mapa() : f.chama(p, !manter));
    f.fecha();
    return resultado;
}
