#!/usr/bin/env bash
# Installs what the build and the tests need, from Debian's archive, when missing.
#   deps.sh [PACKAGE...]          everything the tests need, and the packages named
#   deps.sh --demo [PACKAGE...]   only what scripts/demo.sh builds with
set -euo pipefail
pkgs=(cmake ninja-build g++ libcli11-dev)  # the library and the tools
if [ "${1:-}" = "--demo" ]; then
  shift
else
  pkgs+=(googletest libgtest-dev libgmock-dev libbenchmark-dev pkg-config)
  pkgs+=(go-md2man groff-base)  # the man pages, made from docs/ at build time; groff checks they render at 80 columns
  pkgs+=(libcpp-httplib-dev dpkg-dev)  # the virtual printer's live page (dpkg-dev: scripts/httplib-fonte.sh)
  pkgs+=(chromium fonts-dejavu-core python3-websocket)  # the live page's test in a headless browser
  pkgs+=(ser2net)  # the network ports' tests against a real RFC 2217 server (scripts/test-rede.sh)
  pkgs+=(g++-mingw-w64-i686)  # the 32-bit Windows DLL: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
  pkgs+=(g++-mingw-w64-x86-64)  # the 64-bit Windows DLL: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake
  pkgs+=(python3 fp-compiler mono-mcs mono-runtime)  # the bindings: generator and checks, Pascal, C#
  pkgs+=(python3-pytest python3-pip python3-setuptools python3-wheel mypy)  # the Python binding: its tests, pip install, type check
  # The stress checks: clang with its sanitizer and libFuzzer runtimes, valgrind.
  pkgs+=(clang libclang-rt-14-dev valgrind)
fi
missing=()
for p in "${pkgs[@]}" "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
