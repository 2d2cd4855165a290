"""The small scripted scenes around the farm: "badend" (the two bad endings), "infocharacter"
(the character gallery) and "game3" (the chapter-3 teaser), and the opening's interface pieces
"UI/CanvasBlack" (the cinematic bars) and "UI/Chapter1" (the chapter title card).

The scenes are built from the farm's pieces (props, prefabs, the barn shell) so that they read
as the same place: granny's ending is the house's long hallway running into her kitchen, grandpa's
the yard in front of the barn, the gallery a lamp-lit stage in a shed. Their behaviours are set
here with the objects, since nothing else places them.
"""
import math

import car
import final
import props
from behaviours import BLOOD, CREAM, FILL, rect, ui
from prefabs import lamp_light, place
from scene import Node, area_rng, box, box_collider, light, mesh, part


NIGHT = {"type": "RenderSettings", "ambientColor": [0.12, 0.125, 0.17, 1.0],
         "fogColor": [0.075, 0.085, 0.12, 1.0], "fogDensity": 0.035}
WALLPAPER = ((0.5, 0.42, 0.33), "lvl_wallpaper", 1.2)
PLASTER = ((0.62, 0.6, 0.55), "lvl_plaster", 2.0)
PLANKS = ((0.5, 0.37, 0.25), "lvl_planks", 1.2)
BOARDS = ((0.4, 0.3, 0.22), "lvl_boards", 1.4)
GRASS = ((0.26, 0.32, 0.2), "lvl_grass", 3.0)
DIRT = ((0.36, 0.3, 0.23), "lvl_dirt", 2.0)
DARK_BUTTON = [0.12, 0.092, 0.085, 1]
RED_BUTTON = [0.4, 0.045, 0.035, 1]


def slab_box(name, center, size, surface, collider=True, nav=True):
    color, texture, tile = surface
    return box(name, center, size, color, texture, tile, collider=collider, nav=nav)


def text(name, key, size, color, anchor_min, anchor_max, delta, align=None, bold=False, at=None, pivot=None):
    c = {"type": "Text", "fontSize": size, "color": color}
    if bold:
        c["bold"] = True
    if align:
        c["alignment"] = align
    return ui(name, [rect(anchor_min, anchor_max, delta, pivot, at), c, {"type": "TableText", "Key": key}])


def button(name, at, size, color, click, label, pivot=(0, 0), anchor=(0.5, 0.5), label_size=64, key=None):
    """A menu button with its accent stripe and label (a table key, or a fixed glyph)."""
    label_c = {"type": "Text", "fontSize": label_size, "color": CREAM, "bold": True}
    parts = [rect([0, 0], [1, 1], [-56, -8]), label_c]
    if key:
        parts.append({"type": "TableText", "Key": key})
    else:
        label_c["text"] = label
    return ui(name, [rect(list(anchor), list(anchor), list(size), list(pivot), list(at)), {"type": "Image", "color": color},
                     {"type": "Button", "onClick": [click]}], [
        ui("Accent", [rect([0, 0], [0, 1], [10, 0], [0, 0.5], [0, 0]),
                      {"type": "Image", "color": BLOOD, "raycastTarget": False}]),
        ui(name + "Label", parts)])


def menu_icons():
    """The settings and present icons of every menu, bottom right."""
    return [
        ui("IcoSetup", [rect([1, 0], [1, 0], [130, 130], [1, 0], [-40, 130]), {"type": "Image", "color": DARK_BUTTON},
                        {"type": "Button", "onClick": ["IcoSetup:IcoSetup.ShowSetup"]}, {"type": "IcoSetup"}], [
            ui("IcoSetupLabel", [rect([0, 0], [1, 1], [-16, -8]),
                                 {"type": "Text", "fontSize": 84, "color": CREAM, "text": "⚙"}])]),
        ui("IcoPresent", [rect([1, 0], [1, 0], [130, 130], [1, 0], [-190, 130]),
                          {"type": "Image", "color": [1, 1, 1, 1], "sprite": "icoPresent"},
                          {"type": "Button", "onClick": ["IcoPresent:IcoPresent.ShowRewad"]}, {"type": "IcoPresent"}]),
    ]


