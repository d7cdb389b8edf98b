#!/usr/bin/python3
"""Writes the man pages from the manual in docs/ and the tools' README:

  man3/VEL_<Name>.3   one page per export, from docs/VEL_<Name>.md;
  man7/kt772.7        the library: the index, the string twins, the link
                      layer, the error codes, the settings and the trace;
  man1/kt772.1, man1/kt772-emu.1   the tools, from their sections of
                      tools/README.md.

The markdown is turned into roff by go-md2man; this script only reshapes it
first: page headings become man sections, links between pages become man
references (VEL_Envia(3), kt772(7)), and a title line is added.

  GeraManuais.py --raiz SRC --saida DIR --versao X.Y.Z [--md2man go-md2man]

go-md2man rather than pandoc: both are in Debian, but go-md2man installs in
under 2 MiB where pandoc and its data take over 160 MiB (a long install on
every CI run and for every package build), and the manual uses only what
go-md2man renders well (sections, lists, tables, code blocks).
"""
import argparse
import datetime
import os
import re
import subprocess
import sys

FONTE = "KT772 %s"
LIVRO = "KT772 driver library"

# Pages of the manual that together make kt772(7).
PAGINAS_DA_BIBLIOTECA = ("README.md", "link-layer.md", "error-codes.md", "trace.md")

FERRAMENTAS = {
    "kt772-emu": "virtual KT772 fiscal printer on a pseudo-terminal, a serial device or a TCP port",
    "kt772": "call any export of the KT772 driver library from the command line",
}

LIGACAO = re.compile(r"\[([^\]]*)\]\(([^)\s]+)\)")
# A line that is an HTML comment: the marks of the examples the tests run
# (tests/exemplos/Exemplos.py), of no use to a man page's reader; go-md2man
# would drop them with a warning.
COMENTARIO = re.compile(r"^\s*<!--.*-->\s*$")
CODIGO = re.compile(r"`([^`]+)`")


def barras_em_codigo(linha):
    r"""A table row's escaped pipe inside code (`a \|b\|`): go-md2man keeps the
    backslash there, so the code is closed around each pipe, its blanks
    outside it (`a` \|`b`\|)."""
    def troca(m):
        if "\\|" not in m.group(1):
            return m.group(0)
        pedacos = []
        for p in m.group(1).split("\\|"):
            n = p.strip()
            pedacos.append(p.replace(n, "`%s`" % n, 1) if n else p)
        return "\\|".join(pedacos)
    return CODIGO.sub(troca, linha)


def celulas_na_linha(roff):
    """go-md2man 2.0.2 ends a long cell (T{ ... T}) with a line break, so that
    the next cell of its row begins a row of its own: it is put back after
    the T}, as long as the row has fewer cells than its table's columns."""
    linhas = roff.split("\n")
    saida = []
    i = 0
    while i < len(linhas):
        saida.append(linhas[i])
        i += 1
        if saida[-1] != ".TS":
            continue
        # The options and the format, whose last line ends with ".".
        while i < len(linhas) and not saida[-1].rstrip().endswith("."):
            saida.append(linhas[i])
            i += 1
        colunas = len(saida[-1].rstrip().rstrip(".").split())
        celulas, bloco = 0, False
        while i < len(linhas) and linhas[i] != ".TE":
            l = linhas[i]
            i += 1
            if bloco and not l.startswith("T}"):
                saida.append(l)
                continue
            if bloco:
                bloco = False
                if l == "T}" and celulas < colunas and i < len(linhas) and linhas[i].startswith("\t"):
                    l += linhas[i]
                    i += 1
                resto = l[2:]
            else:
                celulas, resto = 1, l
            celulas += resto.count("\t")
            bloco = resto.endswith("T{")
            saida.append(l)
    return "\n".join(saida)


# The width a table may take in a terminal of 80 columns: the page's body is
# indented by 7, and a boxed table has a rule and 3 columns of gap per column.
LARGURA_TERMINAL = 80
MARGEM_PAGINA = 7


