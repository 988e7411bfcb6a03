#!/usr/bin/env bash
# Many saves into one folder at once, by separate processes: every one succeeds with its own
# calculation, and no temporary file is left behind. A save must never take another's live
# temporary for one whose writer died.
# Usage: concurrent_saves.sh DATA_DIR ROUNDS PROJCALC_COMMAND...  (for example: node projcalc.js)
set -u
data=$1
rounds=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data/ModelInfo.ini" "$data/Language.ini" "$work/"
fail() { echo "FAIL: $*"; exit 1; }
saves=15

for ((round = 0; round < rounds; round++)); do
  pids=()
  for ((i = 0; i < saves; i++)); do
    "$@" --folder "$work" --diagonal $((100 + i)) --save "$work/c$i.cf" > "$work/out$i" 2>&1 &
    pids+=($!)
  done
  for ((i = 0; i < saves; i++)); do
    wait "${pids[$i]}" || fail "round $round: save $i failed: $(cat "$work/out$i")"
  done
  for ((i = 0; i < saves; i++)); do
    # The diagonal is the file's 22nd line.
    [ "$(sed -n 22p "$work/c$i.cf" | tr -d '\r')" = "$((100 + i))" ] || fail "round $round: c$i.cf does not hold its calculation"
  done
done
left=$(cd "$work" && ls -A | grep -vxE 'ModelInfo.ini|Language.ini|c[0-9]+\.cf|out[0-9]+')
[ -z "$left" ] || fail "stray files after the saves: $left"
echo "concurrent saves: $rounds rounds of $saves at once, each whole, no stray file"
