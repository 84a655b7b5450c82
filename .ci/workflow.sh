#!/usr/bin/env bash
# One preset's workflow (configure, build, test) as a test of the ci build: fails when the
# workflow fails, when its log holds a "warning:" that -Werror does not turn into an error (the
# linker's, the driver's), or when its ctest skipped a test: the verdicts of journal.sh.
#   .ci/workflow.sh PRESET LOG
set -euo pipefail
preset=${1:?preset}
log=${2:?log file}
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source .ci/journal.sh
cmake --workflow --preset "$preset" 2>&1 | tee "$log"
sans_avertissement "$log" "The $preset workflow"
sans_saut "$log" "The $preset workflow"
