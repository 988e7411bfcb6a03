#!/usr/bin/env bash
# .ci/fresh_machine.sh with stand-ins for debootstrap, apt and the README's commands, killed at
# each of its steps: nothing is left mounted, no process of it is left, /dev stays whole, an
# earlier run's leftovers (mounts and all) are removed, and the base cache is never trusted
# broken. Runs in mount and PID namespaces of its own, on a throwaway /var/tmp and a stand-in
# /dev, so a fault can't reach this machine. Needs root (skipped otherwise).
#   fresh_machine_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1

# Every name in /dev (its own file system, without /dev/pts and /dev/shm) with its inode.
dev_names() { find /dev -xdev -printf '%p %y %i\n' | sort; }

if [ -z "${FRESH_TEST_INSIDE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "skipped: mounting needs root"; exit 77; }
  unshare --mount --pid --fork true 2> /dev/null || { echo "skipped: no namespaces here"; exit 77; }
  before=$(dev_names)
  FRESH_TEST_INSIDE=1 unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    bash "$0" "$@"
  status=$?
  missing=$(comm -23 <(echo "$before") <(dev_names))
  [ -z "$missing" ] || { echo "FAIL: gone from this machine's /dev: $missing"; status=1; }
  exit $status
fi

# From here on in the namespaces: a throwaway /var/tmp, where the stage makes its roots, and a
# stand-in /dev whose mounts share events as a host's may (rshared), so a bind of it that is not
# made a slave would carry an unmount back to it. (PID 1 only: never over this machine's own.)
[ $$ -eq 1 ] || { echo "FAIL: not in namespaces of its own"; exit 1; }
mount -t tmpfs -o mode=1777 throwaway /var/tmp || exit 1
mount -t tmpfs -o mode=0755 standin-dev /dev || exit 1
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
  IFS=: read -r name major minor <<< "$node"
  mknod -m 0666 "/dev/$name" c "$major" "$minor"
done
mkdir /dev/pts /dev/shm
mount -t devpts -o newinstance,ptmxmode=0666 devpts /dev/pts
mount -t tmpfs -o mode=1777 shm /dev/shm
ln -s /proc/self/fd /dev/fd
mount --make-rshared /dev

work=$(mktemp -d /var/tmp/test.XXXXXX)
cache=$work/cache
base=$cache/bookworm-minbase.tar
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The stand-ins. debootstrap makes a root of the few programs the stand-in commands run, writing
# its run's id twice around a pause (a mixed cache would show two ids).
bin=$work/bin
mkdir "$bin"
cat > "$bin/debootstrap" <<'EOF'
#!/bin/bash
set -e
target=$3
for prog in bash env sleep mount mkdir cat; do
  path=$(command -v $prog)
  cp -L --parents "$path" "$target"
  ldd "$path" | grep -oE '/[^ ]+' | while read -r lib; do cp -L --parents "$lib" "$target"; done
done
mkdir -p "$target"/{etc/apt/apt.conf.d,root,tmp,proc,sys,dev}
id=$$.$RANDOM
echo "$id" > "$target/etc/first-id"
sleep "${STANDIN_PAUSE:-0.5}"
echo "$id" > "$target/etc/second-id"
EOF
cat > "$bin/apt-get" <<'EOF'
#!/bin/bash
[ "$1" = indextargets ] && echo "http://archive.invalid/debian bookworm main"
EOF
printf '#!/bin/bash\nexit 0\n' > "$bin/apt-config"
printf '#!/bin/bash\nexit 1\n' > "$bin/npm"
chmod +x "$bin"/*

# The submitted tree: the stage under test and the README's commands as stand-ins that do what
# tests inside do (mount a small disk, leave a process behind) and then pause.
repo=$work/repo
mkdir -p "$repo/.ci" "$repo/scripts"
cp "$source_dir/.ci/fresh_machine.sh" "$repo/.ci/"
for script in run test web_test; do
  cat > "$repo/scripts/$script.sh" <<EOF
mkdir -p /root/disk && mount -t tmpfs -o size=64k disk /root/disk
(exec -a left-behind sleep 600) > /dev/null 2>&1 &
sleep "\$(cat pause.$script 2> /dev/null || echo 0.2)"
EOF
done
# set_pause SCRIPT SECONDS, or set_pause alone for none.
set_pause() {
  rm -f "$repo"/pause.*
  [ $# -eq 0 ] || echo "$2" > "$repo/pause.$1"
  git -C "$repo" add -A && git -C "$repo" -c user.name=t -c user.email=t@t commit -qm pause
}
git -C "$repo" init -q && set_pause

# Every bash the stage starts traces its commands.
echo 'set -x' > "$work/trace.sh"

mounts() { awk '{print $5, $9, $10}' /proc/self/mountinfo | sort; }
mounts_before=$(mounts)
dev_before=$(find /dev -printf '%p %y %i\n' | sort)

# Starts the stage, traced, in the background: $stage is its pid, $trace its trace.
start_stage() {
  trace=$(mktemp "$work/trace.XXXXXX")
  output=$trace.out
  # Started from a script, its SIGINT would be ignored: restored, as a terminal's Ctrl-C finds it.
  env --default-signal=INT PATH="$bin:$PATH" PDC_CI_CACHE="$cache" BASH_ENV="$work/trace.sh" NODE_EXTRA_CA_CERTS= \
    bash "$repo/.ci/fresh_machine.sh" > "$output" 2> "$trace" &
  stage=$!
}
running() {
  local state
  read -r _ _ state _ 2> /dev/null < "/proc/$1/stat" && [ "$state" != Z ]
}
# Waits for the stage to run a command matching $1 (at most 30 s).
reached() {
  local tries=0
  until grep -qE "$1" "$trace"; do
    running "$stage" || return 1
    tries=$((tries + 1))
    [ $tries -lt 1500 ] || return 1
    sleep 0.02
  done
}
# Waits for the stage to end (at most $1 s), leaving its status in $status.
ended() {
  local tries=0
  while running "$stage"; do
    tries=$((tries + 1))
    [ $tries -lt $(($1 * 50)) ] || return 1
    sleep 0.02
  done
  wait "$stage"
  status=$?
}
# What must hold whenever the stage has ended, however: nothing mounted that was not, /dev whole,
# no process of the stage (given a moment for the kernel to end them).
check_nothing_left() {
  local what=$1 tries=0 left
  while left=$(grep -lsE '[.]ci/fresh_machine|left-behin[d]|debootstra[p]|unshar[e]|chroo[t]' /proc/[0-9]*/cmdline); do
    tries=$((tries + 1))
    [ $tries -lt 250 ] || { fail "$what: processes left: $(cat $left 2> /dev/null | tr '\0' ' ' | cut -c 1-200)"; break; }
    sleep 0.02
  done
  [ "$(mounts)" = "$mounts_before" ] || fail "$what: left mounted: $(comm -13 <(echo "$mounts_before") <(mounts) | head -n 5)"
  [ "$(find /dev -printf '%p %y %i\n' | sort)" = "$dev_before" ] || fail "$what: /dev changed"
}
# One run to its end, which must pass.
full_run() {
  start_stage
  if ! ended 120 || [ "$status" -ne 0 ]; then
    fail "$1: the stage failed: $(tail -n 5 "$output" "$trace")"
  fi
  check_nothing_left "$1"
}
# The stage killed with signal $1 when it runs a command matching $2 (after $3 s more).
kill_at() {
  local signal=$1 step=$2 delay=$3 what="$1 at '$2'"
  start_stage
  if ! reached "$step"; then
    fail "$what: never reached: $(tail -n 3 "$output")"
    kill -KILL "$stage" 2> /dev/null
    ended 10
    return
  fi
  sleep "$delay"
  kill -s "$signal" "$stage"
  # Killed outright it is gone at once; interrupted, it must end as quickly.
  if ! ended 10; then
    fail "$what: still running 10 s later"
    kill -KILL "$stage"
    ended 10
  fi
  check_nothing_left "$what"
  if [ "$signal" != KILL ]; then
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$what: exit status $status"
    local left
    left=$(compgen -G "/var/tmp/pdc-fresh.*")
    [ -z "$left" ] || fail "$what: left behind: $left"
  fi
}

