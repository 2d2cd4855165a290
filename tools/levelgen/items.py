"""The things the player picks up, as world copies: small, bright and colour-coded.

Each item is one object with a solid box collider a little larger than the item (a finger on a
phone is coarse; a tap picks the first solid collider under it) and its look as children, so
hiding the object hides the whole item. The player walks through items (a dropped axe must not
wall off a doorway). Items keep out of the navmesh bake: they move (the level
start scatters some, the player drops them) and must not leave holes where they started.
Colours: red key red, green key green, dark key near-black with a pale tag; tools each in their
own bright colour, glowing a little so they show in the dark.
"""
from scene import Node, box_collider, part

STEEL = (0.78, 0.8, 0.84)
TYRE = (0.08, 0.08, 0.09)


def loose(size, center=None):
    """An item's collider: out of the navmesh bake, and walked through by the player."""
    return dict(box_collider(size, center, nav=False), blocksCharacter=False)


def item(name, pos, yaw, size, center=None, rot=None, active=True):
    c = center if center is not None else (0, size[1] / 2, 0)
    return Node(name, pos, rot or (0, yaw, 0), active=active).add(loose(size, c))


def key(name, pos, yaw, color, tag_color=None, glow=0.6):
    """A big old key lying flat: ring bow, shank, bit, and a luggage tag."""
    n = item(name, pos, yaw, (0.3, 0.08, 0.2))
    n.child(part("bow", "cylinder", (-0.09, 0.015, 0), (0.09, 0.012, 0.09), color, emission=glow))
    n.child(part("hole", "cylinder", (-0.09, 0.02, 0), (0.04, 0.012, 0.04), (0.05, 0.05, 0.05)))
    n.child(part("shank", "cube", (0.03, 0.015, 0), (0.16, 0.02, 0.025), color, emission=glow))
    n.child(part("bit", "cube", (0.095, 0.015, 0.025), (0.03, 0.02, 0.05), color, emission=glow))
    if tag_color:
        n.child(part("tag", "cube", (-0.16, 0.012, 0.06), (0.07, 0.01, 0.1), tag_color,
                     emission=0.7, rot=(0, 25, 0)))
    return n


def car_keys(name, pos, yaw):
    n = item(name, pos, yaw, (0.24, 0.08, 0.18))
    n.child(part("fob", "cube", (-0.04, 0.02, 0), (0.08, 0.03, 0.05), (0.1, 0.1, 0.12)))
    n.child(part("blade", "cube", (0.05, 0.015, 0), (0.1, 0.012, 0.02), STEEL, emission=0.5))
    n.child(part("ring", "cylinder", (-0.1, 0.012, 0), (0.06, 0.006, 0.06), STEEL, emission=0.4))
    n.child(part("tag", "cube", (-0.12, 0.012, 0.05), (0.05, 0.008, 0.07), (1.0, 0.85, 0.1),
                 emission=0.8))
    return n


def saw(name, pos, yaw):
    n = item(name, pos, yaw, (0.7, 0.1, 0.22))
    n.child(part("blade", "cube", (0.08, 0.01, 0), (0.5, 0.006, 0.12), STEEL, emission=0.35,
                 rot=(0, 4, 0)))
    n.child(part("handle", "cube", (-0.24, 0.02, 0), (0.16, 0.035, 0.13), (1.0, 0.45, 0.05),
                 emission=0.55))
    return n


def screwdriver(name, pos, yaw):
    n = item(name, pos, yaw, (0.34, 0.08, 0.12))
    n.child(part("handle", "capsule", (-0.07, 0.025, 0), (0.05, 0.06, 0.05), (1.0, 0.88, 0.05),
                 emission=0.6, rot=(0, 0, 90)))
    n.child(part("shaft", "cylinder", (0.07, 0.025, 0), (0.012, 0.08, 0.012), STEEL, emission=0.3,
                 rot=(0, 0, 90)))
    return n


