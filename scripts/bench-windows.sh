#!/usr/bin/env bash
# The mode '1' exchange on Windows, end to end under Wine: kt772-emu.exe
# (--delay 0) serves COM8 and bench/windows/TrocaWindows.cpp calls the DLL on
# COM7, across a socat pair, for the 32-bit and then the 64-bit builds. Prints
# the mean over its bound of two polls (200 ms). A benchmark, not part of CI;
# run scripts/test-windows.sh first (it builds build-win32/ and build-win64/).
#   bash scripts/bench-windows.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-20}
export WINEDEBUG=-all
pids=()
encerra() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; }
trap encerra EXIT

# mede DIR TOOLCHAIN COMPILER WINEARCH WINE
mede() {
  local dir=$1 toolchain=$2 cxx=$3 arch=$4 wine=$5
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain" >/dev/null
  cmake --build "$dir" --target KT772_32 kt772-emu >/dev/null
  "$cxx" -O2 -std=c++20 -Wall -Wextra -Werror -static -Iinclude bench/windows/TrocaWindows.cpp -o "$dir/kt772_bench_troca.exe"
  # A prefix kept in the build folder from run to run.
  local prefixo=$PWD/$dir/prefixo-bench
  [ -f "$prefixo/system.reg" ] || bash tests/windows/PreparaPrefixo.sh "$prefixo" "$arch" "$wine"
  export WINEPREFIX=$prefixo WINEARCH=$arch
  wineserver </dev/null >/dev/null 2>&1 || true
  rm -f "$prefixo/kt772-com7" "$prefixo/kt772-com8"
  socat pty,raw,echo=0,link="$prefixo/kt772-com7" pty,raw,echo=0,link="$prefixo/kt772-com8" &
  local socat_pid=$!
  pids+=("$socat_pid")
  for _ in $(seq 50); do [ -e "$prefixo/kt772-com8" ] && break; sleep 0.1; done
  local saida
  saida=$(mktemp)
  "$wine" "$dir/kt772-emu.exe" --device COM8 --delay 0 >"$saida" 2>/dev/null &
  local emu_pid=$!
  pids+=("$emu_pid")
  for _ in $(seq 100); do [ -s "$saida" ] && break; sleep 0.1; done
  echo "$arch: $( (cd "$dir" && "$wine" ./kt772_bench_troca.exe COM7 "$n") 2>&1 | tr -d '\r')"
  kill -INT "$emu_pid"; wait "$emu_pid" || true
  kill "$socat_pid"; wait "$socat_pid" 2>/dev/null || true
  rm -f "$saida"
  wineserver -k >/dev/null 2>&1 || true
}

echo "machine: $(uname -srm), $(nproc) cores, $(wine --version)"
mede build-win32 mingw-i686.cmake i686-w64-mingw32-g++ win32 wine
mede build-win64 mingw-x86_64.cmake x86_64-w64-mingw32-g++ win64 "$(command -v wine64 || echo /usr/lib/wine/wine64)"
