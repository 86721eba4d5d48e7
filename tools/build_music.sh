#!/usr/bin/env bash
# Rebuilds every music loop: score script -> MIDI -> FluidSynth render -> seamless loop -> OGG.
# usage: tools/build_music.sh [piece...]   (default: all pieces under music/)
# The soundfont is used at build time only; intermediates live in a temporary folder.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
PY=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1
SF2=/usr/share/sounds/sf2/FluidR3_GM.sf2
OUT="$ROOT/resources/Sound"
# piece script (music/NAME.py) -> committed loop
declare -A TARGET=(
  [stage01]=bgm_stage01.ogg
  [boss01]=bgm_boss01.ogg
  [stage02]=bgm_stage02.ogg
  [boss02]=bgm_boss02.ogg
  [stage03]=bgm_stage03.ogg
  [boss03]=bgm_boss03.ogg
  [stage04]=bgm_stage04.ogg
  [boss04]=bgm_boss04.ogg
  [stage05]=bgm_stage05.ogg
  [boss05]=bgm_boss05.ogg
  [stage06]=bgm_stage06.ogg
  [boss06]=bgm_boss06.ogg
  [stage07]=bgm_stage07.ogg
  [boss07]=bgm_boss07.ogg
  [lastboss]=bgm_lastboss.ogg
  [demo]=bgm_demo.ogg
  [victory]=jingle_victory.ogg
  [epilogue]=bgm_epilogue.ogg
)
# Pieces played once rather than looped: cut at their length with a short fade, no loop seam.
declare -A ONCE=([victory]=1)

for tool in fluidsynth sox "$PY"; do
  command -v "$tool" >/dev/null || { echo "build_music: $tool missing (run tools/setup.sh --assets)"; exit 1; }
done
[[ -f "$SF2" ]] || { echo "build_music: $SF2 missing (package fluid-soundfont-gm)"; exit 1; }

WORK="$(mktemp -d /tmp/brellith-music.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

pieces=("$@")
((${#pieces[@]})) || pieces=(stage01 boss01 stage02 boss02 stage03 boss03 stage04 boss04 stage05 boss05 stage06 boss06 stage07 boss07 lastboss demo victory epilogue)

for name in "${pieces[@]}"; do
  target="${TARGET[$name]:-}"
  [[ -n "$target" ]] || { echo "build_music: unknown piece '$name'"; exit 1; }
  loop_samples="$("$PY" "$ROOT/music/$name.py" "$WORK/$name.mid")"
  # Float output so a loud chord cannot clip before levelling; 3 passes (see music/score.py).
  fluidsynth -ni -q -a file -z 4096 -r 44100 -g 0.5 -O float \
    -F "$WORK/$name.wav" "$SF2" "$WORK/$name.mid" >/dev/null
  if [[ -n "${ONCE[$name]:-}" ]]; then
    printf '%-8s once, %s samples\n' "$name" "$loop_samples"
    sox -R -V1 "$WORK/$name.wav" -C 3 "$OUT/$target" \
      trim 0 "${loop_samples}s" fade h 0.005 -0 0.4 gain -n -3
    continue
  fi
  sox -V1 "$WORK/$name.wav" -t f32 -r 44100 -c 2 "$WORK/$name.f32"
  printf '%-8s ' "$name"
  "$PY" "$ROOT/music/loopcut.py" "$WORK/$name.f32" "$loop_samples" "$WORK/$name.loop.f32"
  sox -R -t f32 -r 44100 -c 2 "$WORK/$name.loop.f32" -C 3 "$OUT/$target"
done
