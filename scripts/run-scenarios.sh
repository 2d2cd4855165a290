#!/usr/bin/env bash
# Runs every scenario script, several game processes at once (one per core), then prints each
# file's failures in file order and one closing line "N passed, M failed" over all files.
# Exits 0 when nothing failed, 1 when a check failed, 2 on a script error.
set -uo pipefail
game=${1:?usage: run-scenarios.sh GAME [SCRIPT...]}
shift
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=(tests/scenarios/*.scn)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
jobs_max=$(nproc)
for i in "${!scripts[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n; done
  ( "$game" --headless --script "${scripts[$i]}" > "$out/$i.log" 2>&1; echo $? > "$out/$i.rc" ) &
done
wait

passed=0; failed=0; code=0
for i in "${!scripts[@]}"; do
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
