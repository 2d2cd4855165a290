"""What stands in the farmhouse's rooms: furniture, lamps, the things to find and use, the spawn
markers of the level start, granny's patrol points, hint zones and signs.

Each room function returns (decor, gameplay): decor goes under the room's group object;
gameplay objects (named things behaviours and scripts look up) stand at the scene's root.
Positions are farm coordinates (see house.py).
"""
import items
import props
from house import (LADDER_HOLE, CEILING, CELLAR_TOP, CELLAR_Y, HALL_X0, HALL_X1, HATCH, HOLE,
                   LADDER_CAMERA, MID_Z, NICHE, VENT_CLEAR, VENT_Z, X0, X1, Z0, Z1, ATTIC_Y)
from prefabs import LAMP_DROP, lamp_light, place
from scene import Node, area_rng, box, box_collider, light, marker, mesh, part, zone

QUOTE1 = ("The world is a dangerous place to live, \nnot because of the people who are evil,\n"
          " but because of the people who don't \ndo anything about it.")
QUOTE2 = ("Remember that all through history, \nthere have been tyrants and \nmurderers, and for "
          "a time, they \nseem invincible.But in the end, \nthey always fall.Always.")

EYE = 0.9  # a player object stands with its centre this far above the floor


def table_lamp(name, pos, shade=(0.8, 0.62, 0.4)):
    """A small lamp whose glowing shade is all its light: the room's lamp lights the room, and
    the renderer's eight lights per frame are kept for lamps that matter."""
    n = Node(name, pos)
    n.child(part("base", "cylinder", (0, 0.02, 0), (0.14, 0.02, 0.14), props.BRASS))
    n.child(part("stem", "cylinder", (0, 0.17, 0), (0.025, 0.15, 0.025), props.BRASS))
    n.child(part("shade", "cylinder", (0, 0.36, 0), (0.3, 0.1, 0.3), shade, emission=0.7))
    return n


def curtains(name, pos, yaw, width, color=(0.45, 0.16, 0.16)):
    n = Node(name, pos, (0, yaw, 0))
    for x in (-width / 2 - 0.12, width / 2 + 0.12):
        n.child(part("curtain", "cube", (x, 1.5, 0.06), (0.3, 1.6, 0.04), color))
    n.child(part("rod", "cylinder", (0, 2.33, 0.08), (0.025, width / 2 + 0.35, 0.025),
                 props.BRASS, rot=(0, 0, 90)))
    return n


def bedroom(rng):
    d, g = [], []
    d.append(props.bed("bed", (1.18, 0, 4.4), 90))
    d.append(props.nightstand("nightstandN", (0.33, 0, 5.5), 90))
    d.append(props.nightstand("nightstandS", (0.33, 0, 3.3), 90))
    d.append(table_lamp("bedsideLamp", (0.33, 0.58, 5.55)))
    d.append(props.dresser("dresser", (2.0, 0, 0.34), 0))
    d.append(place("Level/Chair", "bedroomChair", (4.6, 0, 1.2), (0, -35, 0)))
    d.append(props.trunk("bedTrunk", (2.62, 0, 4.4), 90))
    d.append(props.rug("bedroomRug", (3.3, 0, 3.3), (2.6, 2.0), (0.3, 0.12, 0.1), border=(0.46, 0.2, 0.15)))
    d.append(props.sign_board("sign1", (0.1, 1.78, 4.4), 90, 2.2, 0.62, QUOTE1, 1, size=0.085))
    d.append(props.picture("bedroomPicture", (5.9, 1.6, 1.6), -90, 0.5, 0.6, (0.25, 0.3, 0.28)))
    d.append(curtains("bedroomCurtainsW", (0.1, 0, 1.6), 90, 1.2))
    d.append(curtains("bedroomCurtainsS", (4.2, 0, 0.1), 0, 1.2))
    d.append(place("Level/Lamp", "bedroomLamp", (3.2, CEILING - LAMP_DROP, 3.2), None, None, lamp_light(1.6, 5.5)))
    d.append(props.cobweb("bedroomWeb", (0.15, 2.8, 6.35), 45))
    g.append(place("Level/Cabinet", "cabinetBedroom", (3.6, 1.45, MID_Z - 0.08 - 0.33), (0, 180, 0)))
    g.append(zone("HelpShkaff", (3.6, 1.0, 5.05), (2.2, 2.0, 1.0)))
    # The red key starts at one of these; the first is where the world copy waits.
    red = [(0.33, 0.57, 3.3), (2.3, 0.91, 0.32), (1.5, 0.0, 3.4), (4.9, 0.0, 5.75)]
    g += [marker(f"RedKeyMarker{k}", p, "RedKey") for k, p in enumerate(red)]
    g.append(items.key("gm_KeyRed", red[0], 20, (1.0, 0.08, 0.06)))
    g.append(items.energy_can("energy1", (5.7, 0, 0.3)))
    g.append(Node("SpawnPoint", (4.0, EYE + 0.05, 3.4), (0, -90, 0)))
    return d, g


