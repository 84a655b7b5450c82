# Installation and the Debian package, from the build in build/default: the installed tree,
# then `cpack -G DEB`, its file list, its dependencies and lintian. Needs no display.
set -euo pipefail
source scripts/packages.sh
halvoran_need appstream desktop-file-utils lintian dpkg-dev file man-db binutils

bash tests/installation/installe.sh build/default
# appid, version and package name (cmake/installation.cmake), the installed files.
source build/default/identite.sh
source tests/installation/fichiers.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack --config build/default/CPackConfig.cmake -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1 || {
    cat "$tmp/cpack.log"
    exit 1
}
debs=("$tmp"/"$paquet"_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || {
    echo "FAIL: cpack made no $paquet package" >&2
    ls "$tmp" >&2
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
# Computed from the links (libqt6widgets6, libc6, ...) and the run-time extras no link shows.
noms=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libmpfr6 libc6 libstdc++6 qt6-qpa-plugins fonts-liberation \
    qt6-translations-l10n; do
    grep -qxF "$dep" <<<"$noms" || faute "Depends lacks $dep"
done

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
