"""The barn south-east of the yard: a big red plank barn with a tool room behind an iron grate,
stalls (one boarded up with a thin wall), a hay loft up a stair that crates block, and a side
door held shut by four screws.

Barn coordinates are farm coordinates; the shell function also serves the ending scene, which
turns the whole barn so its big doors face the road.
"""
import math

import items
import props
from building import Opening, Surface, slab, wall_line
from prefabs import LAMP_DROP, lamp_light, place
from scene import Node, area_rng, box, box_collider, marker, part, solid, zone

BX0, BX1, BZ0, BZ1 = 16.0, 30.0, -30.0, -16.0
FLOOR_Y = -0.2
EAVE_Y = 4.8
RIDGE_Y = 8.3
RIDGE_Z = (BZ0 + BZ1) / 2
LOFT_Y = 2.8
LOFT_Z = -23.5          # the loft's open edge; it reaches back to the south wall
WALL_T = 0.2
BIG_DOORS = (21.0, 25.0)
DOOR_BARN = (17.6, 18.9)
SIDE_DOOR = (-26.6, -25.3)      # the screwed side door in the east wall
TOOL_ROOM = (BX0 + 0.1, 21.0, BZ0 + 0.1, -26.0)
GRATE = (19.5, 20.8)           # east of the stall, so the stall never stands in the way
STALL = (BX0 + 0.1, 19.1, -25.9, -22.7)
STAIR_X = (28.2, 29.8)
STAIR_Z = (-17.6, -23.5)        # foot, top

RED = Surface((0.42, 0.13, 0.1), "lvl_boards", 1.5)
INNER = Surface((0.4, 0.28, 0.18), "lvl_boards", 1.5)
DIRT = Surface((0.3, 0.25, 0.19), "lvl_dirt", 2.0)
LOFT = Surface((0.45, 0.34, 0.22), "lvl_planks", 1.4)
ROOF = Surface((0.22, 0.2, 0.2), "lvl_shingles", 1.6)


def openings():
    top = FLOOR_Y + 2.2
    return [Opening("x", BZ1, BIG_DOORS[0], BIG_DOORS[1], FLOOR_Y, FLOOR_Y + 4.0),
            Opening("x", BZ1, DOOR_BARN[0], DOOR_BARN[1], FLOOR_Y, top),
            Opening("z", BX1, SIDE_DOOR[0], SIDE_DOOR[1], FLOOR_Y, top),
            Opening("x", TOOL_ROOM[3], GRATE[0], GRATE[1], FLOOR_Y, top)]


