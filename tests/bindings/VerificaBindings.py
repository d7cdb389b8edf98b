#!/usr/bin/env python3
"""Reads each binding's declarations and compares them with the export list.

    VerificaBindings.py RAIZ

Every export of src/exports/ListaExportacoes.h (and every twin) must be
declared once in each binding, with the parameters of the list's kinds, in
order, and the calling convention and library of that language; no binding
may declare an export the list lacks. The KT772_ERRO_ constants must be those
of include/kt772.h. The readers here are written apart from the generator on
purpose: a binding edited by hand, or a generator that falls behind the list,
fails here.

A language's type may stand for more than one kind when the kinds share a
representation there (VB6 passes both texts and buffers ByVal As String, and
all of int32_t and uint32_t As Long); the check is then that the list's kind
is one of them.
"""
import os
import re
import sys

RAIZ = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")


def LeLista():
    esperado = {}
    for linha in open(os.path.join(RAIZ, "src", "exports", "ListaExportacoes.h"), encoding="ascii"):
        m = re.match(r'KT772_EXPORTA\((\w+), *"([A-Z]*)", *([01])\)', linha)
        if m:
            nome, tipos, gemeo = m.groups()
            esperado["VEL_" + nome] = tipos
            if gemeo == "1":
                esperado["VEL_s" + nome] = re.sub("[^D]", "T", tipos)
    return esperado


def LeErros():
    texto = open(os.path.join(RAIZ, "include", "kt772.h"), encoding="latin-1").read()
    return {n: int(v, 16) for n, v in re.findall(r"^#define\s+(KT772_ERRO_\w+)\s+0x([0-9A-Fa-f]+)", texto, re.M)}


ESPERADO = LeLista()
ERROS = LeErros()
falhas = []


def Compara(binding, declarados, tipos, erros, sobrecargas=False, erros_tambem=True):
    """declarados: [(name, [type, ...])]; tipos: type -> kinds it may stand for.
    With sobrecargas, a name may be declared again with other types (C#)."""
    vistos = {}
    for nome, parametros in declarados:
        if nome in vistos and (not sobrecargas or parametros in vistos[nome]):
            falhas.append("%s: %s declared twice" % (binding, nome))
        vistos.setdefault(nome, []).append(parametros)
    for nome in sorted(set(ESPERADO) - set(vistos)):
        falhas.append("%s: %s is missing" % (binding, nome))
    for nome in sorted(set(vistos) - set(ESPERADO)):
        falhas.append("%s: %s is not in the export list" % (binding, nome))
    for nome in sorted(set(vistos) & set(ESPERADO)):
        kinds = ESPERADO[nome]
        for parametros in vistos[nome]:
            if len(parametros) != len(kinds):
                falhas.append("%s: %s has %d parameters, the list %d (%s)"
                              % (binding, nome, len(parametros), len(kinds), kinds or "none"))
                continue
            for i, (tipo, k) in enumerate(zip(parametros, kinds)):
                if k not in tipos.get(tipo, ""):
                    falhas.append("%s: %s parameter %d is %s, the list says %s" % (binding, nome, i + 1, tipo, k))
    if erros_tambem and erros != ERROS:
        for n in sorted(set(ERROS) | set(erros)):
            if erros.get(n) != ERROS.get(n):
                falhas.append("%s: error code %s is %s, include/kt772.h has %s"
                              % (binding, n, erros.get(n), ERROS.get(n)))
    print("%s: %d exports%s" % (binding, len(vistos), ", %d error codes" % len(erros) if erros_tambem else ""))


def Le(*partes, newline=None):
    with open(os.path.join(RAIZ, "bindings", *partes), encoding="utf-8", newline=newline) as f:
        return f.read()


def Inteiro(texto):
    return int(texto.replace("$", "").replace("&H", "").replace("0x", ""), 16)


def VerificaPython():
    nome = "python/kt772/_declaracoes.py"
    texto = Le("python", "kt772", "_declaracoes.py")
    # The aliases themselves must be the ctypes types of their kinds.
    aliases = dict(re.findall(r"^(\w+) = (ctypes\.[\w.()]+)", texto, re.M))
    ctypes_kind = {"ctypes.c_char_p": "T", "ctypes.POINTER(ctypes.c_char)": "D", "ctypes.c_char": "C",
                   "ctypes.c_int32": "NB", "ctypes.c_uint32": "U"}
    tipos = {a: ctypes_kind.get(c, "") for a, c in aliases.items()}
    declarados, restypes = [], set()
    for m in re.finditer(r"^\s*biblioteca\.(VEL_\w+)\.argtypes = \(([^)]*)\)\s*$", texto, re.M):
        declarados.append((m.group(1), [t.strip() for t in m.group(2).split(",") if t.strip()]))
    for m in re.finditer(r"^\s*biblioteca\.(VEL_\w+)\.restype = ctypes\.c_int32\s*$", texto, re.M):
        restypes.add(m.group(1))
    for n in sorted(set(ESPERADO) - restypes):
        falhas.append("%s: %s has no int32 restype" % (nome, n))
    erros = {n: Inteiro(v) for n, v in re.findall(r"^(KT772_ERRO_\w+)\s*= (0x[0-9A-Fa-f]+)", texto, re.M)}
    Compara(nome, declarados, tipos, erros)
    # The loader must pick __stdcall on Windows.
    carregador = Le("python", "kt772", "_chamada.py")
    if not re.search(r'ctypes\.WinDLL if WINDOWS else ctypes\.CDLL', carregador) or \
            not re.search(r'WINDOWS = os\.name == "nt"', carregador):
        falhas.append("python/kt772/_chamada.py: the loader does not use WinDLL on Windows")


