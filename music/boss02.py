"""The butler: a brisk A minor allegro, urgent but never out of breath, every note in its place.

A harpsichord keeps time like a pocket watch; a solo violin runs down the circle of fifths with
the cellos leaping under it, strings and horns pile on for the repeat, and a smoother middle part
bows politely before the timpani call everyone back.
"""

from score import Piece, pitch, pitches

piece = Piece("The Butler", bpm=160, beats_per_bar=4, bars=32)

# cello bass, harpsichord voicing (low, high, middle order is played as an Alberti figure)
CHORDS = {
    "Am": ("A2", "A3 C4 E4"),
    "Dm": ("D3", "A3 D4 F4"),
    "G": ("G2", "G3 B3 D4"),
    "C": ("C3", "G3 C4 E4"),
    "F": ("F2", "A3 C4 F4"),
    "Bdim": ("B2", "B3 D4 F4"),
    "E7": ("E2", "G#3 D4 E4"),
    "E": ("E2", "G#3 B3 E4"),
    "Em": ("E2", "G3 B3 E4"),
    "F/E": ("E2", "A3 C4 F4"),
}
PROGRESSION = (
    "Am F Dm E7 "  # the watch is wound
    "Am Dm G C F Bdim E7 Am "  # the tune, down the circle of fifths
    "Am Dm G C F Bdim E7 Am "  # again, with the whole household
    "F G Em Am Dm G C E7 "  # a bow
    "E F/E E7 E7"  # back to work
).split()
assert len(PROGRESSION) == piece.bars
ALBERTI = [0, 2, 1, 2, 0, 2, 1, 2]

harpsichord = piece.part("harpsichord", 6, volume=96, pan=40, reverb=44, jitter_ticks=2)
violin = piece.part("violin", 40, volume=112, pan=76, reverb=56)
ensemble = piece.part("ensemble", 48, volume=88, pan=60, reverb=60)
spiccato = piece.part("spiccato", 48, volume=84, pan=84, reverb=48, jitter_ticks=3)
cello = piece.part("cello", 42, volume=100, pan=52, reverb=50)
contrabass = piece.part("contrabass", 43, volume=84, pan=58, reverb=50)
horns = piece.part("horns", 60, volume=66, pan=34, reverb=64, jitter_ticks=0)
flute = piece.part("flute", 73, volume=72, pan=70, reverb=60)
timpani = piece.part("timpani", 47, volume=96, pan=64, reverb=56)
drums = piece.part("drums", 0, volume=80, pan=64, reverb=50, drums=True)
CRASH = 49

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = cello.bar(bar)
    harpsichord.arpeggio(bar, keys, ALBERTI, unit=0.5, velocity=70, gate=0.8)
    low = pitch(bass)
    for beat in range(4):  # the cellos leap octaves on every beat
        cello.note(start + beat, low + (12 if beat % 2 else 0), 0.7, 78 if beat % 2 == 0 else 68)
    if bar >= 13:
        for beat in (0, 2):
            contrabass.note(start + beat, low, 1.6, 74)
        horns.chord(start, keys[1:], 4, velocity=58 if bar < 29 else 70)
        for i in range(8):
            spiccato.chord(start + i / 2, keys, 0.22, velocity=62 + (10 if i % 4 == 0 else 0))

# the watch is wound: timpani ticking under the harpsichord
timpani.play(1, "A2' r E2' r | F2' r C3' r | D2' r A2' r | E2' r E2' E2'", velocity=84)

TUNE = """
E5:2 A5:2 C6 B5 A5 G#5 | A5:2 F5 D5 F5 A5 D6:2 | B5:2 G5 D5 G5 B5 D6 C6 | C6:2 G5 E5 C5:2 E5 G5 |
A5:2 F5 C5 F5 A5 C6 A5 | B5:2 F5 D5 F5 B5 D6:2 |
"""
violin.play(5, TUNE + "E6:2 D6 B5 G#5 B5 E5 D5 | C5 E5 A5 E5 A4:2 r:2", unit=0.5, velocity=88, gate=0.9)
SECOND = "E6:2 D6 B5 G#5 E5 D5 B4 | A4:2 C5 E5 A5:2 r:2"
violin.play(13, TUNE + SECOND, unit=0.5, velocity=92, gate=0.9)
ensemble.play(13, TUNE + SECOND, unit=0.5, velocity=80, gate=0.9, transpose=-12)
for bar in (5, 9, 13, 17, 21, 25):
    timpani.note(timpani.bar(bar), "A2" if bar != 21 else "F2", 0.8, 90)
drums.note(drums.bar(13), CRASH, 1, 84)
drums.note(drums.bar(21), CRASH, 1, 78)

BOW = """
C6:1.5 A5:0.5 F5 A5 | B5:1.5 G5:0.5 D5 G5 | G5:1.5 E5:0.5 B4 E5 | A5 C6 E6:2 |
F6:1.5 E6:0.5 D6 A5 | B5 D6 G6 F6 | E6:1.5 D6:0.5 C6 G5 | G#5:2 B5 D6
"""
violin.play(21, BOW, velocity=90, gate=0.97)
flute.play(21, BOW, velocity=78, gate=0.97, transpose=-12)

# back to work: a run up and down over the E pedal, the timpani rolling in
violin.play(29, "E5 F5 G#5 A5 B5 C6 D6 E6 | F6 E6 D6 C6 B5 A5 G#5 F5 | E5:2 E6:2 B5:2 G#5:2 | E5:2' r:6",
            unit=0.5, velocity=96, gate=0.85)
flute.play(29, "E6:4 | F6:4 | E6:2 B5:2 | G#5:1' r:3", velocity=74)
timpani.play(29, " ".join(["E2"] * 48) + " E2:4'> r:4 E2:4' r:4", unit=0.25, velocity=60, gate=0.9)
timpani.ramp(timpani.bar(29), timpani.bar(32), 11, 76, 127)
drums.note(drums.bar(32), CRASH, 1, 92)

for p in (spiccato, horns):
    p.ramp(p.bar(29), p.bar(32), 11, 100, 127)
    p.ramp(p.bar(32), p.bar(33), 11, 127, 100, steps=8)

if __name__ == "__main__":
    piece.main()
