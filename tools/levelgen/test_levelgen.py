#!/usr/bin/env python3
"""The generated scenes stay local and reproducible.

A room or area that draws differently from its random source, or gains a jittered prop, changes
its own objects in the scene file and no others (nothing else moves, nothing is renumbered or
reordered); and the same descriptions give the same files in any process.

    python3 tools/levelgen/test_levelgen.py     (./check runs it)
"""
import difflib
import hashlib
import json
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import final2  # noqa: E402
import interiors  # noqa: E402
import lake  # noqa: E402
import levelgen  # noqa: E402
import scene  # noqa: E402
import yard  # noqa: E402
from prefabs import place  # noqa: E402

# scene, where the area's function is looked up (a module or a table), the area's source name,
# and the change: "chair" adds a chair turned by a draw from the area's source after everything
# else the area draws; "shift" makes every draw of the area different (as a prop placed first).
# The pumpkin patch shares its group object with the rest of the yard's props; the village
# draws how many houses it has, so its object count changes too.
CASES = [
    ("game", interiors.ROOM_CONTENT, "kitchen", interiors, "game/kitchen", "chair"),
    ("game", yard, "pumpkin_patch", yard, "game/pumpkinPatch", "shift"),
    ("game2", lake, "hut", lake, "game2/hut", "shift"),
    ("final2", final2, "village", final2, "final2/village", "shift"),
]


def nodes_in(value):
    if isinstance(value, scene.Node):
        yield value
    elif isinstance(value, (list, tuple)):
        for v in value:
            yield from nodes_in(v)


def records(roots, mine):
    """Every object of the scene in file order: its path and own fields as one line, and whether
    the changed area made it."""
    out = []

    def visit(n, path):
        own = n.to_json()
        own.pop("children", None)
        out.append((f"{path}/{n.name} {json.dumps(own, sort_keys=True)}", id(n) in mine))
        for c in n.children:
            visit(c, f"{path}/{n.name}")

    for r in roots:
        visit(r, "")
    return out


def build(scene_name, holder, key, module, area, change):
    """The scene's records with the area's function wrapped to note what it made and, unless
    `change` is None, to change as described."""
    get = holder.get if isinstance(holder, dict) else lambda k: getattr(holder, k)
    put = holder.__setitem__ if isinstance(holder, dict) else lambda k, v: setattr(holder, k, v)
    real_make, real_rng = get(key), module.area_rng
    made = set()

    def area_rng(name):
        rng = real_rng(name)
        if change == "shift" and name == area:
            rng.random()
        return rng

    def make(*args):
        out = real_make(*args)
        if change == "chair":
            decor = out[0]
            decor.append(place("Level/Chair", "extraChair", (4.6, 0, 11.4), (0, args[0].uniform(-10, 10), 0)))
        made.update(id(m) for n in nodes_in(out) for m in n.walk())
        return out

    put(key, make)
    module.area_rng = area_rng
    try:
        roots, _ = levelgen.build_scene(scene_name)
        return records(roots, made)
    finally:
        put(key, real_make)
        module.area_rng = real_rng


class AreasStayLocal(unittest.TestCase):
    def test_a_change_in_one_area_touches_only_its_own_objects(self):
        for case in CASES:
            with self.subTest(area=case[4]):
                before, after = build(*case[:-1], None), build(*case)
                lines = difflib.SequenceMatcher(None, [r for r, _ in before], [r for r, _ in after], autojunk=False)
                changes = [op for op in lines.get_opcodes() if op[0] != "equal"]
                self.assertTrue(changes, "the change did not reach the scene")
                for _, i1, i2, j1, j2 in changes:
                    outside = [r[:160] for r, mine in before[i1:i2] + after[j1:j2] if not mine]
                    self.assertEqual(outside, [], f"changing {case[4]} changed objects of other areas")


class Reproducible(unittest.TestCase):
    def test_the_scenes_do_not_depend_on_the_process(self):
        # Python salts str hashes per process: a source seeded by hash() or an output ordered by
        # a set would give another file on every run.
        program = ("import hashlib, json, levelgen\n"
                   "for name, _, _ in levelgen.SCENES:\n"
                   "    roots, _ = levelgen.build_scene(name)\n"
                   "    print(name, hashlib.sha256(json.dumps([r.to_json() for r in roots]).encode()).hexdigest())\n")
        digests = []
        for salt in ("1", "2"):
            env = dict(os.environ, PYTHONHASHSEED=salt)
            digests.append(subprocess.run([sys.executable, "-c", program], cwd=HERE, env=env, check=True,
                                          capture_output=True, text=True).stdout)
        self.assertEqual(digests[0], digests[1])
        self.assertEqual(len(digests[0].splitlines()), len(levelgen.SCENES))


if __name__ == "__main__":
    unittest.main()
