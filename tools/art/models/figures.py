"""What all the little people share: faces, bodies, arms, a skeleton and its basic motions.

Heads are modelled with a radius of 1 and scaled to fit. Where a part takes `fine`, False gives the
cheap version that is used in crowds.
"""

from .model import Pose, hop, stretch, wave
from .palette import BLUSH, GOLD, HAIR, INK, LEATHER, SKIN, STEEL, WHITE, WOOD, darker, lighter
from .shapes import ball, boss, facing_player, lathe, loft, lozenge, meridian, oval, plate, tube

# The camera looks down steeply, so heads are tipped back to meet it.
HEAD_TILT = 30


def bare_face(fine=True, skin=SKIN):
    latitudes, sides = ((-80, -42, -6, 34), 6) if fine else ((-75, -20, 34), 4)
    return lathe(meridian(latitudes), sides, skin, arc=(-96, 96), crease=80).shade(0.12)


def eyes(skin, y, width, height):
    """Two dark eyes with a glint in each, lifted clear of the facets of a bare face."""
    pupil = plate(oval(width, height, 8), INK).move(0.36, y).paired()
    glint = plate(oval(width * 0.42, width * 0.5, 4), WHITE).move(-0.04, y + height * 0.4, -0.03)
    return (pupil + glint.move(0.36) + glint.move(-0.36)).stuck_on(skin, 0.07)


def face(fine=True):
    skin = bare_face(fine)
    if not fine:
        return skin + plate(oval(0.15, 0.22, 6), INK).move(0.36, -0.1).paired().stuck_on(skin, 0.08)
    cheeks = plate(oval(0.14, 0.09, 5), BLUSH).move(0.58, -0.36).paired()
    smile = plate([(-0.17, -0.36), (-0.09, -0.47), (0.09, -0.47), (0.17, -0.36)], darker(BLUSH, 1))
    return skin + eyes(skin, -0.07, 0.145, 0.21) + (cheeks + smile).stuck_on(skin, 0.045)


def dome(colour, band, fine=True, trim=None):
    """A round helmet with a band at the brow and a guard round the cheeks and neck.

    With a trim, its back has a ridge and a rim of that colour, and hair shows below them.
    """
    if fine:
        cap = lathe([(1.11, 0.2), (0.93, 0.62), (0.55, 0.94), (0, 1.05)], 12)
        brow = lathe([(1.15, -0.03), (1.11, 0.2)], 12, band)
    else:
        cap = lathe([(1.11, 0.2), (0.74, 0.82), (0, 1.05)], 9)
        brow = lathe([(1.15, -0.03), (1.11, 0.2)], 9, band)
    guard = lathe([(0.92, -0.8), (1.1, 0)], 6 if fine else 4, colour, arc=(68, 292)).shade(0.4)
    lining = plate([(1.02, 0), (-1.02, 0), (-0.85, -0.8), (0.85, -0.8)], darker(colour, 0.5))
    cap = cap.fade(colour, lighter(colour, 0.16))
    if trim is not None:
        cap = cap.paint_where(lambda x, y, z: abs(x) < 0.49 * z, trim)
        brow = brow.paint_where(lambda x, y, z: z > 0, trim)
        guard = guard.paint_where(lambda x, y, z: z > 0.3, HAIR)
    return worn(cap + brow + guard + lining.move(z=-0.34))


def worn(headgear):
    """Sets headgear, modelled upright with its brow at y = 0, on the back of the head."""
    return headgear.move(y=0.16).turn(x=12)


def tunic(colour, fine=True, belt=LEATHER):
    if not fine:
        return lathe([(0.24, 0.1), (0.225, 0.17), (0.16, 0.44)], 6, [belt, colour])
    profile = [(0.235, 0.09), (0.226, 0.16), (0.218, 0.21), (0.15, 0.42)]
    buckle = plate(oval(0.055, 0.05, 4), GOLD).move(0, 0.187, -0.232)
    return lathe(profile, 8, [darker(colour, 0.25), belt, colour]) + buckle


def arm(colour, hand=SKIN):
    """A right arm, from the shoulder to a fist at the origin."""
    path = [(-0.18, 0.08), (-0.05, 0.02), (0.02, -0.005), (0.07, -0.03)]
    return tube(path, [0.07, 0.064, 0.068, 0], 4, [colour, hand, hand])


def boot(colour=LEATHER, fine=True):
    """A leg that hangs from its hip, 0.14 above the ground."""
    sides, bands = (6, 2) if fine else (6, 1)
    foot = ball(1, sides, bands, colour, lowest=0).turn(y=30)
    return foot.scale(0.1, 0.14 if fine else 0.2, 0.155).move(0, -0.14, -0.06)


