#!/usr/bin/env python3
"""Writes content/scenes/showcase.json: the player's view of a bedroom of the farmhouse at night,
moonlight through the window and fog outside, a warm bedside lamp, granny walking, the player's
hand holding the red key, the HUD and an info box. The smoke test, the benchmark and the README
picture use it. Run from the repository root: python3 tools/gen_showcase.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "scenes", "showcase.json")

WOOD = [0.36, 0.24, 0.15, 1]
DARK_WOOD = [0.22, 0.14, 0.09, 1]
WALL = [0.62, 0.56, 0.47, 1]


def euler_towards(d):
    """Euler degrees that turn +Z towards direction d (yaw about Y, then pitch; +pitch looks down)."""
    x, y, z = d
    length = math.sqrt(x * x + y * y + z * z)
    x, y, z = x / length, y / length, z / length
    return [round(math.degrees(-math.asin(y)), 3), round(math.degrees(math.atan2(x, z)), 3), 0]


def mesh(name, mesh_name, pos, scale, color, rotation=None, texture=None, tex_scale=None, emission=0.0,
         shadow=False, children=None):
    r = {"type": "MeshRenderer", "mesh": mesh_name, "color": color}
    if texture:
        r["texture"] = texture
    if tex_scale:
        r["textureScale"] = tex_scale
    if emission:
        r["emission"] = emission
    if shadow:
        r["shadow"] = True
    o = {"name": name, "position": pos, "scale": scale, "components": [r]}
    if rotation:
        o["rotation"] = rotation
    if children:
        o["children"] = children
    return o


def collider(o):
    """The mesh's box as a solid collider (the player stands on the floor)."""
    o["components"].append({"type": "BoxCollider"})
    return o


def group(name, pos, children, rotation=None):
    o = {"name": name, "position": pos, "children": children}
    if rotation:
        o["rotation"] = rotation
    return o


def room():
    parts = [
        collider(mesh("Floor", "cube", [0, -0.05, 0], [5, 0.1, 6], [0.85, 0.8, 0.75, 1], texture="planks",
                      tex_scale=[3, 4])),
        mesh("Ceiling", "cube", [0, 2.65, 0], [5, 0.1, 6], [0.3, 0.26, 0.22, 1]),
        mesh("WallLeft", "cube", [-2.55, 1.3, 0], [0.1, 2.7, 6], WALL, texture="wallpaper", tex_scale=[5, 2]),
        mesh("WallRight", "cube", [2.55, 1.3, 0], [0.1, 2.7, 6], WALL, texture="wallpaper", tex_scale=[5, 2]),
        mesh("WallFront", "cube", [0, 1.3, -3.05], [5.2, 2.7, 0.1], WALL, texture="wallpaper", tex_scale=[4, 2]),
        # The back wall around the window opening (x -0.7..0.7, y 0.9..2.0).
        mesh("WallBackLow", "cube", [0, 0.45, 3.05], [5.2, 0.9, 0.1], WALL, texture="wallpaper", tex_scale=[4, 1]),
        mesh("WallBackHigh", "cube", [0, 2.325, 3.05], [5.2, 0.65, 0.1], WALL, texture="wallpaper", tex_scale=[4, 0.5]),
        mesh("WallBackL", "cube", [-1.625, 1.45, 3.05], [1.85, 1.1, 0.1], WALL, texture="wallpaper", tex_scale=[1.5, 1]),
        mesh("WallBackR", "cube", [1.625, 1.45, 3.05], [1.85, 1.1, 0.1], WALL, texture="wallpaper", tex_scale=[1.5, 1]),
        mesh("Skirting", "cube", [0, 0.06, 2.98], [5, 0.12, 0.04], DARK_WOOD),
    ]
    frame = [
        mesh("FrameTop", "cube", [0, 2.0, 3.0], [1.5, 0.08, 0.14], DARK_WOOD),
        mesh("FrameBottom", "cube", [0, 0.9, 2.96], [1.6, 0.08, 0.24], DARK_WOOD),
        mesh("FrameL", "cube", [-0.72, 1.45, 3.0], [0.08, 1.14, 0.14], DARK_WOOD),
        mesh("FrameR", "cube", [0.72, 1.45, 3.0], [0.08, 1.14, 0.14], DARK_WOOD),
        mesh("BarV", "cube", [0, 1.45, 3.02], [0.04, 1.1, 0.04], DARK_WOOD),
        mesh("BarH", "cube", [0, 1.45, 3.02], [1.4, 0.04, 0.04], DARK_WOOD),
        mesh("CurtainL", "cube", [-0.95, 1.5, 2.92], [0.4, 1.5, 0.05], [0.35, 0.12, 0.12, 1]),
        mesh("CurtainR", "cube", [0.95, 1.5, 2.92], [0.4, 1.5, 0.05], [0.35, 0.12, 0.12, 1]),
    ]
    outside = [
        mesh("Moon", "sphere", [0.8, 2.45, 10], [0.7, 0.7, 0.7], [0.85, 0.9, 1.0, 1], emission=2.2),
        mesh("Ground", "plane", [0, -0.1, 20], [4, 1, 3], [0.12, 0.16, 0.12, 1]),
        mesh("Fence1", "cube", [-2, 0.5, 7], [0.1, 1.0, 0.1], DARK_WOOD),
        mesh("Fence2", "cube", [0.5, 0.5, 7.2], [0.1, 1.0, 0.1], DARK_WOOD),
        mesh("Fence3", "cube", [3, 0.5, 7.4], [0.1, 1.0, 0.1], DARK_WOOD),
        mesh("FenceRail", "cube", [0.5, 0.8, 7.2], [6, 0.08, 0.06], DARK_WOOD, rotation=[0, 4, 0]),
        mesh("TreeTrunk", "cylinder", [-4, 1.5, 11], [0.4, 1.5, 0.4], [0.15, 0.1, 0.07, 1]),
        mesh("TreeTop", "sphere", [-4, 3.8, 11], [2.8, 3.2, 2.8], [0.06, 0.1, 0.07, 1]),
    ]
    return parts + frame + outside


