#!/usr/bin/env bash
# Frames per second of "game" in the browser build in Chromium (headless, WebGL 2 on SwiftShader,
# no GPU) at 1280x720 and at a phone's 844x390, beside the desktop build under Xvfb (Mesa's
# software renderer) on the same machine in the same run; and the download size of the site.
#   bench/run_web_fps.sh [SECONDS]
# Both sides keep to a 60 Hz display (the browser's frames, the desktop's frame cap), so 60 is
# the ceiling of either figure. Prints figures; fails only when something cannot run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
site=$(scripts/build-web.sh)
cache="$(dirname "$(scripts/web-deps.sh)")"
pptr="$cache/npm-puppeteer-24.43.1"
if [ ! -f "$pptr/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$pptr"
  npm install --prefix "$pptr" --no-save --no-audit --no-fund puppeteer-core@24.43.1 > /dev/null
fi
chromium=$(command -v chromium)

echo "download: $(du -cb "$site"/*.{js,wasm,data} "$site"/recast/*.js | tail -1 | cut -f1 | awk '{printf "%.1f MB", $1 / 1048576}') as files, $(for f in "$site"/*.{js,wasm,data} "$site"/recast/*.js; do gzip -9c "$f" | wc -c; done | awk '{s += $1} END {printf "%.1f MB", s / 1048576}') gzip-compressed"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" > /dev/null 2>&1 &
server=$!
xvfb=
trap 'kill $server ${xvfb:-} 2> /dev/null || true' EXIT
sleep 0.5
for size in 1280x720 844x390; do
  node bench/web_fps.mjs "http://127.0.0.1:$port/?scene=game&seed=1" "$chromium" "$pptr/node_modules" "$size" "$seconds"
done

# The desktop build, same scene and sizes, under a private Xvfb display.
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1920x1080x24 > /dev/null 2>&1 &
xvfb=$!
sleep 1
frames=$((seconds * 60))
for size in 1280x720 844x390; do
  line=$(DISPLAY=$display build/morvendale --scene game --seed 1 --size "$size" --frames "$frames" --stats \
           --data-dir "$(mktemp -d)" 2> /dev/null | grep '^frames' || true)
  echo "desktop (Xvfb, Mesa llvmpipe) $size: $line"
done
