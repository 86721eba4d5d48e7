"""The victory phrase at a boss's fall: a short bright fanfare in D major, played once.

Trumpets call up the D major chord, horns and strings answer and settle on a long tonic chord
with a glockenspiel sparkle and a timpani roll; the last bar is left to ring out.
"""

from score import Piece

piece = Piece("Victory", bpm=120, beats_per_bar=4, bars=4, loop=False)

trumpet = piece.part("trumpet", 56, volume=104, pan=70, reverb=60)
horns = piece.part("horns", 60, volume=92, pan=52, reverb=70)
strings = piece.part("strings", 48, volume=96, pan=64, reverb=76)
bass = piece.part("bass", 43, volume=92, pan=60, reverb=50)
glock = piece.part("glockenspiel", 9, volume=84, pan=80, reverb=80, jitter_ticks=0)
timpani = piece.part("timpani", 47, volume=96, pan=64, reverb=60, jitter_ticks=0)

trumpet.play(1, """
A4' D5' F#5' A5:3 F#5 A5 | B5:2 A5 G5 F#5 E5 F#5 G5 | A5:8_ | r:8
""", unit=0.5, velocity=96)
horns.play(1, """
r:2 D4:2 F#4:2 E4:2 | G4:4 E4:2 C#4:2 | D4:8_ | r:8
""", unit=0.5, velocity=80)
strings.chord(strings.bar(1), "D4 F#4 A4 D5", 4, velocity=70)
strings.chord(strings.bar(2), "D4 G4 B4 D5", 2, velocity=74)
strings.chord(strings.bar(2) + 2, "C#4 E4 A4 C#5", 2, velocity=76)
strings.chord(strings.bar(3), "D4 F#4 A4 D5 F#5", 4, velocity=84)
for beat, key in [(0, "D2"), (2, "A2"), (4, "G2"), (6, "A2"), (8, "D2")]:
    bass.note(beat, key, 4 if beat == 8 else 1.8, 84)
glock.play(3, "D6:0.5 F#6:0.5 A6:0.5 D7:2.5 | r:4", velocity=78)
for i in range(12):
    timpani.note(6 + i / 6, "A2" if i < 6 else "D2", 1 / 6, 50 + 3 * i)
timpani.note(8, "D2", 2, 100)

if __name__ == "__main__":
    piece.main()
