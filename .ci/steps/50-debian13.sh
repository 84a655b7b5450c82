# shellcheck shell=bash
# Debian 13 as a newcomer meets it, in fresh minimal roots (scripts/racine.sh: debootstrap
# --variant=minbase trixie, cached for a week):
#  1. a clone of the commit under test runs the README's test command, ./scripts/test, which
#     installs what it needs: no "warning:" in its log, no test skipped;
#  2. meanwhile, in another fresh root, the package built here (build/ci/paquet, Debian 12's
#     when this machine runs Debian 12) is installed with apt-get, as the README says; then
#     its programs find their libraries, the window starts offscreen and halvoran-table
#     writes a day.
# Needs root, the ci workflow's package and a git clone. Logs in build/debian13.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/racine.sh
source .ci/journal.sh
halvoran_need git

debut=$SECONDS

[ -f build/ci/identite.sh ] || {
    echo "FAIL: build/ci is not configured (cmake --workflow --preset ci)" >&2
    exit 1
}
source build/ci/identite.sh
debs=(build/ci/paquet/"$paquet"_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || {
    echo "FAIL: no $paquet package in build/ci/paquet (cmake --workflow --preset ci makes it)" >&2
    exit 1
}
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "Note: the clone holds commit ${commit:0:12}, without this tree's uncommitted changes."
journaux=build/debian13
mkdir -p "$journaux"

t=$SECONDS
etape "Two fresh Debian 13 roots"
racine_ouvre 13
essai=$racine
racine_ouvre 13
installation=$racine
cat "$racine_base/.halvoran"
duree $t

# The package goes into its root while the other builds: both at once.
nom=$(basename "$deb")
cp "$deb" "$installation/root/"
(
    racine=$installation
    racine_lance bash -c "cd /root && apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./$nom"
) >"$journaux/paquet.log" 2>&1 &
pose=$!

t=$SECONDS
etape "./scripts/test in a clone of ${commit:0:12}, as a newcomer (log: $journaux/test.log)"
racine=$essai
racine_clone "$commit"
if ! racine_lance bash -c 'cd /root/halvoran && ./scripts/test' >"$journaux/test.log" 2>&1; then
    tail -n 60 "$journaux/test.log"
    echo "FAIL: ./scripts/test failed on Debian 13 (log: $journaux/test.log)" >&2
    exit 1
fi
sans_avertissement "$journaux/test.log" "The README test command on Debian 13"
sans_saut "$journaux/test.log" "The README test command on Debian 13"
grep -E '^[0-9]+% tests passed' "$journaux/test.log"
racine_lance dpkg-query -W -f '   ${Package} ${Version}\n' qt6-base-dev g++ cmake libmpfr-dev \
    libgtest-dev libbenchmark-dev appstream
duree $t

t=$SECONDS
etape "$nom, built here, installed with apt-get in the other root (log: $journaux/paquet.log)"
racine=$installation
if ! wait "$pose"; then
    tail -n 40 "$journaux/paquet.log"
    echo "FAIL: the package does not install on Debian 13" >&2
    exit 1
fi
echo "   Depends: $(dpkg-deb -f "$deb" Depends)"
programmes=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed -n 's|^\./usr/bin/\(.\)|/usr/bin/\1|p')
for p in $programmes; do
    if racine_lance ldd "$p" | grep 'not found'; then
        echo "FAIL: $p lacks libraries on Debian 13" >&2
        exit 1
    fi
done
hors_ecran C.UTF-8 4 "$journaux/halvoran.log" || exit 1
# The command line program: one day's line.
if ! sortie=$(racine_lance env LANG=C.UTF-8 halvoran-table jours 2003-04-29 2>&1) ||
    ! jour=$(grep '^2003-04-29,' <<<"$sortie"); then
    echo "$sortie"
    echo "FAIL: halvoran-table does not write the day's line on Debian 13" >&2
    exit 1
fi
echo "   halvoran-table jours 2003-04-29: $jour"
duree $t

t=$SECONDS
etape "The roots removed"
racine_fin
duree $t
echo "Debian 13 checked in $((SECONDS - debut)) s."
