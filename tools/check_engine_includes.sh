#!/usr/bin/env bash
# The engine knows nothing of the game: every quoted include under src/engine names an
# engine header. Prints each offending line and fails when there is one.
set -uo pipefail
dir=${1:-"$(dirname "$0")/../src/engine"}
if [[ ! -d "$dir" ]]; then
  echo "no folder $dir"
  exit 2
fi
found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir" \
  --include='*.h' --include='*.hpp' --include='*.cpp' | grep -vE '#[[:space:]]*include[[:space:]]*"engine/')
if [[ -n "$found" ]]; then
  echo "$found"
  echo "engine: the lines above include something outside engine/"
  exit 1
fi
echo "engine: every include stays inside engine/"
