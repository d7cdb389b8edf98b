// kt772: calls the library's exports by name from the command line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include "Chamada.h"
#include "Documentacao.h"
#include "Mapa.h"
#include "link/Erro.h"

using namespace kt772cli;

namespace {

// The order of the values matters: a batch keeps the largest with std::max, so a usage error
// outweighs a failed call and a failed call outweighs success.
constexpr int Sucesso = 0, Falhou = 1, Uso = 2;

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

void MostraBytes(const std::string& b)
{
    for (std::size_t i = 0; i < b.size(); i += 16) {
        std::string hexa, texto = Latin1ParaUtf8(b.substr(i, 16));
        for (std::size_t k = i; k < i + 16; ++k) {
            char x[4];
            // Each cell is three characters and the terminator, which fills x exactly. Past the
            // end, blanks of the same width keep the text column of a short last row aligned.
            if (k < b.size()) std::snprintf(x, sizeof x, "%02x ", unsigned(uint8_t(b[k])));
            else std::strcpy(x, "   ");
            hexa += x;
        }
        std::printf("    %04zx  %s |%s|\n", i, hexa.c_str(), texto.c_str());
    }
}

// Splits a line as a shell would, quotes kept apart; escapes stay for DecodificaEscapes.
std::vector<std::string> Divide(const std::string& linha)
{
    std::vector<std::string> partes;
    std::string atual;
    // tem remembers that a quote was opened, so that "" counts as an empty argument; dentro alone
    // would lose it.
    bool dentro = false, tem = false;
    char aspas = 0;
    for (char c : linha) {
        // Inside quotes only the same quote character ends the run; blanks, the other quote and
        // backslashes are plain text. Quoted and bare pieces that touch form one argument: a"b c"d
        // gives ab cd.
        if (aspas) {
            if (c == aspas) aspas = 0; else atual += c;
            continue;
        }
        if (c == '"' || c == '\'') { aspas = c; tem = true; continue; }
        if (c == ' ' || c == '\t') {
            if (dentro || tem) partes.push_back(atual);
            atual.clear();
            dentro = tem = false;
            continue;
        }
        atual += c;
        dentro = true;
    }
    if (dentro || tem) partes.push_back(atual);
    return partes;
}

// Holds the loaded library and makes the calls through it. carrega must succeed before chama or
// mapa can find an export; until then simbolo returns null. The handle is kept until the process
// ends, so pointers taken from it stay usable.
class Ferramenta {
public:
    // Tries the given path, the environment variable, the path set at build time and then the
    // plain library name, and keeps the first that loads. A candidate that fails just moves on to
    // the next, and erroCarga_ keeps the message of the last failure.
    bool carrega(const std::string& caminho)
    {
        std::vector<std::string> tentativas;
        if (!caminho.empty()) tentativas.push_back(caminho);
        if (const char* e = std::getenv("KT772_BIBLIOTECA")) tentativas.push_back(e);
#ifdef KT772_CAMINHO_BIBLIOTECA
        tentativas.push_back(KT772_CAMINHO_BIBLIOTECA);
#endif
        tentativas.push_back("libKT772_32.so.1");
        for (const std::string& t : tentativas) {
            // RTLD_NOW resolves the library's undefined symbols here, so a missing one shows as a
            // load error and not in the middle of a call.
            biblioteca_ = dlopen(t.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (biblioteca_) { caminho_ = t; return true; }
            erroCarga_ = dlerror();
        }
        return false;
    }
    const std::string& erroCarga() const { return erroCarga_; }
    bool carregada() const { return biblioteca_ != nullptr; }

    // Null means either no library or no such export; callers must test it before calling.
    void* simbolo(const char* nome) const
    {
        return biblioteca_ ? dlsym(biblioteca_, (std::string("VEL_") + nome).c_str()) : nullptr;
    }

    // Only casts, so F has to be the true type of the export, calling convention included.
    template <typename F>
    F funcao(const char* nome) const { return reinterpret_cast<F>(simbolo(nome)); }

    // One call: prints it, its result, the error when -1, and the blocks queued.
    int chama(const std::vector<std::string>& partes, bool esvazia)
    {
        const Exportacao* e = ProcuraExportacao(partes[0]);
        if (!e) {
            std::fprintf(stderr, "kt772: no export named %s (see: kt772 list)\n", partes[0].c_str());
            return Uso;
        }
        // Buffer parameters are not counted in aridade. This check also keeps Chama inside
        // a.textos, which it indexes without testing.
        if (partes.size() - 1 != e->aridade) {
            std::fprintf(stderr, "kt772: VEL_%s takes %zu argument(s), %zu given (see: kt772 list)\n", e->nome,
                         e->aridade, partes.size() - 1);
            return Uso;
        }
        void* s = simbolo(e->nome);
        if (!s) {
            std::printf("VEL_%s: not implemented in %s\n", e->nome, caminho_.c_str());
            return Falhou;
        }
        Argumentos a;
        for (std::size_t i = 1; i < partes.size(); ++i) a.textos.push_back(DecodificaEscapes(partes[i]));
        // The code is read before the call as well, so that an unchanged register can be told from
        // a fresh error.
        auto erro = funcao<int32_t(KT772_CALL*)()>("Erro");
        const int32_t antes = erro ? erro() : 0;
        const int32_t r = e->invoca(s, a);
        std::string chamada = std::string("VEL_") + e->nome + "(";
        // Prints the arguments as typed, with escapes undecoded, so control bytes do not reach the
        // terminal from here.
        for (std::size_t i = 1; i < partes.size(); ++i) chamada += (i > 1 ? ", " : "") + std::string("\"") + partes[i] + "\"";
        std::printf("%s) = %d\n", chamada.c_str(), r);
        // saida is filled only for exports with a buffer parameter. A positive result is taken as
        // the number of bytes written and is capped at the buffer's size.
        if (!a.saida.empty() && r > 0) {
            std::printf("  buffer:\n");
            MostraBytes(a.saida.substr(0, std::min<std::size_t>(std::size_t(r), a.saida.size())));
        }
        // Only -1 is a failure; zero and other values still exit with success.
        const bool falhou = r == -1;
        if (falhou && erro) {
            const int32_t codigo = erro();
            const kt772::DescricaoErro* d = kt772::ProcuraErro(codigo);
            // The register is never cleared: an unchanged code may be this call's or an earlier one's.
            const char* nota = codigo == antes ? " (unchanged by this call: it may have stored none, as when"
                                                 " the port or the heap fails)"
                                               : "";
            if (d)
                std::printf("  error 0x%08x %s: %s%s\n", unsigned(codigo), d->nome, d->significado, nota);
            else
                std::printf("  error 0x%08x%s\n", unsigned(codigo), codigo == 0 ? " (no code stored)" : nota);
        }
        // Comes after the error is read, so that the calls to Status and Resposta cannot get
        // between the failed call and its code.
        if (esvazia) MostraFila();
        return falhou ? Falhou : Sucesso;
    }

    // Takes blocks out until Status reports none. If the library lacks either export, nothing is
    // shown and the call's result is not affected.
    void MostraFila()
    {
        auto status = funcao<int32_t(KT772_CALL*)()>("Status");
        auto resposta = funcao<int32_t(KT772_CALL*)(char*, uint32_t)>("Resposta");
        if (!status || !resposta) return;
        std::string b(TamanhoSaida, '\0');
        for (int i = 1; status() > 0; ++i) {
            const int32_t n = resposta(b.data(), uint32_t(b.size()));
            // Without this stop, a Resposta that keeps failing while Status stays positive would
            // loop forever.
            if (n <= 0) break;
            std::printf("  block %d, %d bytes:\n", i, n);
            MostraBytes(b.substr(0, std::size_t(std::min<int32_t>(n, int32_t(b.size())))));
        }
    }

    // The summary map: runs it and shows the record as a labelled table.
    int mapa()
    {
        auto monta = funcao<int32_t(KT772_CALL*)()>("MontaMapaResumo");
        auto resposta = funcao<int32_t(KT772_CALL*)(char*, uint32_t)>("Resposta");
        if (!monta || !resposta) {
            std::printf("VEL_MontaMapaResumo: not implemented in %s\n", caminho_.c_str());
            return Falhou;
        }
        const int32_t r = monta();
        std::string b(1024, '\0');
        const int32_t n = resposta(b.data(), uint32_t(b.size()));
        // A negative n becomes an empty text and an n above 1024 is cut to the buffer; the line
        // printed next still shows n as returned.
        b.resize(std::size_t(std::max(0, std::min<int32_t>(n, 1024))));
        std::printf("VEL_MontaMapaResumo() = %d, record of %d bytes\n", r, n);
        // Only a record of exactly 690 bytes is split into fields. Any other length is shown as
        // plain text and makes the command fail, even if MontaMapaResumo returned 1.
        if (n == 690) {
            for (const LinhaMapa& l : LeMapa(b)) std::printf("  %-22s %s\n", l.rotulo.c_str(), Latin1ParaUtf8(l.valor).c_str());
        } else if (n > 0) {
            std::printf("  %s\n", Latin1ParaUtf8(b).c_str());
        }
        return r == 1 && n == 690 ? Sucesso : Falhou;
    }

private:
    void* biblioteca_ = nullptr;
    std::string caminho_, erroCarga_;
};

// Works without a library, because the names, kinds and comments are built into the tool.
int Lista(const Ferramenta& f)
{
    for (const Exportacao& e : Exportacoes()) {
        const Documentacao d = Documenta(e.nome);
        std::string p;
        for (const char* t = e.tipos; *t; ++t) {
            const std::size_t i = std::size_t(t - e.tipos);
            // Names and kinds are paired by position; a parameter with no name in the
            // documentation shows its kind alone.
            p += std::string(i ? ", " : "") + (i < d.parametros.size() ? d.parametros[i] + ": " : "") + NomeTipo(*t);
        }
        std::printf("VEL_%s(%s)%s%s\n", e.nome, p.c_str(), e.gemeo ? "  twin VEL_s" : "", e.gemeo ? e.nome : "");
        // The comment, wrapped at 96 columns.
        std::string linha;
        std::size_t i = 0;
        while (i < d.comentario.size()) {
            std::size_t fim = d.comentario.find(' ', i);
            if (fim == std::string::npos) fim = d.comentario.size();
            const std::string palavra = d.comentario.substr(i, fim - i);
            // 92 is the 96 columns less the indent of four. A line of 88 and a word of 4 make 93
            // with the space, so the word moves down; a word longer than the limit gets a line to
            // itself.
            if (!linha.empty() && linha.size() + 1 + palavra.size() > 92) {
                std::printf("    %s\n", linha.c_str());
                linha.clear();
            }
            linha += (linha.empty() ? "" : " ") + palavra;
            i = fim + 1;
        }
        if (!linha.empty()) std::printf("    %s\n", linha.c_str());
        // Without the carregada test, every export would be marked when no library was found.
        if (f.carregada() && !f.simbolo(e.nome)) std::printf("    not implemented in the library loaded\n");
    }
    return Sucesso;
}

int Erros()
{
    for (std::size_t i = 0; i < kt772::QuantidadeErros; ++i) {
        const kt772::DescricaoErro& d = kt772::TabelaErros[i];
        std::printf("0x%08x  %-24s %s\n", unsigned(d.codigo), d.nome, d.significado);
    }
    return Sucesso;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"kt772: calls the KT772 library's exports by name.\n\n"
                 "  kt772 -p SETTINGS NAME ARGS...   one call, e.g. kt772 -p /dev/pts/3:9600,n,8,1 LeIdent 1\n"
                 "  kt772 -p SETTINGS -f FILE        one call per line of FILE ('-' or no NAME: standard input)\n"
                 "  kt772 -p SETTINGS mapa           the summary map as a labelled table\n"
                 "  kt772 list                       every export and its parameters\n"
                 "  kt772 errors                     every error code, its name and meaning\n\n"
                 "Text arguments take \\n, \\r, \\t, \\\\, \\0 and \\xHH. A buffer parameter is supplied by the tool.\n"
                 "Exit status: 0 every call succeeded, 1 a call returned -1, 2 a usage error."};
    std::string porta, arquivo, biblioteca;
    std::vector<std::string> resto;
    bool manter = false;
    app.add_option("-p,--port", porta, "Settings text for VEL_AbreSerial, e.g. /dev/ttyUSB0:9600,n,8,1");
    app.add_option("-f,--file", arquivo, "Run one call per line of FILE ('-' for standard input)");
    app.add_option("--library", biblioteca, "Path of libKT772_32.so");
    app.add_flag("--keep", manter, "Leave reply blocks in the queue instead of showing them");
    app.add_option("call", resto, "NAME ARGS..., or list, errors, mapa");
    app.prefix_command(false);
    // After the first positional everything is positional, so an argument such as -1 reaches the
    // export and is not parsed as an option. Options must therefore come before NAME.
    app.positionals_at_end(true);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first for --help to exit
        // with 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return Uso;
    }

