#!/usr/bin/env bash
# The window under Wayland (weston's headless back-end), French locale: the program starts and
# shows, then ends with status 0, as the measuring build closes its window once the first frame
# is painted.
#   wayland_test.sh HALVORAN_PREMIERE QT_PLUGINS
# QT_PLUGINS: the folder of Qt's plugins, where qt6-wayland puts platforms/libqwayland-*.so.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/bureau.sh"
premiere=${1:?usage: wayland_test.sh HALVORAN_PREMIERE QT_PLUGINS}
plugins=${2:?usage: wayland_test.sh HALVORAN_PREMIERE QT_PLUGINS}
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
# Whether the program has ended: gone, or a zombie not yet waited for.
fini() { [ ! -e "/proc/$pid" ] || [ "$(sed 's/.*) \(.\).*/\1/' "/proc/$pid/stat")" = Z ]; }
montre() { grep -q '^premiereimage ' "$journal"; }
montreoufini() { montre || fini; }

# One run: the first frame within 30 s, then the end, with status 0, within 10 s. Returns 2
# when the program is still running then.
essai() {
    journal=$bureau_tmp/wayland$1.log
    QT_QPA_PLATFORM=wayland "$premiere" >"$journal" 2>&1 &
    pid=$!
    bureau_attend 30 montreoufini || true
    montre || {
        cat "$journal" >&2
        if fini; then
            echo "FAIL: the program ended before its window showed under Wayland" >&2
        else
            echo "FAIL: the window did not show under Wayland within 30 s" >&2
        fi
        exit 1
    }
    echo "ok: the window starts and shows under Wayland ($(sed -n 's/^premiereimage //p' "$journal"))"
    bureau_attend 10 fini || {
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 2
    }
    local code=0
    wait "$pid" || code=$?
    pid=""
    if [ "$code" -ne 0 ]; then
        cat "$journal" >&2
        echo "FAIL: the program ended with status $code once its window was closed" >&2
        exit 1
    fi
    echo "ok: the program ends with status 0 once its window is closed"
}

# Qt 6.4's Wayland client sometimes deadlocks in its own teardown once the window is closed
# (QWaylandDisplay's destructor waiting for its event thread, after main's event loop has
# returned): about once in 30 runs on a loaded machine. So a run that does not end is tried
# once more, and fails only when it happens twice.
code=0
essai 1 || code=$?
if [ "$code" -eq 2 ]; then
    echo "note: 10 s after closing its window the program had not ended; once more"
    code=0
    essai 2 || code=$?
    if [ "$code" -eq 2 ]; then
        echo "FAIL: the program did not end within 10 s of closing its window, twice" >&2
        exit 1
    fi
fi