# Killed outright at each step, first while the base is made, then with it cached.
# (The base's steps take milliseconds: each starts from no cache, lest the last kill came late.)
for step in '^\++ debootstrap --variant' '^\++ tar -C \S+ -cf' '^\++ mv \S+\.part '; do
  rm -f "$base" "$base.sha256"
  kill_at KILL "$step" 0
done
for step in '^\++ tar -C \S+ -xf' '^\++ git clone' '^\++ mount -t proc' '^\++ mknod' \
  '^\++ chroot .*scripts/run.sh' '^\++ chroot .*scripts/web_test.sh' \
  '^\++ rm -rf --one-file-system (-- )?/var/tmp/pdc-fresh\.[^. ]+$'; do
  kill_at KILL "$step" 0.1
done
# Terminated or interrupted while a step takes long: it ends at once, with its root removed.
rm -f "$base" "$base.sha256"
STANDIN_PAUSE=60 kill_at TERM '^\++ debootstrap --variant' 0.3
set_pause test 60
kill_at TERM '^\++ chroot .*scripts/test.sh' 0.3
set_pause run 60
kill_at INT '^\++ chroot .*scripts/run.sh' 0.3
set_pause

# An older stage's leftovers, killed between its bind of /dev and making it a slave: /dev bound
# (still sharing events with the stand-in /dev), /proc, and a mount kept busy by a process.
old=/var/tmp/pdc-fresh.OLDRUN
mkdir -p "$old"/{proc,dev,busy} /var/tmp/pdc-base.OLDRUN/proc
mount --rbind /dev "$old/dev"
mount -t proc proc "$old/proc"
mount -t proc proc /var/tmp/pdc-base.OLDRUN/proc
mount -t tmpfs busy "$old/busy"
(cd "$old/busy" && exec sleep 600) &
busy=$!
full_run "an earlier run's mounts"
kill "$busy"
wait "$busy" 2> /dev/null
left=$(compgen -G "/var/tmp/pdc-*")
[ -z "$left" ] || fail "earlier runs' leftovers not removed: $left"
(cd "$cache" && sha256sum --status -c bookworm-minbase.tar.sha256) || fail "the cache fails its own checksum"
left=$(compgen -G "$cache/*.part*")
[ -z "$left" ] || fail "a killed run's part of the cache is left: $left"

