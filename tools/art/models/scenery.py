"""What frames the field: trees, rocks, fences and the camp."""

import random

import numpy as np

from . import flags
from .mesh import Mesh, join, unit
from .model import FLAME, PAINT, Material, Model, Pose, prop, stretch, wave
from .palette import (
    CREAM, DARK_WOOD, GOLD, GRASS, INK, IRON, LEAVES, ORANGE, PINE, RED, ROCK, ROYAL, WHITE, WOOD,
    darker, lighter, mix, rgb,
)
from .shapes import (
    DOWN, UP, ball, block, boss, box, geoball, lathe, loft, lying, oval, plate, star,
)

# Foliage is tinted by its material; its vertex colours only run from cool shade to warm sun.
LEAF_SHADE, LEAF_SUN = np.array([0.5, 0.68, 0.78]), WHITE


def leaves(colour):
    return Material("Leaves", tuple(colour))


def stone(radius, seed, divisions):
    """A ball with random slices chipped off it, sunk into the ground."""
    dice = random.Random(seed)
    points = geoball(1, divisions=divisions).turn(17, seed * 40, 9).points
    for _ in range(14):
        normal = unit([dice.uniform(-1, 1), dice.uniform(-0.2, 1), dice.uniform(-1, 1)])
        points = points - np.maximum(points @ normal - dice.uniform(0.76, 0.92), 0)[..., None] * normal
    points = np.maximum(points * (1.1, 0.95, 1.1) + (0, 0.5, 0), (-9, 0, -9))
    mesh = Mesh(points * radius).without(DOWN).smooth(18)
    return mesh.paint(ROCK + (lighter(ROCK, 0.4) - ROCK) * mesh.normals[:, :, 1:2].clip(0) ** 2).shade(0.4)


def puff(radius, x, y, z, sides=8):
    return ball(radius, sides, 4, lowest=-45).turn(y=x * 100).move(x, y, z)


def trunk(radius, height):
    return lathe([(radius * 1.5, 0), (radius, height * 0.3), (radius * 0.85, height)], 6, DARK_WOOD)


def tree_round():
    puffs = [puff(0.52, 0, 1.18, 0.08, 10), puff(0.36, -0.36, 0.9, -0.08, 6), puff(0.38, 0.34, 0.92, -0.1, 7)]
    crown = join(puffs).fade(LEAF_SHADE, LEAF_SUN)
    return prop("tree_round", {leaves(lighter(LEAVES, 0.08)): crown, PAINT: trunk(0.12, 0.9)})


def tree_pine():
    def tier(radius, y, height):
        profile = [(radius * 0.86, y - 0.07), (radius, y), (radius * 0.5, y + height * 0.42), (0, y + height)]
        return lathe(profile, 10, crease=80).turn(y=y * 50).fade(LEAF_SUN, mix(LEAF_SHADE, LEAF_SUN, y / 1.8))

    crown = (tier(0.62, 0.42, 0.8) + tier(0.48, 0.85, 0.72) + tier(0.33, 1.27, 0.62)).shade(0.25)
    return prop("tree_pine", {leaves(PINE): crown, PAINT: trunk(0.1, 0.5)})


def bush():
    puffs = [puff(0.3, 0, 0.2, 0.04), puff(0.22, -0.27, 0.14, -0.04, 7), puff(0.2, 0.28, 0.13, -0.05, 7)]
    foliage = join(puffs).fade(LEAF_SHADE, LEAF_SUN)
    spots = ((-0.1, 0.39, -0.15), (0.13, 0.31, -0.21), (-0.31, 0.28, -0.19), (0.32, 0.27, -0.17))
    berries = join(ball(0.042, 4, 2, lighter(RED, 0.1)).move(*spot) for spot in spots)
    return prop("bush", {leaves(LEAVES): foliage, PAINT: berries})


def fence():
    """Its posts stand in from its ends, so that lengths set end to end are evenly spaced."""
    post = block(0.13, 0.48, 0.12, lighter(WOOD, 0.18), 0.035).shade(0.45).move(0.25).paired()
    rails = join(box(1, 0.08, 0.05, WOOD).without(DOWN).move(0, y, 0.03) for y in (0.16, 0.34))
    return prop("fence", post + rails)


