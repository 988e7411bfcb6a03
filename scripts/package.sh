#!/usr/bin/env bash
# Builds the Debian package (Release) and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" > /dev/null
(cd "$build" && cpack -G DEB > /dev/null)
ls "$PWD/$build"/projection-calculator_*.deb
