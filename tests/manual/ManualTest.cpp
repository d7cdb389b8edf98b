// The manual under docs/ checked against the code it describes: the one list
// of exports (every export has a page, every synopsis has the list's parameter
// kinds and the header's names, no page for a function that does not exist),
// the index by family, the links between pages, and the page of error codes
// against the library's own table; and the man pages made from the manual.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kt772.h"
#include "link/Erro.h"

namespace {

namespace fs = std::filesystem;

const fs::path Raiz = KT772_RAIZ;
const fs::path Docs = Raiz / "docs";
// The man pages of this build (cmake/Manuais.cmake); empty when it made none.
const fs::path Manuais = KT772_MANUAIS;

struct Exportacao {
    std::string nome;   // with the VEL_ prefix
    std::string tipos;  // one kind letter a parameter
    bool gemeo;         // a string twin
    std::string comando;  // for a twin, the command it calls
    std::string familia;
};

struct LinhaLista {
    const char* nome;
    const char* tipos;
    int gemeo;
};

#define KT772_EXPORTA(nome, tipos, gemeo) {#nome, tipos, gemeo},
const LinhaLista Lista[] = {
#include "exports/ListaExportacoes.h"
};
#undef KT772_EXPORTA

std::string Le(const fs::path& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(l);
    }
    return linhas;
}

std::string Apara(const std::string& s)
{
    const auto i = s.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return "";
    const auto f = s.find_last_not_of(" \t\r\n");
    return s.substr(i, f - i + 1);
}

// The families are the comment lines of the list that stand right before its
// entries: "// Link layer", "// Receipt flow", ...
std::map<std::string, std::string> FamiliasDaLista()
{
    std::map<std::string, std::string> familia;
    const auto linhas = Linhas(Le(Raiz / "src/exports/ListaExportacoes.h"));
    const std::regex entrada(R"(^KT772_EXPORTA\(\s*(\w+)\s*,)");
    std::string atual;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        std::smatch m;
        if (std::regex_search(linhas[i], m, entrada)) {
            familia[m[1]] = atual;
        } else if (linhas[i].rfind("// ", 0) == 0 && i + 1 < linhas.size() &&
                   std::regex_search(linhas[i + 1], entrada)) {
            atual = linhas[i].substr(3);
        }
    }
    return familia;
}

// The 149 exported names: each line of the list, and its twin where it has one.
// A twin takes every argument as a text; an output buffer stays a buffer.
std::vector<Exportacao> Exportacoes()
{
    const auto familias = FamiliasDaLista();
    std::vector<Exportacao> todas;
    for (const LinhaLista& l : Lista) {
        const std::string nome = std::string("VEL_") + l.nome;
        const std::string familia = familias.count(l.nome) ? familias.at(l.nome) : "";
        todas.push_back({nome, l.tipos, false, nome, familia});
        if (l.gemeo) {
            std::string tipos = l.tipos;
            for (char& k : tipos)
                if (k != 'D') k = 'T';
            todas.push_back({std::string("VEL_s") + l.nome, tipos, true, nome, familia});
        }
    }
    return todas;
}

std::string TipoC(char tipo)
{
    switch (tipo) {
    case 'T': return "const char*";
    case 'D': return "char*";
    case 'C': return "char";
    case 'N': return "int32_t";
    case 'U': return "uint32_t";
    case 'B': return "int32_t";
    default: return "?";
    }
}

// "const  char *x" and "const char* x" read alike.
std::string NormalizaParametro(std::string p)
{
    p = std::regex_replace(Apara(p), std::regex(R"(\s+)"), " ");
    p = std::regex_replace(p, std::regex(R"(\s*\*\s*)"), "* ");
    return p;
}

struct Parametro {
    std::string tipo;
    std::string nome;
};

// A parameter list as written in C; "void" and "" are no parameters.
std::vector<Parametro> Parametros(const std::string& lista)
{
    std::vector<Parametro> ps;
    const std::string l = Apara(lista);
    if (l.empty() || l == "void") return ps;
    std::istringstream s(l);
    for (std::string p; std::getline(s, p, ',');) {
        p = NormalizaParametro(p);
        std::smatch m;
        if (std::regex_match(p, m, std::regex(R"((.*?)\s*\b(\w+))"))) ps.push_back({Apara(m[1]), m[2]});
        else ps.push_back({p, ""});
    }
    return ps;
}

