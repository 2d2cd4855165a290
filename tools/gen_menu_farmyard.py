#!/usr/bin/env python3
"""Writes content/resources/Scenery/MenuFarmyard.json: the moonlit farmyard behind the menus.

A camera looks across a dirt path at the back wall of the farmhouse: one warm lit window, a dark
one with a hanging shutter, the door under a weak bulb, a leaning fence, a dead tree, the moon over
the roof, stones, weeds and a puddle in the foreground, all in fog. The main menu's walking figure
uses the path: it walks along world x at z = 6.5, and between x = 2.6 and x = 6 it stays in the right
half of the view on 16:9, 19.5:9 and 4:3 screens, clear of the menu's button column; it stops in
front of the lit window. The mode and chapter screens show the same yard behind a darker veil.

Run from the repository root: python3 tools/gen_menu_farmyard.py
"""
import json
import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "resources", "Scenery",
                   "MenuFarmyard.json")
rng = random.Random(5)

WOOD = [0.26, 0.19, 0.14, 1]
DARK_WOOD = [0.13, 0.09, 0.07, 1]
WALL = [0.4, 0.35, 0.31, 1]
BARK = [0.08, 0.06, 0.05, 1]

PATH_Z = 6.5     # the walking figure's line
WALL_Z = 10.2    # centre of the house wall (0.3 thick)
FRONT = WALL_Z - 0.16  # just in front of the wall's face
LIT_X = 9.0      # the lit window, behind the figure's stop as the camera sees it
DARK_X = 3.7     # the dark window
DOOR_X = 6.2


def tidy(v):
    """Rounds floats so the file stays readable."""
    if isinstance(v, float):
        r = round(v, 3)
        return int(r) if r == int(r) else r
    if isinstance(v, list):
        return [tidy(x) for x in v]
    if isinstance(v, dict):
        return {k: tidy(x) for k, x in v.items()}
    return v


def euler_towards(d):
    """Euler degrees that turn +Z towards direction d (yaw about Y, then pitch; +pitch looks down)."""
    x, y, z = d
    length = math.sqrt(x * x + y * y + z * z)
    x, y, z = x / length, y / length, z / length
    return [math.degrees(-math.asin(y)), math.degrees(math.atan2(x, z)), 0]


def mesh(name, mesh_name, pos, scale, color, rotation=None, texture=None, tex_scale=None, emission=0.0):
    r = {"type": "MeshRenderer", "mesh": mesh_name, "color": color}
    if texture:
        r["texture"] = texture
    if tex_scale:
        r["textureScale"] = tex_scale
    if emission:
        r["emission"] = emission
    o = {"name": name, "components": [r], "position": pos, "scale": scale}
    if rotation:
        o["rotation"] = rotation
    return o


def light(name, kind, pos, color, intensity, range_, rotation=None):
    o = {"name": name, "components": [{"type": "Light", "kind": kind, "color": color, "intensity": intensity,
                                       "range": range_}], "position": pos}
    if rotation:
        o["rotation"] = rotation
    return o


