#!/usr/bin/env bash
# Pictures of a battle, for looking at the battle's look (under Xvfb when there is no display).
# The first four use a short test chapter: a story line, the sun dropping in, the beam on a bat
# with its life bar, the girl bound by an enemy. The rest are moments of the tutorial
# (Chapter01, seed 1): the Sun's head shake, both help pictures with their story box, the light
# lesson's panel, the demon coming in, the boss fight with its bar, the girl carried off, the
# demon's death and its fall (the long flash and burst, the held picture), the pause and stop
# dialogs, the clear and the loss. Below the road every shot shows the stage's foreground, with
# the light-change button on it once the fight has begun; c02-stage shows the mansion gate's.
# Usage: tools/screenshots.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-/tmp/brellith-screens}"
mkdir -p "$out"
shoot() {
  local name=$1 after=$2; shift 2
  local cmd=(./build/brellith --seed 1 --data-dir "$out/data-$name" --after "$after"
             --screenshot "$out/$name.png" "$@")
  # One at a time: parallel xvfb-run -a can race for a display.
  if [[ -n "${DISPLAY:-}" ]]; then "${cmd[@]}"; else xvfb-run -a -s "-screen 0 1280x720x24" "${cmd[@]}"; fi
}
run() { local name=$1 after=$2; shift 2; shoot "$name" "$after" --chapter-file tools/screens/battle.json "$@"; }
tut() { local name=$1 after=$2; shift 2; shoot "$name" "$after" --chapter Chapter01 "$@"; }
export SDL_AUDIODRIVER=dummy
run 1-story 3.0
run 2-sun-drop 7.3
run 3-beam 10.6 --autopilot
run 4-bound 19.0
tut t01-head-shake 22 --autopilot
tut t02-help-turn 34 --autopilot
tut t03-help-girl 58 --autopilot
tut t04-light-lesson 71.5 --autopilot --act 71:light:LightCross
tut t05-beam-bat 43 --autopilot
tut t06-demon-enters 101 --autopilot
tut t07-boss-fight 125 --autopilot
tut t08-carried-off 142
tut t09-boss-death 143.3 --autopilot
tut t14-boss-fall 144.0 --autopilot
tut t10-clear 162 --autopilot
tut t11-lost 156
tut t12-pause-stop 51 --autopilot --act 50:pause --act 50.5:stop
tut t13-story-paused 28 --autopilot --act 27:pause
shoot c02-stage 12 --chapter Chapter02 --autopilot
echo "screens in $out"
