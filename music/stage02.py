"""Chapter02, the mansion gate: a stately G minor waltz, a little faded, a little proud.

Low strings lean on the first beat and the section answers on two and three; the oboe sings the
tune, a horn walks beside it, and the middle part turns to B-flat major with the violins, a
glockenspiel like candlelight and a soft choir.
"""

from score import Piece, pitch, pitches

piece = Piece("The Mansion Gate", bpm=120, beats_per_bar=3, bars=36)

# bass (octave 2-3), afterbeat voicing
CHORDS = {
    "Gm": ("G2", "G3 Bb3 D4"),
    "Eb": ("Eb2", "G3 Bb3 Eb4"),
    "Cm": ("C3", "G3 C4 Eb4"),
    "Cm6": ("C3", "A3 C4 Eb4"),
    "D7": ("D2", "F#3 A3 C4"),
    "Am7b5": ("A2", "G3 C4 Eb4"),
    "F7": ("F2", "F3 A3 Eb4"),
    "Bb": ("Bb2", "F3 Bb3 D4"),
    "F/A": ("A2", "F3 A3 C4"),
    "Dm": ("D3", "F3 A3 D4"),
    "Bb/D": ("D3", "F3 Bb3 D4"),
    "Cm7": ("C3", "G3 Bb3 Eb4"),
}
PROGRESSION = (
    "Gm Eb Cm6 D7 "  # the gate
    "Gm Gm Cm D7 Gm Eb Am7b5 D7 "  # the tune
    "Gm Gm Cm F7 Bb Eb D7 Gm "  # the tune, answered
    "Bb F/A Gm Dm Eb Bb/D Cm7 F7 "  # candlelight
    "Gm Gm Cm F7 Bb Eb D7 Gm"  # the tune, all together
).split()
assert len(PROGRESSION) == piece.bars

oboe = piece.part("oboe", 68, volume=100, pan=74, reverb=60)
violins = piece.part("violins", 48, volume=110, pan=50, reverb=66)
afterbeats = piece.part("afterbeats", 48, volume=104, pan=70, reverb=56, jitter_ticks=3)
cello = piece.part("cello", 42, volume=88, pan=54, reverb=56)
contrabass = piece.part("contrabass", 43, volume=80, pan=60, reverb=50)
horn = piece.part("horn", 60, volume=82, pan=40, reverb=64)
harp = piece.part("harp", 46, volume=86, pan=30, reverb=64)
glockenspiel = piece.part("glockenspiel", 9, volume=100, pan=90, reverb=70)
choir = piece.part("choir", 53, volume=70, pan=64, reverb=80, jitter_ticks=0)
timpani = piece.part("timpani", 47, volume=84, pan=64, reverb=60)

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    start = cello.bar(bar)
    lean = 8 if bar % 2 else 0  # the waltz leans on every other bar
    contrabass.note(start, bass, 1.6, 72 + lean)
    cello.note(start, pitch(bass) + 12, 1.8, 70 + lean)
    for beat in (1, 2):
        afterbeats.chord(start + beat, voicing, 0.55, velocity=66 if beat == 1 else 58)
    if 21 <= bar <= 28:
        choir.chord(start, voicing, 3, velocity=54)
    if bar <= 4 or 21 <= bar <= 28:
        keys = sorted({pitch(bass) + 12} | set(pitches(voicing)) | {k + 12 for k in pitches(voicing)})
        harp.arpeggio(bar, keys, list(range(6)), unit=0.5, velocity=54, gate=3)
    elif bar % 2:
        harp.chord(start, [pitch(bass) + 12] + pitches(voicing), 2.5, velocity=48, spread=0.05)
    if bar in (1, 5, 13, 21, 29):
        timpani.note(start, pitch(bass) if pitch(bass) >= pitch("D2") else pitch(bass) + 12, 1, 80)

# the gate: a horn call over the harp
horn.play(1, "D4:3 | Eb4:3 | Eb4:2 C4:1 | D4:2 r:1", velocity=80, gate=0.95)

TUNE = "D5:2 Bb4:1 | G4:2 A4:0.5 Bb4:0.5 | C5:2 Eb5:1 |"
oboe.play(5, TUNE + "F#4:1 A4:1 C5:1 | Bb4:2 D5:1 | G5:2 F5:0.5 Eb5:0.5 | Eb5:1.5 D5:0.5 C5:1 | D5:3",
          velocity=86, gate=0.95)
ANSWERED = TUNE + "F5:2 Eb5:1 | D5:1.5 C5:0.5 Bb4:1 | G5:2 Eb5:1 | Eb5:1 D5:1 F#4:1 | G4:3"
COUNTER = "G3:3 | Bb3:3 | C4:2 Eb4:1 | Eb4:3 | D4:3 | Bb3:3 | C4:2 A3:1 | Bb3:3"
oboe.play(13, ANSWERED, velocity=88, gate=0.95)
horn.play(13, COUNTER, velocity=72, gate=0.98)

CANDLELIGHT = """
F5:2 D5:1 | C5:1 F5:1 A5:1 | Bb5:2 G5:1 | A5:1.5 G5:0.5 F5:1 |
G5:2 Bb5:1 | F5:1.5 Eb5:0.5 D5:1 | C5:1 Eb5:1 G5:1 | F5:2 Eb5:1
"""
violins.play(21, CANDLELIGHT, velocity=82, gate=0.97)
glockenspiel.play(21, CANDLELIGHT, velocity=74, gate=0.6, transpose=12)
oboe.play(21, "D5:3 | C5:3 | D5:3 | D5:3 | Eb5:3 | D5:3 | Eb5:3 | C5:3", velocity=66, gate=0.98)

violins.play(29, ANSWERED, velocity=86, gate=0.97, transpose=12)
oboe.play(29, ANSWERED, velocity=84, gate=0.95)
horn.play(29, COUNTER, velocity=78, gate=0.98)

# phrases swell toward their middle and settle at their ends
for first in (5, 13, 21, 29):
    for p in (violins, afterbeats):
        p.ramp(p.bar(first), p.bar(first + 4), 11, 100, 127)
        p.ramp(p.bar(first + 4), p.bar(first + 8), 11, 127, 100)

if __name__ == "__main__":
    piece.main()
