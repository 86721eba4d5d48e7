#!/usr/bin/env bash
# The balance tool end to end on a short fixture: two seeds of each player and mode, and the
# table has their five lines with sane numbers. Usage: balance_selftest.sh BRELLITH_BINARY
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(mktemp -d /tmp/brellith-balance-test.XXXXXX)
trap 'rm -rf "$out"' EXIT
BRELLITH_BINARY=$1 tools/balance.sh --seeds 2 --chapters Chapter01 --jobs 4 --cap 2 --no-plot \
  --chapter-file tests/fixtures/chapters/ThreeBats.json --out "$out" --runs "$out/runs.jsonl"
[[ $(wc -l <"$out/runs.jsonl") == 10 ]] || { echo "expected 10 runs"; exit 1; }
for row in "normal | plain" "normal | weak" "hard | plain" "hard | weak" "hard | weak-lights"; do
  grep -q "^| Chapter01 | $row | 2 | [0-9]* % | " "$out/balance.md" || { echo "no row: $row"; exit 1; }
done
grep -q "from commit" "$out/balance.md"