struct Pagina {
    std::string texto;
    std::vector<std::string> linhas;
    std::vector<std::string> secoes;  // the "## " headings, in order
};

Pagina LePagina(const fs::path& arquivo)
{
    Pagina p;
    p.texto = Le(arquivo);
    p.linhas = Linhas(p.texto);
    for (const auto& l : p.linhas)
        if (l.rfind("## ", 0) == 0) p.secoes.push_back(Apara(l.substr(3)));
    return p;
}

// The lines of one "## " section, up to the next.
std::vector<std::string> Secao(const Pagina& p, const std::string& titulo)
{
    std::vector<std::string> corpo;
    bool dentro = false;
    for (const auto& l : p.linhas) {
        if (l.rfind("## ", 0) == 0) {
            if (dentro) break;
            dentro = Apara(l.substr(3)) == titulo;
            continue;
        }
        if (dentro) corpo.push_back(l);
    }
    return corpo;
}

std::string Junta(const std::vector<std::string>& linhas)
{
    std::string s;
    for (const auto& l : linhas) s += l + "\n";
    return s;
}

// The parameter list of nome in a C text (a synopsis, the header), or false.
bool Prototipo(const std::string& texto, const std::string& nome, std::string& parametros,
               const std::string& antes)
{
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex(antes + R"(\s+)" + nome + R"(\s*\(([^)]*)\))"))) return false;
    parametros = m[1];
    return true;
}

std::vector<fs::path> PaginasMd()
{
    std::vector<fs::path> paginas;
    for (const auto& e : fs::directory_iterator(Docs))
        if (e.is_regular_file() && e.path().extension() == ".md") paginas.push_back(e.path());
    std::sort(paginas.begin(), paginas.end());
    return paginas;
}

class Manual : public ::testing::Test {
protected:
    const std::vector<Exportacao> exportacoes = Exportacoes();
    const std::string cabecalho = Le(Raiz / "include/kt772.h");

    std::set<std::string> Nomes() const
    {
        std::set<std::string> nomes;
        for (const auto& e : exportacoes) nomes.insert(e.nome);
        return nomes;
    }
};

TEST_F(Manual, TheListHasItsFamiliesAndItsTwins)
{
    // What the rest of this file relies on reading from the list.
    EXPECT_EQ(exportacoes.size(), Nomes().size()) << "a name appears twice";
    for (const auto& e : exportacoes) EXPECT_FALSE(e.familia.empty()) << e.nome << " has no family";
}

TEST_F(Manual, EveryExportHasItsPage)
{
    for (const auto& e : exportacoes)
        EXPECT_TRUE(fs::is_regular_file(Docs / (e.nome + ".md"))) << "no page docs/" << e.nome << ".md";
}

TEST_F(Manual, NoPageOrMentionOfAFunctionThatDoesNotExist)
{
    const auto nomes = Nomes();
    for (const auto& arquivo : PaginasMd()) {
        const std::string base = arquivo.stem().string();
        if (base.rfind("VEL_", 0) == 0) {
            EXPECT_TRUE(nomes.count(base)) << arquivo << " documents a function that is not exported";
        }
        const std::string texto = Le(arquivo);
        const std::regex vel(R"(\bVEL_\w*)");
        for (auto i = std::sregex_iterator(texto.begin(), texto.end(), vel); i != std::sregex_iterator(); ++i) {
            const std::string n = i->str();
            // The bare prefixes name the families of names, not a function.
            if (n == "VEL_" || n == "VEL_s") continue;
            EXPECT_TRUE(nomes.count(n)) << arquivo.filename() << " mentions " << n << ", which is not exported";
        }
    }
}