def shaft(low, high, colour=WOOD, radius=0.028, sides=3):
    return tube([(0, low), (0, high)], radius, sides, colour)


def blade(length, width, colour=STEEL):
    """A sword blade that rises from y = 0, with a ridge down its middle."""
    shoulder = length - width * 1.3
    outline = [
        (0, length),
        (-width, shoulder),
        (-width * 0.7, 0),
        (width * 0.7, 0),
        (width, shoulder),
    ]
    solid = lozenge(outline, width * 0.45, colour, centre=(0, shoulder))
    # Lit as if it were tipped to the sky, so that it gleams however it is held.
    two_toned = solid.paint_faces(
        lambda centre: lighter(colour, 0.6) if centre[0] < 0 else darker(colour, 0.4)
    )
    return two_toned.lit_as((0, 1, -0.6))


def sword(fine=True):
    if not fine:
        point = lozenge([(0, 0.72), (-0.11, 0), (0.11, 0)], 0.07, centre=(0, 0.16))
        return point.fade(darker(STEEL, 0.5), WHITE).lit_as((0, 1, 0))
    guard = lozenge(oval(0.13, 0.045, 4), 0.055, GOLD)
    return (blade(0.42, 0.075) + guard).move(y=0.09)


def round_shield(colour, rim, sides=8):
    front = lathe([(0.17, 0), (0.13, 0.03), (0, 0.05)], sides, [rim, colour])
    stud = boss(oval(0.048, 0.048, 5), 0.04, GOLD).move(z=-0.043)
    back = plate(oval(0.17, 0.17, sides), darker(WOOD)).flipped()
    return facing_player(front) + stud + back


def kite_shield(colour, rim, emblem):
    outline = [(0, 0.21), (-0.18, 0.17), (-0.17, -0.06), (0, -0.25), (0.17, -0.06), (0.18, 0.17)]
    inner = [(x * 0.76, y * 0.78) for x, y in outline]
    edge = loft([[(x, y, 0) for x, y in outline], [(x, y, -0.025) for x, y in inner]], rim)
    field = plate(inner, colour).shade(0.3) + boss(oval(0.07, 0.1, 4), 0.04, emblem).move(z=-0.004)
    return edge + field.move(z=-0.025) + plate(outline, darker(WOOD)).flipped()


def assemble(model, body, head, leg, size=1, neck=0.57, tilt=HEAD_TILT, forward=0):
    """Adds Figure, Body, Head and two legs. Without a head, the body is taken to include one.

    A figure on the board stands a little forward, so that its hat hides less of the cell behind.
    """
    model.add("Figure", at=(0, 0, -forward))
    model.add("Body", body.scale(size), "Figure")
    if head:
        model.add("Head", head.scale(size), "Body", (0, neck * size, 0.02 * size), (tilt, 0, 0))
    for name, side in (("LegLeft", 1), ("LegRight", -1)):
        at = (0.11 * side * size, 0.14 * size, -0.04 * size)
        model.add(name, leg.scale(size), "Figure", at, (0, -10 * side, 0))
    return model


def breathing(t):
    return {
        "Body": Pose(turn=(0, 3 * wave(t, lag=0.3), 0), scale=stretch(0.04 * wave(t))),
        "Head": Pose(turn=(2.5 * wave(t, lag=0.15), 0, 3 * wave(t, lag=0.4))),
    }


def bouncing(t):
    """Two eager hops, leaning one way and then the other."""
    height = hop(t, 2)
    return {
        "Figure": Pose((0, 0.15 * height, 0), (0, 0, 7 * wave(t)), stretch(0.2 * height - 0.12)),
        "Head": Pose(turn=(7 * height, 0, 5 * wave(t, lag=0.1))),
        "LegLeft": Pose(turn=(25 * height, 0, 18 * height)),
        "LegRight": Pose(turn=(25 * height, 0, -18 * height)),
    }


def running(t, size=1):
    stride = wave(t)
    return {
        "Figure": Pose(move=(0, 0.07 * size * hop(t, 2), 0)),
        "Body": Pose(turn=(-9, 13 * stride, 4 * stride)),
        "Head": Pose(turn=(-6 + 3 * wave(t, 2), -8 * stride, 0)),
        "LegLeft": Pose((0, 0, -0.08 * size * stride), (50 * stride, 0, 0)),
        "LegRight": Pose((0, 0, 0.08 * size * stride), (-50 * stride, 0, 0)),
    }