def shell(big_doors=True):
    """Floor, walls, gables and roof; `big_doors` hangs the closed double doors."""
    g = Node("barnShell")
    opens = openings()
    g.extend(slab("barnFloor", BX0, BX1, BZ0, BZ1, FLOOR_Y - 0.15, FLOOR_Y, DIRT))
    h = WALL_T / 2
    for key, axis, at, lo, hi in (("N", "x", BZ1, BX0 - h, BX1 + h), ("S", "x", BZ0, BX0 - h, BX1 + h),
                                  ("W", "z", BX0, BZ0, BZ1), ("E", "z", BX1, BZ0, BZ1)):
        g.extend(wall_line(f"barnWall{key}", axis, at, lo, hi, FLOOR_Y - 0.1, EAVE_Y, (at - h, at + h),
                           opens, RED))
    # Gables on the west and east walls, stepped under the thick roof.
    step = 0.25
    for key, x in (("W", BX0), ("E", BX1)):
        y, k = EAVE_Y, 0
        while y < RIDGE_Y - 0.05:
            half = (RIDGE_Z - BZ0) * (1 - (y - EAVE_Y) / (RIDGE_Y - EAVE_Y))
            g.child(box(f"barnGable{key}{k}", (x, y + step / 2, RIDGE_Z), (WALL_T, step, 2 * half), RED.color,
                        RED.texture, RED.tile))
            y += step
            k += 1
    run = RIDGE_Z - BZ0
    theta = math.atan2(RIDGE_Y - EAVE_Y, run)
    deg = math.degrees(theta)
    thick, over = 0.3, 0.7
    length = (run + over) / math.cos(theta)
    lift = thick / 2 / math.cos(theta)
    for key, sign in (("N", 1), ("S", -1)):
        cz = RIDGE_Z + sign * (run + over) / 2
        cy = EAVE_Y + (RIDGE_Y - EAVE_Y) * ((run - (run + over) / 2) / run) + lift
        g.child(box(f"barnRoof{key}", ((BX0 + BX1) / 2, cy, cz), (BX1 - BX0 + 1.0, thick, length), ROOF.color,
                    ROOF.texture, ROOF.tile, rot=(sign * deg, 0, 0)))
        g.child(box(f"barnRoofLining{key}", ((BX0 + BX1) / 2, cy - lift - 0.012, cz),
                    (BX1 - BX0, 0.02, length - 0.8), INNER.color, INNER.texture, INNER.tile, collider=False,
                    rot=(sign * deg, 0, 0)))
    # Trim and the big doors' frame.
    white = (0.75, 0.72, 0.65)
    for x in BIG_DOORS:
        g.child(part("bigDoorJamb", "cube", (x, FLOOR_Y + 2.0, BZ1 + 0.12), (0.16, 4.0, 0.06), white))
    g.child(part("bigDoorHead", "cube", (sum(BIG_DOORS) / 2, FLOOR_Y + 4.05, BZ1 + 0.12),
                 (BIG_DOORS[1] - BIG_DOORS[0] + 0.32, 0.16, 0.06), white))
    for x in DOOR_BARN:
        g.child(part("doorJamb", "cube", (x, FLOOR_Y + 1.1, BZ1 + 0.12), (0.1, 2.2, 0.05), white))
    g.child(part("doorHead", "cube", (sum(DOOR_BARN) / 2, FLOOR_Y + 2.25, BZ1 + 0.12), (1.5, 0.1, 0.05), white))
    if big_doors:
        g.extend(big_door_leaves())
    # The hay door up in the east gable, shut.
    g.child(part("hayDoor", "cube", (BX1 + 0.12, 6.0, RIDGE_Z), (0.04, 1.4, 1.6), (0.5, 0.18, 0.12)))
    for a in (-40, 40):
        g.child(part("hayDoorX", "cube", (BX1 + 0.15, 6.0, RIDGE_Z), (0.03, 1.9, 0.12), white, rot=(a, 0, 0)))
    return g


def big_door_leaves():
    """The closed double doors: plank leaves with white X braces."""
    white = (0.75, 0.72, 0.65)
    leaves = []
    half = (BIG_DOORS[1] - BIG_DOORS[0]) / 2
    for k, x in enumerate((BIG_DOORS[0] + half / 2, BIG_DOORS[1] - half / 2)):
        leaf = solid(f"bigDoor{k}", (x, FLOOR_Y + 2.0, BZ1), (half - 0.02, 4.0, 0.1), RED.color, RED.texture,
                     RED.tile)
        diag = math.degrees(math.atan2(4.0 - 0.3, half - 0.3))
        for face in (-1, 1):
            for a in (-diag, diag):
                leaf.child(part("brace", "cube", (0, 0, face * 0.065), (math.hypot(half - 0.3, 3.7), 0.14, 0.03),
                                white, rot=(0, 0, a)))
            for yy in (-1.9, 1.9):
                leaf.child(part("frame", "cube", (0, yy, face * 0.065), (half - 0.02, 0.14, 0.03), white))
        leaves.append(leaf)
    return leaves


