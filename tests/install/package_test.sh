#!/usr/bin/env bash
# The Debian package on this machine (root): its dependencies, an install, the installed
# programs run by name as an ordinary user, and a clean removal.
set -euo pipefail
deb=$1
fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root to install the package"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libcups2 qt6-qpa-plugins fonts-liberation2; do
  [[ $depends == *"$d"* ]] || fail "the package does not depend on $d: $depends"
done

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" > /dev/null
trap 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq projection-calculator > /dev/null 2>&1 || true' EXIT

home=$(mktemp -d)
source "$(dirname "$0")/ordinary_user.sh" "$home"
out=$(asUser projcalc --model "Brightfield BF-7" --diagonal 100)
[[ $out == *"distance: 112"* ]] || fail "projcalc from the PATH: $out"
asUser env PDC_QUIT_AFTER_FIRST_FRAME=1 timeout 20 projection-calculator || fail "the window did not start by name"
[ -f "$home/.local/share/projection-distance-calculator/ModelInfo.ini" ] || fail "no per-user catalogue"
desktop-file-validate /usr/share/applications/invalid.projection_calculator.ProjectionCalculator.desktop || fail "desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/invalid.projection_calculator.ProjectionCalculator.metainfo.xml \
  || fail "metainfo"
[ -f /usr/share/doc/projection-calculator/copyright ] || fail "no copyright file"

# Root (as under sudo) is a user like any other: installing a catalogue writes to root's data
# folder, never into the package's files.
catalogue=$home/root-catalogue.ini
printf 'Header\r\nRoot Model R1,40,200,40,200,1,0,0.5,0,0.5,0.5,0,0\r\n' > "$catalogue"
rootHome=$(mktemp -d)
out=$(env -u XDG_DATA_HOME HOME="$rootHome" projcalc --install-catalogue "$catalogue")
[[ $out == *"model: Root Model R1 (row 0)"* ]] || fail "root's install: $out"
cmp -s "$rootHome/.local/share/projection-distance-calculator/ModelInfo.ini" "$catalogue" \
  || fail "root's catalogue is not in root's data folder"
changed=$(dpkg -V projection-calculator) && [ -z "$changed" ] || fail "the package's files changed: $changed"
for f in ModelInfo.ini OLD.ini "~tmp.ini"; do
  [ ! -e "/usr/lib/projection-calculator/$f" ] || fail "$f was written into the package's folder"
done
rm -rf "$rootHome"
man -w projcalc > /dev/null 2>&1 || [ -f /usr/share/man/man1/projcalc.1.gz ] || fail "no man page"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq projection-calculator > /dev/null
trap - EXIT
for f in /usr/bin/projcalc /usr/bin/projection-calculator /usr/lib/projection-calculator \
         /usr/share/applications/invalid.projection_calculator.ProjectionCalculator.desktop; do
  [ ! -e "$f" ] || fail "$f left behind after removal"
done
rm -rf "$home"
echo "package: passed"
