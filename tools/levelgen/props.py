"""Furniture and fittings built from primitives, each readable at a glance from a phone.

Every builder takes a name, the position of the piece's foot (floor level, centre) and a yaw in
degrees; a piece "faces" its local +Z (a bed's foot, a cabinet's doors, a stove's oven door).
The root carries one box collider around the solid part, so the player bumps into it and the
navmesh goes around it; the pieces under the root are visual only.
"""
import math

from scene import Node, box, box_collider, light, part

WOOD_DARK = (0.34, 0.22, 0.13)
WOOD = (0.52, 0.35, 0.2)
WOOD_PALE = (0.7, 0.56, 0.38)
IRON = (0.22, 0.22, 0.24)
STEEL = (0.62, 0.64, 0.66)
ENAMEL = (0.86, 0.84, 0.76)
BRASS = (0.85, 0.68, 0.3)


def solid_root(name, pos, yaw, size, center_y=None, nav=True):
    center = (0, size[1] / 2 if center_y is None else center_y, 0)
    return Node(name, pos, (0, yaw, 0)).add(box_collider(size, center, nav=nav))


def bed(name, pos, yaw, blanket=(0.55, 0.16, 0.16)):
    """A double bed 1.4 x 2.0 with head- and footboard; the head is at local -Z."""
    n = solid_root(name, pos, yaw, (1.5, 0.62, 2.1))
    for x in (-0.68, 0.68):
        for z in (-0.98, 0.98):
            n.child(part("post", "cube", (x, 0.5 if z < 0 else 0.38, z),
                         (0.07, 1.0 if z < 0 else 0.76, 0.07), WOOD_DARK))
    n.child(part("headboard", "cube", (0, 0.72, -0.98), (1.3, 0.5, 0.04), WOOD_DARK,
                 texture="lvl_boards", tile=(1.0, 2.0)))
    n.child(part("footboard", "cube", (0, 0.5, 0.98), (1.3, 0.26, 0.04), WOOD_DARK))
    n.child(part("frame", "cube", (0, 0.3, 0), (1.4, 0.14, 1.96), WOOD_DARK, shadow=True))
    n.child(part("mattress", "cube", (0, 0.45, 0), (1.34, 0.18, 1.9), (0.82, 0.8, 0.72)))
    n.child(part("blanket", "cube", (0, 0.55, 0.28), (1.4, 0.06, 1.36), blanket))
    n.child(part("blanketFold", "cube", (0, 0.59, -0.38), (1.38, 0.08, 0.14), (0.85, 0.82, 0.74)))
    for x in (-0.35, 0.35):
        n.child(part("pillow", "sphere", (x, 0.6, -0.72), (0.55, 0.14, 0.32), (0.9, 0.88, 0.82)))
    return n


def nightstand(name, pos, yaw):
    n = solid_root(name, pos, yaw, (0.45, 0.56, 0.4))
    n.child(part("body", "cube", (0, 0.3, 0), (0.45, 0.5, 0.4), WOOD, shadow=True))
    n.child(part("top", "cube", (0, 0.565, 0), (0.49, 0.03, 0.44), WOOD_DARK))
    n.child(part("drawer", "cube", (0, 0.42, 0.205), (0.38, 0.14, 0.02), WOOD_PALE))
    n.child(part("knob", "sphere", (0, 0.42, 0.225), (0.03, 0.03, 0.03), BRASS))
    for x in (-0.19, 0.19):
        n.child(part("leg", "cube", (x, 0.03, 0.16), (0.04, 0.06, 0.04), WOOD_DARK))
    return n


