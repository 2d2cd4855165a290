"""Chapter 2, scene "game2": grandpa's fenced compound on a lake shore at night.

The player wakes in grandpa's fishing hut in the north-west corner. The compound holds the hut,
the smokehouse with the big meat (south-west), a campfire in the middle, grandpa's lookout by
the path to the boathouse, and the boathouse with its electric door and the jetty with the boat
(north-east, on the shore). Power comes to the boathouse door on poles from the junction box by
the south fence, where the red cable can be cut. The gate in the east fence (the dark key) leads
out to a strip of land above a ravine: a lookout tower with a broken ladder stands at the rim, and
from its top a plank bridge crosses the ravine to the road into the village.

Coordinates: metres, +X east, +Z north (towards the lake); the ground is at y = 0. The lake shore
runs along z = SHORE; the compound's fence at x = +-FENCE_X and z = FENCE_S.
"""
import math

import items
import lake_items
import props
from building import Opening, Surface, slab, wall_line, window
from prefabs import IRON, PREFABS, kinematic, lamp_light, place
from scene import Node, area_rng, box, box_collider, light, marker, mesh, part, solid, zone

SHORE = 16.0
FENCE_X = 36.0
FENCE_S = -30.0
GATE_Z = (-7.0, -5.4)          # the compound gate in the east fence
EYE = 0.9                      # the player object's centre above the floor

# The strip outside the gate, the ravine and the far bank.
OUT_X1 = 46.0                  # the ravine's west rim
RAVINE = (46.0, 54.0)
RAVINE_FLOOR = -8.0
OUT_Z = (-20.0, 8.0)
BANK_Y = 4.0                   # the far bank and the bridge deck
BRIDGE_Z = (-6.4, -4.8)
TOWER = (41.6, 46.0, -7.6, -3.6)
FAR_BANK = (54.0, 68.0, -13.0, 3.0)

GRASS = Surface((0.22, 0.28, 0.19), "lvl_grass", 3.0)
DIRT = Surface((0.34, 0.29, 0.22), "lvl_dirt", 2.0)
BOARDS = Surface((0.36, 0.3, 0.24), "lvl_boards", 1.2)
PLANKS = Surface((0.34, 0.27, 0.2), "lvl_planks", 1.0)
STONE = Surface((0.34, 0.33, 0.32), "lvl_stone", 2.0)
DARK_BOARDS = Surface((0.27, 0.22, 0.19), "lvl_boards", 1.2)
WOOD = (0.38, 0.3, 0.22)
WATER = (0.05, 0.08, 0.12)

# A lake night is a little clearer than the farm's: the far side of the compound shows.
NIGHT = {"type": "RenderSettings", "ambientColor": [0.13, 0.14, 0.19, 1.0],
         "fogColor": [0.075, 0.085, 0.12, 1.0], "fogDensity": 0.028}

NOT_WAITING = "We are not waiting for you!"
MOM_AND_DAD = "MY MOM\n AND DAD"
WENT_FISHING = "Went\n fishing"
VILLAGE = "Village\n MORVENDALE"

# Things in the hut the behaviours look up.
SPAWN = (-27.0, EYE + 0.1, 7.2)
HUT = (-31.0, -24.0, 4.0, 10.5)
HUT_DOOR = (-25.6, -24.36)      # doorway along x in the hut's north wall, facing the lake
SMOKE = (-31.0, -25.0, -25.0, -19.0)
SMOKE_DOOR = (-28.6, -27.36)    # doorway along x in the smokehouse's north wall
BOAT = (18.0, 28.0, 6.0, 15.0)
BOAT_DOOR = (21.4, 22.64)       # doorway along x in the boathouse's south wall
JETTY = (11.0, 13.4, SHORE - 0.5, 31.0)
MEAT = (-28.0, 1.75, -23.4)     # the big meat on its hook; the dog's piece starts inside it
POST = (9.0, 0.0, 1.0)          # grandpa's lookout


# Shapes ----------------------------------------------------------------------------------

def cabin(name, x0, x1, z0, z1, height, door, wall=BOARDS, floor=PLANKS, roof_color=(0.2, 0.19, 0.19),
          windows=()):
    """A one-room timber building: floor, four walls cut by `door` (an Opening) and `windows`,
    a ceiling and a pitched roof. Returns the group."""
    g = Node(name)
    t = 0.14
    opens = [door] + list(windows)
    g.extend(slab(f"{name}Floor", x0, x1, z0, z1, -0.2, 0.05, floor))
    for key, axis, at, lo, hi in (("S", "x", z0, x0 - t / 2, x1 + t / 2), ("N", "x", z1, x0 - t / 2, x1 + t / 2),
                                  ("W", "z", x0, z0, z1), ("E", "z", x1, z0, z1)):
        g.extend(wall_line(f"{name}Wall{key}", axis, at, lo, hi, 0.0, height, (at - t / 2, at + t / 2), opens, wall))
    g.child(box(f"{name}Ceiling", ((x0 + x1) / 2, height + 0.02, (z0 + z1) / 2), (x1 - x0, 0.04, z1 - z0),
                (0.24, 0.2, 0.17), "lvl_planks", 1.2, collider=False))
    # Jambs close the slits between a closed leaf and the wall: nobody sees through a shut door.
    for s0, s1 in ((door.lo - 0.01, door.lo + 0.04), (door.hi - 0.04, door.hi + 0.01)):
        c = ((door.at, door.top / 2, (s0 + s1) / 2) if door.axis == "z" else ((s0 + s1) / 2, door.top / 2, door.at))
        size = (t, door.top, s1 - s0) if door.axis == "z" else (s1 - s0, door.top, t)
        g.child(box(f"{name}Jamb", c, size, (0.25, 0.2, 0.16)))
    for k, o in enumerate(windows):
        g.child(window(f"{name}Window{k}", o, t, o.at, frame=(0.4, 0.34, 0.28), glass=(0.3, 0.38, 0.45)))
    # Two roof planes meeting over the middle along x.
    w = (z1 - z0) / 2 + 0.4
    pitch = 24.0
    rise = math.tan(math.radians(pitch)) * (w - 0.4)
    for side in (-1, 1):
        cz = (z0 + z1) / 2 + side * w / 2 * math.cos(math.radians(pitch))
        g.child(box(f"{name}Roof", ((x0 + x1) / 2, height + rise / 2 + 0.1, cz),
                    (x1 - x0 + 0.6, 0.08, w), roof_color, "lvl_shingles", 1.2, collider=False,
                    rot=(side * pitch, 0, 0)))
    # Gables.
    for at in (x0, x1):
        for k in range(4):
            f = (k + 0.5) / 4
            g.child(part(f"{name}Gable", "cube", (at, height + rise * (1 - f) * 0.5 + 0.05, (z0 + z1) / 2),
                         (t, rise * (1 - f) + 0.05, (z1 - z0) * (1 - f) + 0.1), wall.color,
                         texture=wall.texture, tile=(1, 1)))
    return g


def leaf(prefab, name, axis, at, lo, hi, hinge, side=1):
    """A door leaf standing closed in its doorway, hinged at the `hinge` end ("lo" or "hi")."""
    s = lo + 0.03 if hinge == "lo" else hi - 0.03
    a = at + side * 0.045
    if axis == "x":
        pos, yaw = (s, 0.0, a), (0 if hinge == "lo" else 180)
    else:
        pos, yaw = (a, 0.0, s), (-90 if hinge == "lo" else 90)
    return place(prefab, name, pos, (0, yaw, 0))


