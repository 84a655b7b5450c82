# shellcheck shell=bash
# Sourced by the benchmarks of halvoran-table: from the tree's root, `table` the program of the
# build BUILD_DIR, `runs` hyperfine's runs, `dossier` a scratch folder removed at exit; the
# tools they need checked.
#   source bench/table/commun.sh [BUILD_DIR] [RUNS]     (defaults: build/default, 3)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=${1:-build/default}
runs=${2:-3}
table=$build/app/halvoran-table
[ -x "$table" ] || {
    echo "Missing $table: build the target halvoran-table." >&2
    exit 1
}
for outil in python3 hyperfine /usr/bin/time; do
    command -v "$outil" >/dev/null || {
        echo "Missing $outil (Debian: python3, hyperfine, time)." >&2
        exit 1
    }
done
dossier=$(mktemp -d "${TMPDIR:-/tmp}/halvoran-bench.XXXXXX")
trap 'rm -rf "$dossier"' EXIT
