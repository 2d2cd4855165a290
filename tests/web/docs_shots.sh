#!/usr/bin/env bash
# The picture of "game" from each build, side by side in the README: the desktop program under
# Xvfb and the browser build in headless Chromium, both after the same 240 frames of seed 1.
#   tests/web/docs_shots.sh      (writes docs/screenshots/game-desktop.png and game-web.png)
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$(scripts/build-web.sh)
pptr="$(dirname "$(scripts/web-deps.sh)")/npm-puppeteer-24.43.1"
[ -f "$pptr/node_modules/puppeteer-core/package.json" ] ||
  { mkdir -p "$pptr" && npm install --prefix "$pptr" --no-save --no-audit --no-fund puppeteer-core@24.43.1 > /dev/null; }
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x720x24 > /dev/null 2>&1 &
xvfb=$!
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" > /dev/null 2>&1 &
server=$!
trap 'kill $xvfb $server 2> /dev/null || true' EXIT
sleep 1
DISPLAY=$display build/morvendale --scene game --seed 1 --size 1280x720 --frames 240 \
  --screenshot docs/screenshots/game-desktop.png --data-dir "$(mktemp -d)" 2> /dev/null
node tests/web/shot.mjs "http://127.0.0.1:$port/?scene=game&seed=1&shot=240" docs/screenshots/game-web.png \
  1280x720 "$pptr/node_modules"
echo "docs/screenshots/game-desktop.png docs/screenshots/game-web.png"