def back_button(click):
    return button("BtnBack", (40, -40), (240, 130), DARK_BUTTON, click, "◀", pivot=(0, 1), anchor=(0, 1),
                  label_size=84)


def managers(canvas_children):
    canvas = Node("Canvas").add({"type": "Canvas"})
    canvas.extend(canvas_children)
    return [Node("EasyAds").add({"type": "EasyAds"}), Node("Texts").add({"type": "VariblesGlobalText"}), canvas,
            Node("Night").add(NIGHT)]


def figure(name, pos, yaw, kind, *components, children=()):
    """A character built from its procedural rig and driven by its animator's flags."""
    controller = "dog" if kind == "dog" else "human"
    n = Node(name, pos, (0, yaw, 0)).add({"type": "ProceduralRig", "kind": kind},
                                         {"type": "Animator", "controller": controller}, *components)
    n.extend(children)
    return n


def cutscene_camera(name, pos, behaviour):
    """A bad ending's camera: the caught player's view low over the floor, the dragging sound on
    its own source, and the small collider its thrown body will need."""
    return Node(name, pos).add(
        {"type": "Camera", "depth": 1},
        {"type": "SphereCollider", "radius": 0.15, "navStatic": False},
        {"type": "AudioSource", "clip": "drag", "loop": True, "playOnAwake": True},
        {"type": behaviour})


# --- "badend": granny's ending ------------------------------------------------------------------
# The camera drifts 2 m/s along +x for 17.5 s from x = 0: down the hallway and into the kitchen,
# where granny waits 1.7 m past the end of the drift.
HALL = (-4.0, 31.0, -1.3, 1.3)
KITCHEN = (31.0, 44.0, -4.5, 4.5)
ROOM_H = 2.6


def house_walls(name, x0, x1, z0, z1, openings_x0=()):
    """Floor, ceiling and four walls of a box room; `openings_x0` are (z_lo, z_hi) gaps in its
    west wall."""
    g = Node(name)
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    g.child(slab_box("floor", (cx, -0.1, cz), (w, 0.2, d), PLANKS))
    g.child(slab_box("ceiling", (cx, ROOM_H + 0.1, cz), (w, 0.2, d), PLASTER, nav=False))
    for z in (z0, z1):
        g.child(slab_box("wall", (cx, ROOM_H / 2, z), (w, ROOM_H, 0.16), WALLPAPER, nav=False))
    g.child(slab_box("wall", (x1, ROOM_H / 2, cz), (0.16, ROOM_H, d), WALLPAPER, nav=False))
    cuts = sorted(openings_x0)
    edges = [z0] + [c for gap in cuts for c in gap] + [z1]
    for a, b in zip(edges[0::2], edges[1::2]):
        if b - a > 0.01:
            g.child(slab_box("wall", (x0, ROOM_H / 2, (a + b) / 2), (0.16, ROOM_H, b - a), WALLPAPER, nav=False))
    for z in (z0 + 0.09, z1 - 0.09):
        g.child(part("skirting", "cube", (cx, 0.06, z), (w, 0.12, 0.03), props.WOOD_DARK))
    return g


def side_door(name, x, z, facing):
    """A closed door in a hallway wall: frame, leaf and knob; `facing` +1 looks towards +z."""
    n = Node(name, (x, 0, z), (0, 0 if facing > 0 else 180, 0))
    n.child(part("frame", "cube", (0, 1.07, 0.02), (1.06, 2.14, 0.04), (0.78, 0.74, 0.64)))
    n.child(part("leaf", "cube", (0, 1.02, 0.045), (0.9, 2.02, 0.03), (0.44, 0.3, 0.2), texture="lvl_boards",
                 tile=(1.5, 0.7)))
    n.child(part("knob", "sphere", (0.34, 1.0, 0.07), (0.06, 0.06, 0.06), props.BRASS, emission=0.2))
    return n


