#!/usr/bin/env bash
# The Windows tools across a null-modem pair under Wine: socat links two ptys,
# which the prefix maps to COM7 and COM8 (PreparaPrefixo.sh). kt772-emu.exe
# serves COM8 in one Wine process; kt772.exe and KT772_32.dll call it on COM7
# from another.
#   0. The pseudo-terminal and --link are refused as Linux-only; the help
#      speaks of COM ports. kt772.exe loads the DLL named by --library or
#      $KT772_BIBLIOTECA in a folder with letters outside the ANSI code page.
#   1. The demo's session and the summary map: the tape, the calls' output and
#      the map are those the Linux tools print for the same firmware, header
#      and clock, line for line; the trace and the recording are written.
#      The Windows tools' files are named with letters outside ASCII (the batch
#      saved as Notepad does, with a byte order mark): each is the file of
#      exactly that UTF-8 name here. kt772.exe prints the Linux run's trace
#      as the Linux tool does.
#   2. Faults: silence gives the time-out code, a reply split in three bursts
#      arrives as three blocks.
#   3. Replay: the Linux printer's recording of the session answers it on COM8.
#   ParSerial.sh WINE win32|win64 EMU.exe KT772.exe EMU(linux) KT772(linux) SESSION
set -euo pipefail
wine=$1 arch=$2 emu_win=$3 cli_win=$4 emu_linux=$5 cli_linux=$6 sessao=$7
link="/tmp/kt772p.$$"   # short: the settings text is read up to its 30th character
. "$(dirname "$0")/ParComum.sh"

# The same printer on both sides: firmware, number, header (with letters of
# the printer's code page) and a clock that stands still.
impressora=(--firmware 1.20 --number 0772 --header "PADARIA PÃO DOURADO" --header "RUA DAS FLORES, 100"
            --clock 151226103000 --clock-stopped)
cp "$sessao" "$dir/sessao.txt"
{ printf '\xEF\xBB\xBF'; cat "$sessao"; } >"$dir/sessão.txt"

# ---- 0. No pseudo-terminal on Windows: asking for one is a usage error that says so.
for pedido in "--link kt772" "--device COM8 --link kt772" "--tape -"; do
  r=0
  # shellcheck disable=SC2086
  (cd "$dir" && "$wine" "$emu_win" $pedido >uso.out 2>&1) || r=$?
  [ "$r" -eq 2 ] && grep -q 'Linux-only' "$dir/uso.out" ||
    falha "kt772-emu.exe $pedido: status $r, not 2 with the reason: $(cat "$dir/uso.out")"
done
# kt772.exe loads the DLL in a folder with letters outside the ANSI code page,
# named or beside a copy of itself there; had it failed, it would load another
# (the one beside the build's, or by the bare name) and name that one.
mkdir "$dir/Łódź"
cp "$(dirname "$cli_win")/KT772_32.dll" "$cli_win" "$dir/Łódź/"
biblioteca="Z:${dir//\//\\}\\Łódź\\KT772_32.dll"
for forma in --library KT772_BIBLIOTECA beside; do
  r=0
  case $forma in
  --library) (cd "$dir" && "$wine" "$cli_win" --library "$biblioteca" --version >versao.out 2>&1) || r=$? ;;
  KT772_BIBLIOTECA) (cd "$dir" && KT772_BIBLIOTECA=$biblioteca "$wine" "$cli_win" --version >versao.out 2>&1) || r=$? ;;
  beside) (cd "$dir" && "$wine" "Łódź/$(basename "$cli_win")" --version >versao.out 2>&1) || r=$? ;;
  esac
  [ "$r" -eq 0 ] && tr -d '\r' <"$dir/versao.out" | grep -qxF "library $biblioteca" ||
    falha "kt772.exe, $forma $biblioteca: status $r, $(cat "$dir/versao.out")"
done

# The help speaks of Windows' ports and files, not of the Linux ones.
(cd "$dir" && "$wine" "$emu_win" --help >ajuda-emu.out 2>&1) || true
grep -q 'Serves a COM port' "$dir/ajuda-emu.out" && ! grep -Eq '/dev/|SIGINT|Serves a new pseudo-terminal' "$dir/ajuda-emu.out" ||
  falha "kt772-emu.exe --help speaks of Linux: $(cat "$dir/ajuda-emu.out")"
