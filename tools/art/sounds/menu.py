"""The calm loop: a music-box waltz of twenty-four bars.

The tune is asked (A), answered (A2), and left for a walk on the ocarina (B) that
ends on the dominant and so falls back to the top.
"""

from . import instruments as band
from .dsp import hz
from .score import CHORDS, Loop

# Each bar is (chord, melody).
A = [
    ("C", "G5:3 E5 D5 E5"),
    ("Em", "B4:2 E5:2 G5:2"),
    ("F", "A5:3 F5 E5 F5"),
    ("C", "G5:4 C5:2"),
    ("Dm", "F5:3 D5 E5 F5"),
    ("Am", "E5:2 A4:2 C5:2"),
    ("F", "A4 C5 F5:2 E5:2"),
    ("G", "D5:6"),
]
A2 = A[:3] + [
    ("Am", "C6:4 E5:2"),
    ("Dm", "A5:3 F5 E5 D5"),
    ("G", "G5:2 B4:2 D5:2"),
    ("C", "E5:3 D5 C5:2"),
    ("C", "C5:4 r:2"),
]
B = [
    ("Am", "A4:2 E5:3 D5"),
    ("Em", "E5:2 B4:4"),
    ("F", "C5:2 A5:3 G5"),
    ("C", "G5:2 E5:4"),
    ("Dm", "F5:2 A5:2 D5:2"),
    ("Am", "E5:3 D5 C5:2"),
    ("F", "A4:2 C5:2 F5:2"),
    ("G", "D5:4 r:2"),
]
B_START = len(A + A2)
BARS = A + A2 + B

# Bar: the music box's ornament over a held note.
ORNAMENTS = {
    7: "r:3 G4 B4 D5",
    15: "r:3 G5 E5 C5",
    17: "r:3 E5 G5 B5",
    19: "r:3 G5 C6 E6",
    23: "r:3 B4 D5 F5",
}


def _accompany(loop, bar, chord):
    """A plain waltz at first, flowing once the tune has been heard."""
    root, _, voicing = CHORDS[chord]
    loop.note(bar, 0, band.bass, root, 5, 0.45, room=0.1)
    if bar < len(A):
        for eighth in (2, 4):
            for string, note in enumerate(voicing):
                loop.note(bar, eighth + 0.06 * string, band.pluck, note, 1.4, 0.2, pan=-0.4)
    else:
        for eighth, index in enumerate((0, 1, 2, 1, 2), 1):
            loop.note(bar, eighth, band.pluck, voicing[index], min(2, 6 - eighth), 0.33, pan=-0.4)
        for note in voicing:
            loop.note(bar, 0, band.pad, note, 6, 0.05, pan=0.45)


def _percussion(loop, bar):
    loop.add(bar, 0, band.drum(hz("C2"), 0.18), 0.2, room=0.1)
    for eighth, gain in ((2, 0.11), (4, 0.11), (5, 0.06)):
        loop.add(bar, eighth, band.shaker(6 * bar + eighth), gain, pan=0.5)
    if bar % 2:
        loop.add(bar, 4, band.woodblock(hz("G5")), 0.1, pan=-0.3)


def render():
    loop = Loop(bpm=105, eighths_per_bar=6, bars=len(BARS))
    loop.line(0, [melody for _, melody in A + A2], band.music_box, 0.55, pan=0.1)
    loop.line(B_START, [melody for _, melody in B], band.ocarina, 0.33)
    for bar, ornament in ORNAMENTS.items():
        loop.line(bar, [ornament], band.music_box, 0.24, pan=0.4)
    for bar, (chord, _) in enumerate(BARS):
        _accompany(loop, bar, chord)
        _percussion(loop, bar)
    return loop.render(level=-34, room=0.28, room_seconds=1.5)
