#!/usr/bin/env bash
# Renders the icon's PNG sizes from the SVG into share/icons/hicolor (they are committed, so the
# build needs no SVG renderer). Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../.."
id=org.vorlix444.vorlix444
svg=share/icons/hicolor/scalable/apps/$id.svg
for n in 16 24 32 48 64 128 256; do
  mkdir -p "share/icons/hicolor/${n}x${n}/apps"
  rsvg-convert -w "$n" -h "$n" "$svg" -o "share/icons/hicolor/${n}x${n}/apps/$id.png"
done
