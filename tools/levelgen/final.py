"""The ending scene "final": the car bursts out through the barn's big doors and drives east
down a long farm road into the fog, past fence posts and telegraph poles, to the finish zone by
the junction sign.

Scene coordinates: the road runs along +X at z = 0; the barn's big doors stand at x = 0. The car
accelerates at 3 m/s^2 from a standstill (its behaviour), so with its nose 1.9 m behind the doors
it hits them about 1.1 s in, as the crash sounds play; it reaches the finish zone at x = 130
after about 9 s. The door leaves are loose bodies that the car, a moving kinematic body, pushes
over.
"""
import math

import barn
import car
from prefabs import lamp_light, place
from scene import Node, area_rng, box_collider, light, mesh, part


GROUND_Y = -0.25
# Nobody walks in the ending: its far-flung ground and trees stay out of the navmesh bake.
OFF_NAVMESH = {"type": "BoxCollider", "navStatic": False}
FINISH_X = 130.0
ROAD_END = 420.0
# The ending camera, beside the road; no tree stands within CAMERA_CLEAR metres of it.
CAMERA = (8.0, 1.9, -10.0)
CAMERA_CLEAR = 15.0


def barn_group():
    """The game's barn shell, turned so that its big doors face +X and centre on the origin."""
    doors_local = (sum(barn.BIG_DOORS) / 2, 0.0, barn.BZ1)
    # Yaw 90 maps local (x, z) to (z, -x); the shift puts the doors' centre at the origin.
    g = Node("Barn", (-doors_local[2], 0.0, doors_local[0]), (0, 90, 0))
    g.child(barn.shell(big_doors=False))
    for k, (x, z) in enumerate(((19.0, -20.0), (20.2, -20.1), (19.6, -19.6))):
        g.child(place("Level/HayBale", f"hayBale{k}", (x, barn.FLOOR_Y + (0.5 if k == 2 else 0.0), z), (0, 90 * k, 0)))
    g.child(place("Level/Lamp", "barnLamp", (23.0, 4.0, -21.0), None, None, lamp_light(2.2, 10.0)))
    roof = barn.roof_underside(-21.0)
    g.child(part("lampChain", "cylinder", (23.0, (4.55 + roof) / 2, -21.0), (0.015, (roof - 4.55) / 2, 0.015),
                 (0.25, 0.25, 0.27)))
    return g


def door_leaves():
    """The big doors as loose planks standing in the doorway (world coordinates)."""
    leaves = []
    half = (barn.BIG_DOORS[1] - barn.BIG_DOORS[0]) / 2
    for k, z in enumerate((half / 2, -half / 2)):
        leaf = Node(f"bigDoor{k}", (0.0, barn.FLOOR_Y + 2.0, z), (0, 90, 0)).add(
            box_collider((half - 0.04, 4.0, 0.1)), {"type": "Rigidbody", "mass": 40.0, "angularDrag": 0.2})
        leaf.child(part("planks", "cube", (0, 0, 0), (half - 0.04, 4.0, 0.1), barn.RED.color, texture="lvl_boards",
                        tile=(2.6, 1.3)))
        diag = math.degrees(math.atan2(3.7, half - 0.3))
        for face in (-1, 1):
            for a in (-diag, diag):
                leaf.child(part("brace", "cube", (0, 0, face * 0.065), (math.hypot(half - 0.3, 3.7), 0.14, 0.03),
                                (0.75, 0.72, 0.65), rot=(0, 0, a)))
        leaves.append(leaf)
    return leaves


def escape_car():
    """BMWX54: the mended car with its lights on and its engine running. It carries the tag the
    finish zone waits for, and a kinematic body, so it pushes the doors and is seen by the zone."""
    wheels = {key: (f"wheel{key}", True) for key, _, _ in car.WHEELS}
    root = car.car("BMWX54", (-4.0, GROUND_Y, 0.0), 90, wheels, lights_on=True)
    root.tag = "Player"
    root.add({"type": "Rigidbody", "isKinematic": True, "useGravity": False},
             {"type": "AudioSource", "clip": "car_engine", "loop": True, "playOnAwake": True})
    for x in (-0.6, 0.6):
        root.child(Node("headlightBeam", (x, 0.82, 2.2), (6, 0, 0)).add(
            light("spot", (1.0, 0.92, 0.75), 3.0, 28.0, spot_angle=50.0)))
    return root


