"""Chapter01, the night road: a calm walk in D dorian, curious rather than afraid.

Celesta tune over a walking pizzicato bass and a harp that keeps the steps going; the clarinet
takes the middle part, strings and a faint choir open up the return.
"""

from score import Piece

piece = Piece("The Night Road", bpm=96, beats_per_bar=4, bars=24)

# bass note, harp voicing, pad voicing
CHORDS = {
    "Dm": ("D3 A3 D4 F4 A4", "D4 F4 A4"),
    "G/D": ("D3 G3 B3 D4 G4", "D4 G4 B4"),
    "C": ("C3 G3 C4 E4 G4", "C4 E4 G4"),
    "Bb": ("Bb2 F3 Bb3 D4 F4", "D4 F4 Bb4"),
    "F/A": ("A2 F3 A3 C4 F4", "C4 F4 A4"),
    "Gm": ("G2 D3 G3 Bb3 D4", "D4 G4 Bb4"),
    "A": ("A2 E3 A3 C#4 E4", "C#4 E4 A4"),
    "Am": ("A2 E3 A3 C4 E4", "C4 E4 A4"),
    "A7": ("A2 E3 G3 C#4 E4", "C#4 E4 G4"),
    "F": ("F2 C3 F3 A3 C4", "C4 F4 A4"),
    "Gm6": ("G2 D3 E3 Bb3 D4", "D4 E4 Bb4"),
}
PROGRESSION = (
    "Dm G/D "  # walking out
    "Dm G/D Dm C Bb F/A Gm A "  # the tune
    "Bb C Am Dm Gm C F A7 "  # the clarinet's turn
    "Dm G/D Dm Bb Gm6 A7"  # the tune again, opened up
).split()
assert len(PROGRESSION) == piece.bars

celesta = piece.part("celesta", 8, volume=112, pan=70, reverb=60)
harp = piece.part("harp", 46, volume=84, pan=44, reverb=56)
pizz = piece.part("pizzicato", 45, volume=88, pan=58, reverb=40)
clarinet = piece.part("clarinet", 71, volume=92, pan=86, reverb=54)
flute = piece.part("flute", 73, volume=74, pan=78, reverb=60)
strings = piece.part("strings", 49, volume=78, pan=64, reverb=70, jitter_ticks=0)
choir = piece.part("choir", 52, volume=70, pan=64, reverb=80, jitter_ticks=0)

pizz.play(1, """
D2 A2 D3 A2 | D2 G2 B2 A2 |
D2 A2 D3 A2 | D2 G2 B2 A2 | D2 A2 D3 D2 | C2 G2 E2 C2 | Bb1 F2 Bb2 F2 | A1 C2 F2 Ab1 |
G1 D2 G2 Bb1 | A1 C#2 E2 A1 |
Bb1 F2 Bb2 F2 | C2 G2 C3 B1 | A1 E2 A2 C#2 | D2 A2 F2 A1 | G1 D2 G2 B1 | C2 G2 C3 E2 |
F1 C2 F2 G#1 | A1 E2 G2 C#2 |
D2 A2 D3 A2 | D2 G2 B2 A2 | D2 A2 D3 C3 | Bb1 F2 Bb2 A2 | G1 D2 E2 G#1 | A1 E2 G2 C#2
""", unit=1, velocity=78, gate=0.6)

for bar, name in enumerate(PROGRESSION, start=1):
    voicing, pad = CHORDS[name]
    order = [0, 1, 2, 3, 4, 3, 2, 1] if bar % 2 else [0, 2, 1, 3, 2, 4, 3, 1]
    harp.arpeggio(bar, voicing, order, unit=0.5, velocity=50)
    if bar >= 3:
        soft = bar < 11
        strings.chord(strings.bar(bar), pad, 4, velocity=38 if soft else 54)
    if bar >= 19:
        choir.chord(choir.bar(bar), pad, 4, velocity=48)

celesta.play(3, """
A4:2 D5 E5 F5:2 E5 D5 | B4:3 D5 G5:2 F5 E5 | F5:2 A5:2 G5 F5 E5 F5 | E5:3 D5 C5:2 G4:2 |
D5:2 F5:2 Bb5:3 A5 | A5:3 F5 C5:2 A4:2 | Bb4:2 D5:2 G5:2 F5 E5 | E5:4 C#5:2 r:2
""", unit=0.5, velocity=84)

clarinet.play(11, """
D5:3 C5 Bb4:2 F4:2 | G4:2 C5:2 E5:3 D5 | C5:3 B4 A4:2 E4:2 | F4:2 A4:2 D5:4 |
Bb4:3 A4 G4:2 D5:2 | E5:2 G5:2 F5 E5 D5 C5 | A4:2 C5:2 F5:3 E5 | E5:2 C#5:2 A4:2 G4:2
""", unit=0.5, velocity=80)

# little celesta replies in the gaps of the clarinet line
celesta.play(11, """
r:6 F5 G5 | G5:2 r:6 | r:8 | r:4 A5 F5 D6:2 | r:8 | r:6 G5 A5 | C6:2 r:6 | r:4 A5 G5 E5 C#5
""", unit=0.5, velocity=60)

TUNE_RETURN = """
A4:2 D5 E5 F5:2 E5 D5 | B4:3 D5 G5:2 F5 E5 | F5:2 A5:2 D6:3 C6 | Bb5:2 F5:2 D5:2 F5:2 |
G5:3 F5 E5 D5 Bb4:2 | A4:4 r:4
"""
celesta.play(19, TUNE_RETURN, unit=0.5, velocity=86)
flute.play(19, TUNE_RETURN, unit=0.5, velocity=70, gate=0.98)
clarinet.play(19, "F4:4 | G4:4 | A4:4 | F4:4 | E4:4 | C#4:2 E4:2", unit=1, velocity=62, gate=0.98)

# let the strings breathe in and out with the phrases
for start in (11, 15, 19):
    strings.ramp(strings.bar(start), strings.bar(start + 2), 11, 90, 127)
    strings.ramp(strings.bar(start + 2), strings.bar(start + 4), 11, 127, 96)

if __name__ == "__main__":
    piece.main()
