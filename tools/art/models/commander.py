"""The player's commander: a bearded king in white and gold."""

import numpy as np

from . import figures
from .model import Model, Pose, eased, hop, stretch, wave
from .palette import BLUSH, DEEP_GOLD, GOLD, INK, RED, ROYAL, SKIN, WHITE, darker, lighter, mix
from .shapes import (
    ball, boss, cos, lathe, loft, lozenge, lying, meridian, oval, plate, sin, star, tube,
)

SIZE = 1.18
PLINTH_RAYS = 12
HAIR = mix(WHITE, ROYAL, 0.04)


def crown():
    points = 6
    angles = np.arange(points * 2) * 180 / points

    def ring(radii, heights):
        corners = zip(angles, np.resize(radii, len(angles)), np.resize(heights, len(angles)))
        return [(r * sin(a), y, -r * cos(a)) for a, r, y in corners]

    rim = ring((1.12, 0.94), (0.88, 0.48))
    outside = (
        loft([ring(0.86, 0.16), rim]).smooth().fade(mix(GOLD, DEEP_GOLD, 0.4), lighter(GOLD, 0.1))
    )
    inside = loft([rim, ring(0.68, 0.25)]).smooth().fade(darker(DEEP_GOLD), DEEP_GOLD)
    band = lathe([(0.9, -0.04), (0.98, 0.08), (0.86, 0.22)], 12, [DEEP_GOLD, GOLD], crease=90)
    pearls = ball(0.14, 5, 3, WHITE).move(0, 0.92, -1.12).around(points)
    velvet = ball(0.76, 8, 2, ROYAL, lowest=0).scale(1, 0.6, 1).shade(0.7).move(y=0.25)
    ruby = boss(oval(0.19, 0.25, 6), 0.13, RED).turn(x=-18).move(0, 0.46, -0.98)
    return outside + inside + band + pearls + velvet + ruby


def head():
    skin = figures.bare_face()
    nose = ball(0.16, 6, 3, mix(SKIN, BLUSH, 0.6)).move(0, -0.17, -1.0)
    whisker = tube(
        [(0, -0.32), (0.28, -0.42), (0.56, -0.38), (0.78, -0.2)], [0.08, 0.17, 0.12, 0], 4, HAIR
    )
    moustache = whisker.turn(y=-20).move(z=-1.02).paired()
    beard = lathe([(0, -1.32), (0.66, -1.0), (0.98, -0.56), (0.9, -0.36)], 6, HAIR, arc=(-100, 100))
    hair = lathe([(0.9, -0.7), (1.14, -0.25), *meridian((28, 50), 1.04)], 8, HAIR, arc=(62, 298))
    features = figures.eyes(skin, 0.03, 0.13, 0.18) + nose + moustache
    whole = skin + features + beard.shade(0.55).move(z=-0.1) + hair.shade(0.3)
    return (whole + crown().move(y=0.48).turn(x=4)).scale(0.25, 0.235, 0.235)


def pauldron():
    return ball(0.105, 6, 2, GOLD, lowest=-10).shade(0.3).turn(z=-30)


def body():
    profile = [
        (0.25, 0.09),
        (0.245, 0.13),
        (0.235, 0.18),
        (0.232, 0.235),
        (0.21, 0.34),
        (0.14, 0.48),
    ]
    robe = lathe(profile, 10, [DEEP_GOLD, WHITE, GOLD, WHITE, WHITE])
    buckle = boss(oval(0.06, 0.06, 6), 0.03, ROYAL).turn(x=12).move(0, 0.21, -0.245)
    arm = figures.arm(WHITE).turn(y=45, z=-25).move(0.27, 0.27, -0.17)
    return robe + buckle + arm + pauldron().move(0.21, 0.38, -0.03)


def sword_arm():
    """Pivots at the shoulder."""
    guard = lozenge(oval(0.13, 0.045, 6), 0.05, GOLD)
    sword = (figures.blade(0.54, 0.065) + guard).move(y=0.07).turn(x=12, z=-10)
    held = (figures.arm(WHITE).turn(y=35, z=-20) + sword).move(0.09, -0.08, -0.17)
    return (held + pauldron().move(0.01, 0.02, -0.03)).scale(-1, 1, 1)


def cape():
    """Spreads wider than he is: its dark lining sets his white robe off against the pale tiles."""
    angles = np.linspace(62, 298, 13)

    def row(radius, y, pleat):
        radii = radius + np.resize((pleat, -pleat), len(angles))
        return [(r * sin(a), y, -0.72 * r * cos(a)) for a, r in zip(angles, radii)]

    rows = [
        row(0.42, -0.41, 0.012),
        row(0.405, -0.34, 0.012),
        row(0.31, -0.08, 0.008),
        row(0.15, 0.04, 0),
    ]
    cloth = loft(rows, [GOLD, ROYAL, lighter(ROYAL, 0.08)], closed=False).smooth()
    return cloth + cloth.flipped().shade(0.3)


