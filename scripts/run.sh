#!/usr/bin/env bash
# Builds the program (Release) and starts the window with the shipped catalogue and language file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
exec ./build/src/projection-calculator "$@"
