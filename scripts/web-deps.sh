#!/usr/bin/env bash
# Builds the libraries of the browser build with emscripten, from Debian's own source packages,
# into a cache folder outside the checkout (reused on the next run):
#   scripts/web-deps.sh            prints the cache's prefix (the folder the web build is given)
#   MV_WEB_DEPS=DIR scripts/web-deps.sh   another cache folder
#
# Every library here comes from the archive's source package of the version the native build
# links, so both builds run the same library code. The sources are fetched with a private
# deb-src list made from the system's own apt sources, so the system's apt setup is left as it
# is. emscripten's "ports" are not used: they download from elsewhere.
#
# Not built here, because emscripten has them: OpenAL (-lopenal), the GL ES 3 headers and WebGL 2,
# zlib. Recast and Detour: their source package has no source in the archive; the browser build
# uses the npm package @recast-navigation/wasm (scripts/web-npm.sh) instead.
set -euo pipefail

cache="${MV_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/morvendale/web-deps}"
prefix="$cache/prefix"
src="$cache/src"
jobs="${MV_JOBS:-$(nproc)}"
mkdir -p "$prefix" "$src"

for tool in emcmake emcc dpkg-source apt-get; do
  command -v "$tool" > /dev/null || { echo "web-deps: $tool is missing (scripts/setup.sh --web)" >&2; exit 1; }
done
# emcc's JavaScript tools need Debian's node modules (acorn).
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# A deb-src line for the same archive and release as the system's own sources.
apt_dir="$cache/apt"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/src.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
# apt's download user cannot enter root's cache folder: as root, download as root.
[ "$(id -u)" -ne 0 ] || apt_opts+=(-o APT::Sandbox::User=root)
fetch_lists() {
  [ -f "$apt_dir/src.list" ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local uri suite
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    uri=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources)
    suite=$(awk '/^Suites:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources)
  else
    read -r uri suite < <(awk '$1 == "deb" { print $2, $3; exit }' /etc/apt/sources.list)
  fi
  [ -n "$uri" ] && [ -n "$suite" ] || { echo "web-deps: no Debian archive in the apt sources" >&2; exit 1; }
  printf 'deb-src %s %s main\n' "$uri" "$suite" > "$apt_dir/src.list.new"
  mv "$apt_dir/src.list.new" "$apt_dir/src.list"
  apt-get "${apt_opts[@]}" update -q > /dev/null
}

# Unpacks source package $1 into $src/$1 once; prints the folder.
source_of() {
  local name=$1 dir="$src/$1"
  if [ ! -f "$dir/.unpacked" ]; then
    fetch_lists
    rm -rf "$dir" "$src/$name.dl" && mkdir -p "$src/$name.dl"
    (cd "$src/$name.dl" && apt-get "${apt_opts[@]}" source --download-only -q "$name" > /dev/null &&
      dpkg-source --no-check -x ./*.dsc "$dir" > /dev/null)
    rm -rf "$src/$name.dl"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# Configures, builds and installs CMake project $2 (a source folder) as library $1, once.
cmake_lib() {
  local name=$1 dir=$2; shift 2
  [ -f "$prefix/.done-$name" ] && return
  echo "web-deps: building $name" >&2
  local start=$SECONDS
  emcmake cmake -S "$dir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0069=NEW "$@" > "$cache/build-$name.log" 2>&1 ||
    { echo "web-deps: $name failed to configure, see $cache/build-$name.log" >&2; exit 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >> "$cache/build-$name.log" 2>&1 &&
    cmake --install "$cache/build/$name" >> "$cache/build-$name.log" 2>&1 ||
    { echo "web-deps: $name failed to build, see $cache/build-$name.log" >&2; exit 1; }
  touch "$prefix/.done-$name"
  echo "web-deps: $name built in $((SECONDS - start)) s" >&2
}

# Header-only libraries: their headers are copied into the prefix as the packages lay them out.
headers() {
  local name=$1 dir=$2 from=$3 to=$4
  [ -f "$prefix/.done-$name" ] && return
  mkdir -p "$prefix/include/$to"
  cp -r "$dir/$from"/. "$prefix/include/$to"
  touch "$prefix/.done-$name"
}

sdl=$(source_of libsdl2)
cmake_lib sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

bullet=$(source_of bullet)
cmake_lib bullet "$bullet" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
  -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
  -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF

freetype=$(source_of freetype)
cmake_lib freetype "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

fmt=$(source_of fmtlib)
cmake_lib fmt "$fmt" -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON

json=$(source_of nlohmann-json3)
cmake_lib nlohmann_json "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON

glm=$(source_of glm)
headers glm "$glm" glm glm

cli11=$(source_of cli11)
headers cli11 "$cli11" include/CLI CLI

stb=$(source_of libstb)
[ -f "$prefix/.done-stb" ] || { mkdir -p "$prefix/include/stb" &&
  cp "$stb/stb_image.h" "$stb/stb_image_write.h" "$prefix/include/stb/" && touch "$prefix/.done-stb"; }

echo "$prefix"