def interior():
    """Partitions, loft, stairs and set dressing (static)."""
    g = Node("barnInside")
    # Tool room: north wall with the grate's doorway, east wall solid, up to the loft floor.
    x0, x1, z0, z1 = TOOL_ROOM
    opens = openings()
    g.extend(wall_line("toolRoomWallN", "x", z1, x0, x1 + 0.06, FLOOR_Y, LOFT_Y - 0.2, (z1 - 0.06, z1 + 0.06), opens,
                       INNER))
    g.child(box("toolRoomWallE", (x1, (FLOOR_Y + LOFT_Y - 0.2) / 2, (z0 + z1) / 2), (0.12, LOFT_Y - 0.2 - FLOOR_Y, z1 - z0),
                INNER.color, INNER.texture, INNER.tile))
    # Stall walls: the boarded front is the thin wall, a separate object.
    sx0, sx1, sz0, sz1 = STALL
    g.child(box("stallWallN", ((sx0 + sx1) / 2, FLOOR_Y + 1.1, sz1), (sx1 - sx0, 2.2, 0.1), INNER.color, INNER.texture,
                INNER.tile))
    # Loft floor with its posts and railing.
    g.extend(slab("loftFloor", BX0 + 0.1, BX1 - 0.1, BZ0 + 0.1, LOFT_Z, LOFT_Y - 0.2, LOFT_Y, LOFT))
    for x in (19.5, 23.0, 26.5):
        g.child(box("loftPost", (x, (FLOOR_Y + LOFT_Y - 0.2) / 2, LOFT_Z + 0.1), (0.2, LOFT_Y - 0.2 - FLOOR_Y, 0.2),
                    (0.32, 0.22, 0.14)))
    g.child(part("loftBeam", "cube", ((BX0 + STAIR_X[0]) / 2, LOFT_Y - 0.3, LOFT_Z + 0.1), (STAIR_X[0] - BX0, 0.25, 0.22),
                 (0.32, 0.22, 0.14)))
    g.child(box("loftRail", ((BX0 + 0.1 + STAIR_X[0]) / 2, LOFT_Y + 0.5, LOFT_Z - 0.05),
                (STAIR_X[0] - BX0 - 0.1, 1.0, 0.06), (0.4, 0.3, 0.2)))
    # The stair up the east wall: a hidden ramp carries feet, treads show the steps; a plank
    # partition on its west side leaves the foot as the only way on.
    zf, zt = STAIR_Z
    run, rise = zf - zt, LOFT_Y - FLOOR_Y
    angle = math.degrees(math.atan2(rise, run))
    length = math.hypot(run, rise)
    xs0, xs1 = STAIR_X
    g.child(Node("barnStairRamp", ((xs0 + xs1) / 2, (FLOOR_Y + LOFT_Y) / 2 - 0.05 / math.cos(math.radians(angle)),
                                   (zf + zt) / 2), (angle, 0, 0), (xs1 - xs0, 0.1, length)).add(box_collider()))
    steps = 12
    for k in range(steps):
        y = FLOOR_Y + rise * (k + 0.5) / steps
        z = zf - run * (k + 0.5) / steps
        g.child(part("tread", "cube", ((xs0 + xs1) / 2, y - 0.03, z), (xs1 - xs0, 0.06, run / steps + 0.04),
                     (0.45, 0.33, 0.2)))
    g.child(box("stairWall", (STAIR_X[0] - 0.1, (FLOOR_Y + LOFT_Y + 1.0) / 2, (zf + zt) / 2),
                (0.1, LOFT_Y + 1.0 - FLOOR_Y, zf - zt), INNER.color, INNER.texture, INNER.tile))
    return g


def roof_underside(z):
    """Height of the roof's underside above a point at `z`."""
    return EAVE_Y + (RIDGE_Y - EAVE_Y) * (1 - abs(z - RIDGE_Z) / (RIDGE_Z - BZ0))


