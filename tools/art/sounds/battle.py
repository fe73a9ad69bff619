"""The battle loop: a toy march of twenty bars.

The marimba skips through the tune (A), the ocarina answers in long notes (B), and
four bars of bugle calls lead back to the top.
"""

from . import instruments as band
from .dsp import hz
from .score import CHORDS, Loop

# Each bar is (chord of each half, melody).
A = [
    ("C C", "E5 G5 r G5:.5 A5:.5 G5 E5 C5:2"),
    ("Am Am", "E5 A5 r A5:.5 B5:.5 C6:2 A5:2"),
    ("F F", "A5:1.5 G5:.5 F5 A5 r F5 C5 F5"),
    ("G G", "D5:1.5 E5:.5 D5 B4 G4:2 r D5"),
    ("C C", "E5 G5 r G5:.5 A5:.5 G5 E5 C5:2"),
    ("Em Em", "E5 B5 r B5:.5 C6:.5 B5:2 G5:2"),
    ("F G", "A5:1.5 G5:.5 F5 A5 G5 D5 B4 D5"),
    ("C C", "C5:2 E5 G4 C5:2 r:2"),
]
B = [
    ("F F", "A4:2 C5 F5:3 G5 A5"),
    ("G G", "G5:3 D5 B4:2 r:2"),
    ("Em Em", "G4:2 B4 E5:3 F5 G5"),
    ("Am Am", "E5:3 C5 A4:2 r:2"),
    ("Dm Dm", "D5:2 F5 A5:3 G5 F5"),
    ("Em Am", "G5:2 E5 B4 C5:2 E5:2"),
    ("F F", "F5:2 A5 C6:3 A5 F5"),
    ("G G", "G5:5 r:3"),
]
CALLS = [
    ("Am Am", "E4 E4:.5 E4:.5 A4 C5:2 r:3"),
    ("F F", "F4 F4:.5 F4:.5 A4 C5:2 r:3"),
    ("Dm Dm", "F4 F4:.5 F4:.5 A4 D5:2 A4 D5:2"),
    ("G G", "B4:2 D5:2 G4:2 r:2"),
]
B_START = len(A)
CALLS_START = B_START + len(B)
BARS = A + B + CALLS

# Bar: what the marimba plays in the gaps that the other leads leave.
ANSWERS = {
    B_START + 1: "r:5 G5 B5 D6",
    B_START + 3: "r:5 E5 A5 C6",
    B_START + 7: "r:4 D6 B5 G5 D5",
    CALLS_START: "r:5 E5 A5 E5",
    CALLS_START + 1: "r:5 F5 A5 F5",
    CALLS_START + 3: "r:5 G4 B4 D5",
}


def _melody(section):
    return [melody for _, melody in section]


def _accompany(loop, bar, chords):
    """Oom-pah under the tune and the calls, rolling broken chords under B."""
    for half, chord in enumerate(chords):
        root, fifth, voicing = CHORDS[chord]
        low = fifth if half and chord == chords[0] else root
        start = 4 * half
        loop.note(bar, start, band.bass, low, 1.8, 0.6, room=0.1)
        if half and bar % 2:
            loop.note(bar, 7, band.bass, root, 0.8, 0.4, room=0.1)
        if B_START <= bar < CALLS_START:
            for step, index in enumerate((0, 2, 1, 2)):
                loop.note(bar, start + step, band.pluck, voicing[index], 1.5, 0.45, pan=-0.45)
            for note in voicing:
                loop.note(bar, start, band.pad, note, 4, 0.06, pan=0.4)
        else:
            for offbeat in (1, 3):
                for string, note in enumerate(voicing):
                    strum = start + offbeat + 0.035 * string
                    loop.note(bar, strum, band.pluck, note, 0.5, 0.26, pan=-0.45)


def _percussion(loop, bar):
    for eighth in (0, 4):
        loop.add(bar, eighth, band.drum(hz("C2"), 0.16), 0.45, room=0.1)
    for eighth in range(8):
        loop.add(bar, eighth, band.shaker(8 * bar + eighth), 0.16 if eighth % 2 else 0.09, pan=0.55)
    if B_START <= bar < CALLS_START:
        for eighth, note in ((2, "G5"), (5, "D5"), (6, "G5")):
            loop.add(bar, eighth, band.woodblock(hz(note)), 0.2, pan=0.35)
    else:
        for eighth in (2, 6):
            loop.add(bar, eighth, band.snare(8 * bar + eighth), 0.33, pan=0.15)
    if bar % 4 == 3 or bar >= CALLS_START:
        for i, eighth in enumerate((6.5, 7, 7.5)):
            loop.add(bar, eighth, band.snare(200 + i), 0.15 + 0.05 * i, pan=0.15)


def render():
    loop = Loop(bpm=126, eighths_per_bar=8, bars=len(BARS))
    loop.line(0, _melody(A), band.marimba, 0.8, pan=0.1)
    loop.line(4, _melody(A[4:]), band.ocarina, 0.13, octave=-1, pan=-0.2)
    loop.line(B_START, _melody(B), band.ocarina, 0.43, pan=0.05)
    loop.line(CALLS_START, _melody(CALLS), band.horn, 0.65, pan=-0.1)
    for bar, answer in ANSWERS.items():
        loop.line(bar, [answer], band.marimba, 0.5, pan=0.35)
    for bar, (chords, _) in enumerate(BARS):
        _accompany(loop, bar, chords.split())
        _percussion(loop, bar)
    return loop.render(level=-34, room=0.22, room_seconds=1.0)
