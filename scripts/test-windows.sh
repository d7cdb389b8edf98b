#!/usr/bin/env bash
# Builds KT772_32.dll for 32-bit Windows (build-win32/) and for 64-bit Windows
# (build-win64/) and runs the tests of each under Wine, in a 32-bit and a
# 64-bit prefix: the export table, a program linked with the import library,
# the scenarios on COM7 against the virtual printer, kt772-emu.exe and kt772.exe
# across a socat pair (COM8 and COM7), its live page, and the zip bundle (cpack)
# with C programs built from it alone (MinGW's linker with each import library,
# and MSVC's way, clang and lld-link, with KT772_32.lib). Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

# wine32 is an i386 package: the architecture must be known before the install.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO dpkg --add-architecture i386
  $SUDO apt-get update -q
fi
bash scripts/deps.sh wine wine32:i386 wine64 g++-mingw-w64-i686 g++-mingw-w64-x86-64 socat llvm clang lld

# The virtual printer runs on this machine: it comes from the native build,
# with the Linux tool and library that the Windows tools are compared with.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target kt772-emu kt772 KT772_32
# kt772-emu.exe's live page: the single-header httplib from Debian's source
# package, fetched once for both builds (each would fetch its own), and the
# tools compiled with the POSIX-thread compilers, as a default build does.
bash scripts/httplib-fonte.sh build/httplib-windows

export WINEDEBUG=-all
prefixos=()
limpa() {
  for p in "${prefixos[@]}"; do
    WINEPREFIX=$p/prefixo wineserver -k >/dev/null 2>&1 || true
    rm -rf "$p"
  done
}
trap limpa EXIT

# testa DIR TOOLCHAIN WINEARCH: builds in DIR and runs its windows tests in a
# fresh prefix of that architecture.
testa() {
  local dir=$1 toolchain=$2 arch=$3
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT772_AVISOS_SAO_ERROS=ON \
    -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain" -DKT772_EMULADOR="$PWD/build/tools/kt772-emu" \
    -DKT772_HTTPLIB_INCLUDE="$PWD/build/httplib-windows"
  cmake --build "$dir"
  # Built without --http (no header, no POSIX threads), the page's test would be left out.
  ctest --test-dir "$dir" -N -R '^WindowsToolsLivePage$' | grep -q 'Total Tests: 1' ||
    { echo "test-windows: $dir's kt772-emu.exe was built without the live page"; exit 1; }
  local temporario
  temporario=$(mktemp -d)
  prefixos+=("$temporario")
  bash tests/windows/PreparaPrefixo.sh "$temporario/prefixo" "$arch"
  KT772_WINEPREFIX=$temporario/prefixo ctest --test-dir "$dir" -L windows --output-on-failure -j "$(nproc)"
}

testa build-win32 mingw-i686.cmake win32
testa build-win64 mingw-x86_64.cmake win64