def dressing(rng):
    """Hay, tools, lamps and clutter."""
    d = []
    y = FLOOR_Y
    for k, (pos, yaw) in enumerate((((24.0, y, -19.0), 10), ((24.0, y + 0.5, -19.05), 80), ((25.3, y, -19.2), -5),
                                    ((20.0, LOFT_Y, -29.0), 0), ((21.2, LOFT_Y, -29.1), 5),
                                    ((20.6, LOFT_Y + 0.5, -29.0), 90), ((27.0, LOFT_Y, -24.6), 90),
                                    ((27.2, LOFT_Y, -25.8), 85), ((27.1, LOFT_Y + 0.5, -25.2), 0))):
        d.append(place("Level/HayBale", f"hayBale{k}", pos, (0, yaw, 0)))
    cart = Node("cart", (26.5, y, -21.0), (0, 70, 0)).add(box_collider((1.4, 0.9, 2.4), (0, 0.6, 0)))
    cart.child(part("bed", "cube", (0, 0.75, 0), (1.3, 0.1, 2.2), (0.45, 0.33, 0.2), shadow=True))
    for x in (-0.65, 0.65):
        cart.child(part("side", "cube", (x, 0.95, 0), (0.06, 0.35, 2.2), (0.45, 0.33, 0.2)))
        cart.child(part("wheel", "cylinder", (x + (0.08 if x > 0 else -0.08), 0.45, 0.3), (0.9, 0.04, 0.9),
                        (0.3, 0.22, 0.14), rot=(0, 0, 90)))
    cart.child(part("shaft", "cube", (0, 0.5, 1.9), (0.08, 0.08, 1.6), (0.45, 0.33, 0.2), rot=(-12, 0, 0)))
    d.append(cart)
    for k, (x, z) in enumerate(((20.2, -16.6), (20.6, -16.55))):
        can = Node(f"milkCan{k}", (x, y, z)).add(box_collider((0.4, 0.7, 0.4), (0, 0.35, 0)))
        can.child(part("can", "cylinder", (0, 0.3, 0), (0.36, 0.3, 0.36), (0.7, 0.72, 0.74), shadow=True))
        can.child(part("neck", "cylinder", (0, 0.65, 0), (0.22, 0.06, 0.22), (0.7, 0.72, 0.74)))
        d.append(can)
    shelf, heights = props.shelf_unit("toolShelf", (TOOL_ROOM[0] + 0.25, y, -28.0), 90, 1.6, 2.0, 0.45, 4)
    for h in heights[:-1]:
        props.tins(shelf, h, 1.6, rng)
    d.append(shelf)
    d.append(props.workbench("toolBench", (19.2, y, TOOL_ROOM[2] + 0.4), 0))
    # Lamps hang on chains from the roof: from the roof's underside down to the cord.
    for name, x, y, z, lit in (("barnLamp1", 22.5, 4.0, -19.8, lamp_light(2.6, 10.0)),
                               ("loftLamp", 22.5, 5.2, -27.0, lamp_light(1.8, 7.0))):
        d.append(place("Level/Lamp", name, (x, y, z), None, None, lit))
        roof = roof_underside(z)
        top = y + LAMP_DROP
        d.append(part("lampChain", "cylinder", (x, (top + roof) / 2, z), (0.015, (roof - top) / 2, 0.015),
                      (0.25, 0.25, 0.27)))
    under = LOFT_Y - 0.2 - LAMP_DROP
    d.append(place("Level/Lamp", "barnLamp2", (24.0, under, -27.0), None, None, lamp_light(1.6, 6.0)))
    d.append(place("Level/Lamp", "toolRoomLamp", (19.0, under, -28.2), None, None, lamp_light(1.5, 4.5)))
    d.append(place("Level/WallLamp", "barnDoorLamp", (sum(DOOR_BARN) / 2, FLOOR_Y + 2.65, BZ1 + 0.32), None, None,
                   lamp_light(1.1, 4.5)))
    d.append(place("Level/Crate", "loftCrate", (17.2, LOFT_Y, -24.3), (0, 20, 0)))
    for k, x in enumerate((23.0, 26.0)):
        d.append(part(f"chain{k}", "cylinder", (x, 3.6, -21.5), (0.03, 1.2, 0.03), (0.3, 0.3, 0.32)))
        d.append(part(f"hook{k}", "cube", (x, 2.35, -21.5), (0.06, 0.15, 0.02), (0.4, 0.4, 0.42)))
    return d


