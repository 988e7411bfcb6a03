#!/usr/bin/env bash
# The layout (clang-format) and the naming rule (clang-tidy) over the tracked sources, and ESLint's
# recommended rules over the page's and the web tests' JavaScript. Needs a configured build folder
# for the compile commands (BUILD_DIR, default build), and node with npm.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# ESLint exactly as locked (it runs on Debian 12's node 18 as well).
lint=tools/eslint
if ! command -v node > /dev/null || ! command -v npm > /dev/null; then
  echo "check_style.sh: ESLint needs node and npm: bash scripts/setup.sh nodejs npm" >&2
  exit 1
fi
if [ ! -f "$lint/node_modules/.package-lock.json" ] || [ "$lint/package-lock.json" -nt "$lint/node_modules/.package-lock.json" ]; then
  (cd "$lint" && npm ci --no-audit --no-fund --loglevel=error)
fi
node "$lint/node_modules/eslint/bin/eslint.js" -c "$lint/eslint.config.js" src/web/site tests/web

# Naming only (.clang-tidy); the GCC-only warning options of the build mean nothing to clang.
log=$(mktemp)
status=0
# The page's bindings compile with emscripten only.
git ls-files 'src/*.cpp' ':!src/web/bindings.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
  --extra-arg=-Wno-unknown-warning-option --header-filter='.*' --warnings-as-errors='*' > "$log" 2>&1 || status=$?
grep -v -e 'warnings\? generated\.$' -e '^Suppressed ' -e '^Use -header-filter' "$log" || true
rm -f "$log"
exit "$status"
