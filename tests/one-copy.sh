#!/usr/bin/env bash
# One game to a save folder. While the real game runs in a window, a second copy on its folder, in a window or
# without a display, and the driver on the same folder, each say so in one line and end having touched nothing there,
# not even a draft that the first may be writing. Once the first is killed, a new copy starts at once. Run it under a
# display:
#   tests/on-display.sh 1280x720 tests/one-copy.sh build/release/bin
set -euo pipefail
bin=$1
export XDG_DATA_HOME ALSOFT_DRIVERS=null
# A checked build's leak report still counts as something said, but not the list of suppressions that it used.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
work=$(mktemp -d)
XDG_DATA_HOME=$work/data
saves=$XDG_DATA_HOME/mirefold/Saves
first=
second=
trap 'kill -9 $first $second 2>/dev/null || true; rm -rf "$work"' EXIT
failed=0

fail() {
    echo "one copy, $case: $1" >&2
    [[ -s $work/log ]] && cat "$work/log" >&2
    failed=1
}

# What the folder holds, every name and every byte.
listing() { (cd "$saves" && find . -type f -print0 | sort -z | xargs -0 sha1sum); }

# refused STATUS: the copy failed by itself with the one line, and the folder is as it was.
refused() {
    local status=$1 said
    said=$(grep -v '^warning: ' "$work/log" || true)
    if ((status == 0 || status >= 124)); then
        fail "ended with status $status"
    elif [[ $said != *'游戏已经在运行'*"$saves"* || $(wc -l <<<"$said") -ne 1 ]]; then
        fail "did not say in one line that another copy holds $saves"
    elif [[ $(listing) != "$before" ]]; then
        fail "changed the save folder"
    fi
}

case='the first copy'
"$bin/mirefold" 2>"$work/first.log" &
first=$!
timeout 60 xdotool search --sync --all --pid $first --name '^Mirefold$' >/dev/null || fail "no window opened"
# A moment for it to clear its own leftovers and reach the menu.
sleep 3
# As if the first were in the middle of a save: a copy that took it for a leftover would remove it.
echo '{"half": ' >"$saves/saveName.json.tmp"
echo '{}' >"$saves/UserSave.json"
before=$(listing)

case='a second copy in a window'
"$bin/mirefold" 2>"$work/log" &
second=$!
# The message shows in a window of its own, until the player closes it.
if box=$(timeout 60 xdotool search --sync --name '^Mirefold .+' | head -1) && [[ -n $box ]]; then
    for _ in $(seq 20); do
        kill -0 $second 2>/dev/null || break
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
        sleep 0.5
    done
else
    fail "showed no message"
fi
if kill -0 $second 2>/dev/null; then
    fail "is still running with the message closed"
    kill -9 $second
fi
status=0
wait $second || status=$?
second=
refused $status

case='a second copy without a display'
status=0
timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$bin/mirefold" 2>"$work/log" || status=$?
refused $status

case='the driver on the same folder'
status=0
printf 'idle\n' | timeout 60 "$bin/mirefold-drive" script - --saves "$XDG_DATA_HOME/mirefold" >/dev/null 2>"$work/log" ||
    status=$?
said=$(grep -v '^warning: ' "$work/log" || true)
if ((status == 0 || status >= 124)) || [[ $said != *'游戏已经在运行'* ]]; then
    fail "was not refused (status $status)"
elif [[ $(listing) != "$before" ]]; then
    fail "changed the save folder"
fi

case='a copy after the first was killed'
kill -9 $first
wait $first || true
first=
"$bin/mirefold" 2>"$work/log" &
first=$!
timeout 60 xdotool search --sync --all --pid $first --name '^Mirefold$' >/dev/null || fail "no window opened"
sleep 2
kill -0 $first 2>/dev/null || fail "did not keep running"
# What the killed copy left half written is a leftover now, and goes.
[[ -e $saves/saveName.json.tmp ]] && fail "kept the dead copy's draft"
kill -TERM $first
status=0
wait $first || status=$?
first=
((status == 0)) || fail "ended with status $status on SIGTERM"

exit $failed
