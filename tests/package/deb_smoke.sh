#!/usr/bin/env bash
# The Debian package in a clean Debian 12: apt installs it into a fresh minimal root (so its
# Depends must be complete), and a player account there starts it from its home folder:
# --version, --paths, and headless runs of the menu and of chapter 1 (which bakes a navmesh into
# the player's cache folder). Not part of ./check: it needs root and the network.
#   tests/package/deb_smoke.sh [DEB]      (no DEB: scripts/build-deb.sh makes one)
# The clean root (debootstrap's minbase, about 200 MB, a minute or two to make) is made once and
# kept in ${XDG_CACHE_HOME:-~/.cache}/morvendale/deb-smoke/root; each run works in a throw-away
# overlay over it, so it stays clean. apt's downloads are kept beside it for the next run.
# MV_DEB_MIRROR names another Debian mirror for debootstrap.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "deb_smoke: needs root (chroot and mounts): run it as root" >&2; exit 2; }
command -v debootstrap > /dev/null ||
  { echo "deb_smoke: needs debootstrap; as root, run: apt-get install --no-install-recommends debootstrap" >&2; exit 2; }
deb="${1:-$("$root/scripts/build-deb.sh")}"
deb="$(realpath "$deb")"

cache="${XDG_CACHE_HOME:-$HOME/.cache}/morvendale/deb-smoke"
mkdir -p "$cache/archives/partial"
if [ ! -d "$cache/root" ]; then
  echo "deb_smoke: making a clean Debian 12 root in $cache/root"
  rm -rf "$cache/root.tmp"
  debootstrap --variant=minbase bookworm "$cache/root.tmp" ${MV_DEB_MIRROR:-} > "$cache/debootstrap.log" ||
    { tail -20 "$cache/debootstrap.log"; exit 1; }
  mv "$cache/root.tmp" "$cache/root"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/upper" "$work/work" "$work/m"
cp "$deb" "$work/morvendale.deb"

# A private mount namespace: every mount below goes away with it, whatever fails.
unshare --mount --fork bash -euo pipefail -s "$cache" "$work" <<'INSIDE'
cache="$1" work="$2" m="$2/m"
mount -t overlay overlay -o "lowerdir=$cache/root,upperdir=$work/upper,workdir=$work/work" "$m"
mount -t proc proc "$m/proc"
mount --rbind /dev "$m/dev"
mount --bind "$cache/archives" "$m/var/cache/apt/archives"
cp /etc/resolv.conf "$m/etc/resolv.conf"
cp "$work/morvendale.deb" "$m/tmp/"
in_root() { chroot "$m" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -q > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
in_root apt-get install -y -q --no-install-recommends /tmp/morvendale.deb >> "$work/apt.log" 2>&1 ||
  { tail -30 "$work/apt.log"; exit 1; }
in_root useradd -m player
player() { chroot --userspec=player:player "$m" env -i HOME=/home/player PATH=/usr/bin:/bin ALSOFT_DRIVERS=null sh -c "cd && $*"; }

failed=0
fail() { echo "deb_smoke: $*"; failed=1; }
version="$(player morvendale --version)" || fail "--version exited $?"
echo "deb_smoke: $version"
paths="$(player morvendale --paths)" || fail "--paths exited $?"
expected="data     /home/player/.local/share/morvendale  (save file and settings)
cache    /home/player/.cache/morvendale/navcache  (baked navigation meshes)
content  /usr/share/morvendale"
[ "$paths" = "$expected" ] || fail "--paths printed:
$paths"
for scene in main game; do
  player morvendale --headless --scene "$scene" --frames 60 > "$work/$scene.log" 2>&1 ||
    { fail "a headless run of $scene exited $?:"; cat "$work/$scene.log"; }
done
ls "$m/home/player/.cache/morvendale/navcache/"* > /dev/null 2>&1 || fail "chapter 1 left no navmesh in the player's cache"
[ "$failed" -eq 0 ] && echo "deb_smoke: passed"
exit "$failed"
INSIDE
