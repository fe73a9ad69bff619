"""The castle's garrison: foot soldiers, the archer and his arrow."""

from . import figures
from .model import Model, Pose, eased, prop
from .palette import CREAM, GOLD, INK, IRON, LEATHER, PURPLE, RED, STEEL, WOOD, darker, lighter, rgb
from .shapes import lathe, lying, plate, tube

SIZE = 0.92
HEAD_SCALE = (0.265, 0.255, 0.255)
GLARE = rgb("#FFE96B")
DRAW_SECONDS, SHOT_SECONDS = 0.35, 0.6


def scowl():
    """A face lost in shadow but for two angry eyes."""
    shadow = figures.bare_face(skin=INK)
    eye = plate([(0.12, -0.06), (0.2, -0.26), (0.45, -0.29), (0.6, -0.12), (0.6, 0.14)], GLARE)
    return shadow + eye.paired().stuck_on(shadow, 0.09)


def spiked_helmet():
    spike = lathe([(0.3, 0.95), (0, 1.6)], 6, STEEL).shade(0.4)
    jaw = lathe([(0.62, -0.92), (1.02, -0.46)], 6, PURPLE, arc=(-90, 90)).shade(0.4)
    return figures.dome(PURPLE, STEEL) + figures.worn(spike) + jaw


def plumed_helmet():
    plume = tube([(0, 0.9), (0.08, 1.35), (0.45, 1.6), (0.95, 1.4)], [0.12, 0.27, 0.25, 0], 5)
    return figures.dome(PURPLE, GOLD) + figures.worn(plume.fade(RED, lighter(RED, 0.3)).turn(y=-35))


def foot_soldier():
    head = (scowl() + spiked_helmet()).scale(*HEAD_SCALE)
    arm = figures.arm(PURPLE, IRON).turn(y=35).move(0.29, 0.26, -0.15).scale(-1, 1, 1)
    pike = figures.shaft(-0.24, 0.42, darker(WOOD)) + figures.blade(0.24, 0.07).move(y=0.4)
    shield = figures.kite_shield(PURPLE, STEEL, GOLD).turn(x=24, y=-16).move(0.19, 0.26, -0.25)
    body = figures.tunic(PURPLE, belt=INK) + arm + pike.turn(z=6).move(-0.3, 0.26, -0.15) + shield
    model = figures.assemble(Model("enemy_soldier"), body, head, figures.boot(INK), SIZE, tilt=26)
    return model.clip("Idle", 1.6, figures.breathing)


def arrow_mesh():
    """Points along +z."""
    shaft = lathe([(0, -0.38), (0.03, -0.38), (0.03, 0.2)], 5, WOOD)
    head = lathe([(0, 0.19), (0.1, 0.16), (0, 0.4)], 4, STEEL).faceted()
    vane = plate(
        [(0.02, -0.34), (0.13, -0.41), (0.13, -0.24), (0.02, -0.13)], lighter(PURPLE, 0.15)
    )
    return lying(shaft + head + vane.two_sided().around(4))


def bow():
    """Held level, bellying towards -z, so that its curve shows from above."""
    path = [
        (-0.4, -0.1),
        (-0.33, -0.1),
        (-0.2, 0.03),
        (0, 0.08),
        (0.2, 0.03),
        (0.33, -0.1),
        (0.4, -0.1),
    ]
    limbs = tube(path, [0, 0.034, 0.042, 0.05, 0.042, 0.034, 0], 4, [GOLD, *[LEATHER] * 4, GOLD])
    return limbs.turn(x=-90)


def shooting(t):
    loosed = DRAW_SECONDS / SHOT_SECONDS
    draw = eased(t, (0, 0), (loosed - 0.06, 1), (loosed, 1), (loosed + 0.08, -0.4), (1, 0))
    nocked = eased(t, (0, 1), (loosed, 1), (loosed + 0.04, 0.01), (1, 0.01))
    return {
        "Body": Pose(turn=(9 * draw, 0, 0)),
        "Head": Pose(turn=(-10 * draw, 0, 7 * draw)),
        "Bow": Pose((0, 0.04 * draw, -0.07 * draw), scale=(1 - 0.12 * draw, 1, 1 + 0.4 * draw)),
        "Arrow": Pose((0, 0, 0.09 * draw), scale=(nocked,) * 3),
    }


def archer():
    head = (scowl() + plumed_helmet()).scale(*HEAD_SCALE)
    arms = figures.arm(PURPLE, IRON).turn(y=95).move(0.13, 0.3, -0.3).paired()
    string = tube([(-0.33, 0), (0.33, 0)], 0.012, 3, CREAM).move(z=0.1)
    model = Model("archer")
    figures.assemble(
        model, figures.tunic(PURPLE, belt=INK) + arms, head, figures.boot(INK), SIZE, tilt=24
    )
    model.node("Figure").turn = (0, 180, 0)  # built like the others, then turned to face +z
    model.add("Bow", bow() + string, "Body", (0, 0.32, -0.38), (0, 0, 12))
    model.add("Arrow", arrow_mesh().scale(0.6).turn(y=180), "Bow", (0, 0.04, -0.1))
    model.add("ArrowSpawn", at=(0, 0.36, 0.5))
    model.clip("Idle", 1.7, figures.breathing)
    return model.clip("ShootArrow", SHOT_SECONDS, shooting, loop=False)


def models():
    yield foot_soldier()
    yield archer()
    yield prop("arrow", arrow_mesh())