def wire_cutters(name, pos, yaw):
    n = item(name, pos, yaw, (0.3, 0.08, 0.2))
    for a in (-12, 12):
        n.child(part("grip", "cube", (-0.05, 0.02, 0), (0.17, 0.03, 0.03), (0.1, 0.55, 1.0),
                     emission=0.6, rot=(0, a, 0)))
    n.child(part("jaw", "cube", (0.08, 0.02, 0), (0.08, 0.03, 0.05), STEEL, emission=0.3))
    return n


def axe(name, pos, rot):
    """An axe stuck in the chopping block, its handle up; rot tilts the handle."""
    n = Node(name, pos, rot).add(loose((0.2, 0.75, 0.3), (0, 0.3, 0)))
    n.child(part("haft", "cylinder", (0, 0.32, 0), (0.045, 0.36, 0.045), (0.75, 0.5, 0.25),
                 emission=0.3))
    n.child(part("head", "cube", (0, 0.0, 0.04), (0.04, 0.12, 0.2), STEEL, emission=0.3))
    n.child(part("edge", "cube", (0, -0.03, 0.14), (0.035, 0.16, 0.03), (0.95, 0.2, 0.1),
                 emission=0.5))
    return n


def crowbar(name, pos, rot):
    n = Node(name, pos, rot).add(loose((0.14, 0.95, 0.14), (0, 0.45, 0)))
    n.child(part("bar", "cylinder", (0, 0.45, 0), (0.035, 0.42, 0.035), (0.9, 0.1, 0.6),
                 emission=0.55))
    n.child(part("claw", "cube", (0, 0.89, 0.04), (0.03, 0.03, 0.1), (0.9, 0.1, 0.6),
                 emission=0.55, rot=(30, 0, 0)))
    return n


def wrench(name, pos, yaw):
    n = item(name, pos, yaw, (0.34, 0.08, 0.14))
    n.child(part("handle", "cube", (0, 0.015, 0), (0.24, 0.02, 0.04), STEEL, emission=0.45))
    n.child(part("grip", "cube", (-0.07, 0.02, 0), (0.1, 0.03, 0.05), (0.9, 0.15, 0.15),
                 emission=0.5))
    for x in (-0.14, 0.14):
        n.child(part("ring", "cylinder", (x, 0.015, 0), (0.07, 0.012, 0.07), STEEL, emission=0.45))
    return n


def hammer(name, pos, yaw):
    n = item(name, pos, yaw, (0.36, 0.1, 0.16))
    n.child(part("handle", "cube", (0, 0.02, 0), (0.3, 0.03, 0.035), (1.0, 0.7, 0.1),
                 emission=0.55))
    n.child(part("head", "cube", (0.15, 0.035, 0), (0.05, 0.05, 0.14), (0.3, 0.3, 0.32),
                 emission=0.25))
    return n


def note(name, pos, yaw):
    """The note with the door code: a sheet of paper with scribbled lines."""
    n = item(name, pos, yaw, (0.3, 0.06, 0.24))
    n.child(part("paper", "cube", (0, 0.004, 0), (0.21, 0.004, 0.15), (1.0, 0.98, 0.86),
                 emission=0.6))
    for k in range(3):
        n.child(part("line", "cube", (0, 0.007, -0.04 + k * 0.04), (0.14, 0.002, 0.012),
                     (0.15, 0.2, 0.6)))
    return n


def sawn_board(name, pos, yaw, length=2.0):
    n = item(name, pos, yaw, (length, 0.12, 0.3))
    n.child(part("board", "cube", (0, 0.025, 0), (length, 0.045, 0.24), (0.8, 0.62, 0.38),
                 emission=0.2, texture="lvl_planks", tile=(1.0, 0.25)))
    return n


def wheel(name, pos, rot, active=True, glow=0.25):
    """A car wheel: tyre, rim and hub; the axle is the local Y axis."""
    n = Node(name, pos, rot, active=active).add(loose((0.66, 0.24, 0.66)))
    n.child(part("tyre", "cylinder", (0, 0, 0), (0.66, 0.11, 0.66), TYRE))
    n.child(part("rim", "cylinder", (0, 0, 0), (0.4, 0.115, 0.4), STEEL, emission=glow))
    n.child(part("hub", "cylinder", (0, 0, 0), (0.14, 0.125, 0.14), (0.35, 0.35, 0.38)))
    return n


