# The Debian package that the ci workflow made (package preset ci, in build/ci/paquet): its
# name, version, dependencies, file list and lintian. The installed tree is the installation
# test's, which ./scripts/test and the workflow run. Needs no display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/packages.sh
halvoran_need lintian dpkg-dev
[ -f build/ci/identite.sh ] || {
    echo "FAIL: build/ci is not configured (cmake --workflow --preset ci)" >&2
    exit 1
}
# appid, version and package name (cmake/installation.cmake), the installed files.
source build/ci/identite.sh
source tests/installation/fichiers.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if (($#)); then
    # Another package of this tree, named from the repository root (the arm64 one, 55-arm64.sh).
    debs=("$1")
else
    debs=(build/ci/paquet/"$paquet"_*.deb)
fi
deb=${debs[0]}
[ -f "$deb" ] || {
    echo "FAIL: no $paquet package in build/ci/paquet (cmake --workflow --preset ci makes it)" >&2
    exit 1
}
echo "Package: $(basename "$deb")"

fautes=0
faute() {
    echo "FAIL: $*" >&2
    fautes=$((fautes + 1))
}

[ "$(dpkg-deb -f "$deb" Package)" = halvoran ] || faute "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "${paquet#halvoran_}" ] || faute "package version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Computed from the links: the package of each library the programs link (Qt Svg for
# halvoran-table), as this release names it (libqt6core6 on Debian 12, libqt6core6t64 on
# Debian 13); then the run-time extras no link shows.
noms=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for bib in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libQt6Svg.so.6 libmpfr.so.6 libc.so.6 \
    libstdc++.so.6; do
    dep=$(dpkg-query -S "*/$multiarch/$bib" 2>/dev/null |
        sed -n 's/^\([^:, ]*\)\(:[a-z0-9]*\)\{0,1\}: \/.*/\1/p' | head -n 1)
    if [ -z "$dep" ]; then
        faute "no installed package holds $bib"
    else
        grep -qxF "$dep" <<<"$noms" || faute "Depends lacks $dep ($bib)"
    fi
done
for dep in qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    grep -qxF "$dep" <<<"$noms" || faute "Depends lacks $dep"
done

# Wayland desktops get Qt's platform plugin with the program.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
recommandes=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$recommends")
grep -qxF qt6-wayland <<<"$recommandes" || faute "Recommends lacks qt6-wayland"

# Everything under /usr, the program, its menu entry and icons, and nothing built for tests.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' | sort >"$tmp/contenu"
grep -v '^usr/' "$tmp/contenu" | grep -v '^$' && faute "files outside /usr"
for f in $(fichiersinstalles); do
    grep -qx "usr/$f" "$tmp/contenu" || faute "the package lacks /usr/$f"
done
grep -E 'premiere|test|bench|ephemeride' "$tmp/contenu" && faute "the package holds a test or measurement program"

# lintian: no error. The one expected warning is initial-upload-closes-no-bugs (the package is
# not uploaded to Debian, so its changelog closes no bug report).
lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$deb" || faute "lintian"

if ((fautes)); then
    echo "$fautes check(s) failed." >&2
    exit 1
fi
echo "Debian package checked."
