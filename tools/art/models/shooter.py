"""The shooting gallery. The game tints each target at random, so its trim carries the look."""

from .mesh import join
from .model import PAINT, Material, prop
from .palette import (
    CREAM, DARK_WOOD, DEEP_GOLD, GOLD, INK, IRON, RED, ROYAL, STEEL, WHITE, WOOD, darker, lighter,
    mix, rgb,
)
from .shapes import (
    ball, block, box, facing_player, geoball, lathe, loft, lozenge, lying, plate, rectangle, tube,
)

TINT = Material("Tint")


def bullseye(radius, sides=14):
    profile = [(1, -0.25), (1, 0.08), (0.68, 0.1), (0.36, 0.12), (0, 0.14)]
    return facing_player(lathe(profile, sides, [DEEP_GOLD, RED, CREAM, RED])).scale(radius)


def target(name, tint, paint):
    return prop(name, {TINT: tint, PAINT: paint})


def on_every_side(panel):
    return panel.around(4) + panel.turn(x=90) + panel.turn(x=-90)


def crate():
    planks = join(
        plate(rectangle(0.86, 0.2), WHITE * (1 - 0.08 * (i % 2))).move(0, 0.215 * (i - 1.5), -0.465)
        for i in range(4)
    )
    tint = box(0.91, 0.91, 0.91, WHITE * 0.6) + on_every_side(planks)
    beam = box(0.76, 0.12, 0.12, CREAM).without((1, 0, 0)).without((-1, 0, 0))
    level = join(beam.move(0, y, -0.43).around(4) for y in (-0.43, 0.43))
    frame = level + beam.turn(z=90).move(0.43, 0, -0.43).around(4)
    corners = join(
        box(0.18, 0.18, 0.18, GOLD).move(0.41, y, -0.41).around(4) for y in (-0.41, 0.41)
    )
    paint = (frame + corners).shade(0.15) + bullseye(0.27).move(z=-0.48)
    return target("target_crate", tint.move(y=0.5), paint.move(y=0.5))


def barrel():
    sides = 12
    step = 360 / sides
    profile = [(0.35, 0), (0.425, 0.3), (0.445, 0.6), (0.425, 0.9), (0.35, 1.2)]
    staves = join(
        lathe(profile, 1, WHITE * (1 - 0.12 * (i % 2)), (i * step, (i + 1) * step))
        for i in range(sides)
    )
    ends = lathe(
        [(0.35, 1.2), (0.31, 1.2), (0.3, 1.15), (0, 1.15)],
        sides,
        [WHITE, WHITE * 0.6, WHITE * 0.85],
    )
    bottom = lathe([(0, 0), (0.35, 0)], sides, WHITE * 0.8)
    hoop = lathe([(0.395, 0.12), (0.432, 0.24), (0.4, 0.255)], sides, GOLD)
    hoops = hoop + lathe([(0.432, 0.96), (0.395, 1.08), (0.37, 1.09)], sides, GOLD)
    return target(
        "target_barrel",
        staves.shade(0.2) + ends + bottom,
        hoops + bullseye(0.26).move(0, 0.6, -0.44),
    )


def dummy():
    torso = (
        lathe([(0, 0.28), (0.3, 0.3), (0.33, 0.75), (0.14, 0.96)], 8).scale(1, 1, 0.62).shade(0.25)
    )
    plume = lozenge([(0, 1.41), (-0.1, 1.35), (0, 1.22), (0.1, 1.35)], 0.12, centre=(0, 1.33))
    sleeves = tube([(-0.33, 0.78), (0.33, 0.78)], 0.075, 6)
    helmet = lathe(
        [(0.17, 0.92), (0.22, 1.0), (0.21, 1.16), (0.13, 1.27), (0, 1.3)],
        10,
        [GOLD, STEEL, STEEL, STEEL],
    )
    visor = lathe([(0.226, 1.06), (0.222, 1.125)], 4, INK, (-72, 72))
    fists = ball(0.105, 7, 4, CREAM).move(0.35, 0.78).paired()
    foot = block(0.7, 0.1, 0.48, WOOD) + lying(plate(rectangle(0.7, 0.48), DARK_WOOD)).flipped()
    post = lathe([(0.07, 0.1), (0.07, 0.32)], 6, DARK_WOOD)
    paint = helmet + visor + fists + foot + post + bullseye(0.25).move(0, 0.59, -0.21)
    return target("target_dummy", torso + plume + sleeves, paint)


