#!/usr/bin/env bash
# Pictures of a battle at four moments, for looking at the battle's look (under Xvfb when
# there is no display): the sun dropping in, a story line, the beam on a bat with its life
# bar, the girl bound by an enemy. Usage: tools/screenshots.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/brellith-screens}"
mkdir -p "$out"
run() {
  local name=$1 after=$2; shift 2
  local cmd=(./build/brellith --chapter-file tools/screens/battle.json --seed 1 --data-dir "$out/data-$name"
             --after "$after" --screenshot "$out/$name.png" "$@")
  if [[ -n "${DISPLAY:-}" ]]; then "${cmd[@]}"; else xvfb-run -a -s "-screen 0 1280x720x24" "${cmd[@]}"; fi
}
export SDL_AUDIODRIVER=dummy
run 1-story 3.0
run 2-sun-drop 7.3
run 3-beam 10.6 --autopilot
run 4-bound 19.0
echo "screens in $out"
