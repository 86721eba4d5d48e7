"""The demon: a quick, tiptoeing C minor march, more mischief than menace.

A bassoon scuttles through a chromatic ostinato under the tuba's oom-pah; the xylophone carries
the tune, muted trumpet and brass stabs join the second time round, then the horns puff up a
pompous fanfare before the timpani wind everything back to the start.
"""

from score import Piece, pitch

piece = Piece("The Demon", bpm=150, beats_per_bar=4, bars=32)

PROGRESSION = (
    "Cm Cm Ab G7 "  # creeping in
    "Cm Cm Ab G7 Cm Fm Db G7 "  # the tune
    "Cm Cm Ab G7 Cm Fm G7 Cm "  # the tune, with the band
    "Eb Bb Cm Ab Fm G Ab G7 "  # the fanfare
    "G G G7 G7"  # winding up
).split()
assert len(PROGRESSION) == piece.bars
ROOTS = {"Cm": "C3", "Ab": "Ab2", "G7": "G2", "G": "G2", "Fm": "F2", "Db": "Db3", "Eb": "Eb3", "Bb": "Bb2"}
# the bassoon's eighth-note scuttle, in semitones from the root
SCUTTLE = {
    "minor": [0, -5, 0, -5, 3, 2, 1, -5],
    "major": [0, -5, 0, -5, 4, 2, 1, -5],
    "dominant": [0, -5, 0, -5, 10, 8, 5, 4],  # slides down onto the leading note
}
KIND = {"Cm": "minor", "Fm": "minor", "Ab": "major", "Db": "major", "Eb": "major", "Bb": "major",
        "G": "major", "G7": "dominant"}
STABS = {"Cm": "C4 Eb4 G4", "Ab": "C4 Eb4 Ab4", "G7": "B3 D4 F4", "G": "B3 D4 G4", "Fm": "C4 F4 Ab4",
         "Db": "Db4 F4 Ab4", "Eb": "Eb4 G4 Bb4", "Bb": "D4 F4 Bb4"}
TREMOLO = {"Cm": "C3 G3 Eb4", "Eb": "Eb3 Bb3 G4", "Bb": "D3 Bb3 F4", "Ab": "Ab2 Eb3 C4",
           "Fm": "F2 C3 Ab3", "G": "G2 D3 B3", "G7": "G2 F3 B3"}

xylophone = piece.part("xylophone", 13, volume=127, pan=76, reverb=40)
bassoon = piece.part("bassoon", 70, volume=92, pan=52, reverb=34)
tuba = piece.part("tuba", 58, volume=92, pan=60, reverb=36)
pizz = piece.part("pizzicato", 45, volume=82, pan=88, reverb=40)
trumpet = piece.part("muted trumpet", 59, volume=92, pan=70, reverb=44)
brass = piece.part("brass stabs", 61, volume=78, pan=50, reverb=44)
horns = piece.part("horns", 60, volume=80, pan=40, reverb=56)
trombone = piece.part("trombone", 57, volume=72, pan=84, reverb=50)
tremolo = piece.part("tremolo strings", 44, volume=80, pan=64, reverb=60, jitter_ticks=0)
timpani = piece.part("timpani", 47, volume=100, pan=64, reverb=50)
drums = piece.part("drums", 0, volume=86, pan=64, reverb=40, drums=True)

KICK, SNARE, CRASH = 36, 38, 49

for bar, chord in enumerate(PROGRESSION, start=1):
    root = pitch(ROOTS[chord])
    start = bassoon.bar(bar)
    if bar <= 28:
        for i, step in enumerate(SCUTTLE[KIND[chord]]):
            bassoon.note(start + i / 2, root + step, 0.3, 74 + (8 if i % 2 == 0 else 0))
    if 5 <= bar <= 28:
        tuba.note(start, root - 12, 0.8, 82)
        tuba.note(start + 2, root - 12 + (0 if KIND[chord] == "dominant" else 7), 0.8, 74)
    if 13 <= bar <= 28:  # oom-pah: the brass answers the tuba on the off-beats
        for beat in (1, 3):
            brass.chord(start + beat, STABS[chord], 0.35, velocity=64)
        drums.note(start, KICK, 0.2, 84)
        drums.note(start + 2, KICK, 0.2, 72)
        drums.note(start + 1, SNARE, 0.2, 54)
        drums.note(start + 3, SNARE, 0.2, 60)
    if bar <= 4 or 21 <= bar:
        tremolo.chord(start, TREMOLO[chord], 4, velocity=58 if bar <= 4 else 70)