def flag():
    foot = lathe([(0.16, 0), (0.12, 0.1), (0, 0.12)], 6, ROCK).faceted()
    model = prop("flag", flags.pole(1.35, 0.032) + foot)
    model.add("Cloth", flags.cloth(0.7, ROYAL), at=(0, 1.06, 0))
    return model.clip("Idle", 1.8, flags.flutter(["Cloth"]))


def tuft_mesh():
    def blade(lean, height):
        return plate([(-0.04, 0), (0.04, 0), (0, height)]).turn(z=lean).move(-lean * 0.0012)

    blades = join(blade(*b) for b in ((-42, 0.19), (-15, 0.27), (14, 0.24), (42, 0.17))).turn(x=18)
    return blades.two_sided().fade(darker(GRASS, 0.4), darker(GRASS, 0.12)).lit_as(UP)


def flowers():
    def bloom(colour, x, y, z):
        petal = plate([(0, 0), (0.04, 0.06), (0.02, 0.095), (-0.02, 0.095), (-0.04, 0.06)], colour)
        head = join(petal.turn(z=72 * i) for i in range(5)) + boss(oval(0.036, 0.036, 6), 0.025, GOLD).move(z=-0.004)
        return head.turn(x=65, z=x * 200).move(x, y, z) + tuft_mesh().scale(0.7).move(x, 0, z - 0.06)

    blooms = [(WHITE, -0.15, 0.15, 0.02), (rgb("#FF9EC4"), 0.13, 0.17, 0.1), (WHITE, 0.05, 0.13, -0.16)]
    return prop("flowers", join(bloom(*b) for b in blooms))


def tent():
    sides = 12
    step = 360 / sides

    def stripe(i):
        colour, arc = (CREAM, ROYAL)[i % 2], ((i - 0.5) * step, (i + 0.5) * step)
        wall = lathe([(0.56, 0), (0.5, 0.52)], 1, colour, arc).shade(0.3)
        return wall + lathe([(0.6, 0.42), (0.6, 0.52), (0.25, 0.78), (0, 1.12)], 1, [GOLD, colour, colour], arc, 35)

    door = plate([(-0.2, 0), (0.2, 0), (0, 0.5)], INK).turn(x=6).move(z=-0.562)
    pennant = plate([(0, 1.16), (0.3, 1.26), (0, 1.36)], RED).two_sided()
    return prop("tent", join(map(stripe, range(sides))) + door + flags.pole(0.35, 0.018).move(y=1.05) + pennant)


def torch():
    post = lathe([(0.12, 0), (0.055, 0.1), (0.045, 0.66)], 6, DARK_WOOD)
    bowl = lathe([(0.05, 0.6), (0.17, 0.72), (0.18, 0.8), (0.14, 0.8), (0, 0.76)], 8, [IRON, IRON, GOLD, INK])
    drop = lathe([(0.05, 0), (0.14, 0.12), (0.1, 0.28), (0, 0.56)], 7)
    fire = drop.fade(rgb("#FF5E24"), rgb("#FFB52E"))
    core = drop.fade(rgb("#FFF7C2"), GOLD).scale(0.62).move(0, 0.07, -0.07)
    model = prop("torch", post + bowl).add("Flame", {FLAME: fire + core}, at=(0, 0.77, 0))

    def flicker(t):
        return {"Flame": Pose(turn=(0, 0, 8 * wave(t, 2)), scale=stretch(0.13 * wave(t, 3) + 0.07 * wave(t, 5, 0.3)))}

    return model.clip("Idle", 1.2, flicker)


def cloud():
    puffs = [puff(0.5, 0, 0.35, 0, 10), puff(0.36, -0.56, 0.25, 0, 7), puff(0.39, 0.55, 0.27, -0.03, 8)]
    return prop("cloud", join(puffs).fade(rgb("#DCE8FF"), WHITE))


def hill():
    profile = [(1, 0), (0.88, 0.17), (0.66, 0.36), (0.36, 0.49), (0, 0.53)]
    return prop("hill", {leaves(GRASS): lathe(profile, 20).fade(mix(LEAF_SHADE, LEAF_SUN, 0.7), LEAF_SUN)})


def models():
    yield from (tree_round(), tree_pine(), bush(), fence(), flag(), flowers(), tent(), torch(), cloud(), hill())
    yield prop("rock", stone(0.28, 5, 2).scale(1.1, 0.85, 0.9) + stone(0.14, 8, 1).move(0.3, 0, -0.14))
    yield prop("tuft", tuft_mesh())
