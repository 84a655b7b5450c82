#!/usr/bin/env bash
# halvoran-table rayon over 1, 10 and 100 MB of rows (the line "1,3;45;12,39;0", 15 bytes, so
# 69,905 to 6,990,506 rows), its output to /dev/null: the wall-clock time (hyperfine, median)
# and the peak resident memory (/usr/bin/time -v) in CSV and in texte. The rows are streamed:
# the peak must not grow with the input.
#
#   bench/table/flux.sh [BUILD_DIR] [RUNS]     (defaults: build/default, 3)
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh" "$@"

printf '%-8s %10s %12s %14s %14s\n' entrée lignes "temps (s)" "pic csv (Mo)" "pic texte (Mo)"
for mo in 1 10 100; do
    entree=$dossier/$mo.csv
    python3 -c "import sys; l = b'1,3;45;12,39;0\n'; sys.stdout.buffer.write(l * ($mo * 2**20 // len(l)))" >"$entree"
    lignes=$(wc -l <"$entree")
    # Through the shell for the redirection (Debian 12's hyperfine has no --input).
    hyperfine --runs "$runs" --warmup 1 --style none --export-json "$dossier/h.json" \
        --output null "$table rayon --separateur , --format csv < $entree" >/dev/null
    temps=$(python3 -c "import json, sys; print('%.2f' % json.load(open(sys.argv[1]))['results'][0]['median'])" "$dossier/h.json")
    pic() {
        /usr/bin/time -v "$table" rayon --separateur , --format "$1" <"$entree" 2>"$dossier/t" >/dev/null || true
        awk '/Maximum resident/ { printf "%.1f", $NF / 1024 }' "$dossier/t"
    }
    printf '%-8s %10d %12s %14s %14s\n' "$mo Mo" "$lignes" "$temps" "$(pic csv)" "$(pic texte)"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
