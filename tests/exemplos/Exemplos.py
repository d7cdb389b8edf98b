#!/usr/bin/env python3
"""Runs the examples of a page of the manual from the page's own text.

An example is a code block right after a marker line:

    <!-- example: LANG[, OLD is NEW]... -->

LANG is c, python, pascal, csharp or sh (a session typed at a shell). Each
", OLD is NEW" is a substitution the example needs to run here, and the only
change made to its text: "OLD is the virtual printer" points OLD at a new
virtual printer started for the example (a COMn name through the library's
port map, KT772_COMn; a path by putting the printer's pseudo-terminal in its
place); any other NEW replaces OLD as text. Every example runs in a new empty
folder, where `build/` is the build tree, with the build's tools first on
PATH and the library of the build.

A block after "<!-- output -->" is what the example before it prints: every
line as shown, blanks at the end of a line aside, with a line "..." standing
for any number of lines and "..." in a line for any text; the example's
substitutions apply to it too. An example passes when it exits with 0 and, if it has one,
prints its output.

    Exemplos.py --raiz SRC --construcao BUILD [--emu KT772-EMU] [--biblioteca LIB] PAGE.md
    Exemplos.py --raiz SRC --marcas

--marcas checks that every program (C with main, Python importing kt772,
Pascal, C#, VB) and every kt772 session (a block whose lines start with kt772
or kt772-emu) on the pages is an example or says why it is not run here, with
"<!-- not run: REASON -->". Exits 77 (skipped) when a page's language has no
compiler here.
"""
import argparse
import glob
import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile

PULA = 77
MARCA = re.compile(r"^<!--\s*example:\s*(\w+)\s*((?:,[^,>]*?)*)\s*-->\s*$")
NAO_RODA = re.compile(r"^<!--\s*not run:\s*\S.*-->\s*$")
SAIDA = re.compile(r"^<!--\s*output\s*-->\s*$")
LINGUAGENS = ("c", "python", "pascal", "csharp", "sh")


def paginas(raiz):
    nomes = ["README.md", os.path.join("tools", "README.md")]
    nomes += sorted(os.path.relpath(p, raiz) for p in glob.glob(os.path.join(raiz, "docs", "**", "*.md"), recursive=True))
    return nomes


def blocos(linhas):
    """(first line index, language of the fence or "", lines) of every code
    block, fenced or indented by four blanks after a blank line."""
    i = 0
    while i < len(linhas):
        l = linhas[i]
        m = re.match(r"^\s*```\s*(\w*)", l)
        if m:
            inicio, corpo = i, []
            i += 1
            while i < len(linhas) and not linhas[i].lstrip().startswith("```"):
                corpo.append(linhas[i])
                i += 1
            yield inicio, m.group(1), corpo
            i += 1
            continue
        if l.startswith("    ") and l.strip() and (i == 0 or not linhas[i - 1].strip()):
            inicio, corpo = i, []
            while i < len(linhas) and (linhas[i].startswith("    ") or not linhas[i].strip()):
                corpo.append(linhas[i][4:])
                i += 1
            while corpo and not corpo[-1].strip():
                corpo.pop()
            yield inicio, "", corpo
            continue
        i += 1


def marca_antes(linhas, inicio):
    """The marker line right before a block (blank lines between allowed), or None."""
    j = inicio - 1
    while j >= 0 and not linhas[j].strip():
        j -= 1
    return linhas[j].strip() if j >= 0 else None


def eh_exemplo(lingua, corpo):
    """Whether a block is a program or a kt772 session, which must be run."""
    texto = "\n".join(corpo)
    if lingua == "c":
        return re.search(r"\bmain\s*\(", texto) is not None
    if lingua == "python":
        return re.search(r"^\s*import kt772", texto, re.M) is not None
    if lingua == "pascal":
        return re.search(r"^\s*program\s", texto, re.M) is not None
    if lingua == "csharp":
        return "Main(" in texto
    if lingua in ("vb", "vba", "vb6"):
        return True
    return any(re.match(r"^(\$\s+)?(build/tools/)?kt772(-emu)?(\.exe)?(\s|$)", l.strip()) for l in corpo)


def verifica_marcas(raiz):
    faltas = []
    for nome in paginas(raiz):
        with open(os.path.join(raiz, nome), encoding="utf-8") as f:
            linhas = f.read().splitlines()
        for inicio, lingua, corpo in blocos(linhas):
            marca = marca_antes(linhas, inicio)
            if marca and (MARCA.match(marca) or NAO_RODA.match(marca) or SAIDA.match(marca)):
                continue
            if eh_exemplo(lingua, corpo):
                faltas.append("%s:%d: a program or kt772 session without \"<!-- example: LANG -->\" "
                              "or \"<!-- not run: REASON -->\" before it" % (nome, inicio + 1))
    for f in faltas:
        print(f)
    if faltas:
        sys.exit("FAIL: %d example(s) the tests do not run (tests/exemplos/Exemplos.py says how to mark them)"
                 % len(faltas))
    print("ok: every program and kt772 session of the pages is run or says why not")


