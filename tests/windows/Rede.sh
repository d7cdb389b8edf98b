#!/usr/bin/env bash
# KT772_32.dll under Wine on a network port: the virtual printer of this
# machine on a TCP port of the loopback speaking RFC 2217, and the Windows
# scenarios on COM1, which the settings map to rfc2217://ADDRESS.
#   Rede.sh WINE win32|win64 KT772-EMU kt772_cenarios.exe
set -euo pipefail
wine=$1 arch=$2 emulador=$3 programa=$4
aqui=$(cd "$(dirname "$0")" && pwd)
temporario=$(mktemp -d)
pid=""
encerra() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$temporario"
}
trap encerra EXIT
# The printer the scenarios expect (tests/windows/CMakeLists.txt).
"$emulador" --listen 0 --rfc2217 --number 7721 --header "MERCADO SÃO JOÃO" >"$temporario/saida" 2>"$temporario/registro" &
pid=$!
for _ in $(seq 100); do
  [ -s "$temporario/saida" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$temporario/registro" >&2; echo "the printer did not start" >&2; exit 1; }
  sleep 0.1
done
endereco=$(head -n 1 "$temporario/saida")
[ -n "$endereco" ] || { echo "the printer gave no address" >&2; exit 1; }
# Every scenario that needs no serial device of its own, then the network's.
KT772_COM1="rfc2217://$endereco" bash "$aqui/ExecutaSobWine.sh" "$wine" "$arch" "$programa" COM1 \
  cupom relatorios resposta_longa mapa_resumo so_escrita versao_gemeos rede