def hallway(rng):
    d, g = [], []
    d.append(props.rug("hallRunner", (7.1, 0, 5.0), (0.9, 8.6), (0.35, 0.15, 0.12), border=(0.5, 0.3, 0.18)))
    d.append(place("Level/Lamp", "hallLamp1", (7.2, CEILING - LAMP_DROP, 2.2), None, None, lamp_light(1.2, 5.0)))
    d.append(place("Level/Lamp", "hallLamp2", (7.2, CEILING - LAMP_DROP, 9.4), None, None, lamp_light(1.1, 5.0)))
    d.append(props.coat_rack("coatRack", (6.35, 0, 0.55)))
    d.append(props.picture("hallPicture1", (HALL_X0 + 0.09, 1.7, 1.6), 90, 0.7, 0.5, (0.3, 0.32, 0.22)))
    d.append(props.picture("hallPicture2", (HALL_X1 - 0.09, 1.65, 9.8), -90, 0.5, 0.7, (0.2, 0.22, 0.3),
                           figures=1))
    # Granny's patrol point in the hallway: the side table with its lamp.
    side = props.table("sideTable_4", (HALL_X0 + 0.33, 0, 6.0), 0, 0.5, 1.0, h=0.8)
    g.append(side)
    d.append(table_lamp("sideTableLamp", (HALL_X0 + 0.33, 0.8, 6.25), (0.75, 0.55, 0.35)))
    d.append(part("vase", "cylinder", (HALL_X0 + 0.33, 0.92, 5.75), (0.12, 0.12, 0.12), (0.3, 0.45, 0.6)))
    # The ladder to the attic stands half a metre in front of its climbing camera. Its rails
    # rise a metre above the attic floor as handholds, but its collider stops under that floor:
    # the way down is a drop through the hole beside it, which the rails must not fence off.
    lx, _, lz = LADDER_CAMERA
    solid_h = ATTIC_Y - 0.1
    ladder = Node("ladderAttic", (lx + 0.5, 0, lz), (0, 90, 0)).add(
        box_collider((0.6, solid_h, 0.12), (0, solid_h / 2, 0)))
    props.ladder_visual(ladder, ATTIC_Y + 1.0, width=0.5, rung_step=0.3)
    g.append(ladder)
    # Under the free side of the ladder hole: walking there from the attic drops the player
    # into the hallway (scripts use it as the way down).
    hx0, hx1, hz0, hz1 = LADDER_HOLE
    g.append(Node("ladderHole", ((hx0 + lx + 0.5) / 2 - 0.05, 0.0, (hz0 + hz1) / 2)))
    # The hole in the floor: a dark sheet just under the boards shows the drop; its collider
    # lies on the cellar floor, so whoever steps in falls to the cellar while a tap from the
    # hallway still finds the hole. The sheet is 2 cm thick, so the collider's local offset is
    # fifty times its world offset.
    hx0, hx1, hz0, hz1 = HOLE
    hy = -0.15
    sheet = 0.02
    drop = (CELLAR_Y + 0.05) - hy
    hole = Node("floorHole", ((hx0 + hx1) / 2, hy, (hz0 + hz1) / 2), None, (hx1 - hx0, sheet, hz1 - hz0))
    hole.add(mesh("cube", (0.02, 0.015, 0.012)), box_collider((1, 0.1 / sheet, 1), (0, drop / sheet, 0)))
    g.append(hole)
    # Broken board ends around the hole.
    for k in range(7):
        z = hz0 + 0.2 + k * (hz1 - hz0 - 0.4) / 6
        for x, sgn in ((hx0 + 0.02, 1), (hx1 - 0.02, -1)):
            length = rng.uniform(0.1, 0.35)
            d.append(part("splinter", "cube", (x + sgn * length / 2, -0.04, z), (length, 0.04, 0.16),
                          (0.36, 0.27, 0.2), rot=(0, rng.uniform(-8, 8), sgn * rng.uniform(-12, -4))))
    # The board laid over the hole once it is repaired; along the east side, to the storeroom.
    # Shown at load, so that the hole's behaviour finds it (and hides it until then).
    g.append(box("set_wood", (hx1 - 0.62, 0.03, (hz0 + hz1) / 2), (1.2, 0.06, hz1 - hz0 + 0.3),
                 (0.72, 0.56, 0.36), "lvl_planks", 1.0))
    g.append(zone("HelpDiraPol", ((hx0 + hx1) / 2, 1.0, hz0 - 0.45), (hx1 - hx0 - 0.1, 2.0, 0.8)))
    g += keypad()
    return d, g


