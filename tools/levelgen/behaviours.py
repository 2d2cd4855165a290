"""Behaviour components to merge into the generated scenes, by object name.

The generator describes shapes and places; each named object's behaviours are plugged in here,
one line per object, e.g.
    "doorBedroom": [{"type": "Door", "Lock": True, "LockNameKey": "KeyRed", "Angle": -90.0}],
A listed component whose type the object already has (from the generator or its prefab) only
sets fields on it. House doors open with the angles in house.DOOR_SWING (the barn door and the
safe: see barn.py and interiors.py); the hatch opens with an Angle of 100 about x, the grate
with -90.

CANVAS_CHILDREN holds the user-interface objects of each scene's "Canvas" (the player's HUD
prefab in the farm, the finish panels in the ending).
"""
from house import DOOR_SWING
from scene import Node


def ui(name, components, children=()):
    node = Node(name).add(*components)
    node.extend(children)
    return node


def rect(anchor_min, anchor_max, size, pivot=None, at=None):
    c = {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max}
    if pivot:
        c["pivot"] = pivot
    if at:
        c["anchoredPosition"] = at
    c["sizeDelta"] = size
    return c


FILL = rect([0, 0], [1, 1], [0, 0])
CREAM = [0.93, 0.89, 0.8, 1]
BLOOD = [0.66, 0.07, 0.05, 1]


# Barriers that the player removes, and the safe and the grate that only the player opens, are
# navmesh gates: the navmesh round them is closed while they stand and opens once they are
# broken, taken apart or opened, so paths (the pursuers', and the scripts' walk) lead through
# them then and not before. The board laid over the hole in the floor is baked in although it
# starts hidden; the way across opens once it is laid. The keypad front door is a gate too: the
# pursuers never open it, so it shuts their way while it is shut. Doors they open by walking
# into them stay out of the bake, as the leaf does not stand in their way. Granny's own back
# door is open to the pursuers' paths only: her way out to the pumpkins, which no other path
# (the scripts' walk) takes, as the player has no key to it.
NAV_GATE = {"type": "BoxCollider", "navGate": True}
NAV_LATER = {"type": "BoxCollider", "navWhenHidden": True}
NAV_AGENTS_ONLY = {"type": "BoxCollider", "navAgentsOnly": True}


def door(name, lock=None, heavy=True, angle=None):
    c = {"type": "Door", "Angle": DOOR_SWING[name] if angle is None else angle, "typeGO": "door" if heavy else "wood"}
    if lock:
        c.update({"Lock": True, "LockNameKey": lock})
    return [c]


def one(type_name, **fields):
    return [dict({"type": type_name}, **fields)]


# The world copies and the pick-up each carries (the world copy is the object the player taps).
PICK_UPS = {
    "gm_KeyRed": "KeyRed", "gm_KeyGreen": "KeyGreen", "gm_KeyDark": "KeyDark", "gm_keycar": "keycar",
    "gm_Saw": "Saw", "gm_screwdriver": "Screwdriver", "gm_kusachki": "Kusachki", "gm_axe": "Axe",
    "gm_crowbar": "Crowbar", "gm_wrench01": "wrench01", "gm_molotok": "Molotok", "gm_tabcode": "tabcode",
    "gm_wood": "WoodGM", "gm_wheel1": "wheel1", "gm_wheel2": "wheel2", "gm_jerrycan": "jerrycan",
    "gm_Pistol": "Pistol", "partPistol1": "PartPistol", "partPistol2": "PartPistol",
    "ammo1": "Battery", "ammo2": "Battery", "ammo3": "Battery",
    "energy1": "BankaEnergy", "energy2": "BankaEnergy", "energy3": "BankaEnergy",
}

# Screws by the panel they hold: the lid of the loft crate, the shed door, the barn's side door.
SCREWS = {"screwKrishka": "screwObject", "screwDver": "screwObject3", "screwDver2_": "screwObject4"}

