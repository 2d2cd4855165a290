"""Walls with openings, floors with holes, door frames and windows: the pieces rooms are made of.

A wall line is vertical and runs along x ("x" walls, at a fixed z) or along z ("z" walls, at a
fixed x). Every room lines its own walls from the inside (a partition is the two linings back to
back), so each side of a wall can have its room's paper; the house adds cladding outside.
"""
from dataclasses import dataclass, field

from scene import Node, box, part


@dataclass
class Opening:
    """A hole through a wall line: a doorway, a window or a low passage."""
    axis: str          # "x": the wall runs along x at z = at; "z": along z at x = at
    at: float
    lo: float          # span along the wall
    hi: float
    bottom: float      # world heights of the hole
    top: float
    kind: str = "door"

    def on(self, axis, at):
        return self.axis == axis and abs(self.at - at) < 1e-6


@dataclass
class Surface:
    color: tuple
    texture: str = None
    tile: float = 1.0


@dataclass
class Room:
    name: str
    x0: float
    x1: float
    z0: float
    z1: float
    y0: float                   # floor top
    height: float               # floor to ceiling
    floor: Surface
    wall: Surface
    ceiling: Surface = None     # None: no ceiling of its own (an attic floor or roof above)
    skirting: tuple = None
    floor_holes: list = field(default_factory=list)    # (x0, x1, z0, z1)
    ceiling_holes: list = field(default_factory=list)
    lining: float = 0.08
    sides: str = "NSEW"         # which sides get a lining
    floor_depth: float = 0.2

    @property
    def top(self):
        return self.y0 + self.height


def wall_line(name, axis, at, lo, hi, y0, y1, across, openings, surface, collider=True):
    """The boxes of one wall line from lo to hi, y0 to y1, cut by the openings on it.

    `across` is (a0, a1), the wall's extent perpendicular to the line. Over an opening the wall
    keeps a sill below and a lintel above it."""
    cuts = sorted((o for o in openings if o.on(axis, at) and o.hi > lo and o.lo < hi
                   and o.top > y0 and o.bottom < y1), key=lambda o: o.lo)
    nodes = []
    a0, a1 = across
    t = a1 - a0

    def piece(label, s0, s1, b, top):
        if s1 - s0 < 1e-3 or top - b < 1e-3:
            return
        if axis == "x":
            center, size = ((s0 + s1) / 2, (b + top) / 2, (a0 + a1) / 2), (s1 - s0, top - b, t)
        else:
            center, size = ((a0 + a1) / 2, (b + top) / 2, (s0 + s1) / 2), (t, top - b, s1 - s0)
        nodes.append(box(f"{name}_{label}{len(nodes)}", center, size, surface.color,
                         surface.texture, surface.tile, collider=collider))

    pos = lo
    for o in cuts:
        s0, s1 = max(o.lo, lo), min(o.hi, hi)
        piece("w", pos, s0, y0, y1)
        piece("sill", s0, s1, y0, max(y0, o.bottom))
        piece("head", s0, s1, min(y1, o.top), y1)
        pos = s1
    piece("w", pos, hi, y0, y1)
    return nodes


def slab(name, x0, x1, z0, z1, y_bottom, y_top, surface, holes=(), collider=True, nav=True):
    """A horizontal slab cut by rectangular holes, as few boxes as a grid split gives."""
    xs = sorted({x0, x1, *[c for h in holes for c in (h[0], h[1]) if x0 < c < x1]})
    zs = sorted({z0, z1, *[c for h in holes for c in (h[2], h[3]) if z0 < c < z1]})

    def solid(cx, cz):
        return not any(h[0] <= cx <= h[1] and h[2] <= cz <= h[3] for h in holes)

    nodes = []
    for j in range(len(zs) - 1):
        cz = (zs[j] + zs[j + 1]) / 2
        i = 0
        while i < len(xs) - 1:
            if not solid((xs[i] + xs[i + 1]) / 2, cz):
                i += 1
                continue
            k = i
            while k + 1 < len(xs) - 1 and solid((xs[k + 1] + xs[k + 2]) / 2, cz):
                k += 1
            a, b = xs[i], xs[k + 1]
            nodes.append(box(f"{name}{len(nodes)}", ((a + b) / 2, (y_bottom + y_top) / 2, cz),
                             (b - a, y_top - y_bottom, zs[j + 1] - zs[j]), surface.color,
                             surface.texture, surface.tile, collider=collider, nav=nav))
            i = k + 1
    return nodes