def keypad():
    """The front door's keypad on the hallway's east wall: keys 1-9 and 0 with digits, and a red
    and a green lamp. A key moves in along +X when pressed, into the wall."""
    g = []
    wall = HALL_X1 - 0.08
    zc, yc = 0.9, 1.38
    plate = Node("keypad", (wall - 0.02, yc, zc)).add(mesh("cube", (0.2, 0.21, 0.22)))
    plate.scale = (0.04, 0.62, 0.42)
    g.append(plate)
    layout = ["123", "456", "789", " 0 "]
    for row, keys in enumerate(layout):
        for col, digit in enumerate(keys):
            if digit == " ":
                continue
            y = yc + 0.17 - row * 0.115
            z = zc + 0.11 - col * 0.11
            # Turned to face the hallway, so the key's own text is its digit.
            key = Node(f"CODE{digit}", (wall - 0.072, y, z), (0, 90, 0)).add(
                box_collider((0.095, 0.095, 0.03), (0, 0, 0.017)),
                {"type": "TextMesh", "text": digit, "characterSize": 0.07, "color": [0.1, 0.1, 0.1, 1.0]})
            key.child(part("cap", "cube", (0, 0, 0.017), (0.09, 0.09, 0.03), (0.82, 0.8, 0.72), emission=0.25))
            g.append(key)
    # Red is a square lamp, green a round one: told apart by shape, not by colour alone.
    for name, z, color, kind, size in (("CodeColorRed", zc + 0.07, (1.0, 0.1, 0.05), "cube", (0.02, 0.045, 0.045)),
                                       ("CodeColorGreen", zc - 0.07, (0.1, 1.0, 0.2), "sphere", (0.04, 0.05, 0.05))):
        g.append(Node(name, (wall - 0.05, yc + 0.27, z), None, size).add(
            mesh(kind, color, emission=0.9)))
    return g