def rock(name, pos, size, yaw=0.0, color=STONE.color, nav=True):
    return Node(name, pos, (0, yaw, 0), size).add(
        mesh("cube", color, texture=STONE.texture, tile=(max(size) / 2, max(size) / 2)), box_collider(nav=nav))


def post_and_rails(g, name, a, b, height=1.3, board=True):
    """A fence between two points on the ground: rails, a low board and posts every 2.5 m."""
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    yaw = -math.degrees(math.atan2(bz - az, bx - ax))
    cx, cz = (ax + bx) / 2, (az + bz) / 2
    for y in (0.55, 1.1):
        g.child(box(f"{name}Rail", (cx, y, cz), (length, 0.12, 0.06), WOOD, rot=(0, yaw, 0)))
    if board:
        g.child(box(f"{name}Board", (cx, 0.25, cz), (length, 0.5, 0.04), (0.3, 0.25, 0.2), rot=(0, yaw, 0)))
    # An invisible panel up to the top keeps the player from squeezing over the rails.
    g.child(Node(f"{name}Block", (cx, height / 2 + 0.4, cz), (0, yaw, 0), (length, height + 0.8, 0.1)).add(
        box_collider(nav=False)))
    rng = area_rng("game2/" + name)  # each fence line leans its posts its own way
    steps = max(1, int(length / 2.5))
    for i in range(steps + 1):
        t = i / steps
        g.child(part("fencePost", "cube", (ax + (bx - ax) * t, height / 2 + 0.05, az + (bz - az) * t),
                     (0.14, height + 0.1, 0.14), WOOD, rot=(0, rng.uniform(-4, 4), rng.uniform(-2, 2))))


# Ground, lake, fence ---------------------------------------------------------------------

def ground():
    g = Node("ground")
    g.extend(slab("compoundGround", -FENCE_X - 4, OUT_X1, FENCE_S - 4, SHORE, -0.3, 0.0, GRASS))
    # Fields beyond the fence on either side of the ravine (a plane primitive is 10 m across at
    # scale 1); neither reaches over the lake or the ravine.
    for k, (x0, x1) in enumerate(((-200.0, RAVINE[0] - 1.0), (RAVINE[1] + 1.0, 250.0))):
        g.child(part(f"fields{k}", "plane", ((x0 + x1) / 2, -0.02, SHORE - 125), ((x1 - x0) / 10, 1, 25),
                     (0.18, 0.22, 0.15), texture="lvl_grass", tile=((x1 - x0) / 5, 50)))
    paths = [((-18.0, 6.8), (2.0, 14.0), 90), ((-2.0, 2.0), (2.2, 24.0), 70), ((14.0, 4.5), (2.0, 16.0), 78),
             ((-20.0, -12.0), (1.8, 22.0), 30), ((12.0, -5.8), (2.0, 48.0), 90), ((12.2, 11.0), (2.0, 10.0), 0)]
    for k, ((x, z), (w, length), yaw) in enumerate(paths):
        g.child(part(f"path{k}", "cube", (x, 0.006, z), (w, 0.012, length), DIRT.color, rot=(0, yaw, 0),
                     texture=DIRT.texture, tile=(w / 2, length / 2)))
    return g


def lake():
    """The water reaches from the shore to the far hills. Reeds and stones along the shore
    stand on a waist-high invisible wall: the water is for the boat, not for swimming."""
    rng = area_rng("game2/lake")
    g = Node("lake")
    g.child(part("water", "plane", (0, -0.35, SHORE + 225), (70, 1, 45), WATER, emission=0.05))
    g.child(Node("lakeBed", (0, -1.2, SHORE + 45), None, (140, 0.2, 90)).add(box_collider(nav=False)))
    # A glint of moonlight on the water.
    g.child(part("moonPath", "plane", (4, -0.34, SHORE + 40), (1.2, 1, 6), (0.35, 0.4, 0.5), emission=0.2,
                 alpha=0.25))
    # The beach strip.
    g.child(part("beach", "cube", (0, -0.1, SHORE + 0.6), (2 * FENCE_X + 10, 0.2, 1.6), (0.36, 0.33, 0.27),
                 texture="lvl_dirt", tile=(40, 1)))
    jx0, jx1 = JETTY[0], JETTY[1]
    for k, (a, b) in enumerate(((-FENCE_X - 4, jx0), (jx1, BOAT[0]), (BOAT[1], OUT_X1))):
        g.child(Node(f"shoreWall{k}", ((a + b) / 2, 0.6, SHORE + 0.9), None, (b - a, 1.2, 0.3)).add(
            box_collider(nav=False)))
    for k in range(60):
        x = -FENCE_X - 3 + k * (2 * FENCE_X + 12) / 60 + rng.uniform(-0.4, 0.4)
        if jx0 - 0.6 < x < jx1 + 0.6 or BOAT[0] < x < BOAT[1]:
            continue
        h = rng.uniform(0.7, 1.5)
        g.child(part("reed", "cylinder", (x, h / 2, SHORE + 0.9 + rng.uniform(-0.3, 0.3)), (0.05, h / 2, 0.05),
                     (0.25, 0.3, 0.15), rot=(rng.uniform(-8, 8), 0, rng.uniform(-8, 8))))
        if k % 3 == 0:
            s = rng.uniform(0.4, 0.8)
            g.child(part("shoreStone", "sphere", (x + 0.3, 0.05, SHORE + 0.7), (s, s * 0.5, s),
                         (0.32, 0.31, 0.3), texture="lvl_stone", tile=(1, 1)))
    # Hills and black pines on the far shore.
    for k in range(22):
        x = -60 + k * 6 + rng.uniform(-2, 2)
        s = rng.uniform(0.9, 1.6)
        g.child(place("Level/Tree", f"farPine{k}", (x, -0.3, SHORE + 62 + rng.uniform(-4, 4)), (0, rng.uniform(0, 360), 0),
                      (s, s, s), {"type": "BoxCollider", "navStatic": False}))
    g.child(part("farHills", "sphere", (0, -6, SHORE + 85), (180, 22, 30), (0.06, 0.08, 0.09)))
    return g


def fence():
    g = Node("fence")
    x0, x1, z0 = -FENCE_X, FENCE_X, FENCE_S
    post_and_rails(g, "fenceW", (x0, SHORE + 0.5), (x0, z0))
    post_and_rails(g, "fenceS", (x0, z0), (x1, z0))
    post_and_rails(g, "fenceE1", (x1, z0), (x1, GATE_Z[0] - 0.1))
    post_and_rails(g, "fenceE2", (x1, GATE_Z[1] + 0.1), (x1, SHORE + 0.5))
    for z in (GATE_Z[0] - 0.1, GATE_Z[1] + 0.1):
        g.child(box("gatePost", (x1, 1.1, z), (0.22, 2.2, 0.22), (0.3, 0.25, 0.2)))
    g.child(box("gateBeam", (x1, 2.3, sum(GATE_Z) / 2), (0.22, 0.2, GATE_Z[1] - GATE_Z[0] + 0.6), (0.3, 0.25, 0.2),
                collider=False))
    # The two signs by the gate, on the compound side.
    g.child(props.sign_board("sign6", (x1 - 0.15, 1.7, GATE_Z[0] - 2.2), -90, 3.0, 0.5, NOT_WAITING, 6, size=0.15,
                             color=(0.9, 0.15, 0.1), board=(0.55, 0.5, 0.42)))
    g.child(props.sign_board("sign7", (x1 - 0.15, 1.5, GATE_Z[1] + 1.9), -90, 1.9, 0.75, MOM_AND_DAD, 7, size=0.15,
                             color=(0.95, 0.92, 0.85), board=(0.3, 0.22, 0.16)))
    return g


