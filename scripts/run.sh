#!/usr/bin/env bash
# Builds the window and projcalc (Release; not the tests or benchmarks) and starts the window with
# the shipped catalogue and language file. The build folder is configured on the first run only.
set -euo pipefail
trap 'echo "run.sh: failed: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${BUILD_DIR:-build}"
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target projection-calculator projcalc
exec "$(realpath "$build")/src/projection-calculator" "$@"
