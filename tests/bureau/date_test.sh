#!/usr/bin/env bash
# Dates typed over other dates on an X11 desktop (Xvfb with openbox, setxkbmap fr), French
# locale, as a new user types them: a click into the day (or Home, or Ctrl+A), the date, then
# Calcul. The picker's text and the declination field are read back through the X11 selection
# (a triple click selects a field's whole text); the declination must be the one halvoran-table
# gives for the date typed. A date pasted with the middle button is typed as well. An impossible
# date brings the warning box and keeps the date before.
#   date_test.sh HALVORAN HALVORAN-TABLE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/pilote.sh" "$@"
table=${2:?usage: date_test.sh HALVORAN HALVORAN-TABLE}
bureau_outils setxkbmap:x11-xkb-utils xclip:xclip

bureau_x11 8
setxkbmap fr
lance

picker=(60 30)
# The declination of a day (AAAA-MM-JJ) as the window's field writes it.
declinaison() {
    "$table" jours "$1" | sed -n '2s/^[^;]*;[^;]*;\([^;]*\) °;.*/\1/p'
}
# Types $3 over the date $1 (JJMMAAAA) after a click into the day and the keys $2 ("" for none),
# then Calcul.
tape() {
    clic 22 30
    xdotool key ctrl+a
    xdotool type --delay 50 "$1"
    clic "${calcul[@]}"
    clic 22 30
    if [ -n "$2" ]; then
        xdotool key "$2"
    fi
    xdotool type --delay 50 "$3"
    clic "${calcul[@]}"
}

while read -r avant touches texte attendu; do
    [ "$touches" = - ] && touches=""
    tape "$avant" "$touches" "$texte"
    vu=$(lit "${picker[@]}")
    iso=${attendu:6:4}-${attendu:3:2}-${attendu:0:2}
    juge "\"$texte\" over $avant ${touches:+after $touches }shows $attendu" \
        "\"$texte\" over $avant ${touches:+after $touches }shows \"$vu\", not $attendu" \
        [ "$vu" = "$attendu" ]
    d=$(lit "${edit4[@]}")
    e=$(declinaison "$iso")
    juge "its declination is that of $attendu ($e)" \
        "its declination is \"$d\", that of $attendu is \"$e\"" [ "$d" = "$e" ]
done <<'LIGNES'
15022023 - 31/03/2024 31/03/2024
10022023 - 29/02/2024 29/02/2024
28022023 - 29022024 29/02/2024
25122015 Home 03/10/2012 03/10/2012
25122015 ctrl+a 01/09/2010 01/09/2010
15062010 - 1.2.2003 01/02/2003
15062010 - 29-04-2003 29/04/2003
10062024 - 5/6/99 05/06/1999
LIGNES

# A wrong digit corrected with Backspace.
clic 22 30
xdotool type --delay 50 "30"
xdotool key BackSpace
xdotool type --delay 50 "1/05/2024"
clic "${calcul[@]}"
vu=$(lit "${picker[@]}")
juge "\"30\", Backspace, \"1/05/2024\" shows 31/05/2024" \
    "\"30\", Backspace, \"1/05/2024\" shows \"$vu\"" [ "$vu" = 31/05/2024 ]

# The X11 selection pasted with the middle button: a date typed over the whole date.
printf '29/02/2024\n' | xclip -selection primary -i >/dev/null 2>&1
xdotool mousemove $((X + 40)) $((Y + 30)) click 2
sleep 0.3
clic "${calcul[@]}"
vu=$(lit "${picker[@]}")
juge "29/02/2024 pasted with the middle button shows 29/02/2024" \
    "29/02/2024 pasted with the middle button shows \"$vu\"" [ "$vu" = 29/02/2024 ]

# An impossible date: the warning box, and the date before kept whole.
tape 15022023 "" 31/02/2024
juge "31/02/2024 brings the box \"Problème\"" "31/02/2024 brought no box \"Problème\"" \
    boite "Problème"
ferme
vu=$(lit "${picker[@]}")
juge "31/02/2024 refused, 15/02/2023 kept" "after 31/02/2024 the picker shows \"$vu\"" \
    [ "$vu" = 15/02/2023 ]
d=$(lit "${edit4[@]}")
e=$(declinaison 2023-02-15)
juge "the declination is still that of 15/02/2023" \
    "the declination is \"$d\", that of 15/02/2023 is \"$e\"" [ "$d" = "$e" ]
bilan
