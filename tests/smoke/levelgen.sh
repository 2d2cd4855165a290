#!/usr/bin/env bash
# The level generator keeps its scenes local and reproducible: a change in one room or area
# touches only that area's objects, and every process writes the same files.
#   tests/smoke/levelgen.sh [BUILD_DIR]   (the build is not needed)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! out="$(python3 "$here/../../tools/levelgen/test_levelgen.py" 2>&1)"; then
  echo "$out"
  exit 1
fi
tail -n 1 <<<"$out"