def dresser(name, pos, yaw, mirror=True):
    """A chest of three drawers, 1.2 wide, with a mirror on top."""
    n = solid_root(name, pos, yaw, (1.2, 0.9, 0.5))
    n.child(part("body", "cube", (0, 0.46, 0), (1.2, 0.82, 0.5), WOOD, shadow=True,
                 texture="lvl_boards", tile=(1.0, 2.0)))
    n.child(part("top", "cube", (0, 0.885, 0), (1.26, 0.04, 0.54), WOOD_DARK))
    for k, y in enumerate((0.2, 0.45, 0.7)):
        n.child(part("drawer", "cube", (0, y, 0.255), (1.08, 0.2, 0.02), WOOD_PALE))
        for x in (-0.3, 0.3):
            n.child(part("pull", "cube", (x, y, 0.27), (0.12, 0.025, 0.025), BRASS, emission=0.1))
    if mirror:
        n.child(part("mirrorFrame", "cube", (0, 1.35, -0.2), (0.8, 0.86, 0.04), WOOD_DARK))
        n.child(part("mirror", "cube", (0, 1.35, -0.175), (0.68, 0.74, 0.01), (0.55, 0.62, 0.68),
                     emission=0.08))
    return n


def table(name, pos, yaw, w, d, h=0.76, color=WOOD, cloth=None, nav=True):
    n = solid_root(name, pos, yaw, (w, h, d), nav=nav)
    n.child(part("top", "cube", (0, h - 0.025, 0), (w, 0.05, d), color, shadow=True,
                 texture="lvl_planks", tile=(w, d)))
    n.child(part("apron", "cube", (0, h - 0.1, 0), (w - 0.12, 0.1, d - 0.12), WOOD_DARK))
    for x in (-(w / 2 - 0.07), w / 2 - 0.07):
        for z in (-(d / 2 - 0.07), d / 2 - 0.07):
            n.child(part("leg", "cube", (x, (h - 0.05) / 2, z), (0.07, h - 0.05, 0.07), WOOD_DARK))
    if cloth:
        n.child(part("cloth", "cube", (0, h + 0.003, 0), (w * 0.7, 0.006, d * 0.8), cloth))
    return n


def bench(name, pos, yaw, length=1.6, color=WOOD):
    n = solid_root(name, pos, yaw, (length, 0.48, 0.42))
    n.child(part("seat", "cube", (0, 0.45, 0), (length, 0.06, 0.4), color, shadow=True))
    for x in (-(length / 2 - 0.12), length / 2 - 0.12):
        n.child(part("leg", "cube", (x, 0.21, 0), (0.06, 0.42, 0.34), WOOD_DARK))
    n.child(part("stretcher", "cube", (0, 0.15, 0), (length - 0.3, 0.05, 0.05), WOOD_DARK))
    return n


def shelf_unit(name, pos, yaw, w, h, d, boards=4, color=WOOD, nav=True):
    """Open shelves against a wall (the back is at local -Z); returns (node, the heights of the
    boards' top faces). Each board, side and the back is solid on its own, so things lying on
    a shelf stay in the open, where a tap reaches them."""
    n = Node(name, pos, (0, yaw, 0))
    for x in (-(w / 2 - 0.02), w / 2 - 0.02):
        n.child(box("side", (x, h / 2, 0), (0.04, h, d), color, shadow=True, nav=nav))
    n.child(box("back", (0, h / 2, -d / 2 + 0.01), (w, h, 0.02), WOOD_DARK, nav=nav))
    centres = [0.08 + (h - 0.12) * k / (boards - 1) for k in range(boards)]
    for y in centres:
        n.child(box("board", (0, y, 0), (w - 0.04, 0.03, d), color, nav=nav))
    return n, [y + 0.015 for y in centres]


def jars(node, y, w, d, rng, count=5):
    """A row of preserve jars on a shelf at height y (local to the shelf)."""
    colors = [(0.7, 0.15, 0.2), (0.9, 0.6, 0.15), (0.35, 0.55, 0.2), (0.55, 0.3, 0.55),
              (0.85, 0.8, 0.4)]
    for k in range(count):
        x = -w / 2 + 0.12 + (w - 0.24) * (k + rng.uniform(-0.2, 0.2)) / max(count - 1, 1)
        c = colors[rng.randrange(len(colors))]
        hgt = rng.uniform(0.14, 0.22)
        node.child(part("jar", "cylinder", (x, y + hgt / 2, rng.uniform(-0.05, 0.05)),
                        (0.1, hgt / 2, 0.1), c, emission=0.05, alpha=0.9))
        node.child(part("lid", "cylinder", (x, y + 0.005 + hgt, 0), (0.105, 0.01, 0.105), BRASS))