def house():
    y = 1.65  # window centre height
    parts = [
        mesh("HouseWall", "cube", [5, 1.7, WALL_Z], [15, 3.4, 0.3], WALL, texture="planks", tex_scale=[5, 2.5]),
        mesh("HouseSill", "cube", [5, 0.12, WALL_Z - 0.17], [15, 0.24, 0.06], DARK_WOOD),
        mesh("Eaves", "cube", [5, 3.55, WALL_Z - 0.5], [15.6, 0.18, 1.3], DARK_WOOD, rotation=[-18, 0, 0]),
        mesh("Roof", "cube", [5, 4.5, WALL_Z + 0.9], [15.6, 0.16, 3.2], [0.09, 0.07, 0.07, 1], rotation=[-32, 0, 0]),
        # The lit window: the pane glows mostly by itself, so it reads warm whatever the lamps do.
        mesh("WindowGlow", "cube", [LIT_X, y, FRONT], [1.2, 1.0, 0.02], [0.5, 0.3, 0.12, 1], emission=1.5),
        mesh("Curtain", "cube", [LIT_X - 0.42, y, FRONT - 0.015], [0.34, 1.0, 0.02], [0.22, 0.06, 0.04, 1],
             emission=0.08),
        mesh("WindowTop", "cube", [LIT_X, y + 0.54, FRONT - 0.02], [1.42, 0.1, 0.1], DARK_WOOD),
        mesh("WindowBottom", "cube", [LIT_X, y - 0.55, FRONT - 0.05], [1.5, 0.1, 0.18], DARK_WOOD),
        mesh("WindowLeft", "cube", [LIT_X - 0.65, y, FRONT - 0.02], [0.1, 1.1, 0.1], DARK_WOOD),
        mesh("WindowRight", "cube", [LIT_X + 0.65, y, FRONT - 0.02], [0.1, 1.1, 0.1], DARK_WOOD),
        mesh("WindowBarV", "cube", [LIT_X, y, FRONT - 0.03], [0.05, 1.0, 0.04], DARK_WOOD),
        mesh("WindowBarH", "cube", [LIT_X, y, FRONT - 0.03], [1.2, 0.05, 0.04], DARK_WOOD),
        mesh("ShutterL", "cube", [LIT_X - 0.95, y, FRONT - 0.03], [0.5, 1.1, 0.04], WOOD, rotation=[0, -8, 0]),
        mesh("ShutterR", "cube", [LIT_X + 1.0, y - 0.05, FRONT - 0.03], [0.5, 1.1, 0.04], WOOD, rotation=[0, 0, 6]),
        # The dark window, one shutter hanging from a single hinge.
        mesh("DarkPane", "cube", [DARK_X, y, FRONT], [1.2, 1.0, 0.02], [0.03, 0.035, 0.05, 1]),
        mesh("DarkTop", "cube", [DARK_X, y + 0.54, FRONT - 0.02], [1.42, 0.1, 0.1], DARK_WOOD),
        mesh("DarkBottom", "cube", [DARK_X, y - 0.55, FRONT - 0.05], [1.5, 0.1, 0.18], DARK_WOOD),
        mesh("DarkLeft", "cube", [DARK_X - 0.65, y, FRONT - 0.02], [0.1, 1.1, 0.1], DARK_WOOD),
        mesh("DarkRight", "cube", [DARK_X + 0.65, y, FRONT - 0.02], [0.1, 1.1, 0.1], DARK_WOOD),
        mesh("DarkBar", "cube", [DARK_X, y, FRONT - 0.03], [0.05, 1.0, 0.04], DARK_WOOD),
        mesh("DarkShutter", "cube", [DARK_X + 0.95, y - 0.25, FRONT - 0.04], [0.5, 1.1, 0.04], WOOD,
             rotation=[0, 0, 24]),
        mesh("Door", "cube", [DOOR_X, 1.05, FRONT - 0.01], [1.0, 2.1, 0.06], [0.2, 0.13, 0.09, 1]),
        mesh("DoorFrame", "cube", [DOOR_X, 2.15, FRONT - 0.03], [1.2, 0.1, 0.1], DARK_WOOD),
        mesh("DoorHandle", "sphere", [DOOR_X + 0.36, 1.0, FRONT - 0.06], [0.07, 0.07, 0.07], [0.7, 0.55, 0.3, 1],
             emission=0.3),
        mesh("DoorStep", "cube", [DOOR_X, 0.08, FRONT - 0.3], [1.4, 0.16, 0.5], [0.22, 0.21, 0.2, 1]),
        mesh("DoorBulb", "sphere", [DOOR_X, 2.45, FRONT - 0.12], [0.12, 0.12, 0.12], [1.0, 0.8, 0.5, 1], emission=2.0),
    ]
    return parts


def fence():
    z = 8.3
    parts = []
    for i, (x, lean) in enumerate(zip([-1.0, 0.6, 2.2, 3.8, 5.4, 7.0], [3, -4, 2, -2, 5, -3])):
        parts.append(mesh(f"FencePost{i + 1}", "cube", [x, 0.55, z], [0.12, 1.1, 0.12], WOOD, rotation=[0, 0, lean]))
    parts += [
        mesh("FenceRailTop", "cube", [3.0, 0.9, z - 0.08], [8.4, 0.09, 0.05], WOOD),
        mesh("FenceRailLow", "cube", [1.4, 0.45, z - 0.08], [5.2, 0.09, 0.05], WOOD, rotation=[0, 0, 2]),
        mesh("FenceRailBroken", "cube", [5.3, 0.3, z - 0.08], [2.0, 0.09, 0.05], WOOD, rotation=[0, 0, -14]),
    ]
    return parts