# Buildings ---------------------------------------------------------------------------------

def hut():
    """Grandpa's fishing hut: a cot, a table with the map, a wardrobe to hide in, rods and nets.
    The player wakes here; the "Went fishing" sign hangs outside by the door."""
    rng = area_rng("game2/hut")
    x0, x1, z0, z1 = HUT
    d, gp = [], []
    # The door faces the lake: stepping out, the player is hidden from the yard by the hut.
    door = Opening("x", z1, HUT_DOOR[0], HUT_DOOR[1], 0.0, 2.2)
    win = Opening("x", z0, -29.0, -27.8, 1.0, 1.8, "window")
    g = cabin("hut", x0, x1, z0, z1, 2.6, door, wall=DARK_BOARDS, windows=[win])
    g.child(props.bed("hutCot", (-29.8, 0.05, 8.6), 90, blanket=(0.25, 0.3, 0.22)))
    g.child(props.table("hutTable", (-27.3, 0.05, 4.8), 0, 1.3, 0.8))
    g.child(place("Level/Chair", "hutChair", (-27.3, 0.05, 5.6), (0, 180, 0)))
    shelf, heights = props.shelf_unit("hutShelf", (-30.7, 0.05, 5.4), 90, 1.6, 1.8, 0.4, 4)
    props.tins(shelf, heights[2], 1.6, rng)
    g.child(shelf)
    g.child(props.trunk("hutTrunk", (-29.6, 0.05, 4.6), 0))
    for k in range(3):
        g.child(part("rod", "cylinder", (-24.4, 1.2, 6.6 + k * 0.25), (0.02, 1.15, 0.02), (0.55, 0.45, 0.3),
                     rot=(0, 0, 8 + 3 * k)))
    g.child(part("net", "cube", (-27.6, 1.6, z1 - 0.09), (1.6, 1.1, 0.02), (0.45, 0.45, 0.4), alpha=0.5))
    g.child(props.picture("hutPhoto", (-29.8, 1.6, z1 - 0.08), 180, 0.5, 0.4, figures=2))
    d.append(g)
    d.append(place("Level/Lamp", "hutLamp", (-27.0, 2.6 - 0.55, 7.2), None, None, lamp_light(1.3, 6.0, below=True)))
    d.append(place("Level/WallLamp", "hutPorchLamp", (sum(HUT_DOOR) / 2, 2.42, z1 + 0.1), (0, 0, 0), None,
                   lamp_light(1.0, 5.0)))
    d.append(props.sign_board("sign4", (x1 + 0.1, 1.7, z1 - 1.0), 90, 1.3, 0.8, WENT_FISHING, 4,
                              size=0.17, board=(0.42, 0.32, 0.22)))
    # Hinged on the west jamb and opening outwards almost flat against the wall: the open leaf
    # stands in nobody's way along the hut.
    gp.append(leaf("Level/DoorPlank", "doorHut", "x", z1, HUT_DOOR[0], HUT_DOOR[1], "lo", 1))
    gp.append(place("Level/Cabinet", "cabinetHut", (-24.6, 1.45 + 0.05, 4.5), (0, 0, 0)))
    gp.append(Node("SpawnPoint", SPAWN))
    gp.append(items.note("gm_map", (-27.1, 0.86, 4.8), 20))
    gp.append(lake_items.nails("nails", (-30.6, heights[1] + 0.05, 5.8), 90))
    gp.append(items.energy_can("energy1", (-30.6, heights[3] + 0.05, 5.0)))
    return d, gp


def smokehouse():
    """The smokehouse: a dark stone hut with a fire pit, hams on hooks and the big meat over a
    block, where a cut piece lands. The knife lies on the bench."""
    rng = area_rng("game2/smokehouse")
    x0, x1, z0, z1 = SMOKE
    d, gp = [], []
    door = Opening("x", z1, SMOKE_DOOR[0], SMOKE_DOOR[1], 0.0, 2.2)
    g = cabin("smokehouse", x0, x1, z0, z1, 2.5, door, wall=STONE, floor=Surface((0.25, 0.22, 0.2), "lvl_stone", 1.2),
              roof_color=(0.16, 0.15, 0.15))
    g.child(part("firePit", "cylinder", (-30.0, 0.08, -24.0), (0.9, 0.06, 0.9), (0.2, 0.18, 0.17)))
    g.child(part("embers", "sphere", (-30.0, 0.12, -24.0), (0.6, 0.08, 0.6), (1.0, 0.35, 0.1), emission=0.9))
    for k, x in enumerate((-30.2, -29.4, -26.2)):
        g.child(part("ham", "capsule", (x, 1.8, -20.0), (0.28, 0.34, 0.22), (0.55, 0.22, 0.15)))
    g.child(part("rackBar", "cylinder", (-28.0, 2.15, -20.0), (0.03, 2.8, 0.03), (0.3, 0.3, 0.3), rot=(0, 0, 90)))
    g.child(props.table("meatBlock", (MEAT[0], 0.05, MEAT[2]), 0, 0.9, 0.7, h=0.72))
    g.child(props.table("smokeBench", (-25.8, 0.05, -22.5), 90, 1.6, 0.6))
    shelf, heights = props.shelf_unit("smokeShelf", (-30.7, 0.05, -21.0), 90, 1.4, 1.6, 0.35, 3)
    props.jars(shelf, heights[1], 1.4, 0.35, rng)
    g.child(shelf)
    d.append(g)
    d.append(Node("smokeGlow", (-30.0, 0.6, -24.0)).add(light("point", (1.0, 0.42, 0.15), 1.2, 5.0)))
    d.append(place("Level/WallLamp", "smokePorchLamp", (SMOKE_DOOR[1] + 0.5, 2.2, z1 + 0.1), (0, 0, 0), None,
                   lamp_light(0.9, 4.5)))
    # The big meat hangs on a chain; the dog's piece waits inside it until the knife cuts it.
    big = Node("meatBig", MEAT).add(box_collider((0.55, 0.7, 0.45)))
    big.child(part("meat", "capsule", (0, 0, 0), (0.5, 0.42, 0.4), (0.62, 0.16, 0.12), emission=0.08))
    big.child(part("fat", "sphere", (0.08, 0.15, 0.12), (0.3, 0.2, 0.22), (0.85, 0.75, 0.62)))
    big.child(part("bone", "cylinder", (0, 0.42, 0), (0.06, 0.12, 0.06), (0.9, 0.88, 0.8)))
    big.child(part("chain", "cylinder", (0, 0.55, 0), (0.02, 0.25, 0.02), (0.3, 0.3, 0.32)))
    gp.append(big)
    gp.append(lake_items.meat("gm_meat", MEAT))
    gp.append(lake_items.knife("gm_knife", (-25.8, 0.82, -22.0), 80))
    spot = (-30.6, heights[2] + 0.05, -21.4)
    gp.append(marker("KusachkiMarker0", spot, "Kusachki"))
    # The wire cutters wait here until the level start moves them to the marker it draws.
    gp.append(items.wire_cutters("gm_kusachki", spot, 80))
    return d, gp


