#!/usr/bin/env bash
# kt772.exe ports and detect under Wine, across the socat pair of ParComum.sh:
# kt772-emu.exe serves COM8; ports lists the COM ports the prefix maps, and
# detect finds the printer through COM7. (Wine does not enforce sharing on
# serial devices: that COM8 is held shows on Windows only.)
#   Deteccao.sh WINE win32|win64 EMU.exe KT772.exe
set -euo pipefail
wine=$1 arch=$2 emu_win=$3 cli_win=$4
. "$(dirname "$0")/ParComum.sh"

inicia_emu impressora --number 4321
semcr() { tr -d '\r' <"$dir/$1.crlf" >"$dir/$1"; }

r=0
(cd "$dir" && "$wine" "$cli_win" ports >portas.crlf 2>&1) || r=$?
semcr portas
[ "$r" -eq 0 ] || falha "kt772.exe ports: status $r: $(cat "$dir/portas")"
for com in COM7 COM8; do
  grep -q "^$com  driver [^ ]*  free\$" "$dir/portas" || falha "kt772.exe ports: no free $com: $(cat "$dir/portas")"
done
(cd "$dir" && "$wine" "$cli_win" ports --json >portas-json.crlf 2>&1) || falha "kt772.exe ports --json failed"
semcr portas-json
grep -q '"name": "COM7", "driver": ' "$dir/portas-json" || falha "kt772.exe ports --json: $(cat "$dir/portas-json")"

r=0
(cd "$dir" && "$wine" "$cli_win" detect COM7 >detecta.crlf 2>&1) || r=$?
semcr detecta
[ "$r" -eq 0 ] || falha "kt772.exe detect: status $r: $(cat "$dir/detecta")"
grep -qF 'COM7: printer at 9600 Bd  settings "COM7:9600,n,8,1"  firmware 1.20  identification "4321"' "$dir/detecta" ||
  falha "kt772.exe detect: $(cat "$dir/detecta")"
para_emu
echo "kt772.exe ports and detect: as expected"
