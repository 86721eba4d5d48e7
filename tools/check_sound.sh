#!/usr/bin/env bash
# Checks the committed sounds: prints duration, peak and level of each, and fails if one is silent,
# too hot (peak at or above -1 dBFS), too large, or — for music loops — clicks or drops out at the
# loop point (first and last 20 ms compared).
# usage: tools/check_sound.sh [FILE.ogg...]   (default: resources/Sound/*.ogg)
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
command -v sox >/dev/null || { echo "check_sound: sox missing (run tools/setup.sh --assets)"; exit 1; }
files=("$@")
((${#files[@]})) || files=("$ROOT"/resources/Sound/*.ogg)

exec /usr/bin/python3 - "${files[@]}" <<'EOF'
import math
import os
import subprocess
import sys
from array import array

RATE = 44100
SILENT_DB = -45.0
PEAK_LIMIT_DB = -1.0
EDGE_MS = 20
MAX_MUSIC_BYTES = 1_200_000
# expected durations in seconds: loops by prefix, effects by name
DURATIONS = {"bgm_demo": (15, 25), "bgm_": (40, 70), "se_enemy_break": (0.3, 0.7),
             "se_moonsleep": (1.2, 1.8), "se_damage": (0.25, 0.6), "se_thunder": (1.5, 2.5),
             "se_item": (0.3, 0.7), "se_hit": (0.08, 0.2), "se_coin": (0.25, 0.5),
             "se_girl_down": (0.4, 0.7), "se_girl_bind": (0.5, 0.8), "se_girl_burn": (0.2, 0.4),
             "se_sun_appear": (0.8, 1.2), "se_light_on": (0.4, 0.8), "se_button": (0.1, 0.16),
             "se_back": (0.1, 0.18),
             "se_panel": (0.2, 0.4), "se_buy": (0.5, 0.8), "se_boss_death": (1.3, 2.0),
             "se_gameover": (1.4, 2.0), "jingle_": (3, 10)}


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / len(samples)) if samples else 0.0


def decode(path):
    channels = int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True, check=True).stdout)
    raw = subprocess.run(["sox", "-V1", path, "-t", "f32", "-r", str(RATE), "-"], capture_output=True,
                         check=True).stdout
    data = array("f")
    data.frombytes(raw)
    if sys.byteorder != "little":
        data.byteswap()
    return channels, data


def expected_duration(name):
    for key in sorted(DURATIONS, key=len, reverse=True):
        if name.startswith(key):
            return DURATIONS[key]
    return None


def seam(channels, data):
    """Level drop and sample jump across the wrap from the last sample back to the first.

    A loop may start louder than it ends (a downbeat after a rest), but if it ends much louder
    than it starts, the ringing of the last notes is being cut off at the wrap."""
    edge = EDGE_MS * RATE // 1000 * channels
    head, tail = data[:edge], data[-edge:]
    level_step = db(rms(tail)) - db(rms(head))
    worst = 0.0
    for c in range(channels):
        h, t = head[c::channels], tail[c::channels]
        steps = [abs(b - a) for a, b in zip(h, h[1:])] + [abs(b - a) for a, b in zip(t, t[1:])]
        typical = sorted(steps)[int(len(steps) * 0.99)] or 1e-9
        worst = max(worst, abs(h[0] - t[-1]) / typical)
    return level_step, worst


def check(path):
    name = os.path.splitext(os.path.basename(path))[0]
    channels, data = decode(path)
    frames = len(data) // channels
    seconds = frames / RATE
    peak = db(max(max(data), -min(data))) if data else -math.inf
    level = db(rms(data))
    size = os.path.getsize(path)
    problems = []
    if level < SILENT_DB:
        problems.append(f"silent ({level:.1f} dBFS rms)")
    if peak >= PEAK_LIMIT_DB:
        problems.append(f"too hot (peak {peak:.2f} dBFS)")
    expected = expected_duration(name)
    if expected and not expected[0] <= seconds <= expected[1]:
        problems.append(f"length {seconds:.2f} s outside {expected[0]}-{expected[1]} s")
    extra = ""
    if name.startswith("bgm_"):
        if size > MAX_MUSIC_BYTES:
            problems.append(f"{size} bytes is over {MAX_MUSIC_BYTES}")
        step, jump = seam(channels, data)
        extra = f"  seam: end vs start {step:+.1f} dB, wrap jump {jump:.2f}x a normal step"
        if step > 6:
            problems.append(f"loop ends {step:.1f} dB louder than it starts (tail cut off)")
        if jump > 3:
            problems.append(f"loop point jumps {jump:.1f}x a normal sample step (click)")
    else:
        ends = max(abs(x) for x in data[:channels] + data[-channels:])
        if ends > 0.01:
            problems.append(f"starts or ends off zero ({ends:.3f}): click")
    print(f"{'FAIL' if problems else 'ok  '} {name:16} {seconds:7.2f} s  peak {peak:6.2f} dBFS  "
          f"rms {level:6.1f} dBFS  {size / 1024:7.1f} KiB{extra}")
    for p in problems:
        print(f"     {name}: {p}")
    return not problems


paths = sys.argv[1:]
if not paths or not all(os.path.exists(p) for p in paths):
    sys.exit("check_sound: no sound files found")
results = [check(p) for p in paths]
sys.exit(0 if all(results) else 1)
EOF
