"""Reusable pieces (content/resources/Level/*.json) and placing them in a scene.

A prefab's root carries its collider and whatever a behaviour will need on it (a door leaf's
kinematic body, a hiding place's camera), so an instance in the scene gets its name, transform
and behaviour components and nothing else. Each root stands at the piece's natural pivot: a door
leaf at its hinge, floor pieces at their foot, a lamp at its bulb.
"""
import items
from scene import Node, box_collider, light, part

WOOD_DARK = (0.36, 0.23, 0.14)
WOOD = (0.55, 0.38, 0.22)
WOOD_PALE = (0.72, 0.58, 0.4)
IRON = (0.2, 0.2, 0.22)
BRASS = (0.85, 0.68, 0.3)

DOOR_W, DOOR_H, DOOR_T = 1.24, 2.16, 0.05


def kinematic():
    # Doors are moved by their behaviour, not by physics; a kinematic body keeps them out of
    # the navmesh bake, so doorways stay open for the pursuers.
    return {"type": "Rigidbody", "isKinematic": True, "useGravity": False}


def door_leaf(name, color, panel_color, knob, braced=False):
    """A door leaf hinged at its root, extending along +X, 5 cm thick."""
    w, h, t = DOOR_W, DOOR_H, DOOR_T
    root = Node(name).add(box_collider((w, h, t), (w / 2, h / 2, 0)), kinematic())
    root.child(part("slab", "cube", (w / 2, h / 2, 0), (w, h, t), color, texture="lvl_boards",
                    tile=(2.0, 3.0)))
    for side in (-1, 1):
        z = side * (t / 2 + 0.01)
        if braced:
            # Plank door: two rails and a diagonal brace on both faces.
            for y in (0.35, h - 0.35):
                root.child(part("rail", "cube", (w / 2, y, z), (w - 0.08, 0.14, 0.025),
                                panel_color))
            root.child(part("brace", "cube", (w / 2, h / 2, z), (0.14, 1.75, 0.025), panel_color,
                            rot=(0, 0, -33)))
        else:
            # Four raised panels.
            for px in (0.3, 0.94):
                for py, ph in ((0.55, 0.75), (1.5, 0.95)):
                    root.child(part("panel", "cube", (px, py, z), (0.46, ph, 0.02), panel_color))
        root.child(part("knob", "sphere", (w - 0.1, 1.0, side * (t / 2 + 0.045)),
                        (0.07, 0.07, 0.07), knob, emission=0.15))
        root.child(part("rose", "cylinder", (w - 0.1, 1.0, side * (t / 2 + 0.01)),
                        (0.09, 0.01, 0.09), knob, rot=(90, 0, 0)))
    for y in (0.3, h - 0.3):
        root.child(part("hinge", "cube", (0.01, y, 0), (0.03, 0.14, t + 0.02), IRON))
    return root


