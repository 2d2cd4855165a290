#!/usr/bin/env bash
# The scenario runner stops at a broken script with exit code 2 and says where and why: the
# broken forms of a word that takes text from a target, and a table of mistakes that the check
# of the whole script finds before its first frame.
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

# A mistake on the last line stops the script before anything ran: the scene is never loaded
# and the `dump` on line 2 prints nothing, so the error is the whole output.
checked=0
while IFS='|' read -r name message line; do
  [ -n "$name" ] || continue
  printf '%s\n' 'scene test_doors' 'dump' 'wait 1' "$line" > "$dir/$name.scn"
  set +e
  out="$("$game" --headless --script "$dir/$name.scn" 2>&1)"
  rc=$?
  set -e
  if [ "$rc" -ne 2 ] || [ "$out" != "$dir/$name.scn:4: $message" ]; then
    echo "scenario_errors: $name: expected exit 2 and only \"$name.scn:4: $message\", got $rc: $out"
    failed=1
  fi
  checked=$((checked + 1))
done <<'TABLE'
command|unknown command jump|jump 3
arguments|usage: frame [N]|frame 1 2
frame_count|frame takes a whole number|frame clock
tap_form|usage: tap OBJECT [over UI]|tap CODE1 under BtnPlay
static_field|VariblesGlobal has no field NoSuchField|expect VariblesGlobal.NoSuchField == 1
class|unknown target NoClass.Field|expect NoClass.Field == 1
component|unknown component NoComponent|expect doorBedroom/NoComponent.Open == true
component_field|Door has no field Opened|set doorBedroom/Door.Opened true
value_target|VariblesGlobal has no field Nope|wait VariblesGlobal.Nope
condition_value|unknown property colour|until @doorBedroom.position == @CODE1.colour
property|unknown property colour|expect @doorBedroom.colour == (1, 1, 1, 1)
braced_object|unknown property colour|expect @CODE{VariblesGlobal.CODEnumberGenerate[0]}.colour == 1
distance|@CODE1.distance: expected @OBJECT.distance.OTHER|expect @CODE1.distance < 1
global_key|unknown target ads.banners|expect ads.banners == true
read_only|clock cannot be written|set clock 1
mark|no mark opened|expect since.opened > 1
kept|nothing kept as code|expect kept.code == "4711"
scene|unknown scene nowhere|scene nowhere
method|Door has no method Slam|call doorBedroom Door.Slam
method_argument|EasyAds.ShowInterstitial takes nothing|call EasyAds.ShowInterstitial 3
regex|bad regular expression|expect scene.name matches "("
number|expected a number, got "far"|walk CODE1 "far"
vector|expected a vector (X, Y, Z), got (1, 2)|put FPSController (1, 2)
TABLE

# Every file is checked before the first runs: the first file's failed check never prints.
printf '%s\n' 'expect clock == 5' > "$dir/first.scn"
printf '%s\n' 'frame' 'expect VariblesGlobal.NoSuchField == 1' > "$dir/second.scn"
set +e
out="$("$game" --headless --script "$dir/first.scn" "$dir/second.scn" 2>&1)"
rc=$?
set -e
if [ "$rc" -ne 2 ] || [ "$out" != "$dir/second.scn:2: VariblesGlobal has no field NoSuchField" ]; then
  echo "scenario_errors: second_file: expected exit 2 and only second.scn's error, got $rc: $out"
  failed=1
fi

# The smallest frame time the runner takes is taken.
printf '%s\n' 'dt 0.0001' 'frame' 'expect frametime ~= 0.0001 tol 0.0000001' > "$dir/dt_smallest.scn"
if ! out="$("$game" --headless --script "$dir/dt_smallest.scn" 2>&1)"; then
  echo "scenario_errors: dt_smallest: expected a pass, got: $out"
  failed=1
fi
# Files run in one process start afresh: the first's frame time does not reach the second.
printf '%s\n' 'dt 0.5' 'frame' > "$dir/slow.scn"
printf '%s\n' 'frame' 'expect frametime ~= 0.0166667 tol 0.000001' > "$dir/default.scn"
if ! out="$("$game" --headless --script "$dir/slow.scn" "$dir/default.scn" 2>&1)"; then
  echo "scenario_errors: fresh_state: expected a pass, got: $out"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "scenario_errors: $((checked + 8)) passed"
exit "$failed"