def visivel(celula):
    """A cell's text as printed: roff's font changes and escapes taken off."""
    t = re.sub(r"\\f(\(..|\[[^\]]*\]|.)", "", celula)
    t = t.replace("\\&", "").replace("\\e", "\\").replace("\\-", "-")
    t = re.sub(r"\\\(..", "x", t)
    return t.replace("\\\\", "\\")


def larguras_que_cabem(naturais, palavras, espaco):
    """Column widths that fit espaco: each column keeps its natural width up
    to one cap, never less than its longest word; None when even that is too
    wide."""
    if sum(naturais) <= espaco:
        return list(naturais)
    if sum(palavras) > espaco:
        return None
    teto = max(naturais)
    while teto > 0 and sum(min(n, max(teto, p)) for n, p in zip(naturais, palavras)) > espaco:
        teto -= 1
    return [min(n, max(teto, p)) for n, p in zip(naturais, palavras)]


def tabelas_que_cabem(roff):
    """go-md2man lays a table out at its cells' natural width, wider than a
    terminal for most frame tables (groff warns "table wider than line
    width"). A table that does not fit 80 columns gets column widths that do
    (tbl's w()), its cells as text blocks wrapped to them."""
    linhas = roff.split("\n")
    saida = []
    i = 0
    while i < len(linhas):
        if linhas[i] != ".TS":
            saida.append(linhas[i])
            i += 1
            continue
        inicio = i
        i += 1
        opcoes = []
        if i < len(linhas) and linhas[i].rstrip().endswith(";"):
            opcoes.append(linhas[i])
            i += 1
        while i < len(linhas) and not linhas[i].rstrip().endswith("."):
            i += 1   # the header row's format: the one below serves it too
        formato = linhas[i]
        i += 1
        colunas = len(formato.rstrip().rstrip(".").split())
        # The rows, each cell's text joined from its T{ ... T} block.
        linhas_dados, fim = [], i
        while fim < len(linhas) and linhas[fim] != ".TE":
            linhas_dados.append(linhas[fim])
            fim += 1
        linhas_tabela = linhas[inicio:fim + 1]
        i = fim + 1
        texto = "\n".join(linhas_dados)
        texto = re.sub(r"T\{\n(.*?)\nT\}", lambda m: m.group(1).replace("\n", " ").replace("\t", " "), texto, flags=re.S)
        linhas_celulas = [l.split("\t") for l in texto.split("\n")]
        if any(len(c) != colunas for c in linhas_celulas) or not opcoes:
            saida += linhas_tabela
            continue
        naturais = [max(len(visivel(c[j])) for c in linhas_celulas) for j in range(colunas)]
        # A long name may break after each '_' or '/' (KT772_ERRO_..., paths).
        palavras = [max((len(p) for c in linhas_celulas for p in re.split(r"[\s]+|(?<=[_/])", visivel(c[j])) if p),
                        default=1) for j in range(colunas)]
        espaco = LARGURA_TERMINAL - MARGEM_PAGINA - 3 * colunas - 1
        larguras = larguras_que_cabem(naturais, palavras, espaco)
        if larguras is None or larguras == naturais:
            saida += linhas_tabela
            continue
        formato_novo = " ".join("lw(%dn)" % max(1, l) for l in larguras)
        # Not adjusted: a narrow column's words would be stretched apart.
        saida += [".na", ".TS"] + opcoes + [formato_novo, formato_novo + " ."]
        for c in linhas_celulas:
            saida.append("\t".join("T{\n%s\nT}" % re.sub(r"([_/])", r"\1\\:", x) if x.strip() else x for x in c))
        saida += [".TE", ".ad"]
    return "\n".join(saida)


def erro(texto):
    sys.exit("GeraManuais.py: " + texto)


def le(caminho):
    with open(caminho, encoding="utf-8") as f:
        return f.read().splitlines()


