#!/usr/bin/env bash
# The window under a 42-px title bar, as tall as some GNOME and KDE themes (Xvfb with openbox,
# its title font at 22 pt), French locale: the client keeps its size, the outer width stays.
#   barre_test.sh HALVORAN
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pilote.sh" "$@"

bureau_x11 22
lance
read -r g d h b <<<"$(cadre "$fenetre")"
echo "frame $g $d $h $b, client ${L}x$H"
juge "a $h-px title bar" "the title bar is only $h px tall" vrai "h > 27"
juge "client ${L}x$H under a $h-px title bar" \
    "client ${L}x$H under a $h-px title bar, smaller than 464 x 367" vrai "L >= 464 && H >= 367"
juge "outer width 472" "outer width $((L + g + d)), not 472" vrai "L + g + d == 472"
titre=$(bureau_titre "$fenetre")
juge "main window titled \"Halvoran\"" "main window titled \"$titre\"" [ "$titre" = Halvoran ]
bilan
