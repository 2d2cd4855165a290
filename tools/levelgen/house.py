"""The farmhouse shell: rooms, walls, doorways, windows, the cellar, the attic and the roof.

Farm coordinates: metres, the house's south-west corner at the origin, +X east, +Z north; the
yard lies south of the house. The scene moves everything by OFFSET so that the hallway's ladder
stands where its climbing camera starts (the camera's start is a fixed world position).

Ground floor (floor top y = 0, ceilings at 3.0):

    z=13 +------------+--+-------------+
         |  kitchen   |  | storeroom   |     the hole in the hallway floor lies
         |   hatch    |##|<-door       |     between the kitchen door and the
     6.5 +--------door|  |  ladder     |     storeroom door; the ladder to the
         |  bedroom   |  +door---------+     attic leans on the hallway's east
         |        door|  | main room   |     wall; the front door ends the
       0 +------------+FD+-------------+     hallway in the south.
         x=0        6  8.4            15

Cellar (floor -2.8) under the kitchen and the hallway's north half, with the back room under
the bedroom (the safe stands in its south-west niche); the vent from the storeroom slopes down
into the cellar's east wall. Attic (floor 3.2) under a gable roof whose ridge runs north-south.
"""
import math

from building import Opening, Room, Surface, door_frame, room_nodes, slab, wall_line, window
from prefabs import place
from scene import Node, box, part

# The climbing camera of the ladder starts here (world); the ladder is built to match it.
LADDER_CAMERA_WORLD = (-89.54, 2.2, -90.31)
# Farm coordinates of that camera: half a metre in front (west) of the ladder's rungs.
LADDER_CAMERA = (7.55, 2.2, 7.3)
OFFSET = (LADDER_CAMERA_WORLD[0] - LADDER_CAMERA[0], 0.0, LADDER_CAMERA_WORLD[2] - LADDER_CAMERA[2])

X0, X1, Z0, Z1 = 0.0, 15.0, 0.0, 13.0
HALL_X0, HALL_X1 = 6.0, 8.4
MID_Z = 6.5
CEILING = 3.0
ATTIC_Y = 3.2
EAVE_Y = 3.6
RIDGE_Y = 7.0
RIDGE_X = 7.5
CELLAR_Y = -2.8
CELLAR_TOP = -0.2
GROUND_Y = -0.25
DOOR_TOP = 2.2

# Openings in the floors and the attic.
HATCH = (0.1, 1.75, 8.3, 11.0)             # kitchen floor, over the cellar stairs; 1.3 m of
                                           # landing stay between their foot and the wall
HOLE = (HALL_X0, HALL_X1, 10.2, 12.9)      # hallway floor in front of the storeroom
LADDER_HOLE = (7.0, 8.4, 6.6, 8.0)         # hallway ceiling / attic floor
# The vent: level inside its housing in the storeroom, then sloping down under the floor at
# 36 degrees, level again for its last 0.6 m into the cellar's east wall.
VENT_Z = (7.5, 8.7)
VENT_TOP_X, VENT_FOOT_X = 12.8, 9.0
VENT_CLEAR = 1.2                           # vertical clearance: crouched only
# The storeroom floor is open where the vent's roof rises above it.
VENT_HOLE = (VENT_TOP_X - VENT_CLEAR * (VENT_TOP_X - VENT_FOOT_X) / -CELLAR_Y, VENT_TOP_X, VENT_Z[0], VENT_Z[1])

