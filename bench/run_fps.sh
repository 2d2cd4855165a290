#!/usr/bin/env bash
# Frames per second of the game's scenes against the clear-and-swap ceiling, in one X server, on
# Mesa's software renderer at 1280x720: with two render threads and with the driver's default.
# Each figure is the median of RUNS runs; the ratio is the scene's fps over the ceiling's. Then
# the heap allocations per frame of "game", and with MEMORY=1 the peak memory over 1,000 and
# 10,000 frames of the main menu on the X11 and the offscreen video drivers.
#   bench/run_fps.sh [BUILD_DIR] [FRAMES] [RUNS]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
frames="${2:-400}"
runs="${3:-3}"
cd "$(dirname "$0")/.."
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe ALSOFT_DRIVERS=null

inner() {
  set -euo pipefail
  median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
  fps_of() { sed -n 's/.*fps \([0-9.]*\),.*/\1/p'; }
  for threads in 2 default; do
    if [ "$threads" = default ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS=$threads; fi
    ceiling=$(for _ in $(seq "$runs"); do "$build/bench/clear_swap" 4 | fps_of; done | median)
    echo "threads $threads: clear-and-swap ceiling $ceiling fps"
    for scene in game game2 main showcase; do
      fps=$(for _ in $(seq "$runs"); do
        "$build/morvendale" --scene "$scene" --seed 1 --frames "$frames" --no-vsync --stats | fps_of
      done | median)
      awk -v s="$scene" -v f="$fps" -v c="$ceiling" 'BEGIN {printf "  %-9s %6.1f fps, %.2f of the ceiling\n", s, f, f / c}'
    done
  done
  unset LP_NUM_THREADS
  "$build/bench/frame_allocations" game 300
  if [ "${MEMORY:-0}" = 1 ]; then
    for driver in x11 offscreen; do
      for n in 1000 10000; do
        rss=$(SDL_VIDEODRIVER=$driver /usr/bin/time -f %M "$build/morvendale" --scene main --frames "$n" \
              --no-vsync 2>&1 >/dev/null | tail -1)
        echo "main menu, $driver driver, $n frames: peak memory $((rss / 1024)) MB"
      done
    done
  fi
}
# The measuring runs inside one X server: the script starts itself again under xvfb-run.
if [ "${MV_FPS_INSIDE:-0}" = 1 ]; then
  inner
else
  MV_FPS_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$build" "$frames" "$runs"
fi
