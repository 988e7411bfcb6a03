#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need (or the ones named as
# arguments): exactly the missing ones, after an apt-get update; a quick no-op when all are
# there. Every failure says so in one line on stderr, naming the step, and exits non-zero.
set -euo pipefail

# Names given as arguments are installed instead of this list (scripts/web.sh's toolchain).
packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcups2-dev cups-daemon cups-client
  poppler-utils
  fonts-liberation2
  xvfb xauth imagemagick xdotool
  desktop-file-utils appstream lintian dpkg-dev file
  clang libclang-rt-14-dev clang-format clang-tidy
  libfmt-dev
  locales
)
[ $# -gt 0 ] && packages=("$@")

fail() {
  echo "setup: $*" >&2
  exit 1
}

# One query for all of them keeps a second start of scripts/run.sh quick. dpkg-query exits 1
# when a package is unknown to dpkg (never installed); that only means it is missing.
query=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
installed=$(awk '/ install ok installed$/ {print $1}' <<< "$query")
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<< "$installed" || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo > /dev/null 2>&1; then
  as_root=(sudo)
else
  fail "cannot install as this user (not root, no sudo); missing: ${missing[*]}; as root run: apt-get install ${missing[*]}"
fi

# apt's first error line, else its last line: what went wrong, in one line.
reason() {
  grep -m 1 -E '^(E:|sudo:)' <<< "$1" || tail -n 1 <<< "$1"
}

export DEBIAN_FRONTEND=noninteractive
echo "setup: installing ${missing[*]}"
out=$("${as_root[@]}" apt-get update -qq 2>&1) || fail "apt-get update failed: $(reason "$out")"
out=$("${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" 2>&1) ||
  fail "apt-get install failed: $(reason "$out") (missing: ${missing[*]})"
