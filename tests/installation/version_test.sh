#!/usr/bin/env bash
# The version is written in one place, the project's in CMakeLists.txt: no other file of the
# tree names it (the installed files take it from there, installation.arbre checks them).
#   version_test.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=${1:?source directory}
version=${2:?version}
motif="(?<![0-9.])${version//./\\.}(?![0-9])"
cd "$source_dir"
# The tree's own files: no build folder, no repository data.
mapfile -t ailleurs < <(grep -rlP --exclude-dir=.git --exclude-dir='build*' "$motif" . |
    sed 's|^\./||' | grep -vx CMakeLists.txt || true)
if ((${#ailleurs[@]})); then
    echo "FAIL: the version $version is written outside CMakeLists.txt:"
    printf '  %s\n' "${ailleurs[@]}"
    exit 1
fi
echo "The version $version is written in CMakeLists.txt alone."
