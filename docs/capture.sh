#!/usr/bin/env bash
# Takes the README's screenshot docs/fenetre.png: starts the program of a build tree under a
# headless X server in a French locale, grabs the screen and keeps the window only.
#   docs/capture.sh [BUILD_DIR]      (default build/default)
# Needs xvfb and imagemagick.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/packages.sh
halvoran_need xvfb xauth imagemagick
programme=$(realpath "${1:-build/default}")/app/halvoran
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# No window manager: the window has no frame, and the grab is its client area alone.
xvfb-run -a -s "-screen 0 800x600x24" \
    bash -c 'LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$1" & p=$!
             sleep 3; /usr/bin/import -window root "$2"; kill "$p"' _ \
    "$programme" "$tmp/ecran.png"
# The screen around the window is black: trimming leaves the window.
/usr/bin/convert "$tmp/ecran.png" -trim +repage -strip docs/fenetre.png
file docs/fenetre.png