def tins(node, y, w, rng, count=4):
    for k in range(count):
        x = -w / 2 + 0.15 + (w - 0.3) * k / max(count - 1, 1)
        c = [(0.6, 0.2, 0.15), (0.3, 0.4, 0.6), (0.7, 0.7, 0.72)][rng.randrange(3)]
        node.child(part("tin", "cylinder", (x, y + 0.09, 0), (0.14, 0.09, 0.14), c))


def sofa(name, pos, yaw, color=(0.36, 0.22, 0.2)):
    n = solid_root(name, pos, yaw, (2.0, 0.85, 0.9))
    n.child(part("base", "cube", (0, 0.25, 0.05), (2.0, 0.3, 0.8), color, shadow=True))
    n.child(part("back", "cube", (0, 0.6, -0.33), (2.0, 0.6, 0.22), color))
    for x in (-0.92, 0.92):
        n.child(part("arm", "cube", (x, 0.5, 0.05), (0.18, 0.35, 0.82), color))
    for x in (-0.45, 0.45):
        n.child(part("cushion", "cube", (x, 0.45, 0.08), (0.86, 0.12, 0.66),
                     tuple(c * 1.15 for c in color)))
    return n


def armchair(name, pos, yaw, color=(0.32, 0.36, 0.22)):
    n = solid_root(name, pos, yaw, (0.9, 0.95, 0.85))
    n.child(part("base", "cube", (0, 0.25, 0.05), (0.9, 0.3, 0.78), color, shadow=True))
    n.child(part("back", "cube", (0, 0.65, -0.32), (0.9, 0.7, 0.2), color))
    for x in (-0.38, 0.38):
        n.child(part("arm", "cube", (x, 0.5, 0.05), (0.14, 0.32, 0.78), color))
    n.child(part("cushion", "cube", (0, 0.44, 0.08), (0.62, 0.1, 0.62), tuple(c * 1.2 for c in color)))
    return n


def fireplace(name, pos, yaw):
    """A brick fireplace with a mantel and glowing embers; its back is at local -Z."""
    n = solid_root(name, pos, yaw, (1.9, 1.3, 0.6), center_y=0.65)
    brick = (0.55, 0.3, 0.24)
    n.child(part("surround", "cube", (0, 0.6, -0.05), (1.9, 1.2, 0.5), brick,
                 texture="lvl_brick", tile=(1.2, 1.9)))
    n.child(part("firebox", "cube", (0, 0.42, 0.1), (0.9, 0.7, 0.3), (0.05, 0.04, 0.04)))
    n.child(part("mantel", "cube", (0, 1.25, 0.05), (2.1, 0.08, 0.6), WOOD_DARK))
    n.child(part("hearth", "cube", (0, 0.04, 0.45), (2.0, 0.08, 0.5), (0.35, 0.33, 0.32)))
    n.child(part("embers", "cube", (0, 0.12, 0.1), (0.6, 0.08, 0.22), (1.0, 0.35, 0.08),
                 emission=1.0))
    for k, x in enumerate((-0.18, 0.0, 0.18)):
        n.child(part("log", "cylinder", (x, 0.17, 0.1), (0.1, 0.22, 0.1), WOOD_DARK,
                     rot=(90, 25 * (k - 1), 0)))
    n.child(Node("fireGlow", (0, 0.5, 0.6)).add(
        light(color=(1.0, 0.45, 0.18), intensity=1.3, range_=4.0)))
    return n


