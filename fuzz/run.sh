#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for SECONDS (default 60), one after
# another or, with -j, side by side. Every harness starts from a seed corpus of the project's
# own files (scenes and prefabs, the sample saves in fuzz/corpus/save, the scenario scripts);
# what it learns is kept in build-fuzz/corpus/NAME for the next run, and a crash input lands in
# build-fuzz/crashes/NAME/ (turn it into a unit test case). Each run's last lines (executions,
# coverage, corpus size) are printed, and the script fails when a harness found a crash.
# Usage: fuzz/run.sh [-j] [SECONDS [HARNESS ...]]        harnesses: content save script
set -euo pipefail
cd "$(dirname "$0")/.."

parallel=0
[ "${1:-}" = "-j" ] && { parallel=1; shift; }
seconds=${1:-60}
[ $# -gt 0 ] && shift
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(content save script)

# clang and its libFuzzer runtime, beside what the build needs anyway.
scripts/setup.sh
need=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}"
fi

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV_FUZZ=ON -DMV_TESTS=OFF -DMV_BENCH=OFF -DMV_GAME=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target $(printf 'fuzz_%s ' "${harnesses[@]}")

seeds() {
  case "$1" in
    content) find content/scenes content/resources -name '*.json' ;;
    save) find fuzz/corpus/save -type f ;;
    script) find tests/scenarios -name '*.scn' ;;
  esac
}

run() {
  local name=$1 corpus=$build/corpus/$1 crashes=$build/crashes/$1 seed=$build/seed/$1
  mkdir -p "$corpus" "$crashes" "$seed"
  seeds "$name" | while read -r f; do cp "$f" "$seed/"; done
  # Scenes are large: inputs up to 1 MB, mutated a little at a time.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=1048576 -timeout=20 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$seed" \
    > "$build/fuzz_$name.log" 2>&1
}

status=0
pids=()
for h in "${harnesses[@]}"; do
  if [ $parallel -eq 1 ]; then run "$h" & pids+=($!); else run "$h" || status=1; fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
for h in "${harnesses[@]}"; do
  echo "== fuzz_$h ($seconds s)"
  grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' "$build/fuzz_$h.log" || tail -n 5 "$build/fuzz_$h.log"
  echo "corpus: $(ls "$build/corpus/$h" | wc -l) inputs; crashes: $(ls "$build/crashes/$h" | wc -l)"
done
exit $status
