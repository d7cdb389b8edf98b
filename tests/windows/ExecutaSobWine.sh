#!/usr/bin/env bash
# Runs a Windows test program under Wine, with the virtual printer on COM7
# when one is named:
#   ExecutaSobWine.sh WINE win32|win64 [--impressora PRINTER [ARGS...] --] PROGRAM.exe [ARGS...]
# The printer (kt772-emu) is also given --link PATH: it makes PATH a link to
# its pty, prints the pty's path once ready and serves until killed. The
# prefix is $KT772_WINEPREFIX when set (made by PreparaPrefixo.sh), else a
# temporary one.
set -euo pipefail
wine=$1
arch=$2
shift 2
impressora=()
if [ "${1:-}" = "--impressora" ]; then
  shift
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do impressora+=("$1"); shift; done
  shift
fi
aqui=$(cd "$(dirname "$0")" && pwd)

temporario=""
pid_impressora=""
encerra() {
  if [ -n "$pid_impressora" ]; then
    kill "$pid_impressora" 2>/dev/null || true
    wait "$pid_impressora" 2>/dev/null || true
  fi
  if [ -n "$temporario" ]; then
    WINEPREFIX=$temporario/prefixo wineserver -k >/dev/null 2>&1 || true
    rm -rf "$temporario"
  fi
}
trap encerra EXIT

if [ -n "${KT772_WINEPREFIX:-}" ]; then
  prefixo=$KT772_WINEPREFIX
else
  temporario=$(mktemp -d)
  prefixo=$temporario/prefixo
  bash "$aqui/PreparaPrefixo.sh" "$prefixo" "$arch" "$wine"
fi
export WINEPREFIX=$prefixo WINEARCH=$arch WINEDEBUG=-all
# The server outlives the program: started here, it keeps none of our output
# streams open (a test runner would wait on them) and prints nothing into them.
wineserver </dev/null >/dev/null 2>&1 || true

if [ "${#impressora[@]}" -gt 0 ]; then
  saida=$(mktemp)
  "${impressora[@]}" --link "$prefixo/kt772-com7" >"$saida" &
  pid_impressora=$!
  for _ in $(seq 100); do
    [ -s "$saida" ] && break
    kill -0 "$pid_impressora" 2>/dev/null || { echo "the printer did not start" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$saida" ] || { echo "the printer did not get ready" >&2; exit 1; }
  rm -f "$saida"
fi

# From the program's folder, where the DLL is. Its output goes through a file:
# the helper processes Wine starts with it would hold a pipe open until the
# server ends.
programa=$1
shift
registro=$(mktemp)
cd "$(dirname "$programa")"
resultado=0
"$wine" "./$(basename "$programa")" "$@" >"$registro" 2>&1 || resultado=$?
cat "$registro"
rm -f "$registro"
exit "$resultado"
