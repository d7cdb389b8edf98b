#!/usr/bin/env bash
# The Windows bundle as a developer gets it: cpack makes the zip of the build
# folder, it is unpacked, its files are there and nothing a user would not
# want is, every link of its README leads to a file of the zip, its notices
# name every library linked in, and programs are built from the bundle alone
# and run under Wine with the bundle's DLL: the test program linked with each
# import library (the MinGW one, one made by dlltool from the bundle's .def,
# the MSVC one), the example receipt against the virtual printer on COM7, and
# kt772.exe running the example session.
#   VerificaPacote.sh CPACK BUILD_DIR ZIP_NAME CC WINE win32|win64 SOURCE_DIR EMULATOR DLLTOOL NOTICES FILE...
# NOTICES: the libraries the notices must name, comma-separated.
set -euo pipefail
cpack=$1 build=$2 nome=$3 cc=$4 wine=$5 arch=$6 src=$7 emulador=$8 dlltool=$9 avisos=${10}
shift 10
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
executa=$src/tests/windows/ExecutaSobWine.sh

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

# Nothing of the source tree's housekeeping: dot-files, caches, the generator.
indesejados=$(cd "$raiz" && find . -mindepth 1 \( -name '.*' -o -name __pycache__ -o -name '*.pyc' -o -name GeraBindings.py \) -print)
[ -z "$indesejados" ] || { echo "the bundle holds files a user does not want:"; echo "$indesejados"; exit 1; }

# Every link of every page of the zip resolves inside it; the README's anchors too.
python3 - "$raiz" <<'PY'
import os, re, sys
raiz = sys.argv[1]
def ancoras(caminho):
    linhas = open(caminho, encoding="utf-8").read().splitlines()
    return {re.sub(r"[^\w\- ]", "", l.lstrip("#").strip().lower()).replace(" ", "-")
            for l in linhas if l.startswith("#")}
falhas, vistos = [], 0
for pasta, _, arquivos in os.walk(raiz):
    for nome in sorted(arquivos):
        if not nome.endswith(".md"):
            continue
        pagina = os.path.join(pasta, nome)
        relativo = os.path.relpath(pagina, raiz)
        for link in re.findall(r"\]\(([^)\s]+)\)", open(pagina, encoding="utf-8").read()):
            vistos += relativo == "README.md"
            if link.startswith("#"):
                continue
            if re.match(r"[a-z]+:", link):
                if relativo == "README.md":
                    falhas.append("%s: %s leaves the bundle" % (relativo, link))
                continue
            caminho, _, ancora = link.partition("#")
            alvo = os.path.normpath(os.path.join(pasta, caminho))
            if not alvo.startswith(raiz) or not os.path.exists(alvo):
                falhas.append("%s: %s is not in the bundle" % (relativo, link))
            elif ancora and relativo == "README.md" and ancora not in ancoras(alvo):
                falhas.append("%s: %s: no such heading in %s" % (relativo, link, caminho))
for f in falhas:
    print(f)
if not vistos:
    falhas.append("the README has no links")
print("README.md: %d links; %d links of the bundle's pages outside it" % (vistos, len(falhas)))
sys.exit(1 if falhas else 0)
PY

# The notices hold the licence of each library linked in.
IFS=, read -r -a nomes <<<"$avisos"
for n in "${nomes[@]}"; do
  grep -q "^$n" "$raiz/THIRD-PARTY-NOTICES.txt" ||
    { echo "THIRD-PARTY-NOTICES.txt has no section for $n"; exit 1; }
done

# Built from the bundle only: nothing of the source tree but the test program.
"$cc" -Wall -Wextra -Werror -I"$raiz/include" -o "$raiz/bin/consumidor.exe" \
  "$src/tests/windows/ConsumidorImportacao.c" "$raiz/lib/KT772_32.dll.a" -static-libgcc
bash "$executa" "$wine" "$arch" "$raiz/bin/consumidor.exe"
# The .def makes a working import library as it stands: no -k.
"$dlltool" -d "$raiz/lib/KT772_32.def" -D KT772_32.dll -l "$tmp/def.a"
"$cc" -Wall -Wextra -Werror -I"$raiz/include" -o "$raiz/bin/consumidor_def.exe" \
  "$src/tests/windows/ConsumidorImportacao.c" "$tmp/def.a" -static-libgcc
bash "$executa" "$wine" "$arch" "$raiz/bin/consumidor_def.exe"
if [ -f "$raiz/lib/KT772_32.lib" ]; then
  # MSVC's format: every member a short import (signature 0, 0xFFFF), which
  # GNU ld links too.
  python3 - "$raiz/lib/KT772_32.lib" <<'PY'
