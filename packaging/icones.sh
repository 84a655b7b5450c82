#!/usr/bin/env bash
# Renders the desktop icons from the master drawing src/ressources/halvoran.svg; the results are
# committed, so the build needs no SVG renderer. Run it again after changing the drawing.
#   icons/NNxNN/org.halvoran.Halvoran.png  hicolor theme sizes 48 to 512 (32 x 32 is the
#                                          program's own src/ressources/mainicon.png)
#   macos/halvoran.icns                    the bundle icon for macOS builds
# Needs librsvg2-bin (rsvg-convert) and icnsutils (png2icns).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source ../scripts/packages.sh
halvoran_need librsvg2-bin icnsutils

maitre=../src/ressources/halvoran.svg
for n in 48 64 128 256 512; do
    mkdir -p "icons/${n}x${n}"
    rsvg-convert -w "$n" -h "$n" "$maitre" -o "icons/${n}x${n}/org.halvoran.Halvoran.png"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p macos
for n in 16 32; do
    rsvg-convert -w "$n" -h "$n" "$maitre" -o "$tmp/$n.png"
done
png2icns macos/halvoran.icns "$tmp/16.png" "$tmp/32.png" icons/128x128/org.halvoran.Halvoran.png \
    icons/256x256/org.halvoran.Halvoran.png icons/512x512/org.halvoran.Halvoran.png >/dev/null
