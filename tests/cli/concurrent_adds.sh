#!/usr/bin/env bash
# Twenty projcalc model --add at once into one folder: each model is in the catalogue, or its add
# was refused with the lock's message; none is lost, each added one's source is kept beside it,
# and no work file is left.
# Usage: concurrent_adds.sh DATA_DIR PROJCALC_COMMAND...  (for example: node projcalc.js)
set -u
data=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
cp "$data/ModelInfo.ini" "$data/Language.ini" "$work/data/"
fail() { echo "FAIL: $*"; exit 1; }
adds=20

pids=()
for ((i = 0; i < adds; i++)); do
  "$@" model --name "C$i" --wide-throw 1.5 --min-diagonal 40 --max-diagonal 300 --folder "$work/data" --add \
    > /dev/null 2> "$work/err$i" &
  pids+=($!)
done
added=0
status=()
for ((i = 0; i < adds; i++)); do wait "${pids[$i]}"; status[$i]=$?; done
kept() { tr -d '\r' < "$work/data/ModelSources.ini" | grep -qx "name=C$1"; }
for ((i = 0; i < adds; i++)); do
  if [ "${status[$i]}" -eq 0 ]; then
    added=$((added + 1))
    grep -q "^C$i," "$work/data/ModelInfo.ini" || fail "C$i was said to be added but is not in the catalogue"
    kept "$i" || fail "C$i was added but its source is not kept"
  else
    grep -q "is being changed by" "$work/err$i" || fail "C$i failed without the lock's message: $(cat "$work/err$i")"
    grep -q "^C$i," "$work/data/ModelInfo.ini" && fail "C$i was refused but is in the catalogue"
    kept "$i" && fail "C$i was refused but its source is kept"
  fi
done
[ "$added" -ge 10 ] || fail "only $added of $adds adds went through"
left=$(cd "$work/data" && ls -A | grep -vxE 'ModelInfo.ini|Language.ini|OLD.ini|ModelSources.ini')
[ -z "$left" ] || fail "work files left: $left"
echo "concurrent adds: $added of $adds added at once, none lost"
