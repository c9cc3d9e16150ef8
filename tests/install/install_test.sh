#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file is in its usual place and
# that the installed programs work from there: the window finds its help beside it and keeps the
# user's files in the configuration folder, the command-line tool solves.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
src=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
id=org.vorlix444.vorlix444
fail=0
bad() { echo "FAIL: $*"; fail=1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; exit 1; }

for f in bin/vorlix444 bin/vorlix444-cli; do [ -x "$prefix/$f" ] || bad "$f is not an installed program"; done
for f in share/vorlix444/help/ja.html share/vorlix444/help/en.html \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg \
         share/man/man1/vorlix444-cli.1 share/man/man1/vorlix444.1; do
  [ -f "$prefix/$f" ] || bad "$f is missing"
done
for n in 16 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png" ] || bad "the ${n}x${n} icon is missing"
done
for lang in ja en; do
  cmp -s "$src/share/help/$lang.html" "$prefix/share/vorlix444/help/$lang.html" || bad "help/$lang.html differs from the source"
done
for qm in "$build"/translations/*.qm; do
  [ -e "$qm" ] || continue
  [ -f "$prefix/share/vorlix444/translations/$(basename "$qm")" ] || bad "translation $(basename "$qm") is missing"
done

desktop="$prefix/share/applications/$id.desktop"
grep -qx "Exec=vorlix444" "$desktop" || bad "the desktop entry does not start vorlix444"
grep -qx "Icon=$id" "$desktop" || bad "the desktop entry names another icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop" || bad "desktop-file-validate"; fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
    { cat "$tmp/appstream.log"; bad "appstreamcli validate"; }
fi

# The installed window: its help under the prefix, the user's files in the configuration folder.
mkdir -p "$tmp/start"
paths=$(cd "$tmp/start" && XDG_CONFIG_HOME="$tmp/config" "$prefix/bin/vorlix444" --paths)
expect() { grep -qxF "$1" <<<"$paths" || { echo "$paths"; bad "vorlix444 --paths lacks: $1"; }; }
expect "installed: yes"
expect "help (ja): $prefix/share/vorlix444/help/ja.html"
expect "help (en): $prefix/share/vorlix444/help/en.html"
expect "settings file: $tmp/config/vorlix444/RC444.INI"
expect "saved cube: $tmp/config/vorlix444/C44Jotai.tmp"

# The program of the build tree keeps them where it was started.
paths=$(cd "$tmp/start" && XDG_CONFIG_HOME="$tmp/config" "$build/vorlix444" --paths)
expect "installed: no"
expect "help (ja): $build/help/ja.html"
expect "settings file: $tmp/start/RC444.INI"

"$prefix/bin/vorlix444-cli" --version | grep -Eqx "vorlix444-cli [0-9][0-9.]*" || bad "the installed vorlix444-cli --version"
out=$("$prefix/bin/vorlix444-cli" solve "R+U-")
[ "$(tail -n 1 <<<"$out" | sed 's/^moves: [0-9]* //')" = "solved: yes" ] || { echo "$out" | tail -n 3; bad "the installed vorlix444-cli did not solve"; }

exit $fail