def cabinet():
    """A wardrobe to hide in. The root is the hiding camera's place, inside at eye height and
    looking out through the slatted doors (+Z); the pieces hang below it."""
    eye = 1.45
    w, h, d = 1.1, 2.1, 0.62
    root = Node("Cabinet").add(
        box_collider((w, h, d), (0, h / 2 - eye, 0)),
        {"type": "Camera", "enabled": False, "depth": 5.0, "fieldOfView": 60.0,
         "nearClipPlane": 0.03})
    y0 = -eye
    c = WOOD_DARK
    root.child(part("back", "cube", (0, y0 + h / 2, -d / 2 + 0.02), (w, h, 0.04), c))
    for sx in (-1, 1):
        root.child(part("side", "cube", (sx * (w / 2 - 0.02), y0 + h / 2, 0), (0.04, h, d), c))
    root.child(part("top", "cube", (0, y0 + h - 0.02, 0), (w, 0.04, d), c))
    root.child(part("crown", "cube", (0, y0 + h + 0.03, 0.02), (w + 0.1, 0.06, d + 0.06), c))
    root.child(part("bottom", "cube", (0, y0 + 0.08, 0), (w, 0.04, d), c))
    root.child(part("plinth", "cube", (0, y0 + 0.05, 0.01), (w + 0.04, 0.1, d + 0.02), c))
    # Two doors of slats with gaps: from outside a louvred wardrobe, from inside a view out.
    door_w = w / 2 - 0.03
    z = d / 2 - 0.015
    for sx in (-1, 1):
        x = sx * (door_w / 2 + 0.01)
        for y in (0.2, 1.0, h - 0.12):
            root.child(part("doorRail", "cube", (x, y0 + y, z), (door_w, 0.12, 0.03), WOOD))
        for sy in (-1, 1):
            root.child(part("doorStile", "cube", (x + sy * (door_w / 2 - 0.04), y0 + h / 2, z),
                            (0.08, h - 0.2, 0.03), WOOD))
        root.child(part("doorLower", "cube", (x, y0 + 0.6, z), (door_w - 0.1, 0.7, 0.02), WOOD))
        for k in range(9):
            y = 1.12 + k * 0.095
            root.child(part("slat", "cube", (x, y0 + y, z), (door_w - 0.1, 0.05, 0.02), WOOD,
                            rot=(-30, 0, 0)))
        root.child(part("handle", "cube", (sx * 0.05, y0 + 1.05, z + 0.03), (0.025, 0.16, 0.03),
                        BRASS, emission=0.2))
    return root


def crate():
    """A wooden crate, 0.9 m, standing on its root."""
    s = 0.9
    root = Node("Crate").add(box_collider((s, s, s), (0, s / 2, 0)))
    root.child(part("body", "cube", (0, s / 2, 0), (s - 0.04, s - 0.04, s - 0.04), WOOD_PALE,
                    shadow=True, texture="lvl_boards", tile=(1.0, 1.0)))
    for y in (0.05, s - 0.05):
        for a, b in (((0, y, s / 2 - 0.01), (s, 0.1, 0.04)), ((0, y, -s / 2 + 0.01), (s, 0.1, 0.04)),
                     ((s / 2 - 0.01, y, 0), (0.04, 0.1, s)), ((-s / 2 + 0.01, y, 0), (0.04, 0.1, s))):
            root.child(part("batten", "cube", a, b, WOOD))
    for z in (s / 2 - 0.01, -s / 2 + 0.01):
        root.child(part("brace", "cube", (0, s / 2, z), (0.1, 1.05, 0.03), WOOD, rot=(0, 0, 45)))
    return root


def barrel():
    """An oak barrel, 0.7 m across and 1 m tall, standing on its root."""
    root = Node("Barrel").add(box_collider((0.7, 1.0, 0.7), (0, 0.5, 0)))
    root.child(part("staves", "cylinder", (0, 0.5, 0), (0.66, 0.5, 0.66), WOOD, shadow=True,
                    texture="lvl_boards", tile=(1.0, 2.0)))
    root.child(part("belly", "cylinder", (0, 0.5, 0), (0.7, 0.3, 0.7), WOOD))
    for y in (0.12, 0.35, 0.65, 0.88):
        root.child(part("hoop", "cylinder", (0, y, 0), (0.71 if 0.3 < y < 0.7 else 0.68, 0.025,
                                                       0.71 if 0.3 < y < 0.7 else 0.68), IRON))
    root.child(part("lid", "cylinder", (0, 0.99, 0), (0.6, 0.01, 0.6), WOOD_DARK))
    return root


# How far a lamp's bulb hangs below the ceiling its cord is fixed to.
LAMP_DROP = 0.55