def boathouse():
    """The boathouse on the shore: its door runs on electricity until the red cable is cut; the
    lamp over it turns from red to green then. The paddle hangs inside."""
    rng = area_rng("game2/boathouse")
    x0, x1, z0, z1 = BOAT
    d, gp = [], []
    door = Opening("x", z0, BOAT_DOOR[0], BOAT_DOOR[1], 0.0, 2.2)
    g = cabin("boathouse", x0, x1, z0, z1, 3.0, door, wall=Surface((0.3, 0.32, 0.34), "lvl_boards", 1.4),
              roof_color=(0.18, 0.2, 0.22))
    # A boat trailer with an upturned dinghy, oars, ropes, a workbench with tins.
    dinghy = Node("dinghy", (24.5, 0.05, 11.0), (0, 0, 0)).add(box_collider((1.6, 0.9, 4.0), (0, 0.45, 0)))
    dinghy.child(part("hull", "sphere", (0, 0.5, 0), (1.5, 0.7, 3.8), (0.55, 0.2, 0.15), shadow=True))
    dinghy.child(part("trailer", "cube", (0, 0.15, 0), (1.2, 0.2, 3.6), (0.25, 0.25, 0.28)))
    g.child(dinghy)
    shelf, heights = props.shelf_unit("boatShelf", (27.6, 0.05, 8.5), -90, 2.0, 1.8, 0.4, 4)
    props.tins(shelf, heights[2], 2.0, rng)
    g.child(shelf)
    g.child(props.table("boatBench", (19.2, 0.05, 12.5), 90, 2.0, 0.7))
    for k in range(3):
        g.child(part("rope", "cylinder", (19.2, 0.86, 11.9 + k * 0.5), (0.3, 0.05, 0.3), (0.7, 0.6, 0.4)))
    g.child(part("lifebuoy", "cylinder", (21.0, 1.8, z1 - 0.1), (0.7, 0.05, 0.7), (0.95, 0.4, 0.1), rot=(90, 0, 0),
                 emission=0.1))
    d.append(g)
    d.append(place("Level/Lamp", "boathouseLamp", (23.0, 3.0 - 0.55, 10.5), None, None, lamp_light(1.3, 7.0, below=True)))
    # Door lamps: red while the door has power; "CodeDoorGreen" shows once the cable is cut.
    lamp_x = BOAT_DOOR[1] + 0.45
    d.append(part("doorLampRed", "sphere", (lamp_x, 2.35, z0 - 0.12), (0.14, 0.14, 0.1), (1.0, 0.08, 0.05), emission=1.0))
    gp.append(Node("CodeDoorGreen", (lamp_x + 0.3, 2.35, z0 - 0.12)).add(
        mesh("sphere", (0.1, 1.0, 0.2), emission=1.0), light("point", (0.2, 1.0, 0.3), 0.8, 3.0)))
    d.append(props.junction_box("doorMotor", (BOAT_DOOR[0] - 0.45, 2.2, z0 - 0.11), 180))
    # Hinged on the east jamb: open, the leaf stands clear of the way west to the jetty.
    gp.append(leaf("Level/DoorFront", "doorBoathouse", "x", z0, BOAT_DOOR[0], BOAT_DOOR[1], "hi", -1))
    gp.append(lake_items.paddle("gm_canoe_paddle", (19.2, 0.86, 13.2), 90))
    return d, gp


def jetty():
    """A plank jetty out into the lake with the boat moored at its end. Rails keep the player on
    it; the boat lies beside the far end, within reach over the rail."""
    x0, x1, z0, z1 = JETTY
    d, gp = [], []
    g = Node("jettyDeck")
    g.child(box("jettyPlanks", ((x0 + x1) / 2, 0.2, (z0 + z1) / 2), (x1 - x0, 0.1, z1 - z0), PLANKS.color,
                PLANKS.texture, 1.0))
    # A step down onto the beach.
    g.child(box("jettyStep", ((x0 + x1) / 2, 0.07, z0 - 0.4), (x1 - x0, 0.14, 0.8), PLANKS.color, PLANKS.texture, 1.0))
    for z in range(int(z0) + 1, int(z1), 3):
        for x in (x0, x1):
            g.child(part("pile", "cylinder", (x, -0.3, z), (0.18, 0.8, 0.18), (0.25, 0.2, 0.16)))
    for name, x in (("W", x0), ("E", x1)):
        g.child(box(f"jettyRail{name}", (x, 0.75, (z0 + z1) / 2 + 0.4), (0.08, 0.08, z1 - z0 - 0.8), WOOD, collider=False))
        g.child(Node(f"jettyRailBlock{name}", (x, 0.9, (z0 + z1) / 2 + 0.4), None, (0.1, 1.4, z1 - z0 - 0.8)).add(
            box_collider(nav=False)))
    g.child(box("jettyRailN", ((x0 + x1) / 2, 0.75, z1), (x1 - x0, 0.08, 0.08), WOOD, collider=False))
    g.child(Node("jettyRailBlockN", ((x0 + x1) / 2, 0.9, z1), None, (x1 - x0, 1.4, 0.1)).add(box_collider(nav=False)))
    d.append(g)
    post = Node("jettyLampPost", (x1 - 0.1, 0.25, z1 - 1.0))
    post.child(part("pole", "cylinder", (0, 1.1, 0), (0.1, 1.1, 0.1), (0.25, 0.2, 0.16)))
    d.append(post)
    d.append(Node("jettyLantern", (x1 - 0.1, 2.35, z1 - 1.0)).add(
        mesh("sphere", (1.0, 0.8, 0.5), emission=1.0), light("point", (1.0, 0.75, 0.45), 1.4, 8.0)))
    gp.append(canoe("canoe", (x1 + 1.1, -0.3, z1 - 4.0)))
    # A place for the wire cutters out on the planks: the boathouse itself opens only after
    # the cable is cut with them.
    gp.append(marker("KusachkiMarker1", ((x0 + x1) / 2, 0.3, z0 + 3.0), "Kusachki"))
    return d, gp


def canoe(name, pos):
    """The boat: a wooden canoe lying on the water, its bow to the lake."""
    n = Node(name, pos).add(box_collider((1.0, 0.7, 4.6), (0, 0.3, 0), nav=False))
    n.child(part("hull", "sphere", (0, 0.25, 0), (0.95, 0.55, 4.4), (0.62, 0.32, 0.16), emission=0.12, shadow=True))
    n.child(part("inside", "sphere", (0, 0.42, 0), (0.75, 0.3, 4.0), (0.3, 0.18, 0.1)))
    for z in (-1.0, 1.0):
        n.child(part("thwart", "cube", (0, 0.48, z), (0.8, 0.05, 0.2), (0.5, 0.35, 0.2)))
    n.child(part("rope", "cylinder", (-0.6, 0.45, -1.9), (0.02, 0.5, 0.02), (0.7, 0.6, 0.4), rot=(0, 0, 60)))
    return n