def exportacoes(lista):
    """Every exported name, twins included, from the one list of exports."""
    nomes = []
    linha = re.compile(r'^KT772_EXPORTA\(([A-Za-z0-9]+), *"([A-Z]*)", *([01])\)')
    for l in le(lista):
        if not l.startswith("KT772_EXPORTA("):
            continue
        m = linha.match(l)
        if not m:
            erro("unreadable line in the export list: " + l)
        nomes.append("VEL_" + m.group(1))
        if m.group(3) == "1":
            nomes.append("VEL_s" + m.group(1))
    return nomes


class Conversor:
    def __init__(self, raiz, exportadas):
        self.raiz = os.path.realpath(raiz)
        self.docs = os.path.join(self.raiz, "docs")
        self.exportadas = set(exportadas)

    def referencia(self, alvo, origem):
        """The man reference a link's target stands for, or None."""
        if re.match(r"^[a-z]+:", alvo):
            return None
        caminho = alvo.split("#", 1)[0]
        if not caminho:
            return None
        caminho = os.path.normpath(os.path.join(os.path.dirname(origem), caminho))
        pasta, base = os.path.split(caminho)
        nome, ext = os.path.splitext(base)
        if ext != ".md":
            return None
        if pasta == self.docs and nome in self.exportadas:
            return nome, "3"
        if pasta == self.docs and base in PAGINAS_DA_BIBLIOTECA:
            return "kt772", "7"
        if caminho == os.path.join(self.raiz, "tools", "README.md"):
            return "kt772", "1"
        return None

    def ligacoes(self, linha, origem, pagina):
        """Links become man references; a link to the page itself or to a
        page that has no man page keeps its text alone."""
        def troca(m):
            texto, alvo = m.group(1), m.group(2)
            if re.match(r"^[a-z]+://", alvo):
                return m.group(0)
            ref = self.referencia(alvo, origem)
            if ref is None or ref == pagina:
                return texto
            nome, secao = ref
            simples = texto.strip("`")
            if simples == nome:
                return "**%s**(%s)" % (nome, secao)
            return "%s (**%s**(%s))" % (texto, nome, secao)
        return LIGACAO.sub(troca, linha)

    def corpo(self, linhas, origem, pagina, niveis):
        """The lines reshaped: each heading level mapped by niveis (markdown
        level -> level for go-md2man, which makes 1 a section, .SH, and 3 a
        subsection, .SS; 0 drops the heading), links resolved, code left
        alone."""
        saida = []
        cerca = False
        for l in linhas:
            if l.lstrip().startswith("```"):
                cerca = not cerca
                saida.append(l)
                continue
            if cerca:
                saida.append(l)
                continue
            if COMENTARIO.match(l):
                continue
            m = re.match(r"^(#+)\s+(.*?)\s*#*\s*$", l)
            if m:
                nivel = niveis.get(len(m.group(1)), 3)
                titulo = self.ligacoes(m.group(2), origem, pagina)
                if nivel == 1:
                    titulo = titulo.replace("`", "").upper()
                if nivel:
                    saida.append("#" * nivel + " " + titulo)
                continue
            l = self.ligacoes(l, origem, pagina)
            saida.append(barras_em_codigo(l) if l.lstrip().startswith("|") else l)
        return saida


def titulo(nome, secao, versao, data):
    return ['%% %s %s "%s" "%s" "%s"' % (nome, secao, data, FONTE % versao, LIVRO), ""]


def secoes(linhas):
    """(heading, lines) for the text before the first "## " and each "## "."""
    partes = [("", [])]
    cerca = False
    for l in linhas:
        if l.lstrip().startswith("```"):
            cerca = not cerca
        if not cerca and l.startswith("## "):
            partes.append((l[3:].strip(), []))
        else:
            partes[-1][1].append(l)
    return partes


def sem_titulo(linhas):
    """A page's lines without its "# Title" line."""
    if linhas and linhas[0].startswith("# "):
        return linhas[1:]
    return linhas