# Doorways (1.3 m wide, 2.2 m high, so pursuers and the player pass) and where their leaves
# hinge. `hinge` is the end of the span the leaf turns on; `side` is where the leaf stands
# across the wall (-1 or +1 along the wall's normal axis). The open angle that swings a leaf
# away from the hallway is in DOOR_SWING: where the wall beside the doorway is free, an open
# leaf folds back almost flat against it, so that it does not stand in the way of whoever walks
# through (the navmesh does not know where a leaf stands).
DOORS = [
    # name, prefab, axis, at, lo, hi, bottom, hinge, side
    ("doorBedroom", "Level/DoorLeaf", "z", HALL_X0, 3.0, 4.3, 0.0, "lo", -1),
    ("doorKitchen", "Level/DoorLeaf", "z", HALL_X0, 8.0, 9.3, 0.0, "lo", -1),
    ("doorMainRoom", "Level/DoorLeaf", "z", HALL_X1, 3.6, 4.9, 0.0, "hi", 1),
    ("doorStoreroom", "Level/DoorLeaf", "z", HALL_X1, 11.4, 12.7, 0.0, "hi", 1),
    ("doorFront", "Level/DoorFront", "x", Z0, 6.55, 7.85, 0.0, "lo", 1),
    ("doorCellar", "Level/DoorPlank", "x", MID_Z, 3.0, 4.3, CELLAR_Y, "lo", -1),
    # Granny's back door from the main room out to the east yard, between the fireplace and her
    # bench: her way out that does not pass the keypad door.
    ("doorGranny", "Level/DoorLeaf", "z", X1, 4.5, 5.8, 0.0, "lo", 1),
]
DOOR_SWING = {"doorBedroom": -175.0, "doorKitchen": -175.0, "doorMainRoom": -175.0,
              "doorStoreroom": -90.0, "doorFront": -90.0, "doorCellar": 90.0,
              # out into the yard, flat against the siding
              "doorGranny": 175.0}

WINDOWS = [
    ("winBedroomW", "z", X0, 1.0, 2.2, 0.95, 2.1),
    ("winBedroomS", "x", Z0, 3.6, 4.8, 0.95, 2.1),
    ("winKitchenN", "x", Z1, 3.0, 4.2, 1.15, 2.1),
    ("winKitchenW", "z", X0, 7.0, 8.2, 0.95, 2.1),
    ("winMainS1", "x", Z0, 9.8, 11.0, 0.95, 2.1),
    ("winMainS2", "x", Z0, 12.6, 13.8, 0.95, 2.1),
    ("winMainE", "z", X1, 0.9, 1.9, 0.95, 2.1),
    ("winStoreE", "z", X1, 10.4, 11.2, 1.4, 2.0),
]

FLOOR_WOOD = Surface((0.52, 0.38, 0.26), "lvl_planks", 1.2)
FLOOR_DARK = Surface((0.36, 0.27, 0.2), "lvl_planks", 1.2)
FLOOR_ATTIC = Surface((0.45, 0.36, 0.27), "lvl_planks", 1.4)
CEILING_PLASTER = Surface((0.62, 0.6, 0.55), "lvl_plaster", 2.0)
STONE = Surface((0.42, 0.4, 0.37), "lvl_stone", 1.6)
STONE_FLOOR = Surface((0.3, 0.28, 0.26), "lvl_stone", 1.2)
SIDING = Surface((0.42, 0.38, 0.33), "lvl_boards", 1.3)
PLINTH = Surface((0.33, 0.32, 0.31), "lvl_stone", 1.0)
ROOF = Surface((0.25, 0.22, 0.22), "lvl_shingles", 1.4)
ATTIC_BOARDS = Surface((0.4, 0.32, 0.24), "lvl_boards", 1.4)
TRIM = (0.78, 0.74, 0.64)

ROOMS = [
    Room("bedroom", X0, HALL_X0, Z0, MID_Z, 0.0, CEILING, FLOOR_WOOD,
         Surface((0.62, 0.5, 0.5), "lvl_wallpaper", 1.0), CEILING_PLASTER, skirting=TRIM),
    Room("kitchen", X0, HALL_X0, MID_Z, Z1, 0.0, CEILING,
         Surface((0.6, 0.56, 0.5), "lvl_planks", 1.0), Surface((0.6, 0.64, 0.54), "lvl_plaster", 1.5),
         CEILING_PLASTER, skirting=(0.4, 0.45, 0.36), floor_holes=[HATCH],
         # Thin boards: going down the steep hatch stairs, the head clears the floor's edge.
         floor_depth=0.06),
    Room("hallway", HALL_X0, HALL_X1, Z0, Z1, 0.0, CEILING, FLOOR_DARK,
         Surface((0.5, 0.46, 0.36), "lvl_wallpaper", 1.0), CEILING_PLASTER, skirting=TRIM,
         floor_holes=[HOLE], ceiling_holes=[LADDER_HOLE]),
    Room("mainRoom", HALL_X1, X1, Z0, MID_Z, 0.0, CEILING, FLOOR_WOOD,
         Surface((0.42, 0.5, 0.42), "lvl_wallpaper", 1.0), CEILING_PLASTER, skirting=TRIM),
    Room("storeroom", HALL_X1, X1, MID_Z, Z1, 0.0, CEILING, FLOOR_DARK,
         Surface((0.46, 0.4, 0.32), "lvl_boards", 1.4), Surface((0.4, 0.34, 0.27), "lvl_boards", 1.4),
         floor_holes=[VENT_HOLE]),
    Room("cellar", X0, HALL_X1, MID_Z, Z1, CELLAR_Y, CELLAR_TOP - CELLAR_Y, STONE_FLOOR, STONE),
    Room("cellarBack", X0, HALL_X0, Z0, MID_Z, CELLAR_Y, CELLAR_TOP - CELLAR_Y, STONE_FLOOR, STONE),
]


