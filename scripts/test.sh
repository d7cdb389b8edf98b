#!/usr/bin/env bash
# Builds the library and runs every test: installs what is missing first.
# Each stage says how long it took, so that a slow one shows in CI's log.
set -euo pipefail
cd "$(dirname "$0")/.."

etapa() {
  local nome=$1 inicio=$SECONDS
  shift
  "$@"
  echo "== stage '$nome' took $((SECONDS - inicio)) s (total $SECONDS s)"
}

linux() {
  bash scripts/deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT772_AVISOS_SAO_ERROS=ON
  cmake --build build
  ctest --test-dir build --output-on-failure -j "$(nproc)"
}
etapa linux linux

# The virtual printer's live page in headless chromium.
etapa web bash scripts/test-web.sh

# Real serial drivers: a QEMU guest with a 16550 UART and an FTDI USB adapter.
etapa vm bash scripts/test-vm.sh

# Debian packages: built, lintian, installed, used from /usr, removed.
etapa debian bash scripts/test-debian.sh

# Windows: KT772_32.dll and the tools cross-built with MinGW-w64 and tested under Wine.
etapa windows bash scripts/test-windows.sh

# The network ports against Debian's ser2net and the virtual printer on a TCP
# port, and through the network's faults (after the Windows stage, whose
# kt772-emu.exe it also runs under Wine).
etapa rede bash scripts/test-rede.sh

# Stress checks: every test under ASan+UBSan (clang), a short run of each fuzz
# target, valgrind over the end-to-end and unit tests, three threads under TSan.
etapa stress bash scripts/test-sanitizers.sh
