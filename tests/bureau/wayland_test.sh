#!/usr/bin/env bash
# The window under Wayland (weston's headless back-end), French locale: the program starts and
# shows, then ends with status 0 within a second, as the measuring build closes its window once
# the first frame is painted; a hundred times, as an end that hangs once in a while is a
# process left behind on the user's desktop.
#   wayland_test.sh HALVORAN_PREMIERE QT_PLUGINS [RUNS]
# QT_PLUGINS: the folder of Qt's plugins, where qt6-wayland puts platforms/libqwayland-*.so;
# RUNS: how many times the program starts and ends (100).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/bureau.sh"
premiere=${1:?usage: wayland_test.sh HALVORAN_PREMIERE QT_PLUGINS}
plugins=${2:?usage: wayland_test.sh HALVORAN_PREMIERE QT_PLUGINS [RUNS]}
runs=${3:-100}
[ -x "$premiere" ] || {
    echo "FAIL: $premiere is not built" >&2
    exit 1
}
[ -e "$plugins/platforms/libqwayland-generic.so" ] ||
    bureau_saute "Qt's Wayland platform plugin is not installed (package qt6-wayland)"
bureau_locale_fr
export LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8

# In the sanitizer build: Qt's Wayland client leaves allocations of libwayland-client behind at
# exit; the program's own leaks are looked for offscreen (demarrage.programme).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

bureau_wayland
pid=""
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; bureau_fin' EXIT
# Whether the program has ended: gone, or a zombie not yet waited for (bash may reap it while
# its state is read).
fini() {
    [ ! -e "/proc/$pid" ] || [ "$(sed 's/.*) \(.\).*/\1/' "/proc/$pid/stat" 2>/dev/null)" = Z ] ||
        [ ! -e "/proc/$pid" ]
}
montre() { grep -q '^premiereimage ' "$journal"; }
montreoufini() { montre || fini; }

# One run: the first frame within 30 s, then the end, with status 0, within 1 s of the window
# closing (the program closes it right after writing its line).
essai() {
    journal=$bureau_tmp/wayland$1.log
    QT_QPA_PLATFORM=wayland "$premiere" >"$journal" 2>&1 &
    pid=$!
    local fin=$((SECONDS + 30))
    until montreoufini || ((SECONDS >= fin)); do sleep 0.02; done
    local ferme_fenetre=$EPOCHREALTIME
    montre || {
        cat "$journal" >&2
        if fini; then
            echo "FAIL: run $1: the program ended before its window showed under Wayland" >&2
        else
            echo "FAIL: run $1: the window did not show under Wayland within 30 s" >&2
        fi
        exit 1
    }
    fin=$((SECONDS + 10))
    until fini || ((SECONDS >= fin)); do sleep 0.02; done
    local fin_fenetre=$EPOCHREALTIME
    fini || {
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "FAIL: run $1: the program had not ended 10 s after closing its window" >&2
        exit 1
    }
    local code=0
    wait "$pid" || code=$?
    pid=""
    if [ "$code" -ne 0 ]; then
        cat "$journal" >&2
        echo "FAIL: run $1: the program ended with status $code once its window was closed" >&2
        exit 1
    fi
    # Microseconds; bash writes its clock with the locale's decimal separator.
    local us=$((10#${fin_fenetre//[.,]/} - 10#${ferme_fenetre//[.,]/}))
    ((us > pire)) && pire=$us
    if ((us > 1000000)); then
        echo "FAIL: run $1: the program ended $((us / 1000)) ms after closing its window" >&2
        exit 1
    fi
}

pire=0
for ((i = 1; i <= runs; i++)); do
    essai "$i"
done
echo "ok: $runs runs: the window shows under Wayland, and the program ends with status 0 at most $((pire / 1000)) ms after closing it"
