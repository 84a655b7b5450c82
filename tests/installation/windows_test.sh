#!/usr/bin/env bash
# The Windows installer as a user meets it, in a fresh Wine prefix (French regional settings)
# on an X desktop of its own (Xvfb, openbox):
#   - `/S` installs silently: the zip's files in Program Files, the Start-menu entry, the
#     Uninstall entry with the version;
#   - the version record of the installed halvoran.exe, read as Windows reads it;
#   - the installed program started at 29/04/2003 (faketime): its outer size, the declination
#     in both frames (read back through the clipboard), the window compared pixel by pixel with
#     the Linux program's painted the same way, the labels' pixels included;
#   - the decimal symbol changed in the regional settings while it runs, then a number typed
#     with the new symbol computes (not checked, and said, where a probe shows that Wine hides
#     another process's change from running processes: Wine 10 does);
#   - the logo's click reaches the browser (a recording xdg-open);
#   - the QuietUninstallString leaves no file, no Start-menu entry, no key.
#   windows_test.sh INSTALLER ZIP TOOLS VERSION RECORD_VERSION PUBLISHER LINUX_HALVORAN
# TOOLS is the folder of reglage.exe, fiche.exe and cadre.exe. Exit status 77 (skipped) when a
# tool is missing.
set -euo pipefail
installeur=${1:?installer}
zip=${2:?zip}
outils=${3:?tools folder}
version=${4:?version}
fiche=${5:?version of the record}
editeur=${6:?publisher}
linux=${7:?Linux program}
depot=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

for outil in wine:wine faketime:faketime xclip:xclip python3:python3; do
    command -v "${outil%%:*}" >/dev/null ||
        {
            echo "SKIP: ${outil%%:*} is not installed (package ${outil#*:})"
            exit 77
        }
done

dossier=$(mktemp -d "${TMPDIR:-/tmp}/windows.XXXXXX")
# The program as pilote.sh starts it: the installed one, on the day of the examples, with the
# recording browser first in its PATH (Wine's winebrowser runs xdg-open).
mkdir "$dossier/bin"
cat >"$dossier/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$dossier/navigateur"
EOF
# Qt says which plugins it loads (on stderr, pilote.sh's log).
cat >"$dossier/halvoran" <<EOF
#!/bin/sh
export WINEQT_DEBUG_PLUGINS=1 WINEQT_FORCE_STDERR_LOGGING=1
PATH="$dossier/bin:\$PATH" exec faketime '2003-04-29 12:00:00' wine 'C:\\Program Files\\Halvoran\\halvoran.exe'
EOF
chmod +x "$dossier/bin/xdg-open" "$dossier/halvoran"

