#!/usr/bin/env bash
# The virtual printer's live page in a real browser: Debian's chromium,
# headless, driven through its DevTools protocol by tests/web/pagina_viva.py.
# Needs a build in build/ (scripts/test.sh makes it); leaves a screenshot in
# build/web/pagina-viva.png.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/tools/kt772-emu ] || { echo "test-web: build first (scripts/test.sh)"; exit 1; }
if ! build/tools/kt772-emu --help | grep -q -- --http; then
  echo "test-web: kt772-emu was built without the live page (cpp-httplib missing)"; exit 1
fi
/usr/bin/python3 tests/web/pagina_viva.py build scripts/demo-sessao.txt

# The page's sources as the Windows build of kt772-emu compiles them: MinGW-w64
# with POSIX threads (httplib needs std::thread), the single header from Debian.
bash scripts/httplib-fonte.sh build/httplib-windows >/dev/null
for alvo in i686 x86_64; do
  "$alvo-w64-mingw32-g++-posix" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -Itools/emulador -Itools/comum \
    -isystem build/httplib-windows tools/emulador/PaginaVivaHttp.cpp tools/emulador/PaginaVivaPedido.cpp \
    tools/emulador/PaginaViva.cpp tools/emulador/PaginaVivaJson.cpp
  echo "test-web: the page's sources compile for Windows ($alvo)"
done
