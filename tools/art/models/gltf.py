"""Encodes a model as binary glTF 2.0, which is right-handed: z is negated on the way out."""

import json
import struct

import numpy as np

FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
KEYS_PER_SECOND = 20
FEWEST_KEYS = 16
MIRROR = np.array([1, 1, -1])


def _linear(srgb):
    srgb = np.clip(srgb, 0, 1)
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def _rounded(values, digits=6):
    """Rounding keeps the files the same from one machine to the next; adding 0 clears -0."""
    return np.round(np.asarray(values, float), digits) + 0.0


def _quaternion(euler):
    cx, cy, cz = np.cos(np.radians(euler) / 2)
    sx, sy, sz = np.sin(np.radians(euler) / 2)
    x = cy * sx * cz + sy * cx * sz
    y = sy * cx * cz - cy * sx * sz
    z = cy * cx * sz - sy * sx * cz
    w = cy * cx * cz + sy * sx * sz
    return (-x, -y, z, w)


class _Encoder:
    def __init__(self, model):
        self.blob = bytearray()
        self.accessors = {}
        self.document = {
            "asset": {"version": "2.0", "generator": "Pelloran make_models"},
            "scene": 0,
        }
        self.nodes = {node.name: (index, node) for index, node in enumerate(model.nodes)}

        roots = [self.nodes[node.name][0] for node in model.nodes if node.parent is None]
        self.document["scenes"] = [{"name": model.name, "nodes": roots}]
        self.document["nodes"] = [self.node(node) for node in model.nodes]
        if model.clips:
            self.document["animations"] = [self.animation(clip) for clip in model.clips]
        self.document["buffers"] = [{"byteLength": len(self.blob)}]

    def intern(self, table, entry):
        """The index of an entry, shared with any equal one, so that like parts are instanced."""
        entries = self.document.setdefault(table, [])
        if entry not in entries:
            entries.append(entry)
        return entries.index(entry)

    def accessor(self, values, target=None):
        values = np.asarray(values, "<u2" if target == INDEX_BUFFER else "<f4")
        key = (values.tobytes(), values.shape, target)
        if key not in self.accessors:
            view = {"buffer": 0, "byteOffset": len(self.blob), "byteLength": values.nbytes}
            if target:
                view["target"] = target
            self.blob += values.tobytes() + bytes(-values.nbytes % 4)
            rows = values.reshape(len(values), -1)
            entry = {
                "bufferView": self.intern("bufferViews", view),
                "componentType": UNSIGNED_SHORT if target == INDEX_BUFFER else FLOAT,
                "count": len(rows),
                "type": {1: "SCALAR", 3: "VEC3", 4: "VEC4"}[rows.shape[1]],
                "min": rows.min(axis=0).tolist(),
                "max": rows.max(axis=0).tolist(),
            }
            self.accessors[key] = self.intern("accessors", entry)
        return self.accessors[key]

    def material(self, material):
        colour = [*_rounded(_linear(material.colour)), 1]
        entry = {
            "name": material.name,
            "pbrMetallicRoughness": {"baseColorFactor": colour, "metallicFactor": 0},
        }
        if material.unlit:
            entry["emissiveFactor"] = [1, 1, 1]
        return self.intern("materials", entry)

    def primitive(self, material, mesh):
        corners = np.dstack([mesh.points * MIRROR, mesh.normals * MIRROR, _linear(mesh.colours)])
        corners = _rounded(corners[:, ::-1].reshape(-1, 9), 4)
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        columns = zip(("POSITION", "NORMAL", "COLOR_0"), np.hsplit(vertices, 3))
        return {
            "attributes": {name: self.accessor(data, VERTEX_BUFFER) for name, data in columns},
            "indices": self.accessor(indices.ravel(), INDEX_BUFFER),
            "material": self.material(material),
        }

    def node(self, node):
        entry = {"name": node.name}
        if any(node.at):
            entry["translation"] = _rounded(node.at * MIRROR).tolist()
        if any(node.turn):
            entry["rotation"] = _rounded(_quaternion(node.turn)).tolist()
        if node.surfaces:
            primitives = [self.primitive(*surface) for surface in node.surfaces.items()]
            entry["mesh"] = self.intern("meshes", {"primitives": primitives})
        children = [index for index, other in self.nodes.values() if other.parent == node.name]
        if children:
            entry["children"] = children
        return entry

    def animation(self, clip):
        progress = np.linspace(0, 1, max(FEWEST_KEYS, round(clip.seconds * KEYS_PER_SECOND)) + 1)
        frames = [clip.poses_at(t) for t in progress]
        times = self.accessor(progress * clip.seconds)
        entry = {"name": clip.name, "channels": [], "samplers": []}
        for name in frames[0]:
            index, node = self.nodes[name]
            for path, values in self.tracks(node, [frame[name] for frame in frames]):
                target = {"node": index, "path": path}
                entry["channels"].append({"sampler": len(entry["samplers"]), "target": target})
                output = self.accessor(_rounded(values))
                entry["samplers"].append(
                    {"input": times, "output": output, "interpolation": "LINEAR"}
                )
        if not clip.loop:
            entry["extras"] = {"loop": False, **({"next": clip.then} if clip.then else {})}
        return entry

    @staticmethod
    def tracks(node, poses):
        moves = np.array([pose.move for pose in poses])
        turns = np.array([pose.turn for pose in poses])
        scales = np.array([pose.scale for pose in poses])
        if moves.any():
            yield "translation", (moves + node.at) * MIRROR
        if turns.any():
            yield "rotation", [_quaternion(turn) for turn in turns + node.turn]
        if (scales != 1).any():
            yield "scale", scales


def encode(model):
    encoder = _Encoder(model)
    text = json.dumps(encoder.document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text
    chunks += struct.pack("<I4s", len(encoder.blob), b"BIN\0") + encoder.blob
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
