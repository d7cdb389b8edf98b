#!/usr/bin/env bash
# The demo: installs what is missing, builds, starts the virtual printer on a
# pseudo-terminal and runs a scripted session through the library (the calls of
# scripts/demo-sessao.txt: a whole receipt, an X reading) and the summary map.
# Shows the paper tape and the map, and stops the printer it started.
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

echo "== the session through the library (every call, its result and the blocks it queued: $dir/calls.txt)"
status=0
build-demo/tools/kt772 -p "$link:9600,n,8,1" -f scripts/demo-sessao.txt >"$dir/calls.txt" || status=$?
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
