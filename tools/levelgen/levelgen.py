#!/usr/bin/env python3
"""Writes the farm level and its endings: content/scenes/game.json, final.json and final2.json, the level's
prefabs (content/resources/Level/*.json) and its surface textures (content/textures/lvl_*.png);
and the scripted scenes around them (badend, infocharacter, game3: cutscenes.py).

Everything is generated from the room and area descriptions in this folder (house.py,
interiors.py, yard.py, barn.py, final.py); the output is committed, so building the game never
needs this script. After editing a description, regenerate from the repository root with
    python3 tools/levelgen/levelgen.py
Behaviour components are plugged into named objects in behaviours.py. Each room or area draws
its jitter from its own random source (scene.area_rng), so editing one room rewrites only that
room's lines of the scene file; test_levelgen.py holds the generator to it.
"""
import collections
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import barn  # noqa: E402
import cutscenes  # noqa: E402
import final  # noqa: E402
import final2  # noqa: E402
import house  # noqa: E402
import interiors  # noqa: E402
import lake  # noqa: E402
import textures  # noqa: E402
import yard  # noqa: E402
from behaviours import BEHAVIOURS, CANVAS_CHILDREN  # noqa: E402
from lake_behaviours import GAME2_BEHAVIOURS  # noqa: E402
from prefabs import PREFABS  # noqa: E402
from scene import Node, light, write_json  # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))

NIGHT = {"type": "RenderSettings", "ambientColor": [0.12, 0.125, 0.17, 1.0],
         "fogColor": [0.075, 0.085, 0.12, 1.0], "fogDensity": 0.035}


def managers(scene, night=NIGHT):
    """The objects every level scene has: ads facade, text table, UI root, night look."""
    canvas = Node("Canvas").add({"type": "Canvas"})
    canvas.children = [child for child in CANVAS_CHILDREN[scene]]
    return [Node("EasyAds").add({"type": "EasyAds"}),
            Node("Texts").add({"type": "VariblesGlobalText"}),
            canvas,
            Node("Night").add(night)]


def moon(rot):
    """The moon stands north of the farm, behind the house: a player stepping out into the
    yard sees the car, the barn and the shed lit from behind him."""
    return Node("Moon", (0, 30, 0), rot).add(light("directional", (0.55, 0.65, 1.0), 0.5))


def player_start():
    """The player rig (controller, camera, hand with the in-hand models, drop point) at the
    bedroom start, on the bed's side, turned towards the door."""
    spawn = (4.0, interiors.EYE + 0.05, 3.4)
    return Node("FPSController", spawn, (0, -70, 0), prefab="Player/FPSController")


def pursuers():
    """Granny at home in her garden east of the house, grandpa at his post by the barn (the marker
    "PosGrandPA" that he reads and removes), and the opening's walker in the bedroom. The
    pursuers are their prefabs: everything their behaviours look up here (patrol points,
    "SpawnPoint", "PosGrandPA", the skull counter, their knock-down cameras) is level content or
    comes with the prefab. The walker is a granny figure without pursuit, standing over the
    player in front of his eyes at the start: the opening walk (behaviours.py) takes her on her
    agent out of the bedroom to her bench and removes her there."""
    # Granny's home, where a knock-down puts her back, lies outside and out of sight of the
    # bedroom's "SpawnPoint", some 25 m of walk away through her back door: a player caught at
    # the bedroom door has the time to hide in the wardrobe or leave the room.
    return [Node("GrandMA", yard.GRANNY_HOME, (0, -110, 0), prefab="Adversaries/GrandMA"),
            Node("GrandPA", (18.5, house.GROUND_Y, -7.5), (0, 0, 0), prefab="Adversaries/GrandPA"),
            Node("PromoWalker", (1.5, 0.0, 2.6), (0, 75, 0)).add(
                {"type": "ProceduralRig", "kind": "granny"}, {"type": "Animator", "controller": "human"})]


def shifted(nodes):
    for n in nodes:
        n.pos = house.world(n.pos)
    return nodes


def farm():
    groups, gameplay = [house.shell()], []
    rooms, objects = interiors.all_rooms()
    groups += rooms
    gameplay += objects + house.door_leaf_nodes()
    barn_group, barn_objects = barn.barn()
    groups.append(barn_group)
    gameplay += barn_objects
    yard_groups, yard_objects = yard.yard()
    groups += yard_groups
    gameplay += yard_objects
    gameplay.append(player_start())
    gameplay += pursuers()
    gameplay.append(Node("yardAmbience", (7.0, 2.0, -8.0)).add(
        {"type": "AudioSource", "clip": "crickets", "loop": True, "playOnAwake": True, "volume": 0.35}))
    # The level start comes last, so that everything it looks up exists when it runs.
    return managers("game") + [moon((52, 150, 0))] + shifted(groups + gameplay) + [
        Node("GameLoad").add({"type": "GameLoad"})]


