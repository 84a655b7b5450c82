#!/usr/bin/env bash
# The window as a screen reader and a French keyboard meet it on an X11 desktop (Xvfb with
# openbox, setxkbmap fr): the accessibility tree read over AT-SPI in a D-Bus session of its
# own, dead keys and the keypad's decimal key typed with the French layout, Qt's context menu
# in French under an English desktop language (lecteur.py).
#   lecteur_test.sh HALVORAN
set -euo pipefail
ici=$(dirname "${BASH_SOURCE[0]}")
source "$ici/bureau.sh"
export HALVORAN=${1:?usage: lecteur_test.sh HALVORAN}
[ -x "$HALVORAN" ] || {
    echo "FAIL: $HALVORAN is not built" >&2
    exit 1
}
export LECTEUR=$ici/lecteur.py
# Debian's Python, which python3-pyatspi is installed for, whatever python3 comes first in PATH.
export PYTHON=/usr/bin/python3
bureau_outils xdotool:xdotool setxkbmap:x11-xkb-utils dbus-run-session:dbus-daemon
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    bureau_saute "/usr/libexec/at-spi-bus-launcher is not installed (package at-spi2-core)"
if ! [ -x "$PYTHON" ] || ! "$PYTHON" -c 'import pyatspi' 2>/dev/null; then
    bureau_saute "$PYTHON cannot import pyatspi (package python3-pyatspi)"
fi
bureau_locale_fr

bureau_x11 8
setxkbmap fr
# The number format is French (separator ","), the desktop's language English: Qt's own texts
# must be French all the same.
unset LC_ALL LANGUAGE
export LANG=C.UTF-8 LC_NUMERIC=fr_FR.UTF-8

# shellcheck disable=SC2016 # expanded by the inner shell
dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$HALVORAN" \
        >"$XDG_RUNTIME_DIR/halvoran.log" 2>&1 &
    programme=$!
    code=0
    timeout 120 "$PYTHON" "$LECTEUR" || code=$?
    kill "$programme" 2>/dev/null || true
    wait "$programme" 2>/dev/null || true
    kill "$bus" 2>/dev/null || true
    wait "$bus" 2>/dev/null || true
    if [ "$code" -ne 0 ]; then
        cat "$XDG_RUNTIME_DIR/halvoran.log" >&2
    fi
    exit "$code"
'
