"""A tiny score format for Brellith's music, written out as a standard MIDI file.

A piece is a set of parts; each part is notes placed in beats. Melodies are written as text:

    "A4:2 D5 E5 F5:2 E5 D5 | B4:3' r G5:2> F5 E5"

Tokens are PITCH[:LENGTH][MARKS], LENGTH in units (a piece-chosen fraction of a beat, default 1),
PITCH is a note name with octave (C4 = 60, sharps '#', flats 'b'), a chord "D4+F4+A4", or 'r' for
a rest. Marks: ' staccato, _ full length, > accent, ~ soft. '|' marks a bar line, and every bar
between two bar lines must add up to a whole bar, so a miscounted bar fails the build.

The loop is written `passes` times back to back, so the renderer can cut the middle pass with the
release tails of the pass before it already sounding at its start.
"""

from fractions import Fraction
import random
import re
import struct
import sys
import zlib

TICKS_PER_BEAT = 480
SAMPLE_RATE = 44100
DRUM_CHANNEL = 9

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PITCH_RE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
_MARKS = "'_>~"


def pitch(name):
    """MIDI key number of a note name such as 'F#3' or 'Bb5'."""
    m = _PITCH_RE.match(name)
    if not m:
        raise ValueError(f"bad note name '{name}'")
    step, accidental, octave = m.groups()
    shift = {"#": 1, "b": -1, "": 0}[accidental]
    return 12 * (int(octave) + 1) + _STEPS[step] + shift


def pitches(text):
    """Key numbers of a space-separated voicing such as 'D3 A3 D4 F4'."""
    return [pitch(n) for n in text.split()]


def _length(text):
    return Fraction(text) if text else Fraction(1)


class Part:
    def __init__(self, piece, name, program, channel, volume, pan, reverb, chorus, jitter_ticks):
        self.piece = piece
        self.name = name
        self.program = program
        self.channel = channel
        self.controls = [(7, volume), (10, pan), (91, reverb), (93, chorus), (11, 127)]
        self.notes = []  # (start beat, length in beats, key, velocity)
        self.curves = []  # (beat, controller, value)
        # Reseeded from the part's name on every performance, so a rebuild gives the same file.
        self.rng = random.Random()
        self.jitter_ticks = jitter_ticks

    def bar(self, number):
        """Beat at which bar `number` (counted from 1) starts."""
        return Fraction((number - 1) * self.piece.beats_per_bar)

    def note(self, beat, key, length, velocity=80):
        if isinstance(key, str):
            key = pitch(key)
        self.notes.append((Fraction(beat), Fraction(length), key, max(1, min(127, velocity))))

    def chord(self, beat, keys, length, velocity=70, spread=0):
        """A chord; `spread` rolls it upward by that many beats per note, as a harp would."""
        if isinstance(keys, str):
            keys = pitches(keys)
        for i, key in enumerate(keys):
            self.note(Fraction(beat) + Fraction(spread) * i, key, Fraction(length) - Fraction(spread) * i,
                      velocity)

    def play(self, bar, text, unit=1, velocity=80, gate=0.92, transpose=0):
        """Places a melody written as text from the start of `bar`; returns the beat after it."""
        unit = Fraction(unit)
        beat = self.bar(bar)
        bars = text.split("|")
        for index, segment in enumerate(bars):
            start = beat
            for token in segment.split():
                beat += self._token(beat, token, unit, velocity, gate, transpose)
            if len(bars) > 1 and segment.strip() and beat - start != self.piece.beats_per_bar:
                raise ValueError(f"{self.piece.title}/{self.name}: bar {bar + index} of "
                                 f"'{text.strip()[:40]}...' holds {beat - start} beats")
        return beat

    def _token(self, beat, token, unit, velocity, gate, transpose):
        marks = ""
        while token and token[-1] in _MARKS:
            marks = token[-1] + marks
            token = token[:-1]
        name, _, length_text = token.partition(":")
        length = _length(length_text) * unit
        if name in ("r", "-"):
            return length
        g = Fraction(gate).limit_denominator(100)
        if "'" in marks:
            g = Fraction(1, 2)
        if "_" in marks:
            g = Fraction(1)
        v = velocity + (14 if ">" in marks else 0) - (18 if "~" in marks else 0)
        for n in name.split("+"):
            self.note(beat, pitch(n) + transpose, length * g, v)
        return length

    def arpeggio(self, bar, voicing, order, unit, velocity=64, gate=1.2, bars=1):
        """Broken chord: `order` indexes into the voicing, repeated to fill `bars` bars."""
        keys = pitches(voicing) if isinstance(voicing, str) else voicing
        unit = Fraction(unit)
        steps = int(self.piece.beats_per_bar * bars / unit)
        start = self.bar(bar)
        for i in range(steps):
            accent = 6 if i * unit % self.piece.beats_per_bar == 0 else 0
            self.note(start + i * unit, keys[order[i % len(order)]], unit * Fraction(gate).limit_denominator(10),
                      velocity + accent)

    def ramp(self, start_beat, end_beat, controller, first, last, steps=16):
        """A smooth controller change, e.g. an expression (11) swell."""
        for i in range(steps + 1):
            t = Fraction(start_beat) + (Fraction(end_beat) - Fraction(start_beat)) * i / steps
            self.curves.append((t, controller, round(first + (last - first) * i / steps)))

    def performed(self, velocity_jitter):
        """One pass as played: (on tick, off tick, key, velocity), with a little human unevenness."""
        self.rng.seed(zlib.crc32(f"{self.piece.title}/{self.name}".encode()) ^ self.piece.seed)
        out = []
        for beat, length, key, velocity in self.notes:
            tick = round(beat * TICKS_PER_BEAT)
            if self.jitter_ticks:
                tick += self.rng.randint(0, self.jitter_ticks)
            v = max(1, min(127, velocity + self.rng.randint(-velocity_jitter, velocity_jitter)))
            out.append((tick, tick + max(10, round(length * TICKS_PER_BEAT)), key, v))
        return out

    def controller_events(self):
        return [(round(beat * TICKS_PER_BEAT), controller, value) for beat, controller, value in self.curves]