def granny_set():
    g = Node("GrannyEnding")
    hall = house_walls("hallway", HALL[0], HALL[1], HALL[2], HALL[3])
    g.child(hall)
    g.child(house_walls("kitchen", *KITCHEN, openings_x0=[(HALL[2], HALL[3])]))
    g.child(props.rug("runner", (13.0, 0, 0), (30.0, 1.0), (0.42, 0.12, 0.1), border=(0.55, 0.22, 0.15)))
    # Doors, pictures and sconces along the hallway, alternating sides.
    for k, x in enumerate(range(2, 30, 6)):
        side = 1 if k % 2 == 0 else -1
        wall = HALL[3] if side > 0 else HALL[2]
        g.child(side_door(f"hallDoor{k}", x + 1.5, wall - side * 0.1, -side))
        g.child(props.picture(f"hallPicture{k}", (x - 1.0, 1.55, -wall + side * 0.1), 180 if side < 0 else 0,
                              0.6, 0.45, figures=1 + k % 3))
        g.child(place("Level/WallLamp", f"hallSconce{k}", (x + 3.2, 1.9, wall - side * 0.16),
                      (0, 180 if side > 0 else 0, 0), None, lamp_light(0.9, 5.0)))
    g.child(props.clock("hallClock", (24.5, 0, HALL[3] - 0.3), 180))
    g.child(props.dresser("hallDresser", (18.0, 0, HALL[2] + 0.3), 0))
    g.child(props.coat_rack("coatRack", (6.0, 0, HALL[3] - 0.3)))
    # The kitchen: range and fridge on the far wall, the counter under the window, the table.
    k0, k1, kz0, kz1 = KITCHEN
    g.child(props.stove("kitchenStove", (k1 - 0.42, 0, -2.2), -90))
    g.child(props.fridge("kitchenFridge", (k1 - 0.42, 0, 2.9), -90))
    g.child(props.counter("kitchenCounter", (38.0, 0, kz1 - 0.38), 180, 3.0, sink_at=0.4))
    g.child(props.wall_cupboard("kitchenCupboard", (37.0, 1.5, kz1 - 0.25), 180, 1.6))
    g.child(props.table("kitchenTable", (38.2, 0, -3.0), 0, 1.6, 0.9, cloth=(0.75, 0.7, 0.6)))
    for pos, yaw in (((37.6, 0, -2.25), 180), ((38.8, 0, -2.25), 170), ((39.3, 0, -3.6), -80)):
        g.child(place("Level/Chair", "kitchenChair", pos, (0, yaw, 0)))
    g.child(part("kitchenWindow", "cube", (41.5, 1.6, kz1 - 0.09), (1.2, 1.0, 0.02), (0.3, 0.38, 0.5), emission=0.15))
    g.child(part("kitchenCurtainL", "cube", (40.8, 1.55, kz1 - 0.12), (0.3, 1.2, 0.03), (0.55, 0.5, 0.3)))
    g.child(part("kitchenCurtainR", "cube", (42.2, 1.55, kz1 - 0.12), (0.3, 1.2, 0.03), (0.55, 0.5, 0.3)))
    g.child(place("Level/Lamp", "kitchenLamp", (37.5, ROOM_H - 0.55, 0.0), None, None, lamp_light(1.7, 7.0)))
    # A sconce by the doorway lights granny from the side the player comes from.
    g.child(place("Level/WallLamp", "kitchenSconce", (k0 + 0.16, 1.9, 2.4), (0, 90, 0), None, lamp_light(1.2, 7.0)))
    g.child(part("lampCord", "cylinder", (37.5, ROOM_H - 0.2, 0.0), (0.012, 0.2, 0.012), (0.1, 0.1, 0.1)))
    for k, z in enumerate((-1.0, -0.6)):
        pan = Node(f"pan{k}", (k1 - 0.1, 1.7 - 0.1 * k, z), (0, -90, 0))
        pan.child(part("pan", "cylinder", (0, 0, 0.02), (0.26 - 0.04 * k, 0.02, 0.26 - 0.04 * k), props.IRON,
                       rot=(90, 0, 0)))
        g.child(pan)
    g.child(part("bread", "capsule", (38.0, 0.82, -3.1), (0.18, 0.08, 0.1), (0.75, 0.5, 0.25), rot=(0, 0, 90)))
    g.child(part("knife", "cube", (38.5, 0.78, -2.9), (0.03, 0.005, 0.25), props.STEEL, emission=0.2))
    actors = [
        cutscene_camera("BadEndCamera1", (0.0, 0.45, 0.0), "chapter1granny1"),
        Node("LookCamera1", (2.0, 0.85, 0.0)),
        figure("GrandMa1", (36.7, 0.0, 0.15), -90, "granny", {"type": "chapter1granny1granny", "Player": "BadEndCamera1"}),
    ]
    return [g] + actors


