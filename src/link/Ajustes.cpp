// Reading the settings: see Ajustes.h.
#include "link/Ajustes.h"

#include "link/Ini.h"
#include "link/platform/Ambiente.h"
#include "link/platform/NomePorta.h"

namespace kt772 {
namespace {

// Plain decimal digits, at least 1 and at most 2^62.
bool LeTamanho(const std::string& texto, uint64_t& valor)
{
    if (texto.empty() || texto.size() > 18) return false;
    uint64_t v = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v == 0) return false;
    valor = v;
    return true;
}

// A yes or no: sim / nao (não), 1 / 0, any case.
bool LeSimNao(const std::string& texto, bool& valor)
{
    if (IguaisSemCaixa(texto, "sim") || texto == "1") {
        valor = true;
        return true;
    }
    if (IguaisSemCaixa(texto, "nao") || IguaisSemCaixa(texto, "n\xc3\xa3o") || IguaisSemCaixa(texto, "n\xe3o") || texto == "0") {
        valor = false;
        return true;
    }
    return false;
}

bool CaminhoAbsoluto(const std::string& c)
{
    if (c.empty()) return false;
    if (c[0] == '/' || c[0] == '\\') return true;
    return c.size() > 1 && c[1] == ':';  // C:\...
}

// Whole files up to this size are read; a larger one is no settings file.
constexpr std::size_t MaximoArquivoAjustes = 1 << 20;

// Reads at most one byte past the limit, so that MontaAjustes can tell a
// file too large without holding all of it.
bool LeArquivoTexto(const std::string& caminho, std::string& texto, std::string& recusa)
{
    return LeArquivoAjustes(caminho.c_str(), MaximoArquivoAjustes, texto, recusa);
}

} // namespace

// A plain pointer: the library has no start-up or exit code.
Ajustes* AjustesLidos = nullptr;

const std::string* Ajustes::porta(unsigned n) const
{
    const auto i = portas.find(n);
    return i == portas.end() ? nullptr : &i->second;
}

Ajustes MontaAjustes(const FontesAjustes& fontes)
{
    Ajustes a;
    Ini ini;
    std::string texto;
    if (!fontes.pastaIni.empty() && fontes.leArquivo) {
        const std::string caminho = fontes.pastaIni + NomeArquivoAjustes;
        std::string recusa;
        if (!fontes.leArquivo(caminho, texto, recusa)) {
            // None is normal; a refused one is named, and none of it used.
            if (!recusa.empty()) {
                a.arquivoRecusado = caminho;
                a.motivoRecusa = recusa;
                a.ignorados.push_back(std::string(NomeArquivoAjustes) + ": " + recusa + ", not read");
            }
        } else if (texto.size() > MaximoArquivoAjustes) {
            a.ignorados.push_back(std::string(NomeArquivoAjustes) + ": larger than 1 MiB, not read");
        } else {
            a.arquivoLido = caminho;
            ini = InterpretaIni(texto);
            for (const LinhaIgnorada& l : ini.ignoradas) {
                a.ignorados.push_back(std::string(NomeArquivoAjustes) + ":" + std::to_string(l.linha) + ": " + l.motivo);
            }
        }
    }
    const auto ambiente = [&](const char* nome, std::string& valor) {
        return fontes.ambiente && fontes.ambiente(nome, valor);
    };
    const auto ignora = [&](const EntradaIni& e, const char* motivo) {
        a.ignorados.push_back(std::string(NomeArquivoAjustes) + ":" + std::to_string(e.linha) + ": " + motivo);
    };

    const auto linha = [](const EntradaIni& e) { return std::string(NomeArquivoAjustes) + ":" + std::to_string(e.linha); };

    std::string valor;
    if (ambiente("KT772_RASTRO", valor)) {
        a.arquivoRastro = valor;
        a.origens["arquivo"] = "KT772_RASTRO";
    } else if (const EntradaIni* e = ini.procura("rastro", "arquivo"); e != nullptr && !e->valor.empty()) {
        a.arquivoRastro = CaminhoAbsoluto(e->valor) ? e->valor : fontes.pastaIni + e->valor;
        a.origens["arquivo"] = linha(*e);
    }

    bool maximoDefinido = false;
    if (ambiente("KT772_RASTRO_MAXIMO", valor)) {
        maximoDefinido = LeTamanho(valor, a.maximoRastro);
        if (!maximoDefinido) a.ignorados.push_back("KT772_RASTRO_MAXIMO: not a number of bytes");
        else a.origens["maximo"] = "KT772_RASTRO_MAXIMO";
    }
    if (!maximoDefinido) {
        if (const EntradaIni* e = ini.procura("rastro", "maximo"); e != nullptr) {
            if (!LeTamanho(e->valor, a.maximoRastro)) ignora(*e, "maximo is not a number of bytes");
            else a.origens["maximo"] = linha(*e);
        }
    }

    for (unsigned n = 1; n <= 256; ++n) {
        const std::string variavel = "KT772_COM" + std::to_string(n);
        if (ambiente(variavel.c_str(), valor)) {
            a.portas[n] = valor;
            a.origens["COM" + std::to_string(n)] = variavel;
        }
    }
    bool religarDefinido = false;
    if (ambiente("KT772_RELIGAR", valor)) {
        religarDefinido = LeSimNao(valor, a.religar);
        if (!religarDefinido) a.ignorados.push_back("KT772_RELIGAR: not 1 or 0");
        else a.origens["religar"] = "KT772_RELIGAR";
    }

    for (const EntradaIni& e : ini.entradas) {
        if (IguaisSemCaixa(e.secao, "porta")) {
            if (!IguaisSemCaixa(e.chave, "religar")) ignora(e, "unknown key");
            else if (religarDefinido) continue;   // the variable, or an earlier line, wins
            else if (LeSimNao(e.valor, a.religar)) {
                religarDefinido = true;
                a.origens["religar"] = linha(e);
            }
            else ignora(e, "religar is not sim or nao");
        } else if (IguaisSemCaixa(e.secao, "portas")) {
            const unsigned n = NumeroCom(e.chave);
            if (n == 0) ignora(e, "not a port name COM1 to COM256");
            else if (e.valor.empty()) ignora(e, "no device for the port");
            else if (a.portas.emplace(n, e.valor).second) a.origens["COM" + std::to_string(n)] = linha(e);
            // else the variable, or an earlier line, wins
        } else if (IguaisSemCaixa(e.secao, "rastro")) {
            if (!IguaisSemCaixa(e.chave, "arquivo") && !IguaisSemCaixa(e.chave, "maximo")) ignora(e, "unknown key");
        } else {
            ignora(e, "outside the sections [rastro], [portas] and [porta]");
        }
    }
    return a;
}

FontesAjustes FontesDaBiblioteca(std::string pastaIni)
{
    FontesAjustes f;
    f.ambiente = VariavelAmbiente;
    f.pastaIni = std::move(pastaIni);
    f.leArquivo = LeArquivoTexto;
    return f;
}

const Ajustes& AjustesEmVigor()
{
    if (!AjustesLidos) {
        // Reading may fail on the way (a missing file is normal): the caller's
        // errno is none of our business. Nor may the settings fail a call:
        // without heap there are none.
        GuardaErroSistema guarda;
        try {
            AjustesLidos = new Ajustes(MontaAjustes(FontesDaBiblioteca(PastaDaBiblioteca())));
        } catch (...) {
            static const Ajustes nenhum;
            return nenhum;
        }
    }
    return *AjustesLidos;
}

} // namespace kt772
