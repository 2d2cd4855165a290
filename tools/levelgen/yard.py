"""The yard around the farmhouse: ground, fence, paths, the pumpkin patch, the broken car, the
shed with its screwed door, grandpa's watch post, the yard camera with its red cable, and the
trees fading into the fog beyond the fence.
"""
import math

import car
import items
import props
from barn import BX0, BZ1, screwed_door
from building import Surface, slab
from house import GROUND_Y, X0, X1, Z0, Z1
from prefabs import lamp_light, place
from scene import Node, area_rng, box, box_collider, marker, part, solid, zone

FENCE = (-12.0, 38.0, -36.0, 17.0)
GRASS = Surface((0.26, 0.32, 0.2), "lvl_grass", 3.0)
DIRT = Surface((0.36, 0.3, 0.23), "lvl_dirt", 2.0)
GATE = (4.5, 8.5)

NOT_WAITING = "We are not waiting for you!"


def ground():
    g = Node("ground")
    fx0, fx1, fz0, fz1 = FENCE
    house = (X0 - 0.12, X1 + 0.12, Z0 - 0.12, Z1 + 0.12)
    # Walkable ground inside the fence and a margin; beyond it only a picture of fields.
    g.extend(slab("yardGround", fx0 - 3, fx1 + 3, fz0 - 3, fz1 + 3, GROUND_Y - 0.3, GROUND_Y, GRASS, [house]))
    g.child(part("fields", "plane", (12, GROUND_Y - 0.02, -10), (30, 1, 30), (0.2, 0.25, 0.16), texture="lvl_grass",
                 tile=(90, 90)))
    paths = [((7.3, -7.5), (2.0, 9.0), 0), ((12.5, -12.5), (2.0, 13.0), 90), ((18.25, -14.3), (1.6, 3.6), 0),
             ((6.5, -24.0), (2.2, 24.0), 4), ((-4.0, -17.0), (1.6, 9.0), 70)]
    for k, ((x, z), (w, length), yaw) in enumerate(paths):
        g.child(part(f"path{k}", "cube", (x, GROUND_Y + 0.006, z), (w, 0.012, length), DIRT.color, rot=(0, yaw, 0),
                     texture=DIRT.texture, tile=(w / 2, length / 2)))
    return g


def fence(rng):
    """Posts every 2.5 m and two rails, 1.3 m high: nobody climbs it, nobody sees far past it."""
    g = Node("fence")
    fx0, fx1, fz0, fz1 = FENCE
    wood = (0.38, 0.32, 0.26)
    sides = [((fx0, fz0), (fx1, fz0)), ((fx1, fz0), (fx1, fz1)), ((fx1, fz1), (fx0, fz1)), ((fx0, fz1), (fx0, fz0))]
    for k, ((ax, az), (bx, bz)) in enumerate(sides):
        length = math.hypot(bx - ax, bz - az)
        along_x = abs(bz - az) < 1e-6
        spans = [(0.0, length)]
        if k == 0:
            spans = [(0.0, GATE[0] - fx0), (GATE[1] - fx0, length)]
        for s0, s1 in spans:
            for y, h in ((0.55, 0.12), (1.1, 0.12)):
                mid = (s0 + s1) / 2
                cx = ax + (bx - ax) * mid / length
                cz = az + (bz - az) * mid / length
                size = (s1 - s0, h, 0.06) if along_x else (0.06, h, s1 - s0)
                g.child(box(f"fenceRail{k}", (cx, GROUND_Y + y, cz), size, wood))
            # A low board closes the gap under the rails.
            cx = ax + (bx - ax) * (s0 + s1) / 2 / length
            cz = az + (bz - az) * (s0 + s1) / 2 / length
            size = (s1 - s0, 0.5, 0.04) if along_x else (0.04, 0.5, s1 - s0)
            g.child(box(f"fenceBoard{k}", (cx, GROUND_Y + 0.25, cz), size, (0.32, 0.27, 0.22)))
        steps = int(length / 2.5)
        for i in range(steps + 1):
            t = i / steps
            g.child(part("fencePost", "cube", (ax + (bx - ax) * t, GROUND_Y + 0.7, az + (bz - az) * t),
                         (0.14, 1.4, 0.14), wood, rot=(0, rng.uniform(-4, 4), rng.uniform(-2, 2))))
    # The gate, chained shut, with the sign.
    gate = solid("yardGate", ((GATE[0] + GATE[1]) / 2, GROUND_Y + 0.75, fz0), (GATE[1] - GATE[0], 1.5, 0.08),
                 (0.34, 0.28, 0.22), "lvl_boards", 1.0)
    gate.child(part("chain", "cube", (0, 0.1, 0.06), (0.5, 0.06, 0.04), (0.5, 0.5, 0.52), emission=0.2))
    gate.child(part("padlock", "cube", (0, 0.0, 0.08), (0.12, 0.15, 0.05), (0.6, 0.55, 0.3), emission=0.2))
    g.child(gate)
    for x in GATE:
        g.child(box("gatePost", (x, GROUND_Y + 1.0, fz0), (0.2, 2.0, 0.2), (0.3, 0.25, 0.2)))
    g.child(props.sign_board("sign6", ((GATE[0] + GATE[1]) / 2, GROUND_Y + 1.85, fz0 + 0.06), 0, 3.4, 0.45,
                             NOT_WAITING, 6, size=0.16, color=(0.9, 0.15, 0.1), board=(0.55, 0.5, 0.42)))
    return g


