# The window as a screen reader and a French keyboard meet it on a real X11 desktop (Xvfb and
# openbox): the accessibility tree read over AT-SPI, dead keys and the keypad's decimal key
# typed with the French layout, Qt's context menu in French under an English desktop
# language. Checks build/default/app/halvoran, or the program named by HALVORAN.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
export HALVORAN=${HALVORAN:-build/default/app/halvoran}
source scripts/bureau.sh
halvoran_need python3-pyatspi at-spi2-core dbus-daemon x11-xkb-utils

bureau_x11
setxkbmap fr
bureau_locale_fr
# The number format is French (separator ","), the desktop's language English: Qt's own texts
# must be French all the same.
unset LC_ALL LANGUAGE
export LANG=C.UTF-8 LC_NUMERIC=fr_FR.UTF-8

dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$HALVORAN" \
        >"$XDG_RUNTIME_DIR/halvoran.log" 2>&1 &
    programme=$!
    code=0
    timeout 120 /usr/bin/python3 tests/lecteur/lecteur.py || code=$?
    kill "$programme" 2>/dev/null || true
    wait "$programme" 2>/dev/null || true
    kill "$bus" 2>/dev/null || true
    wait "$bus" 2>/dev/null || true
    if [ "$code" -ne 0 ]; then
        cat "$XDG_RUNTIME_DIR/halvoran.log" >&2
    fi
    exit "$code"
'
