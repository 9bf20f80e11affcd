#!/usr/bin/env bash
# Plays every pairing of a relic and a creature, and of two creatures, alone and beside a relic, for three turns of a
# shipped battle each, in six parts side by side, and lists what froze, failed or logged an error.
#   tests/pairing-sweep.sh build/release/bin
set -uo pipefail
bin=$1
parts=6
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export ALSOFT_DRIVERS=null

for ((part = 0; part < parts; ++part)); do
    "$bin/mirefold-tests" --gtest_also_run_disabled_tests \
        --gtest_filter="Parts/PairingSweepInFull.DISABLED_EveryPairingFightsThreeTurns/$part" >"$logs/$part" 2>&1 &
done
failed=0
for ((part = 0; part < parts; ++part)); do
    wait -n || failed=1
done

for ((part = 0; part < parts; ++part)); do
    grep -h "^pairings fought" "$logs/$part" || echo "part $part did not finish"
    grep -h -B2 -A8 "Failure\|^frozen" "$logs/$part" || true
done
if ((failed)); then
    echo "pairing sweep: some pairings failed" >&2
    exit 1
fi
echo "pairing sweep: every pairing fought its turns"
