#!/usr/bin/env bash
# halvoran-table rayon with the inputs' uncertainties: 100,000 rows of eight fields to first
# order, and 100 rows with --monte-carlo 10000 (a million computations of the radius), output
# to /dev/null: the wall-clock time (hyperfine, median) and the peak resident memory
# (/usr/bin/time -v). The plain rows of the window's figures alongside, for scale.
#
#   bench/table/incertitude.sh [BUILD_DIR] [RUNS]     (defaults: build/default, 3)
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh" "$@"
python3 -c "import sys; sys.stdout.write('1,3;45;12,39;10\n' * 100000)" >"$dossier/simples.csv"
python3 -c "import sys; sys.stdout.write('1,3;45;12,39;10;0,02;0,05;0,3;0,05\n' * 100000)" >"$dossier/huit.csv"
head -n 100 "$dossier/huit.csv" >"$dossier/cent.csv"

printf '%-44s %12s %10s\n' cas "temps (s)" "pic (Mo)"
mesure() {
    local nom=$1 entree=$2
    shift 2
    hyperfine --runs "$runs" --warmup 1 --style none --export-json "$dossier/h.json" \
        --output null "$table rayon --separateur , --format csv $* < $entree" >/dev/null
    local temps
    temps=$(python3 -c "import json, sys; print('%.2f' % json.load(open(sys.argv[1]))['results'][0]['median'])" "$dossier/h.json")
    /usr/bin/time -v "$table" rayon --separateur , --format csv "$@" <"$entree" 2>"$dossier/t" >/dev/null || true
    printf '%-44s %12s %10s\n' "$nom" "$temps" "$(awk '/Maximum resident/ { printf "%.1f", $NF / 1024 }' "$dossier/t")"
}
mesure "100 000 lignes, chiffres de la fenêtre" "$dossier/simples.csv"
mesure "100 000 lignes, premier ordre" "$dossier/huit.csv" --u-duree 0
mesure "100 lignes, --monte-carlo 10000" "$dossier/cent.csv" --monte-carlo 10000
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
