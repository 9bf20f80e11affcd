#!/usr/bin/env bash
# Under a limit on memory (ulimit -v) too low for the game, it says that memory ran out, in one line, and ends with a
# failing status, without a crash and without a word of blame for a picture or a font. Run it under a display, where
# the window would open:
#   xvfb-run -a -s '-screen 0 1280x720x24' tests/memory-limit.sh build/release/bin
set -euo pipefail
bin=$1
export XDG_DATA_HOME ALSOFT_DRIVERS=null
XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
failed=0
for gibibytes in 1 1.25 1.5 1.75 2; do
    status=0
    (
        ulimit -v "$(awk "BEGIN { print int($gibibytes * 1024 * 1024) }")"
        # With no program on the path to show the message in a window, where it would wait for the player.
        exec timeout 60 env PATH="$XDG_DATA_HOME/nothing" "$bin/mirefold"
    ) 2>"$XDG_DATA_HOME/log" || status=$?
    said=$(grep -v '^warning: ' "$XDG_DATA_HOME/log" || true)
    if ((status == 0 || status >= 124)) || [[ $said != 'Mirefold: 内存不足'* || $(wc -l <<<"$said") -ne 1 ]]; then
        echo "memory limit of $gibibytes GiB: ended with status $status, saying:" >&2
        cat "$XDG_DATA_HOME/log" >&2
        failed=1
    fi
done
exit $failed
