#!/usr/bin/env bash
# The calculator in the browser: installs the web toolchain, builds the page and projcalc for node
# with emscripten into build-web/, then serves build-web/site at http://127.0.0.1:8080/ until
# stopped. --build-only builds without serving; PORT chooses another port.
set -euo pipefail
trap 'echo "web.sh: failed: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."

serve=1
for arg in "$@"; do
  case "$arg" in
    --build-only) serve=0 ;;
    *) echo "usage: bash scripts/web.sh [--build-only]" >&2; exit 2 ;;
  esac
done

packages=(emscripten chromium cmake ninja-build libfmt-dev default-jre-headless)
# A node from elsewhere (with its own npm) is kept; Debian's otherwise.
command -v node > /dev/null || packages+=(nodejs)
command -v npm > /dev/null || packages+=(npm)
bash scripts/setup.sh "${packages[@]}"

# Emscripten's own tools need Debian's node modules (acorn) where node is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The test and benchmark scripts' packages and the build's minifier (terser), exactly as locked;
# the browser is Debian's chromium.
export PUPPETEER_SKIP_DOWNLOAD=1
lock=tests/web/package-lock.json
stamp=tests/web/node_modules/.package-lock.json
if [ ! -f "$stamp" ] || [ "$lock" -nt "$stamp" ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-web

if [ "$serve" -eq 1 ]; then
  exec node scripts/serve_site.mjs build-web/site "${PORT:-8080}"
fi
