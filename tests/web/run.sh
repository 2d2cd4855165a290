#!/usr/bin/env bash
# The browser version's test (not part of ./check: its first build takes minutes):
#   tests/web/run.sh
# builds the site (scripts/build-web.sh), plays scenario scripts against the WebAssembly build
# under node, then plays it in Debian's Chromium, headless, as a phone with touch
# (tests/web/browser.mjs). Without Chromium the browser part is skipped, and says so.
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
site=$(scripts/build-web.sh)
out=build-web/test
mkdir -p "$out"
status=0

# The game's rules in the browser build: the chapter-1 playthrough in Classic mode (the
# pursuers' paths through the npm Detour), the damaged save, the menus.
for scn in chapter1_classic:5 save_damaged:1 menu_flow:1; do
  name=${scn%%:*} seed=${scn##*:}
  if node --no-experimental-fetch tests/web/scenarios.mjs "$site" "tests/scenarios/$name.scn" --seed "$seed" \
      > "$out/$name.log" 2>&1; then
    echo "web: $name.scn: $(tail -1 "$out/$name.log")"
  else
    echo "web: $name.scn FAILED: $(tail -5 "$out/$name.log")"; status=1
  fi
done

chromium=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$chromium" ]; then
  echo "web: SKIPPED the browser test: Chromium is missing (scripts/setup.sh --web installs it)"
  exit $status
fi
# puppeteer-core drives the system's Chromium; it downloads no browser of its own.
cache="$(dirname "$(scripts/web-deps.sh)")"
pptr="$cache/npm-puppeteer-24.43.1"
if [ ! -f "$pptr/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$pptr"
  npm install --prefix "$pptr" --no-save --no-audit --no-fund puppeteer-core@24.43.1 > /dev/null
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" > "$out/http.log" 2>&1 &
server=$!
trap 'kill $server 2> /dev/null || true' EXIT
for _ in $(seq 50); do python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2> /dev/null && break; sleep 0.1; done
# Its lines are kept in build-web/test/browser.log as well, to look at after a failure.
node tests/web/browser.mjs "http://127.0.0.1:$port/?seed=1" "$chromium" "$out" "$pptr/node_modules" 2>&1 |
  tee "$out/browser.log" || true
grep -q '^FAIL' "$out/browser.log" && status=1
grep -q '^ok   without WebGL 2' "$out/browser.log" || status=1
exit $status