TEST_F(Manual, PagesHaveTheSectionsInOrder)
{
    const std::vector<std::string> obrigatorias = {"NAME", "SYNOPSIS", "DESCRIPTION", "RETURN VALUE", "ERRORS",
                                                   "SEE ALSO"};
    for (const auto& e : exportacoes) {
        const fs::path arquivo = Docs / (e.nome + ".md");
        if (!fs::is_regular_file(arquivo)) continue;  // reported above
        const Pagina p = LePagina(arquivo);
        ASSERT_FALSE(p.linhas.empty()) << arquivo;
        EXPECT_EQ(p.linhas[0], "# " + e.nome) << arquivo << ": the title is the name";
        // The required sections in this order; EXAMPLE may stand before SEE ALSO.
        std::vector<std::string> achadas;
        for (const auto& s : p.secoes)
            if (std::find(obrigatorias.begin(), obrigatorias.end(), s) != obrigatorias.end()) achadas.push_back(s);
        EXPECT_EQ(achadas, obrigatorias) << arquivo;
        const std::string nome = Apara(Junta(Secao(p, "NAME")));
        EXPECT_EQ(nome.rfind(e.nome + " - ", 0), 0u) << arquivo << ": NAME reads \"" << e.nome << " - what it does\"";
    }
}

TEST_F(Manual, SynopsisHasTheListsKindsAndTheHeadersNames)
{
    for (const auto& e : exportacoes) {
        const fs::path arquivo = Docs / (e.nome + ".md");
        if (!fs::is_regular_file(arquivo)) continue;
        const Pagina p = LePagina(arquivo);
        const std::string sinopse = Junta(Secao(p, "SYNOPSIS"));
        EXPECT_NE(sinopse.find("#include <kt772.h>"), std::string::npos) << arquivo;
        std::string lista;
        ASSERT_TRUE(Prototipo(sinopse, e.nome, lista, R"(\bint32_t)"))
            << arquivo << ": the synopsis declares no int32_t " << e.nome << "(...)";
        const auto ps = Parametros(lista);
        ASSERT_EQ(ps.size(), e.tipos.size()) << arquivo << ": " << lista;
        for (std::size_t i = 0; i < ps.size(); ++i) {
            EXPECT_EQ(ps[i].tipo, TipoC(e.tipos[i]))
                << arquivo << ": parameter " << i + 1 << " (" << ps[i].nome << ") is of kind " << e.tipos[i];
            EXPECT_FALSE(ps[i].nome.empty()) << arquivo << ": parameter " << i + 1 << " has no name";
        }
        // The same declaration as the header, names included.
        std::string doCabecalho;
        if (!Prototipo(cabecalho, e.nome, doCabecalho, R"(KT772_CALL)")) {
            // That the header declares every twin is the surface check's to say.
            if (!e.gemeo) {
                ADD_FAILURE() << "include/kt772.h does not declare " << e.nome;
            }
            continue;
        }
        const auto pc = Parametros(doCabecalho);
        ASSERT_EQ(pc.size(), ps.size()) << e.nome;
        for (std::size_t i = 0; i < ps.size(); ++i) {
            EXPECT_EQ(ps[i].tipo, pc[i].tipo) << arquivo << ": parameter " << i + 1 << " against the header";
            EXPECT_EQ(ps[i].nome, pc[i].nome) << arquivo << ": parameter " << i + 1 << " against the header";
        }
    }
}

// Every parameter named in the synopsis is described in DESCRIPTION or ERRORS.
TEST_F(Manual, EveryParameterIsDescribed)
{
    for (const auto& e : exportacoes) {
        const fs::path arquivo = Docs / (e.nome + ".md");
        if (!fs::is_regular_file(arquivo)) continue;
        const Pagina p = LePagina(arquivo);
        std::string lista;
        if (!Prototipo(Junta(Secao(p, "SYNOPSIS")), e.nome, lista, R"(\bint32_t)")) continue;
        const std::string descricao = Junta(Secao(p, "DESCRIPTION"));
        for (const auto& par : Parametros(lista))
            EXPECT_NE(descricao.find("`" + par.nome + "`"), std::string::npos)
                << arquivo << ": DESCRIPTION never names `" << par.nome << "`";
    }
}

