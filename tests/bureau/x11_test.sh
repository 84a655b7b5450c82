#!/usr/bin/env bash
# The window on a usual X11 desktop, Xvfb with openbox and its 20-px title bar, French locale:
# the titles the window manager is given, the client size against the frame, the gap around a
# frame's caption, the calendar under the picker's right edge, a click then a digit in the
# date, the error and warning boxes, Tab out of the date into view.
#   x11_test.sh HALVORAN
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pilote.sh" "$@"

bureau_x11 8
lance
read -r g d h b <<<"$(cadre "$fenetre")"
echo "frame $g $d $h $b, client ${L}x$H at $X,$Y"
titre=$(bureau_titre "$fenetre")
juge "main window titled \"Halvoran\"" "main window titled \"$titre\"" [ "$titre" = Halvoran ]
if ((L + g + d == 472 && H + h + b == 394)); then
    ok "outer size 472 x 394"
else
    faute "outer size $((L + g + d)) x $((H + h + b)), not 472 x 394"
fi
juge "client ${L}x$H" "client ${L}x$H, smaller than 464 x 367" vrai "L >= 464 && H >= 367"

# The frame's caption: no border in the two columns before it (GroupBox1 at 176, 8).
xdotool mousemove 0 0
ecran "$bureau_tmp/debut.png"
fond=$(pixel "$bureau_tmp/debut.png" $((X + 179)) $((Y + 9)))
bord=0 ecart=0
for ((y = 9; y < 21; y++)); do
    [ "$(pixel "$bureau_tmp/debut.png" $((X + 179)) $((Y + y)))" = "$fond" ] || bord=$((bord + 1))
    for x in 182 183; do
        [ "$(pixel "$bureau_tmp/debut.png" $((X + x)) $((Y + y)))" = "$fond" ] || ecart=$((ecart + 1))
    done
done
juge "the border stops before the caption" \
    "border pixels: $bord before the gap, $ecart in the gap before the caption" \
    vrai "bord > 0 && ecart == 0"

# The calendar: its right edge under the picker's (the picker at 16, 16, 129 wide).
clic 137 30
# Made at its first opening, which under an emulator (the arm64 build) takes longer than clic's
# pause: waited for.
popup="" fin=$((SECONDS + 10))
while [ -z "$popup" ] && ((SECONDS < fin)); do
    for w in $(xdotool search --onlyvisible --classname halvoran 2>/dev/null); do
        [ "$w" = "$fenetre" ] || popup=$w
    done
    [ -n "$popup" ] || sleep 0.1
done
if [ -z "$popup" ]; then
    faute "the calendar did not open"
else
    px=$(xwininfo -id "$popup" | awk '/Absolute upper-left X/ {print $4}')
    pl=$(xwininfo -id "$popup" | awk '/^ *Width:/ {print $2}')
    if ((px + pl - 1 == X + 16 + 128)); then
        ok "calendar's right edge at the picker's, x = $((px + pl - 1))"
    else
        faute "calendar's right edge at x = $((px + pl - 1)), the picker's at $((X + 16 + 128))"
    fi
    xdotool key Escape
    sleep 0.5
fi

# A click on the day, then a digit: the date shows another day (compared with Tab out, the
# pointer away, as at the start).
clic 22 30
xdotool type --delay 50 5
xdotool key Tab
xdotool mousemove 0 0
sleep 0.3
ecran "$bureau_tmp/jour.png"
juge "a click on the day then 5 changes the date" \
    "a click on the day then 5 left the date as it was" \
    differe "$bureau_tmp/debut.png" "$bureau_tmp/jour.png" 16 16 129 28

# The boxes: the error box for the untouched "1.3", which is no number in French, then the
# warning.
remplace "${edit3[@]}" "45"
remplace "${edit2[@]}" "12"
clic "${commesure[@]}"
if boite "Halvoran" >/dev/null; then
    ok "error box titled \"Halvoran\""
else
    faute "no error box titled exactly \"Halvoran\"; open: $(titres | paste -sd '|')"
fi
ferme
remplace "${edit1[@]}" "1,3"
remplace "${edit3[@]}" "70"
remplace "${edit4[@]}" "23,45"
clic "${commesure[@]}"
if boite "Problème" >/dev/null; then
    ok "warning box titled \"Problème\""
else
    faute "no box titled exactly \"Problème\"; open: $(titres | paste -sd '|')"
fi
ferme

# Tab out of the date in a window smaller than its controls: the view follows the focus
# (Edit1, at 152, below the 120-px client). GroupBox1 moves when it scrolls.
xdotool windowsize "$fenetre" 470 120
sleep 0.5
client "$fenetre"
clic 22 30
xdotool mousemove 0 0
sleep 0.3
ecran "$bureau_tmp/avant.png"
xdotool key Tab
sleep 0.3
ecran "$bureau_tmp/apres.png"
juge "Tab out of the date scrolls the next field into view" \
    "Tab out of the date left the view where it was" \
    differe "$bureau_tmp/avant.png" "$bureau_tmp/apres.png" 176 8 129 41
bilan
