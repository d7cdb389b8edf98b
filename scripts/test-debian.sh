#!/usr/bin/env bash
# The Debian packages (debian/): built with dpkg-buildpackage from a copy of
# the tree, checked by lintian (any error or warning fails), then installed on
# this machine and used from the installed files only: a C consumer through
# pkg-config and through CMake, the man pages, kt772-emu (with its live page)
# and kt772 from /usr/bin for a short receipt, the Python binding. Removed
# again at the end.
# Installs what is missing. Run as root (or with sudo at hand).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD

bash scripts/deps.sh dpkg-dev lintian man-db g++ pkg-config cmake ninja-build python3
SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
# The build's own dependencies, from debian/control.
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get build-dep -y -q --no-install-recommends "$PWD"
fi
pacotes=(libkt772-32-1 libkt772-32-dev kt772-tools python3-kt772)
trabalho=$(mktemp -d)
emu_pid=
link="/tmp/ktd.$$"
instalados=0
# Purges those of the packages that are installed.
retira() {
  local p presentes=()
  for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && presentes+=("$p")
  done
  [ ${#presentes[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y -q "${presentes[@]}" >/dev/null
}
limpa() {
  if [ -n "$emu_pid" ]; then kill "$emu_pid" 2>/dev/null || true; wait "$emu_pid" 2>/dev/null || true; fi
  rm -f "$link"
  if [ "$instalados" = 1 ]; then retira || true; fi
  rm -rf "$trabalho"
}
trap limpa EXIT
falha() { echo "test-debian: $*" >&2; exit 1; }

# ---- Build, from a copy: dpkg-buildpackage writes beside the source folder.
fonte=$trabalho/kt772
mkdir -p "$fonte"
git ls-files -co --exclude-standard -z | tar --null -T - -cf - | tar -xf - -C "$fonte"
echo "== dpkg-buildpackage -us -uc -b"
# An interpreter of the user's own first on PATH (pyenv, a virtualenv) must
# not build the Python package nor the man pages: debian/rules puts Debian's
# programs first. Here the first python3 on PATH fails if it is ever run.
alheio=$trabalho/python-alheio
mkdir -p "$alheio"
printf '#!/bin/sh\necho "a python3 that is not Debian'"'"'s was run: $0 $*" >&2\nexit 3\n' >"$alheio/python3"
versao_python=$(basename "$(readlink -f /usr/bin/python3)")   # python3.11: pybuild's name for it
cp "$alheio/python3" "$alheio/$versao_python"
chmod +x "$alheio/python3" "$alheio/$versao_python"
(cd "$fonte" && env PATH="$alheio:/usr/sbin:/usr/bin:/sbin:/bin" dpkg-buildpackage -us -uc -b -j"$(nproc)") \
  >"$trabalho/construcao.log" 2>&1 ||
  { tail -n 80 "$trabalho/construcao.log"; falha "the packages did not build"; }

# The packages carry the library's own version.
versao_cmake=$(sed -n 's/^project(KT772 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
versao_deb=$(cd "$fonte" && dpkg-parsechangelog -S Version)
[ "${versao_deb%-*}" = "$versao_cmake" ] ||
  falha "debian/changelog is at $versao_deb, the library at $versao_cmake"

echo "== lintian"
lintian --fail-on error,warning "$trabalho"/kt772_*.changes || falha "lintian reports errors or warnings"

# The build folder, installed with the library folder the packages use
# (lib/<triplet>) into a prefix of its own: kt772.pc and the CMake package
# must find the header and the library there.
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
obj=$fonte/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
grep -q "^CMAKE_INSTALL_LIBDIR:[A-Z]*=lib/$triplet\$" "$obj/CMakeCache.txt" ||
  falha "the package build did not install into lib/$triplet"
echo "== consumer of the build installed into a prefix with lib/$triplet"
bash tests/consumidor/verifica.sh "$obj" "$raiz" "$obj/tools/kt772-emu"

# ---- Install, and use the installed files only.
echo "== install ${pacotes[*]}"
debs=()
for p in "${pacotes[@]}"; do debs+=("$(ls "$trabalho/${p}_"*.deb)"); done
instalados=1
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${debs[@]}" >"$trabalho/instala.log" 2>&1 ||
  { cat "$trabalho/instala.log"; falha "the packages did not install"; }

uso=$trabalho/uso
mkdir -p "$uso"
cd "$uso"
unset KT772_LIB KT772_BIBLIOTECA LD_LIBRARY_PATH PKG_CONFIG_PATH CMAKE_PREFIX_PATH

echo "== man pages of sections 3, 7 and 1"
for pagina in VEL_AbreSerial "7 kt772" kt772-emu kt772; do
  # shellcheck disable=SC2086  # "7 kt772" is a section and a name
  caminho=$(man -w $pagina) || falha "man -w $pagina finds nothing"
  case "$caminho" in /usr/share/man/*) ;; *) falha "man -w $pagina: $caminho is not the installed page" ;; esac
  # The installed file itself: man-db's formatted copy in /var/cache/man of an
  # earlier build, whose page bears the same date, would be shown instead.
  man -l "$caminho" 2>/dev/null | grep -q . || falha "man $pagina shows nothing"
done
# The whole page read (no -q): an early exit of grep would fail man under pipefail.
man -l "$(man -w 7 kt772)" 2>/dev/null | grep "KT772_RASTRO_MAXIMO" >/dev/null ||
  falha "kt772(7) lacks the settings file and the trace"

echo "== the virtual printer and kt772 from /usr/bin"
# The installed tool looks for the library through the loader only.
! grep -q "$fonte" /usr/bin/kt772 || falha "/usr/bin/kt772 names the folder it was built in"
# With the live page: the package build requires cpp-httplib for --http.
/usr/bin/kt772-emu --link "$link" --tape "$uso/bobina.txt" --http 0 >"$uso/emu.out" 2>"$uso/emu.err" &
emu_pid=$!
pagina=
for _ in $(seq 50); do
  pagina=$(sed -n 's|^kt772-emu: the live page: \(http://[^/]*/\).*|\1|p' "$uso/emu.err")
  [ -e "$link" ] && [ -n "$pagina" ] && break
  kill -0 "$emu_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -e "$link" ] || [ -z "$pagina" ]; then cat "$uso/emu.err"; falha "kt772-emu did not start with its live page"; fi
cat >"$uso/recibo.txt" <<'RECIBO'
CargaAliquota T 18,00 1
AbreCupomFiscal 1
Desc1Lin6Dig TA 7891 0 2 250 0 "ARROZ DEBIAN" 1
Totaliza 1 0 1
DescFormPag A 500 "" 1
FechaCupom "OBRIGADO" 1
RECIBO
/usr/bin/kt772 -p "$link:9600,n,8,1" -f "$uso/recibo.txt" >"$uso/chamadas.txt" 2>&1 ||
  { cat "$uso/chamadas.txt"; falha "the receipt through /usr/bin/kt772 failed"; }
for _ in $(seq 20); do grep -q "ARROZ DEBIAN" "$uso/bobina.txt" 2>/dev/null && break; sleep 0.1; done
grep -q "ARROZ DEBIAN" "$uso/bobina.txt" || { cat "$uso/chamadas.txt"; falha "the item is not on the tape"; }
/usr/bin/python3 - "${pagina}estado" <<'PYTHON' || falha "the live page of /usr/bin/kt772-emu does not show the receipt"
import sys, urllib.request
# Straight to the local address, whatever proxy the environment names.
with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(sys.argv[1], timeout=10) as r:
    estado = r.read().decode("utf-8")
assert "ARROZ DEBIAN" in estado, estado[:400]
PYTHON

echo "== kt772.pc names /usr: pkg-config adds no system folder"
[ "$(pkg-config --variable=prefix kt772)" = /usr ] || falha "kt772.pc's prefix is $(pkg-config --variable=prefix kt772)"
[ -z "$(pkg-config --cflags kt772)" ] || falha "pkg-config --cflags kt772 gives '$(pkg-config --cflags kt772)'"
echo "== kt772(7) comes with the library"
[ "$(dpkg -S /usr/share/man/man7/kt772.7.gz | cut -d: -f1)" = libkt772-32-1 ] ||
  falha "kt772(7) is not in libkt772-32-1: $(dpkg -S /usr/share/man/man7/kt772.7.gz)"

echo "== C consumer through pkg-config and CMake, on the installed library"
cc -o "$uso/pkg" "$raiz/tests/consumidor/Consumidor.c" $(pkg-config --cflags --libs kt772)
cmake -S "$raiz/tests/consumidor" -B "$uso/cmake" -G Ninja >/dev/null
cmake --build "$uso/cmake" >/dev/null
for programa in "$uso/pkg" "$uso/cmake/consumidor"; do
  carregada=$(ldd "$programa" | sed -n 's/.*libKT772_32\.so\.1 => \([^ ]*\).*/\1/p')
  [ "$(realpath -m "$carregada")" = "$(realpath "/usr/lib/$triplet/libKT772_32.so.1")" ] ||
    falha "$programa loads ${carregada:-no libKT772_32.so.1}, not the installed library"
  "$programa" "$link:9600,n,8,1" >/dev/null || falha "$programa failed against the virtual printer"
done

# The binding needs the library package only (its Depends), not the -dev one.
echo "== the Python binding from python3-kt772, without libkt772-32-dev"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -q libkt772-32-dev >/dev/null
/usr/bin/python3 - "$link:9600,n,8,1" <<'PYTHON' || falha "the Python binding failed"
import sys
import kt772
assert kt772.__file__.startswith("/usr/lib/python3/dist-packages/kt772/"), kt772.__file__
biblioteca = kt772.carrega()
assert biblioteca._name == "libKT772_32.so.1", biblioteca._name
with kt772.Impressora(sys.argv[1]) as imp:
    imp.LeModelo("1")
    blocos = imp.respostas()
assert blocos and blocos[0].startswith(b"\x06"), blocos
print("python3-kt772: LeModelo answered %r" % blocos[0])
PYTHON

echo "== remove"
cd "$raiz"
kill "$emu_pid"; wait "$emu_pid" 2>/dev/null || true; emu_pid=
retira
instalados=0
for f in /usr/include/kt772.h "/usr/lib/$triplet/libKT772_32.so.1" /usr/bin/kt772 /usr/share/man/man3/VEL_AbreSerial.3.gz; do
  [ ! -e "$f" ] || falha "$f is still there after the packages were removed"
done
echo "Debian packages: built, lintian clean, installed, used and removed"
