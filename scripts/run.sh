#!/usr/bin/env bash
# Builds the program (Release) and starts the window with the shipped catalogue and language file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build"
exec "$(realpath "$build")/src/projection-calculator" "$@"
