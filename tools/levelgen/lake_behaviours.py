"""Behaviour components to merge into the lake level "game2", by object name, as behaviours.py
does for the farm (whose table applies here too: the shared pick-ups, the red cable, the player
and the pursuers). One line per object; a listed component whose type the object already has
only sets fields on it.

The gate and the boathouse door are navmesh gates: the pursuers' way through them is closed
while they stand shut.
"""
from behaviours import CANVAS_CHILDREN, FILL, NAV_GATE, one, rect, ui
from lake import CLIMB_CAMERA
from scene import Node

GAME2_BEHAVIOURS = {
    "DogGrandPa": [], "PromoCamera": [],
    # Doors: all three open outwards (the hut and boathouse doors, hinged on the far jamb, turn the other way).
    "doorHut": one("Door", Angle=-175.0, typeGO="wood"),
    "doorKeyDark": [NAV_GATE] + one("Door", Angle=90.0, typeGO="wood", Lock=True, LockNameKey="KeyDark"),
    "doorBoathouse": [NAV_GATE] + one("DoorGame2", Angle=-90.0, typeGO="door"),
    # Pick-ups of the chapter (the dark key, wire cutters, hammer and cans come from the farm's
    # table).
    "gm_knife": one("Knife"), "gm_canoe_paddle": one("canoePaddle"), "gm_map": one("map"), "gm_meat": one("meat"),
    "nails": one("Gvozi"),
    # Repairs and the climb.
    "meatBig": one("meatbig"), "ladderBroken": one("ladderBroken"),
    "ladderBridge": one("ladder", CameraLadderDefaultPos=list(CLIMB_CAMERA)),
    # Hiding, grandpa's marker and alarm zone.
    "cabinetHut": one("CameraHide"),
    # The ways out: the boat (with the paddle), the bridge's far end, and the zone under it that
    # puts a faller back at "SpawnPoint".
    "canoe": one("canoe"), "Game2FinishMost": one("Game2FinishMost"),
    "game2MostDeathTtrigger": one("game2MostDeathTtrigger"),
    "game2PaTrigger": one("game2PaTrigger"), "game2PaTrigger2": one("game2PaTrigger2"),
}


# The player's HUD, and over it "PanelBlock": while the opening fly-over runs it takes every
# touch, so the player neither walks nor looks; a tap on it skips the fly-over.
GAME2_UI = [
    Node("HUD", prefab="UI/HUD"),
    ui("PanelBlock", [FILL, {"type": "Image", "color": [0, 0, 0, 0]},
                      {"type": "Button", "onClick": ["PromoCamera:PromoGame2.Skip"]}], [
        ui("SkipHint", [rect([1, 0], [1, 0], [220, 110], [1, 0], [-40, 300]),  # below the settings button
                        {"type": "Text", "text": ">>", "fontSize": 72, "bold": True, "alignment": "right",
                         "color": [0.93, 0.89, 0.8, 0.55]}])]),
]
CANVAS_CHILDREN["game2"] = GAME2_UI
