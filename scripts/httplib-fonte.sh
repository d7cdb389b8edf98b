#!/usr/bin/env bash
# The whole single-header httplib.h for a Windows build of kt772-emu, from
# Debian's source package of cpp-httplib (Debian ships it compiled, with a
# header of declarations only). Uses a private apt list of sources, so the
# system's apt configuration is left as it is.
#   scripts/httplib-fonte.sh DIR      then: cmake ... -DKT772_HTTPLIB_INCLUDE=DIR
set -euo pipefail
destino=${1:?usage: httplib-fonte.sh DIR}
[ -f "$destino/httplib.h" ] && exit 0
mkdir -p "$destino"
destino=$(cd "$destino" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. /etc/os-release
chave=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$tmp/sources.list" <<LISTA
deb-src [signed-by=$chave] http://deb.debian.org/debian $VERSION_CODENAME main
deb-src [signed-by=$chave] http://deb.debian.org/debian-security $VERSION_CODENAME-security main
LISTA
mkdir -p "$tmp/lists/partial"
apt_() { apt-get -q -o Dir::Etc::SourceList="$tmp/sources.list" -o Dir::Etc::SourceParts=/dev/null \
  -o Dir::State::Lists="$tmp/lists" -o APT::Sandbox::User=root "$@"; }
apt_ update >/dev/null
(cd "$tmp" && apt_ source --download-only cpp-httplib >/dev/null)
# The files are checked against the signed list of sources; the maintainer's own
# signature needs a keyring we do not have, hence gpgv's note, dropped.
(cd "$tmp" && dpkg-source -q -x ./*.dsc fonte 2>&1 | grep -v '^gpgv:' || true)   # Debian's patches applied
[ -f "$tmp/fonte/httplib.h" ]
cp "$tmp/fonte/httplib.h" "$tmp/fonte/LICENSE" "$destino/"
cp "$tmp/fonte/debian/copyright" "$destino/copyright"   # the bundle's notices quote it
echo "httplib.h $(grep -o 'CPPHTTPLIB_VERSION "[^"]*"' "$destino/httplib.h") in $destino"