# Granny's home: her garden east of the house, behind her back door.
GRANNY_HOME = (28.0, GROUND_Y, 11.5)


def granny_garden(rng):
    """Granny's garden: cabbage beds, her bench and a washing line, where she is at home."""
    d = []
    hx, _, hz = GRANNY_HOME
    for k in range(3):
        z = hz + 1.6 - k * 1.6
        d.append(part("gardenBed", "cube", (hx + 3.2, GROUND_Y + 0.02, z), (3.0, 0.04, 0.9), (0.2, 0.15, 0.11),
                      texture="lvl_dirt", tile=(1.5, 0.5)))
        for j in range(4):
            x = hx + 2.0 + j * 0.8 + rng.uniform(-0.1, 0.1)
            d.append(part("cabbage", "sphere", (x, GROUND_Y + 0.15, z), (0.34, 0.26, 0.34), (0.32, 0.5, 0.22)))
    d.append(props.bench("grannyBench", (hx, GROUND_Y, hz + 2.6), 180, 1.6, props.WOOD_DARK))
    for z in (hz - 2.5, hz + 3.5):
        d.append(box("linePost", (hx - 2.5, GROUND_Y + 1.1, z), (0.1, 2.2, 0.1), (0.35, 0.3, 0.25)))
    d.append(part("washingLine", "cube", (hx - 2.5, GROUND_Y + 2.05, hz + 0.5), (0.015, 0.015, 6.0), (0.8, 0.8, 0.75)))
    for k, (z, c) in enumerate(((hz - 1.0, (0.75, 0.7, 0.62)), (hz + 0.4, (0.45, 0.15, 0.15)),
                                (hz + 1.8, (0.3, 0.35, 0.5)))):
        d.append(part("laundry", "cube", (hx - 2.5, GROUND_Y + 1.65, z), (0.02, 0.8, 0.9), c))
    return d, []


