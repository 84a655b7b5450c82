# shellcheck shell=bash
# Verdicts on a build and test log, shared by .ci/run and the steps that run a README command.
#   sans_avertissement LOG WHAT   fails when LOG holds a "warning:" (compiler, linker, CMake)
#   sans_saut LOG WHAT            fails when ctest's LOG lists tests that did not run

sans_avertissement() {
    if grep -n 'warning:' "$1"; then
        echo "$2 has warnings." >&2
        return 1
    fi
}

sans_saut() {
    if grep -A 20 'tests did not run' "$1"; then
        echo "$2 skipped tests." >&2
        return 1
    fi
}
