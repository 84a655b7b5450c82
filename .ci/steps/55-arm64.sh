# shellcheck shell=bash
# The arm64 package (the aarch64 workflow's, build/aarch64/paquet) on arm64 Debian, as a
# Raspberry Pi or an ARM laptop gets it:
#  1. its name, version, Depends, contents and lintian, as the amd64 package's
#     (40-installation.sh), with Architecture arm64 and aarch64 programs;
#  2. in a fresh arm64 root of this machine's Debian release, whose library names the package
#     was built against (scripts/racine.sh: debootstrap --arch=arm64, run through
#     qemu-user-static, cached a week), apt-get installs it, with faketime and the French
#     locale; the installed halvoran starts offscreen, then, under LANG=fr_FR.UTF-8 with today
#     29 April 2003, paints its window on an X server of this machine (Xvfb and openbox):
#     build/arm64/fenetre-arm64.png;
#     the installed halvoran-table writes a week's rows: build/arm64/arm64-table.csv;
#  3. the amd64 package (build/ci/paquet) does the same in a fresh amd64 root of that release
#     (fenetre-amd64.png, amd64-table.csv). The two pictures must be the same to the pixel
#     (else build/arm64/difference.png shows where they differ), the rows to the byte; so must
#     the pictures the window tests of both builds painted offscreen (fenetre.disposition).
# Only the installed programs run emulated: the tests ran under qemu in the aarch64 workflow.
# The packages apt-get fetches are kept between runs beside each cached root
# (debian<release>-<arch>.apt). Needs root, and both workflows' packages. Logs in build/arm64.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/racine.sh
source .ci/journal.sh
source tests/bureau/bureau.sh
trap 'racine_fin; bureau_fin' EXIT

debut=$SECONDS
echec() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -f build/ci/identite.sh ] || echec "build/ci is not configured (cmake --workflow --preset ci)"
source build/ci/identite.sh
natif=$(dpkg --print-architecture)
# The packages depend on this release's library names (libqt6core6t64 on Debian 13).
version=$(. /etc/os-release && echo "${VERSION_ID:-}")
debs=(build/aarch64/paquet/"$paquet"_arm64.deb build/ci/paquet/"$paquet"_"$natif".deb)
for deb in "${debs[@]}"; do
    [ -f "$deb" ] || echec "no $deb (cmake --workflow --preset ci makes both packages)"
done
journaux=build/arm64
rm -rf "$journaux"
mkdir -p "$journaux"
jour="2003-04-29 12:00:00"

t=$SECONDS
etape "$(basename "${debs[0]}"): contents, Depends and lintian (log: $journaux/paquet.log)"
if ! bash .ci/steps/40-installation.sh "${debs[0]}" >"$journaux/paquet.log" 2>&1; then
    cat "$journaux/paquet.log"
    echec "the arm64 package"
