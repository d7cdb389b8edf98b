#!/usr/bin/env python3
"""Makes the language bindings from the one list of exports.

    python3 bindings/GeraBindings.py [--saida FOLDER]

Reads src/exports/ListaExportacoes.h (names and parameter kinds),
include/kt772.h (parameter names, comments, error codes), the printer's
code page, tools/comum/PaginaCodigo.cpp (its accent table and its letters
without accents), and, for the Python methods' help, the manual pages
docs/VEL_*.md, and writes, under FOLDER (default: this folder):

    python/kt772/_declaracoes.py   ctypes argtypes/restype of every export
    python/kt772/_exportacoes.py   every export as a documented, typed function
    python/kt772/_paginacodigo.py  the code page's tables for the "kt772" codec
    python/kt772/_metodos.py       every export as a method of Impressora, with its manual page
    pascal/kt772.pas               Free Pascal / Delphi unit
    csharp/Kt772.cs                C# DllImport declarations, string overloads, Kt772Encoding
    vb6/KT772.bas                  VB6 Declare statements (CRLF, as VB6 wants)

The kinds come from the list alone; the header only lends its parameter
names, and it must agree with the list or nothing is written.
"""
import argparse
import keyword
import os
import re
import sys
import textwrap
import unicodedata

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LISTA = os.path.join(RAIZ, "src", "exports", "ListaExportacoes.h")
CABECALHO = os.path.join(RAIZ, "include", "kt772.h")
PAGINA = os.path.join(RAIZ, "tools", "comum", "PaginaCodigo.cpp")

AVISO = ("Made from src/exports/ListaExportacoes.h, include/kt772.h and tools/comum/PaginaCodigo.cpp"
         " by bindings/GeraBindings.py; do not edit.")

# The C type of each kind, as the header must spell it.
TIPO_C = {"T": "const char*", "D": "char*", "C": "char", "N": "int32_t", "U": "uint32_t", "B": "int32_t"}

# Words a parameter name may not be in each language (compared case-blind
# where the language is).
RESERVADAS_PASCAL = {
    "and", "array", "as", "begin", "case", "class", "const", "div", "do", "downto", "else", "end",
    "file", "for", "function", "goto", "if", "in", "inline", "is", "label", "mod", "nil", "not",
    "object", "of", "on", "or", "out", "packed", "procedure", "program", "property", "record",
    "repeat", "result", "set", "shl", "shr", "string", "then", "to", "try", "type", "unit",
    "until", "uses", "var", "while", "with", "xor",
}
RESERVADAS_CSHARP = {
    "base", "byte", "char", "checked", "class", "const", "decimal", "default", "event", "fixed",
    "in", "int", "is", "lock", "object", "out", "params", "ref", "string", "uint", "value",
}
RESERVADAS_VB6 = {
    "and", "as", "byte", "call", "date", "dim", "do", "each", "else", "end", "error", "for",
    "get", "if", "in", "is", "let", "like", "long", "me", "mod", "new", "next", "not", "nothing",
    "or", "print", "put", "set", "string", "sub", "text", "then", "to", "type", "xor",
}


class Exportacao:
    def __init__(self, nome, tipos, parametros, blocos, contagens, documentacao, gemeo_de=None):
        self.nome = nome                # VEL_...
        self.tipos = tipos              # one letter a parameter
        self.parametros = parametros    # names from the header
        self.blocos = blocos            # positions of texts that are byte blocks
        self.contagens = contagens      # position of a count -> position of its block or buffer
        self.documentacao = documentacao  # the header's comment, without the comment marks
        self.gemeo_de = gemeo_de        # the command a twin calls


def Blocos(tipos):
    # A text followed by a count is a block of bytes sent as they stand (the
    # frame of VEL_Envia, the bank table of VEL_ChqCarregaBancos), not a text.
    return [i for i in range(len(tipos) - 1) if tipos[i] == "T" and tipos[i + 1] in "UN"]


def Contagens(tipos):
    # The count after a block, or after a buffer the library writes, gives how
    # many bytes of it the library reads or writes.
    return {i + 1: i for i in range(len(tipos) - 1) if tipos[i] in "TD" and tipos[i + 1] in "UN"}


def Falha(mensagem):
    sys.exit("GeraBindings: " + mensagem)


def LeLista(caminho):
    """[(name without VEL_, kinds, has twin)] in the list's order."""
    linhas = []
    padrao = re.compile(r'^KT772_EXPORTA\(([A-Za-z0-9]+), *"([A-Z]*)", *([01])\)')
    with open(caminho, encoding="ascii") as f:
        for linha in f:
            if not linha.startswith("KT772_EXPORTA("):
                continue
            m = padrao.match(linha)
            if not m:
                Falha("unreadable line in the export list: " + linha.strip())
            for k in m.group(2):
                if k not in TIPO_C:
                    Falha("unknown parameter kind %s in: %s" % (k, linha.strip()))
            linhas.append((m.group(1), m.group(2), m.group(3) == "1"))
    if not linhas:
        Falha("no export in " + caminho)
    return linhas


def TiposGemeo(tipos):
    # Every parameter of a twin is a text, but a buffer stays a buffer.
    return "".join("D" if k == "D" else "T" for k in tipos)


def LeCabecalho(caminho):
    """Parameters of each declared export as [(C type, name)], and the error codes."""
    with open(caminho, encoding="utf-8") as f:
        texto = f.read()
    # Comments become blanks of the same length, so that offsets agree.
    semComentarios = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), texto, flags=re.S)
    comentarios = [(m.end(), m.group(1)) for m in re.finditer(r"/\*(.*?)\*/", texto, flags=re.S)]
    declaracoes, documentacao = {}, {}
    for m in re.finditer(r"KT772_API\s+int32_t\s+KT772_CALL\s+(VEL_\w+)\s*\(([^)]*)\)\s*;", semComentarios):
        # The comment right above a declaration documents it.
        antes = [c for fim, c in comentarios if fim <= m.start() and not texto[fim:m.start()].strip()
                 and not c.strip().startswith("----")]   # a section's heading documents no one function
        if antes:
            linhas = [re.sub(r"^\s*\* ?", "", l).rstrip() for l in antes[-1].strip().splitlines()]
            documentacao[m.group(1)] = "\n".join(l for l in linhas).strip()
        parametros = []
        corpo = " ".join(m.group(2).split())
        if corpo != "void":
            for p in corpo.split(","):
                p = p.strip()
                mp = re.fullmatch(r"(.*?)\s*(\b\w+)", p)
                if not mp:
                    Falha("unreadable parameter %r of %s" % (p, m.group(1)))
                tipo = re.sub(r"\s*\*", "*", mp.group(1).strip())
                parametros.append((tipo, mp.group(2)))
        declaracoes[m.group(1)] = parametros
    erros = []
    for m in re.finditer(r"^#define\s+(KT772_ERRO_\w+)\s+(0x[0-9A-Fa-f]+)\s*(?:/\*\s*(.*?)\s*\*/)?\s*$",
                         texto, flags=re.M):
        erros.append((m.group(1), int(m.group(2), 16), m.group(3) or ""))
    if not erros:
        Falha("no KT772_ERRO_ code in " + caminho)
    gemeos = re.search(r"/\* -+ String-argument twins -+\s*(.*?)\*/", texto, flags=re.S)
    documentacao[""] = " ".join(re.sub(r"^\s*\* ?", "", l).strip() for l in gemeos.group(1).splitlines()) \
        if gemeos else ""
    return declaracoes, erros, documentacao


