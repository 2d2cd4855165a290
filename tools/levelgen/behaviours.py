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
    "BMWX54": [], "CameraFinish": [], "FinishZone": [],
}

CANVAS_CHILDREN = {"game": [], "final": []}