(cd "$dir" && "$wine" "$cli_win" --help >ajuda-cli.out 2>&1) || true
grep -q 'COM7:9600' "$dir/ajuda-cli.out" && ! grep -Eq '/dev/|libKT772_32\.so' "$dir/ajuda-cli.out" ||
  falha "kt772.exe --help speaks of Linux: $(cat "$dir/ajuda-cli.out")"

# ---- 1. The demo, on Linux (a pty of its own) and on the pair at the same time.
(cd "$dir" && exec "$emu_linux" --link "$link" --tape tape-linux.txt --record linux.kt772 "${impressora[@]}" \
  >emu-linux.out 2>&1) &
emu_linux_pid=$!
pids+=("$emu_linux_pid")
(
  cd "$dir"
  for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
  s=0
  KT772_RASTRO=rastro-linux.txt "$cli_linux" -p "$link" -f sessao.txt >calls-linux.txt 2>&1 || s=$?
  "$cli_linux" -p "$link" mapa >mapa-linux.txt 2>&1 || s=$?
  exit "$s"
) &
linux_pid=$!
pids+=("$linux_pid")

inicia_emu demo --tape bobina-ção.txt --trace --record gravação.kt772 "${impressora[@]}"
[ "$(tr -d '\r' <"$dir/demo.out" | head -n1)" = COM8 ] || falha "kt772-emu.exe's first line is not its port: $(cat "$dir/demo.out")"
cli calls-win.txt -f sessão.txt || falha "the session failed on Windows: $(cat "$dir/calls-win.txt")"
cli mapa-win.txt mapa || falha "the summary map failed on Windows: $(cat "$dir/mapa-win.txt")"
para_emu
wait "$linux_pid" || falha "the session failed on Linux: $(cat "$dir/calls-linux.txt" "$dir/mapa-linux.txt")"
kill -INT "$emu_linux_pid"
wait "$emu_linux_pid" || true

for nome in bobina-ção.txt gravação.kt772; do
  [ -f "$dir/$nome" ] || falha "kt772-emu.exe wrote no file named $nome: $(cd "$dir" && ls)"
done
tr -d '\r' <"$dir/bobina-ção.txt" >"$dir/tape-win.lf"
grep -q 'TROCO' "$dir/tape-linux.txt" && grep -q 'LEITURA X' "$dir/tape-linux.txt" ||
  falha "the Linux tape has no whole receipt and X reading"
grep -q 'PADARIA PÃO DOURADO' "$dir/tape-linux.txt" || falha "the Linux tape lacks the header"
diff -u "$dir/tape-linux.txt" "$dir/tape-win.lf" || falha "the tapes differ (- Linux, + Windows)"
diff -u "$dir/calls-linux.txt" "$dir/calls-win.txt" || falha "the calls' output differs (- Linux, + Windows)"
diff -u "$dir/mapa-linux.txt" "$dir/mapa-win.txt" || falha "the summary maps differ (- Linux, + Windows)"
grep -q 'record of 690 bytes' "$dir/mapa-win.txt" || falha "no summary record: $(cat "$dir/mapa-win.txt")"
grep -q -- '-> LeituraX' "$dir/demo.err" || falha "no trace of LeituraX on standard error"
# The recordings hold the same frames (the times differ).
diff <(grep '^>' "$dir/linux.kt772" | cut -d' ' -f3) <(tr -d '\r' <"$dir/gravação.kt772" | grep '^>' | cut -d' ' -f3) ||
  falha "the recordings' frames differ (- Linux, + Windows)"
cp "$dir/rastro-linux.txt" "$dir/traço.txt"
(cd "$dir" && "$cli_linux" rastro rastro-linux.txt >rastro-linux.out 2>&1) || falha "kt772 rastro: $(cat "$dir/rastro-linux.out")"
grep -q 'LeituraX' "$dir/rastro-linux.out" || falha "the Linux trace has no LeituraX: $(cat "$dir/rastro-linux.out")"
cli rastro-win.out rastro traço.txt || falha "kt772.exe rastro traço.txt: $(cat "$dir/rastro-win.out")"
diff -u "$dir/rastro-linux.out" "$dir/rastro-win.out" || falha "the traces read otherwise (- Linux, + Windows)"
echo "demo: tape of $(wc -l <"$dir/tape-win.lf") lines, calls, map, recording and trace as on Linux"