def Exportacoes(lista, declaracoes, documentacao):
    """Every export, twins right after their command, checked against the header."""
    saida = []
    for nome, tipos, gemeo in lista:
        pares = [("VEL_" + nome, tipos)]
        if gemeo:
            pares.append(("VEL_s" + nome, TiposGemeo(tipos)))
        for exportado, k in pares:
            doc = documentacao.get(exportado, "")
            comando = "VEL_" + nome if exportado != "VEL_" + nome else None
            if comando:
                doc = (textwrap.fill("String twin of %s. %s" % (comando, documentacao[""]), 78) + "\n\n"
                       + documentacao.get(comando, "")
                       + ("\n\n" + doc if doc else "")).strip()
            if exportado not in declaracoes:
                Falha("%s is in the list but include/kt772.h does not declare it" % exportado)
            params = declaracoes[exportado]
            esperado = [TIPO_C[c] for c in k]
            if [t for t, _ in params] != esperado:
                Falha("%s: include/kt772.h has (%s), the list says (%s)"
                      % (exportado, ", ".join(t for t, _ in params), ", ".join(esperado)))
            saida.append(Exportacao(exportado, k, [n for _, n in params], Blocos(tipos), Contagens(tipos), doc,
                                    comando))
    sobram = sorted(set(declaracoes) - {e.nome for e in saida})
    if sobram:
        Falha("include/kt772.h declares exports that the list lacks: " + ", ".join(sobram))
    return saida


class PaginaCodigo:
    def __init__(self, primeiro, acentos, sem_acento):
        self.primeiro = primeiro        # printer byte of acentos[0]
        self.acentos = acentos          # the Latin-1 code printer byte primeiro + k prints
        self.sem_acento = sem_acento    # [(code point, ASCII letters)]

    def codifica(self):
        """{code point: printer byte} beyond ASCII: the accented letters."""
        return {c: self.primeiro + k for k, c in enumerate(self.acentos) if c >= 0x80}

    def decodifica(self, byte):
        """The code point a printer byte prints, or None."""
        if byte < 0x80:
            return byte
        if self.primeiro <= byte < self.primeiro + len(self.acentos):
            return self.acentos[byte - self.primeiro]
        return None


def LePaginaCodigo(caminho):
    """The two tables of tools/comum/PaginaCodigo.cpp, in the form it keeps them."""
    with open(caminho, encoding="utf-8") as f:
        texto = f.read()
    m = re.search(r"constexpr uint8_t PrimeiroAcento = 0x([0-9A-F]{2});", texto)
    t = re.search(r"constexpr uint8_t Acentos\[64\] = \{([^}]*)\};", texto)
    a = re.search(r"constexpr Substituto SemAcento\[\] = \{(.*?)\n\};", texto, flags=re.S)
    if not (m and t and a):
        Falha("cannot read the accent table and the letters without accents of " + caminho)
    acentos = [int(v, 16) for v in re.findall(r"0x([0-9A-F]{2})", t.group(1))]
    sem = [(int(c, 16), l) for c, l in re.findall(r'\{0x([0-9A-F]{4,6}), "([A-Za-z]+)"\}', a.group(1))]
    if len(acentos) != 64 or not sem or len(sem) != a.group(1).count("{0x"):
        Falha("unexpected form of the tables in " + caminho)
    codigos = {c for c in acentos if c >= 0x80}
    if len(codigos) != len([c for c in acentos if c >= 0x80]):
        Falha("two printer bytes for one letter in " + caminho)
    if any(c in codigos or c < 0x80 for c, _ in sem):
        Falha("a letter without accent that the printer has, in " + caminho)
    return PaginaCodigo(int(m.group(1), 16), acentos, sem)


def NomeSeguro(nome, reservadas, prefixo):
    return prefixo + nome if nome.lower() in reservadas else nome


# ---- Python ----------------------------------------------------------------

PY_TIPO = {"T": "TEXTO", "D": "BUFFER", "C": "CARACTERE", "N": "NUMERO", "U": "CONTAGEM", "B": "BYTE"}


def GeraPython(exportacoes, erros, pagina):
    s = ['"""ctypes declarations of every export of KT772_32.', "", AVISO, '"""', "import ctypes", ""]
    s += [
        "# One ctypes type for each parameter kind of the export list.",
        "TEXTO = ctypes.c_char_p                # T  const char*",
        "BUFFER = ctypes.POINTER(ctypes.c_char)  # D  char*, the caller's buffer",
        "CARACTERE = ctypes.c_char              # C  char",
        "NUMERO = ctypes.c_int32                # N  int32_t",
        "CONTAGEM = ctypes.c_uint32             # U  uint32_t",
        "BYTE = ctypes.c_int32                  # B  int32_t, low byte used",
        "",
        "# Error codes left in the register that VEL_Erro reads.",
    ]
    largura = max(len(n) for n, _, _ in erros)
    for nome, valor, descricao in erros:
        s.append("%s = 0x%08X%s" % (nome.ljust(largura), valor, "  # " + descricao if descricao else ""))
    s += ["", "NOMES_ERRO = {"]
    for nome, _, _ in erros:
        s.append("    %s: %r," % (nome, nome))
    s += ["}", "", "# Position of each count -> position of the block or buffer whose bytes it counts.",
          "CONTAGENS = {"]
    for e in exportacoes:
        if e.contagens:
            s.append("    %r: %r," % (e.nome, e.contagens))
    s += ["}", "", "# Parameter names of each export, from the header.", "PARAMETROS = {"]
    for e in exportacoes:
        s.append("    %r: %r," % (e.nome, tuple(e.parametros)))
    s += ["}", "", "# Amount parameters that also take decimal.Decimal and int: the form of each", "# (see MontantesPython in bindings/GeraBindings.py).", "MONTANTES = {"]
    for e in exportacoes:
        formas = MontantesPython(e)
        if formas:
            s.append("    %r: %r," % (e.nome, formas))
    s += ["}", "", "", "def declara(biblioteca):",
          '    """Sets argtypes and restype of every export on a loaded library."""']
    for e in exportacoes:
        argumentos = ", ".join(PY_TIPO[k] for k in e.tipos)
        if len(e.tipos) == 1:
            argumentos += ","
        s.append("    # %s(%s)" % (e.nome, ", ".join(e.parametros)))
        s.append("    biblioteca.%s.argtypes = (%s)" % (e.nome, argumentos))
        s.append("    biblioteca.%s.restype = ctypes.c_int32" % e.nome)
    return "\n".join(s) + "\n"


