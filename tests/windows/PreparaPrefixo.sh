#!/usr/bin/env bash
# Makes a Wine prefix for the Windows tests, with COM7 and COM8 mapped to links
# inside it that each run points at a pseudo-terminal: the printer's, or the
# two ends of a socat pair (Wine rewrites the dosdevices links at every start;
# the registry mapping stays).
#   PreparaPrefixo.sh DIR win32|win64 [WINE]
set -euo pipefail
dir=$1
arch=$2
wine=${3:-wine}
mkdir -p "$dir"
export WINEPREFIX=$dir WINEARCH=$arch WINEDEBUG=-all
wineserver </dev/null >/dev/null 2>&1 || true
"$wine" wineboot -i >/dev/null 2>&1
for com in COM7 COM8; do
  "$wine" reg add 'HKLM\Software\Wine\Ports' /v $com /t REG_SZ /d "$dir/kt772-$(tr A-Z a-z <<<"$com")" /f >/dev/null 2>&1
done
# The mapping applies from the next start of the server.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