def pumpkin_patch(rng):
    """Rows of pumpkins in a dark bed, a scarecrow, and granny's patrol pumpkin in the middle."""
    d, g = [], []
    x0, x1, z0, z1 = -9.5, -2.5, -14.5, -6.5
    d.append(part("soil", "cube", ((x0 + x1) / 2, GROUND_Y + 0.01, (z0 + z1) / 2), (x1 - x0, 0.03, z1 - z0),
                  (0.2, 0.15, 0.11), texture="lvl_dirt", tile=(3, 3)))
    k = 0
    for row in range(4):
        z = z0 + 1.0 + row * 2.0
        d.append(part("vine", "cube", ((x0 + x1) / 2, GROUND_Y + 0.04, z), (x1 - x0 - 0.6, 0.05, 0.18),
                      (0.15, 0.3, 0.12)))
        for col in range(5):
            x = x0 + 0.9 + col * 1.3 + rng.uniform(-0.25, 0.25)
            if row == 2 and col == 2:
                continue
            s = rng.uniform(0.7, 1.2)
            d.append(place("Level/Pumpkin", f"pumpkin{k}", (x, GROUND_Y, z + rng.uniform(-0.3, 0.3)),
                           (0, rng.uniform(0, 360), 0), (s, s, s)))
            k += 1
    g.append(place("Level/Pumpkin", "pumpkin371", (x0 + 0.9 + 2 * 1.3, GROUND_Y, z0 + 5.0), (0, 30, 0),
                   (1.9, 1.9, 1.9)))
    crow = Node("scarecrow", (-4.0, GROUND_Y, -7.6), (0, 200, 0)).add(box_collider((0.3, 2.2, 0.3), (0, 1.1, 0)))
    crow.child(part("pole", "cylinder", (0, 1.1, 0), (0.07, 1.1, 0.07), (0.4, 0.3, 0.2)))
    crow.child(part("arms", "cylinder", (0, 1.55, 0), (0.05, 0.8, 0.05), (0.4, 0.3, 0.2), rot=(0, 0, 90)))
    crow.child(part("coat", "cube", (0, 1.3, 0), (0.6, 0.7, 0.25), (0.25, 0.22, 0.3)))
    crow.child(part("sleeves", "cube", (0, 1.55, 0), (1.4, 0.16, 0.16), (0.25, 0.22, 0.3)))
    crow.child(part("head", "sphere", (0, 1.95, 0), (0.32, 0.36, 0.3), (0.78, 0.68, 0.45)))
    crow.child(part("hat", "cylinder", (0, 2.15, 0), (0.5, 0.03, 0.5), (0.18, 0.14, 0.1)))
    crow.child(part("crown", "cylinder", (0, 2.25, 0), (0.26, 0.1, 0.26), (0.18, 0.14, 0.1)))
    for x in (-0.07, 0.07):
        crow.child(part("eye", "sphere", (x, 1.98, 0.14), (0.05, 0.05, 0.02), (0.05, 0.05, 0.05)))
    d.append(crow)
    return d, g


def broken_car():
    """The broken car: its front wheels are missing and its front rests on blocks. The two
    mounted wheels stand in the file shown, so that the car's behaviour finds them; it hides them
    at the start until the player fits them."""
    wheels = {"RearLeft": ("wheelRearLeft", True), "RearRight": ("wheelRearRight", True),
              "FrontLeft": ("NormalCar1_FrontLeftWheel", True), "FrontRight": ("NormalCar1_FrontRightWheel", True)}
    root = car.car("NormalCar1", (3.2, GROUND_Y, -14.0), 75, wheels)
    for x in (-0.55, 0.55):
        root.child(part("block", "cube", (x, 0.17, 1.35), (0.4, 0.34, 0.3), (0.5, 0.5, 0.48), shadow=True))
    return [root, zone("HelpCar", (3.2, 1.0, -14.0), (7.0, 2.0, 7.0))]


