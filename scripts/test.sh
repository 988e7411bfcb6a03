#!/usr/bin/env bash
# Builds everything and runs every test. BUILD_DIR and extra CMake options may be given.
set -euo pipefail
trap 'echo "test.sh: failed: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" ${CMAKE_EXTRA:-}
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
