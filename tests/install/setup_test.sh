#!/usr/bin/env bash
# scripts/setup.sh against a fake dpkg and apt: which packages it installs, how it fails.
#   setup_test.sh SETUP_SCRIPT
set -uo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
for tool in awk grep tail; do ln -s "$(command -v $tool)" "$bin/$tool"; done

# dpkg-query -W -f=FORMAT PKG...: installed ones, unknown ones (exit 1, as dpkg does), the rest
# known but removed.
cat > "$bin/dpkg-query" <<'FAKE'
#!/bin/bash
shift 2
status=0
for p in "$@"; do
  echo "$p" >> "$FAKE_DIR/queried"
  if [[ " $FAKE_INSTALLED " == *" $p "* ]]; then echo "$p install ok installed"
  elif [[ " $FAKE_UNKNOWN " == *" $p "* ]]; then echo "dpkg-query: no packages found matching $p" >&2; status=1
  else echo "$p deinstall ok config-files"; fi
done
exit $status
FAKE
cat > "$bin/apt-get" <<'FAKE'
#!/bin/bash
echo "apt-get $*" >> "$FAKE_DIR/calls"
if [ "${FAKE_APT_FAIL:-}" = "$1" ]; then
  echo "Reading package lists..."
  echo "E: Unable to locate package $FAKE_UNKNOWN" >&2
  exit 100
fi
FAKE
cat > "$bin/id" <<'FAKE'
#!/bin/bash
echo "${FAKE_UID:-0}"
FAKE
cat > "$work/sudo" <<'FAKE'
#!/bin/bash
echo -n "sudo " >> "$FAKE_DIR/calls"
exec "$@"
FAKE
chmod +x "$bin"/* "$work/sudo"

failures=0
check() {
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"
    echo "  expected: $2"
    echo "  got:      $3"
    failures=$((failures + 1))
  fi
}

# run NAME ENV...: runs setup.sh with the fakes; leaves its status, stdout, stderr and calls.
run() {
  name=$1
  shift
  rm -f "$work"/{queried,calls,out,err}
  env -i PATH="$bin" FAKE_DIR="$work" "$@" /bin/bash "$setup" > "$work/out" 2> "$work/err"
  status=$?
  calls=$(cat "$work/calls" 2> /dev/null)
  err=$(cat "$work/err")
}

all=$(source <(sed -n '/^packages=(/,/^)/p' "$setup") && echo "${packages[@]}")
run all_present FAKE_INSTALLED="$all"
check "all present: nothing run" "0|" "$status|$calls"

# One package unknown to dpkg, one installed, the rest removed: all but the installed one go.
run mixed FAKE_INSTALLED=ninja-build FAKE_UNKNOWN=cmake
wanted=$(grep -vx ninja-build "$work/queried" | tr '\n' ' ')
check "mixed: update then install of exactly the missing" \
  "0|apt-get update -qq
apt-get install -y -qq --no-install-recommends ${wanted% }" "$status|$calls"

run install_fails FAKE_UNKNOWN=cmake FAKE_APT_FAIL=install
everything=$(tr '\n' ' ' < "$work/queried")
check "install fails: one line naming the step" \
  "1|setup: apt-get install failed: E: Unable to locate package cmake (missing: ${everything% })" \
  "$status|$err"

run update_fails FAKE_APT_FAIL=update FAKE_UNKNOWN=cmake
check "update fails: one line naming the step" \
  "1|setup: apt-get update failed: E: Unable to locate package cmake" "$status|$err"

run no_rights FAKE_UID=1000 FAKE_INSTALLED=ninja-build
check "no root, no sudo: says what is missing and how, installs nothing" \
  "1|setup: cannot install as this user (not root, no sudo); missing: ${wanted% }; as root run: apt-get install ${wanted% }|" \
  "$status|$err|$calls"

ln -s "$work/sudo" "$bin/sudo"
run with_sudo FAKE_UID=1000 FAKE_INSTALLED=ninja-build
check "a normal user installs through sudo" \
  "0|sudo apt-get update -qq
sudo apt-get install -y -qq --no-install-recommends ${wanted% }" "$status|$calls"

[ $failures -eq 0 ] && echo "setup.sh: all cases passed"
exit $((failures > 0))
