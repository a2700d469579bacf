#!/usr/bin/env bash
# Sets up, builds and starts the program on the word lists it ships: the
# program reads its word files from its working directory, so it starts in
# data/. Only the program is built, not the tests, so a first run is quick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" run
"$root/scripts/build.sh" build --target plexidor-english
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "run: no display to show the window on (DISPLAY is not set); the program is built as build/app/plexidor-english" >&2
    exit 1
fi
cd "$root/data"
exec "$root/build/app/plexidor-english"