PY_DICA = {"T": "Texto", "D": "Buffer", "C": "Caractere", "N": "int", "U": "int", "B": "int"}

# The amount parameters, by the field each fills. The field's encoding says how
# a number becomes its text; the decimals a digit field holds without a point
# are the printer's (two for money, three for the unit price of the
# three-decimal sales).
#   ("quantidade",)          two integer and two decimal digits: Decimal("2.5") -> "2,50"
#   ("digitos", width, d)    digits, d decimals implied:   Decimal("2.5"), d=2 -> "250"
#   ("virgula", width, d)    digits and the comma:         Decimal("2.5"), d=2 -> "2,50"
#   ("conforme", p, ((chars, form), ...))  the form chosen by the character parameter p
#   ("casas", p, width)      digits, as many decimals as the digit parameter p says
_QTD = ("quantidade",)
_DINHEIRO = ("digitos", 12, 2)
_VENDA = {"quantidade": _QTD, "valor1": ("digitos", 9, 2), "valor2": ("virgula", 5, 2)}
MONTANTES_PY = {
    "Desc1Lin6Dig": _VENDA, "Desc2Lin6Dig": _VENDA, "Desc3Lin6Dig": _VENDA,
    "Desc1Lin13Dig": _VENDA, "Desc2Lin13Dig": _VENDA, "Desc3Lin13Dig": _VENDA,
    "DescPreUn3d": {"quantidade": _QTD, "valor1": ("digitos", 9, 3), "valor2": ("virgula", 6, 2)},
    "DescPreUn3dF53": {"quantidade": _QTD, "valor1": ("digitos", 10, 3), "valor2": ("virgula", 8, 2)},
    "DescEstendida": {"quantidade": ("conforme", "seletor", (("01", _QTD), ("23", ("digitos", 9, 3)))),
                      "valor1": ("casas", "digito", 10), "valor2": ("digitos", 8, 2)},
    "Totaliza": {"valor": ("conforme", "opcao", (("024", _QTD), ("135", _DINHEIRO)))},
    "DescFormPag": {"valor": _DINHEIRO},
    "AbreCNFV": {"valor": _DINHEIRO},
    "AbreCNFNV": {"campoOpcao": ("conforme", "opcao", (("02", _QTD), ("13", _DINHEIRO))), "valor": _DINHEIRO},
    "Estorno": {"valor": _DINHEIRO},
    "ChqValor": {"valor": _DINHEIRO},
    "CargaAliquota": {"taxa": _QTD},
}

# The parameter that chooses what the exchange collects.
MODO = "ModoResposta"


def MontantesPython(e):
    """{parameter name: form} of an export (a twin has its command's)."""
    formas = MONTANTES_PY.get((e.gemeo_de or e.nome)[len("VEL_"):], {})
    for nome, forma in formas.items():
        if nome not in e.parametros:
            Falha("%s has no parameter %s for its amount" % (e.nome, nome))
        if forma[0] in ("conforme", "casas") and forma[1] not in e.parametros:
            Falha("%s has no parameter %s to choose %s's form" % (e.nome, forma[1], nome))
    return dict(formas)


def DicaPython(e, nome, k):
    if nome == MODO:
        return "Modo"
    if nome in MontantesPython(e):
        return "Montante"
    return PY_DICA[k]


def AsciiPython(texto):
    texto = texto.replace("\\", "\\\\").replace('"""', '\\"""')
    return "".join(ch if ord(ch) < 0x80 else "\\u%04x" % ord(ch) for ch in texto)  # the file stays ASCII


def TextoManual(caminho):
    """The manual page as a docstring: the summary, the C declaration, the
    parameters, the frame it sends, the result and the errors, in plain text."""
    with open(caminho, encoding="utf-8") as f:
        linhas = f.read().splitlines()
    secoes, atual = {}, None
    for linha in linhas:
        if linha.startswith("## "):
            atual = linha[3:].strip()
            secoes[atual] = []
        elif atual:
            secoes[atual].append(linha)

    def Limpa(texto):
        texto = re.sub(r"\[([^\]]+)\]\([^)]*\)", r"\1", texto)   # a link: its text
        # Code marks go, but a mark around punctuation alone keeps it visible: ','.
        texto = re.sub(r"`([^`]*)`", lambda m: "'%s'" % m.group(1) if re.fullmatch(r"[^\w\s'\"]+", m.group(1))
                       else m.group(1), texto)
        return "\n".join(l.rstrip() for l in texto.strip("\n").splitlines()).strip()

    nome = Limpa(" ".join(secoes.get("NAME", []))).split(" - ", 1)
    resumo = nome[1] if len(nome) == 2 else nome[0]
    sinopse = [l for l in secoes.get("SYNOPSIS", []) if l.strip() and not l.startswith(("```", "#include"))]
    partes = [resumo[:1].upper() + resumo[1:] + ".", "C: " + " ".join(l.strip() for l in sinopse).rstrip(";")]
    descricao = []
    for linha in secoes.get("DESCRIPTION", []):
        if linha.startswith("### "):
            titulo = linha[4:].strip()
            descricao += [titulo, "-" * len(titulo)]
        else:
            descricao.append(linha)
    for titulo, texto in (("Parameters and frame", "\n".join(descricao)),
                          ("Returns", "\n".join(secoes.get("RETURN VALUE", []))),
                          ("Errors", "\n".join(secoes.get("ERRORS", [])))):
        texto = Limpa(texto)
        if texto:
            partes.append(titulo + "\n" + "=" * len(titulo) + "\n" + texto)
    veja = Limpa(" ".join(secoes.get("SEE ALSO", [])))
    if veja:
        partes.append("See also: " + veja)
    return "\n\n".join(partes)


def FormaPython(forma):
    """A form of MONTANTES_PY in words, for the help."""
    tipo = forma[0]
    if tipo == "quantidade":
        return "below 100, at most 2 decimals, as two integer and two decimal digits (Decimal('2.5') -> '2,50')"
    if tipo == "digitos":
        exemplo = "%d" % (25 * 10 ** (forma[2] - 1))
        return ("at most %d decimals, as its digits with the decimals implied, at most %d of them "
                "(Decimal('2.5') -> '%s')" % (forma[2], forma[1], exemplo))
    if tipo == "virgula":
        return ("at most %d decimals, with the comma, at most %d characters (Decimal('2.5') -> '2,%s')"
                % (forma[2], forma[1], "5".ljust(forma[2], "0")))
    if tipo == "casas":
        return ("as many decimals at most as %s says, as its digits with the decimals implied, at most %d of them"
                % (forma[1], forma[2]))
    return "; ".join("%s %s: %s" % (forma[1], " or ".join(repr(c) for c in caracteres), FormaPython(f))
                     for caracteres, f in forma[2])


