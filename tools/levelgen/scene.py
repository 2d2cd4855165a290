"""Scene objects as the content loader reads them, and the few shapes every area is built from.

Conventions of the engine: metres, +Y up, +Z forward (north on the farm), +X right (east);
rotations are Euler degrees. A cube mesh is 1 x 1 x 1 around its origin, so a cube object's scale
is its size, and a BoxCollider of the default size 1 on it matches the mesh.
"""
import hashlib
import json
import random


def area_rng(name):
    """The random source of one room or area, seeded by its name alone.

    Each area draws its jitter (a chair's angle, a pumpkin's size) from its own source, so a
    prop added to one room changes that room's lines in the scene file and no others: with one
    source per module, every area drawn after the changed one would shift. The seed is a
    digest of the name, not hash(), which Python salts per process.
    """
    digest = hashlib.sha256(name.encode("utf-8")).digest()
    return random.Random(int.from_bytes(digest[:8], "big"))


def r3(v):
    """Rounds a vector for the file: millimetres are plenty and keep diffs readable."""
    return [round(float(c), 4) + 0.0 for c in v]


class Node:
    """One scene object: name, transform, components, children (the loader's OBJECT)."""

    def __init__(self, name, pos=(0, 0, 0), rot=None, scale=None, tag=None, active=True,
                 prefab=None):
        self.name = name
        self.pos = pos
        self.rot = rot
        self.scale = scale
        self.tag = tag
        self.active = active
        self.prefab = prefab
        self.components = []
        self.children = []

    def add(self, *components):
        self.components.extend(c for c in components if c)
        return self

    def child(self, node):
        self.children.append(node)
        return node

    def extend(self, nodes):
        self.children.extend(nodes)
        return self

    def component(self, type_name):
        return next((c for c in self.components if c["type"] == type_name), None)

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def to_json(self):
        j = {"name": self.name}
        if self.prefab:
            j["prefab"] = self.prefab
        if self.tag:
            j["tag"] = self.tag
        if not self.active:
            j["active"] = False
        if any(self.pos):
            j["position"] = r3(self.pos)
        if self.rot and any(self.rot):
            j["rotation"] = r3(self.rot)
        if self.scale and tuple(self.scale) != (1, 1, 1):
            j["scale"] = r3(self.scale)
        if self.components:
            j["components"] = [rounded(c) for c in self.components]
        if self.children:
            j["children"] = [c.to_json() for c in self.children]
        return j


def rounded(value):
    if isinstance(value, float):
        return round(value, 4) + 0.0
    if isinstance(value, (list, tuple)):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


# Components -------------------------------------------------------------------------------

def mesh(kind="cube", color=(1, 1, 1), emission=0.0, shadow=False, texture=None, tile=None,
         enabled=True, alpha=1.0):
    c = {"type": "MeshRenderer", "mesh": kind, "color": list(color[:3]) + [alpha]}
    if emission:
        c["emission"] = emission
    if shadow:
        c["shadow"] = True
    if texture:
        c["texture"] = texture
        if tile:
            c["textureScale"] = list(tile)
    if not enabled:
        c["enabled"] = False
    return c


def box_collider(size=None, center=None, trigger=False, nav=True):
    c = {"type": "BoxCollider"}
    if size is not None:
        c["size"] = list(size)
    if center is not None:
        c["center"] = list(center)
    if trigger:
        c["isTrigger"] = True
    if not nav:
        c["navStatic"] = False
    return c


def light(kind="point", color=(1.0, 0.78, 0.5), intensity=1.0, range_=6.0, spot_angle=None):
    c = {"type": "Light", "kind": kind, "color": list(color) + [1.0], "intensity": intensity,
         "range": range_}
    if spot_angle:
        c["spotAngle"] = spot_angle
    return c


# Shapes -----------------------------------------------------------------------------------

def tiling(size, tile_m):
    """Texture repeats for a cube of `size` with one repeat every `tile_m` metres. Cube faces map
    their texture's u to the vertical on side faces and to x on top and bottom faces (see the
    engine's primitives), so a wall takes (height, length) repeats and a floor (x, z) repeats."""
    sx, sy, sz = size
    if sy < min(sx, sz):
        return (sx / tile_m, sz / tile_m)
    return (sy / tile_m, max(sx, sz) / tile_m)


def box(name, center, size, color, texture=None, tile_m=None, collider=True, nav=True,
        shadow=False, rot=None, emission=0.0, alpha=1.0):
    """A cube of `size` at `center`: the building block of walls and floors. Its scale is its
    size, so it takes no children (they would be stretched); see solid()."""
    tile = tiling(size, tile_m) if texture and tile_m else None
    n = Node(name, center, rot, size)
    n.add(mesh("cube", color, emission, shadow, texture, tile, alpha=alpha))
    if collider:
        n.add(box_collider(nav=nav))
    return n


def solid(name, center, size, color, texture=None, tile_m=None, nav=True, rot=None,
          shadow=False, emission=0.0):
    """A solid block that can carry children: an unscaled object with the collider, the block's
    look as its first child."""
    tile = tiling(size, tile_m) if texture and tile_m else None
    n = Node(name, center, rot).add(box_collider(size, nav=nav))
    n.child(Node("block", (0, 0, 0), None, size).add(
        mesh("cube", color, emission, shadow, texture, tile)))
    return n


def part(name, kind, pos, scale, color, rot=None, emission=0.0, shadow=False, texture=None,
         tile=None, alpha=1.0):
    """A visible piece without a collider (trims, handles, leaves, bulbs)."""
    return Node(name, pos, rot, scale).add(
        mesh(kind, color, emission, shadow, texture, tile, alpha=alpha))


def zone(name, center, size, color=(0.2, 0.8, 0.3), tag=None):
    """An invisible trigger volume; its mesh is off so a developer can switch it on to look."""
    return Node(name, center, None, size, tag=tag).add(
        mesh("cube", color, enabled=False, alpha=0.3), box_collider(trigger=True))


def marker(name, pos, tag):
    """A spawn marker: only a position and a tag; the level start moves an item there."""
    return Node(name, pos, tag=tag)


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")
