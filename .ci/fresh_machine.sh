#!/usr/bin/env bash
# A new Debian 12 machine: a minimal root made by debootstrap from the package archive this
# machine's apt uses, a fresh clone of the submitted tree in it, and exactly the README's two
# commands run inside it, each twice (the second time is the quick no-op path), then the browser
# build's checks. The plain base root is cached between runs; every run unpacks it afresh, so
# nothing installed leaks into the next run. Needs root.
#
# The host is never touched: everything that mounts (debootstrap, the root's /proc, /sys and its
# own device nodes, the tests inside) runs in a mount and PID namespace of its own, which the
# kernel tears down, mounts and processes together, however the stage ends (even kill -9).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${PDC_CI_CACHE:-/var/cache/pdc-ci}
base=$cache/bookworm-minbase.tar
runs=/var/tmp/pdc-fresh

fail() {
  echo "fresh machine: $*" >&2
  exit 1
}

# The mount points at or under $1 in this mount namespace (mountinfo escapes blanks and
# backslashes in octal).
mounted_under() {
  local dir=$1 point
  while read -r _ _ _ _ point _; do
    point=$(printf '%b' "$point")
    if [[ $point == "$dir" || $point == "$dir"/* ]]; then printf '%s\n' "$point"; fi
  done < /proc/self/mountinfo
}

# Removes a run's folder or file: first unmounts whatever is mounted under it (deepest first,
# lazily where busy), then removes it only if nothing is mounted under it any more, never
# crossing into another file system.
remove_safely() {
  local path=$1 point
  [ -e "$path" ] || [ -L "$path" ] || return 0
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    # Made slaves first: a mount left by an older stage may still share events with the host's,
    # and unmounting under it must not unmount the host's.
    while read -r point; do
      [ -n "$point" ] && mount --make-rslave "$point" 2> /dev/null || true
    done < <(mounted_under "$path" | sort)
    while read -r point; do
      [ -n "$point" ] || continue
      umount -R "$point" 2> /dev/null || umount -R -l "$point" 2> /dev/null || true
    done < <(mounted_under "$path" | sort -r)
    if [ -n "$(mounted_under "$path")" ]; then
      echo "fresh machine: $path still has something mounted under it, left in place" >&2
      return 1
    fi
  fi
  rm -rf --one-file-system -- "$path"
}

# A run's files: its root, the base root it was making, their logs, its part of the cache.
remove_run() {
  local root=$1 path
  for path in "$root" "$root.base" "$root.base.log" "$root.log" "$base.${root##*.}.part" \
    "$base.${root##*.}.part.sha256"; do
    remove_safely "$path" || return 1
  done
}

# The part run inside the namespace (PID 1 there), in the root the caller made and locked.
in_namespace() {
  local root=$1 entries=$2
  [ $$ -eq 1 ] || fail "--in-namespace is the stage's own step"
  local id=${root##*.} log=$root.log
  local mirror
  mirror=$(awk '$2 == "bookworm" {print $1; exit}' <<< "$entries")

  # The cache: published by rename under an exclusive lock, a checksum beside it; read under a
  # shared lock, and only after the checksum has been verified.
  unpack_base() {
    (
      flock -s 9
      [ -f "$base" ] && [ -f "$base.sha256" ] || exit 2
      (cd "$cache" && sha256sum --status -c "${base##*/}.sha256") || exit 3
      tar -C "$root" -xf "$base"
    ) 9> "$cache/base.lock"
  }
  make_base() {
    local work=$root.base part=$base.$id.part
    mkdir "$work"
    if ! debootstrap --variant=minbase bookworm "$work" "$mirror" > "$work.log" 2>&1; then
      tail -20 "$work.log"
      fail "debootstrap failed"
    fi
    tar -C "$work" -cf "$part" .
    printf '%s  %s\n' "$(sha256sum < "$part" | cut -d ' ' -f 1)" "${base##*/}" > "$part.sha256"
    (
      flock -x 9
      mv "$part" "$base"
      mv "$part.sha256" "$base.sha256"
    ) 9> "$cache/base.lock"
    remove_safely "$work"
    rm -f "$work.log"
  }
  local status=0
  unpack_base || status=$?
  if [ "$status" -ne 0 ]; then
    if [ "$status" -eq 2 ]; then
      echo "fresh machine: making the base root from $mirror"
    elif [ "$status" -eq 3 ]; then
      echo "fresh machine: the cached base root failed its checksum; making it again from $mirror"
    else
      fail "could not unpack the cached base root $base"
    fi
    make_base
    unpack_base || fail "could not unpack the base root just made ($base)"
  fi

  # It is "/" inside, and the unpacked "." has mktemp's 0700: other users (the print system's,
  # the tests' nobody) must get through it.
  chmod 0755 "$root"
  awk '{print "deb", $1, $2, $3}' <<< "$entries" > "$root/etc/apt/sources.list"
  apt-config dump | grep -E '^Acquire::Check-(Valid-Until|Date) ' > "$root/etc/apt/apt.conf.d/99archive" || true
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The network's own trust, like its resolver: where this machine reaches the npm registry
  # through a proxy whose certificate it trusts, node in the new root must trust it too.
  local network_ca=() ca_file
  ca_file=${NODE_EXTRA_CA_CERTS:-$(command -v npm > /dev/null && npm config get cafile 2> /dev/null || true)}
  if [ -n "$ca_file" ] && [ -f "$ca_file" ]; then
    cp "$ca_file" "$root/etc/network-ca.crt"
    network_ca=(NODE_EXTRA_CA_CERTS=/etc/network-ca.crt npm_config_cafile=/etc/network-ca.crt)
  fi
  git clone -q "$repo" "$root/root/projection-calculator"

  # /proc of this PID namespace, /sys read-only, and device nodes of its own in place of the
  # host's /dev, so nothing done inside reaches the host's devices.
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro sysfs "$root/sys"
  mount -t tmpfs -o mode=0755,nosuid,size=1m dev "$root/dev"
  local node name major minor
  for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<< "$node"
    mknod -m 0666 "$root/dev/$name" c "$major" "$minor"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  ln -s pts/ptmx "$root/dev/ptmx"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"

  # Runs one command in the new root as a newcomer would, in the clone, with a clean environment.
  inside() {
    local what=$1
    shift
    local t=$SECONDS
    if ! chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
      bash -c 'cd /root/projection-calculator && exec bash "$0"' "$what" > "$log" 2>&1; then
      echo "fresh machine: '$* bash $what' failed; its last lines:" >&2
      tail -60 "$log" >&2
      cp "$log" /var/tmp/pdc-fresh-failed.log && echo "fresh machine: whole log in /var/tmp/pdc-fresh-failed.log" >&2
      exit 1
    fi
    echo "fresh machine: $* bash $what passed in $((SECONDS - t)) s"
  }

  local runtime=/root/runtime pass
  mkdir -m 0700 "$root$runtime"
  for pass in 1 2; do
    inside scripts/run.sh QT_QPA_PLATFORM=offscreen PDC_QUIT_AFTER_FIRST_FRAME=1 XDG_RUNTIME_DIR=$runtime
    inside scripts/test.sh
  done
  # The browser build from nothing too: scripts/web.sh installs its toolchain, builds and the
  # page is driven in Chromium, its projcalc compared with the native one just built.
  inside scripts/web_test.sh "${network_ca[@]}"
}

