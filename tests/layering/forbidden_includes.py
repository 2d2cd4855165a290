#!/usr/bin/env python3
"""Includes that run against the layers must not build; includes the layers allow must.

Compiles a one-line source with the flags of a real file of a module (from the build's
compile_commands.json), so it sees exactly the include roots that module's target gets.
A forbidden include must fail because the header is not found, and every header named here
exists in src/, so the check cannot pass by a typo or a broken compiler line.
  tests/layering/forbidden_includes.py [BUILD_DIR]
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))

# (module folder under src/, header it includes, whether that builds)
CASES = [
    ("engine/core", "engine/core/Log.h", True),
    ("engine/core", "engine/content/Content.h", False),       # core stands on nothing
    ("engine/physics", "engine/render/Renderer.h", False),    # physics knows nothing of render
    ("engine/render", "engine/ui/Graphics.h", True),          # declared: render uses ui
    ("engine/ui", "game/state/VariblesGlobal.h", False),      # the engine never sees the game
    ("engine/nav", "app/bootstrap/Engine.h", False),          # nor the app
    ("game/state", "game/world/Door.h", False),               # a game floor above
    ("game/adversaries", "game/world/Door.h", False),
    ("game/world", "game/adversaries/HumanMa.h", True),       # a game floor below
    ("game/endings", "app/bootstrap/Engine.h", False),        # the game never sees the app
    ("app/bootstrap", "game/endings/ActionCar.h", True),      # the app stands on the game
]


def module_command(entries, folder):
    prefix = os.path.join(ROOT, "src", folder) + os.sep
    for e in entries:
        if os.path.abspath(os.path.join(e["directory"], e["file"])).startswith(prefix):
            return e
    sys.exit(f"layers: no compiled file of src/{folder} in {BUILD}/compile_commands.json")


def syntax_only(entry, source):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    out, skip = [args[0]], False
    for a in args[1:]:
        if skip:
            skip = False
        elif a in ("-o", "-c", "-MT", "-MF", "-MQ"):
            skip = True
        elif a not in ("-MD", "-MMD"):
            out.append(a)
    return out + ["-fsyntax-only", "-x", "c++", source]


def run(case, entries, tmp):
    folder, header, allowed = case
    if not os.path.isfile(os.path.join(ROOT, "src", header)):
        return f"src/{header} does not exist"
    source = os.path.join(tmp, f"{folder.replace('/', '_')}__{header.replace('/', '_')}.cpp")
    with open(source, "w") as f:
        f.write(f'#include "{header}"\n')
    entry = module_command(entries, folder)
    r = subprocess.run(syntax_only(entry, source), cwd=entry["directory"], capture_output=True, text=True)
    if allowed and r.returncode != 0:
        return f"src/{folder} may include {header} but it does not build:\n{r.stderr[:2000]}"
    if not allowed:
        if r.returncode == 0:
            return f"src/{folder} includes {header} against the layers, and it builds"
        if "No such file" not in r.stderr or header not in r.stderr:
            return f"src/{folder} including {header} failed for another reason:\n{r.stderr[:2000]}"
    return None


def main():
    with open(os.path.join(BUILD, "compile_commands.json")) as f:
        entries = json.load(f)
    with tempfile.TemporaryDirectory() as tmp:
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            problems = [p for p in pool.map(lambda c: run(c, entries, tmp), CASES) if p]
    for p in problems:
        print("layers:", p)
    print(f"layers: {len(CASES) - len(problems)} of {len(CASES)} include cases as the layers say")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