def room_nodes(room, openings):
    """Floor, ceiling, wall linings and skirting of a room, as one group object."""
    g = Node(room.name)
    g.extend(slab(f"{room.name}_floor", room.x0, room.x1, room.z0, room.z1, room.y0 - room.floor_depth,
                  room.y0, room.floor, room.floor_holes))
    if room.ceiling:
        g.extend(slab(f"{room.name}_ceiling", room.x0, room.x1, room.z0, room.z1, room.top - 0.03,
                      room.top, room.ceiling, room.ceiling_holes, collider=False))
    t = room.lining
    y0, y1 = room.y0, room.top
    sides = {
        "S": ("x", room.z0, room.x0 + t, room.x1 - t, (room.z0, room.z0 + t)),
        "N": ("x", room.z1, room.x0 + t, room.x1 - t, (room.z1 - t, room.z1)),
        "W": ("z", room.x0, room.z0, room.z1, (room.x0, room.x0 + t)),
        "E": ("z", room.x1, room.z0, room.z1, (room.x1 - t, room.x1)),
    }
    for key in room.sides:
        axis, at, lo, hi, across = sides[key]
        g.extend(wall_line(f"{room.name}_wall{key}", axis, at, lo, hi, y0, y1, across, openings,
                           room.wall))
        if room.skirting:
            inner = across[1] if across[0] == at else across[0]
            skirt_across = (inner, inner + 0.02) if across[0] == at else (inner - 0.02, inner)
            skirts = [o for o in openings if o.on(axis, at) and o.bottom <= y0 + 0.15]
            for hx0, hx1, hz0, hz1 in room.floor_holes:
                if axis == "z" and (abs(hx0 - at) < 0.2 or abs(hx1 - at) < 0.2):
                    skirts.append(Opening(axis, at, hz0, hz1, y0 - 1, y0 + 1))
                if axis == "x" and (abs(hz0 - at) < 0.2 or abs(hz1 - at) < 0.2):
                    skirts.append(Opening(axis, at, hx0, hx1, y0 - 1, y0 + 1))
            g.extend(wall_line(f"{room.name}_skirt{key}", axis, at, lo, hi, y0, y0 + 0.12,
                               skirt_across, skirts, Surface(room.skirting), collider=False))
    return g


def door_frame(name, o, depth, color, y0, center):
    """Casing around a doorway on both faces of a wall `depth` thick centred at `center`."""
    g = Node(name)
    w = 0.09
    for face in (-1, 1):
        a = center + face * (depth / 2 + 0.012)
        pieces = [((o.lo - w / 2, (y0 + o.top) / 2), (w, o.top - y0)),
                  ((o.hi + w / 2, (y0 + o.top) / 2), (w, o.top - y0)),
                  (((o.lo + o.hi) / 2, o.top + w / 2), (o.hi - o.lo + 2 * w, w))]
        for (s, y), (length, h) in pieces:
            if o.axis == "x":
                g.child(part("casing", "cube", (s, y, a), (length, h, 0.025), color))
            else:
                g.child(part("casing", "cube", (a, y, s), (0.025, h, length), color))
    # The jambs line the opening itself.
    for s in (o.lo + 0.015, o.hi - 0.015):
        if o.axis == "x":
            g.child(part("jamb", "cube", (s, (y0 + o.top) / 2, center), (0.03, o.top - y0, depth), color))
        else:
            g.child(part("jamb", "cube", (center, (y0 + o.top) / 2, s), (depth, o.top - y0, 0.03), color))
    return g


def window(name, o, depth, center, frame=(0.85, 0.82, 0.74), glass=(0.35, 0.45, 0.6)):
    """Frame, cross bars, sills and a pane that stops the player (it is solid), in a wall
    `depth` thick centred at `center`."""
    g = Node(name)
    w, h = o.hi - o.lo, o.top - o.bottom
    mid_s, mid_y = (o.lo + o.hi) / 2, (o.bottom + o.top) / 2

    def at(s, y, along, up, thick, shift=0.0):
        if o.axis == "x":
            return (s, y, center + shift), (along, up, thick)
        return (center + shift, y, s), (thick, up, along)

    c, s = at(mid_s, mid_y, w, h, 0.02)
    g.child(box("pane", c, s, glass, alpha=0.35, emission=0.05))
    for bar_s, bar_y, along, up in ((mid_s, o.bottom + 0.03, w, 0.06), (mid_s, o.top - 0.03, w, 0.06),
                                    (o.lo + 0.03, mid_y, 0.06, h), (o.hi - 0.03, mid_y, 0.06, h),
                                    (mid_s, mid_y, 0.04, h), (mid_s, mid_y, w, 0.04)):
        c, s = at(bar_s, bar_y, along, up, 0.06)
        g.child(part("bar", "cube", c, s, frame))
    for face in (-1, 1):
        c, s = at(mid_s, o.bottom - 0.02, w + 0.16, 0.05, 0.08, face * (depth / 2 + 0.03))
        g.child(part("sill", "cube", c, s, frame))
    return g