def furniture():
    bed = group("Bed", [-1.6, 0, 0.9], [
        mesh("BedFrame", "cube", [0, 0.3, 0], [1.3, 0.3, 2.1], WOOD, shadow=True),
        mesh("Mattress", "cube", [0, 0.52, 0], [1.2, 0.16, 2.0], [0.85, 0.82, 0.76, 1]),
        mesh("Blanket", "cube", [0, 0.62, -0.25], [1.26, 0.08, 1.45], [0.45, 0.1, 0.1, 1]),
        mesh("Pillow", "cube", [0, 0.66, 0.72], [0.8, 0.14, 0.4], [0.92, 0.9, 0.86, 1]),
        mesh("Headboard", "cube", [0, 0.75, 1.02], [1.35, 1.1, 0.08], DARK_WOOD),
        mesh("Footboard", "cube", [0, 0.5, -1.02], [1.35, 0.6, 0.08], DARK_WOOD),
    ])
    table = group("BedsideTable", [-0.55, 0, 2.35], [
        mesh("TableBody", "cube", [0, 0.3, 0], [0.5, 0.6, 0.45], WOOD, shadow=True),
        mesh("Drawer", "cube", [0, 0.42, -0.23], [0.42, 0.16, 0.02], DARK_WOOD),
        mesh("Knob", "sphere", [0, 0.42, -0.25], [0.04, 0.04, 0.04], [0.8, 0.65, 0.3, 1], emission=0.2),
        mesh("LampBase", "cylinder", [0, 0.63, 0], [0.14, 0.03, 0.14], [0.3, 0.25, 0.2, 1]),
        mesh("LampStem", "cylinder", [0, 0.78, 0], [0.03, 0.15, 0.03], [0.3, 0.25, 0.2, 1]),
        mesh("LampShade", "cylinder", [0, 0.98, 0], [0.3, 0.1, 0.3], [1.0, 0.78, 0.5, 1], emission=0.9),
    ])
    wardrobe = group("cabinetBedroom", [2.15, 0, 1.2], [
        mesh("Carcass", "cube", [0, 1.0, 0], [0.7, 2.0, 1.2], DARK_WOOD, shadow=True),
        mesh("DoorL", "cube", [-0.36, 1.05, -0.3], [0.02, 1.8, 0.56], WOOD),
        mesh("DoorR", "cube", [-0.36, 1.05, 0.3], [0.02, 1.8, 0.56], WOOD),
        mesh("HandleL", "sphere", [-0.39, 1.05, -0.06], [0.05, 0.05, 0.05], [0.85, 0.7, 0.3, 1], emission=0.25),
        mesh("HandleR", "sphere", [-0.39, 1.05, 0.06], [0.05, 0.05, 0.05], [0.85, 0.7, 0.3, 1], emission=0.25),
        mesh("Crown", "cube", [0, 2.04, 0], [0.76, 0.08, 1.28], WOOD),
    ])
    chair = group("Chair", [1.2, 0, -0.6], [
        mesh("Seat", "cube", [0, 0.45, 0], [0.45, 0.05, 0.45], WOOD, shadow=True),
        mesh("Back", "cube", [0, 0.75, 0.21], [0.45, 0.55, 0.04], WOOD),
        mesh("Leg1", "cube", [-0.19, 0.22, -0.19], [0.04, 0.45, 0.04], DARK_WOOD),
        mesh("Leg2", "cube", [0.19, 0.22, -0.19], [0.04, 0.45, 0.04], DARK_WOOD),
        mesh("Leg3", "cube", [-0.19, 0.22, 0.19], [0.04, 0.45, 0.04], DARK_WOOD),
        mesh("Leg4", "cube", [0.19, 0.22, 0.19], [0.04, 0.45, 0.04], DARK_WOOD),
    ], rotation=[0, -25, 0])
    rug = mesh("Rug", "cube", [0.2, 0.005, 0.6], [1.6, 0.01, 1.1], [0.3, 0.18, 0.22, 1])
    picture = group("Picture", [-2.48, 1.6, -1.4], [
        mesh("PictureFrame", "cube", [0, 0, 0], [0.04, 0.6, 0.8], DARK_WOOD),
        mesh("PictureCanvas", "cube", [0.02, 0, 0], [0.02, 0.5, 0.7], [0.25, 0.32, 0.28, 1]),
    ])
    sign = group("Sign", [-1.55, 1.88, 2.97], [
        mesh("SignBoard", "cube", [0, 0, 0], [1.25, 0.42, 0.04], WOOD),
        {"name": "SignText", "position": [0, 0, -0.03],
         "components": [{"type": "TextMesh", "characterSize": 0.14, "color": [0.95, 0.92, 0.85, 1],
                         "anchor": "middle_center", "alignment": "center"}]},
    ])
    key_green = mesh("gm_KeyGreen", "cube", [-0.5, 0.62, 2.2], [0.16, 0.02, 0.05], [0.1, 0.95, 0.2, 1], emission=0.5)
    key_red = group("gm_KeyRed", [0.6, 0.02, 1.2], [
        mesh("KeyBow", "cylinder", [0, 0, 0], [0.08, 0.01, 0.08], [0.95, 0.08, 0.06, 1], emission=0.55),
        mesh("KeyBlade", "cube", [0.1, 0, 0], [0.14, 0.015, 0.025], [0.95, 0.08, 0.06, 1], emission=0.55),
    ], rotation=[0, 30, 0])
    return [bed, table, wardrobe, chair, rug, picture, sign, key_green, key_red]


