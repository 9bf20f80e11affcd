#!/usr/bin/env bash
# A window sized from outside larger than any display holds, as with no window manager to keep it to its largest size,
# never grows past it, not even for a frame: the driver would make its buffers that large, and past 32704 a side it
# cannot draw at all. One line is said however often it happens; the game draws on, and quits cleanly after.
# Run it under a display:
#   tests/on-display.sh 1280x720 tests/window-too-large.sh build/release/bin
set -euo pipefail
bin=$1
export XDG_DATA_HOME ALSOFT_DRIVERS=null
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
XDG_DATA_HOME=$(mktemp -d)
log=$XDG_DATA_HOME/log
game=
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
fail() { echo "window too large: $1" >&2; cat "$log" >&2; exit 1; }

"$bin/mirefold" 2>"$log" &
game=$!
window=$(timeout 60 xdotool search --sync --all --pid $game --name '^Mirefold$') || fail "no window opened"
sleep 2
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# The largest a side may be, and a size that the renderer cannot draw at all.
for side in 32767 16384; do
    # Even while the game is held still, as in a long frame, so that it cannot shrink the window back in time.
    kill -STOP $game
    xdotool windowsize "$window" $side $side
    eval "$(xdotool getwindowgeometry --shell "$window")"
    kill -CONT $game
    ((WIDTH <= screen_width && HEIGHT <= screen_height)) || fail "the window was made ${WIDTH}x$HEIGHT"
    # The game carries out a size of its own a frame or two later, and longer on a busy machine or in a checked build.
    for _ in $(seq 40); do
        sleep 0.25
        kill -0 $game 2>/dev/null || fail "the game ended at $side a side"
        eval "$(xdotool getwindowgeometry --shell "$window")"
        ((WIDTH <= screen_width && HEIGHT <= screen_height)) && break
    done
    ((WIDTH <= screen_width && HEIGHT <= screen_height)) || fail "the window stayed ${WIDTH}x$HEIGHT"
done
(($(grep -c 'larger than the game draws at' "$log") == 1)) || fail "the cap was not told of in one line"
kill -TERM $game
status=0
wait $game || status=$?
game=
((status == 0)) || fail "ended with status $status"
if grep -q '^error:' "$log"; then fail "the game logged an error"; fi
