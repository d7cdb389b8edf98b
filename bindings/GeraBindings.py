#!/usr/bin/env python3
"""Makes the language bindings from the one list of exports.

    python3 bindings/GeraBindings.py [--saida FOLDER]

Reads src/exports/ListaExportacoes.h (names and parameter kinds) and
include/kt772.h (parameter names, error codes) and writes, under FOLDER
(default: this folder):

    python/kt772/_declaracoes.py   ctypes argtypes/restype of every export
    pascal/kt772.pas               Free Pascal / Delphi unit
    csharp/Kt772.cs                C# DllImport declarations
    vb6/KT772.bas                  VB6 Declare statements (CRLF, as VB6 wants)

The kinds come from the list alone; the header only lends its parameter
names, and it must agree with the list or nothing is written.
"""
import argparse
import os
import re
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LISTA = os.path.join(RAIZ, "src", "exports", "ListaExportacoes.h")
CABECALHO = os.path.join(RAIZ, "include", "kt772.h")

AVISO = "Made from src/exports/ListaExportacoes.h and include/kt772.h by bindings/GeraBindings.py; do not edit."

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
    def __init__(self, nome, tipos, parametros, blocos):
        self.nome = nome                # VEL_...
        self.tipos = tipos              # one letter a parameter
        self.parametros = parametros    # names from the header
        self.blocos = blocos            # positions of texts that are byte blocks


def Blocos(tipos):
    # A text followed by a count is a block of bytes sent as they stand (the
    # frame of VEL_Envia, the bank table of VEL_ChqCarregaBancos), not a text.
    return [i for i in range(len(tipos) - 1) if tipos[i] == "T" and tipos[i + 1] in "UN"]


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
    with open(caminho, encoding="latin-1") as f:
        texto = f.read()
    semComentarios = re.sub(r"/\*.*?\*/", " ", texto, flags=re.S)
    declaracoes = {}
    for m in re.finditer(r"KT772_API\s+int32_t\s+KT772_CALL\s+(VEL_\w+)\s*\(([^)]*)\)\s*;", semComentarios):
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
    return declaracoes, erros


def Exportacoes(lista, declaracoes):
    """Every export, twins right after their command, checked against the header."""
    saida = []
    for nome, tipos, gemeo in lista:
        pares = [("VEL_" + nome, tipos)]
        if gemeo:
            pares.append(("VEL_s" + nome, TiposGemeo(tipos)))
        for exportado, k in pares:
            if exportado not in declaracoes:
                Falha("%s is in the list but include/kt772.h does not declare it" % exportado)
            params = declaracoes[exportado]
            esperado = [TIPO_C[c] for c in k]
            if [t for t, _ in params] != esperado:
                Falha("%s: include/kt772.h has (%s), the list says (%s)"
                      % (exportado, ", ".join(t for t, _ in params), ", ".join(esperado)))
            saida.append(Exportacao(exportado, k, [n for _, n in params], Blocos(tipos)))
    sobram = sorted(set(declaracoes) - {e.nome for e in saida})
    if sobram:
        Falha("include/kt772.h declares exports that the list lacks: " + ", ".join(sobram))
    return saida


def NomeSeguro(nome, reservadas, prefixo):
    return prefixo + nome if nome.lower() in reservadas else nome


# ---- Python ----------------------------------------------------------------

PY_TIPO = {"T": "TEXTO", "D": "BUFFER", "C": "CARACTERE", "N": "NUMERO", "U": "CONTAGEM", "B": "BYTE"}


def GeraPython(exportacoes, erros):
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


# ---- Free Pascal / Delphi ----------------------------------------------------

PAS_TIPO = {"T": "PAnsiChar", "D": "PAnsiChar", "C": "AnsiChar", "N": "Integer", "U": "Cardinal", "B": "Integer"}
PAS_CONVENCAO = "{$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}"


def GeraPascal(exportacoes, erros):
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


def GeraCSharp(exportacoes, erros):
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


def GeraVB6(exportacoes, erros):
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
    args = parser.parse_args()

    declaracoes, erros = LeCabecalho(args.cabecalho)
    exportacoes = Exportacoes(LeLista(args.lista), declaracoes)
    for e in exportacoes:
        for nomes in (e.parametros, [n.lower() for n in e.parametros]):
            if len(set(nomes)) != len(nomes):
                Falha("%s: two parameters share a name (Pascal and VB6 ignore case)" % e.nome)
    for relativo, gera in ARQUIVOS:
        caminho = os.path.join(args.saida, relativo)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        conteudo = gera(exportacoes, erros)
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
