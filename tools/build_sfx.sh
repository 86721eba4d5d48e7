#!/usr/bin/env bash
# Synthesises the battle sound effects with sox alone and writes them as OGG under resources/Sound.
# usage: tools/build_sfx.sh
# Every layer is a short sox synth; layers are mixed, levelled to -3 dBFS and given a few ms of
# fade at both ends so nothing clicks. -R keeps the noise generators repeatable between rebuilds.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$ROOT/resources/Sound"
command -v sox >/dev/null || { echo "build_sfx: sox missing (run tools/setup.sh --assets)"; exit 1; }

WORK="$(mktemp -d /tmp/brellith-sfx.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

SOX=(sox -R -V1)
# Intermediates are float so a loud mix cannot clip before it is levelled.
RATE=(-r 44100 -c 1 -e floating-point -b 32)
FLOAT=(-e floating-point -b 32)

# layer NAME SECONDS DELAY SYNTH-ARGS... [-- EFFECTS...]: one synthesised layer starting DELAY s in.
layer() {
  local name=$1 seconds=$2 delay=$3
  shift 3
  local synth=() effects=()
  while (($#)) && [[ $1 != -- ]]; do synth+=("$1"); shift; done
  (($#)) && shift
  effects=("$@")
  "${SOX[@]}" -n "${RATE[@]}" "$WORK/$name.wav" synth "$seconds" "${synth[@]}" "${effects[@]}" pad "$delay"
}

# decay SECONDS: effects for a struck-bell envelope. sox's fade shapes all hold then drop; three
# linear fade-outs multiply into (1 - t)^3, which falls fast and then lingers, like a real ring.
decay() {
  echo "fade t 0.004 -0 $1 fade t 0 -0 $1 fade t 0 -0 $1"
}

# ping NAME FREQ DELAY SECONDS: a small bell, a sine with a quiet inharmonic partial, dying away.
ping() {
  local name=$1 freq=$2 delay=$3 seconds=$4
  local upper half
  upper=$(awk -v f="$freq" 'BEGIN { printf "%.1f", f * 2.76 }')
  half=$(awk -v s="$seconds" 'BEGIN { print s / 2 }')
  # shellcheck disable=SC2046 # decay's words are separate effect arguments
  layer "$name.a" "$seconds" 0 sine "$freq" -- $(decay "$seconds")
  # shellcheck disable=SC2046
  layer "$name.b" "$half" 0 sine "$upper" -- $(decay "$half") vol 0.3
  "${SOX[@]}" -m -v 1 "$WORK/$name.a.wav" -v 1 "$WORK/$name.b.wav" "${FLOAT[@]}" "$WORK/$name.wav" pad "$delay"
}

# finish NAME SECONDS EFFECTS...: mixes the layers named in MIX, applies EFFECTS, cuts to SECONDS,
# levels and encodes.
finish() {
  local name=$1 seconds=$2
  shift 2
  local inputs=()
  for layer_name in "${MIX[@]}"; do inputs+=(-v 1 "$WORK/$layer_name.wav"); done
  if ((${#MIX[@]} > 1)); then
    "${SOX[@]}" -m "${inputs[@]}" "${FLOAT[@]}" "$WORK/$name.mix.wav" "$@"
  else
    "${SOX[@]}" "$WORK/${MIX[0]}.wav" "${FLOAT[@]}" "$WORK/$name.mix.wav" "$@"
  fi
  "${SOX[@]}" "$WORK/$name.mix.wav" "${FLOAT[@]}" "$WORK/$name.wav" \
    pad 0 "$seconds" trim 0 "$seconds" highpass 25 fade h 0.003 -0 0.04 gain -n -3
  "${SOX[@]}" "$WORK/$name.wav" -C 3 "$OUT/$name.ogg"
  echo "build_sfx: $name.ogg"
}

# A creature bursts into light: a soft low pop under a quick upward scatter of sparkles.
layer pop 0.12 0 sine 260/70 -- fade q 0.002 -0 0.1
layer puff 0.08 0 pinknoise -- lowpass 1800 fade q 0.001 -0 0.07 vol 0.5
ping s1 2093 0.01 0.45
ping s2 2637 0.05 0.42
ping s3 3136 0.09 0.40
ping s4 3951 0.13 0.36
ping s5 4186 0.18 0.32
layer glitter 0.35 0.02 whitenoise -- highpass 6000 tremolo 31 90 fade l 0.01 -0 0.3 vol 0.12
MIX=(pop puff s1 s2 s3 s4 s5 glitter)
finish se_enemy_break 0.5 reverb 25 50 60

# Moon sleep: a lullaby shimmer sliding down, bells falling through a soft major chord.
layer glide 1.5 0 sine 1760/440 -- tremolo 7 45 fade h 0.05 -0 0.6 vol 0.5
layer glide5 1.5 0 sine 2637/659 -- tremolo 9 55 fade h 0.08 -0 0.6 vol 0.25
ping m1 1760 0.00 0.9
ping m2 1319 0.18 0.9
ping m3 1109 0.36 0.9
ping m4 880 0.54 0.9
ping m5 659 0.74 0.76
ping m6 554 0.94 0.56
layer hush 1.5 0 pinknoise -- highpass 4000 lowpass 9000 tremolo 5 70 fade h 0.2 -0 1.0 vol 0.05
MIX=(glide glide5 m1 m2 m3 m4 m5 m6 hush)
finish se_moonsleep 1.5 reverb 60 50 90

# A hit on the sun: a short dull thud with a spitting crackle of sparks on top.
layer thud 0.25 0 sine 150/45 -- fade q 0.002 -0 0.22
layer body 0.15 0 brownnoise -- lowpass 300 fade q 0.001 -0 0.13 vol 0.8
layer crackle 0.3 0.015 whitenoise -- highpass 2500 tremolo 41 100 tremolo 67 90 fade l 0.002 -0 0.28 vol 0.35
layer sizzle 0.32 0.03 pinknoise -- bandpass 5000 2000h fade l 0.01 -0 0.3 vol 0.25
MIX=(thud body crackle sizzle)
finish se_damage 0.4

# Thunder: a bright crack, then a low rumble that rolls twice and fades out.
layer crack 0.35 0 whitenoise -- highpass 600 lowpass 7000 tremolo 23 60 fade l 0.001 -0 0.33 vol 1.2
layer snap 0.1 0 brownnoise -- highpass 60 overdrive 10 lowpass 3000 fade q 0.001 -0 0.09
layer rumble 1.95 0.03 brownnoise -- highpass 30 lowpass 350 lowpass 350 tremolo 2.3 55 fade l 0.04 -0 1.8 vol 1.4
layer roll 1.5 0.45 brownnoise -- highpass 30 lowpass 200 lowpass 200 tremolo 1.4 60 fade h 0.2 -0 1.3 vol 1.3
MIX=(crack snap rumble roll)
finish se_thunder 2.0 reverb 45 60 80

# A pickup: two bell notes rising a fifth.
ping i1 1319 0.00 0.45
ping i2 1976 0.09 0.41
layer air 0.45 0.09 whitenoise -- highpass 7000 fade l 0.005 -0 0.4 vol 0.05
MIX=(i1 i2 air)
finish se_item 0.5 reverb 20 50 40
