"""The game's sounds, all synthesised and all in C major.

    dsp          envelopes, filters, the room and level measurement
    instruments  the toy band, shared by the effects and the music
    effects      the one-shot clips and their mix levels
    score        a small notation and a looping stereo mixer
    battle       the march that plays during a level
    menu         the calmer waltz

`make_sounds.py` renders them and `measure_sounds.py` checks the encoded files.
"""

from pathlib import Path

ASSET_DIR = Path(__file__).resolve().parents[3] / "assets" / "sounds"