def kitchen(rng):
    d, g = [], []
    z_wall = Z1 - 0.08
    d.append(props.counter("kitchenCounter", (3.3, 0, z_wall - 0.31), 180, 2.4, sink_at=-0.3))
    d.append(props.stove("stove", (5.0, 0, z_wall - 0.33), 180))
    d.append(props.wall_cupboard("cupboardW", (2.55, 1.5, z_wall - 0.17), 180, 0.85))
    d.append(props.wall_cupboard("cupboardE", (4.95, 1.5, z_wall - 0.17), 180, 1.1))
    d.append(curtains("kitchenCurtains", (3.6, 0.3, z_wall - 0.02), 180, 1.2, (0.55, 0.5, 0.3)))
    d.append(curtains("kitchenCurtainsW", (0.1, 0, 7.6), 90, 1.2, (0.55, 0.5, 0.3)))
    g.append(props.fridge("kitchenFridge", (HALL_X0 - 0.08 - 0.36, 0, 11.3), -90))
    # The table stands east of the hatch, leaving the way from the door to the stairs open.
    d.append(props.table("kitchenTable", (3.8, 0, 9.5), 0, 1.6, 1.0, cloth=(0.75, 0.7, 0.6)))
    for pos, yaw in (((3.35, 0, 8.75), 0), ((4.25, 0, 8.75), 0), ((3.35, 0, 10.25), 180),
                     ((4.85, 0, 9.5), -90)):
        d.append(place("Level/Chair", "kitchenChair", pos, (0, yaw + rng.uniform(-10, 10), 0)))
    shelf, heights = props.shelf_unit("pantryShelf", (4.7, 0, MID_Z + 0.08 + 0.16), 0, 1.2, 1.8, 0.3)
    for y in heights[1:]:
        props.jars(shelf, y, 1.2, 0.3, rng, 4)
    d.append(shelf)
    d.append(place("Level/Lamp", "kitchenLamp", (3.6, CEILING - LAMP_DROP, 10.0), None, None, lamp_light(1.6, 6.0)))
    d.append(part("bread", "capsule", (4.1, 0.82, 9.7), (0.18, 0.08, 0.1), (0.75, 0.5, 0.25),
                  rot=(0, 0, 90)))
    d.append(part("plate", "cylinder", (4.3, 0.775, 9.3), (0.24, 0.006, 0.24), props.ENAMEL))
    # A wall clock, a calendar and pans: the kitchen is lived in.
    wall_clock = Node("kitchenClock", (2.9, 2.15, MID_Z + 0.09))
    wall_clock.child(part("rim", "cylinder", (0, 0, 0.02), (0.34, 0.02, 0.34), props.WOOD_DARK, rot=(90, 0, 0)))
    wall_clock.child(part("face", "cylinder", (0, 0, 0.035), (0.28, 0.005, 0.28), props.ENAMEL, rot=(90, 0, 0),
                          emission=0.1))
    for a, length in ((20, 0.09), (110, 0.12)):
        wall_clock.child(part("hand", "cube", (0, 0, 0.042), (0.012, length * 2, 0.004), (0.1, 0.1, 0.1),
                              rot=(0, 0, a)))
    d.append(wall_clock)
    d.append(props.picture("calendar", (HALL_X0 - 0.09, 1.55, 10.2), -90, 0.32, 0.46, (0.88, 0.86, 0.78),
                           frame=(0.75, 0.2, 0.15)))
    for k, x in enumerate((5.55, 5.85)):
        pan = Node(f"pan{k}", (x, 1.65 - 0.1 * k, Z1 - 0.1))
        pan.child(part("pan", "cylinder", (0, 0, 0.02), (0.26 - 0.04 * k, 0.02, 0.26 - 0.04 * k), props.IRON,
                       rot=(90, 0, 0)))
        pan.child(part("handle", "cube", (0, 0.2, 0.02), (0.03, 0.22, 0.02), props.IRON))
        d.append(pan)
    g.append(place("Level/Cabinet", "cabinetKitchen", (X0 + 0.08 + 0.33, 1.45, 12.2), (0, 90, 0)))
    g.append(items.note("gm_tabcode", (3.4, 0.77, 9.3), 15))
    g.append(items.saw("gm_Saw", (2.4, 0.92, z_wall - 0.3), 170))
    g.append(items.radio("radio", (4.1, 0.92, z_wall - 0.35), 180))
    g.append(items.energy_can("energy2", (0.3, 0, 6.85)))
    green = (4.7, heights[1], MID_Z + 0.3)
    g.append(marker("GreenKeyMarker0", green, "GreenKey"))
    g.append(items.key("gm_KeyGreen", green, -15, (0.1, 1.0, 0.15)))
    g.append(hatch())
    return d, g


def hatch():
    """The trapdoor over the cellar stairs, hinged at its north edge and lying flush with the
    floor when closed; it opens by turning up about x."""
    x0, x1, z0, z1 = HATCH
    w, length = x1 - x0, z1 - z0
    n = Node("hatchKitchen", ((x0 + x1) / 2, 0.0, z1)).add(
        box_collider((w, 0.05, length), (0, -0.025, -length / 2)),
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False})
    n.child(part("boards", "cube", (0, -0.025, -length / 2), (w, 0.05, length), (0.42, 0.3, 0.2),
                 texture="lvl_planks", tile=(w / 0.6, length / 1.2)))
    for z in (-0.3, -length + 0.3):
        n.child(part("batten", "cube", (0, 0.005, z), (w - 0.1, 0.012, 0.1), (0.3, 0.22, 0.15)))
    n.child(part("ring", "cylinder", (0, 0.008, -length + 0.25), (0.14, 0.008, 0.14), props.IRON))
    return n


