"""A swallow-tailed flag that flutters, for the castles and the field."""

from .model import Pose, wave
from .palette import DARK_WOOD, GOLD, PURPLE, lighter
from .shapes import ball, lathe, loft

# A cloth is tipped back by this many degrees, so that it shows from above.
LIFT = 28


def pole(height, radius=0.025):
    return lathe([(radius, 0), (radius, height)], 5, DARK_WOOD) + ball(
        radius * 2.2, 5, 3, GOLD
    ).move(y=height)


def cloth(length, colour=lighter(PURPLE, 0.14)):
    """Flies along +x from a hoist at the origin, symmetrical about that axis."""
    ripples = ((0, 0), (0.3, -0.1), (0.62, 0.09), (1, -0.07))

    def row(height, reach):
        return [(x * reach, height * (1 - 0.2 * x), z) for x, z in ripples]

    rows = [row(-0.32, 1), row(-0.07, 0.76), row(0.07, 0.76), row(0.32, 1)]
    return loft(rows, [colour, GOLD, colour], closed=False).smooth().scale(length).two_sided()


def flutter(names):
    def poses_at(t):
        return {
            name: Pose(
                turn=(9 * wave(t, 2, 0.3 * i), 20 * wave(t, 1, 0.3 * i), 4 * wave(t, 2, 0.2)),
                scale=(1 + 0.07 * wave(t, 3, 0.4 * i), 1, 1 + 0.35 * wave(t, 3, 0.25)),
            )
            for i, name in enumerate(names)
        }

    return poses_at