def road():
    rng = area_rng("final/road")
    g = Node("road")
    g.child(Node("ground", (ROAD_END / 2 - 40, GROUND_Y - 0.15, 0), None, (ROAD_END + 80, 0.3, 160)).add(
        mesh("cube", (0.24, 0.3, 0.19), texture="lvl_grass", tile=(160 / 3, (ROAD_END + 80) / 3)),
        box_collider(nav=False)))
    g.child(part("dirtRoad", "cube", (ROAD_END / 2, GROUND_Y + 0.008, 0), (ROAD_END, 0.015, 5.0), (0.34, 0.28, 0.21),
                 texture="lvl_dirt", tile=(ROAD_END / 2, 2.5)))
    g.child(part("yardDirt", "cube", (-6, GROUND_Y + 0.006, 0), (14, 0.012, 12), (0.32, 0.27, 0.2),
                 texture="lvl_dirt", tile=(6, 7)))
    wood = (0.38, 0.32, 0.26)
    for side in (-1, 1):
        z = side * 4.2
        x = 8.0
        while x < ROAD_END:
            g.child(part("fencePost", "cube", (x, GROUND_Y + 0.6, z + rng.uniform(-0.1, 0.1)), (0.14, 1.2, 0.14), wood,
                         rot=(0, rng.uniform(-5, 5), rng.uniform(-4, 4))))
            x += 5.0
        g.child(part("fenceRail", "cube", (ROAD_END / 2 + 4, GROUND_Y + 0.95, z), (ROAD_END - 8, 0.1, 0.05), wood))
    x = 15.0
    while x < ROAD_END:
        pole = Node("telegraphPole", (x, GROUND_Y, -7.0))
        pole.child(part("pole", "cylinder", (0, 3.5, 0), (0.24, 3.5, 0.24), (0.3, 0.25, 0.2)))
        pole.child(part("arm", "cube", (0, 6.6, 0), (0.1, 0.1, 1.4), (0.3, 0.25, 0.2)))
        g.child(pole)
        x += 32.0
    for k in range(2):
        g.child(part("wire", "cube", (ROAD_END / 2 + 7, GROUND_Y + 6.65, -7.0 + (k - 0.5) * 1.1),
                     (ROAD_END - 14, 0.015, 0.015), (0.1, 0.1, 0.1)))
    for k in range(40):
        side = 1 if k % 2 else -1
        x = rng.uniform(-20, ROAD_END)
        z = side * rng.uniform(10, 40)
        # Nothing looms over the ending camera as it swings to follow the car.
        while math.hypot(x - CAMERA[0], z - CAMERA[2]) < CAMERA_CLEAR:
            x, z = rng.uniform(-20, ROAD_END), side * rng.uniform(10, 40)
        s = rng.uniform(0.8, 1.4)
        g.child(place("Level/Tree", f"tree{k}", (x, GROUND_Y, z), (0, rng.uniform(0, 360), 0), (s, s, s),
                      OFF_NAVMESH))
    return g


def farmhouse_silhouette():
    """The house the player escaped from, dark behind the barn with one lit window."""
    g = Node("farmhouse", (-22.0, GROUND_Y, 16.0), (0, 20, 0))
    g.child(part("walls", "cube", (0, 1.9, 0), (15, 3.8, 13), (0.3, 0.28, 0.25), texture="lvl_boards", tile=(3, 11)))
    for sign in (1, -1):
        g.child(part("roof", "cube", (sign * -3.75, 5.5, 0), (8.9, 0.25, 14), (0.2, 0.18, 0.18),
                     rot=(0, 0, sign * 24.4)))
    g.child(part("window", "cube", (2.0, 1.6, -6.52), (1.2, 1.1, 0.02), (1.0, 0.7, 0.35), emission=0.9))
    return g


def finish():
    zone = Node("FinishZone", (FINISH_X, 2.0, 0.0), None, (4.0, 4.0, 12.0)).add(
        mesh("cube", (0.9, 0.8, 0.2), enabled=False, alpha=0.3), box_collider(trigger=True))
    sign = Node("junctionSign", (FINISH_X + 3.0, GROUND_Y, 3.6), (0, 180, 0))
    sign.child(part("post", "cube", (0, 1.2, 0), (0.12, 2.4, 0.12), (0.5, 0.5, 0.52)))
    sign.child(part("plate", "cube", (0, 2.2, 0.0), (1.8, 0.5, 0.04), (0.9, 0.88, 0.8)))
    sign.child(Node("signText", (0, 2.2, -0.03), (0, 0, 0)).add(
        {"type": "TextMesh", "text": "MORVENDALE  >", "characterSize": 0.22, "color": [0.1, 0.1, 0.1, 1.0]}))
    lamp = place("Level/Lamp", "junctionLamp", (FINISH_X + 3.0, 4.5, 3.0), None, None,
                 lamp_light(2.0, 12.0, (1.0, 0.8, 0.55)))
    pole = part("lampPole", "cylinder", (FINISH_X + 3.0, GROUND_Y + 2.4, 3.3), (0.12, 2.4, 0.12), (0.3, 0.3, 0.32))
    return [zone, sign, lamp, pole]


def scene():
    # The ending camera: beside the road, first on the barn doors; its behaviour swings it
    # right to follow the car down the road.
    camera = Node("CameraFinish", CAMERA, (4, -38.7, 0)).add(
        {"type": "Camera", "fieldOfView": 55.0, "farClipPlane": 160.0})
    moon = Node("Moon", (0, 30, 0), (40, 60, 0)).add(light("directional", (0.5, 0.6, 0.95), 0.35))
    yard_lamp = place("Level/WallLamp", "barnYardLamp", (0.3, 4.3, 2.6), (0, 90, 0), None, lamp_light(1.4, 9.0))
    return ([moon, camera, barn_group(), yard_lamp, escape_car(), road(), farmhouse_silhouette()]
            + door_leaves() + finish())

