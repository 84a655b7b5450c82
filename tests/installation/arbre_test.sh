#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what lands there: exactly the
# expected files, a valid desktop entry and AppStream file that agree on the application id,
# and icons of the sizes their folders name.
#   arbre_test.sh BUILD_DIR [EMULATOR...]
# Exit status 77 (skipped) when the validators are not installed. In a cross-build the
# emulator's command line follows: the installed programs run under it.
set -euo pipefail
build=${1:?build directory}
emulateur=("${@:2}")
# appid, version (cmake/installation.cmake) and the expected files.
source "$build/identite.sh"
source "$(dirname "${BASH_SOURCE[0]}")/fichiers.sh"

for tool in desktop-file-validate appstreamcli file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (packages desktop-file-utils, appstream, file)"
        exit 77
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp" >/dev/null

fautes=0
faute() {
    echo "FAIL: $*"
    fautes=$((fautes + 1))
}

hicolor=share/icons/hicolor
mapfile -t attendus < <(fichiersinstalles)

# Exactly these files: no test program, no measurement build, no stray header.
diff <(printf '%s\n' "${attendus[@]}" | sort) <(cd "$tmp" && find . -type f -printf '%P\n' | sort) ||
    faute "the installed files differ from the expected list (< expected, > installed)"

for programme in halvoran halvoran-table; do
    [ -x "$tmp/bin/$programme" ] || faute "bin/$programme is not executable"
    if readelf -d "$tmp/bin/$programme" 2>/dev/null | grep -qE 'R(UN)?PATH'; then
        faute "bin/$programme keeps a library search path"
    fi
done
# The installed tables run from their place, without a desktop.
if [ -x "$tmp/bin/halvoran-table" ]; then
    sortie=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "${emulateur[@]}" \
        "$tmp/bin/halvoran-table" jours 2003-04-29 --format csv 2>&1) ||
        faute "the installed halvoran-table failed: $sortie"
    grep -qF '2003-04-29,37374,14.28 °,2 h 16 min,' <<<"$sortie" ||
        faute "the installed halvoran-table wrote: $sortie"
fi

for n in $taillesicones; do
    png=$tmp/$hicolor/${n}x${n}/apps/$appid.png
    [ -f "$png" ] || continue
    file -b "$png" | grep -q "^PNG image data, $n x $n," || faute "$png is not a $n x $n PNG"
done
svg=$tmp/$hicolor/scalable/apps/$appid.svg
[ -f "$svg" ] && { file -b "$svg" | grep -q 'SVG' || faute "$svg is not an SVG picture"; }

desktop=$tmp/share/applications/$appid.desktop
metainfo=$tmp/share/metainfo/$appid.metainfo.xml
if [ -f "$desktop" ]; then
    # Hints (such as two main categories) are advice; errors and warnings are not.
    sortie=$(desktop-file-validate "$desktop" 2>&1 || echo "error: validator failed")
    echo "$sortie" | grep -E 'error|warning' && faute "desktop-file-validate: $desktop"
    clef() { sed -n "s/^$1=//p" "$desktop"; }
    [ "$(clef Exec)" = halvoran ] || faute "Exec is not halvoran"
    [ "$(clef Icon)" = "$appid" ] || faute "Icon is not $appid"
    [ "$(clef Name)" = Halvoran ] || faute "Name is not Halvoran"
    [ "$(clef Categories)" = "Education;Science;Astronomy;" ] || faute "wrong Categories"
    clef Comment | grep -q 'Soleil' || faute "the Comment is not the French one"
fi
if [ -f "$metainfo" ]; then
    # Errors and warnings fail; the remarks left (I:) are shown, explained. The file names its
    # developer in the form AppStream 0.16 (Debian 12) reads and in the one 1.0 (Debian 13)
    # wants, so each validator remarks on the form it does not know.
    echo "$(appstreamcli --version | head -n 1), validate:"
    code=0
    sortie=$(appstreamcli validate --no-net --no-color --explain "$metainfo" 2>&1) || code=$?
    echo "$sortie"
    ((code == 0)) || faute "appstreamcli validate failed (exit status $code): $metainfo"
    grep -qE '^[EW]:' <<<"$sortie" && faute "appstreamcli reports errors or warnings"
    grep -q "<id>$appid</id>" "$metainfo" || faute "the metainfo id is not $appid"
    grep -q "<launchable type=\"desktop-id\">$appid.desktop</launchable>" "$metainfo" ||
        faute "the metainfo does not launch $appid.desktop"
    grep -q "<release version=\"$version\" date=\"" "$metainfo" || faute "no release $version with a date"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || faute "project licence"
fi
grep -q '^License: MIT' "$tmp/share/doc/halvoran/copyright" 2>/dev/null || faute "copyright licence"
# The version, written in one place (CMakeLists.txt), is the one every installed file shows.
if [ -x "$tmp/bin/halvoran-table" ]; then
    vu=$("${emulateur[@]}" "$tmp/bin/halvoran-table" --version 2>&1)
    [ "$vu" = "halvoran-table $version" ] || faute "halvoran-table --version says \"$vu\", not $version"
fi
for page in halvoran halvoran-table; do
    if [ -f "$tmp/share/man/man1/$page.1.gz" ]; then
        zcat "$tmp/share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Halvoran $version\" " ||
            faute "the manual page $page does not show the version $version"
    fi
done
if [ -f "$tmp/share/doc/halvoran/changelog.Debian.gz" ]; then
    zcat "$tmp/share/doc/halvoran/changelog.Debian.gz" | head -1 | grep -qF "halvoran ($version-1)" ||
        faute "the Debian changelog's last entry is not $version-1"
fi
for page in halvoran halvoran-table; do
    if command -v man >/dev/null && [ -f "$tmp/share/man/man1/$page.1.gz" ]; then
        avis=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
        [ -z "$avis" ] || faute "man page warnings ($page): $avis"
    fi
done

if ((fautes)); then
    echo "$fautes check(s) failed."
    exit 1
fi
echo "Installation tree: ${#attendus[@]} files, desktop entry and AppStream data valid."
