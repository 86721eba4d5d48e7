"""The wolf: a hunting E minor gallop that never lets up.

Low strings drive a galloping figure, the horns throw out a howling call, timpani and toms run
under everything, and a short break drops to the basses alone before the whole pack comes back.
"""

from score import Piece, pitch, pitches

piece = Piece("The Wolf", bpm=160, beats_per_bar=4, bars=24)

CHORDS = {
    "Em": ("E2", "E3 G3 B3"),
    "C": ("C2", "E3 G3 C4"),
    "D": ("D2", "D3 F#3 A3"),
    "B7": ("B1", "D#3 F#3 A3"),
    "Am": ("A1", "E3 A3 C4"),
    "G": ("G2", "D3 G3 B3"),
}
PROGRESSION = (
    "Em Em Em B7 "  # the scent
    "Em C D B7 Em C Am B7 "  # the call
    "Em Em C C Am Am B7 B7 "  # the pack alone, then closing in
    "Em C B7 B7"  # the leap
).split()
assert len(PROGRESSION) == piece.bars

gallop = piece.part("gallop", 48, volume=104, pan=56, reverb=48, jitter_ticks=2)
basses = piece.part("basses", 43, volume=96, pan=60, reverb=44)
horns = piece.part("horns", 60, volume=100, pan=36, reverb=60, jitter_ticks=0)
trumpet = piece.part("trumpet", 56, volume=84, pan=76, reverb=56)
timpani = piece.part("timpani", 47, volume=94, pan=64, reverb=50)
drums = piece.part("drums", 0, volume=84, pan=64, reverb=44, drums=True)
SNARE, TOM, CRASH = 38, 45, 49

for bar, name in enumerate(PROGRESSION, start=1):
    bass, voicing = CHORDS[name]
    start = basses.bar(bar)
    alone = 13 <= bar <= 14
    for beat in range(4):
        basses.note(start + beat, pitch(bass), 0.45, 84 if beat == 0 else 72)
        if alone:
            continue
        # the gallop: long-short-short on every beat
        for offset, length in ((0, 0.5), (0.5, 0.25), (0.75, 0.25)):
            gallop.chord(start + beat + offset, pitches(voicing), length * 0.8, velocity=64 + (10 if offset == 0 else 0))
        drums.note(start + beat + 0.5, SNARE if beat % 2 else TOM, 0.2, 56)
    if bar % 4 == 1:
        timpani.note(start, pitch(bass) if pitch(bass) >= pitch("D2") else pitch(bass) + 12, 1, 92)
drums.note(drums.bar(5), CRASH, 1, 88)
drums.note(drums.bar(15), CRASH, 1, 84)

CALL = "E4:3 B4 | G4:2 E4:2 | F#4:3 A4 | B4:4 | E5:3 D5 | C5:2 B4:2 | A4:2 C5:2 | B4:4"
horns.play(5, CALL, velocity=96, gate=0.96)
trumpet.play(9, "r:4 | E5:2 G5:2 | r:4 | F#5:4", velocity=80, gate=0.9)
horns.play(15, "E4:4 | G4:4 | A4:4 | C5:4 | B4:4 | D#5:4", velocity=90, gate=0.98)
trumpet.play(21, "E5:2 G5:2 | E5:2 C5:2 | B4:4 | D#5:2 F#5:2", velocity=90, gate=0.92)
timpani.play(23, " ".join(["B1"] * 32), unit=0.25, velocity=58, gate=0.9)
timpani.ramp(timpani.bar(23), timpani.bar(25), 11, 80, 127)

if __name__ == "__main__":
    piece.main()