def exemplos(caminho):
    """(line, language, substitutions, code, expected output or None) of each example."""
    with open(caminho, encoding="utf-8") as f:
        linhas = f.read().splitlines()
    todos = list(blocos(linhas))
    achados = []
    for k, (inicio, _, corpo) in enumerate(todos):
        marca = marca_antes(linhas, inicio)
        m = MARCA.match(marca or "")
        if not m:
            continue
        lingua = m.group(1)
        if lingua not in LINGUAGENS:
            sys.exit("FAIL: %s:%d: example of an unknown language %s" % (caminho, inicio, lingua))
        trocas = []
        for parte in filter(None, (p.strip() for p in m.group(2).split(","))):
            t = re.match(r"^(\S+) is (.+)$", parte)
            if not t:
                sys.exit("FAIL: %s:%d: \"%s\" is no \"OLD is NEW\"" % (caminho, inicio, parte))
            trocas.append((t.group(1), t.group(2).strip()))
        saida = None
        if k + 1 < len(todos) and SAIDA.match(marca_antes(linhas, todos[k + 1][0]) or ""):
            saida = todos[k + 1][2]
        achados.append((inicio + 1, lingua, trocas, corpo, saida))
    return achados


def linha_casa(esperada, obtida):
    """"..." inside a line stands for any text."""
    if "..." not in esperada:
        return esperada == obtida
    padrao = ".*".join(re.escape(p) for p in esperada.split("..."))
    return re.fullmatch(padrao, obtida) is not None


def confere(esperado, obtido):
    """Whether obtido's lines match esperado's, a line "..." standing for any
    number of lines and "..." in a line for any text."""
    e = [l.rstrip() for l in esperado]
    o = [l.rstrip() for l in obtido]
    while o and not o[-1]:
        o.pop()

    def casa(i, j):
        if i == len(e):
            return j == len(o)
        if e[i] == "...":
            return any(casa(i + 1, k) for k in range(j, len(o) + 1))
        return j < len(o) and linha_casa(e[i], o[j]) and casa(i + 1, j + 1)
    return casa(0, 0)


class Impressora:
    """A new virtual printer on its own pseudo-terminal, stopped at the end."""

    def __init__(self, emu, pasta):
        self.fita = os.path.join(pasta, "virtual-printer-tape.txt")
        self.processo = subprocess.Popen([emu, "--tape", self.fita], stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, text=True)
        prontos, _, _ = select.select([self.processo.stdout], [], [], 10)
        self.porta = self.processo.stdout.readline().strip() if prontos else ""
        if not self.porta:
            self.para()
            sys.exit("FAIL: the virtual printer gave no pseudo-terminal")

    def para(self):
        self.processo.send_signal(signal.SIGTERM)
        try:
            self.processo.wait(10)
        except subprocess.TimeoutExpired:
            self.processo.kill()


def precisa(*programas):
    for p in programas:
        if shutil.which(p) is None:
            print("SKIP: %s is not installed (bash scripts/deps.sh installs it)" % p)
            sys.exit(PULA)


def roda(comando, pasta, ambiente, entrada=None, tempo=120):
    r = subprocess.run(comando, cwd=pasta, env=ambiente, input=entrada, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True, timeout=tempo, start_new_session=True)
    return r.returncode, r.stdout


def sessao(corpo, pasta, ambiente):
    """A shell session, one line at a time as typed: after a line that starts
    a program in the background with --link PATH, the next waits for PATH
    (a person typing is slower than the printer starting). Every process it
    started is stopped at the end."""
    script = ["set -e", "trap 'kill $(jobs -p) 2>/dev/null || true' EXIT"]
    for l in corpo:
        script.append(l)
        m = re.search(r"--link\s+(\S+)", l)
        if l.rstrip().endswith("&") and m:
            script.append("for i in $(seq 200); do [ -e %s ] && break; sleep 0.05; done" % shlex.quote(m.group(1)))
    caminho = os.path.join(pasta, "session.sh")
    with open(caminho, "w") as f:
        f.write("\n".join(script) + "\n")
    return roda(["bash", caminho], pasta, ambiente)


