"""The one-shot clips.

The game plays every clip at volume 1, so the levels in EFFECTS are the mix. The
jumps and hits of a siege pile up by the dozen: they are short, dry and quiet, and
use only notes of the C pentatonic scale, so that any heap of them is a chord.
"""

from functools import partial

import numpy as np

from . import dsp
from .dsp import fade, glide, hz, layer, phase_of, swept_noise, timeline, with_room
from .instruments import bass, bell, drum, horn, marimba, pluck, puff, snare, struck, woodblock


def _run(voice, notes, step, seconds):
    """Evenly spaced notes on one voice."""
    return layer(*((i * step, 1, voice(hz(note), seconds)) for i, note in enumerate(notes.split())))


def _pop(start, end, seconds, slide):
    """A bubble that slides onto its note."""
    t = timeline(seconds)
    phase = phase_of(glide(t, start, end, slide))
    tone = np.sin(phase) + 0.15 * np.sin(2 * phase)
    return fade(tone * np.exp(-3.5 * t / seconds), 0.004, seconds / 3)


def button_tap():
    return layer((0, 1, _pop(hz("C5"), hz("G5"), 0.08, 0.005)), (0, 0.5, woodblock(hz("G4"))))


def soldier_select():
    """One plain note: the game turns it into a rising scale, up to an octave higher."""
    modes = [(1, 1, 0.05), (2, 0.25, 0.03), (4, 0.22, 0.014)]
    return struck(hz("C5"), 0.2, modes)


def soldier_run_start():
    """Three quick footfalls and a kick of dust."""
    steps = _run(woodblock, "G4 C5 E5", 0.045, 0.07)
    dust = fade(swept_noise(0.17, 600, 2000, seed=10), 0.07, 0.1)
    return layer((0, 1, steps), (0, 0.07, dust))


def soldier_jump(note):
    """A springy "hup" that leaps an octave."""
    return _pop(hz(note) / 2, hz(note), 0.13, 0.016)


def castle_hit(note, seed):
    """A thud for weight, a knock that a phone can play, and a little grit."""
    return layer(
        (0, 1, drum(hz(note), 0.17)),
        (0.003, 0.55, woodblock(3 * hz(note))),
        (0.002, 0.5, puff(0.11, 400, 2200, seed)),
    )


def enemy_hit(note, seed):
    """A bonk on a tin helmet."""
    tin = struck(2 * hz(note), 0.1, [(1, 1, 0.025), (1.5, 0.5, 0.018), (2.76, 0.25, 0.01)])
    return layer(
        (0, 1, _pop(1.8 * hz(note), hz(note), 0.1, 0.008)),
        (0, 0.45, tin),
        (0, 0.35, puff(0.04, 1200, 3800, seed)),
    )


def castle_explosion():
    """A boom and a rumble, then toy bricks tumbling down the scale."""
    blast = np.tanh(2.2 * layer((0, 1, drum(hz("C2"), 0.9)), (0, 1.3, puff(1.3, 110, 900, 30))))
    parts = [(0, 1, blast), (0, 0.5, puff(0.45, 700, 3200, 31)), (0.13, 0.4, drum(hz("G2"), 0.5))]
    random = np.random.RandomState(32)
    for i, note in enumerate("C6 G5 A5 E5 G5 D5 E5 C5 A4 D5 G4 E4 G4 C4".split()):
        start = 0.2 + 0.045 * i + 0.002 * i**2 + random.uniform(0, 0.03)
        parts.append((start, 0.5 * 0.91**i, woodblock(hz(note))))
    return with_room(layer(*parts), 0.2, seconds=0.9)


def arrow():
    """The bowstring's twang, and the shaft whistling away."""
    flight = fade(swept_noise(0.3, 3400, 1100, seed=40), 0.05, 0.24)
    return layer((0, 1, pluck(hz("G3"), 0.14)), (0, 0.3, woodblock(hz("G5"))), (0.02, 0.17, flight))


def shoot():
    """A cork gun."""
    return layer(
        (0, 1, _pop(hz("C6"), hz("C4"), 0.14, 0.018)),
        (0, 0.5, drum(hz("C3"), 0.1)),
        (0, 0.55, puff(0.06, 700, 3200, 50)),
    )


def flame():
    """A soft flare, brief and unpitched because it accompanies every step of a long link."""
    t = timeline(0.38)
    flutter = 1 + 0.25 * np.sin(2 * np.pi * 27 * t)
    parts = [(0, 1, fade(swept_noise(0.38, 280, 1500, seed=60) * flutter, 0.06, 0.3))]
    for i, start in enumerate((0.07, 0.13, 0.16, 0.24)):
        parts.append((start, 1.3 * 0.8**i, puff(0.015, 1800, 4200, 70 + i)))
    return layer(*parts)


def gem():
    return with_room(_run(bell, "G5 D6 E6 G6 A6 C7", 0.042, 0.45), 0.35)


