# shellcheck shell=bash
# Sourced by the desktop tests: an X11 server with a window manager (Xvfb and openbox) or a
# Wayland compositor (weston, headless). Each server is started on a free display of its own,
# so that tests can run side by side, waited for with a time-out and stopped by its process id
# when the sourcing shell exits (or by bureau_fin). Installs nothing: where a tool is missing
# the test is skipped (exit status 77, ctest's SKIP_RETURN_CODE) with its name and package;
# ./scripts/test installs them (HALVORAN_PKG_BUREAU in scripts/packages.sh).
#
#   source tests/bureau/bureau.sh
#   bureau_outils OUTIL:PAQUET...  skips the test unless every command OUTIL is found.
#   bureau_locale_fr           skips the test unless the locale fr_FR.UTF-8 is generated.
#   bureau_x11 [hauteur]       Xvfb 1024x768x24 and openbox; exports DISPLAY. `hauteur` is the
#                              title font size in points: 8 (the default) draws a 20-px title
#                              bar, 22 a 42-px one, as tall as some GNOME and KDE themes.
#   bureau_wayland             weston's headless back-end; exports WAYLAND_DISPLAY.
#   bureau_fenetre NOM [s]     waits (10 s by default) for a mapped X11 window whose
#                              _NET_WM_NAME is exactly NOM; prints its id.
#   bureau_titre ID            prints the window's _NET_WM_NAME.
#   bureau_fin                 stops what this file started (also on exit, unless the
#                              sourcing shell has an EXIT trap of its own: call it there).
#
# Both servers export XDG_RUNTIME_DIR (a private folder). Needs bash.

bureau_pids=()
bureau_tmp=""

bureau_echec() {
    printf 'bureau: %s\n' "$*" >&2
    return 1
}

bureau_saute() {
    printf 'SKIP: %s\n' "$*"
    exit 77
}

bureau_outils() {
    local paire
    for paire in "$@"; do
        command -v "${paire%%:*}" >/dev/null 2>&1 ||
            bureau_saute "${paire%%:*} is not installed (package ${paire#*:})"
    done
}

bureau_dossier() {
    if [ -z "$bureau_tmp" ]; then
        bureau_tmp=$(mktemp -d "${TMPDIR:-/tmp}/bureau.XXXXXX")
        # A shell with an EXIT trap of its own calls bureau_fin from it.
        [ -n "$(trap -p EXIT)" ] || trap bureau_fin EXIT
        export XDG_RUNTIME_DIR="$bureau_tmp/run"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
}

# Waits up to $1 seconds for the command that follows to succeed.
bureau_attend() {
    local limite=$1
    shift
    local fin=$((SECONDS + limite))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < fin)) || return 1
        sleep 0.1
    done
}

bureau_x11() {
    local taille=${1:-8}
    bureau_outils Xvfb:xvfb openbox:openbox xprop:x11-utils
    bureau_dossier
    # Xvfb picks a free display itself and writes its number to the given descriptor.
    local fd="$bureau_tmp/affichage"
    mkfifo "$fd"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fd" \
        >"$bureau_tmp/xvfb.log" 2>&1 &
    bureau_pids+=($!)
    local numero=""
    if ! read -r -t 10 numero <"$fd" || [ -z "$numero" ]; then
        cat "$bureau_tmp/xvfb.log" >&2
        bureau_echec "Xvfb did not start within 10 s"
        return 1
    fi
    export DISPLAY=":$numero"
    unset WAYLAND_DISPLAY

    cat >"$bureau_tmp/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <font place="ActiveWindow"><name>sans</name><size>$taille</size></font>
    <font place="InactiveWindow"><name>sans</name><size>$taille</size></font>
  </theme>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
EOF
    openbox --sm-disable --config-file "$bureau_tmp/rc.xml" >"$bureau_tmp/openbox.log" 2>&1 &
    bureau_pids+=($!)
    # A window manager owns the selection WM_S0 and names itself on the root window.
    if ! bureau_attend 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        cat "$bureau_tmp/openbox.log" >&2
        bureau_echec "openbox did not start within 10 s on $DISPLAY"
        return 1
    fi
    printf 'bureau: X11 server %s with openbox (title font %s pt)\n' "$DISPLAY" "$taille" >&2
}

bureau_wayland() {
    bureau_outils weston:weston
    bureau_dossier
    local nom="bureau-$$"
    weston --backend=headless-backend.so --socket="$nom" --idle-time=0 \
        >"$bureau_tmp/weston.log" 2>&1 &
    bureau_pids+=($!)
    if ! bureau_attend 10 test -S "$XDG_RUNTIME_DIR/$nom"; then
        cat "$bureau_tmp/weston.log" >&2
        bureau_echec "weston did not start within 10 s"
        return 1
    fi
    export WAYLAND_DISPLAY="$nom"
    unset DISPLAY
    printf 'bureau: Wayland compositor %s (weston, headless)\n' "$nom" >&2
}

bureau_titre() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# xdotool matches names as regular expressions: compare the exact title afterwards.
bureau_fenetre() {
    local nom=$1 limite=${2:-10}
    local fin=$((SECONDS + limite)) id
    while ((SECONDS < fin)); do
        for id in $(xdotool search --onlyvisible --name "$nom" 2>/dev/null); do
            if [ "$(bureau_titre "$id")" = "$nom" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    bureau_echec "no window titled \"$nom\" within $limite s"
}

# scripts/packages.sh generates it (halvoran_locale), as that needs root.
bureau_locale_fr() {
    locale -a 2>/dev/null | grep -qix 'fr_FR.utf-\?8' ||
        bureau_saute "the locale fr_FR.UTF-8 is not generated (package locales, then locale-gen)"
}

bureau_fin() {
    local pid i
    for ((i = ${#bureau_pids[@]} - 1; i >= 0; i--)); do
        pid=${bureau_pids[i]}
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    bureau_pids=()
    if [ -n "$bureau_tmp" ]; then
        rm -rf "$bureau_tmp"
        bureau_tmp=""
    fi
}