# ---- 2. Faults across the pair.
inicia_emu falhas --fault silence@LeVersao#1 --fault split:3@LeIdent
cat >"$dir/falhas.txt" <<'LOTE'
LeVersao 1
LeIdent 1
Envia "" 0 1
Envia "" 0 1
LOTE
r=0
cli falhas-win.txt -f falhas.txt || r=$?
para_emu
[ "$r" -eq 1 ] || falha "a time-out should end kt772.exe with 1, not $r: $(cat "$dir/falhas-win.txt")"
# Each call's line, then the blocks it took, as one line per call.
resumo=$(awk '/^VEL_/ { if (l) print l; l = $0; next } /^  (error|block)/ { l = l " |" $0 } END { print l }' \
  "$dir/falhas-win.txt")
grep -q '^VEL_LeVersao("1") = -1 |  error 0x20000004 ' <<<"$resumo" ||
  falha "silence did not give the time-out code: $(cat "$dir/falhas-win.txt")"
[ "$(grep -c '^VEL_LeIdent("1") = 1 |  block 1, 13 bytes:$' <<<"$resumo")" = 1 ] ||
  falha "mode '1' did not take the first burst alone: $(cat "$dir/falhas-win.txt")"
[ "$(grep -c '^VEL_Envia("", "0", "1") = 1 |  block 1, 13 bytes:$' <<<"$resumo")" = 2 ] ||
  falha "the next bursts did not come one block each: $(cat "$dir/falhas-win.txt")"
# The first burst opens the reply with 0x06, the third ends it with 0x0D.
awk '/^  block/ { getline; print }' "$dir/falhas-win.txt" | sed -n '1p;3p' | tr '\n' ';' |
  grep -q '^    0000  06 [^|]*|[^;]*;    0000  [^|]* 0d  *|' ||
  falha "the three blocks are not the reply's three pieces: $(cat "$dir/falhas-win.txt")"
echo "faults: time-out code, split reply in three blocks"

# ---- 3. Replay of the Linux printer's recording.
cp "$dir/linux.kt772" "$dir/reprodução.kt772"
inicia_emu reproducao --replay reprodução.kt772
cli calls-replay.txt -f sessao.txt || falha "the replayed session failed: $(cat "$dir/calls-replay.txt")"
para_emu
diff -u "$dir/calls-linux.txt" "$dir/calls-replay.txt" || falha "the replay answered otherwise (- Linux, + replay)"
echo "replay: the session answered as recorded"

# ---- 4. The \\.\COMn form of a port's name, and the tables that need no printer.
inicia_emu_em '\\.\COM8' unc
[ "$(tr -d '\r' <"$dir/unc.out" | head -n1)" = '\\.\COM8' ] || falha "kt772-emu.exe on \\\\.\\COM8: $(cat "$dir/unc.out" "$dir/unc.err")"
cli unc-win.txt LeVersao 1 || falha "kt772.exe against \\\\.\\COM8: $(cat "$dir/unc-win.txt")"
para_emu
grep -q '^VEL_LeVersao("1") = 1$' "$dir/unc-win.txt" || falha "no reply through \\\\.\\COM8: $(cat "$dir/unc-win.txt")"
for tabela in list errors; do
  "$cli_linux" "$tabela" >"$dir/$tabela-linux.txt" 2>&1 || falha "kt772 $tabela"
  cli "$tabela-win.txt" "$tabela" || falha "kt772.exe $tabela: $(cat "$dir/$tabela-win.txt")"
  diff -u "$dir/$tabela-linux.txt" "$dir/$tabela-win.txt" || falha "kt772.exe $tabela differs (- Linux, + Windows)"
done
echo "\\\\.\\COM8 served and called; list and errors as on Linux"

# ---- 5. The tape on standard output, after the port's name.
inicia_emu fita --tape -
cli fita-cli.txt LeituraX 1 || falha "LeituraX with the tape on standard output: $(cat "$dir/fita-cli.txt")"
para_emu
tr -d '\r' <"$dir/fita.out" >"$dir/fita.lf"
[ "$(head -n1 "$dir/fita.lf")" = COM8 ] && grep -q 'LEITURA X' "$dir/fita.lf" ||
  falha "kt772-emu.exe --tape - printed no X reading after its port: $(cat "$dir/fita.out")"
echo "tape on standard output"