# shellcheck source=tests/bureau/pilote.sh
source "$depot/tests/bureau/pilote.sh" "$dossier/halvoran"
fin() {
    # HALVORAN_ECRANS: a folder to keep the screenshots in.
    [ -z "${HALVORAN_ECRANS:-}" ] || cp "$dossier"/*.png "$HALVORAN_ECRANS"/ 2>/dev/null || true
    arrete
    [ ! -d "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    bureau_fin
    rm -rf "$dossier"
}
trap fin EXIT

bureau_x11 8

# --- The prefix: French, the fonts of cmake/wine.sh ----------------------------------------
export WINEPREFIX=$dossier/prefixe WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko; no menu entries of the host's desktop for the Start menu's (winemenubuilder
# would write them into the home folder).
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
export FONTCONFIG_FILE=$depot/tests/demarrage/liberation.conf
mkdir "$WINEPREFIX"
wineserver -p
wine wineboot -i >"$dossier/wineboot.log" 2>&1 || {
    cat "$dossier/wineboot.log"
    faute "the Wine prefix was not made"
    bilan
}
wine regedit /S "$depot/cmake/polices.reg"
c=$WINEPREFIX/drive_c
installe="$c/Program Files/Halvoran"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Halvoran.lnk"
cle='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Halvoran'

# --- Installation ------------------------------------------------------------------------
debut=$SECONDS
code=0
wine "$installeur" /S || code=$?
juge "the installer /S ended with 0 in $((SECONDS - debut)) s" "the installer /S ended with $code" \
    vrai "code == 0"

attendus=$(python3 -c 'import sys, zipfile
for n in zipfile.ZipFile(sys.argv[1]).namelist():
    if not n.endswith("/"): print(n.split("/", 1)[1])' "$zip" | { cat; echo Uninstall.exe; } | sort)
vus=$(cd "$installe" 2>/dev/null && find . -type f -printf '%P\n' | sort || true)
if [ "$attendus" = "$vus" ]; then
    ok "installed: the zip's $(wc -l <<<"$attendus") files and Uninstall.exe, in Program Files"
else
    faute "installed files differ from the zip's (< zip, > installed):
$(diff <(echo "$attendus") <(echo "$vus") || true)"
fi
if [ -f "$menu" ] && strings -el "$menu" | grep -qi 'Halvoran\\halvoran.exe'; then
    ok "Start-menu entry to halvoran.exe (all users)"
else
    faute "no Start-menu entry Halvoran.lnk to halvoran.exe"
fi

# The Uninstall key as regedit exports it (UTF-16, so the accents survive): valeur prints one of
# its values, a text as it is, a number as dword:0000abcd.
wine reg export "$cle" "$dossier/cle.reg" /y >/dev/null 2>&1 || true
iconv -f UTF-16 -t UTF-8 "$dossier/cle.reg" 2>/dev/null | tr -d '\r' >"$dossier/cle.txt" || true
valeur() {
    sed -n "s/^\"$1\"=//p" "$dossier/cle.txt" |
        sed -E '/^"/{s/^"//; s/"$//; s/\\(["\\])/\1/g}'
}
juge "Uninstall entry: DisplayVersion $version" "DisplayVersion is $(valeur DisplayVersion)" \
    [ "$(valeur DisplayVersion)" = "$version" ]
for paire in DisplayName=Halvoran "Publisher=$editeur" \
    'DisplayIcon=C:\Program Files\Halvoran\halvoran.exe,0' \
    'InstallLocation=C:\Program Files\Halvoran' \
    'UninstallString="C:\Program Files\Halvoran\Uninstall.exe"' \
    'QuietUninstallString="C:\Program Files\Halvoran\Uninstall.exe" /S' \
    NoModify=dword:00000001 NoRepair=dword:00000001; do
    nom=${paire%%=*}
    vu=$(valeur "$nom")
    juge "$nom=$vu" "$nom is $vu, not ${paire#*=}" [ "$vu" = "${paire#*=}" ]
done
taille=$((16#$(valeur EstimatedSize | sed 's/^dword://')))
reel=$(du -sk "$installe" | cut -f1)
juge "EstimatedSize $taille KiB (the folder: $reel KiB)" \
    "EstimatedSize $taille KiB, the folder $reel KiB" vrai "taille > reel * 9 / 10 && taille < reel * 11 / 10"

# --- The version record -------------------------------------------------------------------
exe='C:\Program Files\Halvoran\halvoran.exe'
record=$(wine "$outils/fiche.exe" "$exe" 2>&1 | tr -d '\r') || true
echo "$record" | sed 's/^/  version record: /'
for attendu in "fixe=$fiche" "produit=$fiche" langue=040C page=1252 "FileVersion=$fiche" \
    "ProductVersion=$fiche" OriginalFilename=halvoran.exe; do
    juge "version record: $attendu" "version record: not $attendu" grep -qxF "$attendu" <<<"$record"
done

# --- The installed program, on 29/04/2003 -----------------------------------------------
lance
geometrie=$(wine "$outils/cadre.exe" Halvoran 2>&1 | tr -d '\r') || true
read -r g d h b <<<"$(cadre "$fenetre")"
echo "Windows: $(paste -sd ' ' <<<"$geometrie"); X11: window ${L}x$H at $X,$Y, frame $g $d $h $b"
# The designed 472 x 394 is an outer size for the designed frame (8 x 27); with another frame the
# program keeps what its controls need: the outer size less the frame as Qt reports it, never
# below the designed client area (464 x 367). Qt on Windows reports only the caption as frame
# (the side and bottom edges count as Windows 10's invisible resize borders): 0 x 30 under Wine,
# whose Win32 frame is 8 x 34, so the client area is 472 x 367, and the outer size the user sees
# is openbox's frame around it (Wine leaves the frame to the window manager).
read -r cl ch <<<"$(sed -n 's/^client=//p' <<<"$geometrie")"
read -r fl fh <<<"$(sed -n 's/^fenetre=//p' <<<"$geometrie")"
juge "client area $cl x $ch: 472 wide, and the designed 367 high under a 30-px caption" \
    "client area $cl x $ch, not 472 x 367" [ "$cl x $ch" = "472 x 367" ]
echo "  outer size: $((L + g + d)) x $((H + h + b)) on the desktop (openbox's frame $g $d $h $b)," \
    "$fl x $fh in Windows' rectangle"
read -r cx cy <<<"$(sed -n 's/^origine=//p' <<<"$geometrie")"
# The layout's points are the Windows client area's, which Wine places inside its X window.
X=$cx Y=$cy
# As it opened, before any click.
xdotool mousemove 0 0
sleep 0.5
ecran "$dossier/windows.png"
convert "$dossier/windows.png" -crop "${cl}x$ch+$cx+$cy" +repage "$dossier/client-windows.png"

# A field's text, copied as a user does: a click, the whole text selected, the field's menu,
# "Copier" (its mnemonic, i). The key filter drops Ctrl+C, as every control character.
copie() {
    # xclip stays as the selection's owner: not on the output read.
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    clic "$1" "$2"
    xdotool key End shift+Home
    xdotool click 3
    sleep 0.7
    xdotool key i
    sleep 0.7
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}
for champ in 4 7; do
    point="edit$champ[@]"
    vu=$(copie "${!point}")
    juge "Edit$champ shows \"14,28\"" "Edit$champ shows \"$vu\", not \"14,28\"" [ "$vu" = "14,28" ]
done

# Nothing from the build: the plugins are the installed ones.
charges=$(sed -n 's/.*"\(.*\)" loaded library.*/\1/p' "$bureau_tmp/halvoran.log" | sort -u)
ailleurs=$(grep -v '^C:/Program Files/Halvoran/plugins/' <<<"$charges" || true)
if [ -n "$charges" ] && [ -z "$ailleurs" ]; then
    ok "plugins loaded from the installation: $(paste -sd ' ' <<<"${charges//C:\/Program Files\/Halvoran\//}")"
else
    faute "plugins loaded: ${charges:-none seen}"
fi

# --- The decimal symbol changed in the regional settings -------------------------------------
# A probe that runs through the change, as the program does: whether this Wine lets a running
# process see a change made by another (Wine 10 keeps each process's first reading).
mkfifo "$dossier/sonde"
wine "$outils/separateur.exe" <"$dossier/sonde" >"$dossier/sonde.txt" 2>&1 &
sonde=$!
exec {entree}>"$dossier/sonde"
bureau_attend 10 test -s "$dossier/sonde.txt" || true
code=0
wine "$outils/reglage.exe" . || code=$?
juge "the decimal symbol set to \".\" and announced" "reglage.exe ended with $code" vrai "code == 0"
# Where Windows keeps it for the user, as the Control Panel leaves it.
international=$(wine reg query 'HKCU\Control Panel\International' /v sDecimal 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *sDecimal *REG_SZ *//p')
juge "the user's settings hold sDecimal \".\"" "the user's settings hold sDecimal \"$international\"" \
    [ "$international" = . ]
echo >&"$entree"
exec {entree}>&-
wait "$sonde" || true
vu=$(tr -d '\r' <"$dossier/sonde.txt" | paste -sd ' ')
echo "a process running through the change read the decimal symbol as: $vu"
sleep 1
avant=$dossier/avant.png
ecran "$avant"
remplace "${edit3[@]}" "45.5"
remplace "${edit2[@]}" "12.5"
remplace "${edit4[@]}" "14.28"
clic "${commesure[@]}"
sleep 1
xdotool mousemove 0 0
sleep 0.3
ecran "$dossier/apres.png"
if boite Halvoran 1 >/dev/null; then
    if [ "$vu" = ", ," ]; then
        # Not the program's doing: no running process sees it here. The re-reading itself is
        # checked within one process by demarrage.reglages.
        echo "not checked: under this Wine a running process keeps its first reading of the regional settings (the probe read \", ,\"), so the program still reads \",\" and shows its error box"
    else
        # The box hides etikrayon: no verdict on it.
        faute "numbers typed with \".\" after the change: the error box (the setting was not read again)"
    fi
    ferme
else
    juge "numbers typed with \".\" after the change compute: the radius appears" \
        "numbers typed with \".\" after the change: etikrayon unchanged" \
        differe "$avant" "$dossier/apres.png" 264 186 80 20
fi

# --- The logo opens the page in the browser -----------------------------------------------
page=$(sed -n 's/.*adressepage\[\] = u"\(.*\)";.*/\1/p' "$depot/src/shell/constantes.h")
clic 429 82
bureau_attend 15 test -s "$dossier/navigateur" || true
vu=$(cat "$dossier/navigateur" 2>/dev/null || true)
juge "the logo's click opened http://$page in the browser" \
    "the logo's click gave the browser \"$vu\", not http://$page" grep -qF "http://$page" <<<"$vu"
arrete
wine taskkill /f /im halvoran.exe >/dev/null 2>&1 || true
# Gone from the desktop before the Linux window is looked for by the same title.
bureau_attend 10 bash -c '! xdotool search --onlyvisible --name "^Halvoran\$"' || true

# --- The Linux window painted the same way --------------------------------------------------
if [ -x "$linux" ]; then
    # The same day, the same fonts (FONTCONFIG_FILE), Qt's own X11 platform.
    programme="$dossier/linux"
    printf '#!/bin/sh\nexec faketime "2003-04-29 12:00:00" "%s"\n' "$linux" >"$programme"
    chmod +x "$programme"
    lance
    xdotool mousemove 0 0
    sleep 0.5
    ecran "$dossier/linux.png"
    convert "$dossier/linux.png" -crop "${L}x$H+$X+$Y" +repage "$dossier/client-linux.png"
    echo "client area ${cl}x$ch on Windows, ${L}x$H on Linux"
    # Their common part, from the top-left corner where the layout starts.
    lc=$((cl < L ? cl : L)) hc=$((ch < H ? ch : H))
    for f in windows linux; do
        convert "$dossier/client-$f.png" -crop "${lc}x$hc+0+0" +repage "$dossier/commun-$f.png"
    done
    for fuzz in 0 3; do
        n=$(compare -metric AE -fuzz "$fuzz%" "$dossier/commun-windows.png" "$dossier/commun-linux.png" \
            "$dossier/difference-$fuzz.png" 2>&1 >/dev/null || true)
        echo "pixels that differ between the Windows and the Linux windows (${lc}x$hc, colour difference over $fuzz %): $n"
    done
    # The labels' text: their green ink (clGreen less red) on each system, correlated (NCC, 1
    # for the same picture) at the best of the offsets of up to 2 pixels; against the other
    # label's text, for scale. (-fx writes a word on the standard output.)
    vert() { convert "$1" -crop "$2" +repage -fx 'max(g - r, 0)' -colorspace Gray "$3" >/dev/null; }
    ncc() {
        # compare's status tells only whether the pictures differ.
        { compare -metric NCC -dissimilarity-threshold 1 -subimage-search "$1" "$2" null: 2>&1 ||
            true; } | cut -d' ' -f1
    }
    etiquettes=("Label1 216 25" "Label2 368 25")
    for i in 0 1; do
        read -r nom lx ly <<<"${etiquettes[i]}"
        read -r _ ax ay <<<"${etiquettes[1 - i]}"
        vert "$dossier/commun-windows.png" "80x16+$lx+$ly" "$dossier/$nom-windows.png"
        vert "$dossier/commun-linux.png" "84x20+$((lx - 2))+$((ly - 2))" "$dossier/$nom-linux.png"
        vert "$dossier/commun-linux.png" "84x20+$((ax - 2))+$((ay - 2))" "$dossier/$nom-autre.png"
        pareil=$(ncc "$dossier/$nom-linux.png" "$dossier/$nom-windows.png")
        autre=$(ncc "$dossier/$nom-autre.png" "$dossier/$nom-windows.png")
        juge "$nom shows the Linux window's text: correlation $pareil (with the other label's: $autre)" \
            "$nom differs from the Linux window's text: correlation $pareil (with the other label's: $autre)" \
            python3 -c 'import sys; sys.exit(not float(sys.argv[1]) >= 0.9)' "$pareil"
    done
    arrete
else
    faute "no Linux program at $linux to compare the window with"
fi

# --- Uninstallation ----------------------------------------------------------------------------
# What the string says: "PROGRAM" ARGUMENTS (Wine would quote it again for cmd /c).
silencieux=$(valeur QuietUninstallString)
desinstalleur=${silencieux#\"}
desinstalleur=${desinstalleur%%\"*}
read -r -a options <<<"${silencieux#\"$desinstalleur\"}"
debut=$SECONDS
# The uninstaller copies itself away and returns at once: waited for by its effects.
wine "$desinstalleur" "${options[@]}" || true
bureau_attend 30 bash -c '! test -e "$1"' _ "$installe" || true
bureau_attend 10 bash -c '! wine reg query "$1" >/dev/null 2>&1' _ "$cle" || true
juge "uninstalled in $((SECONDS - debut)) s: no folder left" "left: $(find "$installe" 2>/dev/null | head)" \
    test ! -e "$installe"
juge "no Start-menu entry left" "the Start-menu entry is left" test ! -e "$menu"
juge "no Uninstall key left" "the Uninstall key is left" bash -c '! wine reg query "$1" >/dev/null 2>&1' _ "$cle"
# The registry's files as the server writes them when it stops.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
restes=$(grep -il halvoran "$WINEPREFIX"/system.reg "$WINEPREFIX"/user.reg 2>/dev/null || true)
juge "no registry key names Halvoran" "the registry still names Halvoran: $(grep -i halvoran "$WINEPREFIX"/*.reg | head -5)" \
    [ -z "$restes" ]
bilan
