"""The simple shapes that every model is made of.

An outline is a list of (x, y) points that runs anticlockwise as the player sees it.
"""

import itertools

import numpy as np

from .mesh import Mesh, join, unit
from .palette import WHITE

UP, DOWN = (0, 1, 0), (0, -1, 0)
FRONT, BACK = (0, 0, -1), (0, 0, 1)


def _cells(grid):
    """Splits a [row, column, component] grid into two triangles a cell."""
    a, b, c, d = grid[:-1, :-1], grid[1:, :-1], grid[1:, 1:], grid[:-1, 1:]
    return np.stack([a, b, c, a, c, d], axis=2).reshape(-1, 3, 3)


def _band_colours(colour, count):
    return np.broadcast_to(np.asarray(colour, float), (count, 3))


def loft(rings, colour=WHITE, closed=True):
    """Skins rows of points. It faces the player where rows run rightward and are stacked upward."""
    rings = np.asarray(rings, float)
    if closed:
        rings = np.concatenate([rings, rings[:, :1]], axis=1)
    colours = _band_colours(colour, len(rings) - 1)
    return join(Mesh(_cells(rings[i : i + 2]), None, band) for i, band in enumerate(colours))


def lathe(profile, sides, colour=WHITE, arc=(0, 360), crease=55):
    """Spins (radius, y) points, listed bottom to top, about the y axis.

    The colour is one for all, or one for each band. The arc is measured from the front, rightward.
    """
    profile = np.asarray(profile, float)
    angles = np.radians(np.linspace(*arc, sides + 1))
    slopes = unit(np.diff(profile, axis=0))[:, ::-1] * (1, -1)

    def ring(radius, y):
        return np.column_stack([radius * np.sin(angles), angles * 0 + y, -radius * np.cos(angles)])

    def normal(band, neighbour, radius):
        own = slopes[band]
        if 0 <= neighbour < len(slopes) and own @ slopes[neighbour] > np.cos(np.radians(crease)):
            return unit(own + slopes[neighbour])
        is_rounded_pole = radius == 0 and abs(own[1]) > 0.85
        return (0, np.sign(own[1])) if is_rounded_pole else own

    bands = []
    for i, band_colour in enumerate(_band_colours(colour, len(slopes))):
        low, high = profile[i : i + 2]
        points = np.array([ring(*low), ring(*high)])
        normals = np.array([ring(*normal(i, i - 1, low[0])), ring(*normal(i, i + 1, high[0]))])
        bands.append(Mesh(_cells(points), _cells(normals), band_colour))
    return join(bands)


def meridian(latitudes, radius=1):
    """A lathe profile that follows a sphere."""
    angles = np.radians(latitudes)
    return [(round(radius * np.cos(a), 9), radius * np.sin(a)) for a in angles]


def ball(radius, sides, bands, colour=WHITE, lowest=-90):
    mesh = lathe(meridian(np.linspace(lowest, 90, bands + 1), radius), sides, colour)
    return Mesh(mesh.points, unit(mesh.points), mesh.colours)


def geoball(radius, colour=WHITE, divisions=2):
    """A sphere of even triangles: an icosahedron whose every edge is divided."""
    golden = (1 + 5**0.5) / 2
    corners = [np.roll((0, a, b * golden), i) for a in (-1, 1) for b in (-1, 1) for i in range(3)]
    faces = [
        _convex_face(trio, colour).points[0]
        for trio in itertools.combinations(corners, 3)
        if all(np.linalg.norm(a - b) < 2.1 for a, b in itertools.combinations(trio, 2))
    ]
    triangles = []
    for a, b, c in faces:
        u, v = (b - a) / divisions, (c - a) / divisions
        for i in range(divisions):
            for j in range(divisions - i):
                p = a + u * i + v * j
                triangles.append((p, p + u, p + v))
                if i + j < divisions - 1:
                    triangles.append((p + u, p + u + v, p + v))
    directions = unit(triangles)
    return Mesh(directions * radius, directions, colour)


def tube(path, radii, sides, colour=WHITE):
    """A round limb along a path in the xy plane; a radius of 0 closes an end."""
    path = np.array([(x, y, 0) for x, y in path], float)
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)[:, None]
    rings = []
    for point, along, radius in zip(
        path, unit(np.gradient(path, axis=0)), np.broadcast_to(radii, len(path))
    ):
        across = np.cross(along, BACK)
        rings.append(point + radius * (np.sin(angles) * across + np.cos(angles) * FRONT))
    return loft(rings, colour).smooth()


