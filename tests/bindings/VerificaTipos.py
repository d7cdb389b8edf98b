#!/usr/bin/env python3
"""The Python binding through a type checker (Debian's mypy):

    VerificaTipos.py RAIZ

- the package itself checks clean;
- tests/bindings/python/tipos/uso_certo.py, written as an application would,
  checks clean under --strict (the package's own insides aside);
- every line of uso_errado.py marked "# erro" is reported, and no other: the
  methods' parameters and hints are what the checker sees, so a method that
  lost them (a (*argumentos) again) fails here.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

raiz = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
pacote = os.path.join(raiz, "bindings", "python")
tipos = os.path.join(raiz, "tests", "bindings", "python", "tipos")
mypy = shutil.which("mypy")
if mypy is None:
    sys.exit("FAIL: mypy is not installed (bash scripts/deps.sh installs Debian's mypy)")
falhas = []


def Mypy(*argumentos, configuracao=""):
    with tempfile.TemporaryDirectory() as pasta:
        arquivo = os.path.join(pasta, "mypy.ini")
        with open(arquivo, "w") as f:
            f.write("[mypy]\n" + configuracao)
        r = subprocess.run([mypy, "--config-file", arquivo, "--cache-dir", os.path.join(pasta, "cache"),
                            "--no-color-output", "--no-error-summary", "--show-error-codes", *argumentos],
                           cwd=tipos, env=dict(os.environ, MYPYPATH=pacote), stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
    return r.returncode, r.stdout


codigo, saida = Mypy(os.path.join(pacote, "kt772"))
print("mypy kt772: exit %d" % codigo)
if codigo != 0:
    falhas.append("the package does not check clean:\n" + saida)

codigo, saida = Mypy("--strict", "uso_certo.py", configuracao="[mypy-kt772.*]\nignore_errors = True\n")
print("mypy --strict uso_certo.py: exit %d" % codigo)
if codigo != 0:
    falhas.append("an application's correct use does not check clean:\n" + saida)

codigo, saida = Mypy("uso_errado.py")
with open(os.path.join(tipos, "uso_errado.py"), encoding="utf-8") as f:
    marcadas = {n for n, linha in enumerate(f, 1) if "# erro" in linha}
vistas = {int(n) for n in re.findall(r"^uso_errado\.py:(\d+): error:", saida, re.M)}
print("mypy uso_errado.py: %d errors on the %d marked lines" % (len(vistas & marcadas), len(marcadas)))
for n in sorted(marcadas - vistas):
    falhas.append("uso_errado.py:%d: the mistake was not caught" % n)
for n in sorted(vistas - marcadas):
    falhas.append("uso_errado.py:%d: an error where none was marked" % n)
if not marcadas or codigo == 0:
    falhas.append("uso_errado.py checked clean:\n" + saida)
for f in falhas:
    print("FAIL " + f)
sys.exit(1 if falhas else 0)
