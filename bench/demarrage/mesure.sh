#!/usr/bin/env bash
# Start-up to the first shown window and peak resident memory of Halvoran, against the floor:
# a bare Qt window with the same 29 widgets. Both programs are the builds that close their
# window at the first painted frame (halvoran-premiere, plancher), so a run lasts from exec to
# the first frame plus the shut-down.
#
#   bench/demarrage/mesure.sh [BUILD_DIR] [RUNS]     (defaults: build/default, 15)
#
# Measures under the offscreen platform and under Xvfb, and prints the medians and the ratio
# halvoran / floor for each.
set -euo pipefail
soi=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/mesure.sh
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
sousxvfb=false
if [ "${1:-}" = --sous-xvfb ]; then # the script calling itself inside xvfb-run
    sousxvfb=true
    shift
fi
build=${1:-build/default}
runs=${2:-15}
halvoran=$build/app/halvoran-premiere
plancher=$build/bench/demarrage/plancher
for programme in "$halvoran" "$plancher"; do
    [ -x "$programme" ] || {
        echo "Missing $programme: build the targets halvoran-premiere and plancher." >&2
        exit 1
    }
done
for outil in hyperfine /usr/bin/time /usr/bin/python3; do
    command -v "$outil" >/dev/null || {
        echo "Missing $outil (Debian: hyperfine, time, python3)." >&2
        exit 1
    }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The median of the numbers on standard input.
median() { /usr/bin/python3 -c 'import statistics,sys; print(statistics.median(float(l) for l in sys.stdin))'; }

# Peak resident set size in KiB of each of $runs runs, one a line.
memoire() {
    local i
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -v "$1" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
    done
}

# One platform: hyperfine for the times, /usr/bin/time for the memory.
mesure() {
    local nom=$1
    hyperfine --style none --warmup 3 --runs "$runs" --export-json "$tmp/$nom.json" \
        -n halvoran "$halvoran" -n plancher "$plancher" >/dev/null
    local th tp mh mp
    th=$(/usr/bin/python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["median"]*1000)' "$tmp/$nom.json")
    tp=$(/usr/bin/python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][1]["median"]*1000)' "$tmp/$nom.json")
    mh=$(memoire "$halvoran" | median)
    mp=$(memoire "$plancher" | median)
    /usr/bin/python3 - "$nom" "$runs" "$th" "$tp" "$mh" "$mp" <<'PY'
import sys
nom, runs, th, tp, mh, mp = sys.argv[1], sys.argv[2], *map(float, sys.argv[3:])
print(f"{nom} ({runs} runs, medians)")
print(f"  to the first frame   halvoran {th:7.1f} ms   floor {tp:7.1f} ms   ratio {th / tp:.2f}")
print(f"  peak resident memory halvoran {mh / 1024:7.1f} MiB  floor {mp / 1024:7.1f} MiB  ratio {mh / mp:.2f}")
PY
}

if $sousxvfb; then
    export QT_QPA_PLATFORM=xcb
    mesure xvfb
    exit 0
fi

export QT_QPA_PLATFORM=offscreen
mesure offscreen
if command -v xvfb-run >/dev/null; then
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" "$soi" --sous-xvfb "$build" "$runs"
else
    echo "xvfb-run is missing (Debian: xvfb): no figures under Xvfb." >&2
fi
