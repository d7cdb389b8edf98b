#!/usr/bin/env bash
# The demo: installs what is missing, builds, starts the virtual printer on a
# pseudo-terminal and runs a scripted session through the library: a whole
# receipt, an X reading and the summary map. Shows the paper tape and the map,
# and stops the printer it started.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the compiler, CMake, Ninja and CLI11; the demo builds without the tests
# in a folder of its own, so that it leaves the test build as it was.
bash scripts/deps.sh --demo
cmake -S . -B build-demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT772_TESTES=OFF >/dev/null
cmake --build build-demo --target KT772_32 kt772 kt772-emu

dir=$(mktemp -d)
link=
emu_pid=
stop() {
  if [ -n "$emu_pid" ]; then kill "$emu_pid" 2>/dev/null || true; wait "$emu_pid" 2>/dev/null || true; fi
  rm -rf "$dir"
  rm -f "$link"
}
trap stop EXIT

# Short: the settings text "PATH:9600,n,8,1" is read up to its 30th character.
link="/tmp/kt772.$$"
build-demo/tools/kt772-emu --link "$link" --tape "$dir/tape.txt" --trace --record "$dir/session.kt772" \
  >"$dir/emu.out" 2>"$dir/trace.txt" &
emu_pid=$!
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
[ -e "$link" ] || { echo "the virtual printer did not start:"; cat "$dir/trace.txt"; exit 1; }
echo "== virtual printer on $(head -n1 "$dir/emu.out") (link $link)"

cat >"$dir/session.txt" <<'SESSION'
# Programming: two tax rates (goods and services) and the owner.
CargaAliquota T 18,00 1
CargaAliquota S 05,00 1
GravaProprietario 011226 "PADARIA PAO DOURADO LTDA" "RUA DAS FLORES, 100 - SAO PAULO" 1
# A whole receipt, items in several layouts.
AbreCupomFiscal 1
Desc1Lin6Dig TA 7891 0 2 250 0 "PAO FRANCES" 1
Desc2Lin13Dig TA 7894900011517 1 1 899 "10,00" UN "CAFE TORRADO E MOIDO 500G" 1
DescPreUn3d I 7896004000014 0 "0,75" 12990 0 KG "QUEIJO MINAS FRESCAL" 1
Desc1Lin6Dig F 2001 0 1 450 0 "REFRIGERANTE" 1
DescEstendida TB 100 3 1500 5000 0 3 HR "SERVICO DE ENTREGA" 1
CancelaItem 4 1
Subtotal 1
Totaliza 1 100 1
DescFormPag B 1500 "VISA FINAL 1234" 1
DescFormPag A 2000 "" 1
IdentConsum "CPF 123.456.789-09" 1
FechaCupom "OBRIGADO PELA PREFERENCIA\nVOLTE SEMPRE" 1
# The X reading: a long reply in several blocks, collected with mode 2.
LeituraX 2
SESSION

echo "== the session through the library (every call, its result and the blocks it queued: $dir/calls.txt)"
status=0
build-demo/tools/kt772 -p "$link:9600,n,8,1" -f "$dir/session.txt" >"$dir/calls.txt" || status=$?
grep -E '^VEL_|^  (error|block|no code)' "$dir/calls.txt" | grep -v '^  block' || true
echo
echo "== the paper tape"
cat "$dir/tape.txt"
echo
echo "== the summary map"
build-demo/tools/kt772 -p "$link:9600,n,8,1" mapa || status=$?
echo
echo "(the trace of every frame and reply was in $dir/trace.txt; set KEEP=1 to keep $dir)"
if [ "${KEEP:-0}" = 1 ]; then trap - EXIT; kill "$emu_pid" 2>/dev/null || true; echo "kept $dir"; fi
exit "$status"