def campfire():
    """Grandpa's campfire in the middle of the compound: a ring of stones, logs to sit on, the
    hammer by the woodpile."""
    d, gp = [], []
    cx, cz = -4.0, -6.0
    ring = Node("campfireStones", (cx, 0.0, cz)).add(box_collider((1.6, 0.3, 1.6), (0, 0.15, 0), nav=False))
    for k in range(10):
        a = k * math.tau / 10
        ring.child(part("stone", "sphere", (0.7 * math.cos(a), 0.1, 0.7 * math.sin(a)), (0.3, 0.22, 0.26),
                        (0.35, 0.34, 0.33), texture="lvl_stone", tile=(1, 1)))
    ring.child(part("ash", "cylinder", (0, 0.03, 0), (1.0, 0.02, 1.0), (0.1, 0.09, 0.09)))
    for k in range(4):
        ring.child(part("log", "cylinder", (0, 0.15, 0), (0.1, 0.45, 0.1), (0.3, 0.2, 0.12), rot=(70, k * 45, 0)))
    ring.child(part("flames", "sphere", (0, 0.35, 0), (0.5, 0.6, 0.5), (1.0, 0.5, 0.15), emission=1.0, alpha=0.7))
    gp.append(ring)
    d.append(Node("fireLight", (cx, 1.0, cz)).add(light("point", (1.0, 0.55, 0.25), 2.2, 10.0)))
    for k, (dx, dz, yaw) in enumerate(((3.0, 0.0, 90), (-3.0, 0.6, 80), (0.3, -3.0, 0))):
        d.append(log_seat(f"campLog{k}", (cx + dx, 0.0, cz + dz), yaw))
    d.append(props.woodpile("campWoodpile", (cx + 6.0, 0.0, cz - 3.5), 20, rows=4, length=2.4))
    d.append(props.chopping_block("campBlock", (cx + 6.5, 0.0, cz - 1.8)))
    gp.append(items.hammer("gm_molotok", (cx + 6.5, 0.52, cz - 1.8), 35))
    gp.append(marker("KusachkiMarker2", (cx + 4.6, 0.0, cz - 2.6), "Kusachki"))
    return d, gp


def log_seat(name, pos, yaw):
    n = Node(name, pos, (0, yaw, 0)).add(box_collider((2.0, 0.45, 0.45), (0, 0.22, 0)))
    n.child(part("log", "cylinder", (0, 0.22, 0), (0.42, 1.0, 0.42), (0.32, 0.22, 0.14), rot=(0, 0, 90)))
    return n


def lookout():
    """Grandpa's chair under a lantern by the path to the boathouse; "PosGrandPA" is where he
    stands, looking along it."""
    d, gp = [], []
    x, _, z = POST
    d.append(place("Level/Chair", "grandpaChair", (x - 1.2, 0.0, z + 1.0), (0, 120, 0)))
    d.append(props.table("lookoutCrate", (x - 1.3, 0.0, z - 0.4), 15, 0.6, 0.6, h=0.6))
    d.append(part("thermos", "cylinder", (x - 1.3, 0.72, z - 0.4), (0.12, 0.12, 0.12), (0.2, 0.45, 0.3)))
    pole = Node("lookoutPole", (x - 2.0, 0.0, z + 0.2)).add(box_collider((0.2, 3.0, 0.2), (0, 1.5, 0)))
    pole.child(part("pole", "cylinder", (0, 1.5, 0), (0.12, 1.5, 0.12), (0.3, 0.25, 0.2)))
    d.append(pole)
    d.append(Node("lookoutLantern", (x - 1.7, 2.7, z + 0.2)).add(
        mesh("sphere", (1.0, 0.8, 0.5), emission=1.0), light("point", (1.0, 0.75, 0.45), 1.5, 8.0)))
    gp.append(Node("PosGrandPA", POST, (0, 70, 0)))
    gp.append(zone("game2PaTrigger", (x, 1.0, z), (3.0, 2.0, 3.0), (0.9, 0.8, 0.2)))
    # The path from the lookout to the boathouse door: grandpa comes when the player walks it.
    gp.append(zone("game2PaTrigger2", (17.0, 1.5, 3.2), (9.0, 3.0, 5.0), (0.9, 0.3, 0.2)))
    return d, gp


def power_line():
    """Poles carry the boathouse door's power from the junction box by the south fence; the red
    cable is the loop hanging out of that box."""
    d, gp = [], []
    box_at = (4.0, 0.0, FENCE_S + 1.2)
    poles = [box_at, (8.0, 0.0, -18.0), (12.0, 0.0, -6.5), (16.5, 0.0, 4.5), (BOAT_DOOR[0] - 0.45, 0.0, BOAT[2] - 0.5)]
    top = 3.6
    for k, (x, _, z) in enumerate(poles[:-1]):
        pole = Node(f"powerPole{k}", (x, 0.0, z)).add(box_collider((0.25, top, 0.25), (0, top / 2, 0)))
        pole.child(part("pole", "cylinder", (0, top / 2, 0), (0.18, top / 2, 0.18), (0.3, 0.24, 0.18), shadow=True))
        pole.child(part("crossarm", "cube", (0, top - 0.2, 0), (0.9, 0.08, 0.08), (0.3, 0.24, 0.18)))
        d.append(pole)
    red = (0.95, 0.06, 0.04)
    ends = [(x, top - 0.2, z) for x, _, z in poles[:-1]] + [(poles[-1][0], 2.3, poles[-1][2])]
    for k in range(len(ends) - 1):
        a, b = ends[k], ends[k + 1]
        mid = tuple((a[i] + b[i]) / 2 for i in range(3))
        length = math.dist(a, b)
        yaw = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
        pitch = -math.degrees(math.asin((b[1] - a[1]) / length))
        d.append(part(f"wire{k}", "cylinder", (mid[0], mid[1] - 0.1, mid[2]), (0.03, length / 2, 0.03), red,
                      emission=0.5, rot=(90 + pitch, yaw, 0)))
    x, _, z = box_at
    d.append(part("cableDown", "cylinder", (x + 0.09, (top + 1.3) / 2, z + 0.12), (0.035, (top - 1.3) / 2, 0.035), red,
                  emission=0.4))
    d.append(props.junction_box("junctionBox", (x, 1.3, z + 0.16), 0))
    d.append(Node("junctionLamp", (x, 2.6, z + 0.4)).add(light("point", (1.0, 0.8, 0.55), 0.9, 4.0)))
    cable = Node("RedCabel", (x + 0.12, 1.45, z + 0.3)).add(box_collider((0.22, 0.5, 0.22)))
    cable.child(part("loop", "cylinder", (0.0, 0.0, 0.0), (0.04, 0.22, 0.04), red, emission=0.6, rot=(0, 0, 18)))
    cable.child(part("loopBottom", "sphere", (-0.06, -0.2, 0), (0.06, 0.06, 0.06), red, emission=0.6))
    gp.append(cable)
    gp.append(marker("KusachkiMarker3", (x - 1.2, 0.0, z + 0.6), "Kusachki"))
    return d, gp


