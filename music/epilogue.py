"""The story's end: the boy wakes and morning comes. A slow G major waltz that opens up.

Celesta carrying the tune, a piano rocking the chords, warm strings and a flute answering in the
second half; it keeps playing under the credits and the ending, so it loops without a seam.
"""

from score import Piece

piece = Piece("Morning Comes", bpm=64, beats_per_bar=3, bars=16)

# piano rocking figure, bass, string pad
CHORDS = {
    "G": ("G2 D3 G3 B3", "G1", "B3 D4 G4"),
    "Em": ("E2 B2 E3 G3", "E2", "B3 E4 G4"),
    "C": ("C2 G2 C3 E3", "C2", "C4 E4 G4"),
    "D": ("D2 A2 D3 F#3", "D2", "A3 D4 F#4"),
    "Am": ("A1 E2 A2 C3", "A1", "A3 C4 E4"),
    "Bm": ("B1 F#2 B2 D3", "B1", "B3 D4 F#4"),
}
PROGRESSION = ["G", "Em", "C", "D", "G", "Bm", "C", "D",
               "Em", "Bm", "C", "G", "Am", "D", "G", "D"]
assert len(PROGRESSION) == piece.bars

celesta = piece.part("celesta", 8, volume=110, pan=60, reverb=80)
piano = piece.part("piano", 0, volume=78, pan=54, reverb=64)
bass = piece.part("bass", 32, volume=80, pan=64, reverb=40)
strings = piece.part("strings", 48, volume=70, pan=70, reverb=90, jitter_ticks=0)
flute = piece.part("flute", 73, volume=86, pan=76, reverb=84)

for bar, name in enumerate(PROGRESSION, start=1):
    figure, root, pad = CHORDS[name]
    at = piano.bar(bar)
    notes = figure.split()
    for i, note in enumerate([notes[0], notes[2], notes[3]]):
        piano.note(at + i, note, 1.6 if i == 0 else 1.0, 60 if i == 0 else 50)
    bass.note(at, root, 2.6, 70)
    strings.chord(at, pad, 3, velocity=44 if bar <= 8 else 54)

celesta.play(1, """
B4:2 D5 | G5:2 F#5 | E5:2 D5 | A4:3 |
B4:2 D5 | F#5:2 E5 | E5 D5 C5 | D5:3 |
""", velocity=92)

flute.play(9, """
G5:2 F#5 | F#5:2 D5 | E5 G5 C6 | B5:3 |
A5:2 G5 | F#5 A5 D6 | D6:2 B5 | A5:3 |
""", velocity=84, gate=0.96)

celesta.play(9, """
r:3 | r:3 | r:3 | D6 B5 G5 |
r:3 | r:3 | r:3 | D5 F#5 A5 |
""", velocity=70)

if __name__ == "__main__":
    piece.main()
