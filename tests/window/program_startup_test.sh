#!/usr/bin/env bash
# The real program: a normal start keeps running, a second start ends at once without a window,
# a lock left behind by a crashed run does not block the next start, and a lock that can't be
# made is reported without ending the program.
set -u
exe=$1
data=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$exe" "$work/"
cp "$data/ModelInfo.ini" "$data/Language.ini" "$work/"
app=$work/$(basename "$exe")
fail() { echo "FAIL: $*"; exit 1; }

"$app" & first=$!
sleep 2
kill -0 $first 2>/dev/null || fail "the first instance did not keep running"
[ -e "$XDG_RUNTIME_DIR/projection-distance-calculator.lock" ] || fail "no instance lock"

timeout 10 "$app"; code=$?
[ $code -eq 0 ] || fail "the second instance did not end at once and quietly (exit $code)"
kill -0 $first 2>/dev/null || fail "the second start disturbed the first"

kill -9 $first; wait $first 2>/dev/null
# The crashed instance's lock is still there; the next start must not be blocked by it.
[ -e "$XDG_RUNTIME_DIR/projection-distance-calculator.lock" ] || fail "the crash left no lock to test with"
timeout 3 "$app"; code=$?
[ $code -eq 124 ] || fail "a stale lock blocked the start (exit $code)"

# A lock that can't be made (here a folder where the lock file should be) is reported, and the
# program runs, unlike a lock held by a running instance.
rm -f "$XDG_RUNTIME_DIR/projection-distance-calculator.lock"
mkdir "$XDG_RUNTIME_DIR/projection-distance-calculator.lock"
timeout 3 "$app" 2> "$work/lock.log"; code=$?
[ $code -eq 124 ] || fail "a lock that can't be made ended the program (exit $code)"
grep -q "Err : 75" "$work/lock.log" || fail "a lock that can't be made was not reported: $(cat "$work/lock.log")"
grep -q "projection-distance-calculator.lock" "$work/lock.log" || fail "the report does not name the lock"
echo "program start-up: 4 passed, 0 failed"