def shed(rng):
    """The tool shed west of the yard; its door is screwed shut from outside."""
    d, g = [], []
    x0, x1, z0, z1 = -10.0, -6.5, -24.0, -20.5
    boards = Surface((0.35, 0.3, 0.24), "lvl_boards", 1.2)
    top = 2.6
    door_z = (-22.9, -21.6)
    grp = Node("shed")
    grp.extend(slab("shedFloor", x0, x1, z0, z1, GROUND_Y, GROUND_Y + 0.05, Surface((0.3, 0.25, 0.2), "lvl_planks", 1.0)))
    for key, c, s, size in (("N", ((x0 + x1) / 2, z1), None, (x1 - x0 + 0.1, top, 0.1)),
                            ("S", ((x0 + x1) / 2, z0), None, (x1 - x0 + 0.1, top, 0.1)),
                            ("W", (x0, (z0 + z1) / 2), None, (0.1, top, z1 - z0))):
        grp.child(box(f"shedWall{key}", (c[0], GROUND_Y + top / 2, c[1]), size, boards.color, boards.texture, boards.tile))
    # East wall with the doorway.
    for a, b in ((z0, door_z[0]), (door_z[1], z1)):
        grp.child(box("shedWallE", (x1, GROUND_Y + top / 2, (a + b) / 2), (0.1, top, b - a), boards.color, boards.texture,
                      boards.tile))
    grp.child(box("shedWallEHead", (x1, GROUND_Y + 2.25 + (top - 2.25) / 2, sum(door_z) / 2), (0.1, top - 2.25, 1.3),
                  boards.color, boards.texture, boards.tile))
    grp.child(box("shedRoof", ((x0 + x1) / 2, GROUND_Y + top + 0.15, (z0 + z1) / 2), (x1 - x0 + 0.6, 0.1, z1 - z0 + 0.6),
                  (0.22, 0.2, 0.2), "lvl_shingles", 1.0, collider=False, rot=(0, 0, -8)))
    shelf, heights = props.shelf_unit("shedShelf", (x0 + 0.3, GROUND_Y, (z0 + z1) / 2), 90, 1.8, 1.8, 0.4, 3)
    props.tins(shelf, heights[1], 1.8, rng)
    grp.child(shelf)
    grp.child(props.broom("shedRake", (x0 + 0.3, GROUND_Y, z0 + 0.3), -10))
    d.append(grp)
    d.append(place("Level/WallLamp", "shedLamp", (x1 + 0.3, GROUND_Y + 2.45, sum(door_z) / 2), (0, 90, 0), None,
                   lamp_light(1.2, 5.0)))
    g += screwed_door("Dver", "screwDver", (x1 + 0.02, GROUND_Y, door_z[0]), 1.3, "+X")
    spot = (x0 + 1.3, GROUND_Y + 0.05, (z0 + z1) / 2)
    g.append(marker("SpawnWheelMarker0", spot, "SpawnWheel"))
    # The left wheel waits at this marker until the level start picks one.
    g.append(items.wheel("gm_wheel1", (spot[0], spot[1] + 0.12, spot[2]), (0, 0, 0)))
    return d, g


# Grandpa's post: a shut booth, its door to the east, away from the house and the barn.
POST = (16.5, 20.5, -9.5, -6.0)
POST_DOOR = (-8.9, -7.6)