def turret():
    spots = ((-0.24, 0.28), (0.27, 0.36), (-0.27, 1.0), (0.22, 1.02))
    stones = join(plate(rectangle(0.24, 0.11), WHITE * 0.82).move(x, y, -0.428) for x, y in spots)
    tint = box(0.84, 1.2, 0.84).move(y=0.6).shade(0.2) + stones.around(4)
    teeth = (
        block(0.24, 0.2, 0.24, CREAM).move(0.38, 1.3, -0.38)
        + block(0.22, 0.2, 0.16, CREAM, 0).move(0, 1.3, -0.42)
    ).around(4)
    crown = box(1, 0.18, 1, CREAM).move(y=1.21).shade(0.2) + box(0.92, 0.06, 0.92, GOLD).move(
        y=1.09
    )
    foot = box(1, 0.16, 1, CREAM).move(y=0.08).shade(0.25)
    return target("target_tower", tint, teeth + crown + foot + bullseye(0.28).move(0, 0.65, -0.44))


def stand():
    """Its details run from side to side, so it can be stretched to any width."""
    boards = join(
        block(1, 0.12, 0.25, lighter(WOOD, 0.12 + 0.1 * (i % 2)), 0.012).move(
            0, 0.88, 0.25 * (i - 1.5)
        )
        for i in range(4)
    )
    courses = join(
        block(0.94, 0.19, 0.9, mix(WOOD, DARK_WOOD, 0.35 + 0.25 * (i % 2)), 0.012).move(
            y=0.1 + 0.195 * i
        )
        for i in range(4)
    )
    return prop("stand", boards + courses + block(0.98, 0.11, 0.98, DARK_WOOD, 0.015))


def plank():
    """A unit beam along x, with iron at its ends, to be stretched long and thin."""
    boards = join(
        box(0.98, 1, 0.49, lighter(WOOD, 0.2 + 0.12 * i), 0.02).move(z=0.5 * i - 0.25) for i in (0, 1)
    )
    return prop("plank", boards + box(0.04, 1.08, 1.02, IRON).move(0.44).paired())


def sky(name, colours):
    """A unit backdrop that stands on y = 0 and runs through the colours from the horizon up."""
    heights = (0, 0.16, 0.4, 1)
    bands = join(
        loft([[(-0.5, y, 0), (0.5, y, 0)] for y in heights[i : i + 2]], closed=False).fade(
            rgb(colours[i]), rgb(colours[i + 1])
        )
        for i in range(3)
    )
    return prop(name, {Material("Sky", unlit=True): bands})


def cannon():
    """The barrel's axis is 0.55 above the ground, and its mouth is at z = 1."""
    cascabel = lathe([(0, -0.78), (0.09, -0.74), (0.1, -0.66), (0.06, -0.6)], 10, GOLD)
    chase = [(0.06, -0.6), (0.24, -0.52), (0.34, -0.34), (0.35, -0.15), (0.26, 0.8)]
    mouth = [(0.26, 0.8), (0.33, 0.85), (0.33, 0.96), (0.28, 1.0), (0.2, 1.0), (0, 0.7)]
    hoops = join(
        lathe([(r - 0.04, y - 0.06), (r, y - 0.05), (r, y + 0.05), (r - 0.05, y + 0.06)], 16, GOLD)
        for r, y in ((0.385, -0.14), (0.325, 0.46))
    )
    gun = cascabel + lathe(chase, 16, ROYAL) + hoops + lathe(mouth, 16, [GOLD] * 4 + [INK])
    tyre = [(0, -0.07), (0.33, -0.07), (0.38, -0.05), (0.38, 0.05), (0.33, 0.07), (0.28, 0.04)]
    hub = [(0.28, 0.04), (0.1, 0.04), (0.08, 0.11), (0, 0.13)]
    wheel = lathe(tyre, 14, [WOOD, WOOD, IRON, WOOD, WOOD], crease=30)
    wheel += lathe(hub, 14, [DARK_WOOD, GOLD, GOLD], crease=30)
    carriage = box(0.8, 0.26, 1.0, WOOD, 0.04).shade(0.4).move(0, 0.27, -0.12)
    return prop(
        "cannon", lying(gun).move(y=0.55) + wheel.turn(z=-90).move(0.5, 0.38).paired() + carriage
    )


def models():
    yield from (crate(), barrel(), dummy(), turret(), stand(), plank(), cannon())
    yield sky("sky_day", ("#E4F7FF", "#A5DFFF", "#5DB8F8", "#3F97F0"))
    yield sky("sky_dusk", ("#FFC98A", "#F58E9B", "#7A56B8", "#35307A"))
    yield prop("cannonball", geoball(0.5, divisions=3).fade(darker(IRON, 0.5), lighter(IRON, 0.15)))
