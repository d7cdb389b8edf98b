#!/usr/bin/env bash
# Installs the build into a temporary prefix and builds a consumer program
# against it twice, through find_package and through pkg-config, then runs
# both (against the virtual printer when one is given).
#   verifica.sh BUILD_DIR SOURCE_DIR [EMULATOR]
set -euo pipefail
build=$1; src=$2; emu=${3:-}
tmp=$(mktemp -d)
# The settings text is read up to its 30th character: keep the port's path short.
link="/tmp/ktc.$$"
trap 'kill $emu_pid 2>/dev/null || true; rm -rf "$tmp"; rm -f "$link"' EXIT
emu_pid=

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
libdir=$(dirname "$(find "$tmp/prefix" -name 'libKT772_32.so' | head -n 1)")

# The folders kt772.pc names must be the installed ones (a .pc that climbs one
# level short of the prefix under lib/<triplet> points at nothing, which a
# header left in /usr/include would hide from the build below).
export PKG_CONFIG_PATH="$libdir/pkgconfig"
for v in includedir:kt772.h libdir:libKT772_32.so; do
  d=$(pkg-config --variable="${v%%:*}" kt772)
  [ -f "$d/${v#*:}" ] || { echo "kt772.pc: ${v%%:*} $d holds no ${v#*:}"; exit 1; }
done
cmake -S "$src/tests/consumidor" -B "$tmp/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$tmp/prefix" >/dev/null
cmake --build "$tmp/cmake" >"$tmp/build.log" || { cat "$tmp/build.log"; exit 1; }
cc -o "$tmp/pkg" "$src/tests/consumidor/Consumidor.c" $(pkg-config --cflags --libs kt772)

settings=
if [ -n "$emu" ] && [ -x "$emu" ]; then
  "$emu" --link "$link" >"$tmp/emu.log" 2>&1 &
  emu_pid=$!
  for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
  settings="$link:9600,n,8,1"
fi
for prog in "$tmp/cmake/consumidor" "$tmp/pkg"; do
  LD_LIBRARY_PATH="$libdir" "$prog" $settings
done
# The installed tool loads the installed library, never the one of the
# build tree it was made in.
if [ -x "$tmp/prefix/bin/kt772" ]; then
  carregada=$(LD_LIBRARY_PATH="$libdir" "$tmp/prefix/bin/kt772" --version | sed -n 's/^library //p')
  case "$carregada" in
    "" | "$build"/* | "$(realpath "$build")"/*)
      echo "the installed kt772 loads '$carregada', not the installed library in $libdir"; exit 1 ;;
  esac
fi
echo "consumer built and ran through find_package and pkg-config"
