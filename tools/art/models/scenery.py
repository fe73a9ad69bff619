"""What frames the field: trees, rocks, fences and the camp."""

import random

import numpy as np

from . import flags
from .mesh import join
from .model import FLAME, PAINT, Material, Pose, prop, stretch, wave
from .palette import (
    CREAM, DARK_WOOD, GOLD, GRASS, INK, IRON, LEAVES, PINE, PURPLE, RED, ROCK, ROYAL, WHITE, WOOD,
    darker, lighter, mix, rgb,
)
from .shapes import DOWN, UP, ball, block, boss, box, cos, lathe, loft, oval, plate, sin, star, tube

# Foliage is tinted by its material; its vertex colours only run from cool shade to warm sun.
LEAF_SHADE, LEAF_SUN = np.array([0.5, 0.68, 0.78]), WHITE


def leaves(colour):
    return Material("Leaves", tuple(colour))


def stone(radius, seed):
    """A chipped lump with a sloping top, standing on y = 0."""
    dice = random.Random(seed)
    sides = 7 if radius > 0.2 else 5
    corners = [
        (360 * (i + dice.uniform(-0.2, 0.2)) / sides, dice.uniform(0.92, 1.08))
        for i in range(sides)
    ]

    def ring(spread, y, slope, twist=0):
        flat = [(r * spread * sin(a + twist), -r * spread * cos(a + twist)) for a, r in corners]
        return [
            (x, y + slope * (0.6 * z - x) + dice.uniform(-0.05, 0.05) * (y > 0), z) for x, z in flat
        ]

    rings = [
        ring(0.9, 0, 0),
        ring(1.04, 0.42, 0.05),
        ring(0.84, 1.02, 0.16, 8),
        ring(0.52, 1.3, 0.16, 12),
    ]
    bands = [darker(ROCK, 0.15), lighter(ROCK, 0.06), lighter(ROCK, 0.26), lighter(ROCK, 0.38)]
    return loft([*rings, [(0, 1.38, 0)] * sides], bands).scale(radius).smooth(24).shade(0.25)


def puff(radius, x, y, z, sides=8):
    return ball(radius, sides, 4, lowest=-45).turn(y=x * 100).move(x, y, z)


def trunk(radius, height):
    return lathe([(radius * 1.5, 0), (radius, height * 0.3), (radius * 0.85, height)], 6, DARK_WOOD)


def tree_round():
    puffs = [
        puff(0.5, 0, 1.16, 0.1, 12),
        puff(0.37, -0.33, 0.92, -0.14),
        puff(0.35, 0.34, 0.9, -0.16),
    ]
    crown = join(part.fade(LEAF_SHADE, LEAF_SUN) for part in puffs)
    return prop("tree_round", {leaves(LEAVES): crown, PAINT: trunk(0.12, 0.9)})


def tree_pine():
    def tier(radius, y, height):
        def ring(outline, heights):
            return [(-x, h, -z) for (x, z), h in zip(outline, np.resize(heights, len(outline)))]

        hem = ring(star(radius, radius * 0.86, 7), (y - 0.05, y + 0.03))
        waist = ring(oval(radius * 0.52, radius * 0.52, 14), y + height * 0.4)
        boughs = loft([hem, waist, [(0, y + height, 0)] * 14]).smooth().turn(y=y * 60)
        return boughs.fade(LEAF_SUN, mix(LEAF_SHADE * 0.8, LEAF_SUN, y * 0.7 - 0.3))

    crown = tier(0.62, 0.42, 0.8) + tier(0.48, 0.85, 0.72) + tier(0.33, 1.27, 0.62)
    return prop("tree_pine", {leaves(PINE): crown, PAINT: trunk(0.1, 0.5)})


def bush():
    puffs = [
        puff(0.3, 0, 0.2, 0.04),
        puff(0.22, -0.27, 0.14, -0.04, 7),
        puff(0.2, 0.28, 0.13, -0.05, 7),
    ]
    foliage = join(part.fade(LEAF_SHADE, LEAF_SUN) for part in puffs)
    spots = ((-0.1, 0.39, -0.15), (0.13, 0.31, -0.21), (-0.31, 0.28, -0.19), (0.32, 0.27, -0.17))
    berries = join(ball(0.05, 5, 2, lighter(RED, 0.1)).move(*spot) for spot in spots)
    return prop("bush", {leaves(LEAVES): foliage, PAINT: berries})


def fence():
    """Its posts stand in from its ends, so that lengths set end to end are evenly spaced."""
    post = block(0.13, 0.48, 0.12, lighter(WOOD, 0.18), 0.035).shade(0.45).move(0.25).paired()
    rails = join(box(1, 0.08, 0.05, WOOD).without(DOWN).move(0, y, 0.03) for y in (0.16, 0.34))
    return prop("fence", post + rails)


def flag():
    foot = lathe([(0.16, 0), (0.12, 0.1), (0, 0.12)], 6, ROCK).faceted()
    model = prop("flag", flags.pole(1.35, 0.032) + foot)
    model.add("Cloth", flags.cloth(0.7, ROYAL), at=(0, 1.08, 0), turn=(flags.LIFT, 0, 0))
    return model.clip("Idle", 1.8, flags.flutter(["Cloth"]))


def tuft_mesh():
    def blade(lean, height):
        return plate([(-0.04, 0), (0.04, 0), (0, height)]).turn(z=lean).move(-lean * 0.0012)

    blades = join(blade(*b) for b in ((-42, 0.19), (-15, 0.27), (14, 0.24), (42, 0.17))).turn(x=18)
    return blades.two_sided().fade(darker(GRASS, 0.4), darker(GRASS, 0.12)).lit_as(UP)


