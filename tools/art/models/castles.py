"""The castles. Each is a list of closed chunks, so the whole and its rubble come from one plan."""

import random
from dataclasses import dataclass
from typing import Optional

import numpy as np

from . import flags
from .mesh import Mesh, join
from .model import PAINT, Material, Model
from .palette import (
    DARK_WOOD, DEEP_GOLD, GOLD, IRON, PURPLE, RED, STONE, WHITE, WOOD, darker, lighter, mix, rgb,
)
from .shapes import (
    BACK, DOWN, UP, arch, block, boss, box, cos, lathe, loft, lying, oval, plate, prism, rectangle,
    star,
)

MASONRY = Material("Stone", tuple(STONE))
COURSE = 0.2
TOWER_SIDES = 12
FLAT_FRONT = (-15, 345)  # an arc that turns a side of a tower, not a corner, to the player
# Stone is tinted by its material, so these are all near white.
WALL, FLOOR, MORTAR = rgb("#FAFAFA"), rgb("#CCCCDE"), rgb("#DBDBE8")
OPENING = rgb("#3A3860")


@dataclass
class Chunk:
    at: tuple
    stone: Optional[Mesh] = None
    paint: Optional[Mesh] = None

    def mirrored(self):
        """The same chunk on the other side. It keeps its meshes, so that both are drawn as one."""
        return Chunk((-self.at[0], *self.at[1:]), self.stone, self.paint)


def brick(width, dice):
    return plate(rectangle(width, COURSE - 0.05), MORTAR * dice.uniform(0.97, 1.07))


def bricks(width, height, seed, share=0.45):
    """Odd stones that stand out from a wall whose foot is centred on the origin."""
    dice = random.Random(seed)
    columns = max(round(width / 0.3), 2)
    pitch = width / columns
    stones = []
    for row in range(int(height / COURSE)):
        for column in range(columns - row % 2):
            if dice.random() < share:
                x = (column + 0.5 + row % 2 / 2) * pitch - width / 2
                stones.append(brick(pitch - 0.05, dice).move(x, (row + 0.5) * COURSE, -0.008))
    return join(stones)


def merlons(length, count, size=0.2):
    xs = np.linspace(size - length, length - size, count) / 2
    return join(block(size, 0.17, 0.15, bevel=0).fade(WALL * 0.9, WHITE).move(x) for x in xs)


def window(width=0.16, height=0.3):
    frame = plate(arch(width + 0.09, height + 0.085, 4), WHITE).move(0, -0.04, -0.012)
    return frame + plate(arch(width, height, 4), OPENING).move(z=-0.022)


def walls(width, height, depth, seed):
    body = box(width, height, depth, WALL).move(y=height / 2)
    return (body + bricks(width, height, seed).move(z=-depth / 2)).shade(0.3)


def parapet(width, depth):
    """A ledge that overhangs the wall below."""
    ledge = block(width, 0.14, depth, WHITE) + box(width, 0.01, depth, FLOOR).without(UP, 100)
    return ledge.shade(0.3)


def decking(width, depth):
    """Warm boards for the archer to stand out against."""
    count = 6
    pitch = width / count
    board = plate(rectangle(pitch - 0.015, depth)).move((pitch - width) / 2, 0, -0.006)
    tones = [lighter(WOOD, 0.25), lighter(WOOD, 0.35)]
    boards = join(board.paint(tones[i % 2]).move(pitch * i) for i in range(count))
    return lying(plate(rectangle(width, depth), DARK_WOOD) + boards).move(y=0.146)


def curtain_wall(width, height, depth, seed):
    count = max(round(width / 0.32), 2)
    teeth = join(
        merlons(width - 0.08, count).move(0, height, side * (depth / 2 - 0.06)) for side in (-1, 1)
    )
    walk = plate(rectangle(width, depth - 0.26), FLOOR).turn(x=90).move(y=height + 0.006)
    return walls(width, height, depth, seed) + teeth + walk


