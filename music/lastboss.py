"""The last fight: the Moon's eye wide open, and the whole road coming back at once, in D minor.

The full orchestra: strings drive, timpani and drums pound, the brass take up the night road's
tune from the first chapter, an organ and choir turn the Moon's cradle song into a storm, and at
the end the morning waltz breaks through in D major before the battle wraps round again.
"""

from score import Piece, pitch, pitches

piece = Piece("Until Morning", bpm=160, beats_per_bar=4, bars=32)

CHORDS = {
    "Dm": ("D2", "D4 F4 A4"),
    "G": ("G1", "D4 G4 B4"),
    "C": ("C2", "C4 E4 G4"),
    "Bb": ("Bb1", "D4 F4 Bb4"),
    "F": ("F2", "C4 F4 A4"),
    "Gm": ("G1", "D4 G4 Bb4"),
    "A": ("A1", "C#4 E4 A4"),
    "D": ("D2", "D4 F#4 A4"),
    "Eb": ("Eb2", "Eb4 G4 Bb4"),
}
PROGRESSION = (
    "Dm Dm Bb A "  # the eye opens wide
    "Dm G Dm C Bb F Gm A "  # the night road's tune, in the brass
    "Dm A Gm A Dm Gm A Dm "  # the Moon's cradle song, as a storm
    "Dm G Dm Bb Gm A Bb A "  # the road's tune again, everyone at once
    "D A G A"  # morning, for a moment
).split()
assert len(PROGRESSION) == piece.bars

strings = piece.part("strings", 48, volume=96, pan=52, reverb=60)
basses = piece.part("basses", 43, volume=92, pan=60, reverb=50)
timpani = piece.part("timpani", 47, volume=100, pan=64, reverb=60)
brass = piece.part("brass", 61, volume=100, pan=40, reverb=64)
trumpet = piece.part("trumpet", 56, volume=88, pan=76, reverb=62)
organ = piece.part("organ", 19, volume=70, pan=56, reverb=84, jitter_ticks=0)
choir = piece.part("choir", 52, volume=84, pan=64, reverb=96, jitter_ticks=0)
harp = piece.part("harp", 46, volume=86, pan=30, reverb=76)
bells = piece.part("bells", 14, volume=76, pan=70, reverb=90)
drums = piece.part("drums", 0, volume=86, pan=50, reverb=44, drums=True)
KICK, SNARE, CRASH, TOM = 36, 38, 49, 45

for bar, name in enumerate(PROGRESSION, start=1):
    root, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = strings.bar(bar)
    low = pitch(root) + 12
    morning = bar >= 29
    basses.note(start, low - 12, 1.8, 84)
    basses.note(start + 2, low - 12, 1.8, 76)
    for eighth in range(8):
        strings.note(start + eighth * 0.5, low + (12 if eighth % 4 == 2 else 0), 0.45,
                     84 if eighth % 2 == 0 else 66)
    timpani.note(start, low - 12, 0.9, 92)
    if not morning:
        timpani.note(start + 2.5, low - 5, 0.4, 70)
        timpani.note(start + 3, low - 12, 0.9, 80)
    drums.note(start, KICK, 0.2, 90)
    drums.note(start + 2, KICK, 0.2, 80)
    drums.note(start + 1, SNARE, 0.2, 70)
    drums.note(start + 3, SNARE, 0.2, 76)
    if bar % 4 == 0 and not morning:
        for i, t in enumerate((3, 3.25, 3.5, 3.75)):
            drums.note(start + t, TOM, 0.2, 60 + 6 * i)
    if bar in (1, 5, 13, 21, 29):
        drums.note(start, CRASH, 1.5, 90)
        bells.note(start, keys[0] + 12, 3, 80)
    if 13 <= bar <= 20:
        organ.chord(start, keys, 4, velocity=64)
    if bar >= 21:
        choir.chord(start, keys, 4, velocity=58 if not morning else 66)
    if morning:
        harp.arpeggio(bar, keys + [keys[0] + 12, keys[1] + 12], [0, 1, 2, 3, 4, 3, 2, 1], unit=0.5,
                      velocity=62)
    elif bar <= 4:
        brass.chord(start, keys, 0.4, velocity=96)
        brass.chord(start + 1.5, keys, 0.4, velocity=84)
        brass.chord(start + 3, keys, 0.9, velocity=92)

# the night road's tune, as the first chapter sang it, now in the brass
ROAD = """
A4:2 D5 E5 F5:2 E5 D5 | B4:3 D5 G5:2 F5 E5 | F5:2 A5:2 G5 F5 E5 F5 | E5:3 D5 C5:2 G4:2 |
D5:2 F5:2 Bb5:3 A5 | A5:3 F5 C5:2 A4:2 | Bb4:2 D5:2 G5:2 F5 E5 | E5:4 C#5:2 r:2
"""
brass.play(5, ROAD, unit=0.5, velocity=100, gate=0.9)
trumpet.play(5, ROAD, unit=0.5, velocity=78, gate=0.86, transpose=12)

# the Moon's cradle song, in D minor, shouted by the choir over the organ
choir.play(13, """
A5:3 F5 E5:2 D5:2 | E5:2 F5:2 A4:4 | Bb5:3 A5 G5:2 F5:2 | E5:8 |
A5:3 F5 E5:2 D5:2 | G5:2 Bb5:2 A5:4 | F5:3 E5 D5:2 C#5:2 | D5:8
""", unit=0.5, velocity=88, gate=0.96)
brass.play(13, """
D4:4 A3:4 | C#4:4 A3:4 | D4:4 G3:4 | C#4:4 E4:4 |
D4:4 A3:4 | D4:4 G3:4 | C#4:4 A3:4 | D4:8
""", unit=0.5, velocity=90, gate=0.9)

# the road's tune again, everyone at once, and the morning waltz breaking through at the end
RETURN = """
A4:2 D5 E5 F5:2 E5 D5 | B4:3 D5 G5:2 F5 E5 | F5:2 A5:2 D6:3 C6 | Bb5:2 F5:2 D5:2 F5:2 |
G5:3 F5 E5 D5 Bb4:2 | A4:4 E5:4 | F5:2 D5:2 Bb4:2 D5:2 | C#5:4 E5:4
"""
brass.play(21, RETURN, unit=0.5, velocity=104, gate=0.92)
trumpet.play(21, RETURN, unit=0.5, velocity=86, gate=0.9, transpose=12)
MORNING = "F#5:2 A5:2 D6:4 | C#6:4 B5:2 A5:2 | B5:2 A5:2 G5:4 | E5:4 C#5:4"
trumpet.play(29, MORNING, unit=0.5, velocity=92, gate=0.96)
brass.play(29, MORNING, unit=0.5, velocity=84, gate=0.96, transpose=-12)

strings.ramp(strings.bar(29), strings.bar(31), 11, 127, 110)
strings.ramp(strings.bar(31), strings.bar(33), 11, 110, 127)

if __name__ == "__main__":
    piece.main()