def flowers():
    def bloom(colour, x, y, z):
        petal = plate([(0, 0), (0.04, 0.06), (0.02, 0.095), (-0.02, 0.095), (-0.04, 0.06)], colour)
        head = join(petal.turn(z=72 * i) for i in range(5)) + boss(
            oval(0.036, 0.036, 6), 0.025, GOLD
        ).move(z=-0.004)
        return head.turn(x=65, z=x * 200).move(x, y, z) + tuft_mesh().scale(0.7).move(
            x, 0, z - 0.06
        )

    blooms = [
        (WHITE, -0.15, 0.15, 0.02),
        (rgb("#FF9EC4"), 0.13, 0.17, 0.1),
        (WHITE, 0.05, 0.13, -0.16),
    ]
    return prop("flowers", join(bloom(*b) for b in blooms))


def tent():
    sides = 12
    step = 360 / sides

    def stripe(i):
        colour, arc = (CREAM, PURPLE)[i % 2], ((i - 0.5) * step, (i + 0.5) * step)
        wall = lathe([(0.56, 0), (0.46, 0.68)], 1, colour, arc).shade(0.3)
        return wall + lathe(
            [(0.53, 0.6), (0.53, 0.69), (0.23, 0.95), (0, 1.32)], 1, [GOLD, colour, colour], arc, 35
        )

    door = plate([(-0.2, 0), (0.2, 0), (0, 0.6)], INK).turn(x=8.4).move(z=-0.56)
    pennant = plate([(0, 1.38), (0.34, 1.5), (0, 1.62)], RED).two_sided()
    return prop(
        "tent",
        join(map(stripe, range(sides))) + door + flags.pole(0.4, 0.018).move(y=1.25) + pennant,
    )


def watchtower():
    """Open to the sky, since a roof would hide the archer from the camera."""
    deck = 1.45
    timber = tube([(0.56, 0), (0.38, deck)], 0.085, 4, DARK_WOOD).shade(0.4)
    leg = timber.turn(y=45).scale(1.3, 1, 1.3)
    brace = tube([(-0.47, 0.14), (0.38, 1.05)], 0.04, 4, WOOD).move(z=-0.47).paired()
    floor = box(1.16, 0.14, 1.16, lighter(WOOD, 0.3)).without(DOWN).move(y=deck - 0.07)
    post = block(0.16, 0.36, 0.16, DARK_WOOD).move(0.54, deck - 0.08, -0.54)
    rail = box(1, 0.2, 0.07, WOOD).without(DOWN).move(0, deck + 0.08, -0.55)
    swallowtail = [(0, -0.34), (0.25, -0.5), (0.25, 0), (-0.25, 0), (-0.25, -0.5)]
    hanging = plate(swallowtail, lighter(PURPLE, 0.14)) + boss(star(0.14, 0.065), 0.03, GOLD).move(
        0, -0.18, -0.005
    )
    frame = (leg + post + rail).around(4) + brace + floor
    model = prop("watchtower", frame + hanging.turn(x=16).move(0, deck + 0.16, -0.6))
    return model.add("Archer", at=(0, deck, 0))


def torch():
    post = lathe([(0.12, 0), (0.055, 0.1), (0.045, 0.66)], 6, DARK_WOOD)
    bowl = lathe(
        [(0.05, 0.6), (0.17, 0.72), (0.18, 0.8), (0.14, 0.8), (0, 0.76)], 8, [IRON, IRON, GOLD, INK]
    )
    drop = lathe([(0.05, 0), (0.14, 0.12), (0.1, 0.28), (0, 0.56)], 7)
    fire = drop.fade(rgb("#FF5E24"), rgb("#FFB52E"))
    core = drop.fade(rgb("#FFF7C2"), GOLD).scale(0.62).move(0, 0.07, -0.07)
    model = prop("torch", post + bowl).add("Flame", {FLAME: fire + core}, at=(0, 0.77, 0))

    def flicker(t):
        return {
            "Flame": Pose(
                turn=(0, 0, 8 * wave(t, 2)),
                scale=stretch(0.13 * wave(t, 3) + 0.07 * wave(t, 5, 0.3)),
            )
        }

    return model.clip("Idle", 1.2, flicker)


def cloud():
    puffs = [
        puff(0.5, 0, 0.35, 0, 10),
        puff(0.36, -0.56, 0.25, 0, 7),
        puff(0.39, 0.55, 0.27, -0.03, 8),
    ]
    return prop("cloud", join(puffs).fade(rgb("#DCE8FF"), WHITE))


def hill():
    profile = [(1, 0), (0.88, 0.17), (0.66, 0.36), (0.36, 0.49), (0, 0.53)]
    return prop(
        "hill", {leaves(GRASS): lathe(profile, 20).fade(mix(LEAF_SHADE, LEAF_SUN, 0.7), LEAF_SUN)}
    )


def models():
    yield from (
        tree_round(),
        tree_pine(),
        bush(),
        fence(),
        flag(),
        flowers(),
        tent(),
        watchtower(),
        torch(),
        cloud(),
        hill(),
    )
    yield prop("rock", stone(0.28, 5).scale(1.1, 0.85, 0.9) + stone(0.14, 8).move(0.3, 0, -0.14))
    yield prop("tuft", tuft_mesh())
