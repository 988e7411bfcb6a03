#!/usr/bin/env bash
# The web benchmarks: the page's size and time to its first diagram, and one entry in WebAssembly
# against native. Needs the native build (BUILD_DIR, default build) and bash scripts/web.sh --build-only.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_entry_timing > /dev/null
node bench/web/page_bench.mjs
native=$("$build/bench/bench_entry_timing")
wasm=$(node build-web/bench/bench_entry_timing.js)
echo "one entry with its refresh: native ${native} us, WebAssembly (node) ${wasm} us, ratio $(awk "BEGIN { printf \"%.2f\", $wasm / $native }")"
