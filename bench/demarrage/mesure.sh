#!/usr/bin/env bash
# Start-up to the first shown window and peak resident memory of Halvoran, against the floor:
# a bare Qt window with the same 29 widgets (its date picker with the drop-down calendar on).
# Both programs are the builds that close their window at the first painted frame
# (halvoran-premiere, plancher) and write the time from their QApplication to that frame.
#
#   bench/demarrage/mesure.sh [BUILD_DIR] [RUNS]     (defaults: build/default, 21)
#
# Under the offscreen platform and under Xvfb, runs the two programs alternately (alterne.py,
# with hyperfine and /usr/bin/time -v) and prints, as medians and as the ratio halvoran / floor:
# the in-process time, the whole process from exec to exit (wall clock and processor time), and
# the peak resident memory, with the machine's load average: other work on the machine slows
# both programs, not always alike.
set -euo pipefail
ici=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$ici/../.."
sousxvfb=false
if [ "${1:-}" = --sous-xvfb ]; then # the script calling itself inside xvfb-run
    sousxvfb=true
    shift
fi
build=${1:-build/default}
runs=${2:-21}
halvoran=$build/app/halvoran-premiere
plancher=$build/bench/demarrage/plancher
for programme in "$halvoran" "$plancher"; do
    [ -x "$programme" ] || {
        echo "Missing $programme: build the targets halvoran-premiere and plancher." >&2
        exit 1
    }
done
for outil in python3 hyperfine /usr/bin/time; do
    command -v "$outil" >/dev/null || {
        echo "Missing $outil (Debian: python3, hyperfine, time)." >&2
        exit 1
    }
done

if $sousxvfb; then
    QT_QPA_PLATFORM=xcb python3 "$ici/alterne.py" xvfb "$runs" 3 "$halvoran" "$plancher"
    exit 0
fi

QT_QPA_PLATFORM=offscreen python3 "$ici/alterne.py" offscreen "$runs" 3 "$halvoran" "$plancher"
if command -v xvfb-run >/dev/null; then
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1024x768x24" "$ici/mesure.sh" --sous-xvfb "$build" "$runs"
else
    echo "xvfb-run is missing (Debian: xvfb): no figures under Xvfb." >&2
fi
