#!/usr/bin/env bash
# CI, after the tests: builds the Debian package from the build tree (cpack -G DEB), checks it with
# lintian (any error fails; the warnings that stay are listed in the README), unpacks it into a
# scratch root (dpkg -x: CI does not install into the system) and runs the programs from there.
# Prints lintian's remaining tags and one line on success.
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
# lintian: errors fail; the rest is shown. (It refuses to run as root without --allow-root.)
lintian --allow-root --fail-on error --info "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian found errors"; }
sed 's/^/package_check: lintian: /' "$tmp/lintian.log"

cli="$root/usr/bin/vorlix444-cli"
version=$("$cli" --version) || fail "the installed vorlix444-cli --version failed"
grep -Eqx "vorlix444-cli [0-9][0-9.]*" <<<"$version" || fail "the installed vorlix444-cli --version printed: $version"
debversion=$(dpkg-deb --field "$deb" Version)
[ "$version" = "vorlix444-cli $debversion" ] || fail "the package's version $debversion is not the program's: $version"
dpkg-deb --field "$deb" Maintainer | grep -Eq '<[^@ ]+@[^> ]+>' || fail "the Maintainer field has no e-mail address"
out=$("$cli" solve "R+U-F2") || fail "the installed vorlix444-cli could not solve"
tail -n 1 <<<"$out" | grep -Eqx "moves: [0-9]+ solved: yes" || fail "the installed solve ended with: $(tail -n 1 <<<"$out")"

paths=$(XDG_CONFIG_HOME="$tmp/config" "$root/usr/bin/vorlix444" --paths) || fail "vorlix444 --paths failed"
grep -qxF "help (ja): $root/usr/share/vorlix444/help/ja.html" <<<"$paths" || fail "the packaged program looks for its help elsewhere: $paths"
for f in usr/share/vorlix444/help/ja.html usr/share/vorlix444/help/en.html usr/share/applications/$id.desktop \
         usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/vorlix444-cli.1.gz \
         usr/share/man/man1/vorlix444.1.gz usr/share/doc/vorlix444/copyright usr/share/doc/vorlix444/changelog.gz; do
  [ -f "$root/$f" ] || fail "$f is not in the package"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log"; fail "appstreamcli validate failed"; }
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt's widgets"

echo "package_check: $(basename "$deb") ($(($(stat -c %s "$deb") / 1024)) KiB) unpacks; $version finds its help and solves"