def lamp():
    """A bare bulb under a small enamel shade, hanging LAMP_DROP below a ceiling on a cord; the
    root is the bulb, turned to face down. A point light; under a lived-in storey make it a spot
    (lamp_light(..., below=True)): its wide cone lights the room below and never the storey
    above, where the renderer (which has no shadows) would let it shine through the floor."""
    root = Node("Lamp", rot=(90, 0, 0)).add(
        light("point", (1.0, 0.74, 0.45), 1.4, 7.0, spot_angle=170.0))
    # Local -Z is up.
    root.child(part("bulb", "sphere", (0, 0, 0), (0.1, 0.1, 0.12), (1.0, 0.85, 0.6), emission=1.0))
    root.child(part("shade", "sphere", (0, 0, -0.08), (0.36, 0.36, 0.14), (0.18, 0.22, 0.2)))
    root.child(part("cord", "cylinder", (0, 0, -(0.12 + LAMP_DROP) / 2), (0.012, (LAMP_DROP - 0.12) / 2, 0.012),
                    (0.1, 0.1, 0.1), rot=(90, 0, 0)))
    return root


def wall_lamp():
    """A wall sconce with a bulb; the root is the bulb, the bracket reaches back along -Z. Its
    light is a spot that covers the half-space in front, so it stays out of the room behind
    the wall."""
    root = Node("WallLamp").add(light("spot", (1.0, 0.72, 0.42), 1.1, 5.0, spot_angle=170.0))
    root.child(part("bulb", "sphere", (0, 0, 0), (0.09, 0.11, 0.09), (1.0, 0.85, 0.6),
                    emission=1.0))
    root.child(part("glass", "cylinder", (0, 0.02, 0), (0.16, 0.09, 0.16), (1.0, 0.9, 0.7),
                    emission=0.4, alpha=0.45))
    root.child(part("bracket", "cube", (0, -0.06, -0.1), (0.04, 0.04, 0.2), IRON))
    root.child(part("plate", "cube", (0, -0.06, -0.2), (0.12, 0.18, 0.02), IRON))
    return root


def chair():
    """A kitchen chair; seat at 0.45 m, facing +Z (the sitter looks along +Z)."""
    root = Node("Chair").add(box_collider((0.46, 0.95, 0.46), (0, 0.475, 0)))
    c = WOOD
    root.child(part("seat", "cube", (0, 0.45, 0), (0.46, 0.05, 0.44), c, shadow=True))
    for x in (-0.2, 0.2):
        for z in (-0.19, 0.19):
            root.child(part("leg", "cube", (x, 0.22, z), (0.04, 0.44, 0.04), c))
        root.child(part("post", "cube", (x, 0.7, -0.2), (0.04, 0.5, 0.04), c))
    for y in (0.62, 0.78, 0.92):
        root.child(part("slat", "cube", (0, y, -0.2), (0.4, 0.06, 0.025), c))
    return root


def hay_bale():
    """A square bale of hay, 1.1 x 0.5 x 0.5, lying on its root."""
    root = Node("HayBale").add(box_collider((1.1, 0.5, 0.55), (0, 0.25, 0)))
    root.child(part("hay", "cube", (0, 0.25, 0), (1.1, 0.5, 0.55), (0.86, 0.74, 0.42), shadow=True,
                    texture="lvl_hay", tile=(1.0, 2.0)))
    for x in (-0.3, 0.3):
        root.child(part("twine", "cube", (x, 0.25, 0), (0.02, 0.51, 0.56), (0.5, 0.35, 0.2)))
    return root


def pumpkin():
    """A pumpkin with its stalk, about 0.5 m across, sitting on its root."""
    root = Node("Pumpkin").add(box_collider((0.5, 0.38, 0.5), (0, 0.19, 0)))
    orange = (0.95, 0.45, 0.08)
    root.child(part("body", "sphere", (0, 0.19, 0), (0.52, 0.38, 0.52), orange, emission=0.08,
                    shadow=True))
    for a in (0, 60, 120):
        root.child(part("rib", "sphere", (0, 0.19, 0), (0.28, 0.39, 0.55), (0.88, 0.4, 0.07),
                        rot=(0, a, 0)))
    root.child(part("stalk", "cylinder", (0, 0.42, 0), (0.05, 0.06, 0.05), (0.3, 0.35, 0.12)))
    return root