def combo():
    """An open fifth, low enough to stay sweet at three times the pitch."""
    modes = [(1, 1, 0.16), (2, 0.4, 0.11), (3, 0.15, 0.06)]
    notes = _run(partial(struck, modes=modes), "C4 G4 C5", 0.07, 0.6)
    return with_room(notes, 0.2)


def sell():
    """A handful of coins, each a pair of clinks."""

    def coin(frequency, seconds):
        modes = [(1, 1, seconds / 4), (2.76, 0.2, 0.03)]
        return layer(
            (0, 0.7, struck(frequency, 0.07, modes)),
            (0.035, 1, struck(frequency, seconds, modes)),
        )

    coins = layer((0, 0.7, _run(coin, "G6 E6 A6 E6 G6", 0.09, 0.18)), (0.45, 1, coin(hz("C7"), 0.45)))
    return with_room(coins, 0.2)


def win():
    """A fanfare that climbs through F and G to a held C chord."""
    steps = [
        (0.0, 0.1, "E4 G4"), (0.12, 0.1, "G4 C5"), (0.24, 0.1, "G4 D5"), (0.36, 0.2, "C5 E5"),
        (0.6, 0.1, "C5 F5"), (0.72, 0.1, "F5 A5"), (0.84, 0.2, "D5 G5 B5"), (1.08, 0.8, "E5 G5 C6"),
    ]
    parts = []
    for start, seconds, chord in steps:
        *harmony, top = (hz(note) for note in chord.split())
        parts += [(start, 1, horn(top, seconds)), (start, 0.4, marimba(top, seconds))]
        parts += [(start + 0.006, 0.4, horn(frequency, seconds)) for frequency in harmony]
    for start, seconds, note in [(0, 0.5, "C3"), (0.6, 0.24, "F2"), (0.84, 0.24, "G2"), (1.08, 0.9, "C3")]:
        parts.append((start, 0.5, bass(hz(note), seconds)))
    parts += [(0.84 + 0.06 * i, 0.25 + 0.08 * i, snare(80 + i)) for i in range(5)]
    parts.append((1.2, 0.3, _run(bell, "C6 E6 G6 C7", 0.08, 0.8)))
    return with_room(layer(*parts), 0.25, seconds=0.9)


def fail():
    """A shrug rather than a dirge: the horn steps down into A minor."""
    steps = [(0, 0.2, "F5", "A4"), (0.24, 0.2, "D5", "F4"), (0.5, 0.26, "B4", "E4"), (0.84, 0.7, "A4", "C4")]
    parts = [(0.5, 0.35, bass(hz("E3"), 0.3)), (0.84, 0.55, bass(hz("A2"), 0.85))]
    for start, seconds, top, under in steps:
        parts += [(start, 1, horn(hz(top), seconds)), (start, 0.5, marimba(hz(under), seconds))]
    return with_room(layer(*parts), 0.25, seconds=0.9)


# Clip name: (maker, level of its loudest 50 ms in dB below full scale).
EFFECTS = {
    "Win": (win, -14),
    "Fail": (fail, -16),
    "Sell": (sell, -19),
    "ButtonTap": (button_tap, -20),
    "SoldierSelect": (soldier_select, -17),
    "SoldierRunStart": (soldier_run_start, -26.5),
    "Gem": (gem, -18),
    "SoldierJump1": (partial(soldier_jump, "E5"), -26.5),
    "SoldierJump2": (partial(soldier_jump, "G5"), -26.5),
    "SoldierJump3": (partial(soldier_jump, "A5"), -26.5),
    "CastleHit1": (partial(castle_hit, "C3", 20), -24.5),
    "CastleHit2": (partial(castle_hit, "D3", 21), -24.5),
    "CastleHit3": (partial(castle_hit, "G3", 22), -24.5),
    "EnemyHit1": (partial(enemy_hit, "A4", 23), -25.5),
    "EnemyHit2": (partial(enemy_hit, "C5", 24), -25.5),
    "CastleExplosion": (castle_explosion, -15),
    "Arrow": (arrow, -20),
    "Shoot": (shoot, -20),
    "Flame": (flame, -23),
    "Combo": (combo, -17),
}

# Seconds of extra silence, too short to notice, that keep the attacks of siege clips
# started on the same frame from adding up to one tall peak.
STAGGER = {
    "CastleHit2": 0.012,
    "CastleHit3": 0.024,
    "EnemyHit1": 0.006,
    "EnemyHit2": 0.018,
    "SoldierJump2": 0.014,
    "SoldierJump3": 0.028,
}


def render(name):
    """A clip at its mix level, with silence at both ends to absorb the encoder's ringing."""
    make, level = EFFECTS[name]
    lead = 0.004 + STAGGER.get(name, 0)
    clip = np.pad(fade(make(), 0.001, 0.02), (dsp.samples(lead), dsp.samples(0.012)))
    return clip * dsp.from_db(level) / dsp.loudest_rms(clip)
