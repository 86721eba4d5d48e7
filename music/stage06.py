"""Chapter06, the witch's garden: a crooked D minor waltz among glowing flowers and leaning graves.

A harpsichord picks the waltz, pizzicato basses lean on the first beat, a bassoon grumbles like
the cauldron, an oboe hums the witch's little tune, and in the middle a music box and the strings
turn the garden sweet and wrong.
"""

from score import Piece, pitch, pitches

piece = Piece("The Witch's Garden", bpm=150, beats_per_bar=3, bars=32)

CHORDS = {
    "Dm": ("D2", "D4 F4 A4"),
    "Gm": ("G1", "D4 G4 Bb4"),
    "A7": ("A1", "C#4 E4 G4"),
    "Bb": ("Bb1", "D4 F4 Bb4"),
    "F": ("F2", "C4 F4 A4"),
    "E7": ("E2", "D4 G#4 B4"),
}
PROGRESSION = (
    "Dm Dm A7 A7 Dm Dm Gm A7 "  # the gate creaks open
    "Dm Gm A7 Dm Bb Gm E7 A7 "  # the witch hums
    "F F Bb Bb Gm Dm E7 A7 "  # the music box
    "Dm Gm Dm A7 Bb Gm A7 Dm"  # round and round the beds
).split()
assert len(PROGRESSION) == piece.bars

harpsichord = piece.part("harpsichord", 6, volume=84, pan=70, reverb=60)
pizzicato = piece.part("pizzicato", 45, volume=88, pan=50, reverb=56)
bassoon = piece.part("bassoon", 70, volume=84, pan=40, reverb=54)
oboe = piece.part("oboe", 68, volume=90, pan=76, reverb=64)
musicbox = piece.part("musicbox", 10, volume=78, pan=84, reverb=80)
strings = piece.part("strings", 48, volume=66, pan=56, reverb=76, jitter_ticks=0)

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = pizzicato.bar(bar)
    pizzicato.note(start, pitch(bass) + 12, 0.8, 74)
    harpsichord.chord(start + 1, keys, 0.6, velocity=52)
    harpsichord.chord(start + 2, keys, 0.6, velocity=46)
    if bar % 2 == 1:
        bassoon.note(start, pitch(bass) + 12, 2.5, 60)
    if 17 <= bar <= 24:
        musicbox.arpeggio(bar, keys + [keys[0] + 12], [0, 1, 2, 3, 2, 1], unit=0.5, velocity=48, gate=0.9)
        strings.chord(start, keys, 3, velocity=52)

TUNE = "A4:2 D5 | F5:2 E5 | D5 C#5 D5 | E5:3 | F5:2 G5 | A5:2 F5 | D5 E5 F5 | E5:3"
oboe.play(9, TUNE, velocity=82, gate=0.9)
oboe.play(25, "A5:2 G5 | F5:2 D5 | F5 E5 D5 | C#5:3 | D5:2 Bb4 | G4:2 Bb4 | A4 C#5 E5 | D5:3",
          velocity=80, gate=0.92)

strings.ramp(strings.bar(17), strings.bar(21), 11, 80, 118)
strings.ramp(strings.bar(21), strings.bar(25), 11, 118, 80)

if __name__ == "__main__":
    piece.main()
