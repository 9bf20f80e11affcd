#!/usr/bin/env bash
# Runs a command on a virtual display of its own, of the size given. The server picks a free number itself: a number
# chosen first and taken after, as by looking for a free one, can be taken twice by tests started side by side, which
# then see each other's windows. Nor does the server start afresh whenever its last client leaves, as it would between
# two short-lived clients, where a third connecting in that moment is turned away.
#   tests/on-display.sh 1280x720 COMMAND [ARG ...]
set -euo pipefail
size=$1
shift
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -f "$number"' EXIT
for _ in $(seq 600); do
    [[ -s $number ]] && break
    kill -0 $server 2>/dev/null || break
    sleep 0.1
done
[[ -s $number ]] || { echo "on-display: the display server did not start" >&2; exit 1; }
export DISPLAY=:$(<"$number")
# Taken once a client is answered, so that the first thing the command opens finds the display there.
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "on-display: $DISPLAY answers no client" >&2; exit 1; }
status=0
"$@" || status=$?
exit $status