def gameplay():
    g = []
    y = FLOOR_Y
    # Hinged at its west end; an Angle of 90 swings it into the barn.
    g.append(place("Level/DoorPlank", "doorBarn", (DOOR_BARN[0] + 0.03, y, BZ1 + 0.06), (0, 0, 0)))
    # The grate pivots 0.62 m above the floor: turned flat and lowered by that much it lies on
    # the floor across the doorway.
    pivot = 0.62
    grate = Node("grateToolRoom", (sum(GRATE) / 2, y + pivot, TOOL_ROOM[3])).add(
        box_collider((GRATE[1] - GRATE[0] - 0.04, 2.18, 0.08), (0, 1.09 - pivot, 0)))
    for k in range(8):
        x = -0.55 + k * 1.1 / 7
        grate.child(part("bar", "cylinder", (x, 1.09 - pivot, 0), (0.035, 1.07, 0.035), (0.25, 0.25, 0.28)))
    for yy in (0.1, 1.09, 2.1):
        grate.child(part("crossbar", "cube", (0, yy - pivot, 0), (1.24, 0.05, 0.05), (0.25, 0.25, 0.28)))
    grate.child(part("padlock", "cube", (0.5, 1.0 - pivot, 0.06), (0.08, 0.1, 0.04), (0.7, 0.6, 0.2), emission=0.3))
    g.append(grate)
    # The thin wall boarding up the stall.
    sx0, sx1, sz0, sz1 = STALL
    wall = solid("wallThin", (sx1, y + 1.1, (sz0 + sz1) / 2), (0.08, 2.2, sz1 - sz0), (0.62, 0.5, 0.34), "lvl_boards",
                 1.0)
    for yy in (-0.8, 0.0, 0.8):
        wall.child(part("batten", "cube", (0.06, yy, 0), (0.04, 0.12, sz1 - sz0 - 0.1), (0.5, 0.38, 0.24)))
        for k in range(6):
            wall.child(part("nail", "cube", (0.085, yy, -1.3 + k * 0.52), (0.01, 0.03, 0.03), (0.75, 0.75, 0.78),
                            emission=0.3))
    g.append(wall)
    g.append(marker("SpawnWheelMarker1", (17.6, y, -24.4), "SpawnWheel"))
    # Boxes at the stair's foot.
    for k, z in enumerate((-16.66, -17.27)):
        g.append(place("Level/Crate", f"boxBarn{k + 1}", (28.56, y, z), (0, 3 * k, 0), (0.9, 0.9, 0.9)))
    # The side door, held by four screws on its inside face.
    g += screwed_door("Dver2", "screwDver2_", (BX1 - 0.02, y, SIDE_DOOR[0]), SIDE_DOOR[1] - SIDE_DOOR[0], "-X")
    # The loft crate: the right wheel lies in it under a lid with four screws.
    cx, cz = 22.0, -28.2
    crate = Node("wheelCrate", (cx, LOFT_Y, cz))
    for p, s in (((0, 0.4, -0.4), (1.4, 0.8, 0.05)), ((0, 0.4, 0.4), (1.4, 0.8, 0.05)),
                 ((-0.7, 0.4, 0), (0.05, 0.8, 0.85)), ((0.7, 0.4, 0), (0.05, 0.8, 0.85)),
                 ((0, 0.03, 0), (1.4, 0.06, 0.85))):
        crate.child(box("crateSide", p, s, (0.62, 0.48, 0.3), "lvl_boards", 1.0))
    g.append(crate)
    g.append(items.wheel("gm_wheel2", (cx, LOFT_Y + 0.18, cz), (0, 0, 0)))
    lid = box("Krishka", (cx, LOFT_Y + 0.83, cz), (1.46, 0.05, 0.9), (0.55, 0.42, 0.26), "lvl_planks", 1.0, nav=False)
    g.append(lid)
    for k, (dx, dz) in enumerate(((-0.6, -0.35), (0.6, -0.35), (-0.6, 0.35), (0.6, 0.35))):
        g.append(place("Level/Screw", f"screwKrishka{k + 1}", (cx + dx, LOFT_Y + 0.87, cz + dz), (-90, 0, 0)))
    g.append(marker("SpawnWheelMarker2", (26.0, LOFT_Y, -28.6), "SpawnWheel"))
    g.append(items.ammo_pack("ammo3", (29.4, LOFT_Y, -29.5), 60))
    # The tool room: petrol, wrench and hammer.
    g.append(items.jerrycan("gm_jerrycan", (17.1, y, -29.3), 15))
    g.append(items.wrench("gm_wrench01", (18.9, y + 0.92, TOOL_ROOM[2] + 0.45), 20))
    g.append(items.hammer("gm_molotok", (19.7, y + 0.92, TOOL_ROOM[2] + 0.35), -10))
    # Hiding place, the hay pile that gives a random item, camera zone.
    g.append(place("Level/Cabinet", "cabinetBarn", (26.6, y + 1.45, BZ1 - 0.1 - 0.33), (0, 180, 0)))
    hay = Node("haySpawn", (17.4, y, -20.0), tag="Spawn").add(box_collider((1.6, 1.0, 2.0), (0, 0.5, 0)))
    # A loose heap: a low mound, clumps on it, and straw strewn around its foot.
    for p, s in (((0, 0.2, 0), (2.2, 0.7, 2.5)), ((0.25, 0.55, 0.3), (1.2, 0.6, 1.4)),
                 ((-0.35, 0.45, -0.55), (1.0, 0.5, 1.1)), ((0.1, 0.85, -0.1), (0.6, 0.35, 0.7))):
        hay.child(part("hay", "sphere", p, s, (0.86, 0.74, 0.42), texture="lvl_hay", tile=(3.0, 3.0), shadow=True))
    for k in range(9):
        a = k * 0.7
        hay.child(part("straw", "cube", (1.25 * math.cos(a), 0.01, 1.4 * math.sin(a)), (0.4, 0.015, 0.05),
                       (0.9, 0.8, 0.5), rot=(0, k * 37, 0)))
    g.append(hay)
    g.append(Node("haySpawnPoint", (18.6, y + 0.02, -19.6)))
    g.append(Node("itemChange", (18.6, y, -19.6)))
    g.append(zone("Zone2", ((BX0 + BX1) / 2, 1.5, -19.5), (BX1 - BX0 - 0.4, 3.2, 6.6)))
    g.append(items.energy_can("energy3", (16.4, y, -16.5)))
    return g