def main_room(rng):
    d, g = [], []
    east = X1 - 0.08
    d.append(props.fireplace("fireplace", (east - 0.3, 0, 3.2), -90))
    d.append(props.rug("mainRug", (13.2, 0, 3.2), (1.8, 2.6), (0.3, 0.1, 0.08), border=(0.42, 0.16, 0.1)))
    d.append(props.sofa("sofa", (12.3, 0, 3.2), 90))
    g.append(props.armchair("ChairMainRoom", (13.6, 0, 1.1), -30))
    g.append(props.table("table45", (10.0, 0, 5.35), 0, 1.3, 0.8, cloth=(0.7, 0.66, 0.55)))
    for pos, yaw in (((9.1, 0, 5.35), 90), ((10.0, 0, 6.05), 180)):
        d.append(place("Level/Chair", "mainChair", pos, (0, yaw + rng.uniform(-8, 8), 0)))
    # Granny's bench with its red cushion, under the family portraits.
    bench = props.bench("benchCushion782q1", (13.5, 0, MID_Z - 0.08 - 0.24), 180, 1.6, props.WOOD_DARK)
    bench.child(part("cushion", "cube", (0, 0.52, 0), (1.2, 0.09, 0.36), (0.7, 0.1, 0.1)))
    g.append(bench)
    d.append(props.picture("portraitMom", (13.1, 1.9, MID_Z - 0.09), 180, 0.6, 0.75, (0.35, 0.3, 0.25), figures=1))
    d.append(props.picture("portraitDad", (13.9, 1.9, MID_Z - 0.09), 180, 0.6, 0.75, (0.3, 0.28, 0.3), figures=1))
    d.append(props.sign_board("sign7", (13.5, 1.3, MID_Z - 0.09), 180, 1.4, 0.34, "MY MOM\n AND DAD", 7, size=0.14))
    shelf, heights = props.shelf_unit("bookshelf", (12.0, 0, MID_Z - 0.08 - 0.16), 180, 1.2, 2.0, 0.3, 5,
                                      props.WOOD_DARK)
    for y in heights[:-1]:
        for k in range(7):
            c = [(0.5, 0.12, 0.1), (0.15, 0.25, 0.4), (0.2, 0.35, 0.2), (0.55, 0.45, 0.3)][rng.randrange(4)]
            h = rng.uniform(0.2, 0.3)
            shelf.child(part("book", "cube", (-0.48 + k * 0.13 + rng.uniform(0, 0.04), y + h / 2, 0.02),
                             (0.07, h, 0.2), c))
    d.append(shelf)
    d.append(props.clock("clock", (8.85, 0, MID_Z - 0.08 - 0.2), 180))
    d.append(curtains("mainCurtains1", (10.4, 0, 0.1), 0, 1.2, (0.3, 0.35, 0.2)))
    d.append(curtains("mainCurtains2", (13.2, 0, 0.1), 0, 1.2, (0.3, 0.35, 0.2)))
    d.append(place("Level/Lamp", "mainLamp", (11.2, CEILING - LAMP_DROP, 3.4), None, None, lamp_light(1.5, 6.0)))
    d.append(table_lamp("mainTableLamp", (10.45, 0.76, 5.5)))
    # The board to saw lies across two trestles; the sawn piece waits inside it, hidden until
    # the board is cut.
    for x in (9.8, 11.4):
        d.append(props.sawhorse("sawhorse", (x, 0, 0.9), 90))
    g.append(box("boardUnsawn", (10.6, 0.74, 0.9), (2.6, 0.05, 0.26), (0.62, 0.46, 0.3),
                 "lvl_planks", 1.0))
    g.append(items.sawn_board("gm_wood", (10.6, 0.72, 0.9), 0, length=2.2))
    g.append(marker("GreenKeyMarker1", (14.5, 1.3, 2.4), "GreenKey"))
    g.append(marker("GreenKeyMarker2", (12.3, heights[2], MID_Z - 0.3), "GreenKey"))
    return d, g


def storeroom(rng):
    d, g = [], []
    east = X1 - 0.08
    d.append(props.woodpile("woodpile", (10.9, 0, Z1 - 0.08 - 0.3), 0, rows=4, length=2.6))
    d.append(props.chopping_block("choppingBlock", (12.9, 0, 11.9)))
    g.append(items.axe("gm_axe", (12.9, 0.56, 11.9), (0, 30, 18)))
    shelf, heights = props.shelf_unit("storeShelf", (east - 0.23, 0, 9.6), -90, 1.8, 2.0, 0.45, 4)
    for y in heights[:-1]:
        props.tins(shelf, y, 1.8, rng)
    d.append(shelf)
    d.append(place("Level/Crate", "storeCrate1", (14.3, 0, 7.15), (0, 8, 0)))
    d.append(place("Level/Crate", "storeCrate2", (13.35, 0, 7.05), (0, -12, 0), (0.8, 0.8, 0.8)))
    d.append(place("Level/Barrel", "storeBarrel", (13.9, 0, 12.4)))
    for k, (x, z) in enumerate(((9.3, 7.1), (9.9, 7.0), (9.55, 7.6))):
        d.append(props.sack("sack", (x, 0, z), rng.uniform(0, 360)))
    d.append(props.broom("broom", (HALL_X1 + 0.2, 0, 10.9)))
    d.append(place("Level/Lamp", "storeLamp", (11.8, CEILING - LAMP_DROP, 10.2), None, None, lamp_light(1.4, 5.5)))
    d.append(props.cobweb("storeWeb", (east - 0.1, 2.7, Z1 - 0.2), -45, 0.8))
    # The vent: crouched, the player slides down it into the cellar.
    z0, z1 = VENT_Z
    g.append(zone("ventStoreroom", (10.7, (CELLAR_Y + VENT_CLEAR + 0.1) / 2, (z0 + z1) / 2),
                  (4.4, VENT_CLEAR - CELLAR_Y + 0.1, z1 - z0)))
    spots = [(east - 0.23, heights[1], 9.2), (14.3, 0.9, 7.15), (9.2, 0.0, 12.3),
             (10.3, 0.88, Z1 - 0.08 - 0.3)]
    g += [marker(f"SpawnScrewdriverMarker{k}", p, "SpawnScrewdriver") for k, p in enumerate(spots)]
    g.append(items.screwdriver("gm_screwdriver", spots[0], 70))
    g.append(marker("GreenKeyMarker3", (13.9, 1.0, 12.4), "GreenKey"))
    return d, g


