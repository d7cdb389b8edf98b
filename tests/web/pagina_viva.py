#!/usr/bin/python3
"""The live page in a real browser: Debian's chromium, headless, driven through
its DevTools protocol. Starts kt772-emu --http, runs the demo's receipt through
the library with the kt772 tool, and reads the page's DOM: the tape, the state,
the frames; lays the page out at 800, 1024, 1280 and 1920 pixels and checks
its panels' and columns' boxes at each (a screenshot of each too); arms
'silence' from the page, sees the library's next command time out, the fault
listed as having acted and the frame it changed marked; and sees a request
without the token, or with a foreign Host, refused.

    pagina_viva.py BUILD_DIR DEMO_SESSION     (the screenshots go to BUILD_DIR/web/)
"""
import base64
import http.client
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import websocket  # Debian: python3-websocket

construcao, demo = sys.argv[1], sys.argv[2]
emulador = os.path.join(construcao, "tools", "kt772-emu")
ferramenta = os.path.join(construcao, "tools", "kt772")
pasta = tempfile.mkdtemp(prefix="kt772-web.")
link = "/tmp/kt772w.%d" % os.getpid()
processos = []
falhas, aprovados = [], []


def confere(condicao, texto):
    print(("ok   " if condicao else "FAIL ") + texto, flush=True)
    (aprovados if condicao else falhas).append(texto)


def encerra():
    for p in reversed(processos):
        if p.poll() is None:
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
    shutil.rmtree(pasta, ignore_errors=True)


def espera(condicao, prazo=10.0, passo=0.05):
    fim = time.monotonic() + prazo
    while time.monotonic() < fim:
        valor = condicao()
        if valor:
            return valor
        time.sleep(passo)
    return condicao()


