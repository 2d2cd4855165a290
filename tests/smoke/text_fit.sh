#!/usr/bin/env bash
# Text-size smoke test: every screen and panel at the largest interface text size (150 %), in the
# six languages, at 1280x720 and 2340x1080, laid out with the real font; no text leaves its box,
# no box its parent, no two texts overlap.
#   tests/smoke/text_fit.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
test="$build/tests/smoke/text_fit_test"
[ -x "$test" ] || { echo "text_fit: $test is missing (build first)"; exit 2; }
"$test" --gtest_brief=1
