"""The Moon: a lullaby turned against the waking, in C minor.

Low strings drive eighth notes under timpani, a celesta sings the Moon's cradle song as if nothing
were wrong, a choir hums it back from far away, and the brass push in to say it is not a game.
"""

from score import Piece, pitch, pitches

piece = Piece("The Moon", bpm=150, beats_per_bar=4, bars=24)

CHORDS = {
    "Cm": ("C2", "C4 Eb4 G4"),
    "Ab": ("Ab1", "C4 Eb4 Ab4"),
    "G": ("G1", "B3 D4 G4"),
    "Fm": ("F2", "C4 F4 Ab4"),
    "Eb": ("Eb2", "Bb3 Eb4 G4"),
    "Bb": ("Bb1", "Bb3 D4 F4"),
}
PROGRESSION = (
    "Cm Cm Ab G "  # the eye opens
    "Cm G Fm G Cm Fm G Cm "  # the cradle song
    "Cm Eb Fm G Eb Bb Fm G "  # the brass push in
    "Cm G Fm G"  # hushed again
).split()
assert len(PROGRESSION) == piece.bars

cellos = piece.part("low strings", 48, volume=94, pan=48, reverb=56)
timpani = piece.part("timpani", 47, volume=96, pan=60, reverb=60)
celesta = piece.part("celesta", 8, volume=112, pan=72, reverb=76)
choir = piece.part("choir", 53, volume=78, pan=58, reverb=96, jitter_ticks=0)
brass = piece.part("brass", 61, volume=92, pan=40, reverb=64)
drums = piece.part("drums", 0, volume=80, pan=50, reverb=44, drums=True)
KICK, SNARE, CRASH = 36, 38, 49

for bar, name in enumerate(PROGRESSION, start=1):
    root, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = cellos.bar(bar)
    low = pitch(root) + 12
    for eighth in range(8):
        cellos.note(start + eighth * 0.5, low + (7 if eighth in (3, 7) else 0), 0.45,
                    78 if eighth % 2 == 0 else 62)
    timpani.note(start, low - 12, 0.9, 86)
    timpani.note(start + 2, low - 5, 0.9, 70)
    drums.note(start, KICK, 0.2, 82)
    drums.note(start + 1, SNARE, 0.2, 58)
    drums.note(start + 3, SNARE, 0.2, 62)
    drums.note(start + 3.5, SNARE, 0.2, 48)
    if bar in (1, 13, 21):
        drums.note(start, CRASH, 1, 80)
    if 5 <= bar <= 12 or bar >= 21:
        choir.chord(start, keys, 4, velocity=46)
    if 13 <= bar <= 20:
        brass.chord(start, keys, 0.4, velocity=84)
        brass.chord(start + 1.5, keys, 0.4, velocity=70)

LULLABY = """
G5:3 Eb5 D5:2 C5:2 | D5:2 Eb5:2 G4:4 | Ab5:3 G5 F5:2 Eb5:2 | D5:8 |
G5:3 Eb5 D5:2 C5:2 | F5:2 Ab5:2 G5:4 | Eb5:3 D5 C5:2 B4:2 | C5:8
"""
celesta.play(5, LULLABY, unit=0.5, velocity=90, gate=0.9)

brass.play(13, """
C5:2 Eb5:2 G5:2 C6:2 | Bb5:4 G5:4 | Ab5:2 G5:2 F5:2 Eb5:2 | D5:8 |
Eb5:2 G5:2 Bb5:2 Eb6:2 | D6:4 Bb5:4 | C6:2 Ab5:2 F5:2 D5:2 | B4:8
""", unit=0.5, velocity=96, gate=0.9)

celesta.play(21, "G5:3 Eb5 D5:2 C5:2 | D5:2 Eb5:2 G4:4 | Ab5:3 G5 F5:2 D5:2 | G5:8",
             unit=0.5, velocity=84, gate=0.9)

choir.ramp(choir.bar(5), choir.bar(9), 11, 70, 120)
choir.ramp(choir.bar(21), choir.bar(25), 11, 120, 80)

if __name__ == "__main__":
    piece.main()
