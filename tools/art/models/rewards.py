"""Prizes, centred on their origins so that they can be spun."""

from .model import prop
from .palette import DEEP_GOLD, GOLD, RED, lighter, mix
from .shapes import ball, boss, box, facing_player, lathe, star, tube


def coin():
    profile = [(0.5, 0), (0.5, 0.05), (0.46, 0.08), (0.4, 0.08), (0.37, 0.045), (0, 0.045)]
    colours = [DEEP_GOLD, GOLD, lighter(GOLD, 0.35), DEEP_GOLD, mix(GOLD, DEEP_GOLD, 0.45)]
    face = facing_player(lathe(profile, 18, colours, crease=30))
    face += boss(star(0.32, 0.16), 0.07, lighter(GOLD, 0.4)).move(z=-0.046)
    return prop("coin", face + face.turn(y=180))


def item_box():
    carton = box(0.74, 0.6, 0.74, RED, 0.04).shade(0.35).move(y=-0.18)
    lid = box(0.86, 0.2, 0.86, lighter(RED, 0.1), 0.04).move(y=0.16)
    ribbon = box(0.18, 0.6, 0.76, GOLD).shade(0.3).move(y=-0.19) + box(0.18, 0.22, 0.88, GOLD).move(
        y=0.16
    )
    path = [(0, 0), (0.1, 0.15), (0.23, 0.21), (0.32, 0.13), (0.25, 0.03), (0, -0.01)]
    loop = (
        tube(path, [0.03, 0.04, 0.045, 0.045, 0.04, 0.03], 6)
        .scale(1, 1, 2.2)
        .fade(DEEP_GOLD, lighter(GOLD))
    )
    bow = (loop.paired() + ball(0.085, 8, 4, GOLD).move(y=0.03)).move(y=0.27)
    return prop("item_box", carton + lid + ribbon + ribbon.turn(y=90).scale(1, 1.004, 1) + bow)


def models():
    yield coin()
    yield item_box()