def _convex_face(corners, colour):
    """One face of a convex solid that surrounds the origin."""
    corners = np.asarray(corners, float)
    face = Mesh([corners[[0, i, i + 1]] for i in range(1, len(corners) - 1)], None, colour)
    return face if face.normals[0, 0] @ corners[0] > 0 else face.flipped()


def box(width, height, depth, colour=WHITE, bevel=0):
    """A centred box. Its bevels are lit as if they were round."""
    half = np.array([width, height, depth]) / 2
    axes = np.eye(3)

    def corner(signs, axis):
        return np.asarray(signs) * (half - bevel + bevel * axes[axis])

    faces = []
    for axis in range(3):
        loop = ((-1, -1), (1, -1), (1, 1), (-1, 1))
        for side in (-1, 1):
            faces.append([corner(np.roll((side, u, v), axis), axis) for u, v in loop])
        for u, v in loop if bevel else ():
            steps = ((-1, 1), (1, 1), (1, 2), (-1, 2))
            faces.append([corner(np.roll((s, u, v), axis), (axis + k) % 3) for s, k in steps])
    for signs in itertools.product((-1, 1), repeat=3) if bevel else ():
        faces.append([corner(signs, axis) for axis in range(3)])
    mesh = join(_convex_face(face, colour) for face in faces)
    if not bevel:
        return mesh
    return Mesh(
        mesh.points, unit(mesh.points - np.clip(mesh.points, bevel - half, half - bevel)), colour
    )


def block(width, height, depth, colour=WHITE, bevel=0.03):
    """A box that stands on y = 0, with a bevelled top and no underside."""

    def ring(inset, y):
        x, z = width / 2 - inset, depth / 2 - inset
        return [(-x, y, -z), (x, y, -z), (x, y, z), (-x, y, z)]

    top = ring(bevel, height)
    sides = loft([ring(0, 0), ring(0, height - bevel), top], colour)
    return sides + loft([top[:2], top[:1:-1]], colour, closed=False)


def sin(degrees):
    return np.sin(np.radians(degrees))


def cos(degrees):
    return np.cos(np.radians(degrees))


def oval(width, height, sides):
    """An outline with the given half-extents."""
    return [(-width * sin(a), height * cos(a)) for a in np.arange(sides) * 360 / sides]


def star(outer, inner, spikes=5):
    corners = oval(1, 1, spikes * 2)
    return [tuple(np.multiply(p, inner if i % 2 else outer)) for i, p in enumerate(corners)]


def rectangle(width, height):
    x, y = width / 2, height / 2
    return [(-x, -y), (x, -y), (x, y), (-x, y)]


def arch(width, height, steps=6):
    """The outline of a round-headed opening that stands on y = 0."""
    r = width / 2
    head = [(r * cos(a), height - r + r * sin(a)) for a in np.linspace(0, 180, steps + 1)]
    return [(r, 0), *head, (-r, 0)]


def plate(outline, colour=WHITE):
    """A flat shape that faces the player. All of it must be in sight of its first point."""
    points = np.array([(x, y, 0) for x, y in outline], float)
    return Mesh([points[[0, i + 1, i]] for i in range(1, len(points) - 1)], None, colour)


def boss(outline, rise, colour=WHITE, centre=(0, 0)):
    """A shape whose centre rises towards the player."""
    rim = [(x, y, 0) for x, y in outline]
    return loft([rim, [(*centre, -rise)] * len(rim)], colour)


def lozenge(outline, rise, colour=WHITE, centre=(0, 0)):
    """A solid with a sharp rim, swelling to a point at its front and its back."""
    front = boss(outline, rise, colour, centre)
    return front + front.scale(1, 1, -1)


def prism(outline, depth, colour=WHITE):
    """An outline extruded along z, centred."""
    front = plate(outline, colour).move(z=-depth / 2)
    rings = [[(x, y, z) for x, y in outline] for z in (depth / 2, -depth / 2)]
    return front + front.scale(1, 1, -1) + loft(rings, colour)


def facing_player(mesh):
    """Tips a lathed shape over so that its top points at the player."""
    return mesh.turn(x=-90)


def lying(mesh):
    """Lays a shape that faced the player on its back."""
    return mesh.turn(x=90)
