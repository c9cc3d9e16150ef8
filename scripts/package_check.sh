#!/usr/bin/env bash
# CI, after the tests: builds the Debian package from the build tree (cpack -G DEB), unpacks it
# into a scratch root (dpkg -x: CI does not install into the system) and runs the programs from
# there. Prints one line on success.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(pwd)/${VX_BUILD_DIR:-build}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
id=org.vorlix444.vorlix444

(cd "$build" && cpack -G DEB -B "$tmp/package") >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
debs=("$tmp"/package/*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || { echo "package_check: cpack made no .deb"; cat "$tmp/cpack.log"; exit 1; }
root="$tmp/root"
dpkg -x "$deb" "$root"

fail() { echo "package_check: $*"; exit 1; }
cli="$root/usr/bin/vorlix444-cli"
version=$("$cli" --version) || fail "the installed vorlix444-cli --version failed"
grep -Eqx "vorlix444-cli [0-9][0-9.]*" <<<"$version" || fail "the installed vorlix444-cli --version printed: $version"
out=$("$cli" solve "R+U-F2") || fail "the installed vorlix444-cli could not solve"
tail -n 1 <<<"$out" | grep -Eqx "moves: [0-9]+ solved: yes" || fail "the installed solve ended with: $(tail -n 1 <<<"$out")"

paths=$(XDG_CONFIG_HOME="$tmp/config" "$root/usr/bin/vorlix444" --paths) || fail "vorlix444 --paths failed"
grep -qxF "help (ja): $root/usr/share/vorlix444/help/ja.html" <<<"$paths" || fail "the packaged program looks for its help elsewhere: $paths"
for f in usr/share/vorlix444/help/ja.html usr/share/vorlix444/help/en.html usr/share/applications/$id.desktop \
         usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/vorlix444-cli.1; do
  [ -f "$root/$f" ] || fail "$f is not in the package"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log"; fail "appstreamcli validate failed"; }
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt's widgets"

echo "package_check: $(basename "$deb") ($(($(stat -c %s "$deb") / 1024)) KiB) unpacks; $version finds its help and solves"
