"""The four colours of the player's army: a squad for the board and a soldier for the crowd."""

import numpy as np

from . import figures
from .figures import dome, shaft, worn
from .model import Model, Pose, eased, hop, stretch
from .palette import (
    BLUE, CREAM, GOLD, GREEN, HAIR, LEATHER, ORANGE, RED, SKIN, STEEL, WOOD, darker, lighter,
)
from .shapes import boss, box, cos, facing_player, lathe, loft, lozenge, oval, sin, tube

HEAD_SCALE = (0.27, 0.245, 0.245)
CROWD_SIZE = 0.6


def crested_helmet(fine):
    """The crest runs from ear to ear: from the front, one that ran back would be a mere line."""
    angles = np.linspace(-60, 60, 11 if fine else 5)

    def row(reaches, z):
        corners = zip(angles, np.resize(reaches, len(angles)))
        return [(0.88 * r * sin(a), r * cos(a), z) for a, r in corners]

    rim = row((1.46, 1.62), -0.16)
    front = loft([row(0.85, -0.4), rim], closed=False).smooth()
    back = loft([rim, row(0.85, 0.2)], closed=False).smooth()
    crest = front.paint(darker(RED, 0.35)) + back.paint(darker(RED, 0.7))
    socket = loft([row(0.9, -0.5)[::2], row(1.2, -0.36)[::2]], GOLD, closed=False).smooth()
    return dome(RED, darker(RED, 0.5), fine, GOLD) + worn(crest + socket if fine else crest)


def hood(fine):
    """Lathed about the line of sight, then drawn up to a floppy point."""
    if fine:
        profile = [(0, -1.1), (0.9, -0.7), (1.17, 0.05), (1.02, 0.62), (0.8, 0.7)]
        colours = [GREEN, GREEN, GREEN, lighter(GREEN, 0.55)]
        tip = tube([(0, 0.55), (0.05, 1.14), (0.34, 1.42), (0.86, 1.36)], [0.8, 0.42, 0.22, 0], 6)
    else:
        profile, colours = [(0, -1.15), (0.95, -0.65), (1.18, 0.15), (0.86, 0.66)], GREEN
        tip = tube([(0, 0.55), (0.08, 1.2), (0.7, 1.6)], [0.8, 0.38, 0], 5)
    cowl = facing_player(lathe(profile, 12 if fine else 9, colours, crease=80)).scale(1.04, 1, 1)
    # From behind, as a charge is seen, the collar and the feather tell a hood from a bush.
    # A squad's collar is not cream, which is the colour of the tiles that it runs over.
    collar_top, collar = (0.6, WOOD) if fine else (0, CREAM)
    cowl = cowl.shade(0.35).paint_where(lambda x, y, z: z > 0 and y < collar_top, collar)
    quill = tube([(-0.5, 0.7), (-0.82, 1.15), (-0.95, 1.7)], [0.1, 0.26, 0], 4 if fine else 3)
    feather = quill.fade(GOLD, CREAM).move(z=0.1)
    peak = tip.fade(darker(GREEN), lighter(GREEN, 0.55)).turn(x=8)
    return cowl.turn(x=-9) + peak + feather


def horned_helmet(fine):
    """The horns are tipped with a dark blue, or they would be lost against the pale tiles."""
    ivory, dark = lighter(BLUE, 0.85), darker(BLUE, 0.55)
    if fine:
        path = [(0.8, 0.38), (1.22, 0.52), (1.42, 0.88), (1.28, 1.38)]
        horn = tube(path, [0.32, 0.29, 0.21, 0], 4, [ivory, ivory, dark])
    else:
        horn = tube([(0.75, 0.4), (1.3, 0.75), (1.3, 1.45)], [0.32, 0.25, 0], 3, ivory)
    return dome(BLUE, dark, fine, CREAM) + worn(horn.paired().turn(x=-8))


def brimmed_helmet(fine):
    light = lighter(ORANGE, 0.16)
    if fine:
        profile = [(1.46, -0.08), (0.96, 0.2), (0.92, 0.42), (0.62, 0.88), (0, 1.04)]
        hat = lathe(profile, 12, [ORANGE, LEATHER, ORANGE, light], crease=50)
        hat = hat.paint_where(lambda x, y, z: z > 0.2 and 0.42 < y < 0.88, LEATHER)
    else:
        hat = lathe(
            [(1.45, 0), (0.98, 0.2), (0.86, 0.6), (0, 1.1)], 10, [ORANGE, LEATHER, light]
        )
    hair = lathe([(0.96, -0.62), (1.08, 0.08)], 8 if fine else 4, HAIR, arc=(58, 302))
    return worn(hat.turn(x=-2).move(y=0.03) + hair)


