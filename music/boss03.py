"""Father: an E minor toccata for the master of the house, grand, theatrical and rather pleased
with itself.

A church organ thunders the chords over driving string eighths, the brass sings his theme like a
host raising a toast, a choir swells in the middle as the candles gutter, and the timpani roll him
back to the top, cape first.
"""

from score import Piece, pitch, pitches

piece = Piece("Father", bpm=150, beats_per_bar=4, bars=32)

CHORDS = {
    "Em": ("E2", "E4 G4 B4"),
    "Am": ("A2", "E4 A4 C5"),
    "D": ("D2", "D4 F#4 A4"),
    "G": ("G2", "D4 G4 B4"),
    "C": ("C2", "E4 G4 C5"),
    "B": ("B1", "D#4 F#4 B4"),
    "Bm": ("B1", "D4 F#4 B4"),
}
PROGRESSION = (
    "Em Em C B "  # he sweeps in
    "Em Am D G C Am B B "  # the toast
    "Em Am D G C Am B Em "  # again, the whole hall answering
    "C D Bm Em Am C B B "  # the candles gutter
    "Em C B B"  # cape first, back to the top
).split()
assert len(PROGRESSION) == piece.bars

organ = piece.part("organ", 19, volume=84, pan=64, reverb=90, jitter_ticks=0)
strings = piece.part("strings", 48, volume=86, pan=80, reverb=60, jitter_ticks=3)
cello = piece.part("cello", 42, volume=96, pan=50, reverb=56)
brass = piece.part("brass", 61, volume=92, pan=44, reverb=66)
choir = piece.part("choir", 52, volume=74, pan=70, reverb=88, jitter_ticks=0)
timpani = piece.part("timpani", 47, volume=96, pan=64, reverb=60)
drums = piece.part("drums", 0, volume=80, pan=64, reverb=56, drums=True)
CRASH = 49

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = strings.bar(bar)
    low = pitch(bass)
    for i in range(8):  # driving eighths: root, octave, fifth
        key = low + (0, 12, 19, 12)[i % 4] + 12
        strings.note(start + i / 2, key, 0.4, 70 + (12 if i % 4 == 0 else 0))
    cello.note(start, low, 1.8, 86)
    cello.note(start + 2, low + 7, 1.8, 74)
    organ.chord(start, [low + 12] + keys, 4, velocity=62 if bar < 21 or bar > 28 else 50)

TOAST = """
E5:2 G5 B5 | C6:2 B5 A5 | F#5:1.5 G5:0.5 A5:2 | B5:3 r |
C6 B5 A5 G5 | A5 G5 F#5 E5 |
"""
brass.play(5, TOAST + "D#5:2 F#5 A5 | B5:4", velocity=90, gate=0.92)
brass.play(13, TOAST + "D#5:2 F#5 B5 | E5:4", velocity=96, gate=0.92)
strings.play(13, TOAST + "D#5:2 F#5 B5 | E5:4", velocity=78, gate=0.9, transpose=12)

GUTTER = "E5:2 G5:2 | F#5:2 A5:2 | B5:2 D6:2 | E6:4 | C6:2 A5:2 | G5:2 E5:2 | F#5:2 D#5:2 | B4:4"
choir.play(21, GUTTER, velocity=80, gate=1.0)
brass.play(29, "E5:4 | E5:2 G5:2 | F#5:4 | D#5:2 B4:2", velocity=86)

timpani.play(1, "E2> r E2 E2 | E2> r E2 E2 | C2> r C2 C2 | B1> B1 B1 B1", velocity=86)
for bar in (5, 9, 13, 17):
    timpani.note(timpani.bar(bar), "E2", 0.8, 92)
timpani.play(29, " ".join(["B1"] * 64), unit=0.25, velocity=60, gate=0.9)
timpani.ramp(timpani.bar(29), timpani.bar(33), 11, 70, 127)
for bar in (5, 13, 21, 29):
    drums.note(drums.bar(bar), CRASH, 1, 86)

if __name__ == "__main__":
    piece.main()
