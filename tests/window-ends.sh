#!/usr/bin/env bash
# Ends the real game in a real window in the ways that the world around it may: a hangup and SIGTERM quit it as
# cleanly as its quit button does, and a display that goes away ends it at once with one line. Each case runs the game
# on a display of its own, which the case may take away.
#   tests/window-ends.sh build/release/bin
set -euo pipefail
source "$(dirname "$0")/display.sh"
bin=$1
export XDG_DATA_HOME ALSOFT_DRIVERS=null
# A checked build's leak report still counts as something said, but not the list of suppressions that it used.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
XDG_DATA_HOME=$(mktemp -d)
log=$XDG_DATA_HOME/log
server=
game=
trap 'kill $game $server 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
failed=0

# fail PROBLEM: the case failed; what the game said follows its first problem.
fail() {
    echo "window ends, $case: $1" >&2
    ((shown)) || cat "$log" >&2
    shown=1 failed=1
}

# start CASE: a display, and the game on it once its window is there.
start() {
    case=$1 shown=0
    start_display 1280x720
    server=$display_server
    # The game is started with the hangup in its default state, whatever this script was given.
    env --default-signal=HUP "$bin/mirefold" 2>"$log" &
    game=$!
    timeout 60 xdotool search --sync --all --pid $game --name '^Mirefold$' >/dev/null || fail "no window opened"
    # A moment for the menu to come in.
    sleep 2
}

# The clock in microseconds.
now() { echo "${EPOCHREALTIME//[.,]/}"; }

# ended SECONDS: waits that long at most for the game to end by itself, and sets `status` and `took`, in milliseconds.
ended() {
    local begun
    begun=$(now)
    status=
    for _ in $(seq $(($1 * 20))); do
        kill -0 $game 2>/dev/null || break
        sleep 0.05
    done
    took=$((($(now) - begun) / 1000))
    if kill -0 $game 2>/dev/null; then
        fail "still running after $1 s"
        kill -KILL $game
    fi
    status=0
    wait $game || status=$?
    game=
}

# The game quits on these as it does on its quit button: at once, with status 0 and nothing said.
for signal in TERM HUP; do
    start "SIG$signal"
    kill -$signal $game
    ended 10
    ((status == 0)) || fail "ended with status $status"
    if grep -v '^warning: ' "$log" | grep -q .; then fail "said something on the way out"; fi
    kill $server
    { wait $server; } 2>/dev/null || true
    server=
done

# Nothing can be drawn without a display, so the game ends, and says why in one line.
start "the display gone"
kill -KILL $server
{ wait $server; } 2>/dev/null || true
server=
ended 10
echo "the display gone: the game ended in $took ms"
((status != 0 && status < 128)) || fail "ended with status $status"
said=$(grep -v '^warning: ' "$log" || true)
[[ $said == 'Mirefold: the display has gone away' ]] || fail "expected one line about the display"
((took < 1000)) || fail "took $took ms to end"

exit $failed