def clock(name, pos, yaw):
    """A grandfather clock: a tall silhouette by the wall."""
    n = solid_root(name, pos, yaw, (0.5, 2.1, 0.35))
    n.child(part("case", "cube", (0, 0.95, 0), (0.44, 1.9, 0.3), WOOD_DARK, shadow=True))
    n.child(part("hood", "cube", (0, 1.95, 0), (0.52, 0.3, 0.34), WOOD_DARK))
    n.child(part("face", "cylinder", (0, 1.92, 0.17), (0.3, 0.01, 0.3), ENAMEL, rot=(90, 0, 0),
                 emission=0.15))
    n.child(part("hand", "cube", (0.03, 1.95, 0.185), (0.12, 0.012, 0.005), IRON, rot=(0, 0, 30)))
    n.child(part("window", "cube", (0, 1.1, 0.155), (0.22, 0.7, 0.01), (0.2, 0.18, 0.12)))
    n.child(part("pendulum", "cylinder", (0, 0.9, 0.16), (0.12, 0.005, 0.12), BRASS,
                 rot=(90, 0, 0), emission=0.2))
    return n


def rug(name, pos, size, color, yaw=0, border=None):
    n = Node(name, pos, (0, yaw, 0))
    n.child(part("rug", "cube", (0, 0.006, 0), (size[0], 0.012, size[1]), color))
    if border:
        n.child(part("field", "cube", (0, 0.008, 0), (size[0] - 0.3, 0.012, size[1] - 0.3), border))
    return n


def stove(name, pos, yaw):
    """An old enamel kitchen range with four rings and a stove pipe."""
    n = solid_root(name, pos, yaw, (0.9, 0.9, 0.65))
    n.child(part("body", "cube", (0, 0.45, 0), (0.9, 0.86, 0.62), ENAMEL, shadow=True))
    n.child(part("top", "cube", (0, 0.895, 0), (0.92, 0.03, 0.64), IRON))
    n.child(part("oven", "cube", (0, 0.42, 0.315), (0.6, 0.45, 0.02), (0.7, 0.68, 0.62)))
    n.child(part("ovenHandle", "cube", (0, 0.68, 0.34), (0.5, 0.03, 0.03), STEEL))
    for x in (-0.22, 0.22):
        for z in (-0.15, 0.15):
            n.child(part("ring", "cylinder", (x, 0.915, z), (0.2, 0.01, 0.2), (0.1, 0.1, 0.1)))
    n.child(part("kettle", "sphere", (0.22, 1.0, 0.15), (0.2, 0.17, 0.2), (0.55, 0.12, 0.1)))
    n.child(part("pipe", "cylinder", (0, 1.9, -0.24), (0.14, 1.0, 0.14), IRON))
    return n


def fridge(name, pos, yaw):
    """A rounded old fridge with its chrome handle (one of granny's patrol points)."""
    n = solid_root(name, pos, yaw, (0.75, 1.7, 0.68))
    n.child(part("body", "cube", (0, 0.85, 0), (0.72, 1.64, 0.66), (0.9, 0.9, 0.84), shadow=True))
    n.child(part("top", "cube", (0, 1.685, 0), (0.66, 0.05, 0.6), (0.9, 0.9, 0.84)))
    n.child(part("seam", "cube", (0, 1.15, 0.335), (0.7, 0.012, 0.01), (0.4, 0.4, 0.4)))
    n.child(part("handle", "cube", (0.28, 1.3, 0.36), (0.04, 0.3, 0.04), STEEL, emission=0.2))
    n.child(part("badge", "cube", (0, 1.55, 0.335), (0.2, 0.04, 0.01), (0.7, 0.15, 0.12)))
    n.child(part("foot", "cube", (0, 0.03, 0.28), (0.7, 0.06, 0.06), IRON))
    return n


