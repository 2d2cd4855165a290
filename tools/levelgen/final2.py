"""The chapter-2 ending "final2": two places in one scene, and the escape the player took picks
which one is seen (its cutscene switches its own camera on, the other removes itself).

- The lake at night, round the origin: the boat "BoatFinish" rows out from grandpa's jetty
  across the moonlit water to the far shore ("SphereCanoe"), watched from the jetty by
  "CameraCanoe" while its aim sweeps left along the shore and back.
- The village street, 500 m east: the walker "WalkerFinish" comes in past the "MORVENDALE"
  sign to the police car "CopCar" parked by the crossroads ("SphereWalk"); the taxi "Taxi"
  drives along the cross street. "CameraWalk" sweeps left onto the police car and stays on it.

Both cutscenes move their look targets along the world x axis, so each place is laid out with
its view along +z: the sweeps are pans across the picture. Nobody but the boat and the walker
moves on the navmesh, so only the water and the street are baked.
"""
import math

from car import car
from prefabs import lamp_light, place
from scene import Node, area_rng, box_collider, light, mesh, part


OFF_NAVMESH = {"type": "BoxCollider", "navStatic": False}
# A clearer night than the farm's: the far shore and the end of the street stay in sight.
NIGHT = {"type": "RenderSettings", "ambientColor": [0.13, 0.14, 0.2, 1.0],
         "fogColor": [0.06, 0.075, 0.11, 1.0], "fogDensity": 0.011}
TOWN = (500.0, 0.0, 0.0)
WATER = (0.05, 0.09, 0.13)
GRASS = (0.2, 0.26, 0.17)


def at(origin, p):
    return tuple(origin[i] + p[i] for i in range(3))


def tree(name, pos, rng, s=None):
    s = s or rng.uniform(0.8, 1.4)
    return place("Level/Tree", name, pos, (0, rng.uniform(0, 360), 0), (s, s, s), OFF_NAVMESH)


def figure(name, pos, yaw, seated=False):
    """The escaping player from primitives: jeans, a dark hoodie, pale hands and face."""
    g = Node(name, pos, (0, yaw, 0))
    jeans, hoodie, skin = (0.17, 0.22, 0.34), (0.16, 0.17, 0.2), (0.82, 0.66, 0.55)
    hip = 0.45 if seated else 0.9
    if seated:
        for x in (-0.11, 0.11):
            g.child(part("thigh", "cube", (x, hip, 0.22), (0.15, 0.15, 0.45), jeans))
            g.child(part("shin", "cube", (x, hip - 0.2, 0.45), (0.13, 0.4, 0.13), jeans))
    else:
        for x in (-0.11, 0.11):
            g.child(part("leg", "cube", (x, hip / 2, 0), (0.15, hip, 0.16), jeans))
            g.child(part("shoe", "cube", (x, 0.05, 0.05), (0.14, 0.1, 0.26), (0.08, 0.08, 0.08)))
    g.child(part("torso", "cube", (0, hip + 0.32, 0), (0.44, 0.64, 0.26), hoodie, shadow=True))
    g.child(part("hood", "sphere", (0, hip + 0.66, -0.08), (0.3, 0.16, 0.2), hoodie))
    for x in (-0.28, 0.28):
        g.child(part("arm", "cube", (x, hip + 0.3, 0.06 if seated else 0), (0.12, 0.58, 0.13), hoodie,
                     rot=(-40 if seated else 0, 0, 0)))
        g.child(part("hand", "sphere", (x, hip + (0.08 if seated else 0.0), 0.3 if seated else 0), (0.1, 0.1, 0.1),
                     skin))
    g.child(part("head", "sphere", (0, hip + 0.82, 0), (0.23, 0.26, 0.24), skin))
    g.child(part("hair", "sphere", (0, hip + 0.9, -0.02), (0.24, 0.16, 0.24), (0.16, 0.11, 0.07)))
    return g


# ---- the lake ------------------------------------------------------------------------------

JETTY_END = (2.0, 0.0, 9.0)
FAR_SHORE_Z = 72.0


