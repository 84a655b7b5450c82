# shellcheck shell=bash
# Sourced by checks that need a fresh Debian system: a minimal root of a Debian release made
# with debootstrap (--variant=minbase) from the package source this machine uses, cached between
# runs, and entered through throwaway copies so that every run starts from the bare root.
#
#   source scripts/racine.sh
#   racine_ouvre VERSION [ARCH]
#                             a fresh copy of Debian VERSION's root (12 or 13), for Debian's
#                             architecture ARCH (this machine's by default; arm64 runs through
#                             qemu-user-static): an overlay on the cached root, with /proc, /sys
#                             and /dev mounted, /tmp on this machine's file system and its
#                             resolv.conf; sets `racine` to its folder.
#   racine_lance COMMAND...   runs COMMAND as root inside the last copy opened, with the
#                             environment of a fresh login (HOME=/root, the standard PATH).
#   racine_clone COMMIT       clones this repository at COMMIT into /root/halvoran there.
#   racine_lie DOSSIER CHEMIN this machine's folder DOSSIER seen at CHEMIN there, as it is.
#   racine_fin                unmounts and removes every copy (also on exit, unless the
#                             sourcing shell has an EXIT trap of its own: call it there).
#
# The cached root is ${XDG_CACHE_HOME:-$HOME/.cache}/halvoran/debian<VERSION>-<ARCH>, made
# again when it is missing or older than a week. Needs root (debootstrap, mount, chroot; for
# another processor, the kernel's binfmt_misc, which it mounts and fills when it is not).
#
# Run as a command, it runs one in a fresh copy, from a clone of this repository's HEAD:
#   bash scripts/racine.sh 13 ./scripts/test
#   bash scripts/racine.sh 13 bash .ci/run

# shellcheck source=scripts/packages.sh
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

racine_depot=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
racine_copies=()   # folders of the copies opened, each holding its mounts
racine_montages=() # mount points, in the order they were mounted
racine=""

racine_echec() {
    printf 'racine: %s\n' "$*" >&2
    return 1
}

# Debian's code name of release $1.
racine_nom() {
    case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) racine_echec "unknown Debian release \"$1\" (12 or 13)" ;;
    esac
}

# The archive this machine installs its own release from (any format of sources).
racine_miroir() {
    local nom uri
    nom=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    uri=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' "Codename: $nom" \
        2>/dev/null | head -n 1)
    [ -n "$uri" ] || racine_echec "no package source for $nom in this machine's apt sources" ||
        return 1
    echo "$uri"
}

# The kernel runs programs of Debian's architecture $1 through qemu-user-static (a registration
# that opens its interpreter at once, so that it works inside a chroot too).
racine_etranger() {
    local qemu
    case $1 in
    arm64) qemu=aarch64 ;;
    *) racine_echec "no emulator known for the architecture \"$1\"" || return 1 ;;
    esac
    # shellcheck disable=SC2086
    halvoran_need $HALVORAN_PKG_EMULATION
    if ! mountpoint -q /proc/sys/fs/binfmt_misc; then
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc ||
            racine_echec "cannot mount binfmt_misc" || return 1
    fi
    [ -e /proc/sys/fs/binfmt_misc/qemu-$qemu ] || update-binfmts --enable "qemu-$qemu" ||
        racine_echec "cannot register qemu-$qemu with binfmt_misc" || return 1
}

# Whether the cached root in folder $1 is there and less than a week old.
racine_fraiche() {
    [ -f "$1/.halvoran" ] && [ -n "$(find "$1/.halvoran" -mmin -10080)" ]
}

