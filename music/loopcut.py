"""Cuts one seamless loop out of a render of several back-to-back passes and levels it.

usage: loopcut.py RENDER.f32 LOOP_SAMPLES OUT.f32   (raw 32-bit float, stereo, 44.1 kHz)

The loop is the second pass: its start already carries the release and reverb tails of the pass
before, just as it will when the game wraps around. The last few milliseconds are crossfaded into
the samples that led up to the second pass in the render, so the wrap is sample-continuous: the
passes are alike but not bit-identical (the synth's reverb is modulated and its event timing is
quantised to its 64-sample blocks).
"""

from array import array
import math
import sys

CHANNELS = 2
CROSSFADE_FRAMES = 2048  # ~46 ms
TARGET_RMS_DB = -18.0
PEAK_CAP_DB = -2.0


def db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def from_db(decibels):
    return 10 ** (decibels / 20)


def load(path):
    data = array("f")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    if sys.byteorder != "little":
        data.byteswap()
    return data


def cut(render, loop):
    needed = 3 * loop * CHANNELS
    if len(render) < needed:
        render.extend([0.0] * (needed - len(render)))
    out = render[loop * CHANNELS:2 * loop * CHANNELS]
    n = CROSSFADE_FRAMES * CHANNELS
    lead_in = render[(loop - CROSSFADE_FRAMES) * CHANNELS:loop * CHANNELS]
    base = len(out) - n
    for i in range(n):
        w = (i // CHANNELS + 1) / CROSSFADE_FRAMES
        out[base + i] = (1 - w) * out[base + i] + w * lead_in[i]
    return out


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / len(samples)) if samples else 0.0


def seam_level_db(render, loop):
    """Level step between the two sides of the crossfade (near 0 dB means the passes agree)."""
    n = CROSSFADE_FRAMES * CHANNELS
    end_of_loop = render[2 * loop * CHANNELS - n:2 * loop * CHANNELS]
    lead_in = render[loop * CHANNELS - n:loop * CHANNELS]
    return db(rms(end_of_loop)) - db(rms(lead_in)) if rms(lead_in) > 0 else 0.0


def level(out):
    peak = max(max(out), -min(out))
    level_rms = rms(out)
    gain = min(from_db(TARGET_RMS_DB) / level_rms, from_db(PEAK_CAP_DB) / peak)
    return array("f", (x * gain for x in out)), db(level_rms * gain), db(peak * gain)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    render_path, loop_text, out_path = argv
    loop = int(loop_text)
    render = load(render_path)
    seam = seam_level_db(render, loop)
    out, rms_db, peak_db = level(cut(render, loop))
    if sys.byteorder != "little":
        out.byteswap()
    with open(out_path, "wb") as f:
        f.write(out.tobytes())
    print(f"loop {loop / 44100:.3f} s, rms {rms_db:.1f} dBFS, peak {peak_db:.1f} dBFS, "
          f"seam level step {seam:+.2f} dB")


if __name__ == "__main__":
    main(sys.argv[1:])