def counter(name, pos, yaw, length, sink_at=None, color=(0.45, 0.52, 0.42)):
    """Base cabinets with a worktop; optional sink at a local x."""
    n = solid_root(name, pos, yaw, (length, 0.92, 0.62))
    n.child(part("base", "cube", (0, 0.44, 0), (length, 0.84, 0.58), color, shadow=True))
    n.child(part("top", "cube", (0, 0.9, 0.01), (length + 0.02, 0.04, 0.62), (0.75, 0.72, 0.66)))
    doors = max(1, int(length / 0.6))
    for k in range(doors):
        x = -length / 2 + (k + 0.5) * length / doors
        n.child(part("door", "cube", (x, 0.45, 0.295), (length / doors - 0.05, 0.7, 0.02),
                     tuple(c * 1.12 for c in color)))
        n.child(part("knob", "sphere", (x + 0.18, 0.7, 0.31), (0.035, 0.035, 0.035), STEEL))
    if sink_at is not None:
        n.child(part("sink", "cube", (sink_at, 0.905, 0.02), (0.6, 0.02, 0.44), (0.7, 0.72, 0.74)))
        n.child(part("basin", "cube", (sink_at, 0.86, 0.02), (0.52, 0.1, 0.38), (0.3, 0.32, 0.34)))
        n.child(part("tap", "cylinder", (sink_at, 1.05, -0.2), (0.03, 0.14, 0.03), STEEL))
        n.child(part("spout", "cube", (sink_at, 1.17, -0.12), (0.03, 0.03, 0.18), STEEL))
    return n


def wall_cupboard(name, pos, yaw, length, color=(0.45, 0.52, 0.42)):
    """Cupboards hung on a wall; `pos` is the bottom of the cupboards."""
    n = Node(name, pos, (0, yaw, 0))
    n.child(part("body", "cube", (0, 0.35, 0), (length, 0.7, 0.34), color))
    doors = max(1, int(length / 0.5))
    for k in range(doors):
        x = -length / 2 + (k + 0.5) * length / doors
        n.child(part("door", "cube", (x, 0.35, 0.175), (length / doors - 0.05, 0.62, 0.02),
                     tuple(c * 1.12 for c in color)))
    return n


def picture(name, pos, yaw, w, h, canvas=(0.3, 0.25, 0.2), frame=WOOD_DARK, figures=0):
    """A framed picture on a wall; `pos` is its centre, the wall is behind it (local -Z).
    `figures` paints that many dim portrait silhouettes on the canvas."""
    n = Node(name, pos, (0, yaw, 0))
    n.child(part("frame", "cube", (0, 0, 0.01), (w, h, 0.03), frame))
    n.child(part("canvas", "cube", (0, 0, 0.027), (w - 0.1, h - 0.1, 0.005), canvas))
    for k in range(figures):
        x = (k - (figures - 1) / 2) * (w - 0.1) / figures
        n.child(part("head", "sphere", (x, h * 0.12, 0.03), (0.12 * h, 0.15 * h, 0.01),
                     (0.6, 0.52, 0.42)))
        n.child(part("shoulders", "sphere", (x, -h * 0.28, 0.03), (0.3 * h, 0.3 * h, 0.01),
                     (0.16, 0.14, 0.14)))
    return n


def sign_board(name, pos, yaw, w, h, text, number, size=0.12, color=(0.92, 0.88, 0.78),
               board=(0.28, 0.2, 0.14)):
    """A board with painted words; the text object carries the sign's Pictures number.

    The TextMesh reads from the side its object's -Z faces, so the text child is turned to look
    into the board."""
    n = Node(name + "Board", pos, (0, yaw, 0))
    n.child(part("board", "cube", (0, 0, -0.02), (w, h, 0.03), board, texture="lvl_boards",
                 tile=(1.0, 2.0)))
    n.child(Node(name, (0, 0, 0.0), (0, 180, 0)).add(
        {"type": "TextMesh", "text": text, "characterSize": size, "color": list(color) + [1.0]},
        {"type": "Pictures", "Number": number}))
    return n


def sawhorse(name, pos, yaw):
    n = solid_root(name, pos, yaw, (0.3, 0.7, 0.9))
    n.child(part("beam", "cube", (0, 0.68, 0), (0.1, 0.08, 0.9), WOOD_PALE))
    for z in (-0.35, 0.35):
        for a in (-14, 14):
            n.child(part("leg", "cube", (math.sin(math.radians(a)) * 0.17, 0.33, z),
                         (0.06, 0.7, 0.06), WOOD_PALE, rot=(0, 0, a)))
    return n


