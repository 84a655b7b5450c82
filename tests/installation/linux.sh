#!/usr/bin/env bash
# Builds the Linux program of this tree with the host's compiler and Qt, for the comparison of
# the Windows window with the Linux one (installation.windows).
#   linux.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=${1:?source directory}
build=${2:?build directory}
# Not the cross-build's toolchain, whatever the environment says.
unset CMAKE_TOOLCHAIN_FILE
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DHALVORAN_BENCH=OFF >"$build.log" 2>&1 || {
    cat "$build.log"
    exit 1
}
cmake --build "$build" --target halvoran -j "${HALVORAN_JOBS:-$(nproc)}" >>"$build.log" 2>&1 || {
    cat "$build.log"
    exit 1
}
echo "Linux program: $build/app/halvoran"