class Navegador:
    """One page of a headless chromium, through the DevTools protocol."""

    def __init__(self):
        perfil = os.path.join(pasta, "perfil")
        os.mkdir(perfil)
        argumentos = ["chromium", "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                      "--disable-component-update", "--disable-sync", "--user-data-dir=" + perfil,
                      "--remote-debugging-port=0", "--window-size=1500,1100", "about:blank"]
        if os.geteuid() == 0:
            argumentos.insert(1, "--no-sandbox")   # chromium's sandbox refuses root
        self.registro = open(os.path.join(pasta, "chromium.log"), "w")
        processos.append(subprocess.Popen(argumentos, stdout=self.registro, stderr=subprocess.STDOUT))
        arquivo = os.path.join(perfil, "DevToolsActivePort")
        if not espera(lambda: os.path.exists(arquivo) and len(open(arquivo).read().split()) == 2, 30):
            raise SystemExit("chromium did not start: " + open(self.registro.name).read()[-2000:])
        porta, caminho = open(arquivo).read().split()
        self.ws = websocket.create_connection("ws://127.0.0.1:%s%s" % (porta, caminho), timeout=30,
                                              suppress_origin=True)
        self.n = 0
        alvo = self.chama("Target.createTarget", url="about:blank")["targetId"]
        self.sessao = self.chama("Target.attachToTarget", targetId=alvo, flatten=True)["sessionId"]

    def chama(self, metodo, sessao=None, **parametros):
        self.n += 1
        pedido = {"id": self.n, "method": metodo, "params": parametros}
        if sessao:
            pedido["sessionId"] = sessao
        self.ws.send(json.dumps(pedido))
        while True:
            m = json.loads(self.ws.recv())
            if m.get("id") == self.n:
                if "error" in m:
                    raise RuntimeError("%s: %s" % (metodo, m["error"]))
                return m["result"]

    def pagina(self, metodo, **parametros):
        return self.chama(metodo, self.sessao, **parametros)

    def avalia(self, expressao):
        r = self.pagina("Runtime.evaluate", expression=expressao, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError("%s: %s" % (expressao, r["exceptionDetails"]))
        return r["result"].get("value")


def pedido(porta, metodo, caminho, cabecalhos=None, corpo=None):
    c = http.client.HTTPConnection("127.0.0.1", porta, timeout=5)
    c.putrequest(metodo, caminho, skip_host=True)
    for k, v in (cabecalhos or {}).items():
        c.putheader(k, v)
    if corpo is not None:
        c.putheader("Content-Length", str(len(corpo)))
    c.endheaders(corpo.encode() if corpo is not None else None)
    r = c.getresponse()
    texto = r.read().decode()
    c.close()
    return r.status, texto


def kt772(*argumentos):
    return subprocess.run([ferramenta, "-p", link] + list(argumentos), capture_output=True, text=True, timeout=60)


try:
    # ---- the virtual printer with its page ----
    erros = open(os.path.join(pasta, "emu.err"), "w+")
    processos.append(subprocess.Popen([emulador, "--link", link, "--http", "0", "--clock-stopped"],
                                      stdout=subprocess.DEVNULL, stderr=erros))
    endereco = espera(lambda: re.search(r"the live page: (http://\S+)", open(erros.name).read()))
    if not endereco:
        raise SystemExit("kt772-emu printed no page address: " + open(erros.name).read())
    url = endereco.group(1)
    porta = int(re.match(r"http://127\.0\.0\.1:(\d+)/\?t=([0-9a-f]{32})$", url).group(1))
    token = url.rsplit("=", 1)[1]
    local = "127.0.0.1:%d" % porta

    # ---- what the server refuses, before any browser ----
    estado, texto = pedido(porta, "POST", "/falhas", {"Host": local}, "silence")
    confere(estado == 403 and "token" in texto, "a fault armed without the token is refused (%d)" % estado)
    estado, _ = pedido(porta, "POST", "/falhas", {"Host": local, "X-KT772-Token": "0" * 32}, "silence")
    confere(estado == 403, "a fault armed with a wrong token is refused (%d)" % estado)
    estado, texto = pedido(porta, "GET", "/", {"Host": "rebound.example:%d" % porta})
    confere(estado == 403 and "Host" in texto, "a page asked for by a foreign Host is refused (%d)" % estado)
    estado, _ = pedido(porta, "GET", "/estado", {"Host": local, "Origin": "http://rebound.example:%d" % porta})
    confere(estado == 403, "a request from a foreign Origin is refused (%d)" % estado)
    estado, _ = pedido(porta, "POST", "/falhas", {"Host": local, "X-KT772-Token": token,
                                                   "Sec-Fetch-Site": "cross-site"}, "silence")
    confere(estado == 403, "a cross-site request with the token is still refused (%d)" % estado)
    estado, texto = pedido(porta, "GET", "/estado", {"Host": local})
    confere(estado == 200 and json.loads(texto)["estado"]["contadores"]["COO"] == 0,
            "the state is read without the token (%d)" % estado)

    # ---- the page, then the demo's receipt through the library ----
    nav = Navegador()
    nav.pagina("Page.enable")
    nav.pagina("Page.navigate", url=url)
    confere(espera(lambda: nav.avalia("document.getElementById('ligacao')?.className") == "ligado"),
            "the page is live (its event stream open)")

    sessao = open(demo).read()
    # In two halves: the receipt paid but still open, then its close and the X reading.
    corte = sessao.index("IdentConsum")
    metades = [sessao[:corte], sessao[corte:]]

    def lote(texto, nome):
        caminho = os.path.join(pasta, nome)
        open(caminho, "w").write(texto + "\n")
        r = kt772("-f", caminho)
        confere(r.returncode == 0, "the demo's %s ran through the library (exit %d)" % (nome, r.returncode))
        if r.returncode != 0:
            print(r.stdout[-3000:], r.stderr[-2000:])

    def resposta(*chamada):
        """The bytes of the one reply block a query queues, as the library hands them over."""
        r = kt772(*chamada)
        hexa = "".join(m.group(1) for m in re.finditer(r"^    [0-9a-f]{4}  ((?:[0-9a-f]{2} )+)", r.stdout, re.M))
        return bytes.fromhex(hexa).decode("latin-1")

    def dom(expressao):
        return nav.avalia(expressao)

    texto = lambda i: dom("document.getElementById('%s').textContent" % i)
    reais = lambda digitos: "%d,%02d" % divmod(int(digitos), 100)

    lote(metades[0], "receipt")
    doc = resposta("LeEstadoDoc", "1")   # 1 document, 2 step, 3-5 items, 12-23 subtotal, 24-35 total, 36-47 paid
    confere(doc[1:3] == "13", "the library sees the receipt open and paid (%r)" % doc[1:3])
    esperado = {"documento": "fiscal receipt", "fase": "paid", "subtotal": reais(doc[12:24]),
                "total": reais(doc[24:36]), "pago": reais(doc[36:48]),
                "troco": reais(str(int(doc[36:48]) - int(doc[24:36])))}
    visto = espera(lambda: (lambda v: v if v == esperado else None)({k: texto(k) for k in esperado}), 5) or \
        {k: texto(k) for k in esperado}
    confere(visto == esperado, "the open receipt: step, subtotal, total, paid, change (%s)" % visto)
    itens = dom("Array.from(document.querySelectorAll('#itens tbody tr')).map(tr => [tr.className, tr.cells[2].textContent])")
    vivos = sum(1 for classe, _ in itens if classe != "cancelado")   # the printer counts those not cancelled
    confere(vivos == int(doc[3:6]) and len(itens) == 5 and ["cancelado", "REFRIGERANTE"] in itens and ["", "PAO FRANCES"] in itens,
            "the receipt's items, the cancelled one struck out (%s)" % itens)

    # ---- the layout at four widths, with the receipt's table filled ----
    # Each panel a box of its own (none over another), all inside the window's
    # width, every column of every table inside its panel and the window, the
    # tape's 48 columns all shown, and no sideways scrolling of the page.
    CAIXAS = r"""(() => {
      const r = (e) => { const b = e.getBoundingClientRect();
        return {x: b.left, y: b.top + scrollY, d: b.right, b: b.bottom + scrollY, w: b.width, h: b.height}; };
      const paineis = Object.fromEntries(['papel', 'painel', 'linha'].map(id => [id, r(document.getElementById(id))]));
      const colunas = [];
      for (const t of document.querySelectorAll('table')) {
        const painel = r(t.closest('section'));
        for (const th of t.tHead.rows[0].cells) colunas.push([t.id, th.textContent, r(th), painel]);
      }
      const pre = document.querySelector('#bobina pre');
      return {largura: document.documentElement.clientWidth, rolagem: document.documentElement.scrollWidth,
              paineis, colunas, fita: pre ? [pre.scrollWidth, pre.clientWidth, r(pre), r(document.getElementById('bobina'))] : null};
    })()"""

    def sobrepoe(a, b):
        return min(a["d"], b["d"]) - max(a["x"], b["x"]) > 0.5 and min(a["b"], b["b"]) - max(a["y"], b["y"]) > 0.5

    for largura in (800, 1024, 1280, 1920):
        nav.pagina("Emulation.setDeviceMetricsOverride", width=largura, height=900, deviceScaleFactor=1, mobile=False)
        espera(lambda: dom("document.documentElement.clientWidth") <= largura, 5)
        time.sleep(0.2)
        c = dom(CAIXAS)
        p = c["paineis"]
        nomes = list(p)
        cobertos = [(a, b) for i, a in enumerate(nomes) for b in nomes[i + 1:] if sobrepoe(p[a], p[b])]
        confere(not cobertos, "%d px: no panel lies over another (%s)" % (largura, cobertos or
                {k: (round(v["x"]), round(v["y"]), round(v["w"]), round(v["h"])) for k, v in p.items()}))
        fora = [k for k, v in p.items() if v["x"] < -0.5 or v["d"] > c["largura"] + 0.5 or v["w"] < 200]
        confere(not fora and c["rolagem"] <= c["largura"],
                "%d px: every panel inside the window, no sideways scrolling (%s, %d of %d)"
                % (largura, fora, c["rolagem"], c["largura"]))
        cortadas = ["%s/%s" % (t, n) for t, n, b, painel in c["colunas"]
                    if b["w"] < 1 or b["x"] < painel["x"] - 0.5 or b["d"] > painel["d"] + 0.5 or b["d"] > c["largura"]]
        confere(c["colunas"] and not cortadas, "%d px: every column of %d tables shown whole (%s)"
                % (largura, len({t for t, *_ in c["colunas"]}), cortadas or "Total included"))
        rolagem, visivel, pre, caixa = c["fita"]
        confere(rolagem <= visivel + 1 and pre["d"] <= caixa["d"] + 0.5 and caixa["d"] <= c["largura"],
                "%d px: the tape's 48 columns are all shown (%d of %d)" % (largura, visivel, rolagem))
        if largura < 900:
            confere(p["papel"]["b"] <= p["painel"]["y"] and p["painel"]["b"] <= p["linha"]["y"],
                    "%d px: the panels are stacked, the tape first" % largura)
        elif largura < 1500:
            confere(p["painel"]["b"] <= p["linha"]["y"] and p["papel"]["d"] <= p["painel"]["x"],
                    "%d px: the tape beside the state, the faults under the state" % largura)
        else:
            confere(p["papel"]["d"] <= p["painel"]["x"] and p["painel"]["d"] <= p["linha"]["x"],
                    "%d px: three columns side by side" % largura)
        os.makedirs(os.path.join(construcao, "web"), exist_ok=True)
        imagem = os.path.join(construcao, "web", "pagina-viva-%d.png" % largura)
        dados = nav.pagina("Page.captureScreenshot", format="png", captureBeyondViewport=True)["data"]
        open(imagem, "wb").write(base64.b64decode(dados))
        confere(os.path.getsize(imagem) > 10000, "%d px: a screenshot: %s" % (largura, imagem))
    nav.pagina("Emulation.clearDeviceMetricsOverride")

    lote(metades[1], "close and X reading")
    fita = espera(lambda: (lambda t: t if "LEITURA X" in t else None)(
        dom("document.getElementById('bobina').innerText")), 15) or ""
    for linha in ["PADARIA PÃO DOURADO", "PAO FRANCES", "CAFE TORRADO E MOIDO 500G", "QUEIJO MINAS FRESCAL",
                  "CANCELADO ITEM 004", "VISA FINAL 1234", "CPF 123.456.789-09", "OBRIGADO PELA PREFERENCIA",
                  "CUPOM FISCAL", "LEITURA X"]:
        confere(linha in fita, "the tape shows %r" % linha)
    documentos = dom("Array.from(document.querySelectorAll('#bobina .documento')).map(d => d.innerText)")
    confere(len(documentos) >= 2 and "CUPOM FISCAL" in documentos[-2] and "LEITURA X" in documentos[-1],
            "the tape is cut between the receipt and the X reading, the newest at the bottom (%d documents)"
            % len(documentos))
    largura = dom("Math.max(...document.getElementById('bobina').innerText.split('\\n').map(l => l.length))")
    confere(largura == 48, "the tape is 48 columns wide (%s)" % largura)
    monoespacada = dom("getComputedStyle(document.querySelector('#bobina pre')).fontFamily")
    confere("mono" in monoespacada.lower(), "the tape is in a monospaced face (%s)" % monoespacada)

    # The registers as the library reads them from the printer, against the page.
    nf = resposta("LeRegsNaoFiscais", "1")   # 1-6 COO, 7-12 GNF, 13-18 CRO, 19-24 CCF, 41-44 CRZ
    esperado = {"COO": int(nf[1:7]), "GNF": int(nf[7:13]), "CRO": int(nf[13:19]), "CCF": int(nf[19:25]),
                "CRZ": int(nf[41:45])}
    contadores = {k: int(texto(k)) for k in esperado}
    confere(contadores == esperado and esperado["COO"] == 2 and esperado["CCF"] == 1,
            "the counters COO, CCF, GNF, CRO, CRZ (%s)" % contadores)
    fiscais = resposta("LeRegsFiscais", "1")   # 1-14 grand total, 49-62 I, 63-76 N, 77-90 F, 91+14k rate k
    confere(texto("grandeTotal") == reais(fiscais[1:15]) != "0,00", "the grand total (%s)" % texto("grandeTotal"))
    totais = dom("Object.fromEntries(Array.from(document.querySelectorAll('#aliquotas tbody tr'))"
                 ".map(tr => [tr.dataset.codigo, tr.cells[3].textContent]))")
    esperado = {"I": reais(fiscais[49:63]), "N": reais(fiscais[63:77]), "F": reais(fiscais[77:91])}
    for k in range(16):
        v = fiscais[91 + 14 * k:105 + 14 * k]
        if v and int(v):
            esperado["T" + chr(ord("A") + k)] = reais(v)
    confere(all(totais.get(c) == v for c, v in esperado.items()) and "TA" in esperado and "TB" in esperado,
            "the totals per tax code (%s)" % totais)
    taxas = dom("Array.from(document.querySelectorAll('#aliquotas tbody tr')).map(tr => tr.cells[2].textContent)")
    confere("18,00%" in taxas and "05,00%" in taxas, "the tax rates loaded (%s)" % taxas)
    confere(texto("documento") == "none" and texto("firmware") == "1.20", "no document open, firmware 1.20")
    # The printer's clock is stopped: ninety seconds later the page must still show its time.
    relogio = texto("relogio")
    adiante = dom("(() => { const n = Date.now; Date.now = () => n() + 90000;"
                  " try { return relogioTexto(); } finally { Date.now = n; } })()")
    confere(re.match(r"\d\d/\d\d/\d\d \d\d:\d\d:\d\d", relogio) and adiante == relogio,
            "the printer's stopped clock stays stopped on the page (%s, then %s)" % (relogio, adiante))
    proprietario = dom("document.getElementById('proprietarios').innerText")
    confere("PADARIA PAO DOURADO LTDA" in proprietario, "the fiscal memory's owner record")

    quadros = dom("Array.from(document.querySelectorAll('#quadros .quadro .nome')).map(n => n.textContent)")
    for nome in ["CargaAliquota", "AbreCupomFiscal", "Desc1Lin6Dig", "CancelaItem", "Totaliza", "DescFormPag",
                 "FechaCupom", "LeituraX"]:
        confere(nome in quadros, "the frame list shows %s" % nome)
    campos = dom("document.getElementById('quadros').innerText")
    confere(re.search(r"descricao +'PAO FRANCES *'", campos), "a frame's fields are shown as the trace shows them")
    tempos = dom("Array.from(document.querySelectorAll('#quadros li .tempo')).map(t => t.textContent.trim())")
    confere(tempos and all(re.fullmatch(r"\d+\.\d{3} s", t) for t in tempos) and
            "seconds since kt772-emu started" in texto("legenda-tempo"),
            "every frame's time is labelled: seconds since the start (%s...)" % tempos[:2])
    numeros = dom("Array.from(document.querySelectorAll('#quadros li.quadro')).map(l => +l.dataset.n)")
    confere(numeros and numeros == list(range(numeros[0], numeros[0] + len(numeros))),
            "the frames are numbered in order (%s...)" % numeros[:3])

    os.makedirs(os.path.join(construcao, "web"), exist_ok=True)
    imagem = os.path.join(construcao, "web", "pagina-viva.png")
    dados = nav.pagina("Page.captureScreenshot", format="png")["data"]
    open(imagem, "wb").write(base64.b64decode(dados))
    confere(os.path.getsize(imagem) > 10000, "a screenshot of the page: " + imagem)

    # ---- a fault armed from the page ----
    dom("document.getElementById('falha-tipo').value = 'silence'")
    dom("document.getElementById('falha-alvo').value = 'proximo'")
    dom("document.getElementById('falha-vezes').value = '1'")
    dom("document.getElementById('falha-armar').click()")
    armada = espera(lambda: dom("Array.from(document.querySelectorAll('#armadas li')).map(l => l.dataset.tipo)"
                                ".includes('silence')"), 5)
    confere(armada, "the page lists the armed fault")
    inicio = time.monotonic()
    r = kt772("LeIdent", "1")
    confere(r.returncode == 1 and "0x20000004" in r.stdout,
            "the library's next command times out (exit %d, %.1f s)" % (r.returncode, time.monotonic() - inicio))
    confere(espera(lambda: dom("document.querySelectorAll('#armadas li.nenhuma').length") == 1, 5),
            "the fault, used once, is no longer listed")
    r = kt772("LeIdent", "1")
    confere(r.returncode == 0, "the command after it is answered")
    ultimo = dom("Array.from(document.querySelectorAll('#quadros .quadro')).slice(-2)[0].textContent")
    confere("no reply" in ultimo, "the frame list shows the silenced frame without reply")
    # It stays listed as having acted, naming the frame it changed, and that
    # frame, and no other, is marked in the list.
    agiu = espera(lambda: dom("Array.from(document.querySelectorAll('#disparadas li[data-id]'))"
                              ".map(l => [l.textContent, l.dataset.quadros])"), 5) or []
    silenciado = dom("Array.from(document.querySelectorAll('#quadros .quadro')).slice(-2)[0].dataset.n")
    marcados = dom("Array.from(document.querySelectorAll('#quadros li.alterado')).map(l => l.dataset.n)")
    confere(len(agiu) == 1 and agiu[0][0].startswith("silence") and "acted 1 time" in agiu[0][0] and
            agiu[0][1] == silenciado and ("#" + silenciado) in agiu[0][0],
            "the used-up fault is listed as having acted on frame #%s (%s)" % (silenciado, agiu))
    confere(marcados == [silenciado] and "changed by silence" in dom(
        "document.getElementById('quadro-%s').textContent" % silenciado),
        "the frame it changed, and only that one, is marked in the frames list (%s)" % marcados)
    dom("document.getElementById('quadro-%s').scrollIntoView()" % silenciado)
    imagem = os.path.join(construcao, "web", "pagina-viva-falha.png")
    open(imagem, "wb").write(base64.b64decode(nav.pagina("Page.captureScreenshot", format="png")["data"]))
    confere(os.path.getsize(imagem) > 10000, "a screenshot of the fault that acted: " + imagem)

    # Armed until disarmed for a named command, then removed from the page.
    dom("document.getElementById('falha-alvo').value = 'comando'")
    dom("document.getElementById('falha-comando').value = 'LeVersao'")
    dom("document.getElementById('falha-vezes').value = ''")
    dom("document.getElementById('falha-armar').click()")
    confere(espera(lambda: "silence@LeVersao" in dom("document.getElementById('armadas').textContent"), 5),
            "a fault for a named command, until disarmed, is listed")
    dom("document.querySelector('#armadas li button').click()")
    confere(espera(lambda: dom("document.querySelectorAll('#armadas li.nenhuma').length") == 1, 5),
            "removed from the page, it is gone")
    r = kt772("LeVersao", "1")
    confere(r.returncode == 0, "and the command it was for is answered")
finally:
    encerra()

print("browser test: %d passed, %d failed" % (len(aprovados), len(falhas)))
sys.exit(1 if falhas else 0)
