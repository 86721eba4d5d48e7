"""The automaton: an F minor march of iron, heavy on every step.

Low brass and timpani stamp the downbeats, an organ grinds the chords like a mechanism, a
xylophone rattles the gears, and the tune climbs in the trombones until the whole machine shakes.
"""

from score import Piece, pitch, pitches

piece = Piece("The Automaton", bpm=125, beats_per_bar=4, bars=24)

CHORDS = {
    "Fm": ("F1", "F3 Ab3 C4"),
    "Db": ("Db2", "F3 Ab3 Db4"),
    "Bbm": ("Bb1", "F3 Bb3 Db4"),
    "C7": ("C2", "E3 G3 Bb3"),
    "Ab": ("Ab1", "Eb3 Ab3 C4"),
    "Gb": ("Gb1", "Gb3 Bb3 Db4"),
}
PROGRESSION = (
    "Fm Fm Fm C7 "  # it wakes
    "Fm Db Bbm C7 Fm Db Gb C7 "  # the march
    "Ab Ab Db Db Bbm Fm C7 C7 "  # the wheels grind faster
    "Fm Gb C7 C7"  # the ground shakes
).split()
assert len(PROGRESSION) == piece.bars

organ = piece.part("organ", 19, volume=70, pan=60, reverb=60, jitter_ticks=0)
tuba = piece.part("tuba", 58, volume=100, pan=56, reverb=46)
trombones = piece.part("trombones", 57, volume=100, pan=40, reverb=56)
xylophone = piece.part("xylophone", 13, volume=80, pan=84, reverb=48, jitter_ticks=2)
timpani = piece.part("timpani", 47, volume=100, pan=64, reverb=50)
drums = piece.part("drums", 0, volume=86, pan=64, reverb=44, drums=True)
KICK, SNARE, CRASH, ANVIL = 36, 38, 49, 56

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    keys = pitches(voicing)
    start = tuba.bar(bar)
    low = pitch(bass)
    tuba.note(start, low + 12, 0.9, 86)
    tuba.note(start + 2, low + 12, 0.9, 78)
    organ.chord(start, keys, 3.9, velocity=56)
    drums.note(start, KICK, 0.3, 80)
    drums.note(start + 2, KICK, 0.3, 72)
    drums.note(start + 1, SNARE, 0.2, 60)
    drums.note(start + 3, ANVIL, 0.2, 58)
    if bar >= 5:
        xylophone.arpeggio(bar, [k + 24 for k in keys], [0, 2, 1, 2], unit=0.5, velocity=50, gate=0.6)
    if bar % 4 == 1:
        timpani.note(start, low + 12 if low + 12 <= pitch("F3") else low, 1, 100)
drums.note(drums.bar(5), CRASH, 1, 90)
drums.note(drums.bar(21), CRASH, 1, 96)

MARCH = "F3:2 Ab3 C4 | Db4:2 C4:2 | Bb3:2 Db4 F4 | E4:4 | F4:2 Eb4 Db4 | C4:2 Db4:2 | Bb3:2 Db4:2 | C4:4"
trombones.play(5, MARCH, velocity=92, gate=0.9)
trombones.play(13, "Eb4:2 Ab4:2 | C5:4 | Db5:2 Ab4:2 | F4:4 | Db4:2 F4:2 | C4:2 Ab3:2 | G3:2 Bb3:2 | E4:4",
               velocity=96, gate=0.92)
trombones.play(21, "F4:2 C4:2 | Gb4:2 Db4:2 | E4:2 G4:2 | C5:4", velocity=100, gate=0.9)
timpani.play(23, " ".join(["C3"] * 32), unit=0.25, velocity=60, gate=0.9)
timpani.ramp(timpani.bar(23), timpani.bar(25), 11, 80, 127)

if __name__ == "__main__":
    piece.main()
