// The live page: one event stream from the virtual printer; every change comes
// in as a message, nothing is polled. Texts are put in with textContent only.
"use strict";

const token = new URLSearchParams(location.search).get("t") || "";
const MaximoQuadros = 200;
const $ = (id) => document.getElementById(id);

function dinheiro(centavos) {
  const negativo = centavos < 0;
  let c = Math.abs(centavos);
  let inteiro = String(Math.floor(c / 100)).replace(/\B(?=(\d{3})+(?!\d))/g, ".");
  return (negativo ? "-" : "") + inteiro + "," + String(c % 100).padStart(2, "0");
}

function data(ddmmaa) {
  return ddmmaa && ddmmaa.length >= 6 ? ddmmaa.slice(0, 2) + "/" + ddmmaa.slice(2, 4) + "/" + ddmmaa.slice(4, 6) : "–";
}

function hora(hhmmss) {
  return hhmmss && hhmmss.length >= 6 ? hhmmss.slice(0, 2) + ":" + hhmmss.slice(2, 4) + ":" + hhmmss.slice(4, 6) : "";
}

function celula(linha, texto, classe) {
  const td = document.createElement("td");
  td.textContent = texto;
  if (classe) td.className = classe;
  linha.appendChild(td);
  return td;
}

function preencheTabela(id, linhas, monta) {
  const corpo = $(id).tBodies[0];
  corpo.replaceChildren();
  for (const l of linhas) {
    const tr = document.createElement("tr");
    monta(tr, l);
    corpo.appendChild(tr);
  }
}

// ---- the tape ----
let documentoAberto = null;

function imprime(bloco) {
  const caixa = $("bobina");
  const noFim = caixa.scrollTop + caixa.clientHeight >= caixa.scrollHeight - 4;
  if (!documentoAberto && bloco.linhas.length) {
    documentoAberto = document.createElement("div");
    documentoAberto.className = "documento";
    documentoAberto.appendChild(document.createElement("pre"));
    caixa.appendChild(documentoAberto);
  }
  if (documentoAberto) {
    const pre = documentoAberto.firstChild;
    for (const l of bloco.linhas) pre.textContent += l + "\n";
    if (bloco.corte) {
      documentoAberto.classList.add("cortado");
      documentoAberto = null;
    }
  }
  while (caixa.children.length > 500) caixa.firstChild.remove();
  if (noFim) caixa.scrollTop = caixa.scrollHeight;
}

// ---- the state ----
// The printer's time in ms and when it came; between updates the page runs it
// on, unless the printer's clock is stopped.
let relogioBase = null;   // {ms, chegada, parado, verao}

function relogioTexto() {
  if (!relogioBase) return "–";
  const b = relogioBase;
  const t = new Date(b.ms + (b.parado ? 0 : Date.now() - b.chegada));
  const d = (n) => String(n).padStart(2, "0");
  return d(t.getUTCDate()) + "/" + d(t.getUTCMonth() + 1) + "/" + d(t.getUTCFullYear() % 100) + " " +
         d(t.getUTCHours()) + ":" + d(t.getUTCMinutes()) + ":" + d(t.getUTCSeconds()) +
         (b.verao ? " (summer time)" : "");
}