def screwed_door(name, screw_prefix, pos, width, facing):
    """A plank door panel standing in a doorway, held by four screws on the face toward
    `facing` ("+X", "-X", "+Z", "-Z"); `pos` is the doorway's lower corner at the low end of
    its span along the wall."""
    along_z = facing in ("+X", "-X")
    sign = 1 if facing[0] == "+" else -1
    h = 2.16
    x, y, z = pos
    if along_z:
        center = (x, y + h / 2, z + width / 2)
        size = (0.06, h, width - 0.04)
    else:
        center = (x + width / 2, y + h / 2, z)
        size = (width - 0.04, h, 0.06)
    door = solid(name, center, size, (0.4, 0.22, 0.14), "lvl_boards", 1.0)
    for face in (-1, 1):
        for yy in (-0.7, 0.7):
            if along_z:
                door.child(part("rail", "cube", (face * 0.045, yy, 0), (0.03, 0.14, width - 0.1), (0.32, 0.18, 0.1)))
            else:
                door.child(part("rail", "cube", (0, yy, face * 0.045), (width - 0.1, 0.14, 0.03), (0.32, 0.18, 0.1)))
    out = [door]
    yaw = {"+X": 90, "-X": -90, "+Z": 0, "-Z": 180}[facing]
    for k, (da, dy) in enumerate(((0.12, 0.2), (width - 0.12, 0.2), (0.12, h - 0.2), (width - 0.12, h - 0.2))):
        if along_z:
            p = (x + sign * 0.065, y + dy, z + da)
        else:
            p = (x + da, y + dy, z + sign * 0.065)
        out.append(place("Level/Screw", f"{screw_prefix}{k + 1}", p, (0, yaw, 0)))
    return out


def barn():
    """(static group, gameplay objects) of the barn."""
    g = Node("Barn").extend([shell(), interior()])
    g.children[1].extend(dressing(area_rng("game/barn")))
    return g, gameplay()
