#!/usr/bin/env python3
"""Screenshots of the farm from a player's height, for checking the look and for the README.

Each shot is a variant of a generated scene with the player's view moved; the variants live in a
temporary content folder next to links to the real content, so nothing is added to
content/scenes. Needs a built game and a display (a virtual one does: Xvfb). From the
repository root:
    python3 tools/levelgen/shots.py --docs                 # docs/screenshots/: the README's six views
    python3 tools/levelgen/shots.py --out /tmp/shots barn cellar attic
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from house import OFFSET  # noqa: E402

# name: (scene, camera owner, farm position of the eye, yaw, pitch); the game scene's view is
# the player's camera 0.7 m above the rig, the ending's its own camera.
SHOTS = {
    "bedroom": ("game", (4.9, 1.6, 0.9), -52, 8),
    "start": ("game", None, 0, 0),
    "kitchen": ("game", (5.3, 1.6, 7.4), -42, 10),
    "kitchen2": ("game", (1.0, 1.6, 7.0), 40, 12),
    "hallway": ("game", (7.2, 1.6, 1.2), 0, 4),
    "hole": ("game", (7.0, 1.6, 8.0), 8, 25),
    "keypad": ("game", (7.3, 1.5, 1.5), 110, 8),
    "ladder": ("game", (6.5, 1.6, 5.2), 40, -15),
    "mainroom": ("game", (9.1, 1.6, 0.8), 55, 8),
    "storeroom": ("game", (9.0, 1.6, 10.8), 70, 8),
    "attic": ("game", (6.0, 4.8, 7.3), 150, 6),
    "attic2": ("game", (6.5, 4.8, 4.0), 20, 4),
    "cellar": ("game", (3.4, -1.1, 7.3), 5, 12),
    "cellar2": ("game", (6.8, -1.2, 11.5), 210, 10),
    "backroom": ("game", (4.5, -1.2, 5.5), 235, 8),
    "yard": ("game", (5.6, 1.35, -3.6), 196, 3),
    "yard2": ("game", (-1.0, 1.35, -9.0), 110, 2),
    "yardhouse": ("game", (8.0, 1.35, -16.0), -10, 4),
    "barn": ("game", (18.2, 1.35, -17.0), 150, 6),
    "barn2": ("game", (24.0, 1.35, -17.0), 200, 8),
    "loft": ("game", (28.0, 4.35, -24.4), 240, 12),
    "toolroom": ("game", (20.2, 1.35, -24.4), 185, 12),
    "shed": ("game", (-4.0, 1.35, -22.0), -90, 4),
    "post": ("game", (18.0, 1.35, -14.5), 5, 2),
    "booth": ("game", (23.5, 1.35, -8.0), -95, 4),
    "backdoor": ("game", (10.6, 1.6, 4.6), 90, 6),
    "garden": ("game", (17.0, 1.35, 3.0), 55, 2),
    "code": ("game", (6.0, 4.8, 7.3), -55, 4),
    "vent": ("game", (14.2, 1.4, 9.4), -115, 14),
    "ventfoot": ("game", (6.2, -1.4, 8.1), 90, 8),
    "final": ("final", None, 0, 0),
    # The lake level, in its own coordinates.
    "hut": ("game2", (-30.4, 1.6, 9.8), 128, 10),
    "boathouse": ("game2", (14.0, 1.6, -1.0), 38, 4),
    "bridge": ("game2", (45.3, 5.7, -5.8), 92, 3),
    "tower": ("game2", (37.8, 1.6, -14.5), 52, -6),
    "jetty": ("game2", (12.6, 1.7, 27.0), 200, 6),
    "hutyard": ("game2", (-17.0, 1.7, 4.0), -75, 4),
    "smokehouse": ("game2", (-27.9, 1.7, -17.0), 180, 18),
    "campfire": ("game2", (4.0, 1.7, -12.0), -50, 4),
    "gate": ("game2", (30.0, 1.7, -6.0), 90, 4),
    "farbank": ("game2", (55.0, 5.7, -5.6), 90, 2),
    "final2": ("final2", None, 0, 0),
    "debug": ("game", (1.4, 1.1, 1.6), -90, 10),
}
DOCS = ["bedroom", "kitchen", "yard", "hut", "boathouse", "bridge"]
# Farm shots are given in the farm's own coordinates (house.OFFSET moves them into the scene).
OFFSETS = {"game": OFFSET}
# The lake's opening fly-over would take the view, and its panel the touches.
LEAVE_OUT = {"game2": {"PromoCamera", "PanelBlock"}}


def place_view(scene, eye, yaw, pitch, offset):
    for obj in scene["objects"]:
        if obj["name"] != "FPSController":
            continue
        obj["position"] = [eye[0] + offset[0], eye[1] - 0.7 + offset[1], eye[2] + offset[2]]
        obj["rotation"] = [0, yaw, 0]
        for child in obj.get("children", []):
            if child["name"] == "CameraFPS":
                child["rotation"] = [pitch, 0, 0]
        return
    raise SystemExit("shots: no FPSController in the scene")


def shoot(game, content, name, out, frames):
    scene_name, eye, yaw, pitch = SHOTS[name]
    with open(os.path.join(ROOT, "content", "scenes", scene_name + ".json"), encoding="utf-8") as f:
        scene = json.load(f)
    leave_out = LEAVE_OUT.get(scene_name, set())

    def keep(objects):
        kept = [o for o in objects if o["name"] not in leave_out]
        for o in kept:
            if o.get("children"):
                o["children"] = keep(o["children"])
        return kept

    scene["objects"] = keep(scene["objects"])
    if eye:
        place_view(scene, eye, yaw, pitch, OFFSETS.get(scene_name, (0, 0, 0)))
    # The variant keeps the scene's own name (the temporary content folder holds nothing else):
    # behaviours set the level up by the name of the scene they are in.
    variant = scene_name
    with open(os.path.join(content, "scenes", variant + ".json"), "w", encoding="utf-8") as f:
        json.dump(scene, f)
    path = os.path.join(out, name + ".png")
    subprocess.run([game, "--content", content, "--scene", variant, "--seed", "1", "--screenshot", path,
                    "--frames", str(frames)], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    print(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*", help=f"shots to take, of: {' '.join(SHOTS)}")
    ap.add_argument("--docs", action="store_true", help="the README's shots into docs/screenshots")
    ap.add_argument("--out", default=".", help="folder for the PNG files")
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "morvendale"))
    ap.add_argument("--frames", type=int, default=30)
    args = ap.parse_args()
    names = DOCS if args.docs else (args.names or list(SHOTS))
    out = os.path.join(ROOT, "docs", "screenshots") if args.docs else args.out
    unknown = [n for n in names if n not in SHOTS]
    if unknown:
        raise SystemExit(f"shots: unknown shot {' '.join(unknown)}")
    os.makedirs(out, exist_ok=True)
    content = tempfile.mkdtemp(prefix="morvendale-shots-")
    try:
        for entry in os.listdir(os.path.join(ROOT, "content")):
            if entry != "scenes":
                os.symlink(os.path.join(ROOT, "content", entry), os.path.join(content, entry))
        os.makedirs(os.path.join(content, "scenes"))
        for name in names:
            shoot(args.game, content, name, out, args.frames)
    finally:
        shutil.rmtree(content)


if __name__ == "__main__":
    main()