def openings():
    out = [Opening(axis, at, lo, hi, bottom, bottom + DOOR_TOP)
           for _, _, axis, at, lo, hi, bottom, _, _ in DOORS]
    out += [Opening(axis, at, lo, hi, b, t, "window") for _, axis, at, lo, hi, b, t in WINDOWS]
    out.append(Opening("z", HALL_X1, VENT_Z[0], VENT_Z[1], CELLAR_Y, CELLAR_Y + VENT_CLEAR, "vent"))
    return out


def world(p):
    return (p[0] + OFFSET[0], p[1] + OFFSET[1], p[2] + OFFSET[2])


def door_leaf_nodes():
    """The leaves standing closed in their doorways, hinged at one end of the span."""
    nodes = []
    for name, prefab, axis, at, lo, hi, bottom, hinge, side in DOORS:
        s = lo + 0.03 if hinge == "lo" else hi - 0.03
        a = at + side * 0.045
        if axis == "x":
            pos, yaw = (s, bottom, a), (0 if hinge == "lo" else 180)
        else:
            pos, yaw = (a, bottom, s), (-90 if hinge == "lo" else 90)
        nodes.append(place(prefab, name, pos, (0, yaw, 0)))
    nodes.append(granny_door_barrier())
    return nodes


def granny_door_barrier():
    """Granny's back door stays open for a few seconds behind her; without this the player could
    slip out after her and reach the yard without the front door's code. An invisible panel in
    the doorway, just inside the leaf, stops a character controller only: the pursuers walk the
    navmesh through it (it is not baked: their way through the doorway is the leaf's own), and
    taps on the door and her eyes pass it as if it were not there."""
    name, _, _, at, lo, hi, bottom, _, _ = next(d for d in DOORS if d[0] == "doorGranny")
    return Node("doorGrannyBarrier", (at - 0.12, bottom + 1.1, (lo + hi) / 2), None, (0.06, 2.2, hi - lo)).add(
        {"type": "BoxCollider", "navStatic": False, "characterOnly": True})


def wall_depth(axis, at):
    """Thickness and centre of a wall line: two linings inside, lining and siding outside."""
    outward = {("x", Z0): -1, ("x", Z1): 1, ("z", X0): -1, ("z", X1): 1}.get((axis, at))
    if outward is None:
        return 0.16, at
    return 0.2, at + 0.02 * outward


def frames(opens):
    g = Node("doorFrames")
    for name, _, axis, at, lo, hi, bottom, _, _ in DOORS:
        o = next(x for x in opens if x.on(axis, at) and x.lo == lo)
        depth, center = wall_depth(axis, at)
        g.child(door_frame(name + "Frame", o, depth, TRIM if bottom >= 0 else (0.3, 0.25, 0.2),
                           bottom, center))
    return g


def windows(opens):
    g = Node("windows")
    for name, axis, at, lo, hi, b, t in WINDOWS:
        o = next(x for x in opens if x.on(axis, at) and x.lo == lo)
        depth, center = wall_depth(axis, at)
        g.child(window(name, o, depth, center))
    return g