# --- "badend": grandpa's ending -----------------------------------------------------------------
# The camera drifts 0.8 m/s along -z from z = 0 and is thrown down at 12 s near z = -9.6, in
# front of grandpa; the dogs run out of the barn whose doors stand at z = -32.
YARD_X = 200.0
BARN_DOORS_Z = -32.0


def grandpa_set():
    rng = area_rng("badend/grandpaSet")
    g = Node("GrandpaEnding", (YARD_X, 0, 0))
    g.child(slab_box("yardGround", (0, -0.15, -14.0), (26.0, 0.3, 50.0), GRASS))
    g.child(part("yardPath", "cube", (0, 0.008, -14.0), (3.0, 0.015, 50.0), DIRT[0], texture=DIRT[1], tile=(25.0, 1.5)))
    # Fences along both sides, posts every 2.5 m.
    for x in (-9.0, 9.0):
        for y in (0.55, 1.1):
            g.child(part("fenceRail", "cube", (x, y, -14.0), (0.06, 0.12, 44.0), (0.38, 0.32, 0.26)))
        for k in range(18):
            g.child(part("fencePost", "cube", (x, 0.7, 8.0 - 2.5 * k), (0.14, 1.4, 0.14), (0.38, 0.32, 0.26),
                         rot=(0, rng.uniform(-4, 4), rng.uniform(-2, 2))))
    # The barn at the far end, its big doors open towards the yard, lit inside.
    barn = Node("BarnTurned", (0, 0.2, BARN_DOORS_Z), (0, -90, 0))
    barn.child(final.barn_group())
    g.child(barn)
    g.child(place("Level/WallLamp", "barnDoorLamp", (3.2, 3.6, BARN_DOORS_Z + 0.2), None, None, lamp_light(1.4, 9.0)))
    # The pumpkin patch and the broken car on either side of the path, hay by the barn.
    for k in range(10):
        pos = (-6.5 + (k % 3) * 1.1 + rng.uniform(-0.2, 0.2), 0, -4.0 - (k // 3) * 1.6 + rng.uniform(-0.3, 0.3))
        g.child(place("Level/Pumpkin", f"pumpkin{k}", pos, (0, rng.uniform(0, 360), 0)))
    wheels = {key: (f"carWheel{key}", key != "FrontLeft") for key, _, _ in car.WHEELS}
    g.child(car.car("brokenCar", (5.8, 0, -7.0), 160, wheels))
    for k, (x, z) in enumerate(((-5.0, -27.0), (-3.9, -27.4), (-4.5, -26.6))):
        g.child(place("Level/HayBale", f"hay{k}", (x, 0.5 if k == 2 else 0.0, z), (0, 80 + 10 * k, 0)))
    for k, (x, z) in enumerate(((-12.0, -2.0), (12.5, -12.0), (-12.5, -22.0), (11.0, 4.0))):
        g.child(place("Level/Tree", f"tree{k}", (x, 0, z), (0, rng.uniform(0, 360), 0)))
    # A lamp on a pole by grandpa, so the yard's figures stand out against the fog.
    pole = Node("lampPole", (2.2, 0, -12.5))
    pole.child(part("pole", "cylinder", (0, 2.0, 0), (0.12, 2.0, 0.12), (0.3, 0.25, 0.2)))
    pole.child(part("arm", "cube", (-0.4, 3.9, 0), (0.8, 0.06, 0.06), (0.3, 0.25, 0.2)))
    pole.child(Node("poleLight", (-0.75, 3.8, 0), (90, 0, 0)).add(light("spot", (1.0, 0.78, 0.5), 2.2, 12.0, 120.0)))
    pole.child(part("bulb", "sphere", (-0.75, 3.78, 0), (0.16, 0.12, 0.16), (1.0, 0.85, 0.6), emission=1.0))
    g.child(pole)
    dog = {"type": "NavMeshAgent", "acceleration": 20.0, "angularSpeed": 540.0, "stoppingDistance": 0.6}
    steps = {"type": "AudioSource", "clip": "footsteps_dog", "loop": True, "playOnAwake": True, "spatial": True}
    actors = [
        cutscene_camera("BadEndCamera2", (YARD_X, 0.5, 0.0), "chapter1grandpa1"),
        Node("LookCamera2", (YARD_X, 1.1, -5.0)),
        figure("GrandPa1", (YARD_X + 0.3, 0.0, -11.4), 0, "grandpa",
               {"type": "chapter1grandpa1grandpa", "Player": "BadEndCamera2"}),
        figure("Dog1", (YARD_X - 1.6, 0.0, -29.0), 180, "dog", dict(dog), dict(steps), {"type": "chapter1dog1"}),
        figure("Dog2", (YARD_X + 0.4, 0.0, -27.0), 180, "dog", dict(dog), dict(steps), {"type": "chapter1dog2"}),
        figure("Dog3", (YARD_X + 1.9, 0.0, -29.5), 180, "dog", dict(dog), dict(steps), {"type": "chapter1dog3"}),
    ]
    return [g] + actors


def badend():
    return managers([]) + [Node("Moon", (0, 30, 0), (52, 150, 0)).add(light("directional", (0.55, 0.65, 1.0), 0.5))] + \
        granny_set() + grandpa_set()


# --- "infocharacter": the gallery ---------------------------------------------------------------
STAGE = (1.0, 0.1, 0.0)  # where the models turn: left of the screen's centre (the camera looks along -z)


def gallery_caption(name, name_key, line_key, active):
    """The name and line under a model, bottom left, shown while the model is."""
    node = ui(name, [rect([0, 1], [0, 1], [1240, 300], [0, 1], [60, -40]),
                     {"type": "Image", "color": [0.05, 0.03, 0.03, 0.82], "raycastTarget": False}], [
        ui("Accent", [rect([0, 0], [0, 1], [10, 0], [0, 0.5], [0, 0]),
                      {"type": "Image", "color": BLOOD, "raycastTarget": False}]),
        text(name + "Name", name_key, 70, BLOOD, [0, 0], [1, 0], [-80, 100], "left", True, [10, 20], [0.5, 0]),
        text(name + "Line", line_key, 44, CREAM, [0, 0], [1, 0], [-80, 160], "top-left", False, [10, 128],
             [0.5, 0]),
    ])
    node.active = active
    return node


def gallery_ui():
    choose = [("BtnGranny", "SelectMa", "InfoGranny", None), ("BtnGrandpa", "SelectPa", "InfoGrandpa", None),
              ("BtnDog", "SelectDog", "InfoDog", None), ("BtnSon", "SelectSon", None, "?")]
    buttons = [button(name, (-560, -60 - 160 * (3 - k)), (500, 140), DARK_BUTTON, f"Gallery:ChInfoMain.{method}",
                      glyph, pivot=(0, 1), anchor=(1, 1), label_size=60, key=key)
               for k, (name, method, key, glyph) in enumerate(choose)]
    back = back_button("Gallery:ChInfoMain.BackMenu")
    # Top left: the caption takes the bottom left, under the model.
    back.component("RectTransform").update({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                             "anchoredPosition": [40, 150]})
    return [back] + buttons + [
        gallery_caption("CaptionMa", "InfoGranny", "InfoGrannyLine", True),
        gallery_caption("CaptionPa", "InfoGrandpa", "InfoGrandpaLine", False),
        gallery_caption("CaptionDog", "InfoDog", "InfoDogLine", False),
    ] + menu_icons()


def gallery_model(name, kind, behaviour, camera, caption, steps_clip):
    cam = Node(camera, (0, 1.45, 0.9), (5, 180, 0)).add({"type": "Camera", "depth": 10})
    return figure(name, STAGE, 20, kind,
                  {"type": "AudioSource", "clip": steps_clip, "loop": True, "playOnAwake": True, "spatial": True},
                  {"type": behaviour, "Caption": caption}, children=[cam])


def gallery():
    shed = Node("Stage")
    shed.child(slab_box("floor", (0, -0.1, -1.0), (14.0, 0.2, 12.0), BOARDS))
    shed.child(slab_box("backWall", (0, 2.5, -4.0), (14.0, 5.0, 0.2), BOARDS, nav=False))
    for x in (-6.0, 6.0):
        shed.child(slab_box("sideWall", (x, 2.5, -1.0), (0.2, 5.0, 12.0), BOARDS, nav=False))
    shed.child(part("platform", "cylinder", (STAGE[0], 0.05, STAGE[2]), (2.6, 0.05, 2.6), (0.3, 0.2, 0.13)))
    shed.child(part("platformRim", "cylinder", (STAGE[0], 0.03, STAGE[2]), (2.8, 0.03, 2.8), props.WOOD_DARK))
    for k, x in enumerate((-4.2, 2.4)):
        shed.child(place("Level/HayBale", f"hay{k}", (x, 0, -3.2), (0, 5 * k, 0)))
    shed.child(props.woodpile("woodpile", (4.6, 0, -3.4), 0))
    shed.child(props.workbench("bench", (-4.6, 0, -1.5), 90))
    shed.child(props.broom("broom", (3.5, 0, -3.7)))
    # A warm spot on the model from in front and above, a cold one behind it to draw its outline.
    shed.child(Node("stageLight", (STAGE[0], 3.5, 2.0), (59.5, 180, 0)).add(
        light("spot", (1.0, 0.82, 0.6), 3.2, 9.0, 55.0)))
    shed.child(Node("rimLight", (STAGE[0] - 1.0, 3.0, -2.5), (45, 20, 0)).add(
        light("spot", (0.55, 0.65, 1.0), 1.6, 7.0, 60.0)))
    shed.child(place("Level/Lamp", "shedLamp", (-2.8, 3.2, -1.0), None, None, lamp_light(0.8, 6.0)))
    camera = Node("GalleryCamera", (0.0, 1.0, 2.8), (6, 180, 0)).add({"type": "Camera"})
    models = [
        gallery_model("GrandMA", "granny", "ChInfoMa", "CameraGrandMA", "CaptionMa", "footsteps"),
        gallery_model("GrandPA", "grandpa", "ChInfoPa", "CameraGrandPA", "CaptionPa", "footsteps"),
        gallery_model("DogGrandPa", "dog", "ChInfoDog", "CameraDogPA", "CaptionDog", "footsteps_dog"),
    ]
    return managers(gallery_ui()) + [Node("Gallery").add({"type": "ChInfoMain"}), shed, camera] + models


# --- "game3": the chapter-3 teaser --------------------------------------------------------------
# A hill above a foggy valley, an old windmill on it: a glowing wisp drifts up past its sails
# while the camera rises after it.

def windmill(name, pos, yaw):
    n = Node(name, pos, (0, yaw, 0))
    n.child(slab_box("tower", (0, 3.5, 0), (3.0, 7.0, 3.0), BOARDS))
    n.child(part("cap", "cube", (0, 7.4, 0), (3.4, 0.8, 3.4), (0.25, 0.22, 0.22), texture="lvl_shingles", tile=(1, 2)))
    n.child(part("door", "cube", (0, 1.0, 1.52), (0.9, 2.0, 0.04), (0.3, 0.2, 0.14)))
    n.child(part("window", "cube", (0.6, 4.2, 1.52), (0.5, 0.6, 0.03), (1.0, 0.75, 0.4), emission=0.9))
    hub = Node("sails", (0, 6.6, 1.7), (0, 0, 20))
    for k in range(4):
        hub.child(part("sail", "cube", (0, 0, 0), (0.5, 7.5, 0.06), props.WOOD_PALE, rot=(0, 0, 90 * k)))
    hub.child(part("hub", "cylinder", (0, 0, 0), (0.35, 0.2, 0.35), props.IRON, rot=(90, 0, 0)))
    n.child(hub)
    n.child(Node("windowGlow", (0.6, 4.2, 2.2)).add(light("point", (1.0, 0.7, 0.4), 1.2, 6.0)))
    return n


def teaser_ui():
    # Below the 110-unit banner strip the ads may show along the top edge.
    card = ui("Chapter3Card", [rect([0.5, 0], [0.5, 0], [1300, 270], [0.5, 0], [0, 140]),
                               {"type": "Image", "color": [0.03, 0.02, 0.02, 0.6], "raycastTarget": False}], [
        text("TextChapter3", "TitleChapter3", 88, CREAM, [0, 0], [1, 0], [-60, 124], None, True, [0, 14], [0.5, 0]),
        text("TextChapter3Soon", "TextChapter3Soon", 44, BLOOD, [0, 0], [1, 0], [-80, 124], None, False, [0, 140],
             [0.5, 0]),
    ])
    main = button("BtnMainMenu", (-300, -200), (600, 150), RED_BUTTON, "Teaser:ChangeLanguage.BackButon", None,
                  pivot=(0, 0), anchor=(0.5, 1), label_size=60, key="Text31")
    return [card, main, back_button("Teaser:ChangeLanguage.BackButon")] + menu_icons()


def teaser():
    rng = area_rng("game3/hill")
    g = Node("Hill")
    g.child(slab_box("ground", (0, -0.15, 0), (120.0, 0.3, 120.0), GRASS, nav=False))
    g.child(windmill("windmill", (3.0, 0, -14.0), -20))
    g.child(part("road", "cube", (-2.0, 0.01, -4.0), (2.4, 0.02, 40.0), DIRT[0], texture=DIRT[1], tile=(20, 1.2),
                 rot=(0, 12, 0)))
    for k in range(9):
        g.child(part("fencePost", "cube", (-4.0 + 0.4 * k, 0.6, 4.0 - 4.0 * k), (0.14, 1.2, 0.14), (0.35, 0.3, 0.25),
                     rot=(0, rng.uniform(-6, 6), rng.uniform(-8, 8))))
    for k, (x, z) in enumerate(((-9.0, -18.0), (12.0, -22.0), (-14.0, -6.0), (16.0, -8.0), (-3.0, -30.0))):
        g.child(place("Level/Tree", f"tree{k}", (x, 0, z), (0, rng.uniform(0, 360), 0)))
    sphere = Node("PromoSphere", (5.5, 2.2, -10.0), None, (0.8, 0.8, 0.8)).add(
        mesh("sphere", (0.75, 0.9, 1.0), emission=1.0))
    sphere.child(Node("wispLight").add(light("point", (0.6, 0.8, 1.0), 2.4, 10.0)))
    camera = Node("FilmCamera", (-1.0, 1.2, 3.0)).add({"type": "Camera"}, {"type": "CameraFilm"},
                                                     {"type": "AudioSource", "clip": "crickets", "loop": True,
                                                      "playOnAwake": True, "volume": 0.35})
    return managers(teaser_ui()) + [Node("Teaser").add({"type": "ChangeLanguage"}),
                                    Node("Moon", (0, 30, 0), (40, 200, 0)).add(light("directional", (0.55, 0.65, 1.0), 0.45)),
                                    g, sphere, camera]


# --- the opening's interface pieces -------------------------------------------------------------
BAR_HEIGHT = 150  # canvas units; the bars start just off screen


def canvas_black():
    """Two black bars that slide in from above and below the screen."""
    def bar(name, top, parametr):
        anchor = [0, 0] if top else [0, 1]
        anchor_max = [1, 0] if top else [1, 1]
        return ui(name, [rect(anchor, anchor_max, [0, BAR_HEIGHT], [0.5, 0 if top else 1],
                              [0, -BAR_HEIGHT if top else BAR_HEIGHT]),
                         {"type": "Image", "color": [0, 0, 0, 1], "raycastTarget": False},
                         {"type": "CanvasBlack", "Parametr": parametr}])
    return ui("CanvasBlack", [FILL], [bar("BarTop", True, 1), bar("BarBottom", False, 2)])


def chapter1_card():
    """The chapter's title in the bottom bar, once the bar is in place."""
    return ui("Chapter1", [rect([0, 1], [1, 1], [0, BAR_HEIGHT], [0.5, 1], [0, 0])], [
        text("TextChapter1", "TitleChapter1", 52, CREAM, [0, 0], [1, 0], [-200, 74], None, True, [0, 6], [0.5, 0]),
        text("TextChapter1Name", "TitleChapter1Name", 42, BLOOD, [0, 0], [1, 0], [-200, 62], None, False, [0, 82],
             [0.5, 0]),
    ])


SCENES = {"badend": badend, "infocharacter": gallery, "game3": teaser}
RESOURCES = {"UI/CanvasBlack": canvas_black, "UI/Chapter1": chapter1_card}
