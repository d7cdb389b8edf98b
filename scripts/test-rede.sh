#!/usr/bin/env bash
# The network ports: the library's tcp:// and rfc2217:// against Debian's
# ser2net bridging a pseudo-terminal (both accepters, the line settings read
# back, every byte value), against the virtual printer's own TCP port (also
# kt772-emu.exe under Wine, when the Windows build is there), and through the
# network's faults: ser2net stopped mid-reply, nothing listening, a silent
# address, a link 50 ms slow each way. Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh ser2net

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT772_AVISOS_SAO_ERROS=ON >/dev/null
cmake --build build --target kt772_rede kt772_emulador_testes
# ser2net missing is a failure here, not a skip.
export KT772_EXIGE_SER2NET=1
ctest --test-dir build -L rede --output-on-failure -j 4