function mostraEstado(e) {
  if (!e) return;
  $("documento").textContent = e.documento;
  $("fase").textContent = e.fase || "–";
  $("firmware").textContent = e.firmware;
  $("numero").textContent = e.numero;
  const r = e.relogio;
  relogioBase = {ms: Date.UTC(2000 + +r.slice(4, 6), +r.slice(2, 4) - 1, +r.slice(0, 2), +r.slice(6, 8),
                              +r.slice(8, 10), +r.slice(10, 12)),
                 chegada: Date.now(), parado: e.relogioParado, verao: e.verao};
  $("relogio").textContent = relogioTexto();
  preencheTabela("itens", e.itens, (tr, i) => {
    if (i.cancelado) tr.className = "cancelado";
    celula(tr, String(i.numero).padStart(3, "0"));
    celula(tr, i.codigo);
    celula(tr, i.descricao, "livre");
    celula(tr, (i.quantidade / 1000).toFixed(3).replace(".", ",") + " " + i.unidade, "num");
    celula(tr, i.aliquota);
    celula(tr, dinheiro(i.total), "num");
  });
  $("subtotal").textContent = dinheiro(e.subtotal);
  $("total").textContent = dinheiro(e.total);
  $("pago").textContent = dinheiro(e.pago);
  $("troco").textContent = dinheiro(e.troco);
  for (const [nome, valor] of Object.entries(e.contadores)) $(nome).textContent = String(valor);
  $("grandeTotal").textContent = dinheiro(e.grandeTotal);
  $("descontos").textContent = dinheiro(e.descontos);
  $("cancelamentos").textContent = dinheiro(e.cancelamentos);
  preencheTabela("aliquotas", e.aliquotas, (tr, a) => {
    tr.dataset.codigo = a.codigo;
    celula(tr, a.codigo);
    celula(tr, a.tipo === "S" ? "services" : a.tipo === "T" ? "goods" : "");
    celula(tr, a.taxa ? a.taxa.slice(0, 2) + "," + a.taxa.slice(2) + "%" : "");
    celula(tr, dinheiro(a.total), "num");
  });
  const mf = e.memoriaFiscal;
  $("mfInicio").textContent = data(mf.inicio);
  $("mfDia").textContent = data(mf.diaFiscal);
  $("mfUltimaZ").textContent = mf.ultimaZ === "000000" ? "none" : data(mf.ultimaZ);
  preencheTabela("reducoes", mf.reducoes, (tr, z) => {
    celula(tr, String(z.crz).padStart(4, "0"));
    celula(tr, data(z.data));
    celula(tr, hora(z.hora));
    celula(tr, String(z.coo).padStart(6, "0"));
    celula(tr, dinheiro(z.grandeTotal), "num");
    celula(tr, dinheiro(z.vendaBruta), "num");
  });
  preencheTabela("proprietarios", mf.proprietarios, (tr, p) => {
    celula(tr, data(p.data));
    celula(tr, p.texto1 + (p.texto2 ? " / " + p.texto2 : ""), "livre");
  });
}

// ---- frames and replies ----
// The time of a line: seconds since kt772-emu started (the legend says so).
function instante(t) {
  const s = document.createElement("span");
  s.className = "tempo";
  s.textContent = (t / 1000).toFixed(3).padStart(9) + " s  ";
  s.title = "seconds since kt772-emu started";
  return s;
}

function detalhe(li, hexa, texto) {
  const d = document.createElement("details");
  const s = document.createElement("summary");
  s.textContent = "bytes";
  const pre = document.createElement("pre");
  pre.textContent = hexa + "\n|" + texto + "|";
  d.append(s, pre);
  li.appendChild(d);
}

function linha(tipo, m) {
  const li = document.createElement("li");
  li.className = tipo;
  const cab = document.createElement("div");
  if (tipo === "quadro") {
    const nome = document.createElement("span");
    nome.className = "nome";
    nome.textContent = m.nome + (m.tabela ? " table" : "");
    if (m.n) {
      li.id = "quadro-" + m.n;
      li.dataset.n = m.n;
    }
    cab.append(instante(m.t), (m.n ? "#" + m.n + " " : "") + "-> ", nome, " (" + m.bytes + " bytes)" +
               (m.rajadas === 0 ? ", no reply" : ""));
    li.appendChild(cab);
    if (m.falhas && m.falhas.length) {
      // The reply as the fault made it, not as the printer gave it.
      li.classList.add("alterado");
      const c = document.createElement("div");
      c.className = "campos falhado";
      const marca = document.createElement("span");
      marca.className = "marca";
      marca.textContent = "fault";
      c.append(marca, " reply changed by " + m.falhas.join(", "));
      li.appendChild(c);
    }
    for (const [campo, valor] of m.campos) {
      const c = document.createElement("div");
      c.className = "campos";
      c.textContent = campo.padEnd(12) + " '" + valor + "'";
      li.appendChild(c);
    }
    for (const [texto, classe] of [[m.erro && "error: " + m.erro, "recusa"], [m.recusa && "refused: " + m.recusa, "recusa"]]) {
      if (!texto) continue;
      const c = document.createElement("div");
      c.className = "campos " + classe;
      c.textContent = texto;
      li.appendChild(c);
    }
    detalhe(li, m.hexa, m.texto);
  } else if (tipo === "envio") {
    cab.append(instante(m.t), "<- " + m.bytes + " bytes" + (m.nota ? ", " + m.nota : ""));
    li.appendChild(cab);
    const c = document.createElement("div");
    c.className = "campos";
    c.textContent = m.texto.length > 120 ? m.texto.slice(0, 120) + "…" : m.texto;
    li.appendChild(c);
    detalhe(li, m.hexa, m.texto);
  } else {
    cab.append(instante(m.t), "-- " + m.texto);
    li.appendChild(cab);
  }
  return li;
}

function acrescenta(tipo, m) {
  const lista = $("quadros");
  lista.appendChild(linha(tipo, m));
  while (lista.children.length > MaximoQuadros) lista.firstChild.remove();
  lista.scrollTop = lista.scrollHeight;
}