def drum(radius, height, seed, foot=0):
    """A storey of a round tower, laid in courses of uneven stones."""
    dice = random.Random(seed)
    step = 360 / TOWER_SIDES
    profile = [(0, 0), (radius + foot, 0), (radius, 0.2), (radius, height), (0, height)]
    shell = lathe(profile, TOWER_SIDES, WALL, FLAT_FRONT)
    face = -radius * cos(step / 2) - 0.008
    stones = []
    for row in range(1 if foot else 0, int(height / COURSE)):
        for column in range(-3, 4):
            if (row + column) % 2 and dice.random() < 0.7:
                stone = brick(radius * 0.46, dice).move(0, (row + 0.5) * COURSE, face)
                stones.append(stone.turn(y=step * column))
    return join([shell, *stones]).shade(0.3 if foot else 0.05)


def battlement(radius):
    """The crown of a round tower, 0.2 high to its floor."""
    outer, inner = radius + 0.11, radius - 0.05
    profile = [(radius, 0), (outer, 0.09), (outer, 0.24), (inner, 0.24), (0, 0.2)]
    ring = lathe(profile, TOWER_SIDES, [FLOOR, WALL, WHITE, FLOOR * 0.9], FLAT_FRONT, crease=5)
    tooth = block(radius * 0.52, 0.17, 0.15, bevel=0).fade(WALL * 0.9, WHITE)
    return ring + tooth.move(0, 0.23, 0.095 - outer).around(8)


def spire(radius, height):
    """A bell-shaped roof, tiled in rings."""
    tiers = [(1, 0), (0.62, 0.3), (0.32, 0.6), (0, 1)]
    rings = []
    for i, ((r0, y0), (r1, y1)) in enumerate(zip(tiers, tiers[1:])):
        ring = lathe(
            [(radius * (r0 + 0.06 * (i > 0)), height * y0), (radius * r1, height * y1)], TOWER_SIDES
        )
        rings.append(ring.fade(lighter(PURPLE, 0.1 + 0.06 * i), darker(PURPLE, 0.15 - 0.1 * i)))
    underside = [(0, -0.05), (radius + 0.035, -0.05), (radius - 0.015, 0.02)]
    eaves = lathe(underside, TOWER_SIDES, [darker(PURPLE, 0.7), GOLD])
    return join([eaves, *rings])


def hipped_roof(width, depth, height):
    def ring(spread, y):
        x, z = (width - depth) / 2 + depth / 2 * spread, depth / 2 * spread
        return [(-x, y, -z), (x, y, -z), (x, y, z), (-x, y, z)]

    tiers = [(1, 0), (0.62, 0.28), (0.3, 0.6), (0, 1)]
    parts = [box(width + 0.05, 0.06, depth + 0.05, GOLD).move(y=-0.025)]
    for i, ((s0, y0), (s1, y1)) in enumerate(zip(tiers, tiers[1:])):
        tier = loft([ring(s0 + 0.06 * (i > 0), height * y0), ring(s1, height * y1)])
        parts.append(tier.fade(lighter(PURPLE, 0.1 + 0.06 * i), darker(PURPLE, 0.15 - 0.1 * i)))
    return join([*parts, block(width - depth + 0.12, 0.08, 0.09, GOLD, 0.02).move(y=height - 0.06)])


def hanging(width, height):
    """A cloth with the enemy's star, hung from y = 0."""

    def outline(inset):
        x = width / 2 - inset
        return [
            (0, inset * 1.3 - height),
            (x, width * 0.4 - height + inset / 2),
            (x, 0),
            (-x, 0),
            (-x, width * 0.4 - height + inset / 2),
        ]

    emblem = boss(star(width * 0.3, width * 0.14), 0.02, GOLD).move(0, -height * 0.45, -0.012)
    return plate(outline(0), GOLD) + plate(outline(0.03), PURPLE).shade(0.3).move(z=-0.008) + emblem