def light_component(kind, color, intensity, range_, angle=None):
    c = {"type": "Light", "kind": kind, "color": color, "intensity": intensity, "range": range_}
    if angle:
        c["spotAngle"] = angle
    return c


def scene():
    objects = [
        {"name": "Environment", "components": [
            {"type": "RenderSettings", "ambientColor": [0.12, 0.13, 0.2, 1], "fogColor": [0.06, 0.075, 0.11, 1],
             "fogDensity": 0.07, "vignette": 0.75}]},
        {"name": "Texts", "components": [{"type": "VariblesGlobalText"}]},
        {"name": "Moonlight", "rotation": euler_towards([-0.3, -0.6, -1.0]),
         "components": [light_component("directional", [0.55, 0.65, 0.95, 1], 0.45, 0)]},
        {"name": "MoonGlow", "position": [0, 1.9, 2.8], "rotation": euler_towards([0, -0.8, -1]),
         "components": [light_component("spot", [0.55, 0.68, 1.0, 1], 3.2, 7.0, 75)]},
        {"name": "BedsideLamp", "position": [-0.55, 1.0, 2.3],
         "components": [light_component("point", [1.0, 0.66, 0.36, 1], 2.4, 5.5)]},
        {"name": "LampGlowCeiling", "position": [-0.55, 2.2, 2.2],
         "components": [light_component("point", [1.0, 0.6, 0.3, 1], 0.5, 2.5)]},
    ]
    objects += room() + furniture()
    objects.append({
        "name": "GrandMA", "position": [1.3, 0, 2.3],
        "components": [
            {"type": "ProceduralRig", "kind": "granny"},
            {"type": "Animator", "controller": "human"},
            {"type": "AudioSource", "clip": "footsteps", "loop": True, "playOnAwake": True, "spatial": True,
             "volume": 0.8, "minDistance": 1.0, "maxDistance": 12.0},
            {"type": "ShowcasePatrol", "pointA": [1.3, 0, 2.3], "pointB": [-0.2, 0, 0.0], "speed": 0.55,
             "flag": "walk"},
        ]})
    # The player rig as in the levels, standing on the floor with the red key in hand.
    objects.append({
        "name": "FPSController", "prefab": "Player/FPSController", "position": [0.25, 0.92, -2.3],
        "rotation": [0, -4, 0],
        "children": [{
            "name": "FirstPersonCharacter", "rotation": [9, 0, 0],
            "components": [{"type": "AudioSource", "clip": "crickets", "loop": True, "playOnAwake": True,
                            "volume": 0.25}]}]})
    objects.append({"name": "ShowcaseHand", "components": [{"type": "ShowcaseHand", "item": "KeyRed"}]})
    objects.append(canvas())
    objects.append({"name": "ShowcaseTexts", "components": [
        {"type": "ShowcaseTexts", "labels": ["SignText=Text47", "TextHint=Text4"], "infoKey": "Text13"}]})
    return {"objects": objects}


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


def canvas():
    return {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "HUD", "prefab": "UI/HUD"},
        {"name": "TextHint", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -40], [1000, 120]),
                                            {"type": "Text", "fontSize": 36, "color": [0.85, 0.8, 0.7, 0.9],
                                             "alignment": "bottom-center"}]},
    ]}


def main():
    with open(OUT, "w") as f:
        json.dump(scene(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("showcase written")


if __name__ == "__main__":
    main()
