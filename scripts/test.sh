#!/usr/bin/env bash
# Builds the library and runs every test: installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT772_AVISOS_SAO_ERROS=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

# ---- The virtual printer's live page in headless chromium ----
bash scripts/test-web.sh

# ---- Real serial drivers: a QEMU guest with a 16550 UART and an FTDI USB adapter ----
bash scripts/test-vm.sh

# ---- Debian packages: built, lintian, installed, used from /usr, removed ----
bash scripts/test-debian.sh

# ---- Windows: KT772_32.dll cross-built with MinGW-w64 and tested under Wine ----
bash scripts/test-windows.sh

# ---- Stress checks: every test under ASan+UBSan (clang), a short run of each
# fuzz target, valgrind over the end-to-end and unit tests.
bash scripts/test-sanitizers.sh
