"""Coloured triangles, and the ways to place and paint them."""

import numpy as np

from .palette import WHITE, darker


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0, y=0, z=0):
    """The matrix of Euler angles, applied z, x, y as in the game."""
    cx, cy, cz = np.cos(np.radians([x, y, z]))
    sx, sy, sz = np.sin(np.radians([x, y, z]))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def _crosses(points):
    return np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])


class Mesh:
    """Loose triangles. Every array is [triangle, corner, component]; methods return a new mesh.

    A triangle a, b, c faces along cross(b - a, c - a).
    """

    def __init__(self, points, normals=None, colours=WHITE):
        points = np.asarray(points, float).reshape(-1, 3, 3)
        crosses = _crosses(points)
        if normals is None:
            normals = unit(crosses)[:, None]
        has_area = np.linalg.norm(crosses, axis=1) > 1e-10
        self.points = points[has_area]
        self.normals = np.broadcast_to(normals, points.shape)[has_area]
        self.colours = np.broadcast_to(colours, points.shape)[has_area]

    def __len__(self):
        return len(self.points)

    def __add__(self, other):
        return join([self, other])

    def bounds(self):
        return self.points.min(axis=(0, 1)), self.points.max(axis=(0, 1))

    def move(self, x=0, y=0, z=0):
        return Mesh(self.points + (x, y, z), self.normals, self.colours)

    def turn(self, x=0, y=0, z=0):
        return self._transform(rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self._transform(np.diag([x, x, x] if y is None else [x, y, z]))

    def _transform(self, matrix):
        order = slice(None, None, 1 if np.linalg.det(matrix) > 0 else -1)
        normals = unit(self.normals @ np.linalg.inv(matrix))
        return Mesh((self.points @ matrix.T)[:, order], normals[:, order], self.colours[:, order])

    def paired(self):
        """The mesh and its mirror image across x = 0."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, start=0):
        """Copies spaced evenly about the y axis."""
        return join(self.turn(y=start + 360 * i / count) for i in range(count))

    def flipped(self):
        return Mesh(self.points[:, ::-1], -self.normals[:, ::-1], self.colours[:, ::-1])

    def two_sided(self):
        return self + self.flipped()

    def without(self, direction, within=20):
        """Drops the triangles that face within some degrees of a direction."""
        keep = unit(_crosses(self.points)) @ unit(direction) < np.cos(np.radians(within))
        return Mesh(self.points[keep], self.normals[keep], self.colours[keep])

    def faceted(self):
        return Mesh(self.points, None, self.colours)

    def smooth(self, crease=180):
        """Blends normals where triangles meet at less than the crease angle."""
        corners = self.points.reshape(-1, 3)
        normals = np.repeat(unit(_crosses(self.points)), 3, axis=0)
        edges = [unit(np.roll(self.points, step, axis=1) - self.points) for step in (1, -1)]
        angles = np.arccos(np.clip((edges[0] * edges[1]).sum(axis=2), -1, 1)).ravel()
        meet = np.abs(corners[:, None] - corners).max(axis=2) < 1e-6
        meet &= normals @ normals.T >= np.cos(np.radians(crease)) - 1e-6
        return Mesh(self.points, unit((meet * angles) @ normals).reshape(-1, 3, 3), self.colours)

    def lit_as(self, normal):
        return Mesh(self.points, unit(normal), self.colours)

    def paint(self, colour):
        return Mesh(self.points, self.normals, colour)

    def paint_faces(self, colour_at):
        """Colours each triangle by colour_at(its centre)."""
        return self.paint(
            np.array([colour_at(centre) for centre in self.points.mean(axis=1)])[:, None]
        )

    def paint_where(self, is_inside, colour):
        """Recolours the triangles for which is_inside(x, y, z) holds at the centre."""
        inside = np.array([is_inside(*centre) for centre in self.points.mean(axis=1)])
        return self.paint(np.where(inside[:, None, None], colour, self.colours))

    def fade(self, low, high, axis=1):
        """Paints a gradient from one end of the mesh to the other."""
        return self.paint(low + (high - low) * self._height(axis))

    def shade(self, amount=0.35, span=None):
        """Darkens the mesh towards its bottom (or that of a span of y), as occlusion would."""
        return self.paint(darker(self.colours, amount * (1 - self._height(1, span))))

    def _height(self, axis, span=None):
        values = self.points[:, :, axis, None]
        low, high = span or (values.min(), values.max())
        return np.clip((values - low) / max(high - low, 1e-9), 0, 1)

    def stuck_on(self, target, lift=0.02):
        """Projects a flat drawing along +z onto the front of another mesh."""
        origins = target.points[:, 0]
        edges = target.points[:, 1:] - origins[:, None]
        front = _crosses(target.points)[:, 2] < -1e-9
        origins, edges, target_normals = origins[front], edges[front], target.normals[front]
        inverses = np.linalg.inv(edges[:, :, :2])
        points, normals = [], []
        for x, y, z in self.points.reshape(-1, 3):
            uv = np.einsum("ti,tij->tj", (x, y) - origins[:, :2], inverses)
            weights = np.column_stack([1 - uv.sum(axis=1), uv])
            hit = weights.min(axis=1).argmax()
            points.append((x, y, z + origins[hit, 2] + uv[hit] @ edges[hit, :, 2] - lift))
            normals.append(weights[hit] @ target_normals[hit])
        return Mesh(points, unit(normals).reshape(-1, 3, 3), self.colours)


def join(meshes):
    meshes = list(meshes)
    fields = ("points", "normals", "colours")
    return Mesh(*(np.concatenate([getattr(mesh, field) for mesh in meshes]) for field in fields))
