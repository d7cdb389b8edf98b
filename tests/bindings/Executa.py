#!/usr/bin/env python3
"""Builds one language's test program against its binding and runs it on the
library and a virtual printer.

    Executa.py --emu KT772-EMU --biblioteca LIBKT772_32.so --raiz SRC
               --trabalho DIR [--bobina-contem TEXT]... python|pascal|csharp

The virtual printer serves a new pseudo-terminal; the program finds it in
KT772_PORTA and the library in KT772_LIB (and LD_LIBRARY_PATH). After the
program passed, the printer's paper tape must hold each --bobina-contem text:
proof that the texts crossed the binding intact. Exits 77 (skipped) only when
the language's compiler or runtime is not installed.
"""
import argparse
import os
import select
import shutil
import signal
import subprocess
import sys

PULA = 77

p = argparse.ArgumentParser()
p.add_argument("--emu", required=True)
p.add_argument("--biblioteca", required=True)
p.add_argument("--raiz", required=True)
p.add_argument("--trabalho", required=True)
p.add_argument("--bobina-contem", action="append", default=[])
p.add_argument("linguagem", choices=["python", "pascal", "csharp"])
args = p.parse_args()

raiz = os.path.abspath(args.raiz)
trabalho = os.path.abspath(args.trabalho)
testes = os.path.join(raiz, "tests", "bindings")
biblioteca = os.path.abspath(args.biblioteca)
pastaBiblioteca = os.path.dirname(biblioteca)
os.makedirs(trabalho, exist_ok=True)


def Precisa(*programas):
    for programa in programas:
        if shutil.which(programa) is None:
            print("SKIP: %s is not installed (bash scripts/deps.sh installs it)" % programa)
            sys.exit(PULA)


def Compila(comando):
    print("+ " + " ".join(comando), flush=True)
    r = subprocess.run(comando, cwd=trabalho, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if r.returncode != 0:
        print(r.stdout)
        sys.exit("FAIL: the %s program does not compile" % args.linguagem)


if args.linguagem == "python":
    programa = [sys.executable, "-m", "pytest", "-v", "-p", "no:cacheprovider", "."]
    cwd = os.path.join(testes, "python")
elif args.linguagem == "pascal":
    Precisa("fpc")
    # -Fl: link with libKT772_32.so of this build; -Sew: warnings are errors.
    Compila(["fpc", "-Sew", "-vw-n-h-", "-Fu" + os.path.join(raiz, "bindings", "pascal"), "-Fl" + pastaBiblioteca,
             "-FU" + trabalho, "-FE" + trabalho, "-o" + os.path.join(trabalho, "recibo"),
             os.path.join(testes, "pascal", "recibo.pas")])
    programa = [os.path.join(trabalho, "recibo")]
    cwd = trabalho
else:
    Precisa("mcs", "mono")
    Compila(["mcs", "-warnaserror+", "-out:" + os.path.join(trabalho, "Recibo.exe"),
             os.path.join(raiz, "bindings", "csharp", "Kt772.cs"), os.path.join(testes, "csharp", "Recibo.cs")])
    programa = ["mono", os.path.join(trabalho, "Recibo.exe")]
    cwd = trabalho

bobina = os.path.join(trabalho, "bobina.txt")
if os.path.exists(bobina):
    os.remove(bobina)  # the printer appends to its tape
emu = subprocess.Popen([args.emu, "--clock", "221226103000", "--number", "0042", "--header", "LOJA DO TESTE",
                        "--tape", bobina], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
try:
    prontos, _, _ = select.select([emu.stdout], [], [], 10)
    porta = emu.stdout.readline().strip() if prontos else ""
    if not porta:
        emu.kill()
        sys.exit("FAIL: the virtual printer gave no port: " + emu.stderr.read())
    ambiente = dict(os.environ, KT772_PORTA=porta, KT772_LIB=biblioteca,
                    LD_LIBRARY_PATH=os.pathsep.join(filter(None, [pastaBiblioteca, os.environ.get("LD_LIBRARY_PATH")])),
                    PYTHONPATH=os.path.join(raiz, "bindings", "python"), PYTHONDONTWRITEBYTECODE="1")
    print("+ " + " ".join(programa) + "   (KT772_PORTA=%s)" % porta, flush=True)
    resultado = subprocess.run(programa, cwd=cwd, env=ambiente, timeout=120).returncode
finally:
    emu.send_signal(signal.SIGTERM)
    try:
        emu.wait(10)
    except subprocess.TimeoutExpired:
        emu.kill()

if resultado != 0:
    sys.exit("FAIL: the %s program exited with %d" % (args.linguagem, resultado))
with open(bobina, encoding="utf-8", errors="replace") as f:
    papel = f.read()
faltam = [t for t in args.bobina_contem if t not in papel]
if faltam:
    print(papel)
    sys.exit("FAIL: the paper tape lacks %s" % faltam)
print("ok: %s binding, the receipt is on the paper tape" % args.linguagem)