def VerificaPascal():
    nome = "pascal/kt772.pas"
    texto = Le("pascal", "kt772.pas")
    tipos = {"PAnsiChar": "TD", "AnsiChar": "C", "Integer": "NB", "Cardinal": "U"}
    declarados = []
    for linha in texto.splitlines():
        if not linha.startswith("function VEL_"):   # the unit's own helpers are not exports
            continue
        m = re.fullmatch(r"function (VEL_\w+)(?:\((.*)\))?: Integer; \{\$IFDEF MSWINDOWS\}stdcall\{\$ELSE\}cdecl"
                         r"\{\$ENDIF\}; external KT772_DLL name '(VEL_\w+)';", linha)
        if not m:
            falhas.append("%s: unreadable declaration: %s" % (nome, linha))
            continue
        if m.group(1) != m.group(3):
            falhas.append("%s: %s is bound to %s" % (nome, m.group(1), m.group(3)))
        parametros = [p.split(":")[1].strip() for p in m.group(2).split(";")] if m.group(2) else []
        declarados.append((m.group(1), parametros))
    if not re.search(r"\{\$IFDEF MSWINDOWS\}\s*KT772_DLL = 'KT772_32\.dll';\s*\{\$ELSE\}\s*KT772_DLL = 'KT772_32';",
                     texto):
        falhas.append("%s: the library is not KT772_32.dll / KT772_32" % nome)
    erros = {n: Inteiro(v) for n, v in re.findall(r"^\s*(KT772_ERRO_\w+)\s*= (\$[0-9A-Fa-f]+);", texto, re.M)}
    Compara(nome, declarados, tipos, erros)


def VerificaCSharp():
    nome = "csharp/Kt772.cs"
    texto = Le("csharp", "Kt772.cs")
    # The entry points: every text a byte[] (no marshalling may change a byte),
    # the buffer [Out] byte[], errno/GetLastError kept for the caller.
    nativos = []
    atributo = (r'\[DllImport\(Biblioteca, EntryPoint = "(VEL_\w+)", ExactSpelling = true,\s*'
                r'CallingConvention = CallingConvention\.Winapi, SetLastError = true\)\]\s*'
                r'public static extern int (VEL_\w+)\(([^)]*)\);')
    for m in re.finditer(atributo, texto):
        if m.group(1) != m.group(2):
            falhas.append("%s: %s is bound to %s" % (nome, m.group(2), m.group(1)))
        parametros = [p.strip().rsplit(" ", 1)[0] for p in m.group(3).split(",")] if m.group(3).strip() else []
        nativos.append((m.group(2), parametros))
    if len(nativos) != len(re.findall(r"static extern", texto)):
        falhas.append("%s: a declaration without the expected DllImport attribute" % nome)
    Compara(nome + " (entry points)", nativos, {"byte[]": "T", "[Out] byte[]": "D", "byte": "C", "int": "NB",
                                                "uint": "U"}, {}, sobrecargas=False, erros_tambem=False)
    # What callers call: a string and a byte[] overload wherever there are texts.
    publicos = []
    for m in re.finditer(r"^        public static int (VEL_\w+)\(([^)]*)\)\s*$", texto, re.M):
        parametros = [p.strip().rsplit(" ", 1)[0] for p in m.group(2).split(",")] if m.group(2).strip() else []
        publicos.append((m.group(1), parametros))
    for exportado, kinds in ESPERADO.items():
        formas = [p for n, p in publicos if n == exportado]
        if "T" in kinds and not any("string" in p for p in formas):
            falhas.append("%s: %s has no string overload" % (nome, exportado))
    if 'public const string Biblioteca = "KT772_32";' not in texto:
        falhas.append("%s: the library is not KT772_32" % nome)
    erros = {n: Inteiro(v) for n, v in re.findall(r"public const int (KT772_ERRO_\w+)\s*= (0x[0-9A-Fa-f]+);", texto)}
    Compara(nome, publicos, {"string": "T", "byte[]": "TD", "byte": "C", "int": "NB", "uint": "U"}, erros,
            sobrecargas=True)


def VerificaVB6():
    nome = "vb6/KT772.bas"
    texto = Le("vb6", "KT772.bas", newline="")
    if re.search(r"(?<!\r)\n", texto):
        falhas.append("%s: a line does not end in CRLF (VB6 misreads it)" % nome)
    tipos = {"String": "TD", "Byte": "C", "Long": "NUB"}
    declarados = []
    for linha in texto.splitlines():
        if not re.match(r"\s*(Public |Private )?Declare ", linha, re.I):
            continue
        m = re.fullmatch(r'Public Declare Function (VEL_\w+) Lib "KT772_32\.dll" \((.*)\) As Long', linha)
        if not m:
            falhas.append("%s: unreadable declaration: %s" % (nome, linha))
            continue
        parametros = []
        for p in filter(None, (p.strip() for p in m.group(2).split(","))):
            mp = re.fullmatch(r"ByVal \w+ As (\w+)", p)
            parametros.append(mp.group(1) if mp else p)
        declarados.append((m.group(1), parametros))
    erros = {n: Inteiro(v) for n, v in re.findall(r"Public Const (KT772_ERRO_\w+)\s*As Long = (&H[0-9A-Fa-f]+)", texto)}
    Compara(nome, declarados, tipos, erros)


for verifica in (VerificaPython, VerificaPascal, VerificaCSharp, VerificaVB6):
    verifica()
if not ESPERADO or not ERROS:
    falhas.append("could not read the export list or the error codes")
for f in falhas:
    print("FAIL " + f)
sys.exit(1 if falhas else 0)
