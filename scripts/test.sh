#!/usr/bin/env bash
# Sets up, builds and runs every test. Window tests use Qt's offscreen
# platform and the end-to-end tests start an X server of their own, so no
# display is needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
"$root/scripts/build.sh" build
ctest --test-dir "$root/build" --output-on-failure -j2
