"""Chapter04, the black forest: a hushed D minor walk between tall trees, with something following.

Pizzicato basses tread in crotchets, a clarinet murmurs the broken chords, a flute sings a tune
that keeps looking over its shoulder, and in the middle the horns answer from far away while a
soft tom counts the footsteps.
"""

from score import Piece, pitch, pitches

piece = Piece("The Black Forest", bpm=100, beats_per_bar=4, bars=24)

CHORDS = {
    "Dm": ("D2", "D3 F3 A3 D4"),
    "C": ("C2", "C3 E3 G3 C4"),
    "Bb": ("Bb1", "D3 F3 Bb3 D4"),
    "A7": ("A1", "C#3 E3 G3 A3"),
    "Gm": ("G1", "D3 G3 Bb3 D4"),
    "F": ("F2", "C3 F3 A3 C4"),
    "Em7b5": ("E2", "D3 G3 Bb3 E4"),
}
PROGRESSION = (
    "Dm Dm C Dm "  # the path narrows
    "Dm Bb C A7 Dm Gm Em7b5 A7 "  # the tune
    "F C Bb F Gm Dm Em7b5 A7 "  # far away, the horns
    "Dm Bb A7 A7"  # footsteps behind
).split()
assert len(PROGRESSION) == piece.bars
BROKEN = [0, 1, 2, 3, 2, 1, 2, 1]

pizzicato = piece.part("pizzicato", 45, volume=96, pan=54, reverb=60)
clarinet = piece.part("clarinet", 71, volume=78, pan=40, reverb=62)
flute = piece.part("flute", 73, volume=96, pan=78, reverb=70)
horns = piece.part("horns", 60, volume=70, pan=30, reverb=86, jitter_ticks=0)
strings = piece.part("strings", 49, volume=66, pan=64, reverb=80, jitter_ticks=0)
drums = piece.part("drums", 0, volume=70, pan=64, reverb=60, drums=True)
LOW_TOM = 45

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    start = pizzicato.bar(bar)
    for beat in range(4):
        pizzicato.note(start + beat, pitch(bass) + (12 if beat % 2 else 0), 0.5, 76 - 6 * (beat % 2))
    clarinet.arpeggio(bar, voicing, BROKEN, unit=0.5, velocity=54, gate=0.9)
    if 13 <= bar <= 20:
        strings.chord(start, pitches(voicing)[1:], 4, velocity=50)
    if bar >= 21:
        for beat in (0, 1.5, 2):
            drums.note(start + beat, LOW_TOM, 0.4, 58 + (8 if beat == 0 else 0))

TUNE = """
A4:3 D5 | F5:2 E5 D5 | E5:3 C5 | A4:4 |
A4:2 D5:2 | G5:1.5 F5:0.5 E5 D5 | E5:2 G4:2 | A4:3 r |
"""
flute.play(5, TUNE, velocity=84, gate=0.95)
horns.play(13, "C4:4 | C4:2 G3:2 | D4:4 | C4:4 | Bb3:4 | A3:4 | Bb3:2 G3:2 | A3:4", velocity=70, gate=0.98)
flute.play(13, "r:4 | G5:3 E5 | r:4 | F5:3 C5 | r:4 | F5:2 A5:2 | G5:2 E5:2 | E5:4", velocity=74)
flute.play(21, "D5:2 F5:2 | D5:2 Bb4:2 | A4:4 | C#5:2 E5:2", velocity=80, gate=0.95)

for first in (5, 13):
    flute.ramp(flute.bar(first), flute.bar(first + 4), 11, 96, 124)
    flute.ramp(flute.bar(first + 4), flute.bar(first + 8), 11, 124, 96)

if __name__ == "__main__":
    piece.main()
