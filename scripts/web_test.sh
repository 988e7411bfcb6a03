#!/usr/bin/env bash
# The browser build's checks, after scripts/test.sh has built the native program: projcalc for
# node against the native one, the page's server, the page in headless Chromium, the gesture
# scripts (which the window and the headless session replay too), the site as the server and the
# offline cache deliver it, the page by keyboard alone, the browser's print, the dialogs in view,
# axe-core on the page and its dialogs, then the phone layouts (text, touch targets, cut labels).
# Screenshots go to build-web/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
native="${BUILD_DIR:-build}/src/projcalc"
[ -x "$native" ] || { echo "web_test: build the native program first (bash scripts/test.sh)" >&2; exit 1; }

bash scripts/web.sh --build-only
node tests/web/projcalc_same.mjs "$native" build-web/src/projcalc.js
node tests/web/serve_site_test.mjs
# Writers at once under node, where flock and getpid are stand-ins: saves and catalogue adds.
bash tests/files/concurrent_saves.sh data 5 node build-web/src/projcalc.js
bash tests/cli/concurrent_adds.sh data node build-web/src/projcalc.js
(cd tests/web && node page_test.mjs "$OLDPWD/$native")
(cd tests/web && node gestures_test.mjs)
(cd tests/web && node site_test.mjs)
(cd tests/web && node keyboard_test.mjs)
(cd tests/web && node print_test.mjs)
(cd tests/web && node dialogs_test.mjs)
(cd tests/web && node link_test.mjs)
(cd tests/web && node files_test.mjs "$OLDPWD/$native")
(cd tests/web && node a11y_test.mjs)
(cd tests/web && node layout_test.mjs)
