#!/usr/bin/env bash
# The content validator finds nothing wrong in any scene: every object, tag, resource and scene a
# behaviour needs is there, whether or not the scene has a level start.
#   tests/smoke/validate.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
game="${1:-$root/build}/morvendale"
if ! out="$("$game" --validate 2>&1)"; then
  echo "validate: problems found:"
  echo "$out"
  exit 1
fi
tail -1 <<<"$out"
