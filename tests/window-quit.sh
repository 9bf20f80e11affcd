#!/usr/bin/env bash
# Quits the real game from its settings window right after a change there: the change is kept as the same clicks keep
# it without a window, and nothing else is left in the save folder but the game's own lock. Run it under a display:
#   tests/on-display.sh 1280x720 tests/window-quit.sh build/release/bin
set -euo pipefail
source "$(dirname "$0")/display.sh"
bin=$1
export XDG_DATA_HOME ALSOFT_DRIVERS=null
work=$(mktemp -d)
XDG_DATA_HOME=$work/window
log=$work/log
game=
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "window quit: $1" >&2; cat "$log" >&2; exit 1; }

"$bin/mirefold" 2>"$log" &
game=$!
find_game_window $game || fail "no window opened"
# Where each button lies once the one before it has been clicked; the driver keeps saves of its own.
places=$(printf '%s\n' idle 'wait 2' 'where Settings' 'click Settings' 'wait 1' 'where music_volume_Left' \
    'click music_volume_Left' 'wait 1' 'where QuitGame' | "$bin/mirefold-drive" script - --size "$size" --saves "$work/driver")
mapfile -t points <<<"$places"
((${#points[@]} == 3)) || fail "the driver did not find the buttons: $places"
# The menu takes a moment to come in, and longer on a busy machine.
sleep 3
for point in "${points[@]}"; do
    read -r x y <<<"$point"
    xdotool mousemove --window "$window" "$x" "$y" sleep 0.3 click 1 sleep 1 2>/dev/null || true
done
for _ in $(seq 100); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
done
kill -0 $game 2>/dev/null && fail "the settings window's quit button did not end the game"
wait $game || fail "the game ended with status $?"
game=
if grep -q '^error:' "$log"; then fail "the game logged an error"; fi
saves=$XDG_DATA_HOME/mirefold/Saves
[[ -f $saves/UserSave.json ]] || fail "the change of the music's volume was not saved"
cmp -s "$saves/UserSave.json" "$work/driver/Saves/UserSave.json" || fail "the window kept other settings than the driver"
left=$(cd "$saves" && find . -mindepth 1 ! -name UserSave.json ! -name .lock)
[[ -z $left ]] || fail "the quit left $left behind"