def _untangle(notes):
    """Ends a note where the same key strikes again, so a late note-off cannot silence the new one."""
    notes = sorted(notes)
    next_start = {}
    out = []
    for on, off, key, velocity in reversed(notes):
        if key in next_start and off > next_start[key]:
            off = max(on + 1, next_start[key])
        next_start[key] = on
        out.append((on, off, key, velocity))
    return out


class Piece:
    def __init__(self, title, bpm, beats_per_bar, bars, seed=7, velocity_jitter=5, loop=True):
        if 60_000_000 % bpm:
            raise ValueError("pick a tempo whose beat is a whole number of microseconds")
        self.title = title
        self.bpm = bpm
        self.beats_per_bar = beats_per_bar
        self.bars = bars
        self.seed = seed
        self.velocity_jitter = velocity_jitter
        # A phrase played once (a jingle) is written a single time; its last bars carry the tails.
        self.passes = 3 if loop else 1
        self.parts = []

    def part(self, name, program, volume=100, pan=64, reverb=48, chorus=0, drums=False, jitter_ticks=6):
        channel = DRUM_CHANNEL if drums else self._free_channel()
        p = Part(self, name, program, channel, volume, pan, reverb, chorus, jitter_ticks)
        self.parts.append(p)
        return p

    def _free_channel(self):
        used = {p.channel for p in self.parts}
        for c in range(16):
            if c != DRUM_CHANNEL and c not in used:
                return c
        raise ValueError(f"{self.title}: more than 15 melodic parts")

    @property
    def loop_beats(self):
        return self.bars * self.beats_per_bar

    @property
    def loop_samples(self):
        samples = Fraction(self.loop_beats * 60 * SAMPLE_RATE, self.bpm)
        if samples.denominator != 1:
            raise ValueError(f"{self.title}: loop is not a whole number of samples")
        return int(samples)

    def midi(self, passes=3):
        loop_ticks = self.loop_beats * TICKS_PER_BEAT
        end_tick = passes * loop_ticks
        tracks = [self._tempo_track(end_tick)]
        for part in self.parts:
            one_pass = part.performed(self.velocity_jitter)
            notes = [(on + p * loop_ticks, off + p * loop_ticks, key, v)
                     for p in range(passes) for on, off, key, v in one_pass]
            controls = [(t + p * loop_ticks, cc, value)
                        for p in range(passes) for t, cc, value in part.controller_events()]
            events = self._setup(part) + _note_events(part.channel, _untangle(notes))
            events += [(t, 0, bytes([0xB0 | part.channel, cc, value])) for t, cc, value in controls]
            tracks.append(_track(part.name, events, end_tick))
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
        return header + b"".join(tracks)

    def _tempo_track(self, end_tick):
        tempo = 60_000_000 // self.bpm
        denominator_power = 2  # quarter-note beats
        events = [
            (0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
            (0, 0, bytes([0xFF, 0x58, 0x04, self.beats_per_bar, denominator_power, 24, 8])),
        ]
        return _track(self.title, events, end_tick)

    def _setup(self, part):
        c = part.channel
        setup = [] if part.channel == DRUM_CHANNEL else [(0, 0, bytes([0xC0 | c, part.program]))]
        setup += [(0, 0, bytes([0xB0 | c, cc, value])) for cc, value in part.controls]
        return setup

    def main(self, argv=None):
        """`python3 piece.py OUT.mid` writes the MIDI file and prints the loop length in samples."""
        argv = sys.argv[1:] if argv is None else argv
        if len(argv) != 1:
            sys.exit(f"usage: {sys.argv[0]} OUT.mid")
        with open(argv[0], "wb") as f:
            f.write(self.midi(self.passes))
        print(self.loop_samples)


def _note_events(channel, notes):
    out = []
    for on, off, key, velocity in notes:
        out.append((on, 1, bytes([0x90 | channel, key, velocity])))
        out.append((off, 0, bytes([0x80 | channel, key, 0])))
    return out


def _track(name, events, end_tick):
    # Note-offs sort before note-ons at the same tick, so a repeated key is not cut short.
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data = bytearray(_varlen(0) + b"\xff\x03" + _varlen(len(name)) + name.encode())
    now = 0
    for tick, _, message in events:
        data += _varlen(tick - now) + message
        now = tick
    data += _varlen(max(0, end_tick - now)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))