# creeping in: timpani footsteps under the strings' shiver
timpani.play(1, "C3:1 r:1 G2:1 r:1 | C3:1 r:1 G2:1 r:1 | Ab2:1 r:1 Eb2:1 r:1 | G2:1 G2:1 G2:1 D2:1",
             velocity=86, gate=0.8)
tremolo.ramp(0, 16, 11, 70, 118)

TUNE = """
G4 r C5 D5 Eb5:2 D5 C5 | B4' C5' D5' r G4:2 r:2 | Ab4 C5 Eb5 Ab5 G5:2 F5:2 | Eb5 D5 C5 B4 D5:2 G4:2 |
G4 r C5 D5 Eb5:2 D5 C5 | F5 r Ab5 F5 C5:2 Ab4:2 |
"""
xylophone.play(5, TUNE + "Db5 F5 Ab5 Db6 C6:2 Ab5:2 | B5 r G5 r F5 D5 B4 G4", unit=0.5, velocity=112, gate=0.5)
pizz.play(5, TUNE + "Db5 F5 Ab5 Db6 C6:2 Ab5:2 | B5 r G5 r F5 D5 B4 G4", unit=0.5, velocity=70,
          transpose=-12)
SECOND_ENDING = "B4 C5 D5 F5 Ab5:2 G5:2 | C6 r G5 r C5:2 r:2"
xylophone.play(13, TUNE + SECOND_ENDING, unit=0.5, velocity=112, gate=0.5)
trumpet.play(13, TUNE + SECOND_ENDING, unit=0.5, velocity=84, gate=0.7)
for bar in (5, 13):
    timpani.note(timpani.bar(bar), "C3", 0.9, 96)
    timpani.note(timpani.bar(bar + 4), "C3", 0.9, 88)
drums.note(drums.bar(13), CRASH, 1, 90)
drums.note(drums.bar(21), CRASH, 1, 96)

FANFARE = """
Bb3 Eb4 G4:2 | F4:1.5 Eb4:0.5 D4:2 | Eb4 G4 C5:2 | C5:1.5 Bb4:0.5 Ab4:2 |
Ab4 C5 F5:2 | D5 B4 G4:2 | C5 Eb5 Ab5 G5 | F5:2 D5 B4
"""
horns.play(21, FANFARE, velocity=92, gate=0.9)
trombone.play(21, FANFARE, velocity=84, gate=0.9, transpose=-12)
tremolo.ramp(tremolo.bar(21), tremolo.bar(29), 11, 96, 120)
timpani.play(21, "Eb2:2 Bb1:2 | D2:2 Bb1:2 | C2:2 G1:2 | Ab1:2 Eb2:2 | F2:2 C2:2 | G1:2 D2:2 | Ab1:2 Eb2:2 | G1:2 G1:2",
             velocity=84, gate=0.8, transpose=12)

# winding up: a G pedal, the xylophone chattering, a chromatic climb and two stabs, then silence
bassoon.play(29, """
G2' D3' G2' D3' G2' D3' G2' D3' | G2' D3' G2' D3' G2' D3' G2' D3' |
G2 Ab2 A2 Bb2 B2 C3 C#3 D3 | G3:2' r:2 G2:2' r:2
""", unit=0.5, velocity=84)
tuba.play(29, "G1:2 D2:2 | G1:2 D2:2 | G1:4 | G1:1' r:1 G1:1' r:1", unit=1, velocity=84, gate=0.8)
xylophone.play(29, """
G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 |
G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 G5 Ab5 |
""", unit=0.25, velocity=70, gate=0.6)
xylophone.play(31, "G5 Ab5 B5 C6 D6 Eb6 F6 F#6 | G6:2' r:2 G5:2' r:2", unit=0.5, velocity=96)
brass.play(32, "G3+B3+D4+F4:1' r:1 G3+B3+D4+F4:1'> r:1", velocity=96)
horns.play(32, "G4:1' r:1 G4:1'> r:1", velocity=96)
timpani.play(29, " ".join(["G2"] * 48) + " G2:4' r:4 G2:4'> r:4", unit=0.25, velocity=62, gate=0.9)
timpani.ramp(timpani.bar(29), timpani.bar(32), 11, 80, 127)
drums.note(drums.bar(32), CRASH, 1, 100)
drums.note(drums.bar(32) + 2, KICK, 0.5, 100)
tremolo.ramp(tremolo.bar(29), tremolo.bar(32), 11, 90, 127)
tremolo.ramp(tremolo.bar(32) + 3, tremolo.bar(32) + 4, 11, 127, 70, steps=4)

if __name__ == "__main__":
    piece.main()