def woodpile(name, pos, yaw, rows=3, length=1.8):
    n = solid_root(name, pos, yaw, (length, rows * 0.22, 0.55))
    for r in range(rows):
        count = int(length / 0.22)
        for k in range(count):
            x = -length / 2 + 0.11 + k * 0.22 + (0.11 if r % 2 else 0.0)
            if x > length / 2 - 0.1:
                continue
            shade = 0.85 + 0.15 * ((k * 7 + r * 3) % 5) / 4
            n.child(part("log", "cylinder", (x, 0.11 + r * 0.2, 0), (0.21, 0.27, 0.21),
                         (0.45 * shade, 0.32 * shade, 0.2 * shade), rot=(90, 0, 0)))
    return n


def chopping_block(name, pos):
    n = Node(name, pos).add(box_collider((0.5, 0.5, 0.5), (0, 0.25, 0)))
    n.child(part("stump", "cylinder", (0, 0.25, 0), (0.5, 0.25, 0.5), (0.5, 0.36, 0.22),
                 shadow=True))
    n.child(part("top", "cylinder", (0, 0.505, 0), (0.46, 0.005, 0.46), (0.78, 0.64, 0.45)))
    return n


def sack(name, pos, yaw, color=(0.62, 0.54, 0.38)):
    n = Node(name, pos, (0, yaw, 0)).add(box_collider((0.5, 0.7, 0.4), (0, 0.35, 0)))
    n.child(part("sack", "capsule", (0, 0.33, 0), (0.5, 0.33, 0.4), color, shadow=True))
    n.child(part("neck", "cylinder", (0, 0.7, 0), (0.14, 0.06, 0.14), color))
    return n


def trunk(name, pos, yaw, color=(0.35, 0.2, 0.12)):
    """An old travel chest with iron bands."""
    n = solid_root(name, pos, yaw, (1.0, 0.6, 0.55))
    n.child(part("body", "cube", (0, 0.26, 0), (1.0, 0.5, 0.55), color, shadow=True))
    n.child(part("lid", "capsule", (0, 0.5, 0), (0.25, 0.5, 0.55), color, rot=(0, 0, 90)))
    for x in (-0.35, 0.35):
        n.child(part("band", "cube", (x, 0.33, 0), (0.05, 0.62, 0.57), IRON))
    n.child(part("lock", "cube", (0, 0.45, 0.285), (0.1, 0.12, 0.02), BRASS, emission=0.15))
    return n


def workbench(name, pos, yaw):
    """A heavy workbench with a vice and a pegboard of tools behind it."""
    n = solid_root(name, pos, yaw, (2.0, 0.92, 0.75))
    n.child(part("top", "cube", (0, 0.88, 0), (2.0, 0.08, 0.75), WOOD_PALE, shadow=True,
                 texture="lvl_planks", tile=(2.0, 1.0)))
    for x in (-0.92, 0.92):
        for z in (-0.3, 0.3):
            n.child(part("leg", "cube", (x, 0.42, z), (0.09, 0.84, 0.09), WOOD))
    n.child(part("shelf", "cube", (0, 0.2, 0), (1.9, 0.04, 0.65), WOOD))
    n.child(part("vice", "cube", (0.8, 0.98, 0.33), (0.22, 0.14, 0.16), (0.25, 0.35, 0.55)))
    n.child(part("pegboard", "cube", (0, 1.6, -0.36), (1.9, 1.0, 0.03), (0.55, 0.45, 0.32)))
    for k, (x, y, w, h, c) in enumerate(((-0.7, 1.7, 0.05, 0.4, IRON), (-0.5, 1.65, 0.3, 0.05, STEEL),
                                         (-0.2, 1.6, 0.04, 0.5, (0.7, 0.2, 0.15)),
                                         (0.1, 1.75, 0.25, 0.06, STEEL), (0.45, 1.55, 0.05, 0.45, IRON),
                                         (0.7, 1.7, 0.2, 0.2, (0.6, 0.5, 0.2)))):
        n.child(part("tool", "cube", (x, y, -0.33), (w, h, 0.03), c))
    return n


