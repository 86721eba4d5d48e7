"""The mansion hall: a slow D minor minuet by candlelight, polite on the surface and a little
haunted underneath.

A harpsichord turns its figures like a music box left running in an empty room; a soft reed organ
holds the chords the way the portraits hold their stares; an oboe leads the dance, and the violins
take it up the second time while a bassoon creeps about below. The last bars stop on the
dominant, so the loop always sounds as if the next guest is about to arrive.
"""

from score import Piece, pitch, pitches

piece = Piece("The Mansion Hall", bpm=96, beats_per_bar=3, bars=24)

CHORDS = {
    "Dm": ("D2", "D4 F4 A4"),
    "Gm": ("G2", "D4 G4 Bb4"),
    "A": ("A2", "C#4 E4 A4"),
    "Bb": ("Bb1", "D4 F4 Bb4"),
    "C": ("C2", "C4 E4 G4"),
    "F": ("F2", "C4 F4 A4"),
}
PROGRESSION = (
    "Dm Dm Gm A "  # the doors open
    "Dm Bb Gm A Dm C F A "  # the oboe's dance
    "Bb F Gm Dm Bb Gm A A "  # the violins take it up
    "Gm Dm A A"  # and stop to listen
).split()
assert len(PROGRESSION) == piece.bars
FIGURE = [0, 1, 2, 1, 2, 1]

harpsichord = piece.part("harpsichord", 6, volume=88, pan=44, reverb=70, jitter_ticks=3)
organ = piece.part("organ", 20, volume=58, pan=64, reverb=80, jitter_ticks=0)
cello = piece.part("cello", 42, volume=84, pan=56, reverb=66)
oboe = piece.part("oboe", 68, volume=92, pan=76, reverb=72)
violins = piece.part("violins", 48, volume=80, pan=84, reverb=76)
bassoon = piece.part("bassoon", 70, volume=70, pan=40, reverb=66)
celesta = piece.part("celesta", 8, volume=60, pan=90, reverb=84)

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = cello.bar(bar)
    harpsichord.arpeggio(bar, keys, FIGURE, unit=0.5, velocity=60, gate=0.9)
    cello.note(start, pitch(bass) + 12, 2.8, 66)
    organ.chord(start, keys, 3, velocity=46)

TUNE = """
A4:2 D5 | F5:2 D5 | Bb4 D5 G5 | E5:2 C#5 |
D5 F5 A5 | G5:2 E5 | F5 A5 C6 | C#5:3 |
"""
oboe.play(5, TUNE, velocity=76, gate=0.95)
HIGH = """
D6:2 Bb5 | C6:2 A5 | Bb5 A5 G5 | A5:3 |
F5 G5 A5 | Bb5:2 G5 | E5 C#5 E5 | A5:3 |
"""
violins.play(13, HIGH, velocity=72, gate=0.97)
oboe.play(13, HIGH, velocity=60, gate=0.95, transpose=-12)
bassoon.play(13, "Bb2 D3 F3 | F2 A2 C3 | G2 Bb2 D3 | D3:3 | Bb2 C3 D3 | G2:2 Bb2 | A2 E3 C#3 | A2:3",
             velocity=64, gate=0.8)

# Listening: the celesta rings the hours while the dance holds its breath.
celesta.play(21, "G5:2 Bb5 | A5:2 F5 | E5:2 C#5 | A4:3", velocity=58)
celesta.play(1, "r:3 | r:3 | r D6' A5' | r:3", velocity=44)
violins.ramp(violins.bar(21), violins.bar(25), 11, 110, 80)

if __name__ == "__main__":
    piece.main()