def archway(width, height):
    """The ring of wedge stones around a gate."""
    radius = width / 2
    wedge = [
        (-0.21 * radius, radius),
        (0.21 * radius, radius),
        (0.21 * (radius + 0.15), radius + 0.14),
        (-0.21 * (radius + 0.15), radius + 0.14),
    ]
    stone = prism(wedge, 0.14, WHITE).without(BACK).without(DOWN)
    ring = join(stone.turn(z=angle) for angle in np.linspace(-77, 77, 7)).move(y=height - radius)
    jamb = block(0.15, height - radius - 0.01, 0.14, WHITE, 0).shade(0.3)
    return ring + jamb.move(radius + 0.07).paired()


def doors(width, height):
    radius = width / 2
    edges = np.linspace(-radius, radius, 7)

    def top(x):
        return (x, height - radius + max(radius**2 - x**2, 0) ** 0.5)

    planks = join(
        plate(
            [(a + 0.007, 0), (b - 0.007, 0), top(b - 0.007), top(a + 0.007)],
            mix(WOOD, DARK_WOOD, 0.3 * (i % 2)),
        )
        for i, (a, b) in enumerate(zip(edges, edges[1:]))
    )
    straps = join(
        plate(rectangle(width, 0.06), IRON).move(0, height * y, -0.02) for y in (0.18, 0.62)
    )
    knobs = boss(oval(0.05, 0.06, 6), 0.04, GOLD).move(0.075, height * 0.4, -0.02).paired()
    return (
        plate(arch(width, height), darker(DARK_WOOD, 0.7)) + planks.move(z=-0.01) + straps + knobs
    )


def gatehouse(width, height, depth, z):
    """Its floor is 0.15 above its height. The front is left low so that the archer shows."""
    gate = (width * 0.56, height * 0.72)
    front = -depth / 2
    stone = walls(width, height, depth, seed=3) + archway(*gate).move(z=front)
    teeth = block(0.24, 0.22, 0.22).move(width / 2 - 0.04, 0.13)
    teeth = join(teeth.move(z=side * (depth / 2 - 0.04)) for side in (-1, 1)).paired()
    low_teeth = merlons(width * 0.5, 2, 0.22).scale(1, 0.7, 1).move(0, 0.13, front + 0.02)
    return [
        Chunk((0, 0, z), stone, doors(*gate).move(z=front - 0.02)),
        Chunk(
            (0, height, z),
            parapet(width + 0.16, depth + 0.12) + teeth + low_teeth,
            decking(width - 0.1, depth - 0.14),
        ),
    ]


def keep(width, height, depth, z, roof_height):
    lower = height * 0.55
    windows = join(
        window().move(x * width, (height - lower) * 0.36, -depth / 2) for x in (-0.3, 0.3)
    )
    return [
        Chunk((0, 0, z), walls(width, lower, depth, seed=5)),
        Chunk((0, lower, z), walls(width, height - lower, depth, seed=8) + windows),
        Chunk((0, height + 0.05, z), paint=hipped_roof(width + 0.02, depth + 0.16, roof_height)),
    ]


def tower(x, z, radius, height, roof_height):
    """A foot, an upper storey with battlements, and a roof set inside them."""
    lower = height / 2
    slit = window(0.15, 0.28).move(0, lower * 0.22, -radius * cos(15))
    lookout = lathe([(radius * 0.6, 0.2), (radius * 0.6, 0.38), (0, 0.38)], 6, OPENING)
    upper = drum(radius, lower, seed=2) + slit + (battlement(radius) + lookout).move(y=lower - 0.04)
    return [
        Chunk((x, 0, z), drum(radius, lower, seed=1, foot=0.08)),
        Chunk((x, lower, z), upper),
        Chunk((x, height + 0.38, z), paint=spire(radius * 0.86, roof_height)),
    ]


def turret(x, z, radius, height, roof_height):
    slit = window(0.12, 0.24).move(0, height - 0.55, -radius * cos(15))
    shaft = lathe(
        [(0, 0), (radius, 0), (radius, height), (0, height)], TOWER_SIDES, WALL, FLAT_FRONT
    )
    return [
        Chunk((x, 0, z), shaft.shade(0.45) + slit),
        Chunk((x, height + 0.05, z), paint=spire(radius + 0.07, roof_height - 0.05)),
    ]