BEHAVIOURS = {
    # Player and pursuers; the pursuers come whole from their prefabs. The opening's walker
    # goes at granny's walking pace with her walk on.
    "FPSController": [], "GrandMA": [], "GrandPA": [],
    "PromoWalker": [{"type": "NavMeshAgent", "speed": 1.0, "acceleration": 4.0, "angularSpeed": 180.0},
                    {"type": "AudioSource", "clip": "footsteps", "loop": True, "playOnAwake": True, "spatial": True},
                    {"type": "Animator", "controller": "human", "startFlags": ["walk"]}, {"type": "PromoStart"}],
    # Doors and locks: the leaves open away from the hallway (house.DOOR_SWING); the bedroom
    # needs the red key, the cellar's back room the dark one, the barn the green one.
    "doorBedroom": door("doorBedroom", "KeyRed"), "doorKitchen": door("doorKitchen"),
    "doorMainRoom": door("doorMainRoom"), "doorStoreroom": door("doorStoreroom"),
    "doorCellar": door("doorCellar", "KeyDark", heavy=False),
    "doorBarn": door("doorBarn", "KeyGreen", heavy=False, angle=90.0),
    "doorFront": [NAV_GATE] + one("DoorCode", Angle=DOOR_SWING["doorFront"]),
    "doorGranny": [NAV_AGENTS_ONLY] + one("DoorGranny", Angle=DOOR_SWING["doorGranny"], typeGO="door"), "doorSafe": [NAV_GATE] + one("DoorSafe", Angle=-90.0),
    "grateToolRoom": [NAV_GATE] + one("DoorReshetka", Angle=-90.0), "hatchKitchen": one("DoorV2", Angle=100.0),
    **{f"CODE{d}": one("CODE", NameB=str(d)) for d in range(10)},
    "RedCabel": one("RedCabel"),
    # Things to pick up.
    **{name: one(kind) for name, kind in PICK_UPS.items()},
    # The kitchen radio plays its tune silently from the start; a tap turns it up.
    "radio": [{"type": "AudioSource", "clip": "radio", "loop": True, "playOnAwake": True, "spatial": True,
               "maxDistance": 14.0}] + one("RadioAchiv"),
    # Barriers and repairs.
    "boxBarn1": [NAV_GATE] + one("ActionBox"), "boxBarn2": [NAV_GATE] + one("ActionBox"),
    "barrelCellar1": [NAV_GATE] + one("ActionBochka"), "barrelCellar2": [NAV_GATE] + one("ActionBochka"),
    "wallThin": [NAV_GATE] + one("WallBreak"), "Dver": [NAV_GATE], "Dver2": [NAV_GATE],
    "boardUnsawn": one("Wood"), "floorHole": one("ActionWood"), "set_wood": [NAV_LATER],
    "workbench": one("warbench"),
    **{f"{prefix}{k}": one(kind) for prefix, kind in SCREWS.items() for k in range(1, 5)},
    # Hiding places, the ladder, the car, the hay pile.
    "cabinetBedroom": one("CameraHide"), "cabinetKitchen": one("CameraHide"),
    "cabinetBarn": one("CameraHide"), "cabinetAttic": one("CameraHide"),
    "ladderAttic": one("ladder"), "NormalCar1": one("ActionCar"),
    "haySpawn": one("SpawnObject", Point="haySpawnPoint"),
    "itemChange": one("ItemChange", SpawnItems=["Level/HayEnergy", "Level/HayAmmo"]),
    # Hint, camera and vent zones.
    **{name: one(name) for name in ("HelpCar", "HelpDiraPol", "HelpSafeZona", "HelpSafeZona2", "HelpShkaff")},
    "Zone1": one("Zone1"), "Zone2": one("Zone2"), "ventStoreroom": one("Ventilyaciya"),
    # The ending scene.
    "BMWX54": [{"type": "bmwx5"}], "CameraFinish": [{"type": "CameraFinish"}], "FinishZone": [{"type": "trigger"}],
    # The chapter-2 ending: the boat's and the walker's cutscenes, the taxi, the win panels.
    "BoatFinish": one("Game2Canoe"), "WalkerFinish": one("game2WalkFinish"), "Taxi": one("game2FinishTaxi", Speed=7.0),
    "FinishPanel2": one("Game2FinishPromo", Panel1="Panel1", Panel2="Panel2"),
}


