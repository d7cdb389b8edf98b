#!/usr/bin/env bash
# The network ports: the library's tcp:// and rfc2217:// against Debian's
# ser2net bridging a pseudo-terminal (both accepters, the line settings read
# back, every byte value), against the virtual printer's own TCP port (also
# kt772-emu.exe under Wine), and through the network's faults: ser2net stopped
# mid-reply, nothing listening, a silent address (also one behind an nftables
# rule that drops its packets, in a network namespace of the test's own), a
# link 50 ms slow each way.
# Installs what is missing. KT772_SEM_WINE=1 leaves Wine out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh ser2net nftables iproute2 util-linux  # util-linux: unshare, for a namespace of our own

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT772_AVISOS_SAO_ERROS=ON >/dev/null
cmake --build build --target kt772_rede kt772_emulador_testes
# ser2net missing is a failure here, not a skip.
export KT772_EXIGE_SER2NET=1

prefixo=
limpa() {
  if [ -n "$prefixo" ]; then
    WINEPREFIX=$prefixo/prefixo wineserver -k >/dev/null 2>&1 || true
    rm -rf "$prefixo"
  fi
}
trap limpa EXIT
if [ "${KT772_SEM_WINE:-0}" != 1 ]; then
  # kt772-emu.exe (32-bit) under Wine against the Linux library: the Windows
  # stage's build when it is there, else one of its own in the same folder.
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO dpkg --add-architecture i386
    $SUDO apt-get update -q
  fi
  bash scripts/deps.sh wine wine32:i386 g++-mingw-w64-i686
  if [ ! -f build-win32/CMakeCache.txt ]; then
    bash scripts/httplib-fonte.sh build/httplib-windows
    cmake -S . -B build-win32 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT772_AVISOS_SAO_ERROS=ON \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DKT772_EMULADOR="$PWD/build/tools/kt772-emu" \
      -DKT772_MINGW_POSIX=ON -DKT772_HTTPLIB_INCLUDE="$PWD/build/httplib-windows" >/dev/null
  fi
  cmake --build build-win32 --target kt772-emu
  prefixo=$(mktemp -d)
  bash tests/windows/PreparaPrefixo.sh "$prefixo/prefixo" win32
  export WINEPREFIX=$prefixo/prefixo WINEDEBUG=-all KT772_EXIGE_WINE=1
  export KT772_EMULADOR_WINDOWS=$PWD/build-win32/kt772-emu.exe
fi
ctest --test-dir build -L rede --output-on-failure -j 4
