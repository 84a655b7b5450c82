# The numeric core gives the same results at every optimisation level: its tests again, built
# by g++ at -O0 and at -O3 (the default build is -O2, the sanitizer build clang -O0).
set -euo pipefail
source scripts/packages.sh
# shellcheck disable=SC2086
halvoran_need $HALVORAN_PKG_BUILD $HALVORAN_PKG_TEST
for niveau in O0 O3; do
    dossier="build/astro-$niveau"
    cmake --preset default -B "$dossier" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-$niveau" \
        -DHALVORAN_BENCH=OFF
    cmake --build "$dossier" --target astro_tests 2>&1 | tee "$dossier.log"
    if grep -n 'warning:' "$dossier.log"; then
        echo "The -$niveau build of the numeric core has warnings." >&2
        exit 1
    fi
    ctest --test-dir "$dossier" -R '^astro\.' --output-on-failure
done
