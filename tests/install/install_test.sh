#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file is in its usual place and
# that the installed programs work from there: the window finds its help beside it and keeps the
# user's files in the configuration folder, answers --help, --version and --paths without a
# display, the command-line tool solves, and every file that carries the version carries the
# project's one version. Every check runs (the validators are installed by scripts/setup.sh).
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
src=$(realpath "$2")
version=$3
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
         share/man/man1/vorlix444-cli.1.gz share/man/man1/vorlix444.1.gz \
         share/doc/vorlix444/copyright share/doc/vorlix444/changelog.gz; do
  [ -f "$prefix/$f" ] || bad "$f is missing"
done
for n in 16 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png" ] || bad "the ${n}x${n} icon is missing"
done
for lang in ja en; do
  cmp -s "$src/share/help/$lang.html" "$prefix/share/vorlix444/help/$lang.html" || bad "help/$lang.html differs from the source"
done
# The English texts are linked into the program: each .ts file of the source was compiled by the
# build, and no translations folder is installed (nor named by --paths below).
for ts in "$src"/translations/*.ts; do
  qm="$build/i18n/$(basename "$ts" .ts).qm"
  [ -s "$qm" ] || bad "$(basename "$ts") was not compiled into $qm"
done
[ ! -e "$prefix/share/vorlix444/translations" ] || bad "a translations folder is installed, but the program reads none"

desktop="$prefix/share/applications/$id.desktop"
grep -qx "Exec=vorlix444" "$desktop" || bad "the desktop entry does not start vorlix444"
grep -qx "Icon=$id" "$desktop" || bad "the desktop entry names another icon"
desktop-file-validate "$desktop" || bad "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log"; bad "appstreamcli validate"; }

# One version: both programs, both manual pages, the AppStream release and the changelog.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${nodisplay[@]}" "$prefix/bin/vorlix444" --version 2>&1)" = "vorlix444 $version" ] ||
  bad "vorlix444 --version without a display does not print \"vorlix444 $version\""
[ "$("$prefix/bin/vorlix444-cli" --version)" = "vorlix444-cli $version" ] || bad "vorlix444-cli --version is not $version"
for page in vorlix444 vorlix444-cli; do
  zcat "$prefix/share/man/man1/$page.1.gz" | head -n 1 | grep -qF "\"VORLIX444 $version\"" || bad "$page.1 names another version"
done
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" || bad "the AppStream release is not $version"
zcat "$prefix/share/doc/vorlix444/changelog.gz" | head -n 1 | grep -qF "vorlix444 ($version)" || bad "the changelog's first entry is not $version"

# Every option that a program's --help names is in its manual page (which writes "-" as "\-").
for program in vorlix444 vorlix444-cli; do
  help=$("${nodisplay[@]}" "$prefix/bin/$program" --help 2>&1) || bad "$program --help without a display failed"
  page=$(zcat "$prefix/share/man/man1/$program.1.gz" | sed 's/\\-/-/g')
  options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
  [ -n "$options" ] || bad "$program --help names no option"
  for o in $options; do grep -qF -- "$o" <<<"$page" || bad "$program.1 does not mention $o"; done
done

# The installed window: its help under the prefix, the user's files in the configuration folder.
mkdir -p "$tmp/start"
paths=$(cd "$tmp/start" && XDG_CONFIG_HOME="$tmp/config" "${nodisplay[@]}" "$prefix/bin/vorlix444" --paths) || bad "the installed vorlix444 --paths failed"
expect() { grep -qxF "$1" <<<"$paths" || { echo "$paths"; bad "vorlix444 --paths lacks: $1"; }; }
expect "installed: yes"
expect "help (ja): $prefix/share/vorlix444/help/ja.html"
expect "help (en): $prefix/share/vorlix444/help/en.html"
expect "settings file: $tmp/config/vorlix444/RC444.INI"
expect "saved cube: $tmp/config/vorlix444/C44Jotai.tmp"
# Every path it lists exists once the program has made the user's folder, or is a user's file.
while IFS= read -r line; do
  case "$line" in
    "help ("*) [ -f "${line#*: }" ] || bad "vorlix444 --paths lists a file that is not installed: $line" ;;
    "installed: "* | "settings file: "* | "saved cube: "* | "settings store: "*) ;;
    *) bad "vorlix444 --paths lists something unknown: $line" ;;
  esac
done <<<"$paths"

# The program of the build tree keeps them where it was started.
paths=$(cd "$tmp/start" && XDG_CONFIG_HOME="$tmp/config" "$build/vorlix444" --paths) || bad "the build tree's vorlix444 --paths failed"
expect "installed: no"
expect "help (ja): $build/help/ja.html"
expect "settings file: $tmp/start/RC444.INI"

out=$("$prefix/bin/vorlix444-cli" solve "R+U-") || bad "the installed vorlix444-cli solve failed"
[ "$(tail -n 1 <<<"$out" | sed 's/^moves: [0-9]* //')" = "solved: yes" ] || { echo "$out" | tail -n 3; bad "the installed vorlix444-cli did not solve"; }

exit $fail