def cover():
    """Things to duck behind in the open compound, so that the dog, which sees all around, does
    not see across all of it: a woodshed between the hut and the smokehouse, fish-drying racks
    hung with nets by the shore, a stack of crates and an upturned boat in the east yard."""
    d = []
    shed = Node("woodshed", (-20.0, 0.0, -7.0), (0, 20, 0)).add(box_collider((4.0, 2.2, 1.6), (0, 1.1, 0)))
    shed.child(part("back", "cube", (0, 1.1, -0.75), (4.0, 2.2, 0.1), DARK_BOARDS.color, texture="lvl_boards",
                    tile=(2, 2)))
    shed.child(part("roof", "cube", (0, 2.3, -0.1), (4.4, 0.08, 2.0), (0.2, 0.19, 0.19), rot=(-12, 0, 0)))
    for x in (-1.95, 1.95):
        shed.child(part("post", "cube", (x, 1.1, 0.7), (0.12, 2.2, 0.12), WOOD))
    for r in range(6):
        for k in range(16):
            shed.child(part("log", "cylinder", (-1.85 + k * 0.245, 0.12 + r * 0.22, -0.1 + 0.05 * (k % 2)),
                            (0.22, 0.7, 0.22), (0.42, 0.3, 0.19), rot=(90, 0, 0)))
    d.append(shed)
    for k, (x, z, yaw) in enumerate(((-12.0, 9.5, 0), (1.0, 8.0, 10), (-14.0, -20.0, 80), (-21.0, 1.5, 95))):
        rack = Node(f"fishRack{k}", (x, 0.0, z), (0, yaw, 0)).add(box_collider((3.2, 2.0, 0.2), (0, 1.0, 0)))
        for px in (-1.55, 1.55):
            rack.child(part("pole", "cube", (px, 1.05, 0), (0.1, 2.1, 0.1), WOOD))
        rack.child(part("bar", "cylinder", (0, 2.0, 0), (0.04, 1.6, 0.04), WOOD, rot=(0, 0, 90)))
        rack.child(part("net", "cube", (0, 1.1, 0), (3.0, 1.8, 0.04), (0.42, 0.42, 0.36)))
        for f in range(5):
            rack.child(part("fish", "capsule", (-1.2 + f * 0.6, 1.6, 0.08), (0.1, 0.22, 0.06), (0.55, 0.6, 0.62),
                            emission=0.05))
        d.append(rack)
    for k, (x, z, y) in enumerate(((30.0, -0.5, 0.0), (30.9, -0.7, 0.0), (30.4, -0.6, 0.9), (15.0, -13.0, 0.0))):
        d.append(place("Level/Crate", f"yardCrate{k}", (x, y, z), (0, 10 * k, 0)))
    boat = Node("upturnedBoat", (21.0, 0.0, -16.5), (0, 70, 0)).add(box_collider((1.5, 1.0, 4.2), (0, 0.5, 0)))
    boat.child(part("hull", "sphere", (0, 0.2, 0), (1.5, 1.5, 4.2), (0.28, 0.34, 0.4), shadow=True))
    d.append(boat)
    return d


# Outside the gate ----------------------------------------------------------------------------

def beyond_gate():
    """The strip between the gate and the ravine, the ravine, the lookout tower with its ladder,
    the bridge and the far bank with the road into the village."""
    rng = area_rng("game2/outside")
    d, gp = [], []
    x0, x1 = FENCE_X, OUT_X1
    z0, z1 = OUT_Z
    g = Node("outside")
    # Rock walls close the strip north and south.
    for k, z in enumerate((z0, z1)):
        g.child(rock(f"cliff{k}", ((x0 + x1) / 2 + 1, 1.5, z), (x1 - x0 + 4, 3.0, 1.6), 0))
    # The ravine: walls of rock down to a stony floor.
    r0, r1 = RAVINE
    # It runs on far beyond the strip both ways, out of sight in the fog.
    length = z1 - z0 + 120
    g.child(rock("ravineFloor", ((r0 + r1) / 2, RAVINE_FLOOR - 0.5, (z0 + z1) / 2), (r1 - r0 + 2, 1.0, length),
                 nav=False))
    g.child(rock("ravineWallW", (r0 + 0.5, (RAVINE_FLOOR - 0.3) / 2 - 0.15, (z0 + z1) / 2),
                 (1.0, -RAVINE_FLOOR - 0.3, length), nav=False))
    g.child(rock("ravineWallE", (r1 - 0.5, (RAVINE_FLOOR + BANK_Y) / 2, (z0 + z1) / 2),
                 (1.0, BANK_Y - RAVINE_FLOOR, length), nav=False))
    for k in range(8):
        s = rng.uniform(0.8, 1.8)
        g.child(part("boulder", "sphere", (rng.uniform(r0 + 1.5, r1 - 1.5), RAVINE_FLOOR + s * 0.3,
                                           rng.uniform(z0, z1)), (s, s * 0.7, s), (0.3, 0.29, 0.28),
                     texture="lvl_stone", tile=(1, 1)))
    # A rail along the west rim keeps walkers off it; the way across is over the bridge.
    post_and_rails(g, "rimRail", (r0 - 0.4, z0), (r0 - 0.4, TOWER[2] - 0.2), board=False)
    post_and_rails(g, "rimRail2", (r0 - 0.4, TOWER[3] + 0.2), (r0 - 0.4, z1), board=False)
    d.append(g)
    gp.append(zone("game2MostDeathTtrigger", ((r0 + r1) / 2, RAVINE_FLOOR + 1.5, (z0 + z1) / 2),
                   (r1 - r0 - 1.0, 3.0, z1 - z0 + 6), (0.9, 0.1, 0.1)))
    d += tower()
    d += bridge()
    fd, fg = far_bank()
    d += fd
    gp += fg
    gp += ladders()
    # Trees and boulders on the strip.
    for k, (x, z) in enumerate(((38.5, 4.0), (43.5, -16.0), (39.0, -15.0))):
        d.append(place("Level/Tree", f"stripTree{k}", (x, 0.0, z), (0, 50 * k, 0), (1.0, 1.0, 1.0)))
    return d, gp


def tower():
    """A timber lookout tower at the ravine's rim; its top is the bridge's west end."""
    x0, x1, z0, z1 = TOWER
    g = Node("tower")
    for x in (x0 + 0.2, x1 - 0.2):
        for z in (z0 + 0.2, z1 - 0.2):
            g.child(box("towerLeg", (x, BANK_Y / 2, z), (0.3, BANK_Y, 0.3), (0.32, 0.25, 0.18)))
    # The platform and, under it, a boarded base the player cannot get into.
    g.child(box("towerDeck", ((x0 + x1) / 2, BANK_Y - 0.1, (z0 + z1) / 2), (x1 - x0, 0.2, z1 - z0), PLANKS.color,
                PLANKS.texture, 1.0))
    g.child(Node("towerBase", ((x0 + x1) / 2, (BANK_Y - 0.2) / 2, (z0 + z1) / 2), None,
                 (x1 - x0 - 0.3, BANK_Y - 0.2, z1 - z0 - 0.3)).add(box_collider()))
    for k in range(3):
        y = 0.6 + k * 1.2
        for z in (z0 + 0.2, z1 - 0.2):
            g.child(part("brace", "cube", ((x0 + x1) / 2, y, z), (x1 - x0, 0.12, 0.08), (0.32, 0.25, 0.18),
                         rot=(0, 0, 25 if k % 2 else -25)))
    # Railing on the north and south sides of the platform.
    for z in (z0 + 0.05, z1 - 0.05):
        g.child(box("towerRail", ((x0 + x1) / 2, BANK_Y + 0.5, z), (x1 - x0, 1.0, 0.08), WOOD))
    g.child(Node("towerLantern", (x1 - 0.3, BANK_Y + 1.6, z1 - 0.3)).add(
        mesh("sphere", (1.0, 0.8, 0.5), emission=1.0), light("point", (1.0, 0.75, 0.45), 1.3, 9.0)))
    return [g]