TEST_F(Manual, IndexGroupsEveryPageByFamily)
{
    const Pagina indice = LePagina(Docs / "README.md");
    std::map<std::string, std::string> porFamilia;
    for (const auto& e : exportacoes) porFamilia[e.familia];
    for (auto& [familia, corpo] : porFamilia) {
        ASSERT_NE(std::find(indice.secoes.begin(), indice.secoes.end(), familia), indice.secoes.end())
            << "docs/README.md has no section \"## " << familia << "\"";
        corpo = Junta(Secao(indice, familia));
    }
    for (const auto& e : exportacoes)
        EXPECT_NE(porFamilia[e.familia].find("(" + e.nome + ".md)"), std::string::npos)
            << "docs/README.md does not list " << e.nome << " under " << e.familia;
}

TEST_F(Manual, EveryLinkBetweenPagesLeadsToAPage)
{
    const std::regex ligacao(R"(\]\(([^)#:]+)(#[^)]*)?\))");
    for (const auto& arquivo : PaginasMd()) {
        const std::string texto = Le(arquivo);
        for (auto i = std::sregex_iterator(texto.begin(), texto.end(), ligacao); i != std::sregex_iterator(); ++i) {
            const fs::path alvo = arquivo.parent_path() / (*i)[1].str();
            EXPECT_TRUE(fs::exists(alvo)) << arquivo.filename() << " links to " << (*i)[1] << ", which is missing";
        }
    }
}

std::string Hexa(int32_t codigo)
{
    char s[16];
    std::snprintf(s, sizeof s, "0x%08X", static_cast<unsigned>(codigo));
    return s;
}

// The page of error codes holds the table the library keeps, row for row:
// constant, value and meaning, in the table's order, and nothing else.
TEST_F(Manual, ErrorPageIsTheLibrarysTable)
{
    const Pagina p = LePagina(Docs / "error-codes.md");
    std::vector<std::string> linhas;
    const std::regex linha(R"(^\| `KT772_ERRO_\w+` \|.*)");
    for (const auto& l : p.linhas)
        if (std::regex_match(l, linha)) linhas.push_back(l);
    ASSERT_EQ(linhas.size(), kt772::QuantidadeErros);
    for (std::size_t i = 0; i < kt772::QuantidadeErros; ++i) {
        const kt772::DescricaoErro& d = kt772::TabelaErros[i];
        EXPECT_EQ(linhas[i], std::string("| `KT772_ERRO_") + d.nome + "` | " + Hexa(d.codigo) + " | " +
                                 d.significado + " |");
    }
}

TEST_F(Manual, EveryCodeNamedInThePagesExists)
{
    std::set<std::string> codigos;
    for (std::size_t i = 0; i < kt772::QuantidadeErros; ++i)
        codigos.insert(std::string("KT772_ERRO_") + kt772::TabelaErros[i].nome);
    for (const auto& arquivo : PaginasMd()) {
        const std::string texto = Le(arquivo);
        const std::regex erro(R"(\bKT772_ERRO_\w+)");
        for (auto i = std::sregex_iterator(texto.begin(), texto.end(), erro); i != std::sregex_iterator(); ++i)
            EXPECT_TRUE(codigos.count(i->str())) << arquivo.filename() << " names " << i->str()
                                                 << ", which is no code of the library";
    }
}

// ---- The man pages made from these pages -------------------------------------

// A roff text as its reader sees it: font changes, zero-width marks and the
// escapes go-md2man writes undone; blanks collapsed.
std::string TextoRoff(std::string roff)
{
    roff = std::regex_replace(roff, std::regex(R"(\\f(\[[A-Z]*\]|\(..|.))"), "");
    roff = std::regex_replace(roff, std::regex(R"(\\&|\\:)"), "");
    roff = std::regex_replace(roff, std::regex(R"(\\\(bu)"), "*");
    roff = std::regex_replace(roff, std::regex(R"(\\-)"), "-");
    roff = std::regex_replace(roff, std::regex(R"(\\e|\\\\)"), "\\");
    return roff;
}

std::string Compacta(const std::string& s)
{
    return Apara(std::regex_replace(s, std::regex(R"(\s+)"), " "));
}

struct PaginaMan {
    std::string th;                                  // the .TH line
    std::vector<std::string> secoes;                 // .SH titles, in order
    std::map<std::string, std::string> textoSecao;   // .SH title -> its text, as read
    std::string roff;
};

