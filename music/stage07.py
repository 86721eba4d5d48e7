"""Chapter07, the sky: the road floats above the clouds, with the stars close enough to touch.

A harp and a glockenspiel twinkle over a soft bass, a flute sings the open-air tune, a clarinet
answers it lower down, and in the return a choir and the strings lift it up toward the Moon.
"""

from score import Piece, pitch, pitches

piece = Piece("The Sky", bpm=80, beats_per_bar=4, bars=24)

# bass note, voicing
CHORDS = {
    "F": ("F2", "F3 C4 F4 A4 C5"),
    "C/E": ("E2", "E3 G3 C4 E4 G4"),
    "C": ("C2", "C3 G3 C4 E4 G4"),
    "Dm": ("D2", "D3 A3 D4 F4 A4"),
    "Bb": ("Bb1", "Bb2 F3 Bb3 D4 F4"),
    "Am": ("A1", "A2 E3 A3 C4 E4"),
    "Gm": ("G1", "G2 D3 G3 Bb3 D4"),
}
PROGRESSION = (
    "F C/E Dm Bb "  # above the clouds
    "F C Bb C Dm Am Bb C "  # the flute's tune
    "Dm Am Bb F Gm Bb C C "  # the clarinet answers
    "F C Bb C"  # lifted up, and round again
).split()
assert len(PROGRESSION) == piece.bars

harp = piece.part("harp", 46, volume=86, pan=44, reverb=70)
glock = piece.part("glockenspiel", 9, volume=62, pan=86, reverb=90)
bass = piece.part("bass", 32, volume=80, pan=60, reverb=40)
flute = piece.part("flute", 73, volume=92, pan=74, reverb=72)
clarinet = piece.part("clarinet", 71, volume=86, pan=82, reverb=64)
strings = piece.part("strings", 49, volume=72, pan=56, reverb=86, jitter_ticks=0)
choir = piece.part("choir", 53, volume=66, pan=64, reverb=96, jitter_ticks=0)

for bar, name in enumerate(PROGRESSION, start=1):
    root, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = harp.bar(bar)
    harp.arpeggio(bar, keys, [0, 1, 2, 3, 4, 3, 2, 1], unit=0.5, velocity=46)
    bass.note(start, root, 1.8, 70)
    bass.note(start + 2, pitch(root) + 7, 1.8, 60)
    # the stars: a twinkle high up on the off-beats
    glock.note(start + 1.5, keys[4] + 12, 0.4, 40)
    glock.note(start + 3.5, keys[3] + 12, 0.4, 34)
    if bar >= 5:
        strings.chord(start, keys[1:4], 4, velocity=36 if bar < 21 else 52)
    if bar >= 21:
        choir.chord(start, keys[2:5], 4, velocity=50)

TUNE = """
C5:4 F5:2 G5:2 | A5:6 G5 F5 | D5:4 F5:2 A5:2 | G5:8 |
A5:3 Bb5 C6:2 A5:2 | G5:3 F5 E5:2 C5:2 | D5:2 F5:2 Bb5:2 A5:2 | G5:6 r:2
"""
flute.play(5, TUNE, unit=0.5, velocity=86, gate=0.95)

clarinet.play(13, """
D5:3 C5 A4:2 F4:2 | E4:2 A4:2 C5:3 B4 | Bb4:3 A4 F4:2 D5:2 | C5:8 |
D5:2 F5:2 Bb4:2 D5:2 | D5:4 F5:2 Bb4:2 | C5:3 Bb4 G4:2 E4:2 | G4:6 r:2
""", unit=0.5, velocity=80)
# the flute keeps a few stars in the clarinet's gaps
flute.play(13, "r:8 | r:8 | r:8 | r:4 A5 C6 F6:2 | r:8 | r:8 | r:8 | r:4 E6 C6 G5 E5",
           unit=0.5, velocity=58)

flute.play(21, "C5:4 F5:2 G5:2 | A5:6 G5 F5 | D5:4 Bb5:2 A5:2 | G5:4 E5:2 C5:2",
           unit=0.5, velocity=90, gate=0.96)

for start in (5, 13, 21):
    strings.ramp(strings.bar(start), strings.bar(start + 2), 11, 84, 124)
    strings.ramp(strings.bar(start + 2), strings.bar(start + 4), 11, 124, 90)

if __name__ == "__main__":
    piece.main()
