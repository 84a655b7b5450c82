# The numeric core, the number texts and their tests cross-built for 64-bit ARM, a processor
# without the x87 format, and run under qemu-aarch64 (preset aarch64, cmake/aarch64.cmake).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/packages.sh

# The target's libraries come from Debian multiarch, beside the host's; halvoran_need updates
# the package lists before it installs the first :arm64 package.
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    say "Adding the arm64 architecture to dpkg."
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture arm64
fi
# shellcheck disable=SC2086
halvoran_need $HALVORAN_PKG_BUILD g++-aarch64-linux-gnu qemu-user file \
    libmpfr-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 qt6-base-dev:arm64

cmake --preset aarch64
cmake --build --preset aarch64 2>&1 | tee build-aarch64.log
if grep -n 'warning:' build-aarch64.log; then
    echo "The aarch64 build has warnings." >&2
    exit 1
fi
file -b build/aarch64/tests/astro/astro_tests
ctest --preset aarch64
echo "The tests above ran under $(qemu-aarch64 --version | head -n 1)."