def pagina_exportacao(conv, nome, versao, data):
    origem = os.path.join(conv.docs, nome + ".md")
    if not os.path.isfile(origem):
        erro("no page docs/%s.md" % nome)
    linhas = le(origem)
    if not linhas or linhas[0].strip() != "# " + nome:
        erro("docs/%s.md does not start with \"# %s\"" % (nome, nome))
    corpo = conv.corpo(linhas[1:], origem, (nome, "3"), {2: 1, 3: 3})
    return titulo(nome, "3", versao, data) + corpo


def pagina_biblioteca(conv, exportadas, familias, versao, data):
    """familias: name -> family, as in the list of exports."""
    eu = ("kt772", "7")
    saida = titulo("kt772", "7", versao, data)
    saida += ["# NAME", "", "kt772 - KT772 fiscal printer driver library: functions, link layer, "
              "reply queue, error codes, settings and trace", ""]
    indice = os.path.join(conv.docs, "README.md")
    partes = secoes(sem_titulo(le(indice)))
    saida += ["# DESCRIPTION"] + conv.corpo(partes[0][1], indice, eu, {3: 3})
    # The index by family, then the twins; anything else of the index after.
    saida += ["# FUNCTIONS", ""]
    resto = []
    for cabecalho, corpo in partes[1:]:
        if cabecalho in set(familias.values()):
            saida += ["### " + cabecalho] + conv.corpo(corpo, indice, eu, {3: 3})
        else:
            resto.append((cabecalho, corpo))
    for cabecalho, corpo in resto:
        saida += ["# " + cabecalho.upper()] + conv.corpo(corpo, indice, eu, {3: 3})
    for base in PAGINAS_DA_BIBLIOTECA[1:]:
        origem = os.path.join(conv.docs, base)
        linhas = le(origem)
        capitulo = linhas[0][2:].strip() if linhas and linhas[0].startswith("# ") else base
        for i, (cabecalho, corpo) in enumerate(secoes(sem_titulo(linhas))):
            if cabecalho == "SEE ALSO":
                continue
            saida += ["# " + (capitulo if i == 0 else cabecalho).upper()]
            saida += conv.corpo(corpo, origem, eu, {3: 3, 4: 3})
    ligacao = [n for n in exportadas if familias.get(n) == "Link layer"]
    ver = ["**%s**(3)" % n for n in ligacao] + ["**kt772**(1)", "**kt772-emu**(1)"]
    saida += ["# SEE ALSO", "", ", ".join(ver), ""]
    return saida


def pagina_ferramenta(conv, nome, versao, data):
    origem = os.path.join(conv.raiz, "tools", "README.md")
    partes = secoes(le(origem))
    # The tool's section: the first "## " heading that names the tool as a
    # word ("## kt772-emu", "## `kt772`, the command-line tool", "## The
    # virtual printer (kt772-emu)"). Without one the page keeps its name and
    # synopsis, and the manual test reports the missing section.
    palavra = re.compile(r"(?<![\w-])%s(?![\w-])" % re.escape(nome))
    achadas = [c for t, c in partes[1:] if palavra.search(t.replace("`", ""))]
    corpo = [l.replace("build/tools/", "") for l in (achadas[0] if achadas else []) if not COMENTARIO.match(l)]
    # The synopsis: the section's first code block (indented or fenced);
    # the rest is the description.
    sinopse, descricao = [], []
    i = 0
    while i < len(corpo) and not corpo[i].strip():
        i += 1
    if i < len(corpo) and corpo[i].startswith("    "):
        while i < len(corpo) and (corpo[i].startswith("    ") or not corpo[i].strip()):
            sinopse.append(corpo[i][4:])
            i += 1
    elif i < len(corpo) and corpo[i].lstrip().startswith("```"):
        i += 1
        while i < len(corpo) and not corpo[i].lstrip().startswith("```"):
            sinopse.append(corpo[i])
            i += 1
        i += 1
    descricao = corpo[i:]
    while sinopse and not sinopse[-1].strip():
        sinopse.pop()
    if not sinopse:
        sinopse = ["%s [OPTIONS]" % nome]
    saida = titulo(nome, "1", versao, data)
    saida += ["# NAME", "", "%s - %s" % (nome, FERRAMENTAS[nome]), ""]
    saida += ["# SYNOPSIS", "", "```"] + sinopse + ["```", ""]
    # The tool's "### " subsections are the page's sections, in a man page's
    # order: its options first, then the others as the README has them, then
    # the environment, files, exit status and examples.
    partes = [("", [])]
    cerca = False
    for l in descricao:
        if l.lstrip().startswith("```"):
            cerca = not cerca
        if not cerca and l.startswith("### "):
            partes.append((l[4:].strip(), [l]))
        else:
            partes[-1][1].append(l)
    fim = ["environment", "files", "exit status", "examples"]
    ordem = lambda t: (0 if t.lower() == "options" else 2 + fim.index(t.lower()) if t.lower() in fim else 1)
    outras_partes = sorted(partes[1:], key=lambda p: ordem(p[0]))   # stable: the README's order within each
    saida += ["# DESCRIPTION"] + conv.corpo(partes[0][1], origem, (nome, "1"), {3: 1, 4: 3})
    for _, linhas in outras_partes:
        saida += conv.corpo(linhas, origem, (nome, "1"), {3: 1, 4: 3})
    outras = ["**%s**(1)" % n for n in sorted(FERRAMENTAS) if n != nome]
    saida += ["# SEE ALSO", "", ", ".join(["**kt772**(7)"] + outras), ""]
    return saida