PaginaMan LeMan(const fs::path& arquivo)
{
    PaginaMan p;
    p.roff = Le(arquivo);
    std::string atual;
    for (const auto& l : Linhas(p.roff)) {
        if (l.rfind(".TH ", 0) == 0) {
            p.th = l;
        } else if (l.rfind(".SH ", 0) == 0) {
            atual = Apara(l.substr(4));
            if (atual.size() > 1 && atual.front() == '"' && atual.back() == '"') atual = atual.substr(1, atual.size() - 2);
            p.secoes.push_back(atual);
        } else if (!atual.empty() && !(l.size() > 1 && l[0] == '.' && std::isalpha(static_cast<unsigned char>(l[1])))) {
            p.textoSecao[atual] += TextoRoff(l) + "\n";
        }
    }
    return p;
}

class ManPages : public Manual {
protected:
    void SetUp() override
    {
        if (Manuais.empty()) GTEST_SKIP() << "this build made no man pages (go-md2man or Python 3 missing)";
    }

    // What a page must not carry over from markdown: a link left as a link.
    static void SemMarkdown(const PaginaMan& p, const fs::path& arquivo)
    {
        EXPECT_EQ(p.roff.find("\\[la]"), std::string::npos) << arquivo << ": a link was left unresolved";
        EXPECT_EQ(p.roff.find(".md"), std::string::npos) << arquivo << ": names a markdown page";
        EXPECT_EQ(p.roff.find("]("), std::string::npos) << arquivo << ": markdown link syntax";
        EXPECT_EQ(p.roff.find("\\\\|"), std::string::npos) << arquivo << ": a table's escaped pipe kept its backslash";
        EXPECT_EQ(p.roff.find("|---"), std::string::npos) << arquivo << ": a markdown table left as text";
    }
};

TEST_F(ManPages, EveryExportHasItsSectionThreePageWithItsNameAndSynopsis)
{
    for (const auto& e : exportacoes) {
        const fs::path arquivo = Manuais / "man3" / (e.nome + ".3");
        ASSERT_TRUE(fs::is_regular_file(arquivo)) << "no man page " << arquivo;
        PaginaMan p = LeMan(arquivo);
        EXPECT_EQ(p.th.rfind(".TH " + e.nome + " 3 ", 0), 0u) << arquivo << ": " << p.th;
        ASSERT_FALSE(p.secoes.empty()) << arquivo;
        EXPECT_EQ(p.secoes.front(), "NAME") << arquivo;
        const Pagina md = LePagina(Docs / (e.nome + ".md"));
        // The sections of the markdown page, in its order, as man section titles.
        std::vector<std::string> titulos;
        for (std::string t : md.secoes) {
            t.erase(std::remove(t.begin(), t.end(), '`'), t.end());
            for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            titulos.push_back(t);
        }
        EXPECT_EQ(p.secoes, titulos) << arquivo;
        // NAME as the markdown says it: whatis and apropos read this line.
        EXPECT_EQ(Compacta(p.textoSecao["NAME"]), Compacta(Junta(Secao(md, "NAME")))) << arquivo;
        std::string lista;
        ASSERT_TRUE(Prototipo(Junta(Secao(md, "SYNOPSIS")), e.nome, lista, R"(\bint32_t)")) << e.nome;
        EXPECT_NE(p.textoSecao["SYNOPSIS"].find("int32_t " + e.nome + "(" + lista + ");"), std::string::npos)
            << arquivo << ": the synopsis lost its declaration";
        EXPECT_NE(p.textoSecao["SYNOPSIS"].find("#include <kt772.h>"), std::string::npos) << arquivo;
        SemMarkdown(p, arquivo);
    }
}

TEST_F(ManPages, NoSectionThreePageOfAFunctionThatDoesNotExist)
{
    const auto nomes = Nomes();
    for (const auto& e : fs::directory_iterator(Manuais / "man3"))
        EXPECT_TRUE(e.path().extension() == ".3" && nomes.count(e.path().stem().string()))
            << e.path() << " is no export's page";
}