def NotaPython(e):
    """What the Python method takes beyond the C types."""
    linhas = []
    if MODO in e.parametros:
        linhas.append("ModoResposta: '0', '1', '2' (one character) or the int 0, 1, 2; anything else "
                      "raises ValueError before a byte is sent.")
    for nome, forma in MontantesPython(e).items():
        linhas.append("%s: its text, or a decimal.Decimal or int: %s." % (nome, FormaPython(forma)))
    if not linhas:
        return ""
    return "Python\n======\n" + "\n".join(textwrap.fill(l, 78, subsequent_indent="  ") for l in linhas)


def GeraPythonMetodos(exportacoes, erros, pagina):
    s = ['"""Every export of KT772_32 as a method of kt772.Impressora, documented from', "its manual page.", "",
         "Made from src/exports/ListaExportacoes.h, include/kt772.h and docs/VEL_*.md by",
         "bindings/GeraBindings.py; do not edit.", '"""',
         "from ._chamada import Buffer, Caractere, Modo, Montante, Texto", "", "",
         "class Metodos:",
         '    """imp.<Name>(...) calls VEL_<Name> with the printer\'s port and replies."""', "",
         "    def chama(self, funcao: str, *argumentos: object) -> int:",
         "        raise NotImplementedError"]
    docs = os.path.join(RAIZ, "docs")
    for e in exportacoes:
        pagina_manual = os.path.join(docs, e.nome + ".md")
        if not os.path.exists(pagina_manual):
            Falha("%s has no manual page %s" % (e.nome, os.path.relpath(pagina_manual, RAIZ)))
        nomes = [n + "_" if keyword.iskeyword(n) else n for n in e.parametros]
        params = "".join(", %s: %s" % (n, DicaPython(e, c, k)) for n, c, k in zip(nomes, e.parametros, e.tipos))
        doc = TextoManual(pagina_manual)
        nota = NotaPython(e)
        if nota:
            doc += "\n\n" + nota
        doc = AsciiPython(doc)
        s += ["", "    def %s(self%s) -> int:" % (e.nome[len("VEL_"):], params)]
        s.append('        """' + doc.replace("\n", "\n        ").replace("\n        \n", "\n\n") + '"""')
        s.append("        return self.chama(%r%s)" % (e.nome, "".join(", " + n for n in nomes)))
    return "\n".join(s) + "\n"


def GeraPythonExportacoes(exportacoes, erros, pagina):
    s = ['"""Every export of KT772_32 as a Python function, with the header\'s comment.', "", AVISO, "",
         "Each checks and converts its arguments (texts in the printer's code page),",
         "calls the library and returns its result; -1 raises (see kt772.Kt772Erro).",
         '"""', "from ._chamada import Buffer, Caractere, Modo, Montante, Texto, chama", "", "__all__ = ["]
    s += ["    %r," % e.nome for e in exportacoes]
    s.append("]")
    for e in exportacoes:
        nomes = [n + "_" if keyword.iskeyword(n) else n for n in e.parametros]
        params = ", ".join("%s: %s" % (n, DicaPython(e, c, k)) for n, c, k in zip(nomes, e.parametros, e.tipos))
        c = "int32_t %s(%s)" % (e.nome, ", ".join("%s %s" % (TIPO_C[k], n) for n, k in zip(e.parametros, e.tipos))
                                 or "void")
        doc = (e.documentacao + "\n\n" if e.documentacao else "") + "C: " + c
        doc = doc.replace("\\", "\\\\").replace('"""', '\\"""')
        doc = "".join(ch if ord(ch) < 0x80 else "\\u%04x" % ord(ch) for ch in doc)  # the file stays ASCII
        s += ["", "", "def %s(%s) -> int:" % (e.nome, params)]
        s.append('    """' + doc.replace("\n", "\n    ").replace("\n    \n", "\n\n") + '"""')
        s.append("    return chama(%r%s)" % (e.nome, "".join(", " + n for n in nomes)))
    return "\n".join(s) + "\n"


def GeraPythonPagina(exportacoes, erros, pagina):
    s = ['"""The printer\'s code page: the tables of the "kt772" codec.', "", AVISO, '"""', "",
         "# Code point -> printer byte, beyond ASCII (which is itself).", "CODIFICA = {"]
    for c, b in sorted(pagina.codifica().items()):
        s.append("    0x%04X: 0x%02X,  # %s" % (c, b, unicodedata.name(chr(c)).lower()))
    s += ["}", "", "# Printer byte -> the character it prints; U+FFFE where none is known.", "DECODIFICA = ("]
    for linha in range(0, 256, 16):
        s.append('    "%s"' % "".join("\\u%04x" % (pagina.decodifica(b) if pagina.decodifica(b) is not None
                                                      else 0xFFFE) for b in range(linha, linha + 16)))
    s += [")", "", "# A letter the printer lacks -> its letters without accents.", "SEM_ACENTO = {"]
    for c, letras in pagina.sem_acento:
        s.append("    0x%04X: %r,  # %s" % (c, letras, unicodedata.name(chr(c)).lower()))
    s.append("}")
    return "\n".join(s) + "\n"


# ---- Free Pascal / Delphi ----------------------------------------------------

PAS_TIPO = {"T": "PAnsiChar", "D": "PAnsiChar", "C": "AnsiChar", "N": "Integer", "U": "Cardinal", "B": "Integer"}
PAS_CONVENCAO = "{$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}"


PAS_INTERFACE = r'''
type
  { What becomes of a character the printer has no byte for. }
  TKt772Substituicao = (ksRecusa, ksSemAcento, ksInterrogacao);
  EKt772Texto = class(Exception);

{ Text in the printer's code page, for the PAnsiChar arguments: ASCII as it
  is, the accented letters of the printer's accent table as their bytes
  0xA0-0xDF. A character the printer lacks raises EKt772Texto, or with
  ksSemAcento becomes its letter without the accent (n-tilde as n, sharp s as
  ss; '?' for anything else), or with ksInterrogacao '?'. An AnsiString you
  build yourself goes as its bytes (the raw path). }
function ParaImpressora(const texto: UnicodeString; substituicao: TKt772Substituicao = ksRecusa): AnsiString;
{ Reply bytes as text with the same table; U+FFFD for a byte without a character. }
function DeImpressora(const bytes: RawByteString): UnicodeString;
'''

