# shellcheck shell=bash
# The README's command that builds and starts the program, as a newcomer on Debian 12 meets it:
# in a fresh minimal root (scripts/racine.sh), a clone of the commit under test runs
# ./scripts/run, which installs what the program needs, builds it and starts it (with no
# display there, it says so and ends). It must install no package of the tests: GoogleTest,
# Google Benchmark, the installation's validators, the desktop tests' servers.
# Needs root and a git clone. Log in build/run/run.log.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/racine.sh
source .ci/journal.sh
source scripts/packages.sh
halvoran_need git

debut=$SECONDS
commit=$(git rev-parse HEAD)
mkdir -p build/run
etape "./scripts/run in a fresh Debian 12 root, a clone of ${commit:0:12} (log: build/run/run.log)"
racine_ouvre 12
racine_clone "$commit"
racine_lance bash -c 'cd /root/halvoran && ./scripts/run' >build/run/run.log 2>&1 || true
if ! grep -q "aucun bureau n'a pu être joint" build/run/run.log; then
    cat build/run/run.log
    echo "FAIL: ./scripts/run did not build and start the program" >&2
    exit 1
fi
# The test packages that are not also the program's own needs.
for paquet in libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream xvfb \
    openbox xdotool weston python3-pyatspi; do
    if racine_lance dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'install ok installed'; then
        echo "FAIL: ./scripts/run installed $paquet, a package of the tests" >&2
        exit 1
    fi
done
echo "   ./scripts/run built and started the program, and installed no package of the tests."
racine_fin
duree "$debut"
