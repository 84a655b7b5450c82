# Sourced by scripts/run and scripts/test: makes sure the Debian packages a step needs are
# installed, installing the missing ones through apt-get (with sudo when not root).

# Debian 12 package names, by purpose.
HALVORAN_PKG_BUILD="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libmpfr-dev fonts-liberation"
HALVORAN_PKG_RUN="qt6-qpa-plugins qt6-translations-l10n"
HALVORAN_PKG_TEST="libgtest-dev libgmock-dev libbenchmark-dev qt6-wayland"

say() { printf '%s\n' "$*" >&2; }

# True when the package is installed for the given architecture (name:arch), or else for this
# machine's own or for all. With a second architecture added (the aarch64 step), dpkg lists
# one line per installed architecture of the same name.
halvoran_installed() {
    local name=${1%%:*} arch=${1#*:}
    [ "$arch" != "$1" ] || arch=$(dpkg --print-architecture)
    dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null |
        grep -qE "^install ok installed ($arch|all)\$"
}

# Installs whichever of the given packages are missing.
halvoran_need() {
    local missing=() pkg
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        say "This is not a Debian system, so nothing is installed automatically."
        say "Halvoran needs CMake 3.25 or newer, Ninja, a C++20 compiler, Qt 6.4 or newer (Core,"
        say "Gui, Widgets, Test), GNU MPFR 4, GoogleTest and Google Benchmark. The Debian 12"
        say "packages are:"
        say "  $*"
        local tool
        for tool in cmake ninja c++; do
            command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
        done
        if ((${#missing[@]})); then
            say "Missing here: ${missing[*]}. Install them and run this command again."
            exit 1
        fi
        return 0
    fi
    for pkg in "$@"; do
        halvoran_installed "$pkg" || missing+=("$pkg")
    done
    ((${#missing[@]})) || return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            say "These Debian packages are missing: ${missing[*]}"
            say "sudo is not available: install them as root and run this command again."
            exit 1
        fi
        sudo=(sudo)
    fi
    say "Installing the missing Debian packages: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}
