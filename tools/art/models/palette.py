"""The models' colours, as sRGB triples between 0 and 1."""

import numpy as np


def rgb(code):
    return np.array([int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)])


def mix(a, b, amount):
    return a + (b - a) * amount


def lighter(colour, amount=0.25):
    return mix(colour, rgb("#FFFDF0"), amount)


def darker(colour, amount=0.25):
    """Deepens a colour and keeps it rich, where mixing with black would muddy it."""
    return mix(colour, colour**1.6 * np.array([0.5, 0.46, 0.6]), amount)


WHITE = rgb("#FFFFFF")
CREAM = rgb("#FFF6E0")
INK = rgb("#22264A")

RED = rgb("#F2474D")
GREEN = rgb("#1FB45A")
BLUE = rgb("#2F8CF4")
ORANGE = rgb("#FFA01E")
PURPLE = rgb("#7A3FC9")
ROYAL = rgb("#4A63D8")

GATE_ADD = rgb("#22C7D6")
GATE_MULTIPLY = rgb("#FFD23F")
GATE_SUBTRACT = rgb("#C22B52")
GATE_HIDDEN = rgb("#C583F2")

SKIN = rgb("#FFD6AE")
BLUSH = rgb("#FFA08E")
HAIR = rgb("#5A3426")
GOLD = rgb("#FFCB2E")
DEEP_GOLD = rgb("#EE9A12")
STEEL = rgb("#CCD9F0")
IRON = rgb("#565D85")
LEATHER = rgb("#6E4130")
WOOD = rgb("#C98748")
DARK_WOOD = rgb("#8F5730")

STONE = rgb("#B4B9CE")
ROCK = rgb("#8E93AE")
SLAB = rgb("#D2A469")
LEAVES = rgb("#66CC4C")
PINE = rgb("#3DB868")
GRASS = rgb("#8BCB62")