def attic(rng):
    d, g = [], []
    y = ATTIC_Y
    lx, _, lz = LADDER_CAMERA
    g.append(Node("tp_ladder", (6.0, y + EYE + 0.1, lz)))
    g.append(zone("HelpSafeZona", (6.0, y + 1.0, lz), (2.0, 2.0, 2.4)))
    g.append(zone("HelpSafeZona2", (7.5, y + 1.0, 3.6), (6.0, 2.0, 1.4)))
    # The door code, painted large on the west knee wall. From the hallway below, the ladder
    # hole only shows the roof: a wall 3.8 m west of the hole is out of every upward line.
    g.append(Node("textcode", (3.25, y + 1.15, 9.8), (0, -90, 0)).add(
        {"type": "TextMesh", "text": "----", "characterSize": 0.55, "color": [0.85, 0.1, 0.08, 1.0]}))
    for dz, length in ((-0.42, 0.25), (-0.05, 0.18), (0.38, 0.3)):
        d.append(part("paintDrip", "cube", (3.245, y + 0.97 - length / 2, 9.8 + dz), (0.005, length, 0.03),
                      (0.6, 0.06, 0.05)))
    g.append(place("Level/Cabinet", "cabinetAttic", (5.4, y + 1.45, Z0 + 0.08 + 0.33), (0, 0, 0)))
    d.append(props.trunk("atticTrunk", (9.6, y, 2.2), -90))
    g.append(items.gun_part("partPistol1", (9.6, y + 0.74, 2.2), 30, 1))
    d.append(place("Level/Crate", "atticCrate1", (10.5, y, 10.4), (0, 15, 0), (0.8, 0.8, 0.8)))
    d.append(place("Level/Crate", "atticCrate2", (10.7, y, 11.5), (0, -5, 0)))
    d.append(place("Level/Crate", "atticCrate3", (4.3, y, 11.8), (0, 30, 0), (0.7, 0.7, 0.7)))
    g.append(items.key("gm_KeyDark", (10.5, y + 0.73, 10.4), -30, (0.06, 0.06, 0.07), (0.92, 0.9, 0.8),
                       glow=0.0))
    d.append(place("Level/Chair", "rockingChair", (5.0, y, 9.0), (0, 140, 0)))
    dummy = Node("dressDummy", (8.8, y, 11.6), (0, 200, 0)).add(box_collider((0.5, 1.6, 0.4), (0, 0.8, 0)))
    dummy.child(part("pole", "cylinder", (0, 0.45, 0), (0.04, 0.45, 0.04), props.WOOD_DARK))
    dummy.child(part("foot", "cylinder", (0, 0.02, 0), (0.4, 0.02, 0.4), props.WOOD_DARK))
    dummy.child(part("torso", "capsule", (0, 1.2, 0), (0.42, 0.32, 0.28), (0.72, 0.66, 0.58)))
    dummy.child(part("skirt", "cylinder", (0, 0.95, 0), (0.5, 0.12, 0.42), (0.35, 0.12, 0.18)))
    d.append(dummy)
    d.append(part("oldMattress", "cube", (4.4, y + 0.1, 6.0), (0.9, 0.2, 1.9), (0.6, 0.56, 0.45), rot=(0, 8, 0)))
    d.append(props.sign_board("sign2", (11.72, y + 1.0, 5.8), -90, 2.1, 0.85, QUOTE2, 2, size=0.08))
    d.append(place("Level/Lamp", "atticLamp", (7.5, 6.69 - LAMP_DROP, 6.0), None, None, lamp_light(1.3, 7.0)))
    for k, (x, z) in enumerate(((4.5, 1.0), (10.5, 4.0), (6.0, 12.0), (9.0, 8.5))):
        d.append(props.cobweb(f"atticWeb{k}", (x, 5.0, z), rng.uniform(0, 180), 0.9))
    g.append(items.ammo_pack("ammo2", (3.5, y, 12.5), 20))
    return d, g


