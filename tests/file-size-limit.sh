#!/usr/bin/env bash
# Under a file size limit (ulimit -f) that a run's save outgrows, continuing the run fails each save as a full disk
# does: the game plays on and says so, the draft goes and the last whole save stays. No signal ends it.
#   tests/file-size-limit.sh build/release/bin
set -euo pipefail
bin=$1
export ALSOFT_DRIVERS=null
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
saves=$work/data/Saves
# In blocks of 1024 bytes, as bash counts them.
limit=20
fail() {
    echo "file size limit: $1" >&2
    cat "$work/log" >&2
    exit 1
}

# A run part of the way in, saved whole without the limit.
"$bin/mirefold-drive" play --seeds 3-3 --policy skilled --seconds 60 --saves "$work/data" >/dev/null 2>"$work/log" ||
    fail "the unlimited run failed"
[[ -f $saves/saveName.json ]] || fail "the unlimited run left no save"
(($(stat -c %s "$saves/saveName.json") > limit * 1024)) || fail "the run's save is no larger than the limit"
saved=$(sha1sum <"$saves/saveName.json")

status=0
(
    ulimit -f $limit
    exec "$bin/mirefold-drive" play --seeds 3-3 --policy skilled --continue --seconds 60 --saves "$work/data"
) >/dev/null 2>"$work/log" || status=$?
# The driver fails on the errors that the failed saves log, and only on them.
((status == 1)) || fail "continuing ended with status $status"
grep -q '^error: Save failed: .*saveName.json.tmp: File too large' "$work/log" || fail "no save was told of as failed"
if grep -v '^error: Save failed: \|^warning: ' "$work/log" | grep -q .; then fail "it said more than the failed saves"; fi
[[ $(sha1sum <"$saves/saveName.json") == "$saved" ]] || fail "the last whole save was not kept"
if compgen -G "$saves/*.tmp" >/dev/null; then fail "a draft was left: $(ls "$saves")"; fi
exit 0