PAS_IMPLEMENTACAO = r'''
const
  { The Latin-1 character printer byte $A0 + k prints. }
  Kt772Acentos: array[0..63] of Byte = (
@ACENTOS@);
  { Letters the printer lacks, and their letters without accents. }
  Kt772SemAcentoLetras: array[0..@N@] of Word = (
@LETRAS@);
  Kt772SemAcentoTextos: array[0..@N@] of AnsiString = (
@TEXTOS@);

function Kt772ByteDe(c: Word): Integer;
var
  k: Integer;
begin
  Result := -1;
  if c < $80 then
    Result := c
  else
    for k := 0 to High(Kt772Acentos) do
      if (Kt772Acentos[k] >= $80) and (Kt772Acentos[k] = c) then
        Result := $A0 + k;
end;

function ParaImpressora(const texto: UnicodeString; substituicao: TKt772Substituicao): AnsiString;
var
  i, b, k: Integer;
  c: Word;
  r: AnsiString;
begin
  Result := '';
  i := 1;
  while i <= Length(texto) do
  begin
    c := Ord(texto[i]);
    b := Kt772ByteDe(c);
    if b >= 0 then
      Result := Result + AnsiChar(b)
    else
    begin
      if substituicao = ksRecusa then
        raise EKt772Texto.CreateFmt('U+%.4X at %d has no printer byte', [c, i]);
      if (c >= $D800) and (c <= $DBFF) and (i < Length(texto)) then
        Inc(i);  { one '?' for a character outside the BMP }
      r := '?';
      if substituicao = ksSemAcento then
        for k := 0 to High(Kt772SemAcentoLetras) do
          if Kt772SemAcentoLetras[k] = c then
            r := Kt772SemAcentoTextos[k];
      Result := Result + r;
    end;
    Inc(i);
  end;
end;

function DeImpressora(const bytes: RawByteString): UnicodeString;
var
  i: Integer;
  b: Byte;
begin
  SetLength(Result, Length(bytes));
  for i := 1 to Length(bytes) do
  begin
    b := Ord(bytes[i]);
    if b < $80 then
      Result[i] := WideChar(b)
    else if (b >= $A0) and (b <= $DF) then
      Result[i] := WideChar(Kt772Acentos[b - $A0])
    else
      Result[i] := WideChar($FFFD);
  end;
end;

procedure Kt772Confere(contagem, tamanho: Int64; const nome: string);
begin
  if (contagem < 0) or (contagem > tamanho) then
    raise ERangeError.CreateFmt('%s: count %d for %d bytes', [nome, contagem, tamanho]);
end;
'''


def PasChecada(e):
    """The checked form of an export with a count: arrays instead of pointers."""
    params, chamada = [], []
    contados = {alvo: cont for cont, alvo in e.contagens.items()}
    for i, (n, k) in enumerate(zip(e.parametros, e.tipos)):
        n = NomeSeguro(n, RESERVADAS_PASCAL, "a")
        if i in contados and k == "T":
            params.append("const %s: AnsiString" % n)
            chamada.append("PAnsiChar(%s)" % n)
        elif i in contados:
            params.append("var %s: array of AnsiChar" % n)
            chamada.append("PAnsiChar(@%s[0])" % n)
        else:
            params.append("%s: %s" % (n, PAS_TIPO[k]))
            chamada.append(n)
    cabeca = "function Kt772%s(%s): Integer;" % (e.nome[4:], "; ".join(params))
    corpo = [cabeca, "begin"]
    for alvo, cont in contados.items():
        n = NomeSeguro(e.parametros[alvo], RESERVADAS_PASCAL, "a")
        corpo.append("  Kt772Confere(%s, Length(%s), '%s');" % (NomeSeguro(e.parametros[cont], RESERVADAS_PASCAL, "a"),
                                                              n, e.nome))
        if e.tipos[alvo] == "D":
            corpo.append("  if Length(%s) = 0 then" % n)
            corpo.append("    Exit(%s(nil%s));" % (e.nome, "".join(", " + c for c in chamada[1:])))
    corpo += ["  Result := %s(%s);" % (e.nome, ", ".join(chamada)), "end;"]
    return cabeca, corpo


def GeraPascal(exportacoes, erros, pagina):
    s = [
        "{ kt772.pas - the exports of KT772_32 for Free Pascal and Delphi.",
        "  " + AVISO,
        "",
        "  Texts are PAnsiChar (NUL-terminated bytes): ParaImpressora gives the",
        "  bytes of a text in the printer's code page. A buffer that the library",
        "  writes is PAnsiChar too: pass memory of the size you give, or use the",
        "  checked forms Kt772Resposta, Kt772Envia, Kt772ChqCarregaBancos, which take",
        "  arrays and refuse a count past their end (ERangeError). Characters are",
        "  AnsiChar; Integer and Cardinal are 32 bits in Delphi and in Free Pascal's",
        "  Delphi mode. stdcall on Windows, cdecl elsewhere. Delphi 2009 or later",
        "  (UnicodeString). }",
        "unit kt772;",
        "",
        "{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}",
        "",
        "interface",
        "",
        "uses",
        "  SysUtils;",
        "",
        "const",
        "  {$IFDEF MSWINDOWS}",
        "  KT772_DLL = 'KT772_32.dll';",
        "  {$ELSE}",
        "  KT772_DLL = 'KT772_32';  { libKT772_32.so }",
        "  {$ENDIF}",
        "",
        "  { Error codes left in the register that VEL_Erro reads. }",
    ]
    largura = max(len(n) for n, _, _ in erros)
    for nome, valor, descricao in erros:
        s.append("  %s = $%08X;%s" % (nome.ljust(largura), valor, "  { %s }" % descricao if descricao else ""))
    s.append("")
    for e in exportacoes:
        params = "; ".join("%s: %s" % (NomeSeguro(n, RESERVADAS_PASCAL, "a"), PAS_TIPO[k])
                           for n, k in zip(e.parametros, e.tipos))
        lista = "(%s)" % params if params else ""
        s.append("function %s%s: Integer; %s; external KT772_DLL name '%s';"
                 % (e.nome, lista, PAS_CONVENCAO, e.nome))
    s += PAS_INTERFACE.rstrip("\n").splitlines()
    checadas = [PasChecada(e) for e in exportacoes if e.contagens and not e.gemeo_de]
    s.append("{ The calls with a count, on arrays: the count may not pass the array's end. }")
    s += [c for c, _ in checadas]
    s += ["", "implementation"]
    acentos = ",\n".join("    " + ", ".join("$%02X" % v for v in pagina.acentos[i:i + 16]) for i in range(0, 64, 16))
    letras = ",\n".join("    " + ", ".join("$%04X" % c for c, _ in pagina.sem_acento[i:i + 12])
                        for i in range(0, len(pagina.sem_acento), 12))
    textos = ",\n".join("    " + ", ".join("'%s'" % l for _, l in pagina.sem_acento[i:i + 12])
                        for i in range(0, len(pagina.sem_acento), 12))
    s += PAS_IMPLEMENTACAO.replace("@ACENTOS@", acentos).replace("@LETRAS@", letras).replace("@TEXTOS@", textos) \
        .replace("@N@", str(len(pagina.sem_acento) - 1)).rstrip("\n").splitlines()
    for _, corpo in checadas:
        s.append("")
        s += corpo
    s += ["", "end."]
    return "\n".join(s) + "\n"


