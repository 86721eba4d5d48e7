"""Chapter05, the clock tower: a C minor climb up the stairs among turning wheels.

A wood block ticks every beat and a celesta chimes the quarters, bassoon and pizzicato climb in
steps, a clarinet sings a patient tune, and in the middle the strings swell as the great bell
counts the hour.
"""

from score import Piece, pitch, pitches

piece = Piece("The Clock Tower", bpm=120, beats_per_bar=4, bars=24)

CHORDS = {
    "Cm": ("C2", "C4 Eb4 G4"),
    "Ab": ("Ab1", "C4 Eb4 Ab4"),
    "Fm": ("F2", "C4 F4 Ab4"),
    "G7": ("G1", "B3 D4 F4"),
    "Eb": ("Eb2", "Bb3 Eb4 G4"),
    "Bb": ("Bb1", "Bb3 D4 F4"),
}
PROGRESSION = (
    "Cm Cm G7 Cm "  # tick, tock
    "Cm Ab Fm G7 Cm Ab Fm G7 "  # up the stairs
    "Eb Bb Cm Ab Fm Cm G7 G7 "  # the hour strikes
    "Cm Ab G7 G7"  # the wheels turn on
).split()
assert len(PROGRESSION) == piece.bars

celesta = piece.part("celesta", 8, volume=86, pan=80, reverb=66)
bassoon = piece.part("bassoon", 70, volume=92, pan=44, reverb=54)
pizzicato = piece.part("pizzicato", 45, volume=84, pan=60, reverb=56)
clarinet = piece.part("clarinet", 71, volume=92, pan=70, reverb=62)
strings = piece.part("strings", 48, volume=72, pan=56, reverb=74, jitter_ticks=0)
bell = piece.part("bell", 14, volume=80, pan=64, reverb=90, jitter_ticks=0)
drums = piece.part("drums", 0, volume=76, pan=50, reverb=40, drums=True)
HIGH_WOOD, LOW_WOOD = 76, 77

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = bassoon.bar(bar)
    for beat in range(4):
        drums.note(start + beat, HIGH_WOOD if beat % 2 == 0 else LOW_WOOD, 0.2, 60)
        pizzicato.note(start + beat, keys[beat % 3] - 12, 0.4, 62)
    bassoon.note(start, pitch(bass) + 12, 1.8, 70)
    bassoon.note(start + 2, pitch(bass) + 19, 1.8, 64)
    celesta.arpeggio(bar, keys + [keys[0] + 12], [0, 1, 2, 3], unit=1, velocity=50, gate=0.8)
    if 13 <= bar <= 20:
        strings.chord(start, keys, 4, velocity=56)
for bar in (13, 17):
    for i in range(4):
        bell.note(bell.bar(bar) + i, pitch("C4"), 1, 74)

TUNE = "G4:2 C5:2 | Eb5:3 D5 | C5:2 Ab4:2 | B4:4 | C5:2 Eb5:2 | G5:3 F5 | Eb5 D5 C5 Ab4 | G4:4"
clarinet.play(5, TUNE, velocity=84, gate=0.95)
clarinet.play(13, "Bb4:2 Eb5:2 | D5:2 F5:2 | Eb5:2 G5:2 | Ab5:4 | F5:2 Ab5:2 | G5:2 Eb5:2 | D5:2 F5:2 | G5:4",
              velocity=88, gate=0.96)
clarinet.play(21, "G5:2 Eb5:2 | C5:2 Ab4:2 | B4:2 D5:2 | G4:4", velocity=78, gate=0.95)

strings.ramp(strings.bar(13), strings.bar(17), 11, 90, 127)
strings.ramp(strings.bar(17), strings.bar(21), 11, 127, 90)

if __name__ == "__main__":
    piece.main()
