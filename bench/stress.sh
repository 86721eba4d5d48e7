#!/bin/sh
# The stress peer's battle workload, run once, headless, nothing drawn:
#   bench/stress.sh [FRAMES]      FRAMES defaults to 3600 (60 s of game time at 60 fps)
# Builds nothing. It runs the bench_stress it finds in build-release/, then build/ (a note
# says when that one is not a Release build); BENCH_STRESS=/path/to/bench_stress overrides.
# The last line is "cpu_us_per_frame N": process CPU after start-up divided by the frames.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
FRAMES=${1:-3600}
BIN=${BENCH_STRESS:-}
if [ -z "$BIN" ]; then
	for dir in build-release build; do
		if [ -x "$ROOT/$dir/bench_stress" ]; then
			BIN=$ROOT/$dir/bench_stress
			break
		fi
	done
fi
if [ -z "$BIN" ] || [ ! -x "$BIN" ]; then
	echo "stress.sh: no bench_stress; build one first:" >&2
	echo "  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBRELLITH_TESTS=OFF" >&2
	echo "  cmake --build build-release -j8 --target bench_stress" >&2
	exit 1
fi
CACHE=$(dirname "$BIN")/CMakeCache.txt
if [ -f "$CACHE" ] && ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$CACHE"; then
	echo "stress.sh: note: $BIN is not a Release build" >&2
fi
echo "binary $BIN"
SDL_AUDIODRIVER=dummy exec "$BIN" "$FRAMES"
