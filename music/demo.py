"""The developers' demo chapter: a short F major music-box tune, wound up and left to play.

Music box on top, a nylon guitar picking the chords, a plucked bass and a soft "ooh" underneath.
"""

from score import Piece

piece = Piece("Demo Box", bpm=100, beats_per_bar=4, bars=8)

# guitar voicing, bass half notes, pad voicing (a bar may hold two chords, half a bar each)
CHORDS = {
    "F": ("F2 C3 F3 A3 C4", "F2 C2", "A3 C4 F4"),
    "Dm": ("D2 A2 D3 F3 A3", "D2 A1", "A3 D4 F4"),
    "Bb": ("F2 Bb2 D3 F3 Bb3", "Bb1 F1", "Bb3 D4 F4"),
    "C": ("G2 C3 E3 G3 C4", "C2 G1", "G3 C4 E4"),
    "Am": ("A2 E3 A3 C4 E4", "A1 E2", "A3 C4 E4"),
}
PROGRESSION = ["F", "Dm", "Bb", "C", "F", "Am", ("Bb", "C"), "F"]
assert len(PROGRESSION) == piece.bars

music_box = piece.part("music box", 10, volume=127, pan=70, reverb=72)
guitar = piece.part("guitar", 24, volume=76, pan=46, reverb=56)
bass = piece.part("bass", 32, volume=90, pan=60, reverb=40)
oohs = piece.part("oohs", 53, volume=66, pan=64, reverb=84, jitter_ticks=0)

for bar, chords in enumerate(PROGRESSION, start=1):
    halves = chords if isinstance(chords, tuple) else (chords, chords)
    start = guitar.bar(bar)
    for half, name in enumerate(halves):
        picking, roots, pad = CHORDS[name]
        at = start + 2 * half
        for i, note in enumerate([0, 1, 2, 3] if half == 0 else [4, 3, 2, 1]):
            guitar.note(at + i / 2, picking.split()[note], 1.2, 58 if i else 66)
        bass.note(at, roots.split()[0], 0.9, 76)
        bass.note(at + 1, roots.split()[1], 0.9, 66)
        if half == 0 or halves[0] != halves[1]:
            oohs.chord(at, pad, 4 if halves[0] == halves[1] else 2, velocity=50)

music_box.play(1, """
C5:2 F5:2 A5:3 G5 | F5:3 E5 D5:2 A4:2 | D5:2 F5:2 Bb5:3 A5 | G5:4 E5:2 C5:2 |
C5:2 F5:2 A5:3 G5 | E5:2 A5:2 C6:3 B5 | Bb5:2 A5 G5 G5:2 E5:2 | F5:4 r:4
""", unit=0.5, velocity=100, gate=1, transpose=12)

if __name__ == "__main__":
    piece.main()
