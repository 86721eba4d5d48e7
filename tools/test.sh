#!/usr/bin/env bash
# Sets up (packages), builds and runs every test, including the window tests under Xvfb
# and the content checks. This is the README's test command and what CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh --server
./tools/check_format.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default >/dev/null
cmake --build build -j"$jobs"
export SDL_AUDIODRIVER=dummy

# The cloud backend for the integration tests: a private deployment in a temporary folder,
# stopped and removed however the run ends.
server_dir="$(mktemp -d "${TMPDIR:-/tmp}/brellith-test-server.XXXXXX")"
stop_server() {
  ./server/stop.sh "$server_dir" || true
  rm -rf "$server_dir"
}
trap stop_server EXIT
BRELLITH_SERVER_PRIVATE=1 ./server/start.sh "$server_dir"
export BRELLITH_PARSE_CLIENT="$server_dir/client.json"

export BRELLITH_XVFB=1
# The window tests need a display: run the whole suite inside one Xvfb server.
xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir build --output-on-failure -j"$jobs"
if [[ -x tools/check_content.sh ]]; then
  ./tools/check_content.sh
fi
# A short fuzz of every content format on its seed corpus; a finding fails the run.
./tools/fuzz.sh "${BRELLITH_FUZZ_SECONDS:-15}"
