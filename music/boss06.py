"""The witch: a fast, snapping B minor 6/8 dance of scissors and spells.

Castanets and a snare snip on the off-beats, low strings churn the ground where the dead rise, a
harpsichord spits out runs like sparks, and a muted trumpet and a piccolo trade the witch's
taunting tune while an organ swells beneath.
"""

from score import Piece, pitch, pitches

piece = Piece("The Witch", bpm=160, beats_per_bar=6, bars=24)

CHORDS = {
    "Bm": ("B1", "B3 D4 F#4"),
    "G": ("G1", "B3 D4 G4"),
    "Em": ("E2", "B3 E4 G4"),
    "F#7": ("F#1", "A#3 C#4 E4"),
    "D": ("D2", "A3 D4 F#4"),
    "C": ("C2", "C4 E4 G4"),
}
PROGRESSION = (
    "Bm Bm F#7 Bm "  # she opens out of a line
    "Bm G Em F#7 Bm G C F#7 "  # the dead climb out
    "D D G G Em Bm F#7 F#7 "  # scissors fly
    "Bm C F#7 F#7"  # round again
).split()
assert len(PROGRESSION) == piece.bars

cellos = piece.part("cellos", 48, volume=90, pan=46, reverb=56)
harpsichord = piece.part("harpsichord", 6, volume=80, pan=74, reverb=58)
trumpet = piece.part("trumpet", 59, volume=90, pan=60, reverb=60)
piccolo = piece.part("piccolo", 72, volume=80, pan=82, reverb=66)
organ = piece.part("organ", 19, volume=62, pan=54, reverb=80, jitter_ticks=0)
drums = piece.part("drums", 0, volume=84, pan=50, reverb=40, drums=True)
CASTANETS, SNARE, KICK = 85, 38, 36

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = cellos.bar(bar)
    for beat in range(6):
        cellos.note(start + beat, pitch(bass) + (12 if beat % 3 == 0 else 19), 0.5, 70)
        drums.note(start + beat, KICK if beat % 3 == 0 else CASTANETS, 0.2, 64 if beat % 3 else 80)
    drums.note(start + 4, SNARE, 0.2, 70)
    harpsichord.arpeggio(bar, keys + [keys[0] + 12], [0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1], unit=0.5,
                         velocity=48, gate=0.8)
    if 13 <= bar <= 20:
        organ.chord(start, keys, 6, velocity=50)

TUNE = "F#5:2 B5 D6:2 B5 | A5 G5 F#5 E5:2 D5 | C#5:3 F#5:3 | B4:6"
trumpet.play(5, TUNE, velocity=86, gate=0.85)
piccolo.play(9, TUNE, velocity=76, gate=0.8)
trumpet.play(13, "D5:2 F#5 A5:2 D6 | B5:3 G5:3 | E5:2 G5 B5:2 E6 | C#6:6", velocity=90, gate=0.86)
piccolo.play(17, "B5:2 A5 G5:2 F#5 | E5:3 B5:3 | A#5:2 C#6 E6:2 C#6 | F#5:6", velocity=80, gate=0.82)
trumpet.play(21, "F#5:2 B5 D6:2 B5 | G5:3 E5:3 | F#5:6 | F#5:6", velocity=84, gate=0.86)

organ.ramp(organ.bar(13), organ.bar(21), 11, 70, 120)

if __name__ == "__main__":
    piece.main()
