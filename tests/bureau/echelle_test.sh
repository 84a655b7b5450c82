#!/usr/bin/env bash
# The window at 1.5 times the scale (QT_SCALE_FACTOR) on an X11 desktop (Xvfb with openbox),
# French locale: the client grows with the scale.
#   echelle_test.sh HALVORAN
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pilote.sh" "$@"

bureau_x11 8
QT_SCALE_FACTOR=1.5 lance
echo "client ${L}x$H"
juge "client ${L}x$H at scale 1.5" "client ${L}x$H at scale 1.5, smaller than 696 x 550" \
    vrai "L >= 696 && H >= 550"
bilan
