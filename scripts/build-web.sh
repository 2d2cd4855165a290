#!/usr/bin/env bash
# Builds the browser version of the game into build-web/site/, a folder any web server can serve:
#   scripts/build-web.sh            (./play --web builds with it and serves the folder)
#
# 1. the libraries, built once from Debian's source packages into a cache (scripts/web-deps.sh);
# 2. the navigation module, the npm package @recast-navigation/wasm, installed once into the
#    same cache;
# 3. the navmeshes of every scene, baked by the desktop program (build/), because the browser
#    build carries Detour's queries but no Recast to bake with;
# 4. the game with emscripten (cmake/WebToolchain.cmake), the content packed beside it, and the
#    page, its service worker and manifest from web/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Build chatter goes to standard error; standard output carries only the site's folder.
exec 3>&1 1>&2
jobs="${MV_JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

scripts/setup.sh --game
scripts/setup.sh --web
deps=$(scripts/web-deps.sh)
cache=$(dirname "$deps")

# The navigation module, at the version the page's code was written against.
recast_version=0.44.0
npm_dir="$cache/npm-recast-$recast_version"
if [ ! -f "$npm_dir/node_modules/@recast-navigation/wasm/package.json" ]; then
  echo "build-web: installing @recast-navigation/wasm $recast_version from npm" >&2
  mkdir -p "$npm_dir"
  npm install --prefix "$npm_dir" --no-save --no-audit --no-fund --ignore-scripts \
    "@recast-navigation/wasm@$recast_version" > /dev/null
fi
recast="$npm_dir/node_modules/@recast-navigation/wasm"

# The desktop program bakes the navmeshes (build/ as ./play and ./check make it).
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV_TESTS=OFF -DMV_BENCH=OFF > /dev/null
fi
cmake --build build -j "$jobs" --target morvendale
pack="build-web/pack"
rm -rf "$pack" && mkdir -p "$pack/navcache" "$pack/fonts"
bake_data=$(mktemp -d)
trap 'rm -rf "$bake_data"' EXIT
for scene in content/scenes/*.json; do
  name=$(basename "$scene" .json)
  case "$name" in test_*) continue ;; esac
  build/morvendale --headless --scene "$name" --frames 1 --log --data-dir "$bake_data" 2>&1 |
    sed -n 's/^nav: navmesh \([0-9a-f]\{16\}\) .*/\1/p' |
    while read -r hash; do cp "build/navcache/$hash.navmesh" "$pack/navcache/"; done
done
echo "build-web: $(ls "$pack/navcache" | wc -l) navmeshes baked" >&2

# The fonts a desktop's fontconfig picks for the game, packed at the paths the game asks for.
for f in /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf \
         /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
  [ -f "$f" ] || { echo "build-web: $f is missing (fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core)" >&2; exit 1; }
done
cp /usr/share/fonts/truetype/noto/NotoSans-{Regular,Bold}.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$pack/fonts/"
# The Japanese face is most of a download: only the characters the content's texts use, with
# printable ASCII, are kept (the collection's first face, Noto Sans CJK JP).
python3 - "$pack/chars.txt" <<'PY'
import glob, json, sys
chars = {chr(c) for c in range(0x20, 0x7f)}
def walk(o):
    if isinstance(o, str):
        chars.update(o)
    elif isinstance(o, dict):
        for k, v in o.items():
            walk(k)
            walk(v)
    elif isinstance(o, list):
        for v in o:
            walk(v)
for f in glob.glob("content/**/*.json", recursive=True):
    with open(f, encoding="utf-8") as file:
        walk(json.load(file))
with open(sys.argv[1], "w", encoding="utf-8") as out:
    out.write("".join(sorted(chars)))
PY
pyftsubset /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc --font-number=0 --layout-features='*' \
  --text-file="$pack/chars.txt" --output-file="$pack/fonts/NotoSansCJK-JP-subset.otf"

if [ ! -f build-web/CMakeCache.txt ]; then
  cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/WebToolchain.cmake" -DMV_WEB_DEPS="$deps" > /dev/null
fi
cmake --build build-web -j "$jobs" --target morvendale

site=build-web/site
rm -rf "$site" && mkdir -p "$site/recast" "$site/icons"
# The content, the navmeshes under the cache folder the game reads them from, and the fonts.
python3 /usr/share/emscripten/tools/file_packager.py "$site/morvendale.data" \
  --preload "content@/content" "$pack/navcache@/home/web_user/.cache/morvendale/navcache" "$pack/fonts@/fonts" \
  --js-output="$site/morvendale-data.js" 2>&1 | grep -v 'FORCE_FILESYSTEM' >&2 || true
cp build-web/morvendale.js build-web/morvendale.wasm "$site/"
cp "$recast/dist/recast-navigation.wasm-compat.js" "$recast/LICENSE" "$site/recast/"
cp packaging/icons/morvendale-*.png "$site/icons/"
cp web/index.html web/boot.js web/manifest.webmanifest "$site/"
# The service worker caches this build by a name made from its files, so a new build replaces it.
build_id=$(cat "$site"/morvendale.{js,wasm,data} "$site"/morvendale-data.js web/*.* | sha256sum | cut -c1-16)
sed "s/@BUILD@/$build_id/" web/sw.js > "$site/sw.js"
echo "build-web: $site ($(du -sh "$site" | cut -f1), $(cat "$site"/* "$site"/*/* 2>/dev/null | gzip -6 | wc -c | awk '{printf "%.1f MB", $1 / 1048576}') compressed)" >&2
echo "$site" >&3
