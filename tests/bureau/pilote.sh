# shellcheck shell=bash
# Sourced by the desktop tests that drive the program on an X11 desktop as a user does: keys and
# clicks sent with xdotool, what the desktop was given read with xprop and xwininfo, what it
# shows grabbed with ImageMagick. Under the French locale and Qt's real platform, whatever the
# caller's QT_QPA_PLATFORM.
#
#   source tests/bureau/pilote.sh HALVORAN     HALVORAN: the program of the build under test
#
#   lance                  starts the program and waits for its main window: sets fenetre and
#                          its client area (below); a variable set before it (QT_SCALE_FACTOR=1.5
#                          lance) reaches the program
#   arrete                 stops the program
#   client ID              sets X, Y, L (width) and H (height): window ID's client area
#   cadre ID               prints window ID's frame extents: left right top bottom
#   clic X Y               a click at a point of the main window's client area (layout pixels)
#   remplace X Y TEXTE     replaces the text of the field at X Y
#   boite NOM [s]          prints a visible box titled exactly NOM, within s seconds (10)
#   titres                 prints the titles of the open boxes, one a line
#   ferme                  dismisses the open boxes
#   ecran FICHIER          grabs the screen
#   pixel FICHIER X Y      prints the colour of a pixel of a grab, as hexadecimal
#   differe A B X Y L H    whether grabs A and B differ in a rectangle of the client area
#   pareil A B X Y L H     whether they are the same there
#   juge BON MAUVAIS COMMANDE...   prints "ok: BON" when the command succeeds, else counts
#                          "FAIL: MAUVAIS"; ok and faute print one verdict each; vrai EXPR is
#                          bash's arithmetic test
#   bilan                  ends the test: exit status 1 when a check failed
#
# The layout's points, in client pixels, are edit1 ... edit8, commesure, comprev and calcul.

# shellcheck source=tests/bureau/bureau.sh
source "$(dirname "${BASH_SOURCE[0]}")/bureau.sh"

programme=${1:?usage: source pilote.sh HALVORAN}
[ -x "$programme" ] || {
    echo "FAIL: $programme is not built" >&2
    exit 1
}
bureau_outils xdotool:xdotool xwininfo:x11-utils import:imagemagick convert:imagemagick
bureau_locale_fr
export LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
unset QT_QPA_PLATFORM LANGUAGE

fautes=0
verdicts=0
faute() {
    echo "FAIL: $*" >&2
    fautes=$((fautes + 1))
    verdicts=$((verdicts + 1))
}
ok() {
    echo "ok: $*"
    verdicts=$((verdicts + 1))
}
juge() {
    local bon=$1 mauvais=$2
    shift 2
    if "$@" >/dev/null; then ok "$bon"; else faute "$mauvais"; fi
}
vrai() { (("$@")); }
bilan() {
    if ((fautes)); then
        echo "$fautes of $verdicts desktop checks failed." >&2
        exit 1
    fi
    echo "$verdicts desktop checks passed."
}

pid=""
arrete() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=""
    fi
}
trap 'arrete; bureau_fin' EXIT

# shellcheck disable=SC2034 # read by the tests that source this file
client() {
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    L=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

cadre() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p'
}

lance() {
    "$programme" 2>"$bureau_tmp/halvoran.log" &
    pid=$!
    fenetre=$(bureau_fenetre Halvoran 15) || {
        cat "$bureau_tmp/halvoran.log" >&2
        return 1
    }
    # The frame is fitted once the window is shown and active: read once the desktop has made
    # it active and its geometry has stayed the same for a second (up to 20 s, as a program
    # under an emulator on a busy machine answers late).
    local avant="" vu actif stable=0 fin=$((SECONDS + 20))
    while ((SECONDS < fin && stable < 4)); do
        actif=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-fA-F]*\).*/\1/p')
        vu="$(xwininfo -id "$fenetre" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
        vu="$vu $(cadre "$fenetre")"
        if [ "$vu" = "$avant" ] && [ -n "$actif" ] && ((actif == fenetre)); then
            stable=$((stable + 1))
        else
            stable=0
        fi
        avant=$vu
        sleep 0.25
    done
    client "$fenetre"
}

clic() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}

# The whole text of the control at X Y (from the window's corner), through the X11 selection a
# triple click makes of it. The selection is first given a mark of this script's own, then read
# until the program has replaced it and the text has stayed the same for a moment: a program
# under an emulator on a busy machine answers late. Empty when it never does (10 s).
lit() {
    local marque="(pas de sélection $$)" vu avant="" fin=$((SECONDS + 10))
    printf '%s' "$marque" | xclip -selection primary -i >/dev/null 2>&1
    xdotool mousemove $((X + $1)) $((Y + $2)) click --repeat 3 --delay 80 1
    while ((SECONDS < fin)); do
        sleep 0.3
        vu=$(xclip -o -selection primary 2>/dev/null || true)
        if [ "$vu" != "$marque" ] && [ -n "$vu" ] && [ "$vu" = "$avant" ]; then
            printf '%s' "$vu"
            return 0
        fi
        avant=$vu
    done
    return 0
}

# Other than the main window, compared exactly: xdotool matches names as regular expressions.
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

# What the window manager shows.
titres() {
    local w
    for w in $(xdotool search --onlyvisible --classname halvoran 2>/dev/null); do
        [ "$w" = "$fenetre" ] || bureau_titre "$w"
    done
}

# Click, select it all, type. (The key filter drops Ctrl+A.)
remplace() {
    clic "$1" "$2"
    xdotool key End shift+Home
    xdotool type --delay 30 "$3"
}

# So that the next check starts clean.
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
differe() {
    local a b
    a=$(convert "$1" -crop "$5x$6+$((X + $3))+$((Y + $4))" +repage rgb:- | md5sum)
    b=$(convert "$2" -crop "$5x$6+$((X + $3))+$((Y + $4))" +repage rgb:- | md5sum)
    [ "$a" != "$b" ]
}
pareil() { ! differe "$@"; }

# shellcheck disable=SC2034 # used by the tests that source this file
edit1=(64 162) edit2=(282 162) edit3=(173 162) edit4=(392 162) commesure=(172 196)
# shellcheck disable=SC2034
edit5=(64 298) edit6=(173 298) edit7=(282 298) edit8=(392 298) comprev=(172 332) calcul=(128 76)