def ladder_visual(node, height, width=0.5, rung_step=0.3, color=WOOD_PALE):
    """Rails and rungs of a ladder standing at the node's origin, rungs along local X."""
    for x in (-width / 2, width / 2):
        node.child(part("rail", "cube", (x, height / 2, 0), (0.06, height, 0.08), color, shadow=True))
    k = 0
    while 0.25 + k * rung_step < height - 0.1:
        node.child(part("rung", "cylinder", (0, 0.25 + k * rung_step, 0), (0.035, width / 2, 0.035),
                        color, rot=(0, 0, 90)))
        k += 1


def coat_rack(name, pos):
    n = Node(name, pos).add(box_collider((0.4, 1.8, 0.4), (0, 0.9, 0)))
    n.child(part("pole", "cylinder", (0, 0.9, 0), (0.05, 0.9, 0.05), WOOD_DARK, shadow=True))
    n.child(part("base", "cylinder", (0, 0.03, 0), (0.4, 0.03, 0.4), WOOD_DARK))
    n.child(part("coat", "capsule", (0.1, 1.25, 0), (0.36, 0.4, 0.22), (0.25, 0.28, 0.22)))
    n.child(part("hat", "cylinder", (0, 1.82, 0), (0.3, 0.05, 0.3), (0.2, 0.16, 0.12)))
    return n


def broom(name, pos, lean=12):
    n = Node(name, pos, (0, 0, lean))
    n.child(part("stick", "cylinder", (0, 0.8, 0), (0.03, 0.7, 0.03), WOOD_PALE))
    n.child(part("bristles", "cube", (0, 0.12, 0), (0.28, 0.24, 0.08), (0.75, 0.62, 0.3)))
    return n


def crt_monitor(name, pos, yaw, glow=(0.35, 0.5, 0.7)):
    """A boxy old monitor showing a grainy camera picture (grandpa's watch post)."""
    n = Node(name, pos, (0, yaw, 0))
    n.child(part("case", "cube", (0, 0.2, -0.05), (0.45, 0.4, 0.45), (0.55, 0.53, 0.48)))
    n.child(part("screen", "cube", (0, 0.21, 0.18), (0.36, 0.28, 0.01), glow, emission=0.6))
    n.child(part("pictureGround", "cube", (0, 0.13, 0.186), (0.34, 0.1, 0.005), (0.15, 0.25, 0.2), emission=0.5))
    n.child(part("pictureBarn", "cube", (0.06, 0.22, 0.186), (0.12, 0.1, 0.005), (0.35, 0.12, 0.1),
                 emission=0.5))
    n.child(part("timestamp", "cube", (-0.1, 0.32, 0.187), (0.1, 0.015, 0.004), (0.9, 0.9, 0.9), emission=0.8))
    return n


def junction_box(name, pos, yaw):
    n = Node(name, pos, (0, yaw, 0))
    n.child(part("box", "cube", (0, 0, 0), (0.3, 0.4, 0.14), (0.45, 0.47, 0.42)))
    n.child(part("warning", "cube", (0, 0.08, 0.072), (0.12, 0.12, 0.005), (0.95, 0.8, 0.1),
                 rot=(0, 0, 45), emission=0.3))
    return n


def cobweb(name, pos, yaw, size=0.6):
    """A web spanning a corner: strands fanning out from the corner and threads across them."""
    n = Node(name, pos, (0, yaw, 0))
    grey = (0.78, 0.8, 0.84)
    for k in range(5):
        a = -90 + k * 22.5
        n.child(part("strand", "cube", (size / 2 * math.cos(math.radians(a + 45)) * 0.7,
                                        -size / 2 * math.sin(math.radians(a + 45)) * 0.7, 0),
                     (size * 0.7, 0.004, 0.004), grey, rot=(0, 0, -(a + 45)), alpha=0.5))
    for r in (0.25, 0.45):
        n.child(part("thread", "cube", (size * r * 0.5, -size * r * 0.5, 0), (size * r * 1.4, 0.003, 0.003),
                     grey, rot=(0, 0, 45), alpha=0.4))
    return n
