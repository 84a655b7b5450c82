# Sourced by scripts/run and scripts/test: makes sure the Debian packages a step needs are
# installed, installing the missing ones through apt-get (with sudo when not root).

# Package names, by purpose: the same on Debian 12 and 13 (13's libraries carry the 64-bit
# time_t rename, libqt6core6t64, but their -dev packages keep their names).
HALVORAN_PKG_BUILD="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libmpfr-dev fonts-liberation"
HALVORAN_PKG_RUN="qt6-qpa-plugins qt6-translations-l10n"
# The installation test validates the installed tree with desktop-file-validate, appstreamcli,
# file and man: without them it would be skipped. halvoran-table's output is read back by
# Python's csv and json modules.
HALVORAN_PKG_TEST="libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream file man-db python3"
# The desktop tests (tests/bureau) start X11 servers with a window manager (Xvfb, openbox),
# drive the program (xdotool, xprop, xwininfo, setxkbmap, xclip), grab the screen
# (imagemagick), start weston with Qt's Wayland plugin, read the window over AT-SPI in a D-Bus
# session of their own, and run under the French locale (halvoran_need_locale): without them
# they would be skipped.
HALVORAN_PKG_BUREAU="xvfb openbox x11-utils x11-xkb-utils xdotool xclip imagemagick weston qt6-wayland python3-pyatspi at-spi2-core dbus-daemon"
# What `cmake --workflow --preset ci` needs beyond that (halvoran_need_ci): clang for the
# sanitizer build, dpkg-shlibdeps for the package, the cross compiler, qemu and the target's
# libraries from Debian multiarch for the aarch64 run (the window's tests load the arm64 platform
# plugins, Wayland's included).
# libclang-rt-dev is the sanitizer runtime of the release's default clang, as clang is its
# compiler (clang 14's on Debian 12, clang 19's on Debian 13).
HALVORAN_PKG_SANITIZE="clang libclang-rt-dev"
HALVORAN_PKG_DEB="dpkg-dev"
HALVORAN_PKG_AARCH64="g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 qt6-base-dev:arm64 qt6-svg-dev:arm64 qt6-qpa-plugins:arm64 qt6-wayland:arm64"
# CI's fresh Debian roots (scripts/racine.sh), and those of another processor, run by the kernel
# through qemu.
# The Windows toolchain (scripts/windows-outils, on Debian 13): Debian's mingw-w64 with the
# posix thread model, the build tools of Qt, GMP and MPFR, apt-get source's unpacker, and the
# host's Qt of the same version (moc, rcc, uic, its CMake files) with its French translations.
HALVORAN_PKG_WINDOWS_OUTILS="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix cmake ninja-build g++ make m4 dpkg-dev xz-utils bzip2 qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n"
# The windows preset (scripts/windows, on Debian 13): the same compilers and Qt host tools, Wine
# to run the tests on an X server of their own, the fonts that stand in for Windows' there,
# file to tell the executables' kind, Python for the CSV readers' test; for the delivery, NSIS,
# and for its checks a desktop (openbox, the X tools, ImageMagick), faketime, and what the
# Linux program compared with the Windows one needs (MPFR, Qt Svg, Qt's X11 platform).
HALVORAN_PKG_WINDOWS="g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev wine wine64 xvfb fonts-liberation file python3 nsis faketime openbox x11-utils xdotool xclip imagemagick libmpfr-dev qt6-svg-dev qt6-qpa-plugins"
HALVORAN_PKG_RACINE="debootstrap"
HALVORAN_PKG_EMULATION="qemu-user-static binfmt-support"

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
        say "Gui, Widgets, Svg, Test), GNU MPFR 4, GoogleTest, Google Benchmark and Python 3. The"
        say "Debian 12 and 13 packages are:"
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
    # apt's and the packages' own messages go to a log, so that a build's output holds only
    # the build's (a fresh Debian 13 gets update-alternatives warnings from imagemagick).
    local journal
    journal=$(mktemp "${TMPDIR:-/tmp}/halvoran-apt.XXXXXX")
    say "Installing the missing Debian packages: ${missing[*]} (apt's log: $journal)"
    # Another installation in progress holds dpkg's lock: wait for it rather than fail.
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    if ! { "${sudo[@]}" "${apt[@]}" update -qq &&
        "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"; } \
        >"$journal" 2>&1; then
        tail -n 40 "$journal" >&2
        say "apt-get could not install them (log: $journal)."
        exit 1
    fi
}

# Everything the ci workflow builds with; adds the arm64 architecture to dpkg first (halvoran_need
# updates the package lists before it installs).
halvoran_need_ci() {
    if command -v dpkg >/dev/null 2>&1 && ! dpkg --print-foreign-architectures | grep -qx arm64; then
        say "Adding the arm64 architecture to dpkg."
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" dpkg --add-architecture arm64
    fi
    # shellcheck disable=SC2086
    halvoran_need $HALVORAN_PKG_BUILD $HALVORAN_PKG_RUN $HALVORAN_PKG_TEST $HALVORAN_PKG_SANITIZE \
        $HALVORAN_PKG_DEB $HALVORAN_PKG_AARCH64 $HALVORAN_PKG_BUREAU
    halvoran_need_locale fr_FR.UTF-8
}

# Generates the locale $1 (such as fr_FR.UTF-8) unless it is there, with locale-gen (package
# locales), as root.
halvoran_need_locale() {
    locale -a 2>/dev/null | grep -qix "${1%%.*}\.utf-\?8" && return 0
    halvoran_need locales
    command -v locale-gen >/dev/null 2>&1 || {
        say "locale-gen is not available: generate the locale $1 and run this command again."
        return 0
    }
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || {
            say "The locale $1 is missing and sudo is not available: generate it as root."
            exit 1
        }
        sudo=(sudo)
    fi
    say "Generating the locale $1"
    "${sudo[@]}" sed -i "s/^# *\($1 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$1 UTF-8" /etc/locale.gen || echo "$1 UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
}
