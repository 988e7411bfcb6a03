#!/usr/bin/env bash
# Second starts against a window that can't answer: a stopped window, one out of file
# descriptors, a runtime folder too long for a socket path, and (as root) lock files of another
# user. A second start never hangs, exits 0 only once the window said it came to the front, and
# else says so in one line and exits 1.
set -u
exe=$1
data=$2
work=$(mktemp -d)
trap 'kill -CONT $(jobs -p) 2>/dev/null; kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$exe" "$data/ModelInfo.ini" "$data/Language.ini" "$work/"
chmod 0755 "$work"
app=$work/$(basename "$exe")
fail() { echo "FAIL: $*"; exit 1; }
socket=$XDG_RUNTIME_DIR/projection-distance-calculator.socket
serving() { for _ in $(seq 100); do [ -S "$socket" ] && return 0; sleep 0.1; done; return 1; }
# A second start that finds no answer: exit 1 and the one line, within its wait.
unanswered() {
  timeout 10 "$app" 2> "$work/second.log"; local code=$?
  [ $code -eq 1 ] || fail "$1: the second start's exit status is $code, not 1"
  [ "$(wc -l < "$work/second.log")" -eq 1 ] && grep -q "a running window does not answer" "$work/second.log" \
    || fail "$1: the second start said: $(cat "$work/second.log")"
}

# A stopped window: more starts than its socket queues, none hangs or claims success.
"$app" & first=$!
serving || fail "the first window served no socket"
kill -STOP $first
pids=()
for i in $(seq 7); do (timeout 10 "$app" 2> "$work/stopped.$i.log"; echo $? > "$work/stopped.$i.code") & pids+=($!); done
wait "${pids[@]}"
for i in $(seq 7); do
  [ "$(cat "$work/stopped.$i.code")" = 1 ] || fail "start $i against a stopped window exited $(cat "$work/stopped.$i.code")"
  grep -q "does not answer" "$work/stopped.$i.log" || fail "start $i said: $(cat "$work/stopped.$i.log")"
done
kill -CONT $first
timeout 10 "$app"; code=$?
[ $code -eq 0 ] || fail "once going again the window did not answer (exit $code)"

# Out of file descriptors the window can't take a connection: it waits between tries instead of
# spinning, and answers once it can. A sanitizer checks memory through descriptors of its own, so
# its build would fail for want of them: there the release build's run has to do.
if grep -q __asan_init "$exe"; then
  echo "second start: out of file descriptors not tried in a sanitizer build"
else
  free=0
  while [ -e /proc/$first/fd/$free ]; do free=$((free + 1)); done
  prlimit --pid $first --nofile=$free: || fail "could not limit the window's file descriptors"
  unanswered "out of file descriptors"
  before=$(awk '{print $14 + $15}' /proc/$first/stat)
  sleep 2
  used=$(($(awk '{print $14 + $15}' /proc/$first/stat) - before))
  [ $used -lt $(($(getconf CLK_TCK) / 2)) ] || fail "a failing accept took $used ticks of processor time in 2 s"
  prlimit --pid $first --nofile=1024:
  timeout 10 "$app"; code=$?
  [ $code -eq 0 ] || fail "with descriptors again the window did not answer (exit $code)"
fi
kill $first; wait $first 2>/dev/null

# A runtime folder whose socket path does not fit a socket address still brings the window up.
long=$work/$(printf 'a%.0s' $(seq 120))
mkdir -m 700 "$long"
XDG_RUNTIME_DIR=$long PDC_QUIT_WHEN_RAISED=1 "$app" & first=$!
sleep 2
XDG_RUNTIME_DIR=$long timeout 10 "$app"; code=$?
[ $code -eq 0 ] || fail "with a long runtime folder the second start exited $code"
timeout 10 tail --pid=$first -f /dev/null || fail "with a long runtime folder the window was not raised"

# A runtime folder others may write to is not used: the lock goes to the user's own folder.
export HOME=$work/home
mkdir "$HOME"
mkdir -m 1777 "$work/shared"
XDG_RUNTIME_DIR=$work/shared timeout 3 "$app" 2> "$work/shared.log"; code=$?
[ $code -eq 124 ] || fail "with a shared runtime folder the window did not run (exit $code): $(cat "$work/shared.log")"
[ ! -e "$work/shared/projection-distance-calculator.lock" ] || fail "the lock was put in a shared folder"
[ "$(stat -c %a "$HOME/.cache/projection-distance-calculator")" = 700 ] || fail "the user's own lock folder is not 0700"

if [ "$(id -u)" -ne 0 ]; then
  echo "second start: passed (another user's files need root: not tried)"
  exit 0
fi
# Without a runtime folder, with the toolkit's shared fallback made by another user and a lock
# there held by another user's process: the window starts all the same.
unset XDG_RUNTIME_DIR
rm -rf "$HOME"
mkdir "$HOME"
export TMPDIR=$work/tmp
mkdir -m 1777 "$TMPDIR"
mkdir -m 700 "$TMPDIR/runtime-$(id -un)"
chown nobody "$TMPDIR/runtime-$(id -un)"
setpriv --reuid=nobody --regid=nogroup --clear-groups sh -c \
  'printf "%s\nsleep\n%s\n" $$ "$(cat /proc/sys/kernel/hostname)" > "$0/projection-distance-calculator.lock"; exec sleep 60' \
  "$TMPDIR" & other=$!
for _ in $(seq 50); do [ -s "$TMPDIR/projection-distance-calculator.lock" ] && break; sleep 0.1; done
timeout 3 "$app" 2> "$work/other.log"; code=$?
[ $code -eq 124 ] || fail "another user's lock ended the start (exit $code): $(cat "$work/other.log")"
# A lock folder of the user's name that another user owns is refused, and said so.
chown nobody "$HOME/.cache/projection-distance-calculator"
timeout 3 "$app" 2> "$work/owner.log"; code=$?
[ $code -eq 124 ] || fail "a lock folder of another user ended the start (exit $code)"
grep -q "Err : 75" "$work/owner.log" && grep -q "belongs to another user" "$work/owner.log" \
  || fail "a lock folder of another user was not reported: $(cat "$work/owner.log")"
kill $other
echo "second start: passed"
