#!/usr/bin/env bash
# Makes the README's pictures from the real program: starts it on the shipped
# word lists in a virtual X server with a plain window manager, drives it
# with simulated keys, and saves both windows under docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != --on-x-server ]; then
    for tool in Xvfb openbox xdotool import; do
        command -v "$tool" >/dev/null || missing="${missing:-} $tool"
    done
    if [ -n "${missing:-}" ]; then
        echo "screenshots: needs xvfb, openbox, xdotool and imagemagick (missing:$missing)" >&2
        exit 1
    fi
    "$root/scripts/build.sh" build --target plexidor-english >/dev/null
    # The rest runs again on a desktop of its own.
    exec "$root/scripts/xserver.py" --window-manager -- bash "$0" --on-x-server
fi

program=""
words=$(mktemp -d)
frames=$(mktemp -d)
trap 'kill $program 2>/dev/null || true; rm -rf "$words" "$frames"' EXIT

# A text box's cursor blinks, so one frame may show it and the next not. Of
# frames taken over more than a blink, the darkest is the one with the cursor
# shown: that one is kept, without the time stamps a PNG would carry, so every
# run gives the same picture.
snap() { # window file
    local best="" best_mean=2 mean frame
    for i in 1 2 3 4 5; do
        frame=$frames/$i.png
        import -window "$1" -frame "$frame"
        mean=$(convert "$frame" -format '%[fx:mean]' info:)
        if awk -v a="$mean" -v b="$best_mean" 'BEGIN { exit !(a < b) }'; then
            best_mean=$mean
            best=$frame
        fi
        sleep 0.2
    done
    convert "$best" -strip "$2"
}

# Starts the program in folder $1 and sets $main to its main window.
start_in() {
    cd "$1"
    "$root/build/app/plexidor-english" 2>/dev/null &
    program=$!
    main=$(xdotool search --sync --onlyvisible --name '^Plexidor English$' | head -n 1)
    sleep 1
}

start_in "$root/data"
xdotool type --window "$main" --delay 60 "ea"
xdotool key --window "$main" Return
sleep 0.5
snap "$main" "$root/docs/main-window.png"

kill $program
wait $program 2>/dev/null || true

# The practice window after a few answers. The question is drawn at random,
# so this run gets a word list of one verb whose two asked forms agree: then
# the script knows the right answer whatever is asked.
echo "teach taught taught" > "$words/verbs.pxd"
: > "$words/nouns.pxd"
: > "$words/adjadv.pxd"
start_in "$words"
# Tab from the search box past Search to Practice, and open it.
xdotool key --window "$main" Tab Tab space
practice=$(xdotool search --sync --onlyvisible --name '^Practice$' | head -n 1)
sleep 0.5
for answer in taugth taught taught taught; do
    xdotool type --window "$practice" --delay 60 "$answer"
    xdotool key --window "$practice" Return
    sleep 0.3
done
snap "$practice" "$root/docs/practice-window.png"
echo "screenshots: docs/main-window.png docs/practice-window.png"