import struct, sys
dados = open(sys.argv[1], "rb").read()
assert dados[:8] == b"!<arch>\n", "not an archive"
i, curtos, outros = 8, 0, []
while i + 60 <= len(dados):
    nome, tamanho = dados[i:i + 16].strip(), int(dados[i + 48:i + 58])
    corpo = dados[i + 60:i + 60 + tamanho]
    if nome not in (b"/", b"//"):
        if corpo[:4] == b"\x00\x00\xff\xff":
            curtos += 1
        else:
            outros.append(nome)
    i += 60 + tamanho + (tamanho & 1)
# Beside the imports, the descriptor, the null thunk and the null descriptor.
print("KT772_32.lib: %d short imports, %d other members" % (curtos, len(outros)))
sys.exit(0 if curtos >= 149 and len(outros) <= 3 else 1)
PY
  "$cc" -Wall -Wextra -Werror -I"$raiz/include" -o "$raiz/bin/consumidor_msvc.exe" \
    "$src/tests/windows/ConsumidorImportacao.c" "$raiz/lib/KT772_32.lib" -static-libgcc
  bash "$executa" "$wine" "$arch" "$raiz/bin/consumidor_msvc.exe"
  # And as MSVC links: clang's MSVC target and lld-link, no C runtime.
  for p in clang lld-link; do
    command -v "$p" >/dev/null || { echo "$p is not installed (scripts/test-windows.sh installs it)"; exit 1; }
  done
  if [ "$arch" = win64 ]; then
    alvo=x86_64-pc-windows-msvc maquina=x64 triplo=x86_64-w64-mingw32 seh=()
  else
    alvo=i686-pc-windows-msvc maquina=x86 triplo=i686-w64-mingw32 seh=(/safeseh:no)   # MinGW's kernel32 has no SEH table
  fi
  clang --target=$alvo -O1 -fno-stack-protector -Wall -Werror -I"$raiz/include" \
    -c "$src/tests/windows/ConsumidorMsvc.c" -o "$tmp/msvc.obj"
  lld-link /nologo /nodefaultlib "${seh[@]}" /entry:inicio /subsystem:console /machine:$maquina \
    /out:"$raiz/bin/consumidor_link.exe" "$tmp/msvc.obj" "$raiz/lib/KT772_32.lib" "/usr/$triplo/lib/libkernel32.a"
  bash "$executa" "$wine" "$arch" "$raiz/bin/consumidor_link.exe"
  echo "KT772_32.lib: linked as MSVC links (lld-link), ran under Wine"
fi

# The example receipt, as its comment builds it, against the virtual printer.
"$cc" -Wall -Wextra -Werror -I"$raiz/include" -o "$raiz/bin/recibo.exe" "$raiz/exemplos/recibo.c" \
  "$raiz/lib/KT772_32.dll.a" -static-libgcc
saida=$(bash "$executa" "$wine" "$arch" --impressora "$emulador" -- "$raiz/bin/recibo.exe" COM7:9600,n,8,1)
echo "$saida"
[ "$(grep -c ': accepted' <<<"$saida")" = 5 ] || { echo "the example receipt was not accepted throughout"; exit 1; }
if [ -f "$raiz/bin/kt772.exe" ]; then
  cp "$raiz/exemplos/recibo.txt" "$raiz/bin/"
  saida=$(bash "$executa" "$wine" "$arch" --impressora "$emulador" -- "$raiz/bin/kt772.exe" \
            -p COM7:9600,n,8,1 -f recibo.txt)
  grep -q '^VEL_FechaCupom("OBRIGADO", "1") = 1' <<<"$saida" &&
    [ "$(grep -c '^    0000  06 ' <<<"$saida")" -ge 6 ] ||
    { echo "$saida"; echo "kt772.exe -f exemplos/recibo.txt did not print the receipt"; exit 1; }
fi
if [ -f "$raiz/bin/kt772-emu.exe" ]; then
  # The bundle's printer has its live page: the page's server starts, and only
  # then does the missing port end the run.
  saida=$(timeout 120 bash "$executa" "$wine" "$arch" "$raiz/bin/kt772-emu.exe" --http 0 --device COM99 2>&1 || true)
  if grep -q 'built without the live page' <<<"$saida" || ! grep -q 'COM99' <<<"$saida"; then
    echo "$saida"; echo "the bundle's kt772-emu.exe has no live page"; exit 1
  fi
fi
echo "$nome.zip: unpacked, complete, its README's links inside it, programs built from it ran under Wine"