// ---- faults ----
let tiposConhecidos = [];

function mostraFalhas(f) {
  if (!f) return;
  if (tiposConhecidos.length === 0) {
    tiposConhecidos = f.tipos;
    const sel = $("falha-tipo");
    for (const t of f.tipos) {
      const o = document.createElement("option");
      o.value = t.nome;
      o.textContent = t.nome + (t.padrao ? " (" + t.padrao + ")" : "");
      sel.appendChild(o);
    }
  }
  const lista = $("armadas");
  lista.replaceChildren();
  for (const a of f.armadas) {
    const li = document.createElement("li");
    li.dataset.id = a.id;
    li.dataset.tipo = a.tipo;
    const texto = document.createElement("span");
    texto.textContent = a.texto + " — " + (a.comando ? "on " + a.comando : "on any command") + ", " +
                        (a.vezes < 0 ? "until disarmed" : a.vezes + " more time" + (a.vezes === 1 ? "" : "s"));
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = "remove";
    b.disabled = !token;
    b.addEventListener("click", () => envia("/falhas/remover", String(a.id)));
    li.append(texto, b);
    lista.appendChild(li);
  }
  if (f.armadas.length === 0) {
    const li = document.createElement("li");
    li.className = "nenhuma";
    li.textContent = "no fault armed";
    lista.appendChild(li);
  }
  // Faults that acted stay listed, used up or not, with the frames they changed.
  const agiram = $("disparadas");
  agiram.replaceChildren();
  for (const d of f.disparadas || []) {
    const li = document.createElement("li");
    li.dataset.id = d.id;
    li.dataset.quadros = d.quadros.join(" ");
    li.append(d.texto + " — acted " + d.vezes + " time" + (d.vezes === 1 ? "" : "s") + ", on frame" +
              (d.quadros.length === 1 ? "" : "s"));
    for (const n of d.quadros) {
      const a = document.createElement("a");
      a.href = "#quadro-" + n;
      a.textContent = "#" + n;
      li.appendChild(a);
    }
    agiram.appendChild(li);
  }
  if (!(f.disparadas || []).length) {
    const li = document.createElement("li");
    li.className = "nenhuma";
    li.textContent = "none yet";
    agiram.appendChild(li);
  }
}

async function envia(caminho, corpo) {
  const resposta = $("falha-resposta");
  try {
    const r = await fetch(caminho, {method: "POST", headers: {"X-KT772-Token": token, "Content-Type": "text/plain"},
                                    body: corpo, credentials: "omit"});
    resposta.textContent = (await r.text()).trim();
  } catch (e) {
    resposta.textContent = "not sent: " + e;
  }
}

$("falha").addEventListener("submit", (ev) => {
  ev.preventDefault();
  let texto = $("falha-tipo").value;
  const valor = $("falha-valor").value.trim();
  if (valor) texto += ":" + valor;
  if ($("falha-alvo").value === "comando") texto += "@" + $("falha-comando").value.trim();
  const vezes = $("falha-vezes").value;
  if (vezes) texto += "#" + vezes;
  envia("/falhas", texto);
});

if (!token) {
  document.body.classList.add("somente-leitura");
  $("falha-resposta").textContent = "Read-only: open the address kt772-emu printed at start-up to arm faults.";
}

// ---- the stream ----
function liga() {
  const fonte = new EventSource("/eventos");
  fonte.addEventListener("open", () => {
    $("ligacao").textContent = "live";
    $("ligacao").className = "ligado";
  });
  fonte.addEventListener("error", () => {
    $("ligacao").textContent = "reconnecting…";
    $("ligacao").className = "desligado";
  });
  fonte.addEventListener("inicio", (ev) => {
    const m = JSON.parse(ev.data);
    $("bobina").replaceChildren();
    documentoAberto = null;
    for (const b of m.bobina) imprime(b);
    $("quadros").replaceChildren();
    for (const q of m.quadros) acrescenta(q.tipo, q.dados);
    mostraEstado(m.estado);
    mostraFalhas(m.falhas);
  });
  fonte.addEventListener("bobina", (ev) => imprime(JSON.parse(ev.data)));
  fonte.addEventListener("estado", (ev) => mostraEstado(JSON.parse(ev.data)));
  fonte.addEventListener("falhas", (ev) => mostraFalhas(JSON.parse(ev.data)));
  for (const tipo of ["quadro", "envio", "nota"]) fonte.addEventListener(tipo, (ev) => acrescenta(tipo, JSON.parse(ev.data)));
}

setInterval(() => { if (relogioBase) $("relogio").textContent = relogioTexto(); }, 1000);
liga();
