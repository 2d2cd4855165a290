#!/usr/bin/env bash
# Runs every scenario script, several game processes at once (one per core), then prints each
# file's failures in file order and one closing line "N passed, M failed" over all files.
# Exits 0 when nothing failed, 1 when a check failed, 2 on a script error.
# A script with a line "# seeds: 1 2 3" runs once per seed (--seed N), its output marked
# "[seed N]"; the others run once with the default seed.
set -uo pipefail
game=${1:?usage: run-scenarios.sh GAME [SCRIPT...]}
shift
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=(tests/scenarios/*.scn)

# One run per (script, seed); seed "" is the default.
runs=(); seeds=()
for s in "${scripts[@]}"; do
  list=$(sed -n 's/^# seeds:[[:space:]]*//p' "$s" | head -n 1)
  for seed in ${list:-""}; do runs+=("$s"); seeds+=("$seed"); done
  [ -n "$list" ] || { runs+=("$s"); seeds+=(""); }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
jobs_max=$(nproc)
for i in "${!runs[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
  (
    if [ -n "${seeds[$i]}" ]; then
      "$game" --headless --seed "${seeds[$i]}" --script "${runs[$i]}" 2>&1 | sed "/ passed, [0-9]* failed$/!s/^/[seed ${seeds[$i]}] /" > "$out/$i.log"
      echo "${PIPESTATUS[0]}" > "$out/$i.rc"
    else
      "$game" --headless --script "${runs[$i]}" > "$out/$i.log" 2>&1; echo $? > "$out/$i.rc"
    fi
  ) &
done
wait

passed=0; failed=0; code=0
for i in "${!runs[@]}"; do
  rc=$(cat "$out/$i.rc" 2>/dev/null || echo 2)
  last=$(tail -n 1 "$out/$i.log")
  if [[ $last =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    passed=$((passed + BASH_REMATCH[1])); failed=$((failed + BASH_REMATCH[2]))
    head -n -1 "$out/$i.log"
  else
    cat "$out/$i.log"
  fi
  if [ "$rc" -ge 2 ]; then code=2; elif [ "$rc" -eq 1 ] && [ "$code" -eq 0 ]; then code=1; fi
done
echo "$passed passed, $failed failed"
exit "$code"