def plinth():
    """A dark disc in a golden sun, by which he is found at a glance on a full board."""
    sun = boss(star(0.66, 0.54, PLINTH_RAYS), 0, mix(GOLD, DEEP_GOLD, 0.5))
    ring = plate(oval(0.54, 0.54, 16), lighter(GOLD)).move(z=-0.006)
    field = plate(oval(0.46, 0.46, 16), mix(INK, ROYAL, 0.2)).move(z=-0.012)
    return lying(sun + ring + field).move(y=0.04)


def idle(t):
    return {
        **figures.breathing(t),
        "Cape": Pose(turn=(-1 - 3 * wave(t, lag=0.3), 5 * wave(t, lag=0.1), 0)),
        "SwordArm": Pose(turn=(4 * wave(t, lag=0.2), 0, 2 * wave(t))),
    }


def selected(t):
    return {
        **figures.bouncing(t),
        "Cape": Pose(turn=(-20 + 14 * hop(t, 2), 0, 0)),
        "SwordArm": Pose((0, 0.08, 0), (0, 0, 6 + 10 * wave(t, 2))),
    }


def run(t):
    return {
        **figures.running(t, SIZE),
        "Cape": Pose(turn=(-32 + 9 * wave(t, 2), 0, 6 * wave(t))),
        "SwordArm": Pose(turn=(-25 + 22 * wave(t), 0, 0)),
    }


def throw(t):
    swing = eased(t, (0, 0), (0.45, -0.6), (0.7, 1), (1, 0))
    return {
        "Figure": Pose(scale=stretch(-0.06 * swing)),
        "Body": Pose(turn=(-5 * swing, -18 * swing, 0)),
        "Head": Pose(turn=(0, 12 * swing, 0)),
        "Cape": Pose(turn=(-14 - 10 * swing, 0, 0)),
        "SwordArm": Pose((0, 0.07, -0.05 * swing), (-10 - 65 * swing, 0, 10)),
    }


def taunt(t):
    height = hop(t, 2)
    return {
        "Figure": Pose((0, 0.2 * height, 0), (0, 24 * wave(t), 0), stretch(0.16 * height - 0.1)),
        "Head": Pose(turn=(8, 0, 10 * wave(t))),
        "Cape": Pose(turn=(-26 + 18 * height, -14 * wave(t), 0)),
        "SwordArm": Pose((-0.04, 0.16, 0), (10, 0, 12 + 20 * wave(t, 2))),
        "LegLeft": Pose(turn=(55 * max(wave(t), 0), 0, 0)),
        "LegRight": Pose(turn=(55 * max(-wave(t), 0), 0, 0)),
    }


def hit(t):
    jolt = eased(t, (0, 0), (0.15, 1), (0.6, -0.25), (1, 0))
    return {
        "Figure": Pose(turn=(16 * jolt, 0, 0), scale=stretch(-0.2 * jolt)),
        "Head": Pose(turn=(10 * jolt, 22 * wave(t, 2) * (1 - t), 0)),
        "Cape": Pose(turn=(-18 * jolt, 0, 0)),
        "SwordArm": Pose(turn=(0, 0, 35 * jolt)),
    }


def dying(t):
    """Reels, then lands on his back with his boots in the air."""
    fall = eased(t, (0, 0), (0.3, -0.12), (0.62, 1), (0.76, 0.86), (0.9, 1), (1, 1))
    reel = wave(t, 3) * max(1 - t * 2, 0)
    return {
        "Figure": Pose(
            (0.14 * fall, 0.2 * abs(fall), -0.22 * fall), (80 * fall, -38 * fall, 12 * reel)
        ),
        "Head": Pose(turn=(-30 * fall, 32 * fall, 14 * reel)),
        "Cape": Pose(turn=(4 * fall, 0, 0), scale=(1 + 0.15 * fall, 1, 1 - 0.55 * fall)),
        "SwordArm": Pose(turn=(20 * fall, 0, 62 * fall)),
        "LegLeft": Pose((0, -0.06 * fall, 0), (-20 * fall, 0, 25 * fall)),
        "LegRight": Pose((0, -0.06 * fall, 0), (-10 * fall, 0, -25 * fall)),
    }


def models():
    model = figures.assemble(
        Model("commander"),
        body(),
        head(),
        figures.boot(darker(DEEP_GOLD)),
        SIZE,
        0.63,
        25,
        forward=0.1,
    )
    model.add("SwordArm", sword_arm().scale(SIZE), "Body", (-0.2 * SIZE, 0.36 * SIZE, 0))
    model.add("Cape", cape().scale(SIZE), "Body", (0, 0.46 * SIZE, 0.02))
    model.add("Plinth", plinth())
    model.clip("Idle", 2.0, idle)
    model.clip("Selected", 0.8, selected)
    model.clip("Run", 0.44, run)
    model.clip("Throw", 0.5, throw)
    model.clip("Taunt", 1.0, taunt)
    model.clip("CommanderHit", 0.45, hit, loop=False, then="Idle")
    yield model.clip("CommanderDying", 1.1, dying, loop=False)