if [ "${1:-}" = --in-namespace ]; then
  in_namespace "$2" "$3"
  exit 0
fi

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot, mounts)"
if ! command -v debootstrap > /dev/null; then
  apt-get install -y -qq debootstrap > /dev/null 2>&1 ||
    { apt-get update -qq && apt-get install -y -qq debootstrap > /dev/null; } ||
    fail "could not install debootstrap"
fi

# The archive as this machine's apt knows it: "URI suite component" for each bookworm entry.
archive() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
    awk '$2 ~ /^bookworm/' | sort -u
}
entries=$(archive)
[ -n "$entries" ] || { apt-get update -qq && entries=$(archive); }
[ -n "$entries" ] || fail "no bookworm entry in this machine's apt sources"
awk '$2 == "bookworm" {found = 1} END {exit !found}' <<< "$entries" ||
  fail "no bookworm suite in this machine's apt sources"

started=$SECONDS
mkdir -p "$cache"
root=
ns=
# The namespace's first process ends the namespace: PID 1 ending kills every process in it, the
# last process ending undoes every mount in it.
stop_namespace() {
  [ -n "$ns" ] || return 0
  local first
  read -r first _ 2> /dev/null < "/proc/$ns/task/$ns/children" || first=
  kill -KILL "${first:-$ns}" 2> /dev/null || true
  wait "$ns" 2> /dev/null || true
  ns=
}
finish() {
  local status=$?
  stop_namespace
  if [ -n "$root" ]; then
    # PDC_FRESH_KEEP=1 keeps the root for a look inside (nothing mounted in it; the next run
    # removes it).
    if [ -n "${PDC_FRESH_KEEP:-}" ]; then
      echo "fresh machine: kept $root" >&2
    else
      remove_run "$root" || true
    fi
  fi
  exit "$status"
}
trap finish EXIT
trap 'echo "fresh machine: interrupted" >&2; exit 130' INT
trap 'echo "fresh machine: terminated" >&2; exit 143' TERM

# Under the runs' lock: earlier runs' leftovers are removed (a run holds a lock on its root as
# long as any process of it lives), then this run's root is made and locked.
exec {runs_lock}> "$cache/runs.lock"
flock -x "$runs_lock"
shopt -s nullglob
for old in "$runs".??????; do
  [ -d "$old" ] && [ ! -L "$old" ] || continue
  flock -n "$old" true 2> /dev/null || continue
  echo "fresh machine: removing an earlier run's $old"
  remove_run "$old" || true
done
# Left by the stage before it made its roots in a namespace.
for old in /var/tmp/pdc-base.?????? "$base.part"; do
  [ -e "$old" ] || continue
  echo "fresh machine: removing an earlier run's $old"
  remove_safely "$old" && rm -f "$old.log"
done
shopt -u nullglob
root=$(mktemp -d "$runs.XXXXXX")
exec {root_lock}< "$root"
flock -x "$root_lock"
exec {runs_lock}>&-

# setpriv: the namespace ends with this script even when it is killed outright. Started in the
# background (so that a signal is handled at once), it would ignore Ctrl-C: the tests inside get
# the signals' usual actions.
env --default-signal=INT,QUIT setpriv --pdeathsig KILL \
  unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
  -- "$BASH" "$0" --in-namespace "$root" "$entries" &
ns=$!
status=0
wait "$ns" || status=$?
ns=
[ "$status" -eq 0 ] || exit "$status"
echo "fresh machine: passed in $((SECONDS - started)) s"