def exterior(opens):
    """Siding from the ground to the eaves, a stone plinth, and the gables up to the ridge."""
    g = Node("exterior")
    t = 0.12
    sides = [("S", "x", Z0, X0 - t, X1 + t, (Z0 - t, Z0)), ("N", "x", Z1, X0 - t, X1 + t, (Z1, Z1 + t)),
             ("W", "z", X0, Z0, Z1, (X0 - t, X0)), ("E", "z", X1, Z0, Z1, (X1, X1 + t))]
    for key, axis, at, lo, hi, across in sides:
        g.extend(wall_line(f"siding{key}", axis, at, lo, hi, 0.0, EAVE_Y, across, opens, SIDING))
        a0, a1 = across
        wide = (a0 - 0.04, a1) if a0 < at else (a0, a1 + 0.04)
        g.extend(wall_line(f"plinth{key}", axis, at, lo - 0.04, hi + 0.04, GROUND_Y - 0.05, 0.0,
                           wide, [], PLINTH))
    # Gables: stepped boards whose corners hide inside the thick roof.
    for key, z0, z1 in (("S", Z0 - t, Z0 + 0.08), ("N", Z1 - 0.08, Z1 + t)):
        step = 0.2
        y = EAVE_Y
        k = 0
        while y < RIDGE_Y - 0.05:
            half = (RIDGE_X - X0) * (1 - (y - EAVE_Y) / (RIDGE_Y - EAVE_Y))
            g.child(box(f"gable{key}{k}", (RIDGE_X, y + step / 2, (z0 + z1) / 2),
                        (2 * half, step, z1 - z0), SIDING.color, SIDING.texture, SIDING.tile))
            y += step
            k += 1
    return g


def roof():
    g = Node("roof")
    run = RIDGE_X - X0
    theta = math.atan2(RIDGE_Y - EAVE_Y, run)
    deg = math.degrees(theta)
    thick = 0.25
    over = 0.6
    length = (run + over) / math.cos(theta)
    lift = thick / 2 / math.cos(theta)
    zlen = Z1 - Z0 + 1.0
    for key, sign in (("W", 1), ("E", -1)):
        cx = RIDGE_X - sign * (run + over) / 2
        cy = EAVE_Y + (RIDGE_Y - EAVE_Y) * ((run - (run + over) / 2) / run) + lift
        g.child(box(f"roof{key}", (cx, cy, (Z0 + Z1) / 2), (length, thick, zlen), ROOF.color,
                    ROOF.texture, ROOF.tile, rot=(0, 0, sign * deg)))
        # The attic sees boards and rafters under the shingles.
        g.child(box(f"roofLining{key}", (cx, cy - lift - 0.012, (Z0 + Z1) / 2),
                    (length, 0.02, Z1 - Z0), ATTIC_BOARDS.color, ATTIC_BOARDS.texture,
                    ATTIC_BOARDS.tile, collider=False, rot=(0, 0, sign * deg)))
        rafter_len = run / math.cos(theta)
        rx = RIDGE_X - sign * run / 2
        ry = EAVE_Y + (RIDGE_Y - EAVE_Y) / 2 - 0.12
        for k in range(11):
            z = Z0 + 0.4 + k * (Z1 - Z0 - 0.8) / 10
            g.child(part("rafter", "cube", (rx, ry, z), (rafter_len, 0.18, 0.1), (0.3, 0.22, 0.15),
                         rot=(0, 0, sign * deg)))
    g.child(part("ridgeBeam", "cube", (RIDGE_X, RIDGE_Y - 0.2, (Z0 + Z1) / 2), (0.16, 0.22, Z1 - Z0),
                 (0.3, 0.22, 0.15)))
    g.child(part("ridgeCap", "cube", (RIDGE_X, RIDGE_Y + 0.28, (Z0 + Z1) / 2), (0.3, 0.08, zlen),
                 (0.2, 0.18, 0.17)))
    # The chimney of the main-room fireplace, up through the east slope.
    g.child(box("chimney", (14.5, 3.6, 3.2), (0.8, 4.4, 1.0), (0.5, 0.28, 0.22), "lvl_brick", 1.0))
    g.child(part("chimneyCap", "cube", (14.5, 5.85, 3.2), (0.95, 0.1, 1.15), (0.3, 0.3, 0.3)))
    return g