def lake():
    rng = area_rng("final2/lake")
    g = Node("lake")
    # The water is what the boat's agent sails on: one flat slab, the only walkable thing here.
    g.child(Node("water", (10, -0.25, 60), None, (150, 0.5, 110)).add(
        mesh("cube", WATER, emission=0.05), box_collider()))
    # Moonlight lying on the water: a broken pale streak from the far shore towards the jetty,
    # under the moon.
    for k in range(26):
        t = k / 25
        z = 14 + t * (FAR_SHORE_Z - 18)
        x = -4 - t * 14 + rng.uniform(-1.5, 1.5)
        g.child(part("moonGlitter", "cube", (x, 0.01, z), (rng.uniform(0.8, 3.2) * (1 + t), 0.01, rng.uniform(0.15, 0.4)),
                     (0.6, 0.66, 0.78), emission=0.7))
    # The near shore with the hut's jetty, and the far shore with its wood.
    g.child(part("nearShore", "cube", (10, -0.1, -20), (170, 0.4, 50), GRASS, texture="lvl_grass", tile=(40, 50)))
    g.child(part("farShore", "cube", (10, 0.0, FAR_SHORE_Z + 30), (170, 0.6, 60), GRASS, texture="lvl_grass",
                 tile=(40, 50)))
    for k in range(7):
        x = -60 + k * 20 + rng.uniform(-5, 5)
        g.child(part("hill", "sphere", (x, -4, FAR_SHORE_Z + 60 + rng.uniform(0, 30)),
                     (rng.uniform(40, 70), rng.uniform(18, 30), 30), (0.07, 0.09, 0.1)))
    for k in range(36):
        x = rng.uniform(-70, 90)
        g.child(tree(f"farTree{k}", (x, 0.3, FAR_SHORE_Z + rng.uniform(2, 24)), rng))
    # A cottage or two across the water with a light on: somewhere to row to.
    for k, x in enumerate((-22.0, 26.0, 34.0)):
        cottage = Node(f"cottage{k}", (x, 0.3, FAR_SHORE_Z + 6 + k * 3), (0, rng.uniform(-20, 20), 0))
        cottage.child(part("walls", "cube", (0, 1.6, 0), (6, 3.2, 5), (0.26, 0.24, 0.22)))
        cottage.child(part("roof", "cube", (0, 3.5, 0), (6.4, 0.9, 5.4), (0.14, 0.12, 0.12)))
        for wx in (-1.5, 1.5):
            cottage.child(part("window", "cube", (wx, 1.7, -2.52), (0.9, 0.9, 0.02), (1.0, 0.75, 0.4), emission=0.95))
        g.child(cottage)
    for k in range(10):
        x = rng.choice((-1, 1)) * rng.uniform(12, 60)
        g.child(tree(f"nearTree{k}", (x, 0.1, rng.uniform(-14, -4)), rng))
    wood = (0.34, 0.27, 0.2)
    jetty = Node("jetty", (JETTY_END[0], 0.0, 0.0))
    for k in range(12):
        jetty.child(part("plank", "cube", (0, 0.32, -2.0 + k * 0.9), (1.8, 0.06, 0.8), wood,
                         texture="lvl_boards", tile=(0.6, 1.0)))
    for z in (-1.5, 2.5, 6.5):
        for x in (-0.85, 0.85):
            jetty.child(part("pile", "cylinder", (x, -0.2, z), (0.14, 0.6, 0.14), (0.22, 0.18, 0.14)))
    g.child(jetty)
    g.child(place("Level/Lamp", "jettyLamp", (JETTY_END[0] + 0.9, 2.6, 6.3), None, None,
                  lamp_light(1.6, 9.0, (1.0, 0.78, 0.5))))
    g.child(part("lampPost", "cylinder", (JETTY_END[0] + 0.9, 1.45, 6.5), (0.08, 1.2, 0.08), wood))
    # The boathouse the paddle came from, dark at the shore to the left.
    house = Node("boathouse", (-9.0, 0.0, 2.0), (0, 12, 0))
    house.child(part("walls", "cube", (0, 1.6, 0), (6, 3.2, 7), (0.28, 0.22, 0.17), texture="lvl_boards",
                     tile=(2.5, 6)))
    for sign in (1, -1):
        house.child(part("roof", "cube", (sign * 1.6, 3.85, 0), (3.8, 0.15, 7.6), (0.15, 0.13, 0.13),
                         rot=(0, 0, sign * -28)))
    house.child(part("doorGap", "cube", (0, 1.2, 3.51), (3.0, 2.4, 0.02), (0.02, 0.02, 0.03)))
    g.child(house)
    return g


