# shellcheck shell=bash
# The window on real desktops, driven with xdotool: under Xvfb with openbox, with its usual
# 20-px title bar and with a 42-px one, the titles the window manager is given, the client size
# against the frame, the calendar under the picker's right edge, a click then a digit in the
# date, Tab out of the date into view and the gap around a frame's caption; on the French
# keyboard, a date typed with its separators, the wheel over the picker and a middle-button
# paste; at 1.5 times the scale, the client size; under weston (Wayland), the window starts and
# shows. French locale.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/bureau.sh
programme=build/default/app/halvoran
premiere=build/default/app/halvoran-premiere
for p in "$programme" "$premiere"; do
    [ -x "$p" ] || {
        echo "FAIL: $p is not built (run ./scripts/test first)" >&2
        exit 1
    }
done
bureau_locale_fr
export LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
unset QT_QPA_PLATFORM # .ci/run sets offscreen

fautes=0
faute() {
    echo "FAIL: $*" >&2
    fautes=$((fautes + 1))
}
ok() { echo "ok: $*"; }
# juge WHAT_HOLDS WHAT_FAILED COMMAND...: reports the command's verdict.
juge() {
    local bon=$1 mauvais=$2
    shift 2
    if "$@"; then ok "$bon"; else faute "$mauvais"; fi
}
vrai() { (("$@")); }

pid=""
arrete() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=""
    fi
}
trap 'arrete; bureau_fin' EXIT

# Client area of window $1 on the screen: sets X, Y, L (width) and H (height).
client() {
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    L=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

# Frame extents of window $1, left right top bottom.
cadre() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}

# Starts the program and waits for its main window; sets fenetre and its client area.
lance() {
    "$programme" 2>"$bureau_tmp/halvoran.log" &
    pid=$!
    fenetre=$(bureau_fenetre Halvoran 15) || {
        cat "$bureau_tmp/halvoran.log" >&2
        return 1
    }
    # The frame is fitted once the window is shown and active.
    sleep 1
    client "$fenetre"
}

# Clicks at a point of the main window's client area (layout pixels).
clic() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}

# A visible window of the program, other than the main one, titled exactly $1, within $2
# seconds (10 by default).
boite() {
    local nom=$1 fin=$((SECONDS + ${2:-10})) w
    while ((SECONDS < fin)); do
        for w in $(xdotool search --onlyvisible --name "$nom" 2>/dev/null); do
            if [ "$w" != "$fenetre" ] && [ "$(bureau_titre "$w")" = "$nom" ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Titles of the open boxes, one per line: what the window manager shows.
titres() {
    local w
    for w in $(xdotool search --onlyvisible --classname halvoran 2>/dev/null); do
        [ "$w" = "$fenetre" ] || bureau_titre "$w"
    done
}

# Replaces a field's text: click, select it all, type. (The key filter drops Ctrl+A.)
remplace() {
    clic "$1" "$2"
    xdotool key End shift+Home
    xdotool type --delay 30 "$3"
}

# Dismisses whatever box is open, so that the next check starts clean.
ferme() {
    local w
    for w in $(xdotool search --onlyvisible --classname halvoran 2>/dev/null); do
        if [ "$w" != "$fenetre" ]; then
            xdotool windowactivate --sync "$w" key Return 2>/dev/null || true
        fi
    done
    sleep 0.5
}

ecran() { import -window root "$1"; }
pixel() { convert "$1" -format "%[hex:u.p{$2,$3}]" info:; }
# Whether two grabs differ in a rectangle of the client area: x y width height.
differe() {
    local a b
    a=$(convert "$1" -crop "$5x$6+$((X + $3))+$((Y + $4))" +repage rgb:- | md5sum)
    b=$(convert "$2" -crop "$5x$6+$((X + $3))+$((Y + $4))" +repage rgb:- | md5sum)
    [ "$a" != "$b" ]
}
pareil() { ! differe "$@"; }

# Layout points, in client pixels: the fields' and buttons' centres.
edit1=(64 162) edit2=(282 162) edit3=(173 162) edit4=(392 162) commesure=(172 196)
edit5=(64 298) edit6=(173 298) edit8=(392 298) comprev=(172 332) calcul=(128 76)

echo "== X11, openbox, 20-px title bar"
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
popup=""
for w in $(xdotool search --onlyvisible --classname halvoran 2>/dev/null); do
    [ "$w" = "$fenetre" ] || popup=$w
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
import -window root "$bureau_tmp/fin20.png"
arrete
bureau_fin

echo "== X11, openbox, French keyboard: a date typed with its separators, the wheel, a paste"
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
    printf '%b' "$1" | xclip -selection primary -i
    xdotool mousemove $((X + edit8[0])) $((Y + edit8[1])) click 2
    sleep 0.3
    clic "${comprev[@]}"
}
collemilieu '6400\n'
if boite "Halvoran" 3 >/dev/null; then
    faute "\"6400\" and a line break pasted with the middle button is refused"
else
    ok "\"6400\" and a line break pasted with the middle button is a number"
fi
ferme
collemilieu '64\n00\n'
juge "a line break inside a paste is refused" "a line break inside a paste was taken" \
    boite "Halvoran"
ferme
arrete
bureau_fin

echo "== X11, openbox, 42-px title bar"
bureau_x11 22
lance
read -r g d h b <<<"$(cadre "$fenetre")"
echo "frame $g $d $h $b, client ${L}x$H"
((h > 27)) || faute "the title bar is only $h px tall"
juge "client ${L}x$H under a $h-px title bar" \
    "client ${L}x$H under a $h-px title bar, smaller than 464 x 367" vrai "L >= 464 && H >= 367"
juge "outer width 472" "outer width $((L + g + d)), not 472" vrai "L + g + d == 472"
titre=$(bureau_titre "$fenetre")
juge "main window titled \"Halvoran\"" "main window titled \"$titre\"" [ "$titre" = Halvoran ]
arrete
bureau_fin

echo "== X11, openbox, scale 1.5"
bureau_x11 8
QT_SCALE_FACTOR=1.5 lance
echo "client ${L}x$H"
juge "client ${L}x$H at scale 1.5" "client ${L}x$H at scale 1.5, smaller than 696 x 550" \
    vrai "L >= 696 && H >= 550"
arrete
bureau_fin

echo "== Wayland, weston headless"
bureau_wayland
# The measuring build closes its window once the first frame is painted.
if QT_QPA_PLATFORM=wayland timeout 30 "$premiere" >"$bureau_tmp/wayland.log" 2>&1; then
    ok "the window starts and shows under Wayland"
else
    cat "$bureau_tmp/wayland.log" >&2
    faute "the window did not show under Wayland"
fi
bureau_fin

if ((fautes)); then
    echo "$fautes desktop check(s) failed." >&2
    exit 1
fi
echo "Desktop checks passed."
