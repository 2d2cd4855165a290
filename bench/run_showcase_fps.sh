#!/usr/bin/env bash
# Frames per second of the showcase at 1280x720 under Xvfb with Mesa's llvmpipe on two threads,
# with the 3D view at full, three-quarter and half resolution.
#   bench/run_showcase_fps.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
build="${1:-build}"
frames="${2:-600}"
export LP_NUM_THREADS=2 LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe ALSOFT_DRIVERS=null
for scale in 1 0.75 0.5; do
  xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/showcase_fps" "$frames" "$scale"
done