def attic_shell():
    g = Node("attic")
    g.extend(slab("atticFloor", X0, X1, Z0, Z1, CEILING, ATTIC_Y, FLOOR_ATTIC, [LADDER_HOLE]))
    # Knee walls shut off the low eaves; at them the roof is still 1.85 m above the floor.
    for key, x in (("W", 3.2), ("E", 11.8)):
        g.child(box(f"kneeWall{key}", (x, ATTIC_Y + 0.95, (Z0 + Z1) / 2), (0.08, 1.9, Z1 - Z0),
                    ATTIC_BOARDS.color, ATTIC_BOARDS.texture, ATTIC_BOARDS.tile))
    # Low rails along the ladder hole's long sides; the short west side is where one climbs
    # down, the east side is the wall the ladder leans on.
    x0, x1, z0, z1 = LADDER_HOLE
    for z in (z0 - 0.05, z1 + 0.05):
        g.child(box("holeRail", ((x0 + x1) / 2, ATTIC_Y + 0.45, z), (x1 - x0, 0.06, 0.06),
                    (0.45, 0.35, 0.22), collider=False))
        for x in (x0 + 0.05, x1 - 0.05):
            g.child(box("holePost", (x, ATTIC_Y + 0.25, z), (0.06, 0.5, 0.06), (0.45, 0.35, 0.22)))
    # A small window in the north gable lets the moon in.
    g.child(part("gableWindow", "cube", (RIDGE_X, 5.0, Z1 - 0.09), (0.7, 0.7, 0.02),
                 (0.35, 0.45, 0.65), emission=0.35))
    for s, dims in (((0, 0.36), (0.8, 0.06)), ((0, -0.36), (0.8, 0.06)), ((0.36, 0), (0.06, 0.8)),
                    ((-0.36, 0), (0.06, 0.8)), ((0, 0), (0.04, 0.7)), ((0, 0), (0.7, 0.04))):
        g.child(part("gableWindowBar", "cube", (RIDGE_X + s[0], 5.0 + s[1], Z1 - 0.1),
                     (dims[0], dims[1], 0.03), (0.6, 0.58, 0.5)))
    return g


def cellar_stairs():
    """Steps from the kitchen hatch down to the cellar; one hidden ramp is what feet and the
    navmesh walk on."""
    g = Node("cellarStairs")
    x0, x1, z_top, _ = HATCH
    top = 0.0
    z_bottom = z_top + (top - CELLAR_Y) / math.tan(math.radians(40))
    run, rise = z_bottom - z_top, top - CELLAR_Y
    angle = math.degrees(math.atan2(rise, run))
    length = math.hypot(run, rise)
    ramp = Node("stairRamp", ((x0 + x1) / 2, (top + CELLAR_Y) / 2 - 0.05 / math.cos(math.radians(angle)),
                              (z_top + z_bottom) / 2), (angle, 0, 0), (x1 - x0, 0.1, length))
    g.child(ramp.add({"type": "BoxCollider"}))
    steps = 10
    # Each tread's centre lies on the ramp, so feet are never more than half a step off it.
    for k in range(steps):
        y = top - rise * (k + 0.5) / steps
        z = z_top + run * (k + 0.5) / steps
        g.child(part("step", "cube", ((x0 + x1) / 2, y - 0.03, z), (x1 - x0, 0.06, run / steps + 0.04),
                     (0.42, 0.3, 0.2), texture="lvl_planks", tile=(1.0, 0.3)))
    # Stringer boards along both sides, kept below the kitchen floor at the top.
    drop = 0.2 / math.cos(math.radians(angle))
    for x in (x0 - 0.03, x1 + 0.03):
        g.child(part("stringer", "cube", (x, (top + CELLAR_Y) / 2 - drop, (z_top + z_bottom) / 2),
                     (0.05, 0.3, length), (0.35, 0.25, 0.17), rot=(angle, 0, 0)))
    # A handrail on the open (east) side, over the lower part where it clears the kitchen floor.
    za, zb = z_top + 1.6, z_bottom

    def ramp_y(z):
        return top - rise * (z - z_top) / run

    zc = (za + zb) / 2
    g.child(part("handrail", "cube", (x1 + 0.08, ramp_y(zc) + 0.9, zc),
                 (0.05, 0.05, (zb - za) / math.cos(math.radians(angle))), (0.35, 0.25, 0.17),
                 rot=(angle, 0, 0)))
    for z in (za, zb - 0.15):
        g.child(part("railPost", "cube", (x1 + 0.08, ramp_y(z) + 0.45, z), (0.05, 0.9, 0.05),
                     (0.35, 0.25, 0.17)))
    # A boarded side along the kitchen edge of the opening, from the cellar floor to hip height:
    # nobody steps off the floor's edge sideways onto the steep stairs, or hangs caught on an
    # edge beside them; the way in is from the south.
    g.child(box("stairSide", (x1 - 0.03, (CELLAR_Y + 0.9) / 2, (z_top + HATCH[3]) / 2),
                (0.06, 0.9 - CELLAR_Y, HATCH[3] - z_top), (0.35, 0.25, 0.17), "lvl_planks", 1.0))
    return g


