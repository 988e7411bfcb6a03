#!/usr/bin/env bash
# The real program: a normal start keeps running, a second start ends at once without a window
# and brings the first to the front, a lock left behind by a crashed run does not block the next
# start, a lock that can't be made is reported without ending the program, and without a display
# the program says so instead of aborting.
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

# A second start asks the first to come to the front; this first one quits once it has. The
# crashed run left its socket, which the next window replaces.
socket=$XDG_RUNTIME_DIR/projection-distance-calculator.socket
[ -S "$socket" ] || fail "the first window served no socket"
stale=$(stat -c %i "$socket")
PDC_QUIT_WHEN_RAISED=1 "$app" & first=$!
for _ in $(seq 100); do [ -S "$socket" ] && [ "$(stat -c %i "$socket")" != "$stale" ] && break; sleep 0.1; done
timeout 10 "$app"; code=$?
[ $code -eq 0 ] || fail "the second start did not end quietly (exit $code)"
timeout 10 tail --pid=$first -f /dev/null || fail "the first window was not asked to come to the front"
wait $first; code=$?
[ $code -eq 0 ] || fail "the first window did not come to the front (exit $code)"
[ ! -e "$socket" ] || fail "the socket outlived its window"

# A run killed while a print had switched the user's default printer: the next start gives the
# options back from the record in the data folder, then removes the record.
export HOME=$work/home CUPS_SERVERROOT=$work/cups
mkdir -p "$HOME/.cups" "$CUPS_SERVERROOT"
options=$HOME/.cups/lpoptions
[ "$(id -u)" -eq 0 ] && options=$CUPS_SERVERROOT/lpoptions
printf 'Dest alpha\nDefault Zeta\n' > "$options"
record() { printf '%s %d\n%s\n' "$1" "${#2}" "$2"; }
{ printf 'projection-distance-calculator print options\n'; record path "$options"
  record before $'Default alpha\n'; record written $'Dest alpha\nDefault Zeta\n'; } > "$work/lpoptions.recovery"
PDC_QUIT_AFTER_FIRST_FRAME=1 timeout 10 "$app"; code=$?
[ $code -eq 0 ] || fail "the start after a crashed print did not run (exit $code)"
[ "$(cat "$options")" = "Default alpha" ] || fail "the print options were not given back: $(cat "$options")"
[ ! -e "$work/lpoptions.recovery" ] || fail "the print options' record outlived its use"

# A record that can't be read, a FIFO or no record at all, never holds up the start: it is
# reported once and moved aside, and the next start is quiet.
for broken in fifo text; do
  if [ $broken = fifo ]; then mkfifo "$work/lpoptions.recovery"; else echo 'not a record' > "$work/lpoptions.recovery"; fi
  PDC_QUIT_AFTER_FIRST_FRAME=1 timeout 10 "$app" 2> "$work/err"; code=$?
  [ $code -eq 0 ] || fail "a $broken at the print options' record held up the start (exit $code)"
  [ "$(grep -c '^Err : ' "$work/err")" -eq 1 ] || fail "a $broken record was not reported once: $(cat "$work/err")"
  [ ! -e "$work/lpoptions.recovery" ] && [ -e "$work/lpoptions.recovery.broken" ] || fail "the $broken record stayed"
  PDC_QUIT_AFTER_FIRST_FRAME=1 timeout 10 "$app" 2> "$work/err"
  ! grep -q '^Err : ' "$work/err" || fail "the start after a $broken record was not clean: $(cat "$work/err")"
  rm -f "$work/lpoptions.recovery.broken"
done

# Without its language file the window keeps its fixed message and says on standard error which
# file it could not read, and why (the message box then waits for its OK).
mv "$work/Language.ini" "$work/Language.away"
timeout 3 "$app" 2> "$work/language.log"
mv "$work/Language.away" "$work/Language.ini"
grep -q "LANGUAGE.INI ERRER" "$work/language.log" && grep -q "File not found: $work/Language.ini" "$work/language.log" \
  || fail "the language error did not name the file and the cause: $(cat "$work/language.log")"

# Without a display and no platform forced: one line, exit 1, no window.
out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$app" 2>&1); code=$?
[ $code -eq 1 ] || fail "without a display the exit status is $code, not 1"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ $out == *"needs a display"*projcalc* ]] \
  || fail "without a display the message was: $out"

# A crash leaves the lock behind: start one and kill it.
"$app" & first=$!
sleep 2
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
echo "program start-up: passed"
