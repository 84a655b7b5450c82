# shellcheck shell=bash
# Windows, as its users get it, cross-built here and run under Wine:
#  1. the toolchain (scripts/windows-outils: Qt, GMP, MPFR and GoogleTest for mingw-w64 from
#     Debian 13's sources), built when it is missing or stale, else taken from the cache;
#  2. scripts/windows: cmake --workflow --preset windows, the whole tree for 64-bit Windows,
#     every test under Wine (the installed-program checks among them), then the zip and the
#     installer; no "warning:" in its log, and no test left out but those that say, as they
#     run, why Wine cannot run them.
# On Debian 12 both run in a fresh Debian 13 root (scripts/racine.sh). Needs root. Logs in
# build/windows-ci.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source .ci/journal.sh

journaux=build/windows-ci
mkdir -p "$journaux"

t=$SECONDS
etape "The Windows toolchain (log: $journaux/outils.log)"
if ! scripts/windows-outils >"$journaux/outils.log" 2>&1; then
    tail -n 40 "$journaux/outils.log"
    echo "FAIL: the Windows toolchain did not build" >&2
    exit 1
fi
grep -E 'windows-outils: (built|building)' "$journaux/outils.log" || echo "   (from the cache)"
duree $t

t=$SECONDS
etape "cmake --workflow --preset windows, under Wine (log: $journaux/windows.log)"
if ! scripts/windows >"$journaux/windows.log" 2>&1; then
    tail -n 60 "$journaux/windows.log"
    echo "FAIL: the windows workflow failed (log: $journaux/windows.log)" >&2
    exit 1
fi
sans_avertissement "$journaux/windows.log" "The windows build"
# A test Wine cannot run says why and ends with ctest's skip status: each is listed with its
# reason; one that said nothing fails the step.
while read -r nom; do
    raison=$(awk -v t="$nom" '
        $0 ~ "^[0-9]+/[0-9]+ Test: " t "$" { dedans = 1; next }
        dedans && /^<end of output>/ { exit }
        dedans && sortie && NF { print }
        dedans && /^------------------+$/ { sortie = 1 }' build/windows/Testing/Temporary/LastTest.log)
    if [ -z "$raison" ]; then
        echo "FAIL: $nom did not run under Wine, and did not say why" >&2
        exit 1
    fi
    printf '   not under Wine: %s: %s\n' "$nom" "$(printf '%s' "$raison" | tr '\n' ' ')"
done < <(sed -n '/tests did not run:/,/^$/s/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' \
    "$journaux/windows.log")
grep -E '^[0-9]+% tests passed' "$journaux/windows.log"
duree $t