def wing(x, z, width, height, depth):
    cloth = hanging(0.4, height * 0.78).move(0, height - 0.04, -depth / 2 - 0.025)
    return [Chunk((x, 0, z), curtain_wall(width, height, depth, seed=4), cloth)]


def both_sides(chunks):
    return chunks + [chunk.mirrored() for chunk in chunks]


def standing(name, chunks, flag_feet, archer, banner):
    stone = join(chunk.stone.move(*chunk.at) for chunk in chunks if chunk.stone).without(DOWN)
    paint = join(chunk.paint.move(*chunk.at) for chunk in chunks if chunk.paint).without(DOWN)
    poles = join(flags.pole(0.52).move(*foot) for foot in flag_feet)
    model = Model(name).add("Walls", {MASONRY: stone, PAINT: paint + poles})
    names = [f"Flag{i}" for i in range(len(flag_feet))]
    for flag, (x, y, z) in zip(names, flag_feet):
        # Each flies outward, where it shows against the grass and not against a roof.
        model.add(flag, flags.cloth(0.5), at=(x, y + 0.33, z), turn=(flags.LIFT, 0, 180 * (x < 0)))
    model.add("Archer", at=archer).add("Banner", at=banner)
    return model.clip("Idle", 1.8, flags.flutter(names))


def in_pieces(name, chunks):
    model = Model(f"{name}_pieces")
    for i, chunk in enumerate(chunks):
        surfaces = {m: mesh for m, mesh in ((MASONRY, chunk.stone), (PAINT, chunk.paint)) if mesh}
        centre = np.mean(join(surfaces.values()).bounds(), axis=0)
        centred = {material: mesh.move(*-centre) for material, mesh in surfaces.items()}
        model.add(f"Piece{i}", centred, at=tuple(centre + chunk.at))
    return model


def castle():
    side = tower(1.68, -0.4, 0.44, 1.2, 0.8) + wing(0.92, -0.45, 0.64, 0.88, 0.5)
    side += turret(1.12, 0.6, 0.29, 1.6, 0.8)
    chunks = gatehouse(1.2, 1.12, 0.8, -0.55) + keep(1.68, 1.85, 0.8, 0.5, 0.75) + both_sides(side)
    flag_feet = [(x, 2.24, -0.4) for x in (-1.68, 1.68)]
    yield standing("castle", chunks, flag_feet, archer=(0, 1.27, -0.58), banner=(0, 2.95, 0.6))
    yield in_pieces("castle", chunks)


def horned_crown():
    """The boss's emblem, for the ridge of his keep."""
    outline = [
        (0, 0),
        (0.3, 0),
        (0.42, 0.42),
        (0.18, 0.24),
        (0, 0.52),
        (-0.18, 0.24),
        (-0.42, 0.42),
        (-0.3, 0),
    ]
    ruby = boss(oval(0.08, 0.1, 4), 0.05, RED).move(0, 0.15, -0.05)
    return prism(outline, 0.1).fade(DEEP_GOLD, lighter(GOLD, 0.3)) + ruby


def boss_castle():
    side = tower(2.08, -0.48, 0.53, 1.45, 0.85) + wing(1.15, -0.52, 0.8, 1.0, 0.56)
    side += turret(1.4, 0.68, 0.37, 2.0, 0.85)
    hall = keep(2.1, 2.2, 0.95, 0.58, 0.9)
    hall[-1].paint += horned_crown().turn(x=25).move(0, 0.18, -0.52)
    chunks = gatehouse(1.5, 1.35, 0.95, -0.6) + hall + both_sides(side)
    flag_feet = [
        (x * s, y, z) for x, y, z in ((2.08, 2.56, -0.48), (1.4, 2.76, 0.68)) for s in (-1, 1)
    ]
    yield standing("castle_boss", chunks, flag_feet, archer=(0, 1.5, -0.65), banner=(0, 3.5, 0.7))
    yield in_pieces("castle_boss", chunks)


def models():
    yield from castle()
    yield from boss_castle()