def merge_behaviours(roots, scene, table):
    by_name = collections.defaultdict(list)
    for r in roots:
        for n in r.walk():
            by_name[n.name].append(n)
    for name, components in table.items():
        if name not in by_name:
            continue
        if len(by_name[name]) != 1:
            raise SystemExit(f"levelgen: {scene}: {len(by_name[name])} objects named {name}")
        node = by_name[name][0]
        for c in components:
            existing = node.component(c["type"])
            if existing:
                existing.update(c)
            else:
                node.add(dict(c))
    return by_name


def flatten(roots):
    """Every object of the built scene with its world position and the components it ends up
    with (prefab trees expanded). Rotations are ignored: the report only needs where lights
    and meshes are."""
    out = []

    def visit(n, origin, scale):
        if n.prefab in PREFABS:
            tree = PREFABS[n.prefab]()
            tree.name, tree.pos, tree.scale = n.name, n.pos, n.scale
            for c in n.components:
                existing = tree.component(c["type"])
                existing.update(c) if existing else tree.add(c)
            n = tree
        s = n.scale or (1, 1, 1)
        pos = tuple(origin[i] + n.pos[i] * scale[i] for i in range(3))
        out.append((n, pos))
        for c in n.children:
            visit(c, pos, tuple(scale[i] * s[i] for i in range(3)))

    for r in roots:
        visit(r, (0, 0, 0), (1, 1, 1))
    return out


def report(scene, roots):
    objects = flatten(roots)
    lamps = [(pos, n.component("Light")) for n, pos in objects
             if n.component("Light") and n.component("Light").get("kind", "point") != "directional"]
    # The renderer lights a frame with the 8 lamps nearest the eye (by distance less range);
    # count, at eye height over the farm, the lamps whose light reaches within 1 m of the eye.
    worst, where = 0, None
    for n, pos in objects:
        if n.component("BoxCollider") is None or n.scale is None or n.scale[1] > 0.35:
            continue  # floors and ground: thin solid slabs
        eye = (pos[0], pos[1] + n.scale[1] / 2 + 1.6, pos[2])
        near = sum(1 for p, l in lamps if math.dist(p, eye) - l["range"] < 1.0)
        if near > worst:
            worst, where = near, (n.name, tuple(round(c, 1) for c in eye))
    batches = {(c.get("mesh", "cube"), c.get("texture", ""), c["color"][3] < 0.999)
               for n, _ in objects for c in n.components if c["type"] == "MeshRenderer"}
    print(f"levelgen: {scene}: {len(objects)} objects, {len(lamps)} lamps, at most {worst} lamps near "
          f"one eye ({where[0] if where else '-'}), at most {len(batches) + 1} mesh draw calls")


# The generated scenes: name, the function building its root objects, and the behaviours
# plugged into its named objects (None: the scene has its components already).
SCENES = [
    ("game", farm, BEHAVIOURS),
    ("final", lambda: managers("final") + final.scene(), BEHAVIOURS),
    ("final2", lambda: managers("final2", final2.NIGHT) + final2.scene(), BEHAVIOURS),
    ("game2", lambda: lake.scene(managers("game2", lake.NIGHT), moon((48, 160, 0))),
     {**BEHAVIOURS, **GAME2_BEHAVIOURS}),
] + [(name, make, None) for name, make in cutscenes.SCENES.items()]


def build_scene(name):
    """The root objects of scene `name` with their behaviours, and the names of its objects."""
    _, make, table = next(s for s in SCENES if s[0] == name)
    roots = make()
    names = merge_behaviours(roots, name, table) if table is not None else {}
    return roots, set(names)


def main():
    os.makedirs(os.path.join(CONTENT, "resources", "Level"), exist_ok=True)
    for path, make in PREFABS.items():
        write_json(os.path.join(CONTENT, "resources", path + ".json"), make().to_json())
    textures.write_all(CONTENT)
    for path, make in cutscenes.RESOURCES.items():
        write_json(os.path.join(CONTENT, "resources", path + ".json"), make().to_json())
    names, lake_names = set(), set()
    for name, _, table in SCENES:
        roots, found = build_scene(name)
        write_json(os.path.join(CONTENT, "scenes", name + ".json"), {"objects": [r.to_json() for r in roots]})
        if table is not None:
            report(name, roots)
        (lake_names if name == "game2" else names).update(found)
    # A behaviour for an object that no scene has is a misspelt name.
    missing = sorted(set(BEHAVIOURS) - names - lake_names) + sorted(set(GAME2_BEHAVIOURS) - lake_names)
    if missing:
        raise SystemExit(f"levelgen: behaviours for objects no scene has: {' '.join(missing)}")


if __name__ == "__main__":
    main()
