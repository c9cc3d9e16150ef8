#!/usr/bin/env bash
# Installs what building, running, testing and packaging need; quiet and quick when all is there.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-speech-dev qt6-charts-dev libqt6sql6-sqlite libpng-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-ipafont-gothic xvfb xauth dpkg-dev appstream desktop-file-utils lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