def jerrycan(name, pos, yaw):
    n = item(name, pos, yaw, (0.4, 0.5, 0.24))
    n.child(part("can", "cube", (0, 0.22, 0), (0.34, 0.44, 0.17), (0.9, 0.12, 0.08), emission=0.35,
                 shadow=True))
    n.child(part("handle", "cube", (-0.05, 0.47, 0), (0.18, 0.04, 0.05), (0.7, 0.1, 0.06)))
    n.child(part("spout", "cylinder", (0.12, 0.47, 0), (0.06, 0.03, 0.06), (0.9, 0.8, 0.15),
                 emission=0.4))
    return n


def radio(name, pos, yaw):
    n = item(name, pos, yaw, (0.4, 0.28, 0.2))
    n.child(part("case", "cube", (0, 0.12, 0), (0.36, 0.24, 0.16), (0.45, 0.25, 0.12),
                 emission=0.15))
    n.child(part("grille", "cube", (-0.07, 0.12, 0.081), (0.16, 0.16, 0.005), (0.8, 0.72, 0.5)))
    n.child(part("dial", "cylinder", (0.11, 0.12, 0.082), (0.07, 0.005, 0.07), (1.0, 0.8, 0.35),
                 rot=(90, 0, 0), emission=0.7))
    n.child(part("aerial", "cylinder", (0.12, 0.4, -0.04), (0.008, 0.16, 0.008), STEEL,
                 rot=(0, 0, -20)))
    return n


def energy_can(name, pos):
    n = item(name, pos, 0, (0.16, 0.2, 0.16))
    n.child(part("can", "cylinder", (0, 0.08, 0), (0.08, 0.075, 0.08), (0.2, 1.0, 0.25),
                 emission=0.7))
    n.child(part("band", "cylinder", (0, 0.08, 0), (0.082, 0.02, 0.082), (0.05, 0.05, 0.05)))
    return n


def ammo_pack(name, pos, yaw):
    n = item(name, pos, yaw, (0.22, 0.14, 0.16))
    n.child(part("pack", "cube", (0, 0.05, 0), (0.18, 0.1, 0.12), (0.1, 0.85, 0.95), emission=0.6))
    n.child(part("bolt", "cube", (0, 0.101, 0), (0.08, 0.005, 0.03), (1.0, 0.95, 0.3),
                 emission=0.8, rot=(0, 30, 0)))
    return n


def gun_part(name, pos, yaw, which):
    """A part of the stun gun: the grip (1) or the emitter with its coil (2)."""
    n = item(name, pos, yaw, (0.26, 0.14, 0.18))
    if which == 1:
        n.child(part("grip", "cube", (0, 0.05, 0), (0.1, 0.1, 0.06), (1.0, 0.5, 0.0), emission=0.6,
                     rot=(0, 0, 15)))
        n.child(part("trigger", "cube", (0.06, 0.03, 0), (0.02, 0.05, 0.02), (0.2, 0.2, 0.2)))
    else:
        n.child(part("emitter", "cylinder", (0, 0.04, 0), (0.07, 0.08, 0.07), (1.0, 0.5, 0.0),
                     emission=0.6, rot=(0, 0, 90)))
        n.child(part("coil", "cylinder", (0, 0.04, 0), (0.09, 0.03, 0.09), (0.3, 0.8, 1.0),
                     emission=0.8, rot=(0, 0, 90)))
    return n


def stun_gun(name, pos, yaw):
    """The assembled stun gun; the workbench keeps it out of sight until it is built."""
    n = item(name, pos, yaw, (0.32, 0.16, 0.2))
    n.child(part("body", "cube", (0.03, 0.06, 0), (0.22, 0.07, 0.06), (1.0, 0.5, 0.0), emission=0.5))
    n.child(part("grip", "cube", (-0.05, 0.02, 0), (0.06, 0.1, 0.05), (0.2, 0.2, 0.2), rot=(0, 0, 20)))
    n.child(part("tip", "cylinder", (0.16, 0.06, 0), (0.05, 0.02, 0.05), (0.3, 0.8, 1.0),
                 emission=0.8, rot=(0, 0, 90)))
    return n
