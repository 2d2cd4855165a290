#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix lays the files out the FHS way,
# and the installed program, started from another folder, finds its content from its own
# location, keeps its files in the user's folders, says clearly when its content is missing
# (never falling back to the source tree), and lists in --help the options that the man page
# and the README's table describe.
#   tests/smoke/install.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"

failed=0
fail() { echo "install: $*"; failed=1; }

for f in bin/morvendale share/morvendale/settings.json share/morvendale/scenes/main.json \
         share/applications/morvendale.desktop share/icons/hicolor/scalable/apps/morvendale.svg \
         share/icons/hicolor/{48x48,128x128,256x256}/apps/morvendale.png \
         share/man/man6/morvendale.6 share/doc/morvendale/LICENSE; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$prefix/share/applications/morvendale.desktop" || fail "the desktop entry is not valid"
fi

# A player's machine: a home of its own, no XDG variables, started from an unrelated folder.
mkdir -p "$tmp/home" "$tmp/elsewhere"
cd "$tmp/elsewhere"
game=(env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$tmp/home" ALSOFT_DRIVERS=null "$prefix/bin/morvendale")

paths="$("${game[@]}" --paths)" || fail "--paths exited $?"
expected="data     $tmp/home/.local/share/morvendale  (save file and settings)
cache    $tmp/home/.cache/morvendale/navcache  (baked navigation meshes)
content  $prefix/share/morvendale"
[ "$paths" = "$expected" ] || fail "--paths printed:
$paths
expected:
$expected"

"${game[@]}" --version | grep -Eq '^morvendale [0-9]+\.[0-9]+\.[0-9]+' || fail "--version printed no version"
"${game[@]}" --headless --scene main --frames 30 > "$tmp/run.log" 2>&1 || { fail "a headless run exited $?:"; cat "$tmp/run.log"; }

# Content moved away: a clear error, not the source tree's content; --content finds it again.
mv "$prefix/share/morvendale" "$prefix/share/moved"
set +e
out="$("${game[@]}" --headless --scene main --frames 1 2>&1)"
rc=$?
set -e
[ "$rc" -eq 3 ] && grep -q "no content found in $prefix/share/morvendale; give its folder with --content DIR" <<<"$out" ||
  fail "without its content the game exited $rc: $out"
"${game[@]}" --content "$prefix/share/moved" --headless --scene main --frames 1 > /dev/null 2>&1 ||
  fail "--content did not override the installed folder"

# Every option in --help has its line in the man page and in the README's table of options.
options=$("${game[@]}" --help | grep -oE '^  (-h,)?--[a-z-]+' | sed 's/^ *\(-h,\)\?//')
[ -n "$options" ] || fail "--help lists no options"
for opt in $options; do
  grep -qF -- "$(sed 's/-/\\-/g' <<<"$opt")" "$prefix/share/man/man6/morvendale.6" || fail "the man page lacks $opt"
  grep -qE -- "^\| \`$opt( |\`)" "$root/README.md" || fail "the README's table of options lacks $opt"
done

[ "$failed" -eq 0 ] && echo "install: passed"
exit "$failed"
