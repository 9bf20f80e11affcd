#!/usr/bin/env bash
# Starts the real game in a real window, and uses its menu with a real pointer. Run it under a display:
#   tests/on-display.sh 1280x720 tests/window.sh [--full-screen] build/release/bin [DRIVER]
# The driver, which finds the button, is the one beside the game unless named. With --full-screen the settings ask for
# full screen, which a display without a window manager never grants: the game must still show and answer the window
# that it has.
set -euo pipefail
source "$(dirname "$0")/display.sh"
full_screen=false
if [[ ${1-} == --full-screen ]]; then full_screen=true; shift; fi
bin=$1
drive=${2:-$bin/mirefold-drive}
export XDG_DATA_HOME ALSOFT_DRIVERS=null
XDG_DATA_HOME=$(mktemp -d)
if $full_screen; then
    mkdir -p "$XDG_DATA_HOME/mirefold/Saves"
    echo '{"intSettings": [{"key": "display_mode", "value": 1}]}' >"$XDG_DATA_HOME/mirefold/Saves/UserSave.json"
fi
log=$XDG_DATA_HOME/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() { echo "window test: $1" >&2; cat "$log" >&2; exit 1; }

if env -u DISPLAY -u WAYLAND_DISPLAY "$bin/mirefold" 2>"$log"; then fail "the game ran without a display"; fi
grep -q '^Mirefold: ' "$log" || fail "no message for a missing display"

"$bin/mirefold" 2>"$log" &
game=$!
# The window's size follows the screen's, so ask where the button lies at that size, once it has settled.
find_game_window $game || fail "no window opened"
aimed=
# The menu takes a moment to come in, and longer on a busy machine; a slow start may also size the window after it
# seemed settled, and then the button is looked for again.
for _ in $(seq 60); do
    kill -0 $game 2>/dev/null || break
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [[ $aimed != "${WIDTH}x$HEIGHT" ]]; then
        aimed=${WIDTH}x$HEIGHT
        read -r x y < <(printf 'idle\nwait 2\nwhere Quit\n' | "$drive" script - --size "$aimed")
    fi
    xdotool mousemove --window "$window" "$x" "$y" sleep 0.5 click 1 sleep 0.5 2>/dev/null || true
done
if kill -0 $game 2>/dev/null; then
    fail "clicking the quit button at $x,$y of a ${WIDTH}x$HEIGHT window did not end the game"
fi
wait $game || fail "the game ended with status $?"
if grep -q '^error:' "$log"; then fail "the game logged an error"; fi
