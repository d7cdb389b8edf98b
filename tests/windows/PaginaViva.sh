#!/usr/bin/env bash
# kt772-emu.exe's live page under Wine: the printer serves COM8 of the socat
# pair with --http 127.0.0.1:0 (a free port); PaginaViva.py asks for the page
# from this machine while kt772.exe and KT772_32.dll call the printer on COM7.
#   PaginaViva.sh WINE win32|win64 EMU.exe KT772.exe
set -euo pipefail
wine=$1 arch=$2 emu_win=$3 cli_win=$4
. "$(dirname "$0")/ParComum.sh"

inicia_emu pagina --http 127.0.0.1:0 --header "PADARIA PÃO DOURADO"
endereco=""
for _ in $(seq 100); do
  endereco=$(tr -d '\r' <"$dir/pagina.err" | sed -n 's/^kt772-emu: the live page: //p')
  [ -n "$endereco" ] && break
  sleep 0.1
done
[ -n "$endereco" ] || falha "kt772-emu.exe printed no page address: $(cat "$dir/pagina.err")"
/usr/bin/python3 "$aqui/PaginaViva.py" "$endereco" "$wine" "$cli_win" "$dir" || falha "the live page (above)"
para_emu
