#!/usr/bin/env python3
"""Makes the bindings afresh into a temporary folder and compares them, byte
for byte, with the committed ones: a change to the export list, the header or
the generator, or a manual page docs/VEL_*.md (the Python methods' help), that
was not followed by `python3 bindings/GeraBindings.py`
fails here.

    RegeneraBindings.py RAIZ
"""
import difflib
import os
import subprocess
import sys
import tempfile

raiz = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
falhas = 0
with tempfile.TemporaryDirectory() as pasta:
    subprocess.run([sys.executable, os.path.join(raiz, "bindings", "GeraBindings.py"), "--saida", pasta], check=True)
    gerados = sorted(os.path.relpath(os.path.join(d, f), pasta) for d, _, fs in os.walk(pasta) for f in fs)
    if not gerados:
        sys.exit("the generator wrote nothing")
    for relativo in gerados:
        with open(os.path.join(pasta, relativo), "rb") as f:
            novo = f.read()
        comprometido = os.path.join(raiz, "bindings", relativo)
        if not os.path.exists(comprometido):
            print("FAIL bindings/%s is not committed" % relativo)
            falhas += 1
            continue
        with open(comprometido, "rb") as f:
            antigo = f.read()
        if antigo != novo:
            falhas += 1
            print("FAIL bindings/%s differs from what the generator makes now:" % relativo)
            sys.stdout.writelines(difflib.unified_diff(
                antigo.decode("ascii", "replace").splitlines(True), novo.decode("ascii", "replace").splitlines(True),
                "committed/" + relativo, "generated/" + relativo, n=1))
        else:
            print("ok bindings/%s" % relativo)
if falhas:
    print("Run: python3 bindings/GeraBindings.py, and commit the result (a manual page edit changes the Python methods' help).")
sys.exit(1 if falhas else 0)
