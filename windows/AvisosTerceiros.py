#!/usr/bin/env python3
"""Writes THIRD-PARTY-NOTICES.txt of the Windows bundle: the licence of every
library linked into KT772_32.dll and the tools, from the copyright files of
the Debian packages they were built with.

    AvisosTerceiros.py SAIDA [--cli11] [--httplib LICENSE_OR_COPYRIGHT] [--winpthreads]

The DLL and every program carry the GCC runtime (libgcc, libstdc++, linked
statically) and the MinGW-w64 C runtime start-up; the tools add CLI11, and
kt772-emu.exe with its live page cpp-httplib and winpthreads.
"""
import argparse
import fnmatch
import os
import re
import sys

DOC = "/usr/share/doc"


def Le(caminho):
    with open(caminho, encoding="utf-8") as f:
        return f.read()


def Paragrafos(texto):
    return [p for p in re.split(r"\n\s*\n", texto) if p.strip()]


def Campo(paragrafo, nome):
    m = re.search(r"^%s:[ \t]*(.*(?:\n[ \t]+.*)*)" % nome, paragrafo, re.M)
    return m.group(1) if m else None


def Dep5(caminho, escolhe):
    """The Files paragraphs of a machine-readable copyright file whose files
    escolhe accepts, each followed by the text of the licences they name."""
    paragrafos = Paragrafos(Le(caminho))
    textos = {}
    for p in paragrafos:
        if Campo(p, "Files") is None and Campo(p, "License") and "\n " in p:
            textos[Campo(p, "License").splitlines()[0].strip()] = p
    saida, usadas = [], []
    for p in paragrafos:
        arquivos = Campo(p, "Files")
        if arquivos is None or not any(escolhe(a) for a in arquivos.split()):
            continue
        saida.append(p.strip())
        licenca = Campo(p, "License").splitlines()[0].strip()
        if licenca in textos and licenca not in usadas and "\n " not in p.split("License:", 1)[1]:
            usadas.append(licenca)
    saida += [textos[l].strip() for l in usadas]
    if not saida:
        sys.exit("AvisosTerceiros: nothing chosen from " + caminho)
    return "\n\n".join(saida)


def Gcc(caminho):
    """The GCC runtime's paragraph and the GCC Runtime Library Exception."""
    texto = Le(caminho)
    inicio = texto.find("The following runtime libraries are licensed")
    excecao = texto.find("GCC RUNTIME LIBRARY EXCEPTION")
    if inicio < 0 or excecao < 0:
        sys.exit("AvisosTerceiros: no runtime exception in " + caminho)
    fim = texto.find("\n\n", texto.find("\n\n", inicio) + 2)
    lista = texto[inicio:fim].strip()
    # The exception ends with its second section, "No Weakening of GCC Copyleft".
    final = "requirements of the license of GCC."
    ate = texto.find(final, excecao)
    if ate < 0:
        sys.exit("AvisosTerceiros: the runtime exception of %s has no end" % caminho)
    return lista + "\n\n" + texto[excecao:ate + len(final)].strip()


def Secao(titulo, usado, texto):
    return "=" * 78 + "\n" + titulo + "\n" + usado + "\n" + "=" * 78 + "\n\n" + texto.strip() + "\n"


def Mingw(arquivo):
    if arquivo == "*" or arquivo.startswith("mingw-w64-crt/"):
        return True
    return False


def Winpthreads(arquivo):
    return arquivo.startswith("mingw-w64-libraries/winpthreads/") and "/tests" not in arquivo


def main():
    p = argparse.ArgumentParser()
    p.add_argument("saida")
    p.add_argument("--cli11", action="store_true")
    p.add_argument("--httplib")
    p.add_argument("--winpthreads", action="store_true")
    a = p.parse_args()

    partes = [
        "Third-party notices of the KT772 bundle for Windows\n\n"
        "KT772_32.dll and the programs of bin\\ contain code of the libraries below,\n"
        "linked in when they were built with MinGW-w64 on Debian. Their licences\n"
        "follow, as Debian's packages of them state them.\n",
        Secao("GCC runtime: libgcc and libstdc++ (GPL-3+ with the GCC Runtime Library Exception)",
              "Linked statically into KT772_32.dll and every program.",
              Gcc(os.path.join(DOC, "gcc-mingw-w64-base", "copyright"))),
        Secao("MinGW-w64 runtime", "The C run-time start-up and support code of KT772_32.dll and every program.",
              Dep5(os.path.join(DOC, "mingw-w64-common", "copyright"), Mingw)),
    ]
    if a.cli11:
        partes.append(Secao("CLI11", "The command-line parser of kt772.exe and kt772-emu.exe.",
                            Le(os.path.join(DOC, "libcli11-dev", "copyright"))))
    if a.httplib:
        partes.append(Secao("cpp-httplib", "The HTTP server of kt772-emu.exe's live page.", Le(a.httplib)))
    if a.winpthreads:
        partes.append(Secao("winpthreads (MinGW-w64)", "The threads of kt772.exe and kt772-emu.exe.",
                            Dep5(os.path.join(DOC, "mingw-w64-common", "copyright"), Winpthreads)))
    texto = "\n".join(partes).replace("\r\n", "\n").replace("\n", "\r\n")   # read on Windows
    antigo = Le(a.saida) if os.path.exists(a.saida) else None
    if antigo != texto:
        with open(a.saida, "w", encoding="utf-8", newline="") as f:
            f.write(texto)


if __name__ == "__main__":
    main()
