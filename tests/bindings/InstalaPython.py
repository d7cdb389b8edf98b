#!/usr/bin/env python3
"""The Python binding as a user installs it: a wheel and `pip install` made
offline from bindings/python (Debian's setuptools, no build isolation, no
index), then used from the installed copy alone. The wheel and the sdist
carry the project's LICENSE.

    InstalaPython.py RAIZ LIBKT772_32.so
"""
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import zipfile

raiz, biblioteca = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
PIP = [sys.executable, "-m", "pip", "--disable-pip-version-check", "--no-cache-dir"]

VERIFICA = r'''
import ctypes.util, inspect, os, sys
import kt772
assert os.path.dirname(kt772.__file__).startswith(sys.argv[1]), kt772.__file__
assert sum(n.startswith("VEL_") for n in dir(kt772)) == 149
assert list(inspect.signature(kt772.VEL_AbreSerial).parameters) == ["configuracao"]
assert "Opens and configures the port" in kt772.VEL_AbreSerial.__doc__
assert "AÇÚCAR".encode("kt772") == b"A\xa6\xb7CAR"
lib = kt772.padrao()
if "KT772_LIB" not in os.environ and ctypes.util.find_library("KT772_32") is None:
    assert lib._name == os.path.join(os.path.dirname(kt772.__file__), kt772.NOME_PADRAO), lib._name
kt772.VEL_LeVersaoDLL()
b = bytearray(64)
assert b[:kt772.VEL_Resposta(b, 64)] == b"Velmor KT772 32bits V01.07"
print("ok", lib._name)
'''


def Roda(comando, **kw):
    print("+ " + " ".join(comando), flush=True)
    subprocess.run(comando, check=True, **kw)


with tempfile.TemporaryDirectory() as pasta:
    fonte = os.path.join(pasta, "fonte")   # a copy: the build leaves nothing in the tree
    shutil.copytree(os.path.join(raiz, "bindings", "python"), fonte,
                    ignore=shutil.ignore_patterns("build", "*.egg-info", "__pycache__"))
    rodas = os.path.join(pasta, "rodas")
    Roda(PIP + ["wheel", "--no-build-isolation", "--no-index", "--no-deps", "-w", rodas, fonte])
    roda = [os.path.join(rodas, f) for f in os.listdir(rodas) if f.endswith(".whl")]
    if len(roda) != 1:
        sys.exit("FAIL: no single wheel in %s" % os.listdir(rodas))
    # The sdist straight from the build backend: no package beyond setuptools.
    fontes = os.path.join(pasta, "fontes")
    Roda([sys.executable, "-c", "import sys; from setuptools import build_meta; build_meta.build_sdist(sys.argv[1])",
          fontes], cwd=fonte)
    sdist = [os.path.join(fontes, f) for f in os.listdir(fontes) if f.endswith(".tar.gz")]
    if len(sdist) != 1:
        sys.exit("FAIL: no single sdist in %s" % os.listdir(fontes))
    with open(os.path.join(raiz, "LICENSE"), "rb") as f:
        licenca = f.read()
    with zipfile.ZipFile(roda[0]) as z:
        na_roda = [n for n in z.namelist() if n.endswith(".dist-info/LICENSE")]
        licencas = [("wheel " + n, z.read(n)) for n in na_roda] or [("wheel", None)]
    with tarfile.open(sdist[0]) as t:
        membro = next((m for m in t.getmembers() if m.name.count("/") == 1 and m.name.endswith("/LICENSE")), None)
        licencas.append(("sdist", t.extractfile(membro).read() if membro else None))
    for onde, texto in licencas:
        if texto != licenca:
            sys.exit("FAIL: the %s carries %s" % (onde, "another LICENSE" if texto else "no LICENSE"))
    ambiente = {k: v for k, v in os.environ.items() if k not in ("KT772_LIB", "LD_LIBRARY_PATH", "PYTHONPATH")}
    ambiente["PYTHONDONTWRITEBYTECODE"] = "1"
    for nome, origem in (("wheel", roda[0]), ("source", fonte)):
        alvo = os.path.join(pasta, "instalado-" + nome)
        Roda(PIP + ["install", "--no-build-isolation", "--no-index", "--no-deps", "--target", alvo, origem],
             env=dict(ambiente, PIP_ROOT_USER_ACTION="ignore"))
        # Found through KT772_LIB, then beside the package.
        Roda([sys.executable, "-c", VERIFICA, alvo], cwd=pasta, env=dict(ambiente, PYTHONPATH=alvo, KT772_LIB=biblioteca))
        shutil.copy(biblioteca, os.path.join(alvo, "kt772", "libKT772_32.so"))
        Roda([sys.executable, "-c", VERIFICA, alvo], cwd=pasta, env=dict(ambiente, PYTHONPATH=alvo))
print("ok: the wheel and pip install work offline")