def boat():
    """BoatFinish: the canoe with the player at the paddle; its agent sails it on the water."""
    b = Node("BoatFinish", (JETTY_END[0] + 1.6, 0.0, 7.0), (0, 20, 0)).add(
        {"type": "NavMeshAgent", "speed": 2.6, "acceleration": 1.2, "angularSpeed": 40.0})
    hull = (0.42, 0.2, 0.12)
    b.child(part("hull", "sphere", (0, 0.18, 0), (0.9, 0.42, 4.4), hull, shadow=True))
    b.child(part("inside", "sphere", (0, 0.3, 0), (0.7, 0.2, 3.9), (0.2, 0.11, 0.07)))
    b.child(part("gunwale", "cube", (0, 0.36, 0), (0.86, 0.04, 3.4), (0.6, 0.45, 0.3)))
    b.child(figure("rower", (0, 0.05, -0.4), 0, seated=True))
    paddle = Node("paddle", (0.45, 1.0, 0.0), (20, 0, -35))
    paddle.child(part("shaft", "cylinder", (0, 0, 0), (0.05, 0.8, 0.05), (0.7, 0.55, 0.35)))
    paddle.child(part("blade", "cube", (0, -0.9, 0), (0.2, 0.4, 0.03), (0.7, 0.55, 0.35)))
    b.child(paddle)
    return b


def lake_view():
    # The camera stands on the jetty, level with a sitting man's eye, looking out over the lake
    # (+z). The aim starts a little right, sweeps far left along the shore and comes back to the
    # far shore where the boat is heading ("SphereCanoe").
    camera = Node("CameraCanoe", (JETTY_END[0] - 0.3, 1.7, -1.0), (0, 15, 0)).add(
        {"type": "Camera", "fieldOfView": 58.0, "farClipPlane": 190.0, "enabled": False})
    look = Node("CameraLookCanoe", (38.0, 5.0, 100.0))
    destination = Node("SphereCanoe", (16.0, 0.0, FAR_SHORE_Z - 9.0)).add(mesh("sphere", (0.9, 0.9, 0.3), enabled=False))
    ambience = Node("Finish1", camera.pos).add(
        {"type": "AudioSource", "clip": "crickets", "loop": True, "playOnAwake": True, "volume": 0.6})
    moon_disc = part("moonDisc", "sphere", (-34, 30, 80), (5, 5, 5), (1.0, 1.0, 0.92), emission=1.0)
    return [camera, look, destination, ambience, moon_disc]


# ---- the village ----------------------------------------------------------------------------

STREET_END = 110.0
CROSS_Z = 40.0