def screw():
    """A big screw head on a panel; the root is its centre, the head faces +Z."""
    root = Node("Screw").add(box_collider((0.09, 0.09, 0.06)))
    root.child(part("head", "cylinder", (0, 0, 0.01), (0.07, 0.012, 0.07), (0.8, 0.8, 0.85),
                    rot=(90, 0, 0), emission=0.35))
    root.child(part("slot", "cube", (0, 0, 0.025), (0.06, 0.01, 0.006), (0.1, 0.1, 0.1),
                    rot=(0, 0, 45)))
    return root


def tree():
    """A bare old tree, about 7 m, dark against the fog; the root stands at the trunk's foot."""
    root = Node("Tree").add(box_collider((0.6, 4.0, 0.6), (0, 2.0, 0)))
    bark = (0.16, 0.13, 0.11)
    root.child(part("trunk", "cylinder", (0, 2.0, 0), (0.5, 2.0, 0.5), bark, shadow=True))
    for rot, pos, s in (((0, 0, 35), (0.8, 3.9, 0), (0.2, 1.4, 0.2)),
                        ((0, 0, -40), (-0.8, 4.3, 0.2), (0.18, 1.3, 0.18)),
                        ((30, 0, 0), (0, 4.6, 0.8), (0.16, 1.2, 0.16))):
        root.child(part("bough", "cylinder", pos, s, bark, rot=rot))
    for pos, s in (((0.2, 5.6, 0), (3.6, 2.4, 3.4)), ((1.3, 5.0, 0.5), (2.2, 1.6, 2.0)),
                   ((-1.2, 5.3, -0.4), (2.4, 1.8, 2.2))):
        root.child(part("crown", "sphere", pos, s, (0.12, 0.17, 0.12)))
    return root


def hay_item(make, pick_up):
    """An item the hay heap hands out: the world look of the item with its pick-up."""
    return lambda: make().add({"type": pick_up})


def climbing_camera():
    """The view while climbing the attic ladder: it rises in front of the rungs and puts the
    player on the attic floor when it is done; drawn over the player's own camera."""
    return Node("CameraLaddern").add(
        {"type": "Camera", "depth": 6.0, "fieldOfView": 62.0, "nearClipPlane": 0.05, "farClipPlane": 60.0},
        {"type": "CameraLadderDefaultPos"})


PREFABS = {
    "Level/DoorLeaf": lambda: door_leaf("DoorLeaf", (0.5, 0.36, 0.24), (0.44, 0.3, 0.2), BRASS),
    "Level/DoorFront": lambda: door_leaf("DoorFront", (0.18, 0.3, 0.24), (0.15, 0.25, 0.2), BRASS),
    "Level/DoorPlank": lambda: door_leaf("DoorPlank", (0.46, 0.2, 0.15), (0.36, 0.16, 0.12), IRON,
                                         braced=True),
    "Level/Cabinet": cabinet,
    "Level/Crate": crate,
    "Level/Barrel": barrel,
    "Level/Lamp": lamp,
    "Level/WallLamp": wall_lamp,
    "Level/Chair": chair,
    "Level/HayBale": hay_bale,
    "Level/Pumpkin": pumpkin,
    "Level/Screw": screw,
    "Level/Tree": tree,
    "Level/HayEnergy": hay_item(lambda: items.energy_can("HayEnergy", (0, 0, 0)), "BankaEnergy"),
    "Level/HayAmmo": hay_item(lambda: items.ammo_pack("HayAmmo", (0, 0, 0), 30), "Battery"),
    "CameraLaddern": climbing_camera,
}


def place(prefab, name, pos, rot=None, scale=None, *components, tag=None, active=True):
    """An instance of a prefab; listed components override the prefab's of the same type."""
    assert prefab in PREFABS, prefab
    return Node(name, pos, rot, scale, tag=tag, active=active, prefab=prefab).add(*components)


def lamp_light(intensity, range_, color=None, below=False):
    """A Light override for a lamp instance; `below`: a ceiling lamp under rooms the player
    walks in, lighting downwards only."""
    c = {"type": "Light", "intensity": intensity, "range": range_}
    if below:
        c["kind"] = "spot"
    if color:
        c["color"] = list(color) + [1.0]
    return c
