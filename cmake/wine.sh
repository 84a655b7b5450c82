#!/usr/bin/env bash
# The windows build's emulator: runs one of its Windows programs under Wine, as ctest and
# gtest_discover_tests start them.
#
#   wine.sh PREFIXE DLL PROGRAMME ARGUMENTS...   runs PROGRAMME in the Wine prefix PREFIXE, made
#                                               first when it is missing, its DLLs found in the
#                                               folders DLL (":" between them)
#   wine.sh PREFIXE DLL --neuf                  makes PREFIXE again from nothing (a test run's
#                                               first test)
#   wine.sh PREFIXE DLL --fin                   stops the prefix's Wine server and X server
#
# Each prefix has an X server of its own (Xvfb): under Wine, a program that shows a window
# with no display never ends. Qt's variables reach a Windows program only as WINEQT_*: every
# QT_* variable is passed on so. Qt Test writes to the console, not to the debugger channel
# (QT_FORCE_STDERR_LOGGING). "MS Sans Serif", Tahoma, Arial and "MS Shell Dlg 2" are Liberation
# Sans there, as Wine finds only fontconfig's fonts and Qt would fall back to a serif face.
set -euo pipefail
prefixe=$1
dll=$2
shift 2

export WINEPREFIX=$prefixe WINEARCH=win64 WINEDEBUG=-all
# Wine keeps for the whole prefix the fonts and the regional settings its first program found:
# the fonts of a bare install (the Liberation families only) and the C locale unless a test
# names its own, whatever this machine has.
export FONTCONFIG_FILE
FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/demarrage/liberation.conf
[ -n "${LC_ALL:-}${LANG:-}" ] || export LANG=C.UTF-8
# No Mono or Gecko to install: the programs use neither.
export WINEDLLOVERRIDES="mscoree=;mshtml="
wine=$(command -v wine || command -v wine64)

arrete() {
    if [ -f "$prefixe/.xvfb" ]; then
        kill "$(cat "$prefixe/.xvfb")" 2>/dev/null || true
        rm -f "$prefixe/.xvfb"
    fi
    [ ! -d "$prefixe" ] || wineserver -k 2>/dev/null || true
}

# Made under a lock, its output in a log: Wine's own background programs, started here, keep
# whatever they inherit open, which would hold ctest's pipes (and the lock).
fait() {
    arrete
    rm -rf "$prefixe"
    mkdir -p "$prefixe"
    {
        setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$prefixe/.affichage" &
        echo $! >"$prefixe/.xvfb"
        local i
        for ((i = 0; i < 100; i++)); do
            [ ! -s "$prefixe/.affichage" ] || break
            sleep 0.1
        done
        export DISPLAY=:$(cat "$prefixe/.affichage")
        setsid wineserver -p
        "$wine" wineboot -i
        "$wine" regedit /S "$(dirname "${BASH_SOURCE[0]}")/polices.reg"
        touch "$prefixe/.pret"
    } </dev/null >"$prefixe.log" 2>&1 {verrou}>&-
}

exec {verrou}>"$prefixe.verrou"
case ${1:-} in
--neuf)
    flock -x "$verrou"
    fait
    exit 0
    ;;
--fin)
    flock -x "$verrou"
    arrete
    exit 0
    ;;
esac
flock -x "$verrou"
[ -f "$prefixe/.pret" ] && kill -0 "$(cat "$prefixe/.xvfb" 2>/dev/null)" 2>/dev/null || fait
flock -u "$verrou"
exec {verrou}>&-

export DISPLAY=:$(cat "$prefixe/.affichage")
export WINEPATH=${dll//:/;}
export WINEQT_FORCE_STDERR_LOGGING=1
while IFS='=' read -r nom _; do
    case $nom in
    QT_*) export "WINE$nom=${!nom}" ;;
    esac
done < <(env | grep -E '^QT_[A-Z0-9_]*=' || true)
# The bare offscreen platform has no font on Windows (it looks for Qt's own font folder, which
# Qt no longer ships): the widget tests run on the windows platform instead, on this X server.
[ "${QT_QPA_PLATFORM:-}" != offscreen ] || unset WINEQT_QPA_PLATFORM
exec "$wine" "$@"
