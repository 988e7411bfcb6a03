#!/usr/bin/env bash
# The web benchmarks: the page's size and time to its first diagram, and one entry in WebAssembly
# against native. Needs the native build (BUILD_DIR, default build) and bash scripts/web.sh --build-only.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_entry_timing > /dev/null
node bench/web/page_bench.mjs
# Five runs of each in turn on one core, so that a busy machine weighs on both alike; the medians.
natives=() wasms=()
for _ in 1 2 3 4 5; do
  natives+=("$(taskset -c 0 "$build/bench/bench_entry_timing")")
  wasms+=("$(taskset -c 0 node build-web/bench/bench_entry_timing.js)")
done
median() { printf '%s\n' "$@" | sort -g | sed -n 3p; }
native=$(median "${natives[@]}")
wasm=$(median "${wasms[@]}")
echo "one entry with its refresh, median of 5: native ${native} us, WebAssembly (node) ${wasm} us, ratio $(awk "BEGIN { printf \"%.2f\", $wasm / $native }")"
