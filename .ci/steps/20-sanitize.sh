# All tests again under AddressSanitizer and UndefinedBehaviorSanitizer, built by clang at -O0.
set -euo pipefail
source scripts/packages.sh
# shellcheck disable=SC2086
halvoran_need $HALVORAN_PKG_BUILD $HALVORAN_PKG_TEST clang libclang-rt-14-dev
cmake --preset sanitize
cmake --build --preset sanitize 2>&1 | tee build-sanitize.log
if grep -n 'warning:' build-sanitize.log; then
    echo "The sanitizer build has warnings." >&2
    exit 1
fi
ctest --preset sanitize