# A broken cache is never trusted: truncated, it is made again, in one line.
truncate -s 10240 "$base"
full_run "a truncated cache"
[ "$(grep -c 'cached base root failed its checksum' "$output")" -eq 1 ] ||
  fail "a truncated cache: not said in one line: $(cat "$output")"
(cd "$cache" && sha256sum --status -c bookworm-minbase.tar.sha256) || fail "a truncated cache: not made again"

# Two first runs at once: both pass, and the cache is one run's, whole.
rm -f "$base" "$base.sha256"
start_stage
first=$stage
start_stage
if ! ended 120 || [ "$status" -ne 0 ]; then fail "two first runs: the second failed: $(tail -n 5 "$output")"; fi
stage=$first
if ! ended 120 || [ "$status" -ne 0 ]; then fail "two first runs: the first failed"; fi
check_nothing_left "two first runs"
(cd "$cache" && sha256sum --status -c bookworm-minbase.tar.sha256) || fail "two first runs: the cache fails its checksum"
ids=$(tar -xOf "$base" ./etc/first-id ./etc/second-id | sort -u | wc -l)
[ "$ids" -eq 1 ] || fail "two first runs: the cache mixes two runs"

[ $failures -eq 0 ] && echo "the fresh-machine stage leaves nothing behind, however it ends"
exit $((failures > 0))