    Ferramenta f;
    const bool carregou = f.carrega(biblioteca);
    // errors and list are answered before the load result is checked, so neither needs a library
    // or a printer.
    if (!resto.empty() && resto[0] == "errors") return Erros();
    if (!resto.empty() && resto[0] == "list") return Lista(f);
    if (!carregou) {
        std::fprintf(stderr, "kt772: cannot load the library: %s\n", f.erroCarga().c_str());
        return Falhou;
    }
    // With -f, any NAME on the command line is ignored. When lote is false resto is not empty,
    // which makes resto[0] below valid.
    const bool lote = !arquivo.empty() || resto.empty();
    if (porta.empty()) {
        std::fprintf(stderr, "kt772: -p SETTINGS is needed to reach the printer (see --help)\n");
        return Uso;
    }
    auto abre = f.funcao<int32_t(KT772_CALL*)(const char*)>("AbreSerial");
    auto fecha = f.funcao<int32_t(KT772_CALL*)()>("FechaSerial");
    if (!abre || abre(porta.c_str()) != 1) {
        std::printf("VEL_AbreSerial(\"%s\") failed\n", porta.c_str());
        return Falhou;
    }
    int resultado = Sucesso;
    if (!lote && resto[0] == "mapa") {
        resultado = f.mapa();
    } else if (!lote) {
        resultado = f.chama(resto, !manter);
    } else {
        std::ifstream arq;
        std::istream* entrada = &std::cin;
        if (!arquivo.empty() && arquivo != "-") {
            arq.open(arquivo);
            if (!arq) {
                std::fprintf(stderr, "kt772: cannot read %s\n", arquivo.c_str());
                // The port is already open here, so it is closed on this early return too.
                if (fecha) fecha();
                return Uso;
            }
            entrada = &arq;
        }
        std::string linha;
        while (std::getline(*entrada, linha)) {
            const std::vector<std::string> partes = Divide(linha);
            // Blank lines and lines starting with # are skipped. A line that starts with "" has an
            // empty first part, whose [0] is a NUL in std::string, so it goes on to chama and is
            // refused as an unknown name.
            if (partes.empty() || partes[0][0] == '#') continue;
            const int r = partes[0] == "mapa" ? f.mapa() : f.chama(partes, !manter);
            // A failed line does not stop the batch; the worst result becomes the exit status.
            resultado = std::max(resultado, r);
        }
    }
    if (fecha) fecha();
    return resultado;
}
