#!/usr/bin/env bash
# The French keyboard on an X11 desktop (Xvfb with openbox, setxkbmap fr), French locale: a
# date typed with its separators, the wheel over the picker with and without the focus, and
# the X11 selection pasted with the middle button.
#   clavier_test.sh HALVORAN
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pilote.sh" "$@"
bureau_outils setxkbmap:x11-xkb-utils xclip:xclip

bureau_x11 8
setxkbmap fr
lance

# Types a date after a click on the day, then presses Calcul; grabs the screen into $1.
tapedate() {
    clic 22 30
    xdotool type --delay 60 "$2"
    clic "${calcul[@]}"
    xdotool mousemove 0 0
    sleep 0.3
    ecran "$bureau_tmp/$1"
}
tapedate premier.png 01011901
tapedate separes.png 29/04/2003
tapedate chiffres.png 29042003
juge "01/01/1901 and 29/04/2003 show different figures" \
    "01/01/1901 and 29/04/2003 show the same figures: the check cannot see a date" \
    differe "$bureau_tmp/premier.png" "$bureau_tmp/separes.png" 176 8 281 41
# The picker and both results, as for the date typed as digits alone.
for zone in "16 16 129 28" "176 8 281 41"; do
    # shellcheck disable=SC2086
    juge "29/04/2003 typed with its separators shows what 29042003 shows ($zone)" \
        "29/04/2003 typed with its separators differs from 29042003 ($zone)" \
        pareil "$bureau_tmp/separes.png" "$bureau_tmp/chiffres.png" $zone
done

# The wheel over the picker: nothing while the focus is in a field, the day with the focus.
clic "${edit3[@]}"
xdotool mousemove $((X + 80)) $((Y + 30)) click --repeat 3 --delay 100 5
xdotool mousemove 0 0
sleep 0.3
ecran "$bureau_tmp/roue.png"
juge "the wheel over the picker leaves the date while a field has the focus" \
    "the wheel over the picker changed the date while a field had the focus" \
    pareil "$bureau_tmp/chiffres.png" "$bureau_tmp/roue.png" 16 16 129 28
clic 22 30
xdotool mousemove $((X + 22)) $((Y + 30)) click --repeat 3 --delay 100 5
xdotool mousemove 0 0
sleep 0.3
ecran "$bureau_tmp/rouefocus.png"
juge "the wheel over the picker with the focus steps the day" \
    "the wheel over the picker with the focus left the date as it was" \
    differe "$bureau_tmp/roue.png" "$bureau_tmp/rouefocus.png" 16 16 129 28

# The X11 selection pasted with the middle button into Rayon Terre: a copied line's final line
# break is left out, a line break inside stays and is refused.
remplace "${edit5[@]}" "1,3"
remplace "${edit6[@]}" "45"
collemilieu() {
    clic "${edit8[@]}"
    xdotool key End shift+Home Delete
    # xclip serves the selection until the server stops.
    printf '%b' "$1" | xclip -selection primary -i >/dev/null 2>&1
    xdotool mousemove $((X + edit8[0])) $((Y + edit8[1])) click 2
    sleep 0.3
    clic "${comprev[@]}"
}
# The clipboard holds another text: the middle button pastes the selection, not it.
printf '1234' | xclip -selection clipboard -i >/dev/null 2>&1
collemilieu '6400\n'
if boite "Halvoran" 3 >/dev/null; then
    faute "\"6400\" and a line break pasted with the middle button is refused"
else
    ok "\"6400\" and a line break pasted with the middle button is a number"
fi
vu=$(lit "${edit8[@]}")
juge "the middle button pasted the selection, 6400" \
    "the middle button pasted \"$vu\", not the selection's 6400" [ "$vu" = 6400 ]
ferme
collemilieu '64\n00\n'
juge "a line break inside a paste is refused" "a line break inside a paste was taken" \
    boite "Halvoran"
ferme
bilan