def bridge():
    """A narrow plank bridge on two ropes from the tower to the far bank. The hand ropes are not
    solid: a careless step sideways drops into the ravine."""
    rng = area_rng("game2/bridge")
    g = Node("bridge")
    x0, x1 = TOWER[1], FAR_BANK[0]
    z0, z1 = BRIDGE_Z
    n = 26
    for k in range(n):
        x = x0 + (k + 0.5) * (x1 - x0) / n
        g.child(part("plank", "cube", (x, BANK_Y - 0.05, (z0 + z1) / 2 + rng.uniform(-0.04, 0.04)),
                     ((x1 - x0) / n - 0.04, 0.06, z1 - z0), (0.42, 0.32, 0.22), rot=(0, rng.uniform(-3, 3), 0)))
    g.child(Node("bridgeDeck", ((x0 + x1) / 2, BANK_Y - 0.06, (z0 + z1) / 2), None, (x1 - x0 + 0.2, 0.08, z1 - z0)).add(
        box_collider(nav=False)))
    for z in (z0, z1):
        g.child(part("handRope", "cylinder", ((x0 + x1) / 2, BANK_Y + 0.95, z), (0.03, (x1 - x0) / 2, 0.03),
                     (0.6, 0.5, 0.35), rot=(0, 0, 90)))
        for k in range(0, n + 1, 3):
            x = x0 + k * (x1 - x0) / n
            g.child(part("hanger", "cylinder", (x, BANK_Y + 0.45, z), (0.015, 0.5, 0.015), (0.6, 0.5, 0.35)))
    return [g]


def far_bank():
    """The far bank: a rise of rock with the road's start, the village sign and the finish."""
    rng = area_rng("game2/farBank")
    d, gp = [], []
    x0, x1, z0, z1 = FAR_BANK
    g = Node("farBank")
    g.child(rock("farBankGround", ((x0 + x1) / 2, BANK_Y / 2 - 0.5, (z0 + z1) / 2), (x1 - x0, BANK_Y + 1.0, z1 - z0),
                 color=(0.26, 0.3, 0.22), nav=False))
    g.child(part("farGrass", "cube", ((x0 + x1) / 2, BANK_Y + 0.005, (z0 + z1) / 2), (x1 - x0, 0.01, z1 - z0),
                 GRASS.color, texture=GRASS.texture, tile=(5, 5)))
    g.child(part("road", "cube", ((x0 + x1) / 2 + 1, BANK_Y + 0.012, sum(BRIDGE_Z) / 2), (x1 - x0 - 2, 0.012, 2.4),
                 DIRT.color, texture=DIRT.texture, tile=(6, 1)))
    # Rock walls round it.
    for k, (c, s) in enumerate(((((x0 + x1) / 2, BANK_Y + 1.5, z0), (x1 - x0, 3.0, 1.0)),
                                (((x0 + x1) / 2, BANK_Y + 1.5, z1), (x1 - x0, 3.0, 1.0)),
                                ((x1, BANK_Y + 1.5, (z0 + z1) / 2), (1.0, 3.0, z1 - z0)))):
        g.child(rock(f"farWall{k}", c, s, nav=False))
    for k, (x, z) in enumerate(((57.0, 0.8), (60.0, -10.8), (65.0, 1.2))):
        g.child(place("Level/Tree", f"farTree{k}", (x, BANK_Y, z), (0, 70 * k, 0), (1.1, 1.1, 1.1),
                      {"type": "BoxCollider", "navStatic": False}))
    d.append(g)
    # Village lights far off beyond the rocks.
    for k in range(5):
        d.append(part("villageLight", "sphere", (95 + k * 4, 3.0 + rng.uniform(0, 2), -10 + k * 5), (0.4, 0.4, 0.4),
                      (1.0, 0.8, 0.5), emission=1.0))
    sign_x = x1 - 3.0
    post = Node("villageSignPost", (sign_x, BANK_Y, BRIDGE_Z[0] - 2.2)).add(box_collider((0.2, 2.2, 0.2), (0, 1.1, 0), nav=False))
    post.child(part("pole", "cube", (0, 1.1, 0), (0.1, 2.2, 0.1), (0.55, 0.55, 0.58)))
    d.append(post)
    d.append(props.sign_board("sign5", (sign_x, BANK_Y + 2.0, BRIDGE_Z[0] - 2.2), -90, 2.2, 0.9, VILLAGE, 5, size=0.3,
                              color=(0.1, 0.1, 0.12), board=(0.9, 0.9, 0.85)))
    # The village's first street lamp lights the sign.
    lamp = Node("villageLampPost", (sign_x - 1.2, BANK_Y, BRIDGE_Z[1] + 1.6)).add(
        box_collider((0.2, 3.6, 0.2), (0, 1.8, 0), nav=False))
    lamp.child(part("pole", "cylinder", (0, 1.8, 0), (0.12, 1.8, 0.12), (0.22, 0.22, 0.24)))
    lamp.child(part("arm", "cube", (0, 3.55, -0.4), (0.08, 0.08, 0.9), (0.22, 0.22, 0.24)))
    d.append(lamp)
    d.append(Node("villageLamp", (sign_x - 1.2, BANK_Y + 3.4, BRIDGE_Z[1] + 0.8)).add(
        mesh("sphere", (1.0, 0.85, 0.6), emission=1.0), light("point", (1.0, 0.8, 0.55), 2.0, 9.0)))
    gp.append(zone("Game2FinishMost", (sign_x - 1.0, BANK_Y + 1.2, sum(BRIDGE_Z) / 2), (3.0, 2.4, 6.0),
                   (0.2, 0.9, 0.3)))
    return d, gp


def ladders():
    """The broken ladder leaning on the tower's west face, and the whole one that replaces it
    once it is mended ("ladderBridge" is what the player taps to climb)."""
    x = TOWER[0] - 0.25
    z = sum(BRIDGE_Z) / 2
    broken = Node("ladderBroken", (x, 0.0, z), (0, 90, 0)).add(box_collider((0.7, 1.8, 0.3), (0, 0.9, 0)))
    for rx in (-0.25, 0.25):
        broken.child(part("rail", "cube", (rx, 0.9 if rx < 0 else 0.6, 0), (0.06, 1.8 if rx < 0 else 1.2, 0.08),
                          props.WOOD_PALE, rot=(0, 0, 6 if rx < 0 else -4)))
    for k, y in enumerate((0.25, 0.55, 1.15)):
        broken.child(part("rung", "cylinder", (0, y, 0), (0.035, 0.25, 0.035), props.WOOD_PALE, rot=(0, 0, 90 + 5 * k)))
    broken.child(part("brokenTop", "cube", (0.1, 2.6, 0.3), (0.06, 1.2, 0.08), props.WOOD_PALE, rot=(30, 0, 70)))
    whole = Node("ladderLong811u82", (x, 0.0, z), (0, 90, 0))
    props.ladder_visual(whole, BANK_Y + 1.0, width=0.55)
    whole.child(Node("ladderBridge", (0, (BANK_Y + 1.0) / 2, 0)).add(
        box_collider((0.7, BANK_Y + 1.0, 0.3), nav=False)))
    # The climb: the camera rises in front of the rungs and leaves the player on the platform.
    top = Node("tp_ladder", (TOWER[0] + 1.0, BANK_Y + EYE + 0.1, z))
    return [broken, whole, top]


CLIMB_CAMERA = (TOWER[0] - 1.0, 1.6, sum(BRIDGE_Z) / 2)