def vent_duct():
    """A sheet-metal duct from the storeroom floor down into the cellar, too low to stand in."""
    g = Node("ventDuct")
    metal = (0.38, 0.4, 0.42)
    z0, z1 = VENT_Z
    zc, zw = (z0 + z1) / 2, z1 - z0
    run, rise = VENT_TOP_X - VENT_FOOT_X, -CELLAR_Y
    theta = math.atan2(rise, run)
    deg = math.degrees(theta)
    length = math.hypot(run, rise)
    mid_x, mid_y = (VENT_TOP_X + VENT_FOOT_X) / 2, CELLAR_Y / 2
    shift = 0.03 / math.cos(theta)
    g.child(box("ventFloor", (mid_x, mid_y - shift, zc), (length + 0.05, 0.06, zw + 0.2), metal,
                rot=(0, 0, deg)))
    g.child(box("ventRoof", (mid_x, mid_y + VENT_CLEAR + shift, zc), (length + 0.05, 0.06, zw + 0.2),
                metal, rot=(0, 0, deg)))
    # The tilted sides stop short of both ends, where their corners would poke out.
    for z in (z0 - 0.05, z1 + 0.05):
        g.child(box("ventSide", (mid_x, mid_y + VENT_CLEAR / 2, z), (length - 0.8, VENT_CLEAR + 0.2, 0.06), metal,
                    rot=(0, 0, deg)))
    # The level foot into the cellar wall.
    fx0, fx1 = HALL_X1 - 0.05, VENT_FOOT_X
    for name, y, h in (("ventFootFloor", CELLAR_Y - 0.03, 0.06), ("ventFootRoof", CELLAR_Y + VENT_CLEAR + 0.03, 0.06)):
        g.child(box(name, ((fx0 + fx1) / 2, y, zc), (fx1 - fx0 + 0.1, h, zw + 0.2), metal))
    for z in (z0 - 0.05, z1 + 0.05):
        g.child(box("ventFootSide", ((fx0 + fx1) / 2 + 0.2, CELLAR_Y + VENT_CLEAR / 2, z),
                    (fx1 - fx0 + 0.5, VENT_CLEAR, 0.06), metal))
    # The housing over the mouth in the storeroom: the opening faces east.
    hx0 = VENT_TOP_X - VENT_CLEAR / math.tan(theta)
    hx0 -= 0.12
    hx1 = 13.0
    top = VENT_CLEAR + 0.08
    g.child(box("ventHousingTop", ((hx0 + hx1) / 2, top, zc), (hx1 - hx0, 0.08, zw + 0.2), metal))
    for z in (z0 - 0.05, z1 + 0.05):
        g.child(box("ventHousingSide", ((hx0 + hx1) / 2, top / 2, z), (hx1 - hx0, top, 0.06), metal))
    g.child(box("ventHousingBack", (hx0, top / 2, zc), (0.06, top, zw + 0.2), metal))
    # A dark rim round the mouth and ribs along the housing.
    for y, h in ((top - 0.03, 0.06), (0.03, 0.06)):
        g.child(part("ventRim", "cube", (hx1 + 0.01, y, zc), (0.04, h, zw + 0.26), (0.2, 0.21, 0.22)))
    for z in (z0 - 0.1, z1 + 0.1):
        g.child(part("ventRim", "cube", (hx1 + 0.01, top / 2, z), (0.04, top, 0.06), (0.2, 0.21, 0.22)))
    for x in (hx0 + 0.5, hx0 + 1.2, hx0 + 1.9):
        g.child(part("ventRib", "cube", (x, top / 2 + 0.02, zc), (0.05, top + 0.06, zw + 0.26), (0.3, 0.32, 0.34)))
    g.child(part("ventFloorLevel", "cube", ((VENT_TOP_X + hx1) / 2, 0.01, zc),
                 (hx1 - VENT_TOP_X, 0.02, zw), (0.4, 0.42, 0.44)))
    # The grille the player took off lies beside the mouth.
    grille = Node("ventGrille", (hx1 + 0.5, 0.02, z1 + 0.3), (0, 20, 0))
    grille.child(part("frame", "cube", (0, 0, 0), (0.9, 0.03, 1.2), (0.3, 0.32, 0.34)))
    for k in range(6):
        grille.child(part("slat", "cube", (0, 0.02, -0.5 + k * 0.2), (0.8, 0.02, 0.05),
                          (0.55, 0.57, 0.6)))
    g.child(grille)
    return g