def familias_da_lista(lista):
    """name -> the family comment that stands before its entries in the list."""
    familias, atual = {}, ""
    linhas = le(lista)
    for i, l in enumerate(linhas):
        m = re.match(r"^KT772_EXPORTA\(\s*(\w+)\s*,.*,\s*([01])\)", l)
        if m:
            familias["VEL_" + m.group(1)] = atual
            if m.group(2) == "1":
                familias["VEL_s" + m.group(1)] = atual
        elif l.startswith("// ") and i + 1 < len(linhas) and linhas[i + 1].startswith("KT772_EXPORTA("):
            atual = l[3:].strip()
    return familias


def escreve(md2man, linhas, destino):
    texto = "\n".join(linhas) + "\n"
    r = subprocess.run([md2man], input=texto.encode("utf-8"), stdout=subprocess.PIPE)
    if r.returncode != 0:
        erro("%s failed on %s" % (md2man, destino))
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    with open(destino, "wb") as f:
        f.write(tabelas_que_cabem(celulas_na_linha(r.stdout.decode("utf-8"))).encode("utf-8"))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--raiz", required=True)
    p.add_argument("--saida", required=True)
    p.add_argument("--versao", required=True)
    p.add_argument("--md2man", default="go-md2man")
    a = p.parse_args()

    # The date of the sources when the build gives one (reproducible builds).
    epoca = os.environ.get("SOURCE_DATE_EPOCH")
    quando = datetime.datetime.fromtimestamp(int(epoca), datetime.timezone.utc) if epoca else \
        datetime.datetime.now(datetime.timezone.utc)
    data = quando.strftime("%Y-%m-%d")

    lista = os.path.join(a.raiz, "src", "exports", "ListaExportacoes.h")
    exportadas = exportacoes(lista)
    familias = familias_da_lista(lista)
    conv = Conversor(a.raiz, exportadas)
    for nome in exportadas:
        escreve(a.md2man, pagina_exportacao(conv, nome, a.versao, data),
                os.path.join(a.saida, "man3", nome + ".3"))
    escreve(a.md2man, pagina_biblioteca(conv, exportadas, familias, a.versao, data),
            os.path.join(a.saida, "man7", "kt772.7"))
    for nome in FERRAMENTAS:
        escreve(a.md2man, pagina_ferramenta(conv, nome, a.versao, data),
                os.path.join(a.saida, "man1", nome + ".1"))


if __name__ == "__main__":
    main()
