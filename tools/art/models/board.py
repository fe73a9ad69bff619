"""The board and what stands on it besides troops, and the plain shapes that the game tints."""

import random

import numpy as np

from .mesh import Mesh, join
from .model import Material, Model, Pose, prop, wave
from .palette import (
    BLUE, CREAM, GATE_ADD, GATE_HIDDEN, GATE_MULTIPLY, GATE_SUBTRACT, GREEN, INK, ORANGE, RED, SLAB,
    WHITE, darker, lighter, mix, rgb,
)
from .scenery import stone
from .shapes import (
    block, boss, box, cos, geoball, lathe, loft, lozenge, lying, oval, plate, rectangle, sin, star,
)

TILE = Material("Tile")
RIM = Material("Slab", tuple(SLAB))
FACETS = Material("Facets", unlit=True)

GATE_LEAN = 36
# Distance outward from the tiles, height and brightness of each edge of the rim's moulding.
RIM_SECTION = [
    (0.3, -0.4, 0.62), (0.26, -0.13, 0.7), (0.3, -0.11, 0.84), (0.3, -0.02, 0.92),
    (0.25, 0.03, 1), (0.05, 0.03, 1), (0.015, 0, 0.88), (0, -0.12, 0.6),
]  # fmt: skip


def gate(name, colour, depth, keystone):
    """An arch that leans back to face the camera; its curtain deepens to set off the label."""
    radius, spring = 0.37, 0.42
    head = [(radius * cos(a), spring + radius * sin(a), a) for a in np.linspace(180, 0, 11)]
    path = [(-radius, -0.04, 180), *head, (radius, -0.04, 0)]
    section = [(-0.065, 0.03), (-0.04, -0.07), (0.04, -0.07), (0.08, -0.01), (0.07, 0.1)]
    rows = [[(x + out * cos(a), y + out * sin(a), z) for x, y, a in path] for out, z in section]
    bands = [darker(depth, 0.2), lighter(colour, 0.22), colour, depth]
    frame = loft(rows, bands, closed=False).smooth(70)
    curtain = plate([(x, y) for x, y, _ in path[::-1]]).fade(mix(colour, depth, 0.3), depth)
    leaning = (
        frame + curtain.move(z=0.02).two_sided() + keystone.move(0, spring + radius + 0.02, -0.07)
    )
    feet = block(0.21, 0.17, 0.24, bevel=0.04).fade(depth, colour).move(0.362, 0, -0.33).paired()
    model = prop(name, leaning.turn(x=GATE_LEAN).move(0, 0.06, -0.31) + feet)
    return model.add("Label", at=(0, 0.56, -0.23))


def gates():
    yield gate("gate_add", GATE_ADD, rgb("#0F8FB0"), lozenge(oval(0.1, 0.1, 6), 0.06, CREAM))
    yield gate(
        "gate_multiply", GATE_MULTIPLY, rgb("#E89C0C"), lozenge(star(0.14, 0.075), 0.06, WHITE)
    )
    spike = lozenge([(0, 0.15), (-0.07, 0), (0, -0.05), (0.07, 0)], 0.06, CREAM).move(y=0.39)
    spikes = join(spike.turn(z=angle) for angle in (-42, 0, 42)).move(y=-0.39)
    yield gate("gate_subtract", GATE_SUBTRACT, rgb("#80163F"), spikes)
    yield gate(
        "gate_hidden",
        GATE_HIDDEN,
        rgb("#8445C4"),
        lozenge(oval(0.1, 0.11, 4), 0.06, lighter(GATE_HIDDEN, 0.7)),
    )


def gem():
    hues = [RED, ORANGE, GATE_MULTIPLY, GREEN, GATE_ADD, BLUE, rgb("#9A5CF0"), rgb("#FF6BB5")]

    def corner(radius, y, step):
        return (radius * sin(45 * step), y, -radius * cos(45 * step))

    facets = []
    for i, hue in enumerate(hues):
        left, right = corner(0.39, 0.06, i), corner(0.39, 0.06, i + 1)
        top, next_top = corner(0.22, 0.23, i + 0.5), corner(0.22, 0.23, i + 1.5)
        between = mix(hue, hues[(i + 1) % 8], 0.5)
        facets += [
            Mesh([(0, -0.42, 0), left, right], None, darker(hues[(i + 3) % 8], 0.15)),
            Mesh([left, top, right], None, hue),
            Mesh([right, top, next_top], None, lighter(between, 0.3)),
            Mesh([top, (0, 0.24, 0), next_top], None, lighter(between, 0.8 - 0.45 * (i % 2))),
        ]
    jewel = join(facets).scale(1.02, 1.1, 1.02)
    # A larger copy, inside out, shows as a dark edge that sets the gem off against the pale tiles.
    edge = jewel.scale(1.1, 1.16, 1.1).paint(INK).flipped()
    model = (
        Model("gem")
        .add("Hover", at=(0, 0.52, -0.2), turn=(32, 0, 0))
        .add("Gem", {FACETS: jewel + edge}, "Hover")
    )
    return model.clip("Idle", 4, hovering)


def hovering(t):
    return {"Hover": Pose(move=(0, 0.05 * wave(t, 2), 0)), "Gem": Pose(turn=(0, 360 * t, 0))}


def boulder():
    pebble = stone(0.2, 3).move(0.25, 0, -0.22)
    return prop("boulder", stone(0.43, 11).scale(1, 1.05, 0.86).move(-0.03) + pebble)


def tile():
    def ring(half, cut, y):
        corners = [
            (-half + cut, -half),
            (half - cut, -half),
            (half, -half + cut),
            (half, half - cut),
        ]
        return [(x * s, y, z * s) for s in (1, -1) for x, z in corners]

    top, edge = ring(0.445, 0.045, 0), ring(0.48, 0.06, -0.04)
    face = lying(plate([(x, z) for x, _, z in top]))
    bevel = loft([edge, top]).smooth().fade(WHITE * 0.9, WHITE)
    # The camera never sees the far side or the flanks below the bevel.
    near = [edge[i] for i in (7, 0, 1, 2)]
    skirt = loft([[(x, -0.12, z) for x, _, z in near], near], closed=False).fade(
        WHITE * 0.7, WHITE * 0.88
    )
    return prop("tile", {TILE: face + bevel + skirt})


def slab():
    rings = [[(-0.5, y, -out), (0.5, y, -out)] for out, y, _ in RIM_SECTION]
    shades = [WHITE * brightness for _, _, brightness in RIM_SECTION]
    strips = []
    for i in range(len(rings) - 1):
        rises = RIM_SECTION[i][1] < RIM_SECTION[i + 1][1]
        low, high = shades[i : i + 2] if rises else (shades[i + 1], shades[i])
        strips.append(loft(rings[i : i + 2], closed=False).fade(low, high))
    yield prop("slab_edge", {RIM: join(strips)})

    post = block(0.36, 0.5, 0.36, bevel=0.045).fade(WHITE * 0.58, WHITE * 0.88).move(y=-0.4)
    stud = lathe([(0.15, 0.1), (0.1, 0.15), (0, 0.165)], 4, arc=(45, 405)).faceted()
    yield prop("slab_corner", {RIM: (post + stud).move(-0.16, 0, -0.16)})


def plain_shapes():
    dice = random.Random(4)
    lobes = [
        (count, dice.uniform(0, 360), depth) for count, depth in ((2, 0.05), (3, 0.04), (5, 0.022))
    ]
    reach = [
        0.47 + sum(d * sin(n * a + phase) for n, phase, d in lobes)
        for a in np.arange(28) * 360 / 28
    ]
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
