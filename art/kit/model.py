"""Materials, node trees and animations, and their writing as .glb."""
import json
import struct
from dataclasses import dataclass

import numpy as np
from PIL import ImageColor

from . import files, svg
from .shape import Shape, quaternion

# glTF is right-handed: z changes sign on the way out, and the player changes it back.
FLIP_POINT = np.array([1, 1, -1])
FLIP_ROTATION = np.array([-1, -1, 1, 1])


@dataclass(eq=False)
class Material:
    """Colours are "#rrggbb". `texture` is a PIL picture, tinted by `color`; an RGBA one is blended."""
    color: str = "#ffffff"
    metallic: float = 0
    roughness: float = 0.6
    texture: object = None
    emission: str = "#000000"
    alpha: float = 1
    two_sided: bool = False


@dataclass(eq=False)
class Node:
    """A named object. Its shape and children are placed relative to it and turn about it."""
    name: str
    shape: Shape = Shape()
    children: tuple = ()
    position: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0)
    scale: tuple = (1, 1, 1)


def keys(node, channel, frames, ease=False):
    """A track that moves a node's "position", "rotation" or "scale" through {seconds: (x, y, z)}.

    Angles may sweep any distance. With `ease` the motion slows into and out of every key."""
    times = sorted(frames)
    samples = {times[0]: frames[times[0]]}
    for start, end in zip(times, times[1:]):
        change = np.subtract(frames[end], frames[start])
        steps = max(8 if ease else 1, int(np.abs(change).max() // 30) if channel == "rotation" else 1)
        for t in np.arange(1, steps + 1) / steps:
            samples[start + t * (end - start)] = frames[start] + change * (t * t * (3 - 2 * t) if ease else t)
    return node, channel, samples


def spin(node, seconds, turns=1, axis="y"):
    """A track that turns a node steadily, and loops without a seam."""
    sweep = [360 * turns * (name == axis) for name in "xyz"]
    return keys(node, "rotation", {0: node.rotation, seconds: np.add(node.rotation, sweep)})


def save_model(path, *roots, animations=None):
    """Writes nodes, or bare shapes, as a .glb. `animations` is {clip name: [tracks]}."""
    document = _Document()
    nodes = [root if isinstance(root, Node) else Node("Shape", root) for root in roots]
    document.add("scenes", {"nodes": [document.node(node) for node in nodes]})
    for name, tracks in (animations or {}).items():
        document.animation(name, tracks)
    files.write(path, document.packed())


def _linear(color):
    shades = np.array(ImageColor.getrgb(color)[:3]) / 255
    return np.where(shades <= 0.04045, shades / 12.92, ((shades + 0.055) / 1.055) ** 2.4).round(4).tolist()


_CHANNELS = {"position": ("translation", lambda v: v * FLIP_POINT),
             "rotation": ("rotation", lambda v: quaternion(*v) * FLIP_ROTATION),
             "scale": ("scale", lambda v: np.ones(3) * v)}


class _Document:
    def __init__(self):
        self.json = {"asset": {"version": "2.0", "generator": "arshow art kit"}, "scene": 0}
        self.binary = b""
        self.indices = {}

    def add(self, kind, entry):
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def once(self, thing, make):
        """The index of a mesh or material, which is written once however often it is used."""
        if thing not in self.indices:
            self.indices[thing] = make(thing)
        return self.indices[thing]

    def view(self, data, **extra):
        entry = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data), **extra}
        self.binary += data + bytes(-len(data) % 4)
        return self.add("bufferViews", entry)

    def accessor(self, values, kind="<f4", **extra):
        rows = np.asarray(values).astype(kind).reshape(len(values), -1)
        return self.add("accessors", {
            "bufferView": self.view(rows.tobytes(), **extra), "count": len(rows),
            "componentType": {"<f4": 5126, "<u2": 5123, "<u4": 5125}[kind],
            "type": f"VEC{rows.shape[1]}" if rows.shape[1] > 1 else "SCALAR",
            "min": rows.min(0).tolist(), "max": rows.max(0).tolist()})

    def material(self, material):
        surface = {"baseColorFactor": _linear(material.color) + [material.alpha],
                   "metallicFactor": material.metallic, "roughnessFactor": material.roughness}
        clear = material.texture is not None and material.texture.mode == "RGBA"
        if material.texture is not None:
            kind = "png" if clear else "jpeg"
            image = {"bufferView": self.view(svg.encode(material.texture, kind)), "mimeType": f"image/{kind}"}
            surface["baseColorTexture"] = {"index": self.add("textures", {"source": self.add("images", image)})}
        return self.add("materials", {
            "pbrMetallicRoughness": surface, "emissiveFactor": _linear(material.emission),
            "alphaMode": "BLEND" if clear or material.alpha < 1 else "OPAQUE",
            "doubleSided": material.two_sided})

    def primitive(self, material, patches):
        points, normals, uvs = (np.concatenate([getattr(p, name)[:, ::-1] for p in patches])
                                for name in ("points", "normals", "uvs"))
        columns = {"POSITION": (points * FLIP_POINT).round(6), "NORMAL": (normals * FLIP_POINT).round(4)}
        if material.texture is not None:
            columns["TEXCOORD_0"] = (uvs * (1, -1) + (0, 1)).round(5)
        corners = np.concatenate(list(columns.values()), -1).reshape(3 * len(points), -1) + 0.0
        vertices, order = np.unique(corners, axis=0, return_inverse=True)
        return {"attributes": {name: self.accessor(vertices[:, 3 * i:3 * i + 3], target=34962)
                               for i, name in enumerate(columns)},
                "indices": self.accessor(order, "<u2" if len(vertices) < 65535 else "<u4", target=34963),
                "material": self.once(material, self.material)}

    def mesh(self, shape):
        groups = {}
        for patch in shape.paint(Material()).patches:
            groups.setdefault(patch.material, []).append(patch)
        return self.add("meshes", {"primitives": [self.primitive(*group) for group in groups.items()]})

    def node(self, node):
        entry = {"name": node.name}
        for channel, (name, convert) in _CHANNELS.items():
            entry[name] = convert(getattr(node, channel)).tolist()
        self.indices[node] = self.add("nodes", entry)
        if node.shape.patches:
            entry["mesh"] = self.once(node.shape, self.mesh)
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return self.indices[node]

    def animation(self, name, tracks):
        samplers, channels = [], []
        for node, channel, samples in tracks:
            path, convert = _CHANNELS[channel]
            channels.append({"sampler": len(samplers), "target": {"node": self.indices[node], "path": path}})
            samplers.append({"input": self.accessor(list(samples)),
                             "output": self.accessor([convert(value) for value in samples.values()])})
        self.add("animations", {"name": name, "samplers": samplers, "channels": channels})

    def packed(self):
        self.add("buffers", {"byteLength": len(self.binary)})
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = b"".join(struct.pack("<I4s", len(data), kind) + data
                          for kind, data in [(b"JSON", text), (b"BIN\0", self.binary)])
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