fi
grep -E '^(Depends|Package):' "$journaux/paquet.log" | sed 's/^/   /'
[ "$(dpkg-deb -f "${debs[0]}" Architecture)" = arm64 ] || echec "the package's architecture is not arm64"
dpkg-deb -x "${debs[0]}" "$journaux/contenu"
for programme in "$journaux"/contenu/usr/bin/*; do
    genre=$(file -b "$programme")
    echo "   usr/bin/$(basename "$programme"): $genre"
    grep -q 'ARM aarch64' <<<"$genre" || echec "usr/bin/$(basename "$programme") is not built for aarch64"
done
rm -rf "$journaux/contenu"
duree $t

# Installs package $1 of architecture $2 in a fresh Debian $version root of that architecture,
# starts it offscreen, then paints its window on this machine's X server into the picture $3.
peint() {
    local deb=$1 arch=$2 image=$3 t=$SECONDS archives code fenetre
    etape "$(basename "$deb") in a fresh Debian $version $arch root (log: $journaux/$arch.log)"
    racine_ouvre "$version" "$arch"
    archives=$racine_base.apt
    mkdir -p "$archives/partial"
    racine_monte --bind "$archives" "$racine/var/cache/apt/archives"
    cp "$deb" "$racine/root/"
    # The throwaway root needs no fsync of each file it unpacks. The French locale is generated
    # as on a French user's system: without it Qt 6.8 says that it falls back to C.UTF-8.
    if ! racine_lance bash -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io \
        /root/$(basename "$deb") faketime locales &&
        echo 'fr_FR.UTF-8 UTF-8' >/etc/locale.gen && locale-gen" >"$journaux/$arch.log" 2>&1; then
        tail -n 40 "$journaux/$arch.log"
        echec "the package does not install on Debian $version $arch"
    fi
    echo "   installed with $(grep -c '^Setting up' "$journaux/$arch.log") packages"
    if racine_lance bash -c 'ldd /usr/bin/halvoran /usr/bin/halvoran-table' | grep 'not found'; then
        echec "the installed programs lack libraries on Debian $version $arch"
    fi
    duree $t

    t=$SECONDS
    hors_ecran fr_FR.UTF-8 8 "$journaux/$arch-offscreen.log" || exit 1
    # The same week through the tables, without a desktop.
    racine_lance env LANG=fr_FR.UTF-8 halvoran-table jours 2003-04-29 2003-05-05 --format csv \
        >"$journaux/$arch-table.csv" 2>&1 || {
        cat "$journaux/$arch-table.csv"
        echec "the installed halvoran-table failed"
    }
    echo "   halvoran-table: $(($(wc -l <"$journaux/$arch-table.csv") - 1)) days"

    # This machine's X server, reached through its socket folder.
    mkdir -p "$racine/tmp/.X11-unix"
    racine_monte --bind /tmp/.X11-unix "$racine/tmp/.X11-unix"
    racine_lance env DISPLAY="$DISPLAY" LANG=fr_FR.UTF-8 XDG_RUNTIME_DIR=/tmp/run \
        faketime "$jour" halvoran >"$journaux/$arch-x11.log" 2>&1 &
    local pid=$!
    fenetre=$(bureau_fenetre Halvoran 60) || {
        cat "$journaux/$arch-x11.log"
        echec "no window of the installed program on $DISPLAY"
    }
    # Painted once two pictures taken half a second apart are the same.
    local avant="$journaux/avant.png" fin=$((SECONDS + 30))
    import -window "$fenetre" "$avant"
    while :; do
        sleep 0.5
        import -window "$fenetre" "$image"
        cmp -s "$avant" "$image" && break
        ((SECONDS < fin)) || echec "the window of the $arch program did not settle in 30 s"
        cp "$image" "$avant"
    done
    rm -f "$avant"
    echo "   $image: $(identify -format '%w x %h' "$image"), faketime \"$jour\""
    # Closed as a user closes it, through the window manager: the program ends, status 0.
    wmctrl -i -c "$fenetre"
    code=0
    timeout 30 tail --pid="$pid" -f /dev/null || echec "the $arch program did not end once closed"
    wait "$pid" || code=$?
    racine_fin
    if [ "$code" -ne 0 ] || [ -s "$journaux/$arch-x11.log" ]; then
        cat "$journaux/$arch-x11.log"
        echec "the installed program ended with status $code, or had something to say on X11"
    fi
    duree $t
}

# The desktop tests' X server and tools, and the window manager's close.
# shellcheck disable=SC2086
halvoran_need $HALVORAN_PKG_BUREAU wmctrl
bureau_x11
peint "${debs[0]}" arm64 "$journaux/fenetre-arm64.png"
peint "${debs[1]}" "$natif" "$journaux/fenetre-$natif.png"

etape "The two programs' outputs compared"
cmp "$journaux/arm64-table.csv" "$journaux/$natif-table.csv" ||
    echec "halvoran-table writes other texts on arm64 ($journaux/*-table.csv)"
echo "   halvoran-table: the same texts, byte for byte"
ecarts=$(compare -metric AE "$journaux/fenetre-arm64.png" "$journaux/fenetre-$natif.png" \
    "$journaux/difference.png" 2>&1) || true
if [ "$ecarts" != 0 ]; then
    echec "the arm64 window differs from the $natif one in $ecarts pixels ($journaux/difference.png)"
fi
rm -f "$journaux/difference.png"
echo "   the same, pixel for pixel: $journaux/fenetre-arm64.png and $journaux/fenetre-$natif.png"

# The picture fenetre.disposition takes offscreen, through the test's own window, in both
# builds.
hors=(build/aarch64/tests/fenetre/fenetre.png build/ci/tests/fenetre/fenetre.png)
for f in "${hors[@]}"; do
    [ -f "$f" ] || echec "no $f (the ci workflow's tests paint it)"
done
ecarts=$(compare -metric AE "${hors[@]}" "$journaux/difference-tests.png" 2>&1) || true
[ "$ecarts" = 0 ] ||
    echec "the window the tests painted offscreen differs in $ecarts pixels ($journaux/difference-tests.png)"
rm -f "$journaux/difference-tests.png"
echo "   and offscreen, as the tests painted it: ${hors[0]} and ${hors[1]}"

echo "arm64 checked in $((SECONDS - debut)) s."