# ---- C# ----------------------------------------------------------------------

CS_NATIVO = {"T": "byte[]", "D": "[Out] byte[]", "C": "byte", "N": "int", "U": "uint", "B": "int"}

CS_CODIFICACAO = r'''
    // What becomes of a character the printer has no byte for.
    public enum Substituicao
    {
        Recusa,        // EncoderFallbackException
        SemAcento,     // the letter without its accent (n for n-tilde, ss for sharp s); '?' for anything else
        Interrogacao,  // '?'
    }

    // The printer's code page: ASCII is itself, the accented letters of the
    // printer's accent table go to their bytes 0xA0-0xDF and back. Decoding a
    // byte the printer prints no known character for (0x80-0x9F, 0xE0-0xFF)
    // throws DecoderFallbackException under Recusa and gives U+FFFD otherwise.
    public sealed class Kt772Encoding : Encoding
    {
        // The Latin-1 character printer byte 0xA0 + k prints.
        static readonly byte[] Acentos = {
@ACENTOS@
        };
        // Letters the printer lacks and their letters without accents.
        static readonly string SemAcentoLetras =
@LETRAS@;
        static readonly string[] SemAcentoTextos = {
@TEXTOS@
        };

        readonly Substituicao substituicao;

        public Kt772Encoding() : this(Substituicao.Recusa) { }
        public Kt772Encoding(Substituicao substituicao) { this.substituicao = substituicao; }

        public override string EncodingName { get { return "KT772 printer code page"; } }
        public override string WebName { get { return "kt772"; } }
        public override bool IsSingleByte { get { return false; } }

        // The printer byte of a character, or -1.
        public static int ByteDe(char c)
        {
            if (c < 0x80) return c;
            for (int k = 0; k < Acentos.Length; k++)
                if (Acentos[k] >= 0x80 && Acentos[k] == c) return 0xA0 + k;
            return -1;
        }

        // The character a printer byte prints, or -1.
        public static int CaractereDe(byte b)
        {
            if (b < 0x80) return b;
            if (b >= 0xA0 && b < 0xA0 + Acentos.Length) return Acentos[b - 0xA0];
            return -1;
        }

        int Codifica(char[] chars, int index, int count, byte[] bytes, int byteIndex)
        {
            int n = 0;
            for (int i = index; i < index + count; i++)
            {
                char c = chars[i];
                int b = ByteDe(c);
                if (b >= 0)
                {
                    if (bytes != null) bytes[byteIndex + n] = (byte)b;
                    n++;
                    continue;
                }
                if (substituicao == Substituicao.Recusa)
                    throw new EncoderFallbackException(string.Format(
                        "U+{0:X4} at {1} has no printer byte", (int)c, i - index));
                if (char.IsHighSurrogate(c) && i + 1 < index + count && char.IsLowSurrogate(chars[i + 1])) i++;
                int s = substituicao == Substituicao.SemAcento ? SemAcentoLetras.IndexOf(c) : -1;
                string r = s >= 0 ? SemAcentoTextos[s] : "?";
                foreach (char l in r)
                {
                    if (bytes != null) bytes[byteIndex + n] = (byte)l;
                    n++;
                }
            }
            return n;
        }

        public override int GetByteCount(char[] chars, int index, int count)
        {
            return Codifica(chars, index, count, null, 0);
        }

        public override int GetBytes(char[] chars, int charIndex, int charCount, byte[] bytes, int byteIndex)
        {
            if (bytes.Length - byteIndex < Codifica(chars, charIndex, charCount, null, 0))
                throw new ArgumentException("the byte array is too small", "bytes");
            return Codifica(chars, charIndex, charCount, bytes, byteIndex);
        }

        public override int GetCharCount(byte[] bytes, int index, int count) { return count; }

        public override int GetChars(byte[] bytes, int byteIndex, int byteCount, char[] chars, int charIndex)
        {
            if (chars.Length - charIndex < byteCount)
                throw new ArgumentException("the char array is too small", "chars");
            for (int i = 0; i < byteCount; i++)
            {
                int c = CaractereDe(bytes[byteIndex + i]);
                if (c < 0)
                {
                    if (substituicao == Substituicao.Recusa)
                        throw new DecoderFallbackException(string.Format(
                            "byte 0x{0:X2} at {1} prints no known character", bytes[byteIndex + i], i));
                    c = 0xFFFD;
                }
                chars[charIndex + i] = (char)c;
            }
            return byteCount;
        }

        public override int GetMaxByteCount(int charCount) { return 2 * charCount; }  // "ss", "AE"
        public override int GetMaxCharCount(int byteCount) { return byteCount; }
    }
'''

CS_APOIO = r'''
        // The encoding of every string argument: strings are sent in the printer's
        // code page. Set new Kt772Encoding(Substituicao.SemAcento) (or
        // Interrogacao) to replace a character the printer lacks instead of
        // refusing it. byte[] arguments are sent as they are.
        public static Encoding Codificacao = new Kt772Encoding();

        // Reply bytes as text, with the same table (U+FFFD for a byte without a character).
        public static string TextoDe(byte[] bytes, int inicio, int quantidade)
        {
            return new Kt772Encoding(Substituicao.Interrogacao).GetString(bytes, inicio, quantidade);
        }

        static byte[] ComNul(byte[] b)
        {
            var t = new byte[b.Length + 1];
            Array.Copy(b, t, b.Length);
            return t;
        }

        // A text: NUL-terminated; a NUL inside would end it early.
        static byte[] Texto(byte[] texto, string nome)
        {
            if (texto == null) return null;
            if (Array.IndexOf(texto, (byte)0) >= 0) throw new ArgumentException("a NUL inside the text", nome);
            return ComNul(texto);
        }

        static byte[] Texto(string texto, string nome)
        {
            if (texto == null) return null;
            if (texto.IndexOf('\0') >= 0) throw new ArgumentException("a NUL inside the text", nome);
            return ComNul(Codificacao.GetBytes(texto));
        }

        // A block of bytes the library reads comprimento bytes of: NUL bytes allowed.
        static byte[] Bloco(byte[] bloco, long comprimento, string nome)
        {
            int tem = bloco == null ? 0 : bloco.Length;
            if (comprimento < 0 || comprimento > tem)
                throw new ArgumentOutOfRangeException(nome, comprimento, "count outside the " + tem + " bytes passed");
            return bloco == null ? null : ComNul(bloco);
        }

        static byte[] Bloco(string bloco, long comprimento, string nome)
        {
            return Bloco(bloco == null ? null : Codificacao.GetBytes(bloco), comprimento, nome);
        }

        // A buffer the library writes tamanho bytes into (null: the block is dropped).
        static byte[] Destino(byte[] destino, long tamanho, string nome)
        {
            if (destino != null && (tamanho < 0 || tamanho > destino.Length))
                throw new ArgumentOutOfRangeException(nome, tamanho, "size outside the " + destino.Length + " bytes passed");
            return destino;
        }

        // A twin's count text as the library reads it: blanks, a sign, digits.
        static long ValorTexto(byte[] texto)
        {
            int i = 0, n = texto == null ? 0 : texto.Length;
            while (i < n && (texto[i] == ' ' || (texto[i] >= 9 && texto[i] <= 13))) i++;
            int sinal = 1;
            if (i < n && (texto[i] == '+' || texto[i] == '-')) { if (texto[i] == '-') sinal = -1; i++; }
            long v = 0;
            for (; i < n && texto[i] >= '0' && texto[i] <= '9'; i++)
                if (v <= uint.MaxValue) v = v * 10 + (texto[i] - '0');   // past 2^32 it is refused anyway
            return sinal * v;
        }
'''


