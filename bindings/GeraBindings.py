#!/usr/bin/env python3
"""Makes the language bindings from the one list of exports.

    python3 bindings/GeraBindings.py [--saida FOLDER]

Reads src/exports/ListaExportacoes.h (names and parameter kinds),
include/kt772.h (parameter names, comments, error codes) and the printer's
code page, tools/comum/PaginaCodigo.cpp (its accent table and its letters
without accents), and writes, under FOLDER (default: this folder):

    python/kt772/_declaracoes.py   ctypes argtypes/restype of every export
    python/kt772/_exportacoes.py   every export as a documented, typed function
    python/kt772/_paginacodigo.py  the code page's tables for the "kt772" codec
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


def GeraPythonExportacoes(exportacoes, erros, pagina):
    s = ['"""Every export of KT772_32 as a Python function, with the header\'s comment.', "", AVISO, "",
         "Each checks and converts its arguments (texts in the printer's code page),",
         "calls the library and returns its result; -1 raises (see kt772.Kt772Erro).",
         '"""', "from ._chamada import Buffer, Caractere, Texto, chama", "", "__all__ = ["]
    s += ["    %r," % e.nome for e in exportacoes]
    s.append("]")
    for e in exportacoes:
        nomes = [n + "_" if keyword.iskeyword(n) else n for n in e.parametros]
        params = ", ".join("%s: %s" % (n, PY_DICA[k]) for n, k in zip(nomes, e.tipos))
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


def GeraPascal(exportacoes, erros, pagina):
    s = [
        "{ kt772.pas - the exports of KT772_32 for Free Pascal and Delphi.",
        "  " + AVISO,
        "",
        "  Texts are PAnsiChar (NUL-terminated bytes); a buffer that the library",
        "  writes is PAnsiChar too: pass memory of the size you give. Characters",
        "  are AnsiChar; Integer and Cardinal are 32 bits in Delphi and in Free",
        "  Pascal's Delphi mode. stdcall on Windows, cdecl elsewhere. }",
        "unit kt772;",
        "",
        "{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}",
        "",
        "interface",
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
    s += ["", "implementation", "", "end."]
    return "\n".join(s) + "\n"


# ---- C# ----------------------------------------------------------------------

CS_TIPO = {"T": "string", "D": "[Out] byte[]", "C": "byte", "N": "int", "U": "uint", "B": "int"}


def GeraCSharp(exportacoes, erros, pagina):
    s = [
        "// Kt772.cs - the exports of KT772_32 for C#.",
        "// " + AVISO,
        "//",
        "// Texts are ANSI strings; a buffer that the library writes is a byte[] of",
        "// the size you pass. Characters are bytes: (byte)'1'. A block of bytes with a",
        "// count beside it (the frame of VEL_Envia, the table of VEL_ChqCarregaBancos)",
        "// may be a byte[] too: ANSI conversion would change bytes from 0x80 (on Mono",
        "// and .NET on Linux ANSI is UTF-8). CallingConvention.Winapi",
        "// is stdcall on 32-bit Windows and the platform's own convention elsewhere.",
        "// \"KT772_32\" is KT772_32.dll on Windows and libKT772_32.so on Linux.",
        "using System.Runtime.InteropServices;",
        "",
        "namespace KT772_32",
        "{",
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
    for e in exportacoes:
        params = ", ".join("%s %s" % (CS_TIPO[k], NomeSeguro(n, RESERVADAS_CSHARP, "@"))
                           for n, k in zip(e.parametros, e.tipos))
        s.append("")
        s.append("        [DllImport(Biblioteca, EntryPoint = \"%s\", ExactSpelling = true," % e.nome)
        s.append("                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]")
        s.append("        public static extern int %s(%s);" % (e.nome, params))
        if e.blocos:
            params = ", ".join("%s %s" % ("byte[]" if i in e.blocos else CS_TIPO[k],
                                          NomeSeguro(n, RESERVADAS_CSHARP, "@"))
                               for i, (n, k) in enumerate(zip(e.parametros, e.tipos)))
            s.append("")
            s.append("        [DllImport(Biblioteca, EntryPoint = \"%s\", ExactSpelling = true," % e.nome)
            s.append("                   CallingConvention = CallingConvention.Winapi, CharSet = CharSet.Ansi)]")
            s.append("        public static extern int %s(%s);" % (e.nome, params))
    s += ["    }", "}"]
    return "\n".join(s) + "\n"


# ---- VB6 -----------------------------------------------------------------------

VB_TIPO = {"T": "String", "D": "String", "C": "Byte", "N": "Long", "U": "Long", "B": "Long"}


def GeraVB6(exportacoes, erros, pagina):
    s = [
        'Attribute VB_Name = "KT772"',
        "' KT772.bas - the exports of KT772_32 for Visual Basic 6.",
        "' " + AVISO,
        "'",
        "' Texts are ByVal As String. A buffer that the library writes is ByVal As",
        "' String too: allocate it first, resposta = String$(5120, vbNullChar), and",
        "' pass its length. Characters are ByVal As Byte: Asc(\"1\"). Counts are Long",
        "' (VB6 has no unsigned type). Declare always calls with stdcall.",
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
    return "\r\n".join(s) + "\r\n"


ARQUIVOS = [
    (os.path.join("python", "kt772", "_declaracoes.py"), GeraPython),
    (os.path.join("python", "kt772", "_exportacoes.py"), GeraPythonExportacoes),
    (os.path.join("python", "kt772", "_paginacodigo.py"), GeraPythonPagina),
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
