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

# A beam hit on a creature: a tiny bright sizzle-tick. Short, because it repeats while the beam holds.
layer tick 0.06 0 sine 2400/1400 -- fade q 0.001 -0 0.055 vol 0.6
layer fizz 0.1 0 whitenoise -- highpass 3500 lowpass 9000 fade l 0.001 -0 0.09 vol 0.5
MIX=(tick fizz)
finish se_hit 0.12

# A coin reaching the sun: two quick bright pings, the second a fourth up.
ping c1 2637 0.00 0.22
ping c2 3520 0.06 0.26
MIX=(c1 c2)
finish se_coin 0.35 reverb 15 50 30

# The girl knocked down: a falling whoop, a soft bump and the umbrella fluttering away.
layer whoop 0.35 0 sine 720/240 -- fade h 0.01 -0 0.3 vol 0.6
layer bump 0.16 0.22 sine 140/60 -- fade q 0.002 -0 0.14
layer flutter 0.3 0.05 pinknoise -- bandpass 1200 800h tremolo 24 90 fade h 0.02 -0 0.26 vol 0.3
MIX=(whoop bump flutter)
finish se_girl_down 0.55 reverb 20 50 40

# The girl bound: a cold low grip, two notes a semitone apart wavering under a hiss.
layer grip1 0.6 0 sine 220 -- tremolo 11 60 fade h 0.04 -0 0.35 vol 0.5
layer grip2 0.6 0.04 sine 233 -- tremolo 13 60 fade h 0.04 -0 0.35 vol 0.5
layer grab 0.1 0 brownnoise -- lowpass 500 fade q 0.001 -0 0.09 vol 0.8
layer hiss 0.5 0.05 pinknoise -- highpass 3000 fade h 0.1 -0 0.35 vol 0.12
MIX=(grip1 grip2 grab hiss)
finish se_girl_bind 0.65 reverb 40 50 60

# The girl burning in the beam: a short crackling sizzle.
layer burn 0.3 0 pinknoise -- bandpass 3000 2000h tremolo 37 100 tremolo 53 80 fade h 0.02 -0 0.25
layer hum 0.3 0 sine 330/300 -- tremolo 17 70 fade h 0.02 -0 0.25 vol 0.3
MIX=(burn hum)
finish se_girl_burn 0.3

# The Sun arriving: a warm rising glide into a soft bell chord.
layer rise 0.7 0 sine 330/660 -- fade h 0.1 -0 0.25 vol 0.45
layer rise5 0.7 0 sine 495/990 -- fade h 0.15 -0 0.25 vol 0.2
ping a1 1319 0.45 0.5
ping a2 1661 0.5 0.45
ping a3 1976 0.55 0.4
MIX=(rise rise5 a1 a2 a3)
finish se_sun_appear 1.0 reverb 50 50 70

# The light coming on: a bright upward swish and a ringing fifth.
layer swish 0.3 0 whitenoise -- highpass 2000 lowpass 10000 fade h 0.2 -0 0.08 vol 0.35
ping l1 1760 0.22 0.35
ping l2 2637 0.22 0.33
MIX=(swish l1 l2)
finish se_light_on 0.6 reverb 30 50 50

# A button: a small soft click.
layer click 0.03 0 sine 1500/900 -- fade q 0.001 -0 0.028
layer clack 0.02 0 whitenoise -- highpass 4000 fade q 0.0005 -0 0.018 vol 0.3
MIX=(click clack)
finish se_button 0.12 reverb 10 50 20

# Going back: the same click, lower and falling, duller and a little longer, so leaving a
# screen sounds softer than going in.
layer click 0.045 0 sine 950/520 -- fade q 0.001 -0 0.042
layer clack 0.02 0 whitenoise -- highpass 2500 lowpass 6000 fade q 0.0005 -0 0.018 vol 0.15
MIX=(click clack)
finish se_back 0.14 lowpass 4000 reverb 10 50 20

# A panel opening: a soft low swell and a pluck.
layer swell 0.22 0 pinknoise -- lowpass 1500 fade h 0.12 -0 0.1 vol 0.3
ping p1 988 0.1 0.2
MIX=(swell p1)
finish se_panel 0.3 reverb 20 50 30

# A light bought: three rising bells and a sparkle.
ping b1 1319 0.00 0.4
ping b2 1661 0.08 0.4
ping b3 1976 0.16 0.45
layer sparkle 0.4 0.16 whitenoise -- highpass 7000 tremolo 29 80 fade l 0.01 -0 0.35 vol 0.08
MIX=(b1 b2 b3 sparkle)
finish se_buy 0.65 reverb 25 50 40

# A boss destroyed: a deep boom and a crack, then a long bright cascade of bells into reverb.
layer boom 0.9 0 sine 110/32 -- fade q 0.002 -0 0.85
layer blast 0.6 0 brownnoise -- lowpass 900 fade q 0.001 -0 0.55 vol 0.9
layer burst 0.3 0 whitenoise -- highpass 1500 fade l 0.001 -0 0.28 vol 0.4
ping d1 1047 0.10 0.9
ping d2 1319 0.18 0.9
ping d3 1568 0.26 0.85
ping d4 2093 0.34 0.8
ping d5 2637 0.42 0.75
ping d6 3136 0.50 0.7
MIX=(boom blast burst d1 d2 d3 d4 d5 d6)
finish se_boss_death 1.6 reverb 60 50 90

# Game over: three slow bells falling through a minor chord, and a low breath.
ping g1 880 0.00 0.8
ping g2 698 0.35 0.8
ping g3 587 0.70 0.9
layer sigh 1.5 0 sine 147 -- fade h 0.3 -0 1.0 vol 0.25
MIX=(g1 g2 g3 sigh)
finish se_gameover 1.7 reverb 60 50 90
