# What the tests of the Windows tools across the socat pair share, sourced
# after setting wine, arch, emu_win and cli_win (and link, a path to remove at
# the end): a work folder $dir, the prefix (KT772_WINEPREFIX, or a fresh one)
# with COM7 and COM8 joined by socat, and kt772-emu.exe and kt772.exe run there.
aqui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

dir=$(mktemp -d)
temporario=""
pids=()
encerra() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  [ -z "$temporario" ] || { WINEPREFIX=$temporario wineserver -k >/dev/null 2>&1 || true; rm -rf "$temporario"; }
  rm -rf "$dir" ${link:+"$link"}
}
trap encerra EXIT
falha() { echo "FAILED: $*" >&2; exit 1; }

if [ -n "${KT772_WINEPREFIX:-}" ]; then
  prefixo=$KT772_WINEPREFIX
else
  temporario=$(mktemp -d)/prefixo
  prefixo=$temporario
  bash "$aqui/PreparaPrefixo.sh" "$prefixo" "$arch" "$wine"
fi
export WINEPREFIX=$prefixo WINEARCH=$arch WINEDEBUG=-all
wineserver </dev/null >/dev/null 2>&1 || true

rm -f "$prefixo/kt772-com7" "$prefixo/kt772-com8"
socat pty,raw,echo=0,link="$prefixo/kt772-com7" pty,raw,echo=0,link="$prefixo/kt772-com8" 2>"$dir/socat.err" &
pids+=($!)
for _ in $(seq 50); do [ -e "$prefixo/kt772-com7" ] && [ -e "$prefixo/kt772-com8" ] && break; sleep 0.1; done
[ -e "$prefixo/kt772-com8" ] || falha "socat made no pair: $(cat "$dir/socat.err")"

# inicia_emu NAME ARGS...: kt772-emu.exe on COM8 in its own Wine process, from
# $dir (its files are named relative to it); waits for it to hold the port.
# inicia_emu_em PORT NAME ARGS...: the same on COM8 by another of its names.
emu_pid=""
inicia_emu() { inicia_emu_em COM8 "$@"; }
inicia_emu_em() {
  local porta=$1 nome=$2
  shift 2
  (cd "$dir" && exec "$wine" "$emu_win" --device "$porta" "$@" >"$nome.out" 2>"$nome.err") &
  emu_pid=$!
  pids+=("$emu_pid")
  for _ in $(seq 100); do
    [ -s "$dir/$nome.out" ] && return 0
    kill -0 "$emu_pid" 2>/dev/null || falha "kt772-emu.exe ended: $(cat "$dir/$nome.err")"
    sleep 0.1
  done
  falha "kt772-emu.exe did not open COM8: $(cat "$dir/$nome.err")"
}
# para_emu: stops it as Ctrl+C does; it ends well.
para_emu() {
  local r=0
  kill -INT "$emu_pid"
  wait "$emu_pid" || r=$?
  [ "$r" -eq 0 ] || falha "kt772-emu.exe ended with $r after Ctrl+C"
}
# cli OUT ARGS...: kt772.exe on COM7, from $dir (not its own folder: it finds
# the DLL beside itself); output without the console's CR.
cli() {
  local saida=$1 r=0
  shift
  (cd "$dir" && "$wine" "$cli_win" -p COM7:9600,n,8,1 "$@" >"$saida.crlf" 2>&1) || r=$?
  tr -d '\r' <"$dir/$saida.crlf" >"$dir/$saida"
  return "$r"
}