def surroundings():
    tx, tz = 12.6, 9.4
    parts = [
        mesh("Ground", "plane", [4, 0, 12], [5, 1, 4], [0.085, 0.11, 0.08, 1]),
        mesh("Path", "cube", [4, 0.004, PATH_Z], [18, 0.01, 1.6], [0.17, 0.14, 0.11, 1]),
        mesh("TreeTrunk", "cylinder", [tx, 1.8, tz], [0.35, 1.8, 0.35], BARK),
        mesh("TreeBranch1", "cylinder", [tx - 0.55, 3.6, tz], [0.13, 0.9, 0.13], BARK, rotation=[0, 0, 35]),
        mesh("TreeBranch2", "cylinder", [tx + 0.5, 3.9, tz], [0.1, 0.8, 0.1], BARK, rotation=[0, 0, -30]),
        mesh("TreeBranch3", "cylinder", [tx - 1.1, 4.3, tz], [0.06, 0.5, 0.06], BARK, rotation=[0, 0, 70]),
        mesh("Moon", "sphere", [7.5, 6.4, 13.5], [0.9, 0.9, 0.9], [0.85, 0.9, 1.0, 1], emission=3.0),
        mesh("Puddle", "cylinder", [4.6, 0.006, 4.4], [1.3, 0.004, 0.55], [0.2, 0.24, 0.33, 1], emission=0.12),
    ]
    for i, (x, z, h) in enumerate([(-4, 16, 5), (1, 19, 6), (13, 17, 6.5), (17, 14, 5)]):
        parts.append(mesh(f"FarTree{i + 1}", "capsule", [x, h * 0.5, z], [2.4, h * 0.5, 2.4], [0.04, 0.06, 0.05, 1]))
    for i, (x, z, r) in enumerate([(2.2, 5.5, 0.22), (4.9, 5.6, 0.16), (7.4, 7.4, 0.26), (3.6, 7.5, 0.18)]):
        parts.append(mesh(f"Stone{i + 1}", "sphere", [x, r * 0.25, z], [r * 1.4, r * 0.7, r], [0.2, 0.2, 0.21, 1]))
    # Weeds: fans of five thin blades.
    for i, (x, z) in enumerate([(1.6, 3.2), (2.8, 4.6), (4.1, 3.0), (5.2, 4.2), (6.3, 3.4), (3.3, 2.4), (7.2, 5.0),
                                (1.0, 5.2)]):
        for k in range(5):
            h = rng.uniform(0.12, 0.24)
            lean = (k - 2) * 14 + rng.uniform(-6, 6)
            pos = [x + (k - 2) * 0.035, h * 0.45, z + rng.uniform(-0.05, 0.05)]
            parts.append(mesh(f"Weed{i + 1}_{k + 1}", "cube", pos, [0.025, h, 0.025], [0.13, 0.17, 0.1, 1],
                              rotation=[rng.uniform(-15, 15), rng.uniform(-20, 20), -lean]))
    return parts


def farmyard():
    lights = [
        # Moonlight from above the camera's left shoulder, so the figure's front reads.
        light("Moonlight", "directional", [0, 0, 0], [0.55, 0.65, 0.95, 1], 0.9, 0,
              rotation=euler_towards([0.5, -0.6, 0.5])),
        light("WindowLight", "point", [LIT_X, 1.4, WALL_Z - 1.4], [1.0, 0.62, 0.3, 1], 3.0, 8),
        light("DoorLight", "point", [DOOR_X, 2.3, WALL_Z - 0.8], [1.0, 0.7, 0.4, 1], 2.6, 8),
    ]
    return {
        "name": "MenuFarmyard",
        "components": [{"type": "RenderSettings", "ambientColor": [0.09, 0.1, 0.16, 1],
                        "fogColor": [0.05, 0.06, 0.095, 1], "fogDensity": 0.07, "vignette": 0.6}],
        "children": [
            {"name": "MenuCamera", "components": [{"type": "Camera", "fieldOfView": 48, "farClipPlane": 60}],
             "position": [0, 1.2, 0], "rotation": [-1, 14, 0]},
            *lights,
            {"name": "Set", "children": house() + fence() + surroundings()},
        ],
    }


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write(json.dumps(tidy(farmyard()), indent=2, ensure_ascii=False) + "\n")
    print("menu farmyard written")


if __name__ == "__main__":
    main()
