#!/usr/bin/env bash
# Installs the game to a new prefix, moves that tree elsewhere and plays it from another folder with a real pointer,
# and checks the desktop entry, the icon and the licence notices. Run it under a display:
#   tests/on-display.sh 1280x720 tests/install.sh build/release
set -euo pipefail
build=$(realpath "$1")
tests=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "install test: $1" >&2; exit 1; }

cmake --install "$build" --prefix "$work/first" >/dev/null
entry=$work/first/share/applications/mirefold.desktop
icon=$work/first/share/icons/hicolor/128x128/apps/mirefold.png

[[ -f $entry ]] || fail "no desktop entry"
[[ -s $icon ]] || fail "no icon"
[[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the icon is not a PNG"
# A menu starts the entry with its own PATH, so it must name the installed game by its absolute path.
exec=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec == "$work/first/bin/mirefold" && -x $exec ]] || fail "the desktop entry starts '$exec', not the installed game"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[[ $icon_name == mirefold ]] || fail "the desktop entry names the icon '$icon_name'"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "the desktop entry is invalid"; fi
for notice in share/mirefold/NOTICE.txt share/mirefold/Font/OFL.txt; do
    [[ -s $work/first/$notice ]] || fail "no $notice"
done
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$work/first/share/mirefold/Font/OFL.txt" || fail "the font's licence is not its text"

mv "$work/first" "$work/moved"
prefix=$work/moved

# From a folder that has nothing of the game's in it.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$tests/window.sh" "$prefix/bin" "$build/bin/mirefold-drive"
