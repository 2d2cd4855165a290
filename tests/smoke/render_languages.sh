#!/usr/bin/env bash
# Render smoke test: under Xvfb, renders the showcase in each of the six languages to PNG and
# checks that every picture is lit (not blank) and that the text areas differ between languages.
#   tests/smoke/render_languages.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
out="${2:-$build/smoke}"
mkdir -p "$out"
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}" ALSOFT_DRIVERS=null
shot="$build/tests/smoke/render_shot"
[ -x "$shot" ] || { echo "render_languages: $shot is missing (build first)"; exit 2; }

# The showcase's present icon checks that the device is online; point that check at a closed
# port of this machine so the test never goes out to the network (the icon then removes itself).
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/morvendale"
echo '{"reachabilityUrl": "http://127.0.0.1:9/"}' > "$data/morvendale/settings.json"
export XDG_DATA_HOME="$data"

failed=0
for lang in English Russian German Spanish Turkish Japanese; do
  if ! xvfb-run -a -s "-screen 0 1280x720x24" "$shot" "$root/content" showcase "$lang" 30 "$out/showcase_$lang.png" \
      >"$out/showcase_$lang.log" 2>&1; then
    echo "render_languages: $lang: the run failed:"
    cat "$out/showcase_$lang.log"
    failed=1
  fi
done
[ "$failed" -eq 0 ] || { echo "0 passed, 1 failed"; exit 1; }
python3 "$here/check_pictures.py" "$out"
