"""Behaviour components to merge into the generated scenes, by object name.

The level is built before most of its behaviours exist, and the loader refuses unknown
components; so each named object's behaviours are plugged in here, one line per object, e.g.
    "doorBedroom": [{"type": "Door", "Lock": True, "LockNameKey": "KeyRed", "Angle": -90.0}],
A listed component whose type the object already has (from the generator or its prefab) only
sets fields on it. Door leaves open away from the hallway with the angles in house.DOOR_SWING
(the barn door and the safe in barn.py and interiors.py); the hatch opens with an Angle of 100
about x, the grate with -90.

CANVAS_CHILDREN holds the user-interface objects of each scene's "Canvas" (the player's HUD,
the icons, the finish panels), which the menu and player work provides.
"""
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


BEHAVIOURS = {
    # Player and pursuers (placeholders now).
    "FPSController": [], "GrandMA": [], "GrandPA": [], "PromoWalker": [],
    # Doors and locks.
    "doorBedroom": [], "doorKitchen": [], "doorMainRoom": [], "doorStoreroom": [], "doorFront": [],
    "doorCellar": [], "doorBarn": [], "doorSafe": [], "grateToolRoom": [], "hatchKitchen": [],
    "CODE0": [], "CODE1": [], "CODE2": [], "CODE3": [], "CODE4": [], "CODE5": [], "CODE6": [],
    "CODE7": [], "CODE8": [], "CODE9": [], "RedCabel": [],
    # Things to pick up.
    "gm_KeyRed": [], "gm_KeyGreen": [], "gm_KeyDark": [], "gm_keycar": [], "gm_Saw": [],
    "gm_screwdriver": [], "gm_kusachki": [], "gm_axe": [], "gm_crowbar": [], "gm_wrench01": [],
    "gm_molotok": [], "gm_tabcode": [], "gm_wood": [], "gm_wheel1": [], "gm_wheel2": [],
    "gm_jerrycan": [], "gm_Pistol": [], "partPistol1": [], "partPistol2": [], "radio": [],
    "ammo1": [], "ammo2": [], "ammo3": [], "energy1": [], "energy2": [], "energy3": [],
    # Barriers and repairs.
    "boxBarn1": [], "boxBarn2": [], "barrelCellar1": [], "barrelCellar2": [], "wallThin": [],
    "boardUnsawn": [], "floorHole": [], "workbench": [],
    "screwKrishka1": [], "screwKrishka2": [], "screwKrishka3": [], "screwKrishka4": [],
    "screwDver1": [], "screwDver2": [], "screwDver3": [], "screwDver4": [],
    "screwDver2_1": [], "screwDver2_2": [], "screwDver2_3": [], "screwDver2_4": [],
    # Hiding places, the ladder, the car, the hay pile.
    "cabinetBedroom": [], "cabinetKitchen": [], "cabinetBarn": [], "cabinetAttic": [],
    "ladderAttic": [], "NormalCar1": [], "haySpawn": [], "itemChange": [],
    # Hint, camera and vent zones.
    "HelpCar": [], "HelpDiraPol": [], "HelpSafeZona": [], "HelpSafeZona2": [], "HelpShkaff": [],
    "Zone1": [], "Zone2": [], "ventStoreroom": [],
    # The ending scene.
    "BMWX54": [{"type": "bmwx5"}], "CameraFinish": [{"type": "CameraFinish"}], "FinishZone": [{"type": "trigger"}],
}


def corner_icon(name, x, image, click, children=()):
    """A square button in the bottom-right corner, x pixels in from the edge."""
    return ui(name, [rect([1, 0], [1, 0], [130, 130], [1, 0], [x, 130]), image,
                     {"type": "Button", "onClick": [click]}, {"type": name}], children)


def finish_button(name, x, color, click, label, key):
    return ui(name, [rect([0.5, 0.5], [0.5, 0.5], [600, 160], [0, 0], [x, 220]), {"type": "Image", "color": color},
                     {"type": "Button", "onClick": [click]}], [
        ui("Accent", [rect([0, 0], [0, 1], [10, 0], [0, 0.5], [0, 0]),
                      {"type": "Image", "color": BLOOD, "raycastTarget": False}]),
        ui(label, [rect([0, 0], [1, 1], [-56, -8]), {"type": "Text", "fontSize": 64, "color": CREAM, "bold": True},
                   {"type": "TableText", "Key": key}])])


# The settings and present icons every level shows.
GAME_UI = [
    corner_icon("IcoSetup", -40, {"type": "Image", "color": [0.12, 0.092, 0.085, 1]}, "IcoSetup:IcoSetup.ShowSetup", [
        ui("IcoSetupLabel", [rect([0, 0], [1, 1], [-16, -8]),
                             {"type": "Text", "fontSize": 84, "color": CREAM, "text": "\u2699"}])]),
    corner_icon("IcoPresent", -190, {"type": "Image", "color": [1, 1, 1, 1], "sprite": "icoPresent"},
                "IcoPresent:IcoPresent.ShowRewad"),
]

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

CANVAS_CHILDREN = {"game": GAME_UI, "final": FINAL_UI}
