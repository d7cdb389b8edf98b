#!/usr/bin/python3
"""The live page of kt772-emu.exe, asked for from this machine while kt772.exe
calls the printer on COM7: the state follows an X reading; a change without
the token, or with a foreign Host, is refused; with the token it arms silence
and the library's next command times out.

    PaginaViva.py URL WINE KT772.exe DIR
"""
import http.client
import json
import re
import subprocess
import sys
import time

url, wine, ferramenta, pasta = sys.argv[1:5]
m = re.fullmatch(r"http://127\.0\.0\.1:(\d+)/\?t=([0-9a-f]{32})", url)
if not m:
    sys.exit("not the page's address on 127.0.0.1 with its token: %r" % url)
porta, token = int(m.group(1)), m.group(2)
local = "127.0.0.1:%d" % porta
falhas = []


def confere(condicao, texto):
    print(("ok   " if condicao else "FAIL ") + texto, flush=True)
    if not condicao:
        falhas.append(texto)


def pedido(metodo, caminho, cabecalhos, corpo=None):
    c = http.client.HTTPConnection("127.0.0.1", porta, timeout=10)
    c.putrequest(metodo, caminho, skip_host=True)
    for k, v in cabecalhos.items():
        c.putheader(k, v)
    if corpo is not None:
        c.putheader("Content-Length", str(len(corpo)))
    c.endheaders(corpo.encode() if corpo is not None else None)
    r = c.getresponse()
    texto = r.read().decode()
    c.close()
    return r.status, texto


def estado():
    s, texto = pedido("GET", "/estado", {"Host": local})
    if s != 200:
        sys.exit("GET /estado: %d %s" % (s, texto))
    return json.loads(texto)


def armadas(quantas, prazo=5.0):
    """The armed faults once there are that many (the printer takes them up between frames)."""
    fim = time.monotonic() + prazo
    while True:
        a = estado()["falhas"]["armadas"]
        if len(a) == quantas or time.monotonic() > fim:
            return a
        time.sleep(0.05)


def kt772(*argumentos):
    r = subprocess.run([wine, ferramenta, "-p", "COM7:9600,n,8,1"] + list(argumentos), cwd=pasta,
                       capture_output=True, text=True, timeout=60)
    return r.returncode, r.stdout.replace("\r", "") + r.stderr.replace("\r", "")


s, texto = pedido("GET", "/", {"Host": local})
confere(s == 200 and 'id="bobina"' in texto, "the page is served (%d)" % s)
antes = estado()["estado"]["contadores"]["COO"]

r, saida = kt772("LeituraX", "2")   # the whole report: none of it left on the line
confere(r == 0, "an X reading through kt772.exe and the DLL (exit %d)%s" % (r, "" if r == 0 else ": " + saida))
e = estado()
confere(e["estado"]["contadores"]["COO"] == antes + 1,
        "the counters follow it: COO %d -> %d" % (antes, e["estado"]["contadores"]["COO"]))
linhas = [l for doc in e["bobina"] for l in doc["linhas"]]
confere(any("LEITURA X" in l for l in linhas) and any("PADARIA PÃO DOURADO" in l for l in linhas),
        "the tape holds the X reading under the header, accents right")
confere(any(q["tipo"] == "quadro" and q["dados"]["nome"] == "LeituraX" for q in e["quadros"]),
        "the frame list names LeituraX")

s, texto = pedido("POST", "/falhas", {"Host": local}, "silence#1")
confere(s == 403 and "token" in texto, "a fault without the token is refused (%d)" % s)
s, texto = pedido("POST", "/falhas", {"Host": "rebound.example:%d" % porta, "X-KT772-Token": token}, "silence#1")
confere(s == 403 and "Host" in texto, "a fault from a foreign Host is refused, token or not (%d)" % s)
confere(estado()["falhas"]["armadas"] == [], "the refused requests armed nothing")
s, texto = pedido("POST", "/falhas", {"Host": local, "X-KT772-Token": token}, "silence#1")
confere(s == 202 and [f["texto"] for f in armadas(1)] == ["silence#1"], "with the token, silence is armed (%d %s)" % (s, texto))

r, saida = kt772("LeVersao", "1")
confere(r == 1 and "error 0x20000004" in saida, "the next command times out (exit %d)%s" % (r, "" if r == 1 else ": " + saida))
r, saida = kt772("LeVersao", "1")
confere(r == 0 and armadas(0) == [], "once: the command after it is answered (exit %d)" % r)

if falhas:
    sys.exit("%d check(s) failed" % len(falhas))
