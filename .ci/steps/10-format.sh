# Every C++ source is formatted as clang-format 19 formats it with the repository's .clang-format,
# whichever release runs the check (scripts/format).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
./scripts/format --check
echo "Sources are formatted."