def GeraCSharp(exportacoes, erros, pagina):
    s = [
        "// Kt772.cs - the exports of KT772_32 for C#.",
        "// " + AVISO,
        "//",
        "// Every export is a static method of Kt772, with two overloads where it takes",
        "// texts: string arguments are encoded in the printer's code page",
        "// (Kt772.Codificacao, a Kt772Encoding), byte[] arguments are sent as they are.",
        "// A text may not hold a NUL; a count may not pass the end of the block or",
        "// buffer it counts (ArgumentException, ArgumentOutOfRangeException). A buffer",
        "// the library writes is a byte[]. Characters are bytes: (byte)'1'.",
        "// CallingConvention.Winapi is stdcall on 32-bit Windows and the platform's own",
        "// convention elsewhere. \"KT772_32\" is KT772_32.dll on Windows (32- or 64-bit,",
        "// as the process) and libKT772_32.so on Linux. When a call returns -1 and",
        "// VEL_Erro did not change, Marshal.GetLastWin32Error() holds the system's",
        "// reason (GetLastError on Windows, errno on Mono and .NET on Linux).",
        "using System;",
        "using System.Runtime.InteropServices;",
        "using System.Text;",
        "",
        "namespace KT772_32",
        "{",
    ]
    acentos = pagina.acentos
    linhas = []
    for i in range(0, 64, 16):
        linhas.append("            " + ", ".join("0x%02X" % v for v in acentos[i:i + 16]) + ",")
    letras = ['            "%s"' % "".join("\\u%04X" % c for c, _ in pagina.sem_acento[i:i + 12])
              for i in range(0, len(pagina.sem_acento), 12)]
    textos = ["            " + " ".join('"%s",' % l for _, l in pagina.sem_acento[i:i + 12])
              for i in range(0, len(pagina.sem_acento), 12)]
    s += CS_CODIFICACAO.replace("@ACENTOS@", "\n".join(linhas)).replace("@LETRAS@", " +\n".join(letras)) \
        .replace("@TEXTOS@", "\n".join(textos)).strip("\n").splitlines()
    s += [
        "",
        "    public static class Kt772",
        "    {",
        "        public const string Biblioteca = \"KT772_32\";",
        "",
        "        // Error codes left in the register that VEL_Erro reads.",
    ]
    largura = max(len(n) for n, _, _ in erros)
    for nome, valor, descricao in erros:
        s.append("        public const int %s = 0x%08X;%s"
                 % (nome.ljust(largura), valor, "  // " + descricao if descricao else ""))
    s += CS_APOIO.rstrip("\n").splitlines()
    s += ["", "        // The library's own entry points.", "        static class Nativo", "        {"]
    for e in exportacoes:
        params = ", ".join("%s %s" % (CS_NATIVO[k], NomeSeguro(n, RESERVADAS_CSHARP, "@"))
                           for n, k in zip(e.parametros, e.tipos))
        s.append("            [DllImport(Biblioteca, EntryPoint = \"%s\", ExactSpelling = true," % e.nome)
        s.append("                       CallingConvention = CallingConvention.Winapi, SetLastError = true)]")
        s.append("            public static extern int %s(%s);" % (e.nome, params))
    s.append("        }")
    for e in exportacoes:
        nomes = [NomeSeguro(n, RESERVADAS_CSHARP, "@") for n in e.parametros]
        textos = [i for i, k in enumerate(e.tipos) if k == "T"]
        # Where the count of a block or buffer is itself a text (a twin), it is
        # encoded first and read as the library reads it.
        contados = {alvo: cont for cont, alvo in e.contagens.items()}
        corpo = []
        argumentos = []
        for i, (n, k) in enumerate(zip(nomes, e.tipos)):
            if i in contados.values() and k == "T":
                corpo.append("byte[] _%s = Texto(%s, \"%s\");" % (n.lstrip("@"), n, n.lstrip("@")))
        for i, (n, k) in enumerate(zip(nomes, e.tipos)):
            limpo = n.lstrip("@")
            if i in contados:
                c = contados[i]
                valor = ("ValorTexto(_%s)" % nomes[c].lstrip("@")) if e.tipos[c] == "T" else nomes[c]
                argumentos.append("%s(%s, %s, \"%s\")" % ("Bloco" if k == "T" else "Destino", n, valor, limpo))
            elif i in contados.values() and k == "T":
                argumentos.append("_" + limpo)
            elif k == "T":
                argumentos.append("Texto(%s, \"%s\")" % (n, limpo))
            else:
                argumentos.append(n)
        chamada = "return Nativo.%s(%s);" % (e.nome, ", ".join(argumentos))
        for tipo_texto in (["byte[]", "string"] if textos else [None]):
            tipos = {"T": tipo_texto, "D": "byte[]", "C": "byte", "N": "int", "U": "uint", "B": "int"}
            params = ", ".join("%s %s" % (tipos[k], n) for n, k in zip(nomes, e.tipos))
            s.append("")
            s.append("        public static int %s(%s)" % (e.nome, params))
            s.append("        {")
            s += ["            " + c for c in corpo + [chamada]]
            s.append("        }")
    s += ["    }", "}"]
    return "\n".join(s) + "\n"


# ---- VB6 -----------------------------------------------------------------------

VB_TIPO = {"T": "String", "D": "String", "C": "Byte", "N": "Long", "U": "Long", "B": "Long"}


