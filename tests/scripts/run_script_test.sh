#!/usr/bin/env bash
# scripts/run.sh builds the window and projcalc, so that the README's projcalc commands work
# after it, and then starts the window: the build tool and the program are stand-ins that record.
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/bin" "$work/build/src"
touch "$work/build/build.ninja"
cat > "$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
echo "$*" >> "$RECORD"
STUB
cat > "$work/build/src/projection-calculator" <<'STUB'
#!/usr/bin/env bash
echo "started $*" >> "$RECORD"
STUB
chmod +x "$work/bin/cmake" "$work/build/src/projection-calculator"

RECORD=$work/record PATH="$work/bin:$PATH" BUILD_DIR=$work/build bash "$source_dir/scripts/run.sh" --example \
  || fail "run.sh failed"
build_line=$(grep -- "--build" "$work/record") || fail "run.sh built nothing"
for target in projection-calculator projcalc; do
  grep -qE -- "--target( [a-z-]+)* $target( |$)" <<< "$build_line" || fail "run.sh does not build $target: $build_line"
done
grep -qx "started --example" "$work/record" || fail "run.sh did not start the window with its arguments"
echo "run.sh builds both programs and starts the window"
