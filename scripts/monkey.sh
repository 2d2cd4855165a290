#!/usr/bin/env bash
# Random play over every scene, for robustness runs under the sanitizers: for each scene in
# content/scenes and each seed, a headless run starts in that scene and lets the scenario
# runner's `monkey` play for SECONDS of game time (fingers, taps, button clicks, joystick, look),
# wandering into whatever scenes the clicks lead to. Runs several at once (run-scenarios.sh).
# Usage: scripts/monkey.sh GAME [SECONDS [SEED ...]]     (default 8 s, seeds 1 and 2)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:?usage: monkey.sh GAME [SECONDS [SEED ...]]}
seconds=${2:-8}
shift $(( $# < 2 ? $# : 2 ))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2)

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for scene in content/scenes/*.json; do
  name=$(basename "$scene" .json)
  printf '# seeds: %s\nscene %s\nmonkey %s\n' "${seeds[*]}" "$name" "$seconds" > "$dir/monkey_$name.scn"
done
scripts/run-scenarios.sh "$game" "$dir"/*.scn
