#!/usr/bin/env bash
# The version is written in one place, the project's in CMakeLists.txt: no other file of the
# tree names it (the installed files take it from there, installation.arbre checks them).
#   version_test.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=${1:?source directory}
version=${2:?version}
motif="(?<![0-9.])${version//./\\.}(?![0-9])"
cd "$source_dir"
mapfile -t ailleurs < <(git ls-files -z 2>/dev/null | xargs -0 grep -lP "$motif" -- 2>/dev/null |
    grep -vx CMakeLists.txt || true)
if ((${#ailleurs[@]})); then
    echo "FAIL: the version $version is written outside CMakeLists.txt:"
    printf '  %s\n' "${ailleurs[@]}"
    exit 1
fi
git ls-files --error-unmatch CMakeLists.txt >/dev/null 2>&1 || {
    echo "SKIP: $source_dir is not a git checkout"
    exit 77
}
echo "The version $version is written in CMakeLists.txt alone."