# The niche in the back room's south-west corner that holds the safe; two tall casks fill its
# mouth, which faces east.
NICHE = (X0 + 0.08, 2.3, Z0 + 0.08, 2.26)


def cellar_niche():
    g = Node("safeNiche")
    x0, x1, z0, z1 = NICHE
    g.child(box("nicheWall", ((x0 + x1) / 2, (CELLAR_Y + CELLAR_TOP) / 2, z1 + 0.06),
                (x1 - x0, CELLAR_TOP - CELLAR_Y, 0.12), STONE.color, STONE.texture, STONE.tile))
    g.child(box("nicheLintel", (x1, CELLAR_TOP - 0.2, (z0 + z1) / 2), (0.3, 0.4, z1 - z0 + 0.12),
                (0.3, 0.22, 0.15), collider=False))
    return g


def cellar_beams():
    g = Node("cellarBeams")
    for z in (7.6, 9.0, 10.4, 11.8):
        g.child(part("joist", "cube", ((X0 + HALL_X1) / 2, CELLAR_TOP - 0.09, z),
                     (HALL_X1 - X0, 0.18, 0.14), (0.3, 0.22, 0.15)))
    g.child(part("girder", "cube", (HALL_X0, CELLAR_TOP - 0.15, (MID_Z + Z1) / 2),
                 (0.24, 0.3, Z1 - MID_Z), (0.28, 0.2, 0.13)))
    for z in (8.3, 11.1):
        g.child(box("post", (HALL_X0, (CELLAR_Y + CELLAR_TOP) / 2, z), (0.2, CELLAR_TOP - CELLAR_Y, 0.2),
                    (0.3, 0.22, 0.15)))
    for z in (2.2, 4.4):
        g.child(part("joist", "cube", ((X0 + HALL_X0) / 2, CELLAR_TOP - 0.09, z),
                     (HALL_X0 - X0, 0.18, 0.14), (0.3, 0.22, 0.15)))
    return g


def porch():
    g = Node("porch")
    deck = Surface((0.4, 0.3, 0.22), "lvl_planks", 1.2)
    g.extend(slab("porchDeck", 4.8, 9.8, -2.6, -0.16, GROUND_Y, 0.0, deck))
    g.extend(slab("porchStep", 6.0, 8.6, -3.0, -2.6, GROUND_Y, -0.12, deck))
    # The stoop before granny's back door.
    g.extend(slab("backStoop", X1 + 0.12, X1 + 1.3, 4.2, 6.1, GROUND_Y, -0.1, deck))
    for x in (4.95, 9.65):
        g.child(box("porchPost", (x, 1.35, -2.45), (0.14, 2.7, 0.14), (0.6, 0.55, 0.46)))
    g.child(box("porchRoof", (7.3, 2.82, -1.3), (5.4, 0.1, 2.8), ROOF.color, ROOF.texture, 1.0,
                collider=False, rot=(-8, 0, 0)))
    g.child(part("porchBeam", "cube", (7.3, 2.65, -2.45), (4.9, 0.16, 0.12), (0.55, 0.5, 0.42)))
    for x in (5.05, 9.55):
        g.child(box("porchRail", (x, 0.5, -1.3), (0.06, 0.08, 2.4), (0.6, 0.55, 0.46)))
        g.child(part("porchRailPost", "cube", (x, 0.25, -0.6), (0.06, 0.5, 0.06), (0.6, 0.55, 0.46)))
    return g


def shell():
    """Every static part of the house, as group objects in farm coordinates."""
    opens = openings()
    g = Node("House")
    for room in ROOMS:
        g.child(room_nodes(room, opens))
    g.extend([frames(opens), windows(opens), exterior(opens), roof(), attic_shell(),
              cellar_stairs(), vent_duct(), cellar_beams(), cellar_niche(), porch()])
    return g