def cellar(rng):
    d, g = [], []
    y = CELLAR_Y
    bench = props.workbench("workbench", (6.3, y, MID_Z + 0.08 + 0.38), 0)
    g.append(bench)
    d.append(props.sign_board("sign3", (6.3, y + 2.28, MID_Z + 0.1), 0, 1.1, 0.22, "Workbench", 3, size=0.12))
    g.append(items.stun_gun("gm_Pistol", (6.0, y + 0.92, 6.95), 10))
    g.append(items.gun_part("partPistol2", (6.9, y + 0.92, 7.0), -20, 2))
    lantern = Node("lantern", (5.45, y + 0.92, 6.9))
    lantern.child(part("glass", "cylinder", (0, 0.12, 0), (0.14, 0.1, 0.14), (1.0, 0.75, 0.4), emission=0.8,
                       alpha=0.7))
    lantern.child(part("cap", "cylinder", (0, 0.24, 0), (0.16, 0.02, 0.16), props.IRON))
    lantern.child(Node("flame", (0, 0.12, 0)).add(light(color=(1.0, 0.6, 0.3), intensity=0.8, range_=2.5)))
    d.append(lantern)
    # The pulsing lamp: its light fades to black and back every 8 seconds.
    g.append(place("Level/Lamp", "cellarLamp", (4.2, CELLAR_TOP - LAMP_DROP, 9.7), None, None,
                   lamp_light(2.6, 6.0, below=True), {"type": "LightChange"}))
    g.append(items.crowbar("gm_crowbar", (2.6, y, Z1 - 0.32), (14, 0, 0)))
    shelf, heights = props.shelf_unit("cellarShelf", (3.9, y, Z1 - 0.08 - 0.2), 180, 1.8, 2.0, 0.4, 4)
    for h in heights[:-1]:
        props.jars(shelf, h, 1.8, 0.4, rng, 6)
    d.append(shelf)
    d.append(place("Level/Barrel", "cellarBarrel1", (7.7, y, 7.0)))
    d.append(place("Level/Barrel", "cellarBarrel2", (7.9, y, 9.6), (0, 40, 0), (0.9, 0.9, 0.9)))
    for x, z in ((2.4, 7.0), (2.9, 7.2)):
        d.append(props.sack("potatoes", (x, y, z), rng.uniform(0, 360), (0.5, 0.42, 0.3)))
    boiler = Node("boiler", (5.2, y, 12.4)).add(box_collider((0.9, 1.6, 0.9), (0, 0.8, 0)))
    boiler.child(part("tank", "cylinder", (0, 0.8, 0), (0.85, 0.8, 0.85), (0.3, 0.3, 0.28), shadow=True))
    boiler.child(part("door", "cube", (0, 0.5, -0.43), (0.3, 0.3, 0.02), (0.2, 0.2, 0.2)))
    boiler.child(part("glow", "cube", (0, 0.5, -0.44), (0.2, 0.04, 0.01), (1.0, 0.4, 0.1), emission=1.0))
    boiler.child(part("flue", "cylinder", (0, 2.0, 0.2), (0.15, 0.45, 0.15), props.IRON))
    d.append(boiler)
    g.append(marker("GreenKeyMarker4", (3.5, y + heights[1], Z1 - 0.3), "GreenKey"))
    g.append(items.ammo_pack("ammo1", (4.6, y, 12.75), -15))
    return d, g


