#!/usr/bin/env bash
# Saves a calculation a few hundred times, killing the saving program at a random moment each
# time: the target must always be the old or the new complete file, and after one more save no
# temporary file may be left in the folder.
# Usage: save_kill_loop.sh PROJCALC DATA_DIR [ROUNDS]
set -u
projcalc=$1
data=$2
rounds=${3:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data/ModelInfo.ini" "$data/Language.ini" "$work/"
target=$work/calculation.cf
fail() { echo "FAIL: $*"; exit 1; }

save() { "$projcalc" --folder "$work" --diagonal "$1" --save "$target" > /dev/null; }
save 100 && cp "$target" "$work/100.ref" || fail "a plain save failed"
save 200 && cp "$target" "$work/200.ref" || fail "a plain save failed"
cmp -s "$work/100.ref" "$work/200.ref" && fail "the two calculations should differ"

killed=0
for ((i = 0; i < rounds; i++)); do
  diagonal=$(( i % 2 ? 100 : 200 ))
  "$projcalc" --folder "$work" --diagonal $diagonal --save "$target" > /dev/null 2>&1 &
  pid=$!
  sleep "0.00$((RANDOM % 6))$((RANDOM % 10))"  # 0 to 6 ms: a save takes about 4
  kill -9 $pid 2>/dev/null && killed=$((killed + 1))
  wait $pid 2>/dev/null
  cmp -s "$target" "$work/100.ref" || cmp -s "$target" "$work/200.ref" \
    || fail "round $i: the target is neither the old nor the new complete file"
done

save 100 || fail "the save after the kills failed"
cmp -s "$target" "$work/100.ref" || fail "the last save did not write its calculation"
left=$(cd "$work" && ls -A | grep -vxE 'ModelInfo.ini|Language.ini|calculation.cf|100.ref|200.ref')
[ -z "$left" ] || fail "stray files after the last save: $left"
echo "save kill loop: $rounds saves, $killed killed, target always whole, no stray file"
