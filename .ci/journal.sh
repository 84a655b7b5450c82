# shellcheck shell=bash
# Verdicts on a build and test log, shared by .ci/run and the steps that run a README command.
#   sans_avertissement LOG WHAT   fails when LOG holds a "warning:" (compiler, linker, CMake)
#   sans_saut LOG WHAT            fails when ctest's LOG lists tests that did not run
#   section WHAT                  a part of the run announced, with its time since the start
#   etape WHAT / duree START      a step's phase announced, then its time since START (s)
#   hors_ecran LANG SECONDS LOG   starts the installed halvoran offscreen in the fresh root
#                                 opened last (scripts/racine.sh) under locale LANG, its
#                                 output in LOG: fails unless it still runs after SECONDS

sans_avertissement() {
    if grep -n 'warning:' "$1"; then
        echo "$2 has warnings." >&2
        return 1
    fi
}

sans_saut() {
    if grep -A 20 'tests did not run' "$1"; then
        echo "$2 skipped tests." >&2
        return 1
    fi
}

debut_ci=${debut_ci:-$SECONDS}
section() { printf '\n===== %s (at %d s) =====\n' "$*" $((SECONDS - debut_ci)); }
etape() { printf '== %s\n' "$*"; }
duree() { printf '   (%d s)\n' $((SECONDS - $1)); }

# Still running when stopped, with nothing said but the offscreen plugin's notice that it has no
# window manager to pass the size limits to: the window is up and waiting.
hors_ecran() {
    local code=0
    # shellcheck disable=SC2154 # racine: set by racine_ouvre
    [ -d "$racine/tmp/run" ] || mkdir -m 700 "$racine/tmp/run"
    racine_lance env LANG="$1" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/run \
        timeout "$2" halvoran >"$3" 2>&1 || code=$?
    if [ "$code" -ne 124 ] ||
        grep -vxF 'This plugin does not support propagateSizeHints()' "$3"; then
        cat "$3"
        echo "FAIL: the installed program did not keep running offscreen (exit status $code)" >&2
        return 1
    fi
    echo "   halvoran started offscreen and ran until stopped, with nothing to say."
}
