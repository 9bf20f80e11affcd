#!/usr/bin/env bash
# Under a limit on memory (ulimit -v) too low for the game, it says that memory ran out, in one line, and ends with a
# failing status, without a crash and without a word of blame for a picture or a font. Under a limit that leaves it
# what a start takes, it opens its window and plays on until it is told to end. Run it under a display, where the
# window would open:
#   tests/on-display.sh 1280x720 tests/memory-limit.sh build/release/bin
set -euo pipefail
bin=$1
export XDG_DATA_HOME ALSOFT_DRIVERS=null
XDG_DATA_HOME=$(mktemp -d)
log=$XDG_DATA_HOME/log
game=
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
kibibytes() { awk "BEGIN { print int($1 * 1024 * 1024) }"; }
failed=0

for gibibytes in 0.25 0.5 0.75; do
    status=0
    (
        ulimit -v "$(kibibytes $gibibytes)"
        # With no program on the path to show the message in a window, where it would wait for the player.
        exec timeout 60 env PATH="$XDG_DATA_HOME/nothing" "$bin/mirefold"
    ) 2>"$log" || status=$?
    said=$(grep -v '^warning: ' "$log" || true)
    if ((status == 0 || status >= 124)) || [[ $said != 'Mirefold: 内存不足'* || $(wc -l <<<"$said") -ne 1 ]]; then
        echo "memory limit of $gibibytes GiB: ended with status $status, saying:" >&2
        cat "$log" >&2
        failed=1
    fi
done

# Each above what a start takes on up to 48 processors.
for gibibytes in 1.5 2 3; do
    (
        ulimit -v "$(kibibytes $gibibytes)"
        exec env PATH="$XDG_DATA_HOME/nothing" "$bin/mirefold"
    ) 2>"$log" &
    game=$!
    status=0
    timeout 60 xdotool search --sync --all --pid $game --name '^Mirefold$' >/dev/null || echo "memory limit of $gibibytes GiB: no window opened" >&2
    # The menu's first frames, under the limit too.
    sleep 2
    kill -TERM $game 2>/dev/null || true
    wait $game || status=$?
    game=
    if ((status != 0)) || grep -q '^error:' "$log"; then
        echo "memory limit of $gibibytes GiB: ended with status $status, saying:" >&2
        cat "$log" >&2
        failed=1
    fi
done
exit $failed