def cellar_back(rng):
    d, g = [], []
    y = CELLAR_Y
    x0, x1, z0, z1 = NICHE
    # The safe at the niche's west end, its door facing east; opening turns the door out and
    # moves it 1.34 m along +X, out of the niche.
    # Hollow, so the keys inside stay tappable once the door is off.
    safe = Node("safe", (x0 + 0.36, y, 1.15))
    grey = (0.3, 0.34, 0.32)
    for p, sz in (((-0.33, 0.5, 0), (0.06, 1.0, 0.9)), ((0, 0.5, -0.42), (0.72, 1.0, 0.06)),
                  ((0, 0.5, 0.42), (0.72, 1.0, 0.06)), ((0, 0.97, 0), (0.72, 0.06, 0.9)),
                  ((0, 0.03, 0), (0.72, 0.06, 0.9))):
        safe.child(box("safeWall", p, sz, grey))
    safe.child(part("shelf", "cube", (0, 0.4, 0), (0.66, 0.03, 0.8), grey))
    d.append(safe)
    # Hinged at its north edge; an Angle of -90 turns it out of the niche.
    front = x0 + 0.72
    door = Node("doorSafe", (front + 0.03, y + 0.05, 1.6), (0, 90, 0)).add(
        box_collider((0.9, 0.9, 0.06), (0.45, 0.45, 0)))
    door.child(part("plate", "cube", (0.45, 0.45, 0), (0.88, 0.88, 0.06), (0.36, 0.4, 0.38)))
    door.child(part("dial", "cylinder", (0.45, 0.55, 0.04), (0.16, 0.01, 0.16), (0.8, 0.78, 0.7),
                    rot=(90, 0, 0), emission=0.3))
    door.child(part("handle", "cube", (0.45, 0.3, 0.045), (0.22, 0.04, 0.03), props.STEEL))
    door.child(part("hingeTop", "cylinder", (0.0, 0.75, 0), (0.05, 0.06, 0.05), props.IRON))
    door.child(part("hingeBottom", "cylinder", (0.0, 0.15, 0), (0.05, 0.06, 0.05), props.IRON))
    g.append(door)
    g.append(items.car_keys("gm_keycar", (x0 + 0.36, y + 0.43, 1.15), 40))
    # Two tall casks fill the niche's mouth, higher than the eye: the safe cannot be seen, let
    # alone reached, before the axe breaks them.
    for k, z in enumerate((z0 + 0.56, z1 - 0.56)):
        g.append(place("Level/Barrel", f"barrelCellar{k + 1}", (x1 + 0.05, y, z), (0, 90 * k, 0),
                       (1.6, 1.6, 1.6)))
    d.append(place("Level/Lamp", "backRoomLamp", (3.6, CELLAR_TOP - LAMP_DROP, 3.6), None, None,
                   lamp_light(1.3, 4.2, (1.0, 0.65, 0.4), below=True)))
    rack, heights = props.shelf_unit("wineRack", (HALL_X0 - 0.08 - 0.2, y, 3.6), -90, 1.6, 1.8, 0.4, 5,
                                     props.WOOD_DARK)
    for h in heights[:-1]:
        for k in range(6):
            rack.child(part("bottle", "cylinder", (-0.65 + k * 0.26, h + 0.04, 0), (0.08, 0.14, 0.08),
                            (0.15, 0.3, 0.15), rot=(90, 0, 0)))
    d.append(rack)
    coal = Node("coalPile", (4.6, y, 1.0)).add(box_collider((1.4, 0.5, 1.0), (0, 0.25, 0)))
    for k in range(6):
        coal.child(part("coal", "sphere", (rng.uniform(-0.5, 0.5), rng.uniform(0.05, 0.25), rng.uniform(-0.3, 0.3)),
                        (rng.uniform(0.4, 0.7), rng.uniform(0.3, 0.5), rng.uniform(0.4, 0.6)), (0.08, 0.08, 0.09)))
    d.append(coal)
    bedframe = Node("ironBed", (4.75, y, 4.2), (0, 0, 0)).add(box_collider((0.9, 0.5, 1.9), (0, 0.25, 0)))
    for x in (-0.42, 0.42):
        bedframe.child(part("rail", "cube", (x, 0.4, 0), (0.04, 0.04, 1.9), props.IRON))
        for z in (-0.93, 0.93):
            bedframe.child(part("leg", "cube", (x, 0.45 if z < 0 else 0.3, z), (0.04, 0.9 if z < 0 else 0.6, 0.04),
                                props.IRON))
    for k in range(5):
        bedframe.child(part("spring", "cube", (0, 0.4, -0.7 + k * 0.35), (0.84, 0.02, 0.03), props.IRON))
    d.append(bedframe)
    d.append(props.cobweb("backWeb", (0.2, CELLAR_TOP - 0.3, 6.3), 45, 0.8))
    return d, g


ROOM_CONTENT = {"bedroom": bedroom, "hallway": hallway, "kitchen": kitchen, "mainRoom": main_room,
                "storeroom": storeroom, "attic": attic, "cellar": cellar, "cellarBack": cellar_back}


def all_rooms():
    """(decor groups, gameplay objects) of every room; each room draws from its own random
    source, named after it."""
    groups, gameplay = [], []
    for name, make in ROOM_CONTENT.items():
        decor, objects = make(area_rng("game/" + name))
        groups.append(Node(name + "Props").extend(decor))
        gameplay += objects
    return groups, gameplay
