"""The board and what stands on it besides troops, and the plain shapes that the game tints."""

import random

import numpy as np

from .mesh import Mesh, join
from .model import Material, Model, Pose, prop, wave
from .palette import (
    BLUE, CREAM, GATE_ADD, GATE_HIDDEN, GATE_MULTIPLY, GATE_SUBTRACT, GREEN, ORANGE, RED, ROCK, SLAB,
    WHITE, darker, lighter, mix, rgb,
)
from .scenery import stone
from .shapes import (
    BACK, DOWN, block, boss, box, cos, geoball, lathe, loft, lozenge, lying, oval, plate, rectangle,
    sin, star,
)

TILE = Material("Tile")
RIM = Material("Slab", tuple(SLAB))

GATE_LEAN = 36
# Distance outward from the tiles, height and brightness of each edge of the rim's moulding.
RIM_SECTION = [
    (0.3, -0.4, 0.62), (0.26, -0.13, 0.7), (0.3, -0.11, 0.84), (0.3, -0.02, 0.92),
    (0.25, 0.03, 1), (0.05, 0.03, 1), (0.015, 0, 0.88), (0, -0.12, 0.6),
]  # fmt: skip


def gate(name, colour, keystone):
    radius, spring, half = 0.365, 0.5, 0.075
    path = [(-radius, -0.06, 180), *((radius * cos(a), spring + radius * sin(a), a) for a in np.linspace(180, 0, 9)), (radius, -0.06, 0)]
    section = [(-half, 0.03), (-half * 0.55, -0.075), (half * 0.55, -0.075), (half * 1.1, -0.02), (half, 0.09)]
    rows = [[(x + out * cos(a), y + out * sin(a), z) for x, y, a in path] for out, z in section]
    bands = [darker(colour, 0.2), lighter(colour, 0.4), lighter(colour, 0.15), colour]
    frame = loft(rows, bands, closed=False).smooth(70).shade(0.2)
    curtain = plate([(x, y) for x, y, _ in path[::-1]]).fade(colour, darker(colour, 0.42)).move(z=0.02)
    leaning = frame + curtain.two_sided() + keystone.move(0, spring + radius + 0.02, -0.07)
    feet = block(0.22, 0.13, 0.28, CREAM, 0.04).shade(0.45).move(0.352, 0, -0.25).paired()
    model = prop(name, leaning.turn(x=GATE_LEAN).move(0, 0.06, -0.26) + feet)
    return model.add("Label", at=(0, 0.58, -0.16))


def gates():
    yield gate("gate_add", GATE_ADD, lozenge(oval(0.1, 0.1, 6), 0.06, CREAM))
    yield gate("gate_multiply", GATE_MULTIPLY, lozenge(star(0.155, 0.08), 0.07, CREAM))
    spike = lozenge([(0, 0.17), (-0.07, 0), (0, -0.05), (0.07, 0)], 0.06, CREAM).move(y=0.385)
    spikes = join(spike.turn(z=angle) for angle in (-42, 0, 42)).move(y=-0.385)
    yield gate("gate_subtract", GATE_SUBTRACT, spikes)
    yield gate("gate_hidden", GATE_HIDDEN, lozenge(oval(0.1, 0.11, 4), 0.06, lighter(GATE_HIDDEN, 0.7)))


def gem():
    hues = [RED, ORANGE, GATE_MULTIPLY, GREEN, GATE_ADD, BLUE, rgb("#9A5CF0"), rgb("#FF6BB5")]

    def corner(radius, y, step):
        return (radius * sin(45 * step), y, -radius * cos(45 * step))

    facets = []
    for i, hue in enumerate(hues):
        left, right = corner(0.37, 0.08, i), corner(0.37, 0.08, i + 1)
        top, next_top = corner(0.21, 0.25, i + 0.5), corner(0.21, 0.25, i + 1.5)
        between = mix(hue, hues[(i + 1) % 8], 0.5)
        facets += [
            Mesh([(0, -0.36, 0), left, right], None, [lighter(hue, 0.3), hue, hue]),
            Mesh([left, top, right], None, lighter(hue, 0.08)),
            Mesh([right, top, next_top], None, lighter(between, 0.38)),
            Mesh([top, (0, 0.26, 0), next_top], None, [lighter(between, 0.6), WHITE, lighter(between, 0.6)]),
        ]
    model = Model("gem").add("Hover", at=(0, 0.42, -0.12), turn=(34, 0, 0)).add("Gem", join(facets), "Hover")
    return model.clip("Idle", 4, lambda t: {"Hover": Pose(move=(0, 0.05 * wave(t, 2), 0)), "Gem": Pose(turn=(0, 360 * t, 0))})


def boulder():
    pebbles = stone(0.15, 3, 1).move(0.31, 0, -0.28) + stone(0.11, 6, 1).move(-0.33, 0, -0.3)
    return prop("boulder", stone(0.44, 11, 2).scale(1, 1.12, 0.92).move(z=0.02) + pebbles)


def tile():
    def ring(half, cut, y):
        corners = [(-half + cut, -half), (half - cut, -half), (half, -half + cut), (half, half - cut)]
        return [(x * s, y, z * s) for s in (1, -1) for x, z in corners]

    top, edge = ring(0.445, 0.045, 0), ring(0.48, 0.06, -0.04)
    face = lying(plate([(x, z) for x, _, z in top]))
    bevel = loft([edge, top]).smooth().fade(WHITE * 0.9, WHITE)
    # The camera never sees the far side or the flanks below the bevel.
    near = [edge[i] for i in (7, 0, 1, 2)]
    skirt = loft([[(x, -0.12, z) for x, _, z in near], near], closed=False).fade(WHITE * 0.7, WHITE * 0.88)
    return prop("tile", {TILE: face + bevel + skirt})


def moulding(row_at):
    """Sweeps the rim's section; row_at(outward, y) gives the points of one of its edges."""
    strips = []
    for (out0, y0, low), (out1, y1, high) in zip(RIM_SECTION, RIM_SECTION[1:]):
        strip = loft([row_at(out0, y0), row_at(out1, y1)], closed=False).smooth()
        shades = (low, high) if y0 < y1 else (high, low)
        strips.append(strip.fade(WHITE * shades[0], WHITE * shades[1]))
    return join(strips)


def slab():
    yield prop("slab_edge", {RIM: moulding(lambda out, y: [(-0.5, y, -out), (0.5, y, -out)])})
    angles = np.linspace(90, 0, 5)
    bend = moulding(lambda out, y: [(-out * sin(a), y, -out * cos(a)) for a in angles])
    yield prop("slab_corner", {RIM: bend})


def plain_shapes():
    dice = random.Random(4)
    lobes = [(count, dice.uniform(0, 360), depth) for count, depth in ((2, 0.05), (3, 0.04), (5, 0.022))]
    reach = [0.47 + sum(d * sin(n * a + phase) for n, phase, d in lobes) for a in np.arange(28) * 360 / 28]
    yield prop("patch", lying(boss(np.multiply(oval(1, 1, 28), np.c_[reach]), 0)))
    yield prop("disc", lying(plate(oval(0.5, 0.5, 32))))
    yield prop("quad", lying(plate(rectangle(1, 1))))
    yield prop("cube", box(1, 1, 1))
    yield prop("sphere", geoball(0.5, divisions=3))


def models():
    yield from gates()
    yield gem()
    yield boulder()
    yield tile()
    yield from slab()
    yield from plain_shapes()