def watch_post(rng):
    """Grandpa's post: a booth with two monitors, from where his cameras watch the yard and the
    barn door. Its walls keep him from seeing the yard himself: he stands facing the monitors,
    and through the booth's door, open to the east, he sees only the empty side of the yard.
    PosGrandPA is where he stands."""
    d, g = [], []
    x0, x1, z0, z1 = POST
    grp = Node("watchPost")
    for x in (x0, x1):
        for z in (z0, z1):
            grp.child(box("postLeg", (x, GROUND_Y + 1.25, z), (0.14, 2.5, 0.14), (0.35, 0.3, 0.25)))
    grp.child(box("postRoof", ((x0 + x1) / 2, GROUND_Y + 2.6, (z0 + z1) / 2), (x1 - x0 + 0.5, 0.1, z1 - z0 + 0.5),
                  (0.24, 0.22, 0.2), "lvl_shingles", 1.0, collider=False, rot=(8, 0, 0)))
    boards = (0.3, 0.26, 0.22)
    grp.child(box("postBackWall", ((x0 + x1) / 2, GROUND_Y + 1.2, z1), (x1 - x0, 2.4, 0.08), boards,
                  "lvl_boards", 1.2))
    grp.child(box("postFrontWall", ((x0 + x1) / 2, GROUND_Y + 1.2, z0), (x1 - x0, 2.4, 0.08), boards,
                  "lvl_boards", 1.2))
    grp.child(box("postSideWall", (x0, GROUND_Y + 1.2, (z0 + z1) / 2), (0.08, 2.4, z1 - z0), boards,
                  "lvl_boards", 1.2))
    door0, door1 = POST_DOOR
    for k, (a, b) in enumerate(((z0, door0), (door1, z1))):
        grp.child(box(f"postDoorWall{k}", (x1, GROUND_Y + 1.2, (a + b) / 2), (0.08, 2.4, b - a), boards,
                      "lvl_boards", 1.2))
    grp.child(box("postLintel", (x1, GROUND_Y + 2.3, (door0 + door1) / 2), (0.08, 0.2, door1 - door0), boards,
                  "lvl_boards", 1.2, nav=False))
    grp.child(props.table("monitorTable", (18.5, GROUND_Y, z1 - 0.5), 180, 1.6, 0.7, nav=True))
    grp.child(props.crt_monitor("monitor1", (18.1, GROUND_Y + 0.76, z1 - 0.45), 180))
    grp.child(props.crt_monitor("monitor2", (18.9, GROUND_Y + 0.76, z1 - 0.45), 180, (0.75, 0.9, 0.7)))
    grp.child(place("Level/Chair", "grandpaChair", (19.7, GROUND_Y, z1 - 0.9), (0, -40, 0)))
    grp.child(place("Level/Lamp", "postLamp", (18.5, GROUND_Y + 2.3 - 0.55, (z0 + z1) / 2), None, None, lamp_light(1.5, 6.0)))
    grp.child(props.bench("postBench", (x0 + 0.35, GROUND_Y, z0 + 1.2), 90, 1.4))
    d.append(grp)
    # He stands before the monitors.
    g.append(Node("PosGrandPA", (18.5, GROUND_Y, z1 - 1.5), (0, 0, 0)))
    # Camera 2 on the barn's north-west corner, looking at its door.
    cam2 = Node("camera2", (BX0 + 0.3, 4.2, BZ1 + 0.3), (25, 150, 0))
    cam2.child(part("housing", "cube", (0, 0, 0), (0.2, 0.18, 0.4), (0.8, 0.8, 0.78)))
    cam2.child(part("lens", "cylinder", (0, 0, 0.2), (0.1, 0.02, 0.1), (0.1, 0.1, 0.1), rot=(90, 0, 0)))
    cam2.child(part("led", "sphere", (0.06, 0.06, 0.2), (0.03, 0.03, 0.03), (1.0, 0.05, 0.05), emission=1.0))
    d.append(cam2)
    return d, g


def yard_camera(rng):
    """Camera 1 on a pole by the house, watching the front yard; its red cable runs down the pole
    into a junction box, where the wire cutters can reach it."""
    d, g = [], []
    x, z = 12.6, -4.6
    pole = Node("camera1Pole", (x, GROUND_Y, z)).add(box_collider((0.25, 4.6, 0.25), (0, 2.3, 0)))
    pole.child(part("pole", "cylinder", (0, 2.3, 0), (0.2, 2.3, 0.2), (0.32, 0.26, 0.2), shadow=True))
    pole.child(part("crossarm", "cube", (0, 4.2, 0), (0.9, 0.08, 0.08), (0.32, 0.26, 0.2)))
    d.append(pole)
    cam = Node("camera1", (x, 4.5, z - 0.15), (30, 215, 0))
    cam.child(part("housing", "cube", (0, 0, 0), (0.22, 0.2, 0.45), (0.8, 0.8, 0.78)))
    cam.child(part("hood", "cube", (0, 0.12, 0.05), (0.26, 0.03, 0.5), (0.7, 0.7, 0.68)))
    cam.child(part("lens", "cylinder", (0, 0, 0.23), (0.11, 0.02, 0.11), (0.1, 0.1, 0.1), rot=(90, 0, 0)))
    cam.child(part("led", "sphere", (0.07, 0.06, 0.23), (0.03, 0.03, 0.03), (1.0, 0.05, 0.05), emission=1.0))
    d.append(cam)
    d.append(props.junction_box("junctionBox", (x, GROUND_Y + 1.3, z - 0.19), 180))
    red = (0.95, 0.06, 0.04)
    d.append(part("cableUp", "cylinder", (x + 0.09, GROUND_Y + 3.05, z - 0.12), (0.035, 1.5, 0.035), red, emission=0.4))
    # The red cable itself: the exposed loop between the pole and the box.
    cable = Node("RedCabel", (x + 0.12, GROUND_Y + 1.45, z - 0.25)).add(box_collider((0.22, 0.5, 0.22)))
    cable.child(part("loop", "cylinder", (0.0, 0.0, 0.0), (0.04, 0.22, 0.04), red, emission=0.6, rot=(0, 0, 18)))
    cable.child(part("loopBottom", "sphere", (-0.06, -0.2, 0), (0.06, 0.06, 0.06), red, emission=0.6))
    g.append(cable)
    g.append(zone("Zone1", (3.0, 1.3, -8.8), (22.0, 3.2, 11.0)))
    return d, g


