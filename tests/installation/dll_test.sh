#!/usr/bin/env bash
# The Windows zip holds every DLL its programs and plugins need and nothing more: each import of
# each .exe and .dll is a DLL at the top of the folder (where Windows looks first) or one of
# Windows' own (the DLLs Wine provides, and the API sets, api-ms-win-* and ext-ms-*, which
# Windows' loader maps to its DLLs and Wine's ntdll answers without a file), each DLL shipped is imported by some file, the plugins
# are the two Qt loads without an import (the platform, the style), and nothing keeps its
# symbols or debugging sections.
#   dll_test.sh ZIP OBJDUMP
set -euo pipefail
zip=${1:?zip}
objdump=${2:?objdump}

systeme=""
for d in /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows \
    /usr/lib64/wine/x86_64-windows; do
    [ -d "$d" ] && systeme=$d && break
done
[ -n "$systeme" ] || {
    echo "FAIL: Wine's 64-bit DLLs are not installed (package wine64)"
    exit 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 -m zipfile -e "$zip" "$tmp"
dossier=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d)
[ "$(wc -l <<<"$dossier")" = 1 ] || {
    echo "FAIL: the zip does not hold one folder"
    exit 1
}

fautes=0
faute() {
    echo "FAIL: $*"
    fautes=$((fautes + 1))
}
bas() { tr '[:upper:]' '[:lower:]'; }

declare -A livres=() importes=() windows=()
while read -r f; do livres[$(bas <<<"$f")]=$f; done < <(cd "$dossier" && ls -- *.dll)
while read -r f; do windows[$(bas <<<"$f")]=1; done < <(ls "$systeme")

mapfile -t binaires < <(cd "$dossier" && find . \( -name '*.exe' -o -name '*.dll' \) -printf '%P\n' | sort)
for b in "${binaires[@]}"; do
    sortie=$("$objdump" -p "$dossier/$b") || faute "$objdump cannot read $b"
    while read -r nom; do
        n=$(bas <<<"$nom")
        if [ -n "${livres[$n]:-}" ]; then
            importes[$n]=1
        elif [ -z "${windows[$n]:-}" ] && [[ $n != api-ms-win-* && $n != ext-ms-* ]]; then
            faute "$b imports $nom, which is neither in the folder nor one of Windows' DLLs"
        fi
    done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$sortie" | tr -d '\r')
    "$objdump" -h "$dossier/$b" | grep -q '\.debug' && faute "$b keeps debugging sections"
    "$objdump" -t "$dossier/$b" | grep -qx 'no symbols' || faute "$b keeps its symbol table"
done
for n in "${!livres[@]}"; do
    [ -n "${importes[$n]:-}" ] || faute "${livres[$n]} is shipped but nothing imports it"
done
plugins=$(cd "$dossier" && find plugins -type f | sort | paste -sd ' ')
[ "$plugins" = "plugins/platforms/qwindows.dll plugins/styles/qmodernwindowsstyle.dll" ] ||
    faute "plugins shipped: $plugins"

if ((fautes)); then
    echo "$fautes check(s) failed."
    exit 1
fi
echo "${#binaires[@]} programs and DLLs; shipped: $(printf '%s\n' "${livres[@]}" | sort | paste -sd ' ')"
echo "Every import is shipped or Windows' own; every DLL shipped is imported; all stripped."