def executa(args, linha, lingua, trocas, corpo, saida):
    raiz, construcao = os.path.abspath(args.raiz), os.path.abspath(args.construcao)
    biblioteca = os.path.abspath(args.biblioteca or os.path.join(construcao, "libKT772_32.so"))
    pastaBiblioteca = os.path.dirname(biblioteca)
    pasta = tempfile.mkdtemp(prefix="kt772-example-")
    os.symlink(construcao, os.path.join(pasta, "build"))
    ambiente = dict(os.environ)
    for k in [k for k in ambiente if k.startswith("KT772_")]:
        del ambiente[k]   # the example's settings are the page's, not the caller's
    ambiente.update(PATH=os.pathsep.join([os.path.join(construcao, "tools"), os.environ.get("PATH", "")]),
                    LD_LIBRARY_PATH=os.pathsep.join(filter(None, [pastaBiblioteca, os.environ.get("LD_LIBRARY_PATH")])),
                    KT772_LIB=biblioteca, PYTHONPATH=os.path.join(raiz, "bindings", "python"),
                    PYTHONDONTWRITEBYTECODE="1")
    texto = "\n".join(corpo) + "\n"
    impressoras = []
    try:
        for velho, novo in trocas:
            if novo == "the virtual printer":
                imp = Impressora(args.emu or os.path.join(construcao, "tools", "kt772-emu"), pasta)
                impressoras.append(imp)
                if re.match(r"^COM\d+$", velho, re.I):
                    ambiente["KT772_" + velho.upper()] = imp.porta
                else:
                    texto = texto.replace(velho, imp.porta)
                    saida = saida and [l.replace(velho, imp.porta) for l in saida]
            else:
                texto = texto.replace(velho, novo)
                saida = saida and [l.replace(velho, novo) for l in saida]
        if lingua == "c":
            fonte = os.path.join(pasta, "example.c")
            with open(fonte, "w", encoding="utf-8") as f:
                f.write(texto)
            r, s = roda([os.environ.get("CC", "cc"), "-std=c99", "-Wall", "-Wextra", "-Werror", "-I",
                         os.path.join(raiz, "include"), fonte, "-o", "example", "-L", pastaBiblioteca, "-lKT772_32",
                         "-Wl,-rpath," + pastaBiblioteca], pasta, ambiente)
            comando = ["./example"] if r == 0 else None
        elif lingua == "python":
            with open(os.path.join(pasta, "example.py"), "w", encoding="utf-8") as f:
                f.write(texto)
            r, s, comando = 0, "", [sys.executable, "example.py"]
        elif lingua == "pascal":
            precisa("fpc")
            with open(os.path.join(pasta, "example.pas"), "w", encoding="utf-8") as f:
                f.write(texto)
            r, s = roda(["fpc", "-vw-n-h-", "-Fu" + os.path.join(raiz, "bindings", "pascal"), "-Fl" + pastaBiblioteca,
                         "-FU" + pasta, "-oexample", "example.pas"], pasta, ambiente)
            comando = ["./example"] if r == 0 else None
        elif lingua == "csharp":
            precisa("mcs", "mono")
            with open(os.path.join(pasta, "Example.cs"), "w", encoding="utf-8") as f:
                f.write(texto)
            r, s = roda(["mcs", "-out:Example.exe", os.path.join(raiz, "bindings", "csharp", "Kt772.cs"), "Example.cs"],
                        pasta, ambiente)
            comando = ["mono", "Example.exe"] if r == 0 else None
        else:
            r, s, comando = 0, "", None
        if lingua != "sh" and comando is None:
            print(texto)
            print(s)
            return "line %d: the %s example does not compile" % (linha, lingua)
        if lingua == "sh":
            r, s = sessao(texto.splitlines(), pasta, ambiente)
        else:
            r, s = roda(comando, pasta, ambiente)
    finally:
        for imp in impressoras:
            imp.para()
    print("---- line %d, %s: what it printed (exit status %d)" % (linha, lingua, r))
    print(s)
    falha = None
    if r != 0:
        falha = "line %d: the %s example exits with %d" % (linha, lingua, r)
    elif saida is not None and not confere(saida, s.splitlines()):
        print("---- what the page says it prints")
        print("\n".join(saida))
        falha = "line %d: the %s example does not print what the page shows" % (linha, lingua)
    if falha is None:
        shutil.rmtree(pasta, ignore_errors=True)
    else:
        falha += " (its folder: %s)" % pasta
    return falha


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--raiz", required=True)
    p.add_argument("--construcao")
    p.add_argument("--emu")
    p.add_argument("--biblioteca")
    p.add_argument("--marcas", action="store_true")
    p.add_argument("pagina", nargs="?")
    args = p.parse_args()
    if args.marcas:
        verifica_marcas(args.raiz)
        return
    if not args.pagina or not args.construcao:
        p.error("give --construcao and a page, or --marcas")
    achados = exemplos(os.path.join(args.raiz, args.pagina))
    if not achados:
        sys.exit("FAIL: %s has no example" % args.pagina)
    falhas = [f for f in (executa(args, *e) for e in achados) if f]
    for f in falhas:
        print("FAIL: %s: %s" % (args.pagina, f))
    if falhas:
        sys.exit(1)
    print("ok: the %d example(s) of %s run and print what the page shows" % (len(achados), args.pagina))


if __name__ == "__main__":
    main()
