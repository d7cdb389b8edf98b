#!/usr/bin/env bash
# The virtual printer's live page in a real browser: Debian's chromium,
# headless, driven through its DevTools protocol by tests/web/pagina_viva.py.
# Needs a build in build/ (scripts/test.sh makes it); leaves a screenshot in
# build/web/pagina-viva.png.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/tools/kt772-emu ] || { echo "test-web: build first (scripts/test.sh)"; exit 1; }
# --http is an option either way; one built without the page refuses to use it.
if build/tools/kt772-emu --http 0 --device /nonexistent 2>&1 | grep -q 'built without the live page'; then
  echo "test-web: kt772-emu was built without the live page (cpp-httplib missing)"; exit 1
fi
/usr/bin/python3 tests/web/pagina_viva.py build scripts/demo-sessao.txt

