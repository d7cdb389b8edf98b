#!/usr/bin/env python3
"""A small stand-in for the virtual printer on a pseudo-terminal, for the
Windows scenarios: it answers each frame with a reply of the layout the
library's summary map reads, long replies in three bursts ending in FF 0D,
and stays silent for the cutter and the drawer.

    ImpressoraSubstituta.py LINK   makes LINK point at the pty, prints
                                   "pronta" and serves until killed."""
import os
import select
import sys
import termios
import time
import tty

PAUSA_QUADRO = 0.03      # a frame arrives in one write; this much silence ends it
PAUSA_RAJADAS = 0.25     # longer than a poll: each burst is a block of its own


def digitos(n, largura):
    return str(n).rjust(largura, "0").encode()


def responde(quadro):
    """The bursts to send for one frame; [] when the printer stays silent."""
    if quadro[:1] == b"\x08" or quadro[:2] == b"\x1d\xff":
        return [b"\x06\x0d"]
    if len(quadro) < 2 or quadro[0] != 0x1B:
        return [b"\x15\x0d"]
    c = quadro[1]
    if c in (0x6D, 0x70):                       # cutter, drawer
        return []
    if c in (0xCF, 0xD0, 0xD1):                 # X reading, Z reduction, fiscal memory
        linhas = [b"LEITURA DA MEMORIA  " * 4 + b"\n", b"TOTAL GERAL 0000001234,56\n" * 3]
        return [b"\x06" + linhas[0], linhas[1], b"FIM\n\xff\x0d"]
    if c == 0xEC:                               # identification: firmware at 10-13
        return [b"\x06KT772    1.20ID01\x0d"]
    if c == 0xFA:                               # fiscal dates
        return [b"\x06" + time.strftime("%d%m%y").encode() + b"\x0d"]
    if c == 0xE8:                               # cliche, up to its end mark
        return [b"\x060000  MERCADO EXEMPLO LTDA\n \x1bW1RUA DAS FLORES, 10\nCENTRO\n\xff"]
    if c == 0xFB:                               # user information
        return [b"\x06" + b"CNPJ 00.000.000/0001-00".ljust(48) + b"IE 000.000.000.000".ljust(48) + b"\x0d"]
    if c == 0xF4:                               # non-fiscal registers: counter at 41-44
        return [b"\x06" + b"0" * 40 + b"0041" + b"0000\x0d"]
    if c == 0xE7:                               # tax rates, 5 bytes each from 2
        taxas = b"T1700T0700S0500" + b"     " * 13
        return [b"\x060" + taxas + b"\x0d"]
    if c == 0xF0:                               # fiscal registers
        r = bytearray(b"\x06" + b"0" * 314)
        for inicio, valor in [(49, 1000), (63, 250), (77, 450)] + [(91 + 14 * k, 100 * (k + 1)) for k in range(3)]:
            r[inicio:inicio + 14] = digitos(valor, 14)
        return [bytes(r)]
    return [b"\x06" + bytes([c]) + b"\x0d"]


def main():
    ligacao = sys.argv[1]
    mestre, escravo = os.openpty()
    tty.setraw(escravo)         # no echo, no translation, whoever opens it later
    nome = os.ttyname(escravo)
    temporario = ligacao + ".novo"
    if os.path.lexists(temporario):
        os.unlink(temporario)
    os.symlink(nome, temporario)
    os.replace(temporario, ligacao)
    print("pronta", nome, flush=True)

    recebido = b""
    while True:
        prontos, _, _ = select.select([mestre], [], [], PAUSA_QUADRO)
        if prontos:
            recebido += os.read(mestre, 4096)
            continue
        if not recebido:
            continue
        quadro, recebido = recebido, b""
        for i, rajada in enumerate(responde(quadro)):
            if i:
                time.sleep(PAUSA_RAJADAS)
            os.write(mestre, rajada)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
