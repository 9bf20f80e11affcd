#!/usr/bin/env bash
# Runs a command on a virtual display of its own, of the size given, which goes when the command ends.
#   tests/on-display.sh 1280x720 COMMAND [ARG ...]
set -euo pipefail
source "$(dirname "$0")/display.sh"
size=$1
shift
display_server=
trap 'if [[ -n $display_server ]]; then kill $display_server 2>/dev/null || true; wait $display_server 2>/dev/null || true; fi' EXIT
start_display "$size"
status=0
"$@" || status=$?
exit $status
