#!/usr/bin/env bash
# The Windows bundle as a developer gets it: cpack makes the zip of the build
# folder, it is unpacked, its files are there, and a C program is built from
# the bundle alone (its header and import library) and run under Wine with
# the bundle's DLL.
#   VerificaPacote.sh CPACK BUILD_DIR ZIP_NAME CC WINE win32|win64 SOURCE_DIR FILE...
set -euo pipefail
cpack=$1 build=$2 nome=$3 cc=$4 wine=$5 arch=$6 src=$7
shift 7
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; exit 1; }
zip=$tmp/cpack/$nome.zip
[ -f "$zip" ] || { echo "cpack made no $nome.zip:"; ls "$tmp/cpack"; exit 1; }
mkdir "$tmp/un"
(cd "$tmp/un" && cmake -E tar xf "$zip")
raiz=$tmp/un/$nome
falta=0
for f in "$@"; do
  [ -f "$raiz/$f" ] || { echo "the bundle lacks $f"; falta=1; }
done
[ "$falta" = 0 ] || { (cd "$tmp/un" && find . -type f | sort); exit 1; }

# Built from the bundle only: nothing of the source tree but the program.
"$cc" -Wall -Wextra -Werror -I"$raiz/include" -o "$raiz/bin/consumidor.exe" \
  "$src/tests/windows/ConsumidorImportacao.c" "$raiz/lib/KT772_32.dll.a" -static-libgcc
bash "$src/tests/windows/ExecutaSobWine.sh" "$wine" "$arch" "$raiz/bin/consumidor.exe"
echo "$nome.zip: unpacked, complete, a C program built from it ran under Wine"
