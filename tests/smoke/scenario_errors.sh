#!/usr/bin/env bash
# The scenario runner stops at a broken script with exit code 2 and says where and why: here the
# broken forms of a word that takes text from a target.
#   tests/smoke/scenario_errors.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
game="${1:-$root/build}/morvendale"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

failed=0
expect_error() {  # NAME MESSAGE-PATTERN SCRIPT-LINES...
  local name="$1" pattern="$2"
  shift 2
  printf '%s\n' "$@" > "$dir/$name.scn"
  set +e
  out="$("$game" --headless --script "$dir/$name.scn" 2>&1)"
  rc=$?
  set -e
  if [ "$rc" -ne 2 ] || ! grep -Eq "$pattern" <<<"$out"; then
    echo "scenario_errors: $name: expected exit 2 and /$pattern/, got $rc: $out"
    failed=1
  fi
}

expect_error past_the_end "past_the_end.scn:3: VariblesGlobal.CODEnumberGenerate has no character 4" \
  'scene test_doors' 'set VariblesGlobal.CODEnumberGenerate "4711"' 'tap CODE{VariblesGlobal.CODEnumberGenerate[4]}'
expect_error bad_index "bad character index" \
  'scene test_doors' 'tap CODE{VariblesGlobal.CODEnumberGenerate[x]}'
expect_error unclosed "unclosed \\{" \
  'scene test_doors' 'tap CODE{VariblesGlobal.CODEnumberGenerate'
expect_error unknown_field "VariblesGlobal has no field NoSuchField" \
  'scene test_doors' 'tap CODE{VariblesGlobal.NoSuchField}'
expect_error dt_too_small "dt_too_small.scn:1: dt takes 0.0001 or more" 'dt 0.00009'

# The smallest frame time the runner takes is taken.
printf '%s\n' 'dt 0.0001' 'frame' 'expect frametime ~= 0.0001 tol 0.0000001' > "$dir/dt_smallest.scn"
if ! out="$("$game" --headless --script "$dir/dt_smallest.scn" 2>&1)"; then
  echo "scenario_errors: dt_smallest: expected a pass, got: $out"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "scenario_errors: 6 passed"
exit "$failed"
