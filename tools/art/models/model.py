"""A model: a tree of rigid parts, their materials and the clips that move them."""

from dataclasses import dataclass, field
from typing import Callable, Optional

import numpy as np

from .mesh import Mesh
from .palette import WHITE


@dataclass(frozen=True)
class Material:
    """Its colour multiplies the vertex colours, and the game may swap it by name."""

    name: str
    colour: tuple = tuple(WHITE)
    unlit: bool = False


PAINT = Material("Paint")
FLAME = Material("Flame", unlit=True)


@dataclass
class Node:
    name: str
    surfaces: dict  # Material -> Mesh
    parent: Optional[str]
    at: tuple
    turn: tuple


@dataclass
class Pose:
    """A part's departure from its rest pose."""

    move: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)
    scale: tuple = (1, 1, 1)


@dataclass
class Clip:
    name: str
    seconds: float
    poses_at: Callable  # progress from 0 to 1 -> {node name: Pose}
    loop: bool
    then: Optional[str]


@dataclass
class Model:
    name: str
    nodes: list = field(default_factory=list)
    clips: list = field(default_factory=list)

    def add(self, name, surfaces=None, parent=None, at=(0, 0, 0), turn=(0, 0, 0)):
        """Adds a part: a painted mesh, a mesh for each material, or nothing for a socket."""
        if isinstance(surfaces, Mesh):
            surfaces = {PAINT: surfaces}
        self.nodes.append(Node(name, surfaces or {}, parent, at, turn))
        return self

    def node(self, name):
        return next(node for node in self.nodes if node.name == name)

    def clip(self, name, seconds, poses_at, loop=True, then=None):
        self.clips.append(Clip(name, seconds, poses_at, loop, then))
        return self

    def triangle_count(self):
        return sum(len(mesh) for node in self.nodes for mesh in node.surfaces.values())


def prop(name, surfaces):
    """A model of one part."""
    return Model(name).add("Body", surfaces)


def wave(t, cycles=1, lag=0):
    return np.sin(2 * np.pi * (t * cycles - lag))


def hop(t, cycles=1):
    """The height, from 0 to 1, of something bouncing."""
    phase = (t * cycles) % 1
    return 4 * phase * (1 - phase)


def eased(t, *keys):
    """Eases through (progress, value) keys."""
    times, values = zip(*keys)
    index, fraction = divmod(np.interp(t, times, range(len(keys))), 1)
    start, end = values[int(index)], values[min(int(index) + 1, len(keys) - 1)]
    return start + (end - start) * fraction * fraction * (3 - 2 * fraction)


def stretch(amount):
    """A scale that is taller by some fraction and keeps its volume."""
    girth = (1 + amount) ** -0.5
    return (girth, 1 + amount, girth)
