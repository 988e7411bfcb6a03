#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs from there: as
# installed for everyone (the marker beside the programs, so the user's data folder is used, even
# by root) and as a self-contained folder without the marker, which keeps its data in itself.
set -u
build=$1
id=invalid.projection_calculator.ProjectionCalculator
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
app=$prefix/lib/projection-calculator
shipped=$app/shipped
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; exit 1; }

for f in bin/projection-calculator bin/projcalc lib/projection-calculator/libpdc_print.so \
         lib/projection-calculator/shipped/ModelInfo.ini lib/projection-calculator/shipped/Language.ini \
         lib/projection-calculator/INSTALLED \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man1/projcalc.1.gz \
         share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/doc/projection-calculator/copyright share/doc/projection-calculator/changelog.gz; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry invalid"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$work/appstream.log" \
  || { cat "$work/appstream.log"; fail "metainfo invalid"; }
zcat "$prefix/share/man/man1/projcalc.1.gz" | grep -q "install.*catalogue" || fail "man page lacks the actions"

home=$work/home
source "$(dirname "$0")/ordinary_user.sh" "$home"
chmod -R a-w "$app"
userData=$home/.local/share/projection-distance-calculator

out=$(asUser "$prefix/bin/projcalc" --model "Brightfield BF-7" --diagonal 100)
echo "$out" | grep -qx "distance: 112" || fail "installed projcalc: $out"

asUser env PDC_QUIT_AFTER_FIRST_FRAME=1 timeout 20 "$prefix/bin/projection-calculator" 2> "$work/window.log" \
  || { cat "$work/window.log"; fail "the installed window did not start and show its first frame"; }
cmp -s "$userData/ModelInfo.ini" "$shipped/ModelInfo.ini" || fail "the window did not seed the user's catalogue"
cmp -s "$userData/Language.ini" "$shipped/Language.ini" || fail "the window did not seed the user's language file"

catalogue=$work/other.ini
printf 'ModelName,WideMinDiagonal,WideMaxDiagonal,TeleMinDiagonal,TeleMaxDiagonal,WideSlope,WideIntercept,TeleSlope,TeleIntercept,WideOffsetFactor1,TeleOffsetFactor1,WideOffsetFactor2,TeleOffsetFactor2\r\nNew Model N1,40,200,40,200,1,0,0.5,0,0.5,0.5,0,0\r\n' > "$catalogue"
chmod 644 "$catalogue"
before=$(sha1sum "$shipped/ModelInfo.ini")
out=$(asUser "$prefix/bin/projcalc" --install-catalogue "$catalogue")
echo "$out" | grep -qx "model: New Model N1 (row 0)" || fail "catalogue not installed for the user: $out"
cmp -s "$userData/ModelInfo.ini" "$catalogue" || fail "the user's catalogue is not the chosen file"
cmp -s "$userData/OLD.ini" "$shipped/ModelInfo.ini" || fail "the previous catalogue was not kept as OLD.ini"
[ "$(sha1sum "$shipped/ModelInfo.ini")" = "$before" ] || fail "the shipped catalogue changed"
out=$(asUser "$prefix/bin/projcalc" --model "New Model N1" --diagonal 100)
echo "$out" | grep -qx "distance: 100" || fail "the next start did not read the user's catalogue: $out"

# A new user whose locale is German starts in German; the shipped files stay as they were.
for source in "$(dirname "$0")"/../../data/Language*.ini; do
  f=$(basename "$source")
  [ -f "$app/shipped/$f" ] || fail "shipped/$f not installed"
done
source "$(dirname "$0")/ordinary_user.sh" "$work/german"
asUser env LANG=de_DE.UTF-8 PDC_QUIT_AFTER_FIRST_FRAME=1 timeout 20 "$prefix/bin/projection-calculator" \
  2> "$work/window.log" || { cat "$work/window.log"; fail "the window did not start for a German user"; }
cmp -s "$work/german/.local/share/projection-distance-calculator/Language.ini" "$app/shipped/Language.de.ini" \
  || fail "a German locale did not give the German language file"

# Installed means the marker, not a folder one can't write to: the owner of a writable installed
# folder still gets the user's data folder, and nothing is written beside the programs.
chmod -R u+w "$app"
ownerData=$work/owner/.local/share/projection-distance-calculator
out=$(env -u XDG_DATA_HOME HOME="$work/owner" "$prefix/bin/projcalc" --install-catalogue "$catalogue")
echo "$out" | grep -qx "model: New Model N1 (row 0)" || fail "writable installed folder: $out"
cmp -s "$ownerData/ModelInfo.ini" "$catalogue" || fail "a writable installed folder did not use the user's folder"
for f in ModelInfo.ini OLD.ini "~tmp.ini"; do
  [ -e "$app/$f" ] && fail "$f was written beside the installed programs"
done

# A copied folder with the marker counts as installed; without it, the folder keeps its own data.
copy=$work/unpacked
cp -r "$app" "$copy"
rm "$copy/INSTALLED"
out=$("$copy/projcalc" --install-catalogue "$catalogue")
echo "$out" | grep -qx "model: New Model N1 (row 0)" || fail "self-contained folder: $out"
cmp -s "$copy/ModelInfo.ini" "$catalogue" || fail "self-contained folder did not get the catalogue"
cmp -s "$copy/OLD.ini" "$copy/shipped/ModelInfo.ini" || fail "self-contained folder did not keep the shipped one"

[ $failures -eq 0 ] || exit 1
echo "install: passed"