def gate_leaf():
    """The compound gate: a plank leaf 1.54 m wide and 1.5 m high with a padlocked hasp, hinged
    at its root and extending along +X, like the door leaves."""
    w, h, t = GATE_Z[1] - GATE_Z[0] - 0.06, 1.5, 0.06
    root = Node("Gate").add(box_collider((w, h, t), (w / 2, h / 2 + 0.05, 0)), kinematic())
    for k in range(6):
        x = (k + 0.5) * w / 6
        root.child(part("plank", "cube", (x, h / 2 + 0.05, 0), (w / 6 - 0.02, h - 0.05 * (k % 2), t),
                        (0.34, 0.28, 0.22), texture="lvl_boards", tile=(1.0, 1.0)))
    for y in (0.35, h - 0.2):
        root.child(part("rail", "cube", (w / 2, y, 0.045), (w, 0.12, 0.03), (0.28, 0.22, 0.17)))
    root.child(part("brace", "cube", (w / 2, h / 2, 0.045), (0.12, 1.5, 0.03), (0.28, 0.22, 0.17), rot=(0, 0, -38)))
    for side in (-1, 1):
        root.child(part("hasp", "cube", (w - 0.1, 0.9, side * 0.05), (0.14, 0.05, 0.02), IRON))
        root.child(part("padlock", "cube", (w - 0.08, 0.82, side * 0.07), (0.1, 0.12, 0.04), (0.12, 0.12, 0.13),
                        emission=0.15))
    return root


LAKE_PREFABS = {"Level/Gate": gate_leaf}


# Assembly --------------------------------------------------------------------------------------

def trees():
    rng = area_rng("game2/trees")
    d = []
    spots = [(-20.0, -2.0), (-12.0, 12.0), (2.0, -22.0), (24.0, -20.0), (30.0, 0.0), (-33.0, -12.0), (-8.0, -26.0)]
    for k, (x, z) in enumerate(spots):
        s = rng.uniform(0.9, 1.3)
        d.append(place("Level/Tree", f"yardTree{k}", (x, 0.0, z), (0, rng.uniform(0, 360), 0), (s, s, s)))
    for k in range(24):
        side = k % 3
        t = rng.uniform(0.05, 0.95)
        if side == 0:
            p = (-FENCE_X - rng.uniform(4, 10), FENCE_S + (SHORE - FENCE_S) * t)
        elif side == 1:
            p = (-FENCE_X + (2 * FENCE_X) * t, FENCE_S - rng.uniform(4, 12))
        else:
            p = (FENCE_X + rng.uniform(2, 8), FENCE_S + (OUT_Z[0] - FENCE_S) * t)
        s = rng.uniform(0.8, 1.4)
        d.append(place("Level/Tree", f"pine{k}", (p[0], 0.0, p[1]), (0, rng.uniform(0, 360), 0), (s, s, s),
                       {"type": "BoxCollider", "navStatic": False}))
    return d


def patrol():
    """Granny's patrol points, each in open ground, and the dog's posts: two inside the
    compound it keeps to while the gate is locked, the jetty (2) and the ravine ladder (3)."""
    stumps = []
    for name, (x, z) in (("treeStump1", (-14.0, -14.0)), ("treeStump2", (18.0, -16.0))):
        n = Node(name, (x, 0.0, z)).add(box_collider((0.7, 0.45, 0.7), (0, 0.22, 0), nav=False))
        n.child(part("stump", "cylinder", (0, 0.22, 0), (0.7, 0.22, 0.7), (0.36, 0.27, 0.18)))
        n.child(part("rings", "cylinder", (0, 0.45, 0), (0.6, 0.005, 0.6), (0.6, 0.48, 0.32)))
        n.child(part("axeCut", "cube", (0.1, 0.46, 0.05), (0.4, 0.01, 0.02), (0.2, 0.15, 0.1)))
        stumps.append(n)
    # Stone steps down to the beach, west of the jetty.
    steps = Node("Stairs758", (-6.0, 0.0, 12.0))
    for k in range(3):
        steps.child(part("step", "cube", (0, 0.02 + 0.005 * k, 1.2 + k * 0.8), (2.4, 0.05, 0.7), (0.36, 0.35, 0.34),
                         texture="lvl_stone", tile=(2, 1)))
    posts = [Node("DogPos0", (-8.0, 0.0, 1.0)), Node("DogPos1", (24.0, 0.0, -8.0)),
             Node("DogPos2", (12.2, 0.0, 12.5)), Node("DogPos3", (39.0, 0.0, -5.5))]
    return stumps + [steps] + posts


def pursuers():
    """Grandpa in the hut's yard with the dog at his heels; he walks to his lookout at once.
    Granny by the campfire; the opening's fly-over holds all three until its end."""
    return [Node("GrandMA", (-1.0, 0.0, -3.0), (0, 200, 0), prefab="Adversaries/GrandMA"),
            Node("GrandPA", (-18.0, 0.0, 3.5), (0, 100, 0), prefab="Adversaries/GrandPA"),
            Node("DogGrandPa", (-17.0, 0.0, 5.0), (0, 100, 0), prefab="Adversaries/DogGrandPa")]


def flyover():
    """The opening camera: from over the lake west of the compound it glides east along the
    shore, looking at the marker sphere on the beach below the compound, which rises at the end.
    It covers about 42 m along x and 4 m along z, and stops short of the jetty."""
    cam = Node("PromoCamera", (-48.0, 3.5, 27.0)).add(
        {"type": "Camera", "depth": 8.0, "fieldOfView": 55.0, "farClipPlane": 160.0},
        {"type": "AudioSource", "clip": "dogs", "loop": True, "playOnAwake": True, "volume": 0.7},
        {"type": "PromoGame2"})
    sphere = Node("PromoSphere", (-4.0, 1.0, 19.0), None, (0.6, 0.6, 0.6)).add(
        mesh("sphere", (1, 1, 1), enabled=False))
    return [cam, sphere]


def player_start():
    return Node("FPSController", SPAWN, (0, 20, 0), prefab="Player/FPSController")


def scene(managers, moon):
    decor, gameplay = [], []
    for make in (hut, smokehouse, boathouse, jetty, campfire, lookout, power_line, beyond_gate):
        d, g = make()
        decor += d
        gameplay += g
    # The dark key on the bench behind the hut, out of sight of the yard.
    gameplay.append(items.key("gm_KeyDark", (-33.6, 0.47, 7.0), 30, (0.08, 0.08, 0.09), (0.9, 0.88, 0.75), glow=0.35))
    gameplay.append(props.bench("hutYardBench", (-33.6, 0.0, 7.0), 90, 1.4))
    gameplay.append(items.energy_can("energy2", (13.0, 0.3, 29.0)))
    gameplay.append(leaf("Level/Gate", "doorKeyDark", "z", FENCE_X, GATE_Z[0], GATE_Z[1], "lo", 1))
    gameplay += patrol()
    gameplay.append(player_start())
    gameplay += pursuers()
    gameplay += flyover()
    gameplay.append(Node("lakeAmbience", (0.0, 1.0, SHORE + 4)).add(
        {"type": "AudioSource", "clip": "crickets", "loop": True, "playOnAwake": True, "volume": 0.3}))
    statics = [ground(), lake(), fence(), Node("compoundProps").extend(decor + trees() + cover())]
    # The level start comes last, so that everything it looks up exists when it runs.
    return managers + [moon] + statics + gameplay + [Node("GameLoad").add({"type": "GameLoad"})]


# The gate is placed like the farm's prefabs; the generator writes it with them.
PREFABS.update(LAKE_PREFABS)
