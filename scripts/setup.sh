#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
#   scripts/setup.sh          everything ./check needs
#   scripts/setup.sh --game   only what building and playing the game needs (./play)
#   scripts/setup.sh --web    what the browser build and its test need besides (./play --web)
# Idempotent: packages already present are not touched, so a warm machine pays only a dpkg query.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libepoxy-dev libbullet-dev librecast-dev libglm-dev nlohmann-json3-dev
  libfreetype-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk
  libopenal-dev libcurl4-openssl-dev libstb-dev libcli11-dev libfmt-dev libgl1-mesa-dri
)
case "${1:-}" in
  --game) ;;
  # The browser build and its test: emscripten, the source-package tools, the fonts it packs and
  # the browser the test drives (node and npm are the machine's own).
  --web) packages=(emscripten dpkg-dev cmake ninja-build pkg-config python3 fonts-noto-core fonts-noto-cjk
                   fonts-dejavu-core fonttools chromium xz-utils) ;;
  *) packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "setup: missing Debian packages ${missing[*]}; as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
