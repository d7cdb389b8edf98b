#!/usr/bin/python3
"""How much load the live page (kt772-emu --http) holds while /estado still
answers: event-stream clients opened at once, slow clients that trickle a
header line at a time (and connect again when cut), idle clients that send
nothing. Loopback only, every client bounded in number and time.

    bench/carga_pagina.py [KT772_EMU]      (default: build/tools/kt772-emu)

Prints one row per load: how many streams got 200 and 503, how long a slow or
idle client was kept, and the slowest and median /estado answers seen while
the load held (polled every 100 ms, each with a 5 s limit).
"""
import os
import re
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

EMULADOR = sys.argv[1] if len(sys.argv) > 1 else "build/tools/kt772-emu"
DURACAO = 6.0          # s each load is held
LIMITE_ESTADO = 5.0    # s an /estado may take before it counts as unanswered


def inicia():
    pasta = tempfile.mkdtemp(prefix="kt772-carga.")
    erros = open(os.path.join(pasta, "erros"), "w+")
    p = subprocess.Popen([EMULADOR, "--link", os.path.join(pasta, "kt"), "--http", "127.0.0.1:0"],
                         stdout=subprocess.DEVNULL, stderr=erros)
    for _ in range(200):
        erros.seek(0)
        m = re.search(r"the live page: http://127\.0\.0\.1:(\d+)/", erros.read())
        if m:
            return p, int(m.group(1))
        time.sleep(0.05)
    p.kill()
    sys.exit("kt772-emu did not print the page's address")


def pedido_texto(porta, caminho, extra=""):
    return ("GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n%s\r\n" % (caminho, porta, extra)).encode()


def estado(porta):
    """Seconds /estado took, or None past LIMITE_ESTADO."""
    inicio = time.monotonic()
    try:
        with socket.create_connection(("127.0.0.1", porta), timeout=LIMITE_ESTADO) as s:
            s.sendall(pedido_texto(porta, "/estado", "Connection: close\r\n"))
            dados = b""
            while True:
                b = s.recv(65536)
                if not b:
                    break
                dados += b
        if not dados.startswith(b"HTTP/1.1 200"):
            return None
        return time.monotonic() - inicio
    except OSError:
        return None


def mede_estado(porta, parar):
    tempos, sem_resposta = [], 0
    while not parar.is_set():
        t = estado(porta)
        if t is None:
            sem_resposta += 1
        else:
            tempos.append(t)
        time.sleep(0.1)
    return tempos, sem_resposta


def cliente_lento(porta, parar, vidas, intervalo):
    """A header line every intervalo s; connects again when the server cuts it."""
    while not parar.is_set():
        inicio = time.monotonic()
        try:
            with socket.create_connection(("127.0.0.1", porta), timeout=2) as s:
                s.sendall(b"GET /estado HTTP/1.1\r\n")
                while not parar.is_set():
                    time.sleep(intervalo)
                    s.sendall(b"X-Lento: 1\r\n")
        except OSError:
            pass
        vidas.append(time.monotonic() - inicio)


def cliente_ocioso(porta, parar, vidas):
    """Connects and sends nothing; connects again when closed."""
    while not parar.is_set():
        inicio = time.monotonic()
        try:
            with socket.create_connection(("127.0.0.1", porta), timeout=10) as s:
                while not parar.is_set():
                    if not s.recv(1):
                        break
        except OSError:
            pass
        vidas.append(time.monotonic() - inicio)


def fluxo(porta, resultados, soquetes):
    """One event stream: its status line; the socket is kept open."""
    try:
        s = socket.create_connection(("127.0.0.1", porta), timeout=10)
        s.sendall(pedido_texto(porta, "/eventos"))
        linha = s.recv(64).split(b"\r\n")[0]
        resultados.append(linha.split(b" ")[1].decode() if linha else "closed")
        soquetes.append(s)
    except OSError:
        resultados.append("none")


def carga(porta, fluxos=0, lentos=0, ociosos=0, intervalo=0.5):
    parar = threading.Event()
    resultados, soquetes, vidas_lentos, vidas_ociosos = [], [], [], []
    linhas = [threading.Thread(target=fluxo, args=(porta, resultados, soquetes)) for _ in range(fluxos)]
    linhas += [threading.Thread(target=cliente_lento, args=(porta, parar, vidas_lentos, intervalo)) for _ in range(lentos)]
    linhas += [threading.Thread(target=cliente_ocioso, args=(porta, parar, vidas_ociosos)) for _ in range(ociosos)]
    for t in linhas:
        t.start()
    time.sleep(0.5)
    medido = {}
    medidor = threading.Thread(target=lambda: medido.update(r=mede_estado(porta, parar)))
    medidor.start()
    time.sleep(DURACAO)
    parar.set()
    medidor.join()
    for t in linhas:
        t.join(15)
    for s in soquetes:
        s.close()
    tempos, sem = medido["r"]
    return {
        "200": resultados.count("200"), "503": resultados.count("503"),
        "outros": len(resultados) - resultados.count("200") - resultados.count("503"),
        "lento": max(vidas_lentos) if vidas_lentos else None,
        "ocioso": max(vidas_ociosos) if vidas_ociosos else None,
        "max": max(tempos) if tempos else None, "mediana": statistics.median(tempos) if tempos else None,
        "sem": sem, "n": len(tempos) + sem,
    }


def ms(x):
    return "-" if x is None else "%.0f ms" % (x * 1000)


def s(x):
    return "-" if x is None else "%.1f s" % x


def main():
    cargas = [
        dict(fluxos=4), dict(fluxos=8), dict(fluxos=100),
        dict(lentos=12), dict(lentos=24), dict(lentos=31), dict(lentos=40), dict(lentos=64),
        dict(ociosos=31), dict(ociosos=64),
        dict(fluxos=8, lentos=31), dict(fluxos=100, lentos=12, ociosos=12),
    ]
    print("| streams | slow | idle | streams 200 / 503 / other | slow kept | idle kept | /estado slowest | median | unanswered |")
    print("|---|---|---|---|---|---|---|---|---|")
    for c in cargas:
        p, porta = inicia()
        try:
            r = carga(porta, **c)
        finally:
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
        print("| %d | %d | %d | %d / %d / %d | %s | %s | %s | %s | %d of %d |" % (
            c.get("fluxos", 0), c.get("lentos", 0), c.get("ociosos", 0), r["200"], r["503"], r["outros"],
            s(r["lento"]), s(r["ocioso"]), ms(r["max"]), ms(r["mediana"]), r["sem"], r["n"]), flush=True)


main()