VB6_CODIGO = r'''
' What becomes of a character the printer has no byte for (ParaImpressora).
Public Const KT772_RECUSA As Long = 0        ' an error (Err.Raise)
Public Const KT772_SEM_ACENTO As Long = 1    ' the letter without its accent; "?" for anything else
Public Const KT772_INTERROGACAO As Long = 2  ' "?"

' Text in the printer's code page, for the String arguments: ASCII as it is,
' the accented letters of the printer's accent table as their bytes &HA0-&HDF.
' The String returned holds those bytes as the system's ANSI code page reads
' them, so that Declare's ANSI conversion gives them back (exact on the
' single-byte code pages, 1252 among them). A String you pass without it goes
' through Declare's conversion alone (the raw path).
Public Function ParaImpressora(ByVal texto As String, Optional ByVal substituicao As Long = KT772_RECUSA) As String
    Dim bytes() As Byte, n As Long, i As Long, c As Long, b As Long, k As Long, r As String
    If Len(texto) = 0 Then Exit Function
    ReDim bytes(0 To 2 * Len(texto) - 1)
    i = 1
    Do While i <= Len(texto)
        c = AscW(Mid$(texto, i, 1)) And &HFFFF&
        b = Kt772ByteDe(c)
        If b >= 0 Then
            bytes(n) = b: n = n + 1
        Else
            If substituicao = KT772_RECUSA Then
                Err.Raise vbObjectError + 772, "KT772", "U+" & Right$("000" & Hex$(c), 4) & " at " & i & " has no printer byte"
            End If
            If c >= &HD800& And c <= &HDBFF& And i < Len(texto) Then i = i + 1
            If substituicao = KT772_SEM_ACENTO Then r = Kt772SemAcento(c) Else r = "?"
            For k = 1 To Len(r)
                bytes(n) = Asc(Mid$(r, k, 1)): n = n + 1
            Next
        End If
        i = i + 1
    Loop
    ReDim Preserve bytes(0 To n - 1)
    ParaImpressora = StrConv(bytes, vbUnicode)
End Function

' Reply bytes (the first n characters of a VEL_Resposta buffer) as text, with
' the same table; ChrW(&HFFFD) for a byte without a character.
Public Function DeImpressora(ByVal resposta As String) As String
    Dim bytes() As Byte, i As Long, b As Long, s As String
    If Len(resposta) = 0 Then Exit Function
    bytes = StrConv(resposta, vbFromUnicode)
    For i = 0 To UBound(bytes)
        b = bytes(i)
        If b < &H80& Then
            s = s & ChrW(b)
        ElseIf b >= &HA0& And b <= &HDF& Then
            s = s & ChrW(Kt772Acento(b - &HA0&))
        Else
            s = s & ChrW(&HFFFD)
        End If
    Next
    DeImpressora = s
End Function

Private Function Kt772ByteDe(ByVal c As Long) As Long
    If c < &H80& Then Kt772ByteDe = c: Exit Function
    Select Case c
@CODIFICA@
    Case Else: Kt772ByteDe = -1
    End Select
End Function

Private Function Kt772Acento(ByVal k As Long) As Long
    Kt772Acento = Choose(k + 1, _
@ACENTOS@)
End Function

Private Function Kt772SemAcento(ByVal c As Long) As String
    Select Case c
@SEM@
    Case Else: Kt772SemAcento = "?"
    End Select
End Function
'''


def GeraVB6(exportacoes, erros, pagina):
    s = [
        'Attribute VB_Name = "KT772"',
        "' KT772.bas - the exports of KT772_32 for Visual Basic 6.",
        "' " + AVISO,
        "'",
        "' Texts are ByVal As String: pass ParaImpressora(text) for text in the",
        "' printer's code page. A buffer that the library writes is ByVal As String",
        "' too: allocate it first, resposta = String$(5120, vbNullChar), and pass its",
        "' length (never more); DeImpressora(Left$(resposta, n)) reads it as text.",
        "' Characters are ByVal As Byte: Asc(\"1\"). Counts are Long (VB6 has no",
        "' unsigned type). Declare always calls with stdcall. When a call returns -1",
        "' and VEL_Erro did not change, Err.LastDllError holds the system's reason",
        "' (GetLastError: 2 no such port, 5 access denied), read right after the call.",
        "Option Explicit",
        "",
        "' Error codes left in the register that VEL_Erro reads.",
    ]
    largura = max(len(n) for n, _, _ in erros)
    for nome, valor, descricao in erros:
        s.append("Public Const %s As Long = &H%08X%s"
                 % (nome.ljust(largura), valor, "  ' " + descricao if descricao else ""))
    s.append("")
    for e in exportacoes:
        params = ", ".join("ByVal %s As %s" % (NomeSeguro(n, RESERVADAS_VB6, "a"), VB_TIPO[k])
                           for n, k in zip(e.parametros, e.tipos))
        s.append('Public Declare Function %s Lib "KT772_32.dll" (%s) As Long' % (e.nome, params))
    codifica = "\n".join("    Case &H%X&: Kt772ByteDe = &H%X&" % (c, b) for c, b in sorted(pagina.codifica().items()))
    acentos = ", _\n".join("        " + ", ".join("&H%X&" % v for v in pagina.acentos[i:i + 16]) for i in range(0, 64, 16))
    sem = "\n".join('    Case &H%X&: Kt772SemAcento = "%s"' % (c, l) for c, l in pagina.sem_acento)
    s += VB6_CODIGO.replace("@CODIFICA@", codifica).replace("@ACENTOS@", acentos).replace("@SEM@", sem) \
        .rstrip("\n").splitlines()
    return "\r\n".join(s) + "\r\n"


ARQUIVOS = [
    (os.path.join("python", "kt772", "_declaracoes.py"), GeraPython),
    (os.path.join("python", "kt772", "_exportacoes.py"), GeraPythonExportacoes),
    (os.path.join("python", "kt772", "_paginacodigo.py"), GeraPythonPagina),
    (os.path.join("python", "kt772", "_metodos.py"), GeraPythonMetodos),
    (os.path.join("pascal", "kt772.pas"), GeraPascal),
    (os.path.join("csharp", "Kt772.cs"), GeraCSharp),
    (os.path.join("vb6", "KT772.bas"), GeraVB6),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--saida", default=os.path.dirname(os.path.abspath(__file__)),
                        help="folder to write into (default: bindings/)")
    parser.add_argument("--lista", default=LISTA)
    parser.add_argument("--cabecalho", default=CABECALHO)
    parser.add_argument("--pagina", default=PAGINA)
    args = parser.parse_args()

    declaracoes, erros, documentacao = LeCabecalho(args.cabecalho)
    exportacoes = Exportacoes(LeLista(args.lista), declaracoes, documentacao)
    pagina = LePaginaCodigo(args.pagina)
    for e in exportacoes:
        for nomes in (e.parametros, [n.lower() for n in e.parametros]):
            if len(set(nomes)) != len(nomes):
                Falha("%s: two parameters share a name (Pascal and VB6 ignore case)" % e.nome)
    for relativo, gera in ARQUIVOS:
        caminho = os.path.join(args.saida, relativo)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        conteudo = gera(exportacoes, erros, pagina)
        # Rewrite only on change; newline="" keeps the CRLF of the VB6 module.
        antigo = None
        if os.path.exists(caminho):
            with open(caminho, encoding="ascii", newline="") as f:
                antigo = f.read()
        if antigo != conteudo:
            with open(caminho, "w", encoding="ascii", newline="") as f:
                f.write(conteudo)
    print("GeraBindings: %d exports, %d error codes" % (len(exportacoes), len(erros)))


if __name__ == "__main__":
    main()
