# Fuzzes the reader and the writer of number texts for about a minute, from the sanitizer build
# that the ci workflow made, on a copy of the corpus so that the committed one stays as it is.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/packages.sh
# shellcheck disable=SC2086
halvoran_need $HALVORAN_PKG_BUILD $HALVORAN_PKG_TEST $HALVORAN_PKG_SANITIZE
[ -f build/sanitize/CMakeCache.txt ] || cmake --preset sanitize
cmake --build --preset sanitize --target fuzz_nombre

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cp -r tests/fuzz/corpus "$travail/corpus"
mkdir -p build/sanitize/fuzz
# Crash, leak and time-out reproducers are kept in build/sanitize/fuzz for inspection.
# libFuzzer reports every new input; its whole log goes to build/sanitize/fuzz/fuzz.log.
journal=build/sanitize/fuzz/fuzz.log
if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build/sanitize/tests/fuzz/fuzz_nombre -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build/sanitize/fuzz/ "$travail/corpus" >"$journal" 2>&1; then
    tail -n 80 "$journal"
    echo "Fuzzing found a problem (log: $journal)." >&2
    exit 1
fi
grep -E '^(#[0-9]+[[:space:]]+DONE|stat::)' "$journal" || tail -n 15 "$journal"
echo "Fuzzing found nothing."