# Makes Debian $1's root (code name $2) in folder $3 for architecture $4, replacing what is
# there.
racine_fait() {
    local version=$1 nom=$2 dossier=$3 arch=$4 miroir neuf=$3.neuf
    # shellcheck disable=SC2086
    halvoran_need $HALVORAN_PKG_RACINE
    miroir=$(racine_miroir) || return 1
    rm -rf "$neuf"
    say "racine: debootstrap --variant=minbase --arch=$arch $nom from $miroir, into $dossier"
    if ! debootstrap --variant=minbase --arch="$arch" "$nom" "$neuf" "$miroir" >"$neuf.log" 2>&1; then
        tail -n 30 "$neuf.log" >&2
        racine_echec "debootstrap failed (log: $neuf.log)"
        return 1
    fi
    # The packages debootstrap fetched stay out of the cache.
    rm -f "$neuf"/var/cache/apt/archives/*.deb
    printf 'Debian %s (%s), %s, from %s, made %s\n' "$version" "$nom" "$arch" "$miroir" \
        "$(date -u +%FT%TZ)" >"$neuf/.halvoran"
    rm -rf "$dossier"
    mv "$neuf" "$dossier"
    rm -f "$neuf.log"
}

# Makes sure Debian $1's cached root for architecture $2 is there and less than a week old;
# sets racine_base to its folder. Holds a shared lock on it for as long as the sourcing shell
# lives, so that no other run replaces it while it is in use.
declare -gA racine_bases=()
racine_cache() {
    local version=$1 arch=$2 nom dossier fd
    if [ -n "${racine_bases[$version-$arch]:-}" ]; then
        racine_base=${racine_bases[$version-$arch]}
        return 0
    fi
    nom=$(racine_nom "$version") || return 1
    dossier=${XDG_CACHE_HOME:-$HOME/.cache}/halvoran/debian$version-$arch
    mkdir -p "$(dirname "$dossier")"
    exec {fd}>"$dossier.verrou"
    if ! racine_fraiche "$dossier"; then
        # Made again only while no other run uses it; waited for when there is none yet.
        if flock -x -n "$fd" || { [ ! -f "$dossier/.halvoran" ] && flock -x "$fd"; }; then
            racine_fraiche "$dossier" || racine_fait "$version" "$nom" "$dossier" "$arch" ||
                return 1
        else
            say "racine: the cached Debian $version root is more than a week old but in use: kept."
        fi
    fi
    flock -s "$fd"
    racine_bases[$version-$arch]=$dossier
    racine_base=$dossier
}

racine_monte() {
    mount "$@"
    racine_montages+=("${!#}")
}

racine_ouvre() {
    local version=$1 arch=${2:-$(dpkg --print-architecture)} copie
    [ "$(id -u)" -eq 0 ] || racine_echec "a root of its own needs root (run this as root)" ||
        return 1
    [ "$arch" = "$(dpkg --print-architecture)" ] || racine_etranger "$arch" || return 1
    racine_cache "$version" "$arch" || return 1
    copie=$(mktemp -d "${TMPDIR:-/tmp}/racine.XXXXXX")
    racine_copies+=("$copie")
    # A shell with an EXIT trap of its own calls racine_fin from it.
    [ -n "$(trap -p EXIT)" ] || trap racine_fin EXIT
    mkdir "$copie"/{haut,travail,racine}
    racine=$copie/racine
    racine_monte -t overlay overlay \
        -o "lowerdir=$racine_base,upperdir=$copie/haut,workdir=$copie/travail" "$racine"
    racine_monte -t proc proc "$racine/proc"
    racine_monte --bind /sys "$racine/sys"
    racine_monte --bind /dev "$racine/dev"
    racine_monte --bind /dev/pts "$racine/dev/pts"
    racine_monte -t tmpfs tmpfs "$racine/dev/shm"
    # /tmp on this machine's own file system, where an overlay can keep its changes: so that a
    # check run inside can open roots of its own.
    mkdir -m 1777 "$copie/tmp"
    racine_monte --bind "$copie/tmp" "$racine/tmp"
    cp -L /etc/resolv.conf "$racine/etc/resolv.conf"
}

racine_lie() {
    mkdir -p "$racine$2"
    racine_monte --bind "$1" "$racine$2"
}

racine_clone() {
    # A detached HEAD there names no branch: the clone's own is named here, with no hint.
    git -c init.defaultBranch=main clone -q --no-checkout "$racine_depot" "$racine/root/halvoran"
    git -C "$racine/root/halvoran" checkout -q --detach "$1"
}

racine_lance() {
    [ -n "$racine" ] || racine_echec "no root opened (racine_ouvre)" || return 1
    chroot "$racine" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

racine_fin() {
    local i pid lien copie
    # What is still running inside a copy keeps its mounts busy: stop it, by process id.
    for copie in "${racine_copies[@]}"; do
        for lien in /proc/[0-9]*/root; do
            [ "$(readlink "$lien" 2>/dev/null)" = "$copie/racine" ] || continue
            pid=${lien#/proc/}
            pid=${pid%/root}
            kill -KILL "$pid" 2>/dev/null || true
        done
    done
    for ((i = ${#racine_montages[@]} - 1; i >= 0; i--)); do
        umount "${racine_montages[i]}" 2>/dev/null || umount -l "${racine_montages[i]}" || true
    done
    racine_montages=()
    # Never through a mount that stayed (/dev, a folder of this machine's): such a copy stays.
    for copie in "${racine_copies[@]}"; do
        if grep -qF " $copie/" /proc/self/mounts; then
            say "racine: $copie still has mounts: left as it is."
        else
            rm -rf --one-file-system "$copie"
        fi
    done
    racine_copies=()
    racine=""
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    (($# >= 2)) || {
        echo "usage: bash scripts/racine.sh VERSION COMMAND... (VERSION: 12 or 13)" >&2
        exit 2
    }
    version=$1
    shift
    halvoran_need git
    commit=$(git -C "$racine_depot" rev-parse HEAD)
    racine_ouvre "$version"
    racine_clone "$commit"
    say "racine: Debian $version, /root/halvoran at ${commit:0:12}: $*"
    code=0
    racine_lance bash -c 'cd /root/halvoran && exec "$@"' racine "$@" || code=$?
    racine_fin
    exit "$code"
fi
