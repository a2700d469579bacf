#!/usr/bin/env bash
# The Windows installer and the installed program, under Wine on a private X
# server: a silent install for the current user, its files, registry entry
# and Start-menu shortcut; the program started as the shortcut starts it
# (its working folder the install folder, where its word lists are), a search
# typed with real key input, Practice, a wrong answer judged (the pie turns
# red), Finish and Exit with exit code 0; then a silent uninstall that leaves
# no file, folder or registry key of ours. Run by scripts/windows.sh, with
# WINEPREFIX set to a prefix of the build's own.
#
# Usage: installed_program.sh INSTALLER [SCREENSHOT.png]
set -euo pipefail
installer=$1
screenshot=${2:-}
: "${WINEPREFIX:?set WINEPREFIX to a Wine prefix for this build}"
export WINEDEBUG=-all

fail()
{
    echo "installed program: $*" >&2
    exit 1
}
winepath_of() { wine cmd /c echo "$1" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
launcher=""
cleanup()
{
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wineserver --kill >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
fi

key=Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\PlexidorEnglish
windows_folder="$(winepath_of '%LOCALAPPDATA%')\\Programs\\Plexidor English"
folder=$(unix_path "$windows_folder")
shortcut=$(unix_path "$(winepath_of '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs\\Plexidor English.lnk")

# Install, silently.
wine "$installer" /S
wineserver --wait
for file in plexidor-english.exe verbs.pxd nouns.pxd adjadv.pxd Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the install has no $file in $folder"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
entry=$(wine reg query "HKCU\\$key" 2>/dev/null | tr -d '\r')
for value in "DisplayName    REG_SZ    Plexidor English" "Publisher    REG_SZ    Plexidor English team" \
    "DisplayVersion    REG_SZ    " "DisplayIcon    REG_SZ    " "UninstallString    REG_SZ    "; do
    grep -qF "$value" <<<"$entry" || fail "the list of installed programs lacks '$value': $entry"
done
# The shortcut's strings: its working folder is the install folder, and it
# starts the program there (and takes its icon from it).
has_string()
{
    # Through the environment: awk -v would take the backslashes as escapes.
    strings -el "$shortcut" | wanted=$1 awk '
        BEGIN { s = ENVIRON["wanted"] }
        length($0) <= length(s) + 1 && substr($0, length($0) - length(s) + 1) == s { found = 1 }
        END { exit !found }'
}
has_string "$windows_folder" || fail "the shortcut's working folder is not $windows_folder"
has_string "$windows_folder\\plexidor-english.exe" || fail "the shortcut does not start $windows_folder\\plexidor-english.exe"
echo "installed program: installed in $folder, with its shortcut and its uninstall entry"

# Start it as the shortcut does, in the install folder. (Wine's start, given
# the shortcut itself, does the same but cannot wait for the program's exit
# code.)
(cd "$folder" && exec wine plexidor-english.exe) >"$work/out" 2>&1 &
launcher=$!
main=$(timeout 120 xdotool search --sync --onlyvisible --name '^Plexidor English$' | head -n 1) \
    || fail "no main window appeared"
# The word lists were found: no "File error" box.
if xdotool search --onlyvisible --name '^File error$' >/dev/null 2>&1; then
    fail "the program did not find its word lists in its working folder"
fi
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
sleep 1
# The search box has the focus at the start.
xdotool type --delay 80 "ea"
xdotool key Return
sleep 1
[ -n "$screenshot" ] && import -window "$main" -frame "$screenshot"

# Tab from the search box past Search to Practice, and open it.
xdotool key Tab Tab space
practice=$(timeout 60 xdotool search --sync --onlyvisible --name '^Practice$' | head -n 1) \
    || fail "no practice window appeared"
xdotool windowactivate --sync "$practice" 2>/dev/null || xdotool windowfocus --sync "$practice"
sleep 1
# No form of any word is this: the answer is judged wrong and the pie shows
# one wrong answer, all red.
xdotool type --delay 80 "zzqx"
xdotool key Return
sleep 1
import -window "$practice" "$work/practice.png"
red=$(convert "$work/practice.png" -fuzz 15% -fill black +opaque red -fill white -opaque red \
    -format '%[fx:round(mean*w*h)]' info:)
[ "$red" -gt 500 ] || fail "the practice window shows no red pie after a wrong answer ($red red pixels)"
echo "installed program: searched, practised, the wrong answer judged ($red red pixels)"

# Finish: from the answer box past OK.
xdotool key Tab Tab space
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Practice$' >/dev/null 2>&1 || break
    sleep 0.2
done
xdotool search --onlyvisible --name '^Practice$' >/dev/null 2>&1 && fail "Finish did not close the practice window"
# Exit, clicked where the form puts it.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 621 28 click 1
status=0
timeout 60 tail --pid="$launcher" -f /dev/null || fail "the program did not end after Exit"
wait "$launcher" || status=$?
launcher=""
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/out")"
echo "installed program: Exit ended it with status 0"

# Uninstall, silently: nothing of ours is left.
wine "$folder/uninstall.exe" /S
wineserver --wait
# The uninstaller runs a copy of itself from the temporary folder, which
# removes the folder a moment later.
for _ in $(seq 50); do [ -e "$folder" ] || break; sleep 0.2; done
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder" | head -n 5 | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
if wine reg query "HKCU\\$key" >/dev/null 2>&1; then
    fail "the uninstall left the registry key HKCU\\$key"
fi
echo "installed program: uninstalled, nothing left"
