#!/usr/bin/env bash
# Builds a Debian package of the installed game (a release build under /usr, stripped) and
# prints its path: build-deb/morvendale_VERSION_ARCH.deb. Its dependencies are those of the
# Debian libraries the program links (dpkg-shlibdeps), the fonts it draws its texts with, and
# the GL library its loader opens at run time.
#   scripts/build-deb.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --game
build="${1:-build-deb}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DMV_TESTS=OFF -DMV_BENCH=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target morvendale > "$build/build.log" || { cat "$build/build.log"; exit 1; }

stage="$build/stage"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --strip > /dev/null
# Debian's layout: the licence as the package's copyright file, man pages compressed.
doc="$stage/usr/share/doc/morvendale"
mv "$doc/LICENSE" "$doc/copyright"
gzip -9n "$stage"/usr/share/man/man6/morvendale.6

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
# dpkg-shlibdeps reads the package's name from a control file in the folder it runs in.
shlibs="$(mktemp -d)"
trap 'rm -rf "$shlibs"' EXIT
mkdir "$shlibs/debian"
printf 'Source: morvendale\n\nPackage: morvendale\nArchitecture: any\n' > "$shlibs/debian/control"
libs=$(cd "$shlibs" && dpkg-shlibdeps -O -e"$OLDPWD/$stage/usr/bin/morvendale" 2> /dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$libs" ] || { echo "build-deb: dpkg-shlibdeps found no dependencies"; exit 1; }

mkdir -p "$stage/DEBIAN"
cat > "$stage/DEBIAN/control" <<CONTROL
Package: morvendale
Version: $version
Architecture: $arch
Maintainer: The Morvendale developers <morvendale@morvendale.example>
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $libs, libgl1, fonts-noto-core, fonts-noto-cjk
Recommends: libgl1-mesa-dri
Section: games
Priority: optional
Description: first-person escape game on a farm at night
 You wake up on a remote farm at night, held by a granny, a grandpa and their
 dog. Pick up tools and keys, crack the door code, break boxes and walls, repair
 a floor and a ladder, hide in cabinets, stun your pursuers and get away: by car
 in chapter 1, by boat or over a bridge in chapter 2.
CONTROL
deb="$build/morvendale_${version}_${arch}.deb"
dpkg-deb --root-owner-group --build "$stage" "$deb" > /dev/null
echo "$deb"