def yard_dressing(rng):
    d = []
    # The well.
    well = Node("well", (-3.5, GROUND_Y, -21.0)).add(box_collider((1.6, 0.8, 1.6), (0, 0.4, 0)))
    well.child(part("ring", "cylinder", (0, 0.4, 0), (1.6, 0.4, 1.6), (0.4, 0.38, 0.36), texture="lvl_stone",
                    tile=(1, 3), shadow=True))
    well.child(part("water", "cylinder", (0, 0.6, 0), (1.3, 0.01, 1.3), (0.02, 0.03, 0.05)))
    for x in (-0.7, 0.7):
        well.child(part("post", "cube", (x, 1.2, 0), (0.1, 1.6, 0.1), (0.35, 0.28, 0.2)))
    well.child(part("beam", "cylinder", (0, 1.85, 0), (0.08, 0.8, 0.08), (0.35, 0.28, 0.2), rot=(0, 0, 90)))
    well.child(part("roof", "cube", (0, 2.15, 0), (1.8, 0.06, 1.2), (0.25, 0.22, 0.2), rot=(0, 0, 0)))
    well.child(part("bucket", "cylinder", (0.3, 1.2, 0), (0.25, 0.14, 0.25), (0.5, 0.5, 0.52)))
    d.append(well)
    d.append(props.woodpile("yardWoodpile", (X0 - 0.5, GROUND_Y, 4.0), 90, rows=5, length=3.0))
    d.append(props.chopping_block("yardBlock", (X0 - 1.6, GROUND_Y, 6.2)))
    # A clothesline with pale sheets, ghostly in the fog.
    for x in (-8.0, -2.0):
        d.append(box("linePost", (x, GROUND_Y + 1.1, 17.0 - 6.0), (0.1, 2.2, 0.1), (0.35, 0.28, 0.2)))
    d.append(part("line", "cylinder", (-5.0, GROUND_Y + 2.05, 11.0), (0.01, 3.0, 0.01), (0.7, 0.7, 0.7), rot=(0, 0, 90)))
    for x in (-6.8, -5.2, -3.6):
        d.append(part("sheet", "cube", (x, GROUND_Y + 1.45, 11.0), (1.2, 1.2, 0.02), (0.75, 0.74, 0.7), emission=0.05))
    # Tyres and an oil drum by the car.
    for k, y in enumerate((0.0, 0.22, 0.44)):
        d.append(part("tyre", "cylinder", (6.8, GROUND_Y + 0.11 + y, -16.6), (0.7, 0.1, 0.7), (0.08, 0.08, 0.09)))
    d.append(Node("tyreStack", (6.8, GROUND_Y + 0.33, -16.6)).add(box_collider((0.7, 0.66, 0.7))))
    drum = Node("oilDrum", (0.0, GROUND_Y, -17.2)).add(box_collider((0.6, 0.9, 0.6), (0, 0.45, 0)))
    drum.child(part("drum", "cylinder", (0, 0.45, 0), (0.58, 0.45, 0.58), (0.25, 0.35, 0.3), shadow=True))
    for y in (0.3, 0.6):
        drum.child(part("rib", "cylinder", (0, y, 0), (0.6, 0.02, 0.6), (0.2, 0.28, 0.25)))
    d.append(drum)
    for k, (pos, yaw) in enumerate((((25.0, GROUND_Y, -12.0), 0), ((26.2, GROUND_Y, -12.1), 10),
                                    ((25.6, GROUND_Y + 0.5, -12.05), 85), ((-9.5, GROUND_Y, 2.0), 30))):
        d.append(place("Level/HayBale", f"yardBale{k}", pos, (0, yaw, 0)))
    # A lamp post where the paths meet, the one warm light in the open yard.
    post = Node("yardLampPost", (8.6, GROUND_Y, -12.0)).add(box_collider((0.2, 4.2, 0.2), (0, 2.1, 0)))
    post.child(part("pole", "cylinder", (0, 2.1, 0), (0.14, 2.1, 0.14), (0.22, 0.22, 0.24), shadow=True))
    post.child(part("arm", "cube", (0, 4.05, -0.35), (0.08, 0.08, 0.8), (0.22, 0.22, 0.24)))
    d.append(post)
    d.append(place("Level/Lamp", "yardLamp", (8.6, GROUND_Y + 3.95 - 0.55 + 0.55, -12.7), None, None,
                   lamp_light(3.2, 12.0, (1.0, 0.78, 0.5))))
    # Porch furniture and lamp.
    d.append(props.bench("porchBench", (5.6, 0.0, -1.1), 90, 1.4))
    d.append(place("Level/WallLamp", "porchLamp", (8.25, 2.2, -0.28), (0, 180, 0), None, lamp_light(1.4, 4.5)))
    # Trees beyond the fence.
    fx0, fx1, fz0, fz1 = FENCE
    spots = []
    for k in range(26):
        side = k % 4
        t = rng.uniform(0.05, 0.95)
        if side == 0:
            p = (fx0 + (fx1 - fx0) * t, fz0 - rng.uniform(4, 12))
        elif side == 1:
            p = (fx1 + rng.uniform(4, 12), fz0 + (fz1 - fz0) * t)
        elif side == 2:
            p = (fx0 + (fx1 - fx0) * t, fz1 + rng.uniform(4, 12))
        else:
            p = (fx0 - rng.uniform(4, 12), fz0 + (fz1 - fz0) * t)
        spots.append(p)
    for k, (x, z) in enumerate(spots):
        s = rng.uniform(0.8, 1.4)
        d.append(place("Level/Tree", f"tree{k}", (x, GROUND_Y, z), (0, rng.uniform(0, 360), 0), (s, s, s),
                       {"type": "BoxCollider", "navStatic": False}))
    # Two trees inside the yard, an old oak by the house and one by the barn.
    d.append(place("Level/Tree", "oak", (-6.0, GROUND_Y, -2.0), (0, 40, 0), (1.3, 1.3, 1.3)))
    d.append(place("Level/Tree", "barnTree", (33.0, GROUND_Y, -10.0), (0, 120, 0), (1.1, 1.1, 1.1)))
    return d


def kusachki_markers():
    spots = [(5.6, 0.46, -1.1), (-3.0, GROUND_Y + 0.81, -20.6), (6.8, GROUND_Y + 0.66, -16.6), (-5.9, GROUND_Y, -20.4)]
    g = [marker(f"KusachkiMarker{k}", p, "Kusachki") for k, p in enumerate(spots)]
    g.append(items.wire_cutters("gm_kusachki", spots[0], 40))
    return g


def yard():
    """(static groups, gameplay objects) of the yard."""
    groups = [ground(), fence(area_rng("game/fence"))]
    gameplay = []
    decor = yard_dressing(area_rng("game/yardDressing"))
    for name, make in (("grannyGarden", granny_garden), ("pumpkinPatch", pumpkin_patch), ("shed", shed),
                       ("watchPost", watch_post), ("yardCamera", yard_camera)):
        d, g = make(area_rng("game/" + name))
        decor += d
        gameplay += g
    gameplay += broken_car()
    gameplay += kusachki_markers()
    groups.append(Node("yardProps").extend(decor))
    return groups, gameplay