def house_front(name, pos, side, width, color, rng):
    """A village house facing the street; `side` -1 stands west of it, +1 east."""
    depth, height = 8.0, rng.uniform(5.0, 7.5)
    g = Node(name, pos, (0, 90 * side, 0))
    g.child(part("walls", "cube", (0, height / 2, 0), (width, height, depth), color, shadow=True))
    for s in (1, -1):
        g.child(part("roof", "cube", (0, height + 1.0, s * depth / 4 + s * 0.1), (width + 0.6, 0.2, depth / 2 + 1.2),
                     (0.22, 0.15, 0.14), rot=(s * 30, 0, 0)))
    # Its front faces the street: local -z after the turn.
    for k in range(int(width // 3)):
        x = -width / 2 + 1.5 + k * 3
        lit = rng.random() < 0.45
        for y in (1.6, height - 1.6):
            if y < 1.6 + 0.5 and k == int(width // 6):
                continue
            g.child(part("window", "cube", (x, y, -depth / 2 - 0.01), (1.0, 1.2, 0.02),
                         (1.0, 0.78, 0.42) if lit else (0.08, 0.09, 0.12), emission=0.85 if lit else 0.0))
    g.child(part("door", "cube", (-width / 2 + 1.5 + int(width // 6) * 3, 1.1, -depth / 2 - 0.01), (1.1, 2.2, 0.02),
                 (0.3, 0.18, 0.12)))
    return g


def street_lamp(name, pos, reach):
    """A lamp post at the kerb whose arm reaches `reach` metres over the street (along x)."""
    pole = Node(name + "Pole", pos)
    pole.child(part("pole", "cylinder", (0, 2.5, 0), (0.12, 2.5, 0.12), (0.25, 0.26, 0.28)))
    pole.child(part("arm", "cube", (reach / 2, 5.0, 0), (abs(reach), 0.08, 0.08), (0.25, 0.26, 0.28)))
    return [pole, place("Level/Lamp", name, at(pos, (reach, 4.75, 0)), None, None,
                        lamp_light(2.2, 14.0, (1.0, 0.82, 0.55)))]


def village():
    rng = area_rng("final2/village")
    o = TOWN
    g = Node("village", o)
    # The street is what the walker walks on: asphalt along +z, the only walkable thing here.
    g.child(Node("street", (0, -0.1, STREET_END / 2 - 10), None, (8.0, 0.2, STREET_END + 20)).add(
        mesh("cube", (0.16, 0.16, 0.17)), box_collider()))
    g.child(part("crossStreet", "cube", (0, -0.09, CROSS_Z), (220, 0.2, 7.0), (0.16, 0.16, 0.17)))
    for x in (-1, 1):
        g.child(part("pavement", "cube", (x * 5.0, 0.0, STREET_END / 2 - 10), (2.0, 0.2, STREET_END + 20),
                     (0.32, 0.31, 0.3)))
        g.child(part("kerb", "cube", (x * 4.05, 0.02, STREET_END / 2 - 10), (0.12, 0.16, STREET_END + 20),
                     (0.45, 0.44, 0.42)))
    for k in range(int(STREET_END // 6)):
        g.child(part("laneMark", "cube", (0, 0.005, -8 + k * 6), (0.15, 0.01, 2.5), (0.75, 0.73, 0.6)))
    g.child(part("fields", "cube", (0, -0.2, 50), (320, 0.2, 240), GRASS, texture="lvl_grass", tile=(80, 60)))
    colours = [(0.55, 0.5, 0.42), (0.45, 0.3, 0.26), (0.6, 0.58, 0.52), (0.38, 0.4, 0.36), (0.5, 0.42, 0.32)]
    for side in (-1, 1):
        z = 8.0
        k = 0
        while z < STREET_END:
            width = rng.uniform(8, 12)
            if z < CROSS_Z + 5 and z + width > CROSS_Z - 5:
                z = CROSS_Z + 5
                continue
            g.child(house_front(f"house{'WE'[side > 0]}{k}", (side * 10.5, 0.0, z + width / 2), side, width,
                                rng.choice(colours), rng))
            z += width + rng.uniform(1.5, 4.0)
            k += 1
    for k, z in enumerate((14, 36, 58, 82, 104)):
        side = -1 if k % 2 else 1
        g.extend(street_lamp(f"streetLamp{k}", (side * 5.6, 0.0, z), -side * 1.2))
    # The village sign at the way in, where the bridge path meets the street.
    sign = Node("villageSign", (5.4, 0.0, 7.0), (0, -15, 0))
    sign.child(part("post", "cube", (-0.9, 1.1, 0), (0.1, 2.2, 0.1), (0.5, 0.5, 0.52)))
    sign.child(part("post", "cube", (0.9, 1.1, 0), (0.1, 2.2, 0.1), (0.5, 0.5, 0.52)))
    sign.child(part("plate", "cube", (0, 1.9, 0), (2.2, 0.7, 0.04), (0.95, 0.82, 0.2), emission=0.3))
    sign.child(Node("signText", (0, 1.9, -0.04), (0, 0, 0)).add(
        {"type": "TextMesh", "text": "MORVENDALE", "characterSize": 0.2, "color": [0.08, 0.08, 0.08, 1.0]}))
    g.child(sign)
    for k in range(14):
        side = -1 if k % 2 else 1
        g.child(tree(f"fieldTree{k}", (side * rng.uniform(18, 60), 0.0, rng.uniform(-30, 10)), rng))
    return g


def police_car():
    """CopCar: white with a blue stripe and a flashing bar, parked by the crossroads facing the
    walker. The bar's lamps are two coloured lights that the renderer shows as they are."""
    root = car("CopCar", at(TOWN, (2.2, 0.0, CROSS_Z - 6.0)), 180,
               {key: (f"copWheel{key}", True) for key in ("RearLeft", "RearRight", "FrontLeft", "FrontRight")},
               lights_on=True, paint=(0.85, 0.86, 0.88))
    root.component("BoxCollider")["navStatic"] = False
    for side in (-1, 1):
        root.child(part("stripe", "cube", (side * 0.875, 0.72, 0), (0.01, 0.16, 4.0), (0.1, 0.2, 0.6)))
    root.child(part("lightBar", "cube", (0, 1.72, -0.25), (1.2, 0.12, 0.3), (0.15, 0.15, 0.16)))
    for x, c in ((-0.35, (0.15, 0.3, 1.0)), (0.35, (1.0, 0.12, 0.1))):
        root.child(part("beacon", "cube", (x, 1.8, -0.25), (0.45, 0.1, 0.25), c, emission=1.0))
        root.child(Node("beaconLight", (x * 2, 2.1, -0.25)).add(light("point", c, 1.6, 9.0)))
    # Its engine idles: the village's ending sound.
    root.child(Node("Finish2", (0, 0.6, 1.8)).add(
        {"type": "AudioSource", "clip": "car_engine", "loop": True, "playOnAwake": True, "volume": 0.35}))
    return root


def taxi():
    """Taxi: yellow, driving east along the cross street at a steady speed."""
    root = car("Taxi", at(TOWN, (-70.0, 0.0, CROSS_Z + 1.6)), 90,
               {key: (f"taxiWheel{key}", True) for key in ("RearLeft", "RearRight", "FrontLeft", "FrontRight")},
               lights_on=True, paint=(0.85, 0.62, 0.08))
    root.component("BoxCollider")["navStatic"] = False  # it drives away: no hole in the street's navmesh
    root.child(part("taxiSign", "cube", (0, 1.75, -0.25), (0.6, 0.18, 0.2), (1.0, 0.9, 0.5), emission=0.9))
    for x in (-0.6, 0.6):
        root.child(Node("headlightBeam", (x, 0.82, 2.2), (6, 0, 0)).add(
            light("spot", (1.0, 0.92, 0.75), 2.5, 22.0, spot_angle=50.0)))
    return root


def village_view():
    # The camera stands on the street by the sign, looking down it (+z). The aim starts far to
    # the right, 60 units east of the police car, and sweeps left and up onto it in 2 s.
    cop = at(TOWN, (2.2, 0.0, CROSS_Z - 6.0))
    camera = Node("CameraWalk", at(TOWN, (-2.0, 1.7, 1.0)), (0, 10, 0)).add(
        {"type": "Camera", "fieldOfView": 58.0, "farClipPlane": 190.0, "enabled": False})
    look = Node("CameraLookWalk", (cop[0] + 60.0, -1.0, cop[2]))
    walker = figure("WalkerFinish", at(TOWN, (-1.0, 0.0, 5.0)), 0).add(
        {"type": "NavMeshAgent", "speed": 1.5, "acceleration": 2.0, "angularSpeed": 180.0, "stoppingDistance": 0.3})
    destination = Node("SphereWalk", at(TOWN, (0.6, 0.0, CROSS_Z - 9.5))).add(
        mesh("sphere", (0.3, 0.5, 1.0), enabled=False))
    return [camera, look, walker, destination]


def scene():
    moon = Node("Moon", (0, 30, 0), (30, 200, 0)).add(light("directional", (0.55, 0.62, 0.95), 0.45))
    return [moon, lake(), boat()] + lake_view() + [village(), police_car(), taxi()] + village_view()