def spear():
    return shaft(-0.18, 0.32) + figures.blade(0.28, 0.07).move(y=0.29)


def axe():
    edge = [(0.05, 0.04), (-0.1, 0.14), (-0.15, 0.06), (-0.15, -0.06), (-0.1, -0.14), (0.05, -0.04)]
    head = lozenge(edge, 0.05).lit_as((0, 0.6, -1)).fade(lighter(STEEL, 0.8), darker(STEEL, 0.5), 0)
    return shaft(-0.1, 0.36) + head.move(y=0.26)


def hammer():
    return shaft(-0.1, 0.24) + box(0.22, 0.14, 0.14, STEEL).shade(0.6).turn(y=20).move(y=0.27)


KINDS = {
    "red": (RED, crested_helmet, figures.sword),
    "green": (GREEN, hood, spear),
    "blue": (BLUE, horned_helmet, axe),
    "orange": (ORANGE, brimmed_helmet, hammer),
}


def in_right_hand(mesh):
    return mesh.turn(x=16, z=9).move(-0.3, 0.26, -0.18)


def squad(name, colour, helmet, weapon):
    head = (figures.face() + helmet(True)).scale(*HEAD_SCALE)
    arm = figures.arm(colour).turn(y=35).move(0.29, 0.26, -0.17).scale(-1, 1, 1)
    shield = (
        figures.round_shield(colour, darker(colour, 0.6)).turn(x=32, y=-22).move(0.23, 0.24, -0.21)
    )
    body = figures.tunic(colour) + arm + in_right_hand(weapon()) + shield
    model = figures.assemble(Model(f"squad_{name}"), body, head, figures.boot(), forward=0.09)
    model.clip("Idle", 1.8, figures.breathing)
    model.clip("Selected", 0.8, figures.bouncing)
    return model.clip("Run", 0.4, charging)


def charging(t):
    """With the head down, or from behind there would be nothing to see but the helmet's crown."""
    poses = figures.running(t)
    poses["Head"].turn = np.add(poses["Head"].turn, (-16, 0, 0))
    return poses


def leaping(t):
    tuck = eased(t, (0, 0), (0.6, 1), (1, 1))
    return {
        "Figure": Pose(
            turn=(-18 * tuck, 0, 0), scale=stretch(eased(t, (0, -0.2), (0.4, 0.22), (1, 0.06)))
        ),
        "Body": Pose(turn=(0, -18 * tuck, 0)),
        "LegLeft": Pose((0, 0, -0.04 * tuck), (60 * tuck, 0, 0)),
        "LegRight": Pose((0, 0, 0.06 * tuck), (-65 * tuck, 0, 0)),
    }


def cheering(t):
    poses = figures.bouncing(t)
    poses["Figure"].move = (0, 0.22 * hop(t, 2), 0)
    return poses


def headless(poses_at):
    """A motion for a figure whose head is part of its body."""
    return lambda t: {name: pose for name, pose in poses_at(t).items() if name != "Head"}


def soldier(name, colour, helmet):
    head = (figures.face(False) + helmet(False)).scale(*HEAD_SCALE).turn(x=10).move(0, 0.62, -0.03)
    hands = lozenge(oval(0.075, 0.075, 4), 0.075, SKIN).smooth().move(0.27, 0.28, -0.08).paired()
    sword = figures.sword(False).turn(x=-20, z=24).move(-0.27, 0.29, -0.08)
    pack = boss(oval(0.15, 0.13, 6), 0.08, WOOD).turn(x=25).turn(y=180).move(0, 0.26, 0.25)
    body = figures.tunic(colour, False) + head + hands + sword + pack
    model = Model(f"soldier_{name}")
    figures.assemble(model, body, None, figures.boot(fine=False), CROWD_SIZE)
    model.clip("Idle", 1.4, headless(figures.breathing))
    model.clip("Jump", 0.3, leaping, loop=False)
    model.clip("Run", 0.36, headless(lambda t: figures.running(t, CROWD_SIZE)))
    return model.clip("Cheer", 0.9, headless(cheering))


def models():
    for name, (colour, helmet, weapon) in KINDS.items():
        yield squad(name, colour, helmet, weapon)
        yield soldier(name, colour, helmet)
