#!/usr/bin/env bash
# A new Debian 12 machine: a minimal root made by debootstrap from the package archive this
# machine's apt uses, a fresh clone of the submitted tree in it, and exactly the README's two
# commands run inside it, each twice (the second time is the quick no-op path), then the browser
# build's checks. The plain base root is cached between runs; every run unpacks it afresh, so
# nothing installed leaks into the next run. Needs root.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${PDC_CI_CACHE:-/var/cache/pdc-ci}
base=$cache/bookworm-minbase.tar

fail() {
  echo "fresh machine: $*" >&2
  exit 1
}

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
mirror=$(awk '$2 == "bookworm" {print $1; exit}' <<< "$entries")
[ -n "$mirror" ] || fail "no bookworm suite in this machine's apt sources"

started=$SECONDS
mkdir -p "$cache"
if [ ! -s "$base" ]; then
  echo "fresh machine: making the base root from $mirror"
  work=$(mktemp -d /var/tmp/pdc-base.XXXXXX)
  if ! debootstrap --variant=minbase bookworm "$work" "$mirror" > "$work.log" 2>&1; then
    tail -20 "$work.log"
    rm -rf --one-file-system "$work" "$work.log"
    fail "debootstrap failed"
  fi
  tar -C "$work" -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf --one-file-system "$work" "$work.log"
fi

root=$(mktemp -d /var/tmp/pdc-fresh.XXXXXX)
log=$root.log
mounts=(proc sys dev)
cleanup() {
  local m
  for m in "${mounts[@]}"; do
    mountpoint -q "$root/$m" && umount -R "$root/$m"
  done
  # Never remove a root that still has a host folder mounted in it.
  for m in "${mounts[@]}"; do
    mountpoint -q "$root/$m" && { echo "fresh machine: $root/$m still mounted, left in place" >&2; return; }
  done
  # PDC_FRESH_KEEP=1 keeps the root for a look inside (unmounted).
  [ -n "${PDC_FRESH_KEEP:-}" ] && { echo "fresh machine: kept $root" >&2; return; }
  rm -rf --one-file-system "$root" "$log"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

tar -C "$root" -xf "$base"
# It is "/" inside, and the unpacked "." has mktemp's 0700: other users (the print system's, the
# tests' nobody) must get through it.
chmod 0755 "$root"
awk '{print "deb", $1, $2, $3}' <<< "$entries" > "$root/etc/apt/sources.list"
apt-config dump | grep -E '^Acquire::Check-(Valid-Until|Date) ' > "$root/etc/apt/apt.conf.d/99archive" || true
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The network's own trust, like its resolver: where this machine reaches the npm registry through
# a proxy whose certificate it trusts, node in the new root must trust it too.
network_ca=()
ca_file=${NODE_EXTRA_CA_CERTS:-$(command -v npm > /dev/null && npm config get cafile 2> /dev/null || true)}
if [ -n "$ca_file" ] && [ -f "$ca_file" ]; then
  cp "$ca_file" "$root/etc/network-ca.crt"
  network_ca=(NODE_EXTRA_CA_CERTS=/etc/network-ca.crt npm_config_cafile=/etc/network-ca.crt)
fi
git clone -q "$repo" "$root/root/projection-calculator"

mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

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

runtime=/root/runtime
mkdir -m 0700 "$root$runtime"
for pass in 1 2; do
  inside scripts/run.sh QT_QPA_PLATFORM=offscreen PDC_QUIT_AFTER_FIRST_FRAME=1 XDG_RUNTIME_DIR=$runtime
  inside scripts/test.sh
done
# The browser build from nothing too: scripts/web.sh installs its toolchain, builds and the page
# is driven in Chromium, its projcalc compared with the native one just built.
inside scripts/web_test.sh "${network_ca[@]}"
echo "fresh machine: passed in $((SECONDS - started)) s"