def finish_button(name, x, color, click, label, key):
    return ui(name, [rect([0.5, 0.5], [0.5, 0.5], [600, 160], [0, 0], [x, 220]), {"type": "Image", "color": color},
                     {"type": "Button", "onClick": [click]}], [
        ui("Accent", [rect([0, 0], [0, 1], [10, 0], [0, 0.5], [0, 0]),
                      {"type": "Image", "color": BLOOD, "raycastTarget": False}]),
        ui(label, [rect([0, 0], [1, 1], [-56, -8]), {"type": "Text", "fontSize": 64, "color": CREAM, "bold": True},
                   {"type": "TableText", "Key": key}])])


# The player's HUD: joystick, look field, posture, item, fire, skull, present and settings icons.
GAME_UI = [Node("HUD", prefab="UI/HUD")]

# The win panel: the picture with the title first, the two buttons five seconds later.
FINAL_UI = [
    ui("FinishPanel", [FILL, {"type": "FinishUi"}], [
        ui("Panel", [FILL, {"type": "Image", "color": [0, 0, 0, 0.45], "raycastTarget": False}], [
            ui("ImageText", [rect([0.5, 0.5], [0.5, 0.5], [1400, 240], [0, 0], [-700, -280]),
                             {"type": "Image", "color": [0.05, 0.03, 0.03, 0.9], "raycastTarget": False}], [
                ui("FinishText", [rect([0, 0], [1, 1], [-40, -40]),
                                  {"type": "Text", "fontSize": 140, "color": BLOOD, "bold": True},
                                  {"type": "TableText", "Key": "Text29"}])])]),
        ui("Panel2", [FILL], [
            finish_button("BtnFinishMain", -640, [0.4, 0.045, 0.035, 1], "FinishPanel:FinishUi.ButtonMainMenu",
                          "TextMain", "Text31"),
            finish_button("BtnFinishRate", 40, [0.12, 0.092, 0.085, 1], "FinishPanel:FinishUi.RateGame",
                          "TextRate", "Text30")])]),
]

# The chapter-2 win panels: the title 18 s in, the two buttons 10 s later, both over the view.
FINAL2_UI = [
    ui("FinishPanel2", [FILL], [
        ui("Panel1", [FILL, {"type": "Image", "color": [0, 0, 0, 0.35], "raycastTarget": False}], [
            ui("Banner", [rect([0.5, 0.5], [0.5, 0.5], [1400, 240], [0, 0], [-700, -280]),
                          {"type": "Image", "color": [0.05, 0.03, 0.03, 0.9], "raycastTarget": False}], [
                ui("FinishText", [rect([0, 0], [1, 1], [-40, -40]),
                                  {"type": "Text", "fontSize": 140, "color": BLOOD, "bold": True},
                                  {"type": "TableText", "Key": "Text29"}])])]),
        ui("Panel2", [FILL], [
            finish_button("BtnFinishMain", -640, [0.4, 0.045, 0.035, 1], "FinishPanel2:Game2FinishPromo.ButtonMainMenu",
                          "TextMain", "Text31"),
            finish_button("BtnFinishRate", 40, [0.12, 0.092, 0.085, 1], "FinishPanel2:Game2FinishPromo.RateGame",
                          "TextRate", "Text30")])]),
]

CANVAS_CHILDREN = {"game": GAME_UI, "final": FINAL_UI, "final2": FINAL2_UI}
