#!/usr/bin/env bash
# Makes the README's pictures from the real program: starts it on the shipped
# word lists in a virtual X server with a plain window manager, drives it
# with simulated keys, and saves both windows under docs/.
#
# Usage: screenshots.sh [--language LANG] [--scale FACTOR]
#   --language  the program in that language (LANGUAGE=LANG); the pictures
#               go to docs/languages/LANG-PERCENT-*.png instead
#   --scale     at that scale (QT_SCALE_FACTOR), e.g. 1.5
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

language="" scale=""
while [ $# -gt 0 ]; do
    case $1 in
        --language) language=$2; shift 2 ;;
        --scale) scale=$2; shift 2 ;;
        --on-x-server) on_x_server=1; shift ;;
        *) echo "screenshots: unknown argument '$1'" >&2; exit 2 ;;
    esac
done

if [ -z "${on_x_server:-}" ]; then
    for tool in Xvfb openbox xdotool import; do
        command -v "$tool" >/dev/null || missing="${missing:-} $tool"
    done
    if [ -n "${missing:-}" ]; then
        echo "screenshots: needs xvfb, openbox, xdotool and imagemagick (missing:$missing)" >&2
        exit 1
    fi
    "$root/scripts/build.sh" build --target plexidor-english >/dev/null
    # The rest runs again on a desktop of its own.
    exec "$root/scripts/xserver.py" --window-manager -- bash "$0" --on-x-server \
        ${language:+--language "$language"} ${scale:+--scale "$scale"}
fi

main_picture=$root/docs/main-window.png
practice_picture=$root/docs/practice-window.png
if [ -n "$language" ]; then
    percent=$(awk -v s="${scale:-1}" 'BEGIN { printf "%d", s * 100 + 0.5 }')
    mkdir -p "$root/docs/languages"
    main_picture=$root/docs/languages/$language-$percent-main-window.png
    practice_picture=$root/docs/languages/$language-$percent-practice-window.png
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
    env LANGUAGE="${language:-en}" ${scale:+QT_SCALE_FACTOR="$scale"} "$root/build/app/plexidor-english" 2>/dev/null &
    program=$!
    main=$(xdotool search --sync --onlyvisible --name '^Plexidor English$' | head -n 1)
    sleep 1
}

start_in "$root/data"
xdotool type --window "$main" --delay 60 "ea"
xdotool key --window "$main" Return
sleep 0.5
snap "$main" "$main_picture"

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
# The practice window: the program's other window, whatever its title says.
practice=""
while [ -z "$practice" ]; do
    practice=$(xdotool search --onlyvisible --pid "$program" | grep -vx "$main" | head -n 1 || true)
done
sleep 0.5
for answer in taugth taught taught taught; do
    xdotool type --window "$practice" --delay 60 "$answer"
    xdotool key --window "$practice" Return
    sleep 0.3
done
snap "$practice" "$practice_picture"
echo "screenshots: ${main_picture#"$root"/} ${practice_picture#"$root"/}"