// kt772(7): the index, the link layer, the error codes and the settings and
// trace (each page's title and every section of it), and every error code of
// the library's table.
TEST_F(ManPages, LibraryPageHoldsTheLinkLayerAndEveryErrorCode)
{
    const fs::path arquivo = Manuais / "man7" / "kt772.7";
    ASSERT_TRUE(fs::is_regular_file(arquivo));
    PaginaMan p = LeMan(arquivo);
    EXPECT_EQ(p.th.rfind(".TH kt772 7 ", 0), 0u) << p.th;
    for (const char* capitulo : {"link-layer.md", "error-codes.md", "trace.md"}) {
        const Pagina md = LePagina(Docs / capitulo);
        ASSERT_FALSE(md.linhas.empty()) << capitulo;
        ASSERT_EQ(md.linhas[0].rfind("# ", 0), 0u) << capitulo << " has no title";
        std::vector<std::string> titulos = md.secoes;
        titulos.push_back(Apara(md.linhas[0].substr(2)));
        for (const auto& s : titulos) {
            if (s == "SEE ALSO") continue;
            std::string maiusculas = s;
            for (char& c : maiusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_NE(std::find(p.secoes.begin(), p.secoes.end(), maiusculas), p.secoes.end())
                << "kt772(7) lacks the section " << s << " of " << capitulo;
        }
    }
    std::string texto;
    for (const auto& [_, t] : p.textoSecao) texto += t;
    // A table's cells as one row each, text blocks (T{ ... T}) joined.
    texto = std::regex_replace(texto, std::regex("T\\{\n|\nT\\}"), "");
    for (std::size_t i = 0; i < kt772::QuantidadeErros; ++i) {
        const kt772::DescricaoErro& d = kt772::TabelaErros[i];
        EXPECT_NE(texto.find(std::string("KT772_ERRO_") + d.nome + "\t" + Hexa(d.codigo)), std::string::npos)
            << "kt772(7)'s table lacks KT772_ERRO_" << d.nome;
    }
    for (const auto& e : exportacoes)
        EXPECT_NE(texto.find(e.nome + "(3)"), std::string::npos) << "kt772(7)'s index lacks " << e.nome;
    SemMarkdown(p, arquivo);
}

// Every page renders in a terminal of 80 columns without a word from groff: no
// table wider than the line, no line it cannot adjust or break, no bad request.
TEST_F(ManPages, EveryPageRendersAt80ColumnsWithoutAWarning)
{
    if (std::system("groff -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "no groff (Debian: groff-base)";
    std::size_t paginas = 0;
    for (const auto& e : fs::recursive_directory_iterator(Manuais)) {
        if (!e.is_regular_file()) continue;
        ++paginas;
        // As man renders it for an 80-column terminal, every warning on.
        const std::string comando = "groff -k -t -man -Tutf8 -ww -rLL=80n -rLT=80n '" + e.path().string() + "' 2>&1 >/dev/null";
        std::FILE* p = popen(comando.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string avisos;
        char b[512];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;) avisos.append(b, n);
        EXPECT_EQ(pclose(p), 0) << e.path();
        EXPECT_EQ(avisos, "") << e.path();
    }
    EXPECT_GT(paginas, 150u);
}

// kt772(1) and kt772-emu(1) have the sections of a tool's man page, in order;
// the README's own subsections sit between OPTIONS and ENVIRONMENT.
TEST_F(ManPages, ToolPagesHaveTheSectionsOfAManPage)
{
    const std::vector<std::string> esperadas{"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT",
                                             "FILES", "EXIT STATUS", "EXAMPLES", "SEE ALSO"};
    for (const char* ferramenta : {"kt772", "kt772-emu"}) {
        const fs::path arquivo = Manuais / "man1" / (std::string(ferramenta) + ".1");
        ASSERT_TRUE(fs::is_regular_file(arquivo)) << arquivo;
        PaginaMan p = LeMan(arquivo);
        std::vector<std::string> achadas;
        for (const auto& s : p.secoes)
            if (std::find(esperadas.begin(), esperadas.end(), s) != esperadas.end()) achadas.push_back(s);
        EXPECT_EQ(achadas, esperadas) << arquivo;
        for (const auto& s : esperadas) EXPECT_FALSE(Apara(p.textoSecao[s]).empty()) << arquivo << ": " << s << " is empty";
    }
}

// Every row of every table has its table's columns: a row cut in two puts a
// cell under another column's heading.
TEST_F(ManPages, EveryTableRowHasTheColumnsOfItsTable)
{
    std::size_t tabelas = 0;
    for (const auto& e : fs::recursive_directory_iterator(Manuais)) {
        if (!e.is_regular_file()) continue;
        const auto linhas = Linhas(Le(e.path()));
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            if (linhas[i] != ".TS") continue;
            ++tabelas;
            // The options, then the format: its last line ends with ".".
            std::size_t j = i + 1;
            while (j < linhas.size() && (Apara(linhas[j]).empty() || Apara(linhas[j]).back() != '.')) ++j;
            ASSERT_LT(j, linhas.size()) << e.path() << ": a table without its format";
            std::istringstream formato(Apara(linhas[j]).substr(0, Apara(linhas[j]).size() - 1));
            std::size_t colunas = 0;
            for (std::string c; formato >> c;) ++colunas;
            // A text block (T{ to a line starting T}) holds one cell; a row
            // ends at the end of a line outside one.
            std::size_t celulas = 0;
            bool bloco = false;
            std::string inicio;
            for (++j; j < linhas.size() && linhas[j] != ".TE"; ++j) {
                const std::string& l = linhas[j];
                std::string resto;
                if (bloco) {
                    if (l.rfind("T}", 0) != 0) continue;
                    bloco = false;
                    resto = l.substr(2);
                } else {
                    celulas = 1;
                    resto = inicio = l;
                }
                celulas += std::size_t(std::count(resto.begin(), resto.end(), '\t'));
                bloco = resto.size() >= 2 && resto.compare(resto.size() - 2, 2, "T{") == 0;
                if (!bloco) {
                    EXPECT_EQ(celulas, colunas) << e.path() << ": the row " << inicio;
                }
            }
        }
    }
    EXPECT_GT(tabelas, 0u) << "no table in any man page";
}

// kt772(1) and kt772-emu(1): every option their section of tools/README.md names.
TEST_F(ManPages, ToolPagesHoldEveryOptionOfTheirReadme)
{
    const Pagina leiame = LePagina(Raiz / "tools/README.md");
    for (const std::string ferramenta : {"kt772", "kt772-emu"}) {
        const fs::path arquivo = Manuais / "man1" / (ferramenta + ".1");
        ASSERT_TRUE(fs::is_regular_file(arquivo)) << arquivo;
        PaginaMan p = LeMan(arquivo);
        EXPECT_EQ(p.th.rfind(".TH " + ferramenta + " 1 ", 0), 0u) << p.th;
        EXPECT_EQ(p.secoes.front(), "NAME");
        EXPECT_EQ(Compacta(p.textoSecao["NAME"]).rfind(ferramenta + " - ", 0), 0u) << arquivo;
        EXPECT_NE(p.textoSecao["SYNOPSIS"].find(ferramenta), std::string::npos) << arquivo;
        // The README's section of this tool: the first heading that names it
        // as a word, as the generator reads it.
        std::string secao;
        const std::regex palavra("(^|[^\\w-])" + ferramenta + "([^\\w-]|$)");
        for (const auto& s : leiame.secoes) {
            std::string t = s;
            t.erase(std::remove(t.begin(), t.end(), '`'), t.end());
            if (secao.empty() && std::regex_search(t, palavra)) secao = s;
        }
        ASSERT_FALSE(secao.empty()) << "tools/README.md has no section for " << ferramenta;
        std::string leiameTexto = Junta(Secao(leiame, secao));
        std::string pagina;
        for (const auto& [_, t] : p.textoSecao) pagina += t;
        std::set<std::string> opcoes;
        const std::regex opcao(R"(--[a-z][a-z-]+)");
        for (auto i = std::sregex_iterator(leiameTexto.begin(), leiameTexto.end(), opcao); i != std::sregex_iterator(); ++i)
            opcoes.insert(i->str());
        EXPECT_FALSE(opcoes.empty()) << "no option found for " << ferramenta;
        for (const auto& o : opcoes) EXPECT_NE(pagina.find(o), std::string::npos) << arquivo << " lacks " << o;
        SemMarkdown(p, arquivo);
    }
}

} // namespace
