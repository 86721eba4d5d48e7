#!/usr/bin/env bash
# Sets up (packages), builds and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset default >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target brellith
exec ./build/brellith "$@"
