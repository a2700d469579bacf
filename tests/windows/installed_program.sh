#!/usr/bin/env bash
# The Windows installer, the portable .zip and the installed program, under
# Wine on an X server of their own (scripts/xserver.py, with a window
# manager):
# - the portable folder runs as it is unpacked, and is the installed folder;
# - an older version installed silently for the current user, a word list
#   changed by the learner, then this version installed over it: the older
#   version's files gone, the changed list kept, one entry in the list of
#   installed programs with this version and its size, the shortcut, and
#   none of the installer's own state in that entry;
# - every DLL imported is shipped or Windows' own; the program's manifest;
#   setup's and the uninstaller's, DPI-aware;
# - for all users (/AllUsers): the older version, then this one over it,
#   into Program Files, the entry in the machine's registry with the size of
#   the program's files alone, the shortcut in every user's Start menu, a
#   changed word list kept; a silent downgrade refused with exit code 4,
#   allowed with /AllowDowngrade; while the program runs, setup and the
#   three uninstall command lines (QuietUninstallString, UninstallString
#   with /S appended, uninstall.exe /S) refuse with exit code 3; each of
#   them then removes it with exit code 0, no command prompt (Wine's is
#   taken away) and nothing left in the registry or the temporary folder;
# - the program started as the shortcut starts it (its working folder the
#   install folder), a search typed with real key input, Practice, a wrong
#   answer judged (the pie turns red), Finish and Exit with exit code 0 and
#   no warning from Qt; with Qt's Windows style plugin from its folder;
# - while it runs, a silent install and the three uninstall command lines
#   refuse with exit code 3 and change nothing, and setup run by hand asks
#   to close it;
# - the same at 150 % and 200 % (the Wine prefix's LogPixels): the windows
#   grow with the scale, the pie stays round and exactly red, the grid's
#   lines keep one width, the captions and the grid's text have the
#   design's height and width at each scale, no letter missing; pictures of
#   both windows at 100 and 150 %;
# - the same at 100 and 150 % with Wine playing Windows 11, whose style Qt
#   then draws, with the apps' light and then dark setting: each look its
#   own, the red legible on the dark face; in the dark also the green
#   verdict of a right answer, the pie's wedges, the focus frame, and every
#   text of both windows 4.5:1 against its background; in each look a
#   picture of the Help box and of a File error box (a word list missing),
#   each look's its own; Windows' default accent colour set;
# - in Spanish: the program's windows, its Help box with Qt's button, a
#   question and a wrong answer judged, setup's message while it runs and
#   the uninstaller's first page, each read as a screen reader reads it;
# - for the current user, each of the three uninstall command lines, with
#   exit code 0: nothing of ours is left but the changed word list (the
#   first), and with no changed list not even the folder; nothing in the
#   temporary folder or the registry.
# Run by scripts/windows.sh, with WINEPREFIX set to a prefix of the build's
# own.
#
# Usage: installed_program.sh INSTALLER OLDER_INSTALLER PORTABLE_ZIP [PICTURES_DIR]
# PLEXIDOR_WINDOW_TEXTS names the build's window_texts.exe.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
: "${WINEPREFIX:?set WINEPREFIX to a Wine prefix for this build}"
export WINEDEBUG=-all
# The largest window, at 200 %, is about 1370 pixels wide.
if [ -z "${PLEXIDOR_ON_XSERVER:-}" ]; then
    PLEXIDOR_ON_XSERVER=1 exec python3 "$root/scripts/xserver.py" --window-manager --size 1600x1200x24 \
        -- bash "$0" "$@"
fi
installer=$1
older_installer=$2
portable_zip=$3
pictures=${4:-}
# The reader of what windows show (tests/windows/window_texts.cpp).
window_texts=${PLEXIDOR_WINDOW_TEXTS:-}
pictures_py=$here/pictures.py

fail()
{
    echo "installed program: $*" >&2
    exit 1
}
winepath_of() { wine cmd /c echo "$1" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }

work=$(mktemp -d)
launcher=""
cleanup()
{
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
    wineserver --kill >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

uninstall_root=Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall
key=$uninstall_root\\PlexidorEnglish
windows_folder="$(winepath_of '%LOCALAPPDATA%')\\Programs\\Plexidor English"
folder=$(unix_path "$windows_folder")
shortcut=$(unix_path "$(winepath_of '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs\\Plexidor English.lnk")
version=$(basename "$installer" | sed -n 's/^plexidor-english-\(.*\)-setup\.exe$/\1/p')

# A setting of the Wine prefix, in force from the next program on.
wine_setting()
{
    wineserver --wait
    wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1
    wineserver --kill >/dev/null 2>&1 || true
    wineserver --wait
}
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'

# What an interrupted run left: the program, and Wine playing another
# Windows or the apps set to dark.
temp=$(unix_path "$(winepath_of '%TEMP%')")
rm -rf "$folder" "$shortcut" "$temp"/~nsu*.tmp
wine reg delete "HKCU\\$key" /f >/dev/null 2>&1 || true
wine_setting 'HKCU\Software\Wine' Version REG_SZ win10
wine_setting "$personalize" AppsUseLightTheme REG_DWORD 1
# An accent colour, which a Windows always has and Wine's prefix has not:
# Windows' own default blue, #0078d4, as Windows keeps it (0xAABBGGRR), in
# the two places programs read it from.
wine_setting 'HKCU\Software\Microsoft\Windows\DWM' AccentColor REG_DWORD 0xffd47800
wine_setting 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Accent' AccentColorMenu REG_DWORD 0xffd47800

# Runs a Windows program and waits for it and for everything it started
# (an uninstaller runs on from a copy); its exit code.
run_windows() {
    local status=0
    wine "$@" || status=$?
    wineserver --wait
    return $status
}
# What the install folder holds, each file with its size and time: a
# refused install or uninstall must leave it exactly so.
folder_state() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort); }
# The entry of the list of installed programs in the hive, HKCU by default.
# Nothing where there is none (reg then says so on its output).
registry_entry()
{
    local said
    said=$(wine reg query "${1:-HKCU}\\$key" 2>/dev/null) || return 0
    tr -d '\r' <<<"$said"
}
# What the temporary folder holds: an uninstaller must leave it so.
temp_state() { (cd "$temp" && find . | sort); }
# Runs a command line of the entry in the hive (UninstallString or
# QuietUninstallString, with any further switches appended) as a deployment
# tool does: the program and its arguments as they stand there, and with
# Wine's command prompt taken away, since nothing may depend on it. With
# run_windows, or, given "running" last, without waiting for the running
# program; its exit code.
uninstall_by()
{
    local hive=$1 value=$2 appended=$3 line program arguments
    line=$(sed -n "s/^ *$value    REG_SZ    //p" <<<"$(registry_entry "$hive")")
    [ -n "$line" ] || fail "the entry in $hive has no $value"
    [[ $line == \"*\"* ]] || fail "the $value '$line' does not quote its program"
    program=${line#\"}
    program=${program%%\"*}
    arguments=${line:$((${#program} + 2))}
    # shellcheck disable=SC2086 # the arguments as a command line splits them
    if [ "${4:-}" = running ]; then
        WINEDLLOVERRIDES="$WINEDLLOVERRIDES;cmd.exe=d" wine "$program" $arguments $appended
    else
        WINEDLLOVERRIDES="$WINEDLLOVERRIDES;cmd.exe=d" run_windows "$program" $arguments $appended
    fi
}
# The three command lines that deployment tools run to uninstall: the
# QuietUninstallString, the UninstallString with /S appended, and the
# uninstaller in the install folder with /S. Each in turn by "uninstall_way
# N HIVE FOLDER [running]".
ways=("the QuietUninstallString" "the UninstallString with /S appended" "uninstall.exe /S in the install folder")
ways_said="${ways[0]}, ${ways[1]} and ${ways[2]}"
uninstall_way()
{
    case $1 in
    0) uninstall_by "$2" QuietUninstallString "" "${4:-}" ;;
    1) uninstall_by "$2" UninstallString /S "${4:-}" ;;
    2)
        if [ "${4:-}" = running ]; then
            WINEDLLOVERRIDES="$WINEDLLOVERRIDES;cmd.exe=d" wine "$3/uninstall.exe" /S
        else
            WINEDLLOVERRIDES="$WINEDLLOVERRIDES;cmd.exe=d" run_windows "$3/uninstall.exe" /S
        fi
        ;;
    esac
}
# Everything of the program in the user's and the machine's registry: none
# once it is uninstalled.
registry_traces()
{
    local hive
    for hive in HKCU HKLM; do
        wine reg export "$hive\\Software" "$(winepath -w "$work/$hive.reg")" /y >/dev/null 2>&1 ||
            fail "could not export $hive\\Software"
        iconv -f UTF-16LE -t UTF-8 "$work/$hive.reg" | tr -d '\r' |
            awk -v hive="$hive" '/^\[/ { section = $0 } tolower($0) ~ /plexidor/ { print hive ": " section " " $0 }'
    done
}

# --- The portable folder: the program runs from it as unpacked.
mkdir -p "$work/portable"
python3 -m zipfile -e "$portable_zip" "$work/portable"
portable=$(find "$work/portable" -mindepth 1 -maxdepth 1 -type d)
[ -f "$portable/plexidor-english.exe" ] || fail "the portable .zip has no folder with plexidor-english.exe"
answer=$(cd "$portable" && wine plexidor-english.exe --version 2>/dev/null | tr -d '\r')
shown=$(head -n 1 <<<"$answer")
[[ $shown == *"$version"* ]] || fail "the portable program's --version said '$shown', not version $version"
# The Qt it ships is the long-term one of Debian 13.
qt_shown=$(sed -n 2p <<<"$answer")
[[ $qt_shown == "Qt 6.8."* ]] || fail "the portable program's --version said '$qt_shown', not Qt 6.8"
echo "installed program: the portable .zip runs as unpacked: $shown on $qt_shown"

# --- An older version, then a word list the learner changed.
run_windows "$older_installer" /S || fail "the older installer ended with $?"
[ -f "$folder/old-notes.txt" ] || fail "the older version did not install its old-notes.txt"
# Its list of nouns is not this version's: the upgrade must replace it.
! cmp -s "$folder/nouns.pxd" "$portable/nouns.pxd" || fail "the older version ships this version's nouns.pxd"
grep -qF "DisplayVersion    REG_SZ    0.9.0" <<<"$(registry_entry)" || fail "the older version is not in the list"
printf 'little less least\r\n' >>"$folder/adjadv.pxd"
cp "$folder/adjadv.pxd" "$work/changed-adjadv.pxd"

# --- This version over it.
run_windows "$installer" /S || fail "the upgrade ended with $?"
[ ! -e "$folder/old-notes.txt" ] || fail "the upgrade left the older version's old-notes.txt"
cmp -s "$folder/adjadv.pxd" "$work/changed-adjadv.pxd" || fail "the upgrade overwrote the learner's adjadv.pxd"
for list in verbs.pxd nouns.pxd; do
    cmp -s "$folder/$list" "$portable/$list" || fail "the upgrade did not install this version's $list"
done
for file in plexidor-english.exe verbs.pxd nouns.pxd adjadv.pxd Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qmodernwindowsstyle.dll uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the install has no $file in $folder"
done
# The installer's folder is the portable one, with the uninstaller and its
# list of files.
diff <(cd "$portable" && find . | sort) \
    <(cd "$folder" && find . ! -name uninstall.exe ! -name installed-files.txt ! -name install-state.ini | sort) >"$work/diff" ||
    fail "the installed folder is not the portable one: $(cat "$work/diff")"
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
entry=$(registry_entry)
for value in "DisplayName    REG_SZ    Plexidor English" "Publisher    REG_SZ    Plexidor English team" \
    "DisplayVersion    REG_SZ    $version" "DisplayIcon    REG_SZ    " "UninstallString    REG_SZ    "; do
    grep -qF "$value" <<<"$entry" || fail "the list of installed programs lacks '$value': $entry"
done
# The installer's own state is not in it.
! grep -q "Installed " <<<"$entry" || fail "the uninstall entry holds the installer's own state: $entry"
entries=$(wine reg query "HKCU\\$uninstall_root" /s 2>/dev/null | tr -d '\r' | grep -c "DisplayName    REG_SZ    Plexidor English" || true)
[ "$entries" -eq 1 ] || fail "the list of installed programs has $entries entries of Plexidor English"
# Its size in KiB, as Explorer would count the folder.
size=$(sed -n 's/^ *EstimatedSize    REG_DWORD    0x\([0-9a-f]*\)$/\1/p' <<<"$entry")
[ -n "$size" ] || fail "the entry has no EstimatedSize: $entry"
size=$((16#$size))
counted=$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%d", s / 1024 }')
[ $((size * 100)) -ge $((counted * 95)) ] && [ $((size * 100)) -le $((counted * 105)) ] ||
    fail "EstimatedSize is $size KiB, the folder holds $counted KiB"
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
echo "installed program: $version installed over 0.9.0 in $folder: its files alone, the learner's word list" \
    "kept, one entry of $size KiB, the shortcut"

# --- What ships: its DLLs, the program's manifest.
bash "$here/imports.sh" "$folder"
manifest=$(strings -a "$folder/plexidor-english.exe" | sed -n '/<assembly /,/<\/assembly>/p')
for part in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
    '>PerMonitorV2</dpiAwareness>' '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>'; do
    grep -qF -- "$part" <<<"$manifest" || fail "the program's manifest lacks $part: $manifest"
done
! grep -q activeCodePage <<<"$manifest" || fail "the manifest changes the ANSI code page"
echo "installed program: the manifest asks for Windows 10/11, common controls 6, per-monitor DPI v2, long paths"
# Setup and the uninstaller draw themselves at the system's scale, sharp,
# rather than be scaled up as a bitmap.
for exe in "$installer" "$folder/uninstall.exe"; do
    manifest=$(strings -a "$exe" | sed -n '/<assembly /,/<\/assembly>/p')
    grep -q '<dpiAware[^>]*>true</dpiAware>' <<<"$manifest" || fail "$(basename "$exe")'s manifest is not DPI-aware: $manifest"
done
echo "installed program: setup's and the uninstaller's manifests are DPI-aware"

# --- The program, at a scale.
set_scale()
{
    wineserver --wait
    wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver --kill >/dev/null 2>&1 || true
    wineserver --wait
}
# A picture of the window once it shows something it showed before: drawn
# and settled. Not two in a row: a text box with the focus blinks its
# cursor, and on a busy machine every second picture may fall in the other
# half of the blink; a window still drawing never goes back to a picture
# it showed, one whose cursor blinks does within three.
settled_picture()
{
    local window=$1 picture=$2 _ sum
    local -A seen=()
    for _ in $(seq 50); do
        import -window "$window" "$picture.new.png"
        sum=$(convert "$picture.new.png" rgb:- | sha256sum)
        if [ -n "${seen[$sum]:-}" ]; then
            mv "$picture.new.png" "$picture"
            return 0
        fi
        seen[$sum]=1
        sleep 0.2
    done
    rm -f "$picture.new.png"
    fail "the window $window never settled"
}
window_size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }
# The window of that exact name once it is shown, within two minutes.
# Polled rather than by xdotool's --sync, which gives up when a window it
# looks at goes away meanwhile (Wine makes and ends windows of its own).
visible_window()
{
    local window _
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.2
    done
    return 1
}
# Types the answer into the practice window and presses Enter, then waits,
# up to twenty seconds, until a picture of the window passes pictures.py's
# CHECK; the caller's own check of it then says what is wrong, if anything.
answer_and_wait()
{
    local practice=$1 answer=$2 check=$3 _
    xdotool type --delay 80 "$answer"
    xdotool key Return
    for _ in $(seq 100); do
        import -window "$practice" "$work/practice.png"
        python3 "$pictures_py" "$check" "$work/practice.png" >/dev/null && return 0
        sleep 0.2
    done
}
# Whether the window of that exact name is gone within ten seconds.
window_gone()
{
    local _
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}
# The window of that exact name, shown, and active.
shown_window()
{
    local name=$1 window
    window=$(visible_window "$name") || fail "no window '$name' appeared"
    # The pointer off the windows: a button under it is drawn lit, or not
    # until Wine tells the program where the pointer is.
    xdotool mousemove 0 0
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
        sleep 0.1
    done
    # Wine gives Qt the focus a moment after the X server.
    sleep 1
    echo "$window"
}

# Starts the program as the shortcut does, in the install folder (Wine's
# start, given the shortcut, does the same but cannot wait for the exit
# code), and runs it through: search (at 100 % only), Practice, a wrong
# answer, Finish, Exit. Sets main_size and pie_size; checks the grid's lines.
run_program()
{
    local percent=$1 scale_x100=$1
    (cd "$folder" && exec env WINEQT_FORCE_STDERR_LOGGING=1 ${qt_debug:+WINEQT_DEBUG_PLUGINS=1} \
        wine plexidor-english.exe) >"$work/out" 2>&1 &
    launcher=$!
    local main
    main=$(shown_window "Plexidor English")
    # The word lists were found: no "File error" box.
    if xdotool search --onlyvisible --name '^File error$' >/dev/null 2>&1; then
        fail "the program did not find its word lists in its working folder"
    fi
    main_size=$(window_size "$main")
    # The grid's lines: within the grid, clear of its frame and scroll bar.
    settled_picture "$main" "$work/main-$percent.png"
    local lines_status=0
    python3 "$pictures_py" lines "$work/main-$percent.png" $(((8 + 3) * scale_x100 / 100)) $(((56 + 3) * scale_x100 / 100)) \
        $(((8 + 665 - 20) * scale_x100 / 100)) $(((56 + 289 - 4) * scale_x100 / 100)) >"$work/lines" || lines_status=$?
    echo "installed program: $look at $percent %, $(cat "$work/lines" | tr '\n' ' ')"
    if [ "$lines_status" -ne 0 ]; then
        uneven_lines+=("$percent % ($look)")
    fi
    if [ "$percent" = 100 ]; then
        # The search box has the focus at the start.
        xdotool type --delay 80 "ea"
        xdotool key Return
        settled_picture "$main" "$work/$look-search.png"
        [ -n "$pictures" ] && import -window "$main" -frame "$pictures/$look-main-window.png"
    fi
    if [ "$percent" = 150 ] && [ -n "$pictures" ]; then
        import -window "$main" -frame "$pictures/$look-main-window-150.png"
    fi
    # In the dark, the search box's text at the other scales too, typed and
    # taken back before going on.
    local searched=$work/$look-search.png
    if [ "$look" = windows-11-dark ] && [ "$percent" != 100 ]; then
        searched=$work/$look-search-$percent.png
        xdotool type --delay 80 "ea"
        settled_picture "$main" "$searched"
        xdotool key BackSpace BackSpace
    fi
    [ "$percent" = 100 ] && [ "$look" = windows ] && while_running
    [ "$percent" = 100 ] && help_box_picture "$main"

    # Tab from the search box past Search to Practice, and open it.
    xdotool key Tab Tab space
    local practice
    practice=$(shown_window Practice)
    # No form of any word is this: the answer is judged wrong and the pie
    # shows one wrong answer, all red.
    xdotool type --delay 80 "zzqx"
    settled_picture "$practice" "$work/practice-typed.png"
    xdotool key Return
    # On the apps' dark setting the red is the program's lightened one.
    local dark=()
    [ "$look" = windows-11-dark ] && dark=(dark)
    for _ in $(seq 100); do
        import -window "$practice" "$work/practice.png"
        python3 "$pictures_py" pie "$work/practice.png" "${dark[@]}" >/dev/null && break
        sleep 0.2
    done
    settled_picture "$practice" "$work/practice-$percent.png"
    if [ "$percent" = 100 ] && [ -n "$pictures" ]; then
        import -window "$practice" -frame "$pictures/$look-practice-window.png"
    fi
    python3 "$pictures_py" pie "$work/practice-$percent.png" "${dark[@]}" >"$work/pie" ||
        fail "at $percent %, after a wrong answer: $(cat "$work/pie")"
    pie_size=$(sed -n 's/^pie \([0-9]*\) x \([0-9]*\) .*/\1 \2/p' "$work/pie")
    echo "installed program: $look at $percent %, main window $main_size, the wrong answer judged: $(cat "$work/pie")"
    # The captions and the grid's text at the design's size, every letter
    # there; above 100 % also that size grown with the scale from this
    # look's pictures at 100 %, which each look takes first.
    local base=()
    [ "$percent" != 100 ] && base=("$work/main-100.png" "$work/practice-100.png")
    python3 "$pictures_py" fonts "$percent" "$work/main-$percent.png" "$work/practice-$percent.png" "${base[@]}" \
        >"$work/fonts" || fail "$look at $percent %: $(cat "$work/fonts")"
    echo "installed program: $look, $(cat "$work/fonts")"
    if [ "$look" = windows-11-dark ]; then
        python3 "$pictures_py" legible "$percent" main="$work/main-$percent.png" main="$searched" \
            practice="$work/practice-typed.png" practice="$work/practice-$percent.png" >"$work/legible" ||
            fail "in the dark at $percent %: $(cat "$work/legible")"
        echo "installed program: $look, every text against its background: $(cat "$work/legible" | tr '\n' ' ')"
    fi
    if [ "$percent" = 150 ] && [ -n "$pictures" ]; then
        import -window "$practice" -frame "$pictures/$look-practice-window-150.png"
    fi

    finish_and_exit "$main" "$scale_x100"
    [ "$percent" = 100 ] && file_error_picture
    return 0
}

# The Help box in this look, opened with a click on Help where the form puts
# it (at 100 %) and closed with Enter; then the search box has the focus
# again, clicked, as the run through goes on from there.
help_box_picture()
{
    local main=$1 box
    xdotool mousemove --window "$main" 445 28 click 1
    box=$(shown_window Help)
    settled_picture "$box" "$work/$look-help-box.png"
    [ -n "$pictures" ] && import -window "$box" -frame "$pictures/$look-help-box.png"
    xdotool key Return
    window_gone Help || fail "Enter did not close the Help box"
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    xdotool mousemove --window "$main" 100 26 click 1
    xdotool mousemove 0 0
}

# A File error box in this look: the program started in a folder that lacks
# one of its word lists says so in one box, then shows its window; Enter
# closes the box, Exit the program.
file_error_picture()
{
    local words=$work/no-adjadv box main
    mkdir -p "$words"
    cp "$folder/verbs.pxd" "$folder/nouns.pxd" "$words/"
    (cd "$words" && exec wine "$folder/plexidor-english.exe") >"$work/out" 2>&1 &
    launcher=$!
    box=$(shown_window "File error")
    settled_picture "$box" "$work/$look-file-error-box.png"
    [ -n "$pictures" ] && import -window "$box" -frame "$pictures/$look-file-error-box.png"
    xdotool key Return
    window_gone "File error" || fail "Enter did not close the File error box"
    main=$(shown_window "Plexidor English")
    finish_and_exit_main "$main"
}

# Finish in the practice window, from its answer box past OK, then Exit in
# the main window: the program must end with status 0.
finish_and_exit()
{
    local main=$1 scale_x100=$2
    xdotool key Tab Tab space
    window_gone Practice || fail "Finish did not close the practice window"
    # Exit, clicked where the form puts it.
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    xdotool mousemove --window "$main" $((621 * scale_x100 / 100)) $((28 * scale_x100 / 100)) click 1
    local status=0
    timeout 60 tail --pid="$launcher" -f /dev/null || fail "the program did not end after Exit"
    wait "$launcher" || status=$?
    launcher=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/out")"
}

# On the apps' dark setting, at 100 %: the focus frame of the search box and
# of the Search button against what is around it, then, with a word list of
# one verb whose asked forms are both "taught", a right answer (the green
# verdict and pie) and a wrong one (a green and a red wedge), each measured
# on the panel's face. The program runs from a folder of that list, as
# from any folder the learner starts it in.
dark_readability()
{
    local words=$work/one-verb main practice
    mkdir -p "$words"
    printf 'teach taught taught\r\n' >"$words/verbs.pxd"
    : >"$words/nouns.pxd"
    : >"$words/adjadv.pxd"
    (cd "$words" && exec wine "$folder/plexidor-english.exe") >"$work/out" 2>&1 &
    launcher=$!
    main=$(shown_window "Plexidor English")
    # The search box has the focus at the start; Tab takes it to Search.
    settled_picture "$main" "$work/dark-edit-focused.png"
    # Help under the pointer: lit, and its caption as legible as the rest
    # (Qt 6.8's Windows 11 style alone would light it to 2.8:1).
    local unlit lit=""
    pixel_at() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
    unlit=$(pixel_at "$work/dark-edit-focused.png" 445 20)
    xdotool mousemove --window "$main" 445 28
    for _ in $(seq 50); do
        import -window "$main" "$work/dark-hover.png"
        lit=$(pixel_at "$work/dark-hover.png" 445 20)
        [ "$lit" != "$unlit" ] && break
        sleep 0.2
    done
    [ "$lit" != "$unlit" ] || fail "in the dark, Help under the pointer looks as without it ($unlit)"
    settled_picture "$main" "$work/dark-hover.png"
    python3 "$pictures_py" legible 100 main="$work/dark-hover.png" >"$work/legible" ||
        fail "in the dark, with the pointer on Help: $(cat "$work/legible")"
    echo "installed program: windows-11-dark, Help under the pointer lit $lit (not $unlit):" \
        "$(cat "$work/legible" | tr '\n' ' ')"
    [ -n "$pictures" ] && cp "$work/dark-hover.png" "$pictures/windows-11-dark-main-window-pointer-on-help.png"
    xdotool mousemove 0 0
    xdotool key Tab
    settled_picture "$main" "$work/dark-search-focused.png"
    if [ -n "$pictures" ]; then
        cp "$work/dark-edit-focused.png" "$pictures/windows-11-dark-main-window-focus-search-box.png"
        cp "$work/dark-search-focused.png" "$pictures/windows-11-dark-main-window-focus-search.png"
    fi
    # Each control where the form puts it, inside its panel at (8, 8).
    python3 "$pictures_py" focus "$work/dark-edit-focused.png" "$work/dark-search-focused.png" 16 16 217 37 \
        >"$work/focus" || fail "in the dark, the search box's focus: $(cat "$work/focus")"
    echo "installed program: windows-11-dark, the search box's $(cat "$work/focus")"
    python3 "$pictures_py" focus "$work/dark-search-focused.png" "$work/dark-edit-focused.png" 232 16 307 41 \
        >"$work/focus" || fail "in the dark, the Search button's focus: $(cat "$work/focus")"
    echo "installed program: windows-11-dark, the Search button's $(cat "$work/focus")"

    xdotool key Tab space
    practice=$(shown_window Practice)
    answer_and_wait "$practice" taught verdict
    settled_picture "$practice" "$work/dark-right.png"
    [ -n "$pictures" ] && import -window "$practice" -frame "$pictures/windows-11-dark-practice-window-right.png"
    python3 "$pictures_py" verdict "$work/dark-right.png" >"$work/verdict" ||
        fail "in the dark, after a right answer: $(cat "$work/verdict")"
    echo "installed program: windows-11-dark, the right answer judged: $(cat "$work/verdict")"

    answer_and_wait "$practice" zzqx wedges
    settled_picture "$practice" "$work/dark-half.png"
    [ -n "$pictures" ] && import -window "$practice" -frame "$pictures/windows-11-dark-practice-window-half.png"
    python3 "$pictures_py" wedges "$work/dark-half.png" >"$work/wedges" ||
        fail "in the dark, after a right and a wrong answer: $(cat "$work/wedges")"
    echo "installed program: windows-11-dark, one right and one wrong: $(cat "$work/wedges")"
    # Every text in these pictures too: the grid of one row, the green
    # verdict. Not in the one with the focus on Search: its frame lies
    # within the rectangle where the caption is measured.
    python3 "$pictures_py" legible 100 main="$work/dark-edit-focused.png" practice="$work/dark-right.png" \
        practice="$work/dark-half.png" >"$work/legible" || fail "in the dark, with one verb: $(cat "$work/legible")"
    echo "installed program: windows-11-dark, with one verb, every text against its background:" \
        "$(cat "$work/legible" | tr '\n' ' ')"
    finish_and_exit "$main" 100
}

# While the program runs, installing or uninstalling would fail half-way on
# Windows (Wine does not lock a running program's files): both refuse at
# once, silently with exit code 3, and change nothing; setup run by the
# learner asks to close the program first.
while_running()
{
    local before registry status
    before=$(folder_state)
    registry=$(registry_entry)
    # Not through run_windows: the program runs on, and wineserver would
    # wait for it.
    status=0
    wine "$installer" /S || status=$?
    [ "$status" -eq 3 ] || fail "installing while the program runs ended with $status, not 3"
    local temp_before way
    temp_before=$(temp_state)
    for way in 0 1 2; do
        status=0
        uninstall_way $way HKCU "$folder" running || status=$?
        [ "$status" -eq 3 ] || fail "${ways[$way]} while the program runs ended with $status, not 3"
    done
    [ "$(temp_state)" = "$temp_before" ] || fail "a refused uninstall changed the temporary folder: $(temp_state)"
    # Run by the learner, setup asks to close the program; Cancel ends it.
    wine "$installer" >/dev/null 2>&1 &
    local asking=$! box
    box=$(visible_window "Plexidor English Setup") || fail "setup did not ask to close the running program"
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
    xdotool key Escape
    timeout 60 tail --pid="$asking" -f /dev/null || fail "setup did not end when asked to cancel"
    status=0
    wait "$asking" || status=$?
    [ "$status" -eq 3 ] || fail "setup, cancelled while the program runs, ended with $status, not 3"
    [ "$(folder_state)" = "$before" ] || fail "a refused install or uninstall changed $folder"
    [ "$(registry_entry)" = "$registry" ] || fail "a refused install or uninstall changed the registry entry"
    [ -f "$shortcut" ] || fail "a refused uninstall removed the shortcut"
    echo "installed program: while it runs, a silent install and each of $ways_said refuse with exit code 3," \
        "setup asks to close it, and nothing changes"
}

# For all users, as a school's deployment tool installs it (/AllUsers, as an
# administrator, which Wine's user is): the older version, then this one
# over it, into Program Files, with the entry in the machine's registry and
# the shortcut in every user's Start menu, the per-user install left as it
# is. The learner's (here: the school's) changed word list is kept; the
# size the entry shows counts the program's own files, not what else the
# folder holds. A silent downgrade is refused with exit code 4 unless
# /AllowDowngrade is given. While the program runs from there, setup and the
# three uninstall command lines refuse with exit code 3 and change nothing.
# Uninstalled, nothing of the program is left in the machine's or the
# user's registry (the per-user install aside), nor in the folder but the
# changed list and the other file.
for_all_users()
{
    local mfolder mshortcut entry user_entry before registry status way size counted
    mfolder=$(unix_path "$(winepath_of '%ProgramFiles%')\\Plexidor English")
    mshortcut=$(unix_path "$(winepath_of '%ProgramData%')\\Microsoft\\Windows\\Start Menu\\Programs\\Plexidor English.lnk")
    rm -rf "$mfolder" "$mshortcut"
    wine reg delete "HKLM\\$key" /f >/dev/null 2>&1 || true
    user_entry=$(registry_entry HKCU)
    run_windows "$older_installer" /S /AllUsers || fail "the older installer for all users ended with $?"
    grep -qF "DisplayVersion    REG_SZ    0.9.0" <<<"$(registry_entry HKLM)" ||
        fail "the older version is not in the machine's list: $(registry_entry HKLM)"
    [ -f "$mfolder/old-notes.txt" ] || fail "the older version for all users did not install into $mfolder"
    printf 'little less least\r\n' >>"$mfolder/adjadv.pxd"
    cp "$mfolder/adjadv.pxd" "$work/school-adjadv.pxd"
    # A file of the school's own in the folder, 4 MiB, which the entry's
    # size must not count.
    head -c $((4 * 1024 * 1024)) /dev/zero >"$mfolder/school-notes.bin"

    run_windows "$installer" /S /AllUsers || fail "the upgrade for all users ended with $?"
    [ ! -e "$mfolder/old-notes.txt" ] || fail "the upgrade for all users left old-notes.txt"
    cmp -s "$mfolder/adjadv.pxd" "$work/school-adjadv.pxd" || fail "the upgrade for all users overwrote the changed adjadv.pxd"
    cmp -s "$mfolder/nouns.pxd" "$portable/nouns.pxd" || fail "the upgrade for all users did not install this version's nouns.pxd"
    [ -f "$mshortcut" ] || fail "no shortcut in every user's Start menu at $mshortcut"
    entry=$(registry_entry HKLM)
    for value in "DisplayVersion    REG_SZ    $version" "InstallLocation    REG_SZ    $(winepath_of '%ProgramFiles%')\\Plexidor English" \
        "QuietUninstallString    REG_SZ    \"$(winepath_of '%ProgramFiles%')\\Plexidor English\\uninstall.exe\" /S"; do
        grep -qF "$value" <<<"$entry" || fail "the machine's entry lacks '$value': $entry"
    done
    ! grep -q "Installed " <<<"$entry" || fail "the machine's entry holds the installer's own state: $entry"
    [ "$(registry_entry HKCU)" = "$user_entry" ] || fail "installing for all users changed the user's entry"
    size=$(sed -n 's/^ *EstimatedSize    REG_DWORD    0x\([0-9a-f]*\)$/\1/p' <<<"$entry")
    size=$((16#${size:-0}))
    counted=$(find "$mfolder" -type f ! -name school-notes.bin -printf '%s\n' | awk '{ s += $1 } END { printf "%d", s / 1024 }')
    [ $((size * 100)) -ge $((counted * 98)) ] && [ $((size * 100)) -le $((counted * 102)) ] ||
        fail "EstimatedSize for all users is $size KiB, the program's files $counted KiB (and 4096 KiB of the school's)"
    echo "installed program: for all users, $version over 0.9.0 in $mfolder, the entry in HKLM with $size KiB" \
        "(the school's 4096 KiB not counted), the shortcut in every user's Start menu, the changed word list kept"

    # A downgrade, refused silently, then allowed.
    before=$( (cd "$mfolder" && find . -printf '%p %s %T@\n' | sort) )
    registry=$(registry_entry HKLM)
    status=0
    run_windows "$older_installer" /S /AllUsers || status=$?
    [ "$status" -eq 4 ] || fail "a silent downgrade for all users ended with $status, not 4"
    [ "$( (cd "$mfolder" && find . -printf '%p %s %T@\n' | sort) )" = "$before" ] || fail "the refused downgrade changed $mfolder"
    [ "$(registry_entry HKLM)" = "$registry" ] || fail "the refused downgrade changed the machine's entry"
    run_windows "$older_installer" /S /AllUsers /AllowDowngrade || fail "the downgrade with /AllowDowngrade ended with $?"
    grep -qF "DisplayVersion    REG_SZ    0.9.0" <<<"$(registry_entry HKLM)" || fail "/AllowDowngrade did not install 0.9.0"
    # Run again with no switch, setup updates the install for all users.
    run_windows "$installer" /S || fail "the upgrade with no switch ended with $?"
    grep -qF "DisplayVersion    REG_SZ    $version" <<<"$(registry_entry HKLM)" ||
        fail "setup with no switch did not update the install for all users"
    [ "$(registry_entry HKCU)" = "$user_entry" ] || fail "updating the install for all users changed the user's entry"
    echo "installed program: for all users, a silent downgrade refused with exit code 4 and nothing changed," \
        "allowed with /AllowDowngrade; setup with no switch updates it"

    # While the program runs from there.
    (cd "$mfolder" && exec wine plexidor-english.exe) >"$work/out" 2>&1 &
    launcher=$!
    local main
    main=$(shown_window "Plexidor English")
    before=$( (cd "$mfolder" && find . -printf '%p %s %T@\n' | sort) )
    registry=$(registry_entry HKLM)
    status=0
    wine "$installer" /S /AllUsers || status=$?
    [ "$status" -eq 3 ] || fail "installing for all users while the program runs ended with $status, not 3"
    for way in 0 1 2; do
        status=0
        uninstall_way $way HKLM "$mfolder" running || status=$?
        [ "$status" -eq 3 ] || fail "${ways[$way]} for all users while the program runs ended with $status, not 3"
    done
    [ "$( (cd "$mfolder" && find . -printf '%p %s %T@\n' | sort) )" = "$before" ] || fail "a refused run changed $mfolder"
    [ "$(registry_entry HKLM)" = "$registry" ] || fail "a refused run changed the machine's entry"
    finish_and_exit_main "$main"
    echo "installed program: for all users, while it runs, setup and $ways_said refuse with exit code 3"

    # Each way of uninstalling.
    local temp_before traces
    for way in 0 1 2; do
        if [ "$way" != 0 ]; then
            rm -rf "$mfolder"
            run_windows "$installer" /S /AllUsers || fail "installing for all users again ended with $?"
        fi
        temp_before=$(temp_state)
        status=0
        uninstall_way $way HKLM "$mfolder" || status=$?
        [ "$status" -eq 0 ] || fail "${ways[$way]} for all users ended with $status"
        if [ "$way" = 0 ]; then
            local left
            left=$(cd "$mfolder" 2>/dev/null && find . -mindepth 1 | sort | tr '\n' ' ')
            [ "$left" = "./adjadv.pxd ./school-notes.bin " ] || fail "${ways[$way]} for all users left '$left'"
        else
            [ ! -e "$mfolder" ] || fail "${ways[$way]} for all users left $(cd "$mfolder" && find . | sort | tr '\n' ' ')"
        fi
        [ ! -e "$mshortcut" ] || fail "${ways[$way]} for all users left the shortcut"
        [ "$(temp_state)" = "$temp_before" ] || fail "${ways[$way]} for all users changed the temporary folder"
        [ -z "$(registry_entry HKLM)" ] || fail "${ways[$way]} for all users left the machine's entry"
        [ "$(registry_entry HKCU)" = "$user_entry" ] || fail "${ways[$way]} for all users changed the user's entry"
        # The per-user install stays, with its entry.
        traces=$(registry_traces | grep '^HKLM: ' || true)
        [ -z "$traces" ] || fail "${ways[$way]} for all users left in the registry: $traces"
        echo "installed program: for all users, uninstalled by ${ways[$way]} with exit code 0, nothing left in HKLM" \
            "$([ "$way" = 0 ] && echo "and the folder but the changed list and the school's file" || echo "nor the folder")"
    done
}

# Setup run by hand: its first page, with the program's picture, in a
# picture; Escape cancels it, with exit code 1 and nothing changed.
setup_first_page()
{
    local asking window status=0 registry
    registry=$(registry_entry)
    wine "$installer" >/dev/null 2>&1 &
    asking=$!
    window=$(shown_window "Plexidor English Setup")
    settled_picture "$window" "$work/setup-first-page.png"
    [ -n "$pictures" ] && import -window "$window" -frame "$pictures/setup-first-page.png"
    # The page's left part is the program's icon on white, not NSIS's own
    # picture, which is mostly blue.
    local lightness
    lightness=$(convert "$work/setup-first-page.png" -crop 164x314+0+0 +repage -colorspace Gray -format '%[fx:int(mean*100)]' info:)
    [ "$lightness" -ge 80 ] || fail "setup's first page shows another picture than the program's ($lightness % light)"
    xdotool key Escape
    timeout 60 tail --pid="$asking" -f /dev/null || fail "setup did not end when cancelled on its first page"
    wait "$asking" || status=$?
    [ "$status" -eq 1 ] || fail "setup cancelled on its first page ended with $status, not 1"
    [ "$(registry_entry)" = "$registry" ] || fail "the cancelled setup changed the registry entry"
    echo "installed program: setup's first page shown with the program's picture; cancelled, it ends with exit code 1"
}

# --- Setup run by hand, in English, read as a screen reader reads it
# (window_texts.exe: the installer's child windows). Its texts, one line
# each, into $work/setup-texts once one of them is the given text of a
# child window of that class, within a minute: the page that shows it.
setup_page_with()
{
    local class=$1 text=$2
    for _ in $(seq 60); do
        wine "$window_texts" "Plexidor English Setup" 2>/dev/null | tr -d '\r' >"$work/setup-texts" || true
        wanted=$text awk -F '\t' -v class="$class" '$1 == "win32" && $2 == class && $3 == ENVIRON["wanted"] { found = 1 }
            END { exit !found }' "$work/setup-texts" && return 0
        sleep 1
    done
    fail "setup showed no $class '$text': $(cat "$work/setup-texts")"
}
# Clicks the child window of that class and text where the last texts read
# say it is.
setup_click()
{
    local class=$1 text=$2 where x y w h
    where=$(wanted=$text awk -F '\t' -v class="$class" \
        '$1 == "win32" && $2 == class && $3 == ENVIRON["wanted"] { print $4; exit }' "$work/setup-texts")
    [ -n "$where" ] || fail "setup has no $class '$text': $(cat "$work/setup-texts")"
    read -r x y w h <<<"$where"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
# The folder the directory page shows.
setup_folder() { awk -F '\t' '$1 == "win32" && $2 == "Edit" { print $3; exit }' "$work/setup-texts"; }

# Setup run by hand with no install for all users, nor a switch: after the
# welcome page it asks who uses the program, "for me alone" chosen, and the
# folder follows the choice. Wine's user is an administrator, so "for
# everyone" goes on in this setup (not elevated again) and installs for all
# users; run again, setup updates that install and asks nothing, nor with
# /CurrentUser. The per-user install stays as it was.
setup_mode_page()
{
    local english="$nsis_languages/English.nlf" next back install finish mfolder mshortcut user_entry asking status
    next=$(expected nsis "$english" ^NextBtn)
    back=$(expected nsis "$english" ^BackBtn)
    install=$(expected nsis "$english" ^InstallBtn)
    finish=$(expected nsis "$nsis_languages/English.nsh" MUI_BUTTONTEXT_FINISH)
    local me="For me alone" everyone="For everyone on this computer (needs an administrator)"
    local title="Choose who may use Plexidor English" subtitle="Install it for you alone, or for everyone on this computer."
    mfolder="$(winepath_of '%ProgramFiles%')\\Plexidor English"
    mshortcut=$(unix_path "$(winepath_of '%ProgramData%')\\Microsoft\\Windows\\Start Menu\\Programs\\Plexidor English.lnk")
    [ -z "$(registry_entry HKLM)" ] || fail "an install for all users is left before setup's page of who uses it"
    user_entry=$(registry_entry HKCU)
    wine "$installer" >/dev/null 2>&1 &
    asking=$!
    setup_page_with Button "$next"
    setup_click Button "$next"
    setup_page_with Button "$me"
    local text
    for text in "$title" "$subtitle"; do
        has_text "$work/setup-texts" win32 Static "$text" || fail "setup's page of who uses it does not say '$text': $(cat "$work/setup-texts")"
    done
    has_text "$work/setup-texts" win32 Button "$everyone" || fail "setup's page offers no '$everyone': $(cat "$work/setup-texts")"
    if [ -n "$pictures" ]; then
        local window
        window=$(visible_window "Plexidor English Setup") || fail "no window 'Plexidor English Setup'"
        import -window "$window" -frame "$pictures/setup-who-uses-it.png"
    fi
    # As it comes: for the current user, into the per-user install's folder.
    setup_click Button "$next"
    setup_page_with Button "$install"
    [ "$(setup_folder)" = "$windows_folder" ] || fail "for me alone, setup would install into '$(setup_folder)', not $windows_folder"
    setup_click Button "$back"
    setup_page_with Button "$me"
    setup_click Button "$everyone"
    setup_click Button "$next"
    setup_page_with Button "$install"
    [ "$(setup_folder)" = "$mfolder" ] || fail "for everyone, setup would install into '$(setup_folder)', not $mfolder"
    setup_click Button "$install"
    setup_page_with Button "$finish"
    # Not started from the finish page: its box unticked.
    setup_click Button "&Run Plexidor English"
    setup_click Button "$finish"
    timeout 120 tail --pid="$asking" -f /dev/null || fail "setup did not end after Finish"
    status=0
    wait "$asking" || status=$?
    [ "$status" -eq 0 ] || fail "setup, for everyone by its page, ended with $status"
    wineserver --wait
    grep -qF "InstallLocation    REG_SZ    $mfolder" <<<"$(registry_entry HKLM)" ||
        fail "for everyone by setup's page, the machine's entry is not $mfolder: $(registry_entry HKLM)"
    [ -f "$mshortcut" ] || fail "for everyone by setup's page, no shortcut in every user's Start menu"
    [ "$(registry_entry HKCU)" = "$user_entry" ] || fail "for everyone by setup's page, the user's entry changed"
    echo "installed program: setup by hand asks '$title' ('$subtitle'): '$me' (chosen, into $windows_folder)" \
        "or '$everyone', which installs for all users into $mfolder"

    # Once it is installed for all users, and with /CurrentUser: no page of
    # who uses it, the directory page right after the welcome page.
    local switch said=""
    for switch in "" /CurrentUser; do
        wine "$installer" $switch >/dev/null 2>&1 &
        asking=$!
        setup_page_with Button "$next"
        setup_click Button "$next"
        setup_page_with Button "$install"
        ! has_text "$work/setup-texts" win32 Button "$me" || fail "setup $switch asked who uses it: $(cat "$work/setup-texts")"
        local wanted_folder=$mfolder
        [ -n "$switch" ] && wanted_folder=$windows_folder
        [ "$(setup_folder)" = "$wanted_folder" ] || fail "setup $switch would install into '$(setup_folder)', not $wanted_folder"
        xdotool key Escape
        timeout 60 tail --pid="$asking" -f /dev/null || fail "setup $switch did not end when cancelled"
        status=0
        wait "$asking" || status=$?
        [ "$status" -eq 1 ] || fail "setup $switch, cancelled, ended with $status, not 1"
        wineserver --wait
        said+="${switch:-with the install for all users} into $wanted_folder, "
    done
    status=0
    uninstall_way 0 HKLM "$(unix_path "$mfolder")" || status=$?
    [ "$status" -eq 0 ] || fail "uninstalling what setup's page installed for all users ended with $status"
    [ -z "$(registry_entry HKLM)" ] || fail "the uninstall left the machine's entry"
    echo "installed program: setup by hand does not ask who uses it ${said%, }; uninstalled silently with exit code 0"
}

# Exit, clicked in the main window where the form puts it, at 100 %: the
# program must end with status 0.
finish_and_exit_main()
{
    local main=$1 status=0
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    xdotool mousemove --window "$main" 621 28 click 1
    timeout 60 tail --pid="$launcher" -f /dev/null || fail "the program did not end after Exit"
    wait "$launcher" || status=$?
    launcher=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/out")"
}

# --- In the learner's language: Windows set to Spanish (Wine takes its
# display language from LANG), whose word for the message boxes' OK is not
# English. What each window shows is read as a screen reader reads it
# (window_texts.exe: UI Automation, and the installer's child windows), and
# held against the program's catalogue, the package's po file and NSIS's own
# language files.
language=es
locale=es_ES.UTF-8
catalogue=$root/translations/plexidor-english_$language.ts
nsis_languages="/usr/share/nsis/Contrib/Language files"
expected() { python3 "$here/expected_text.py" "$@"; }
# Wine takes Windows' display language, and the encoding of the command
# line, from the Unix locale, which must exist: it is made from Debian's
# locales into a folder of the test's own.
in_spanish() { env LOCPATH="$work/locales" LANG=$locale LC_ALL=$locale "$@"; }
# The texts of the shown window of that exact title, one line each.
texts_of()
{
    local status=0
    in_spanish wine "$window_texts" "$1" >"$work/texts.raw" 2>"$work/texts.err" || status=$?
    [ "$status" -eq 0 ] || fail "window_texts.exe could not read '$1' ($status): $(cat "$work/texts.err")"
    tr -d '\r' <"$work/texts.raw"
}
# Fails unless the texts in the file have a line of the kind and type (an
# element's control type, a child window's class) whose text is the given
# one, or with "prefix", begins with it.
has_text()
{
    local file=$1 kind=$2 type=$3 text=$4 how=${5:-}
    # Through the environment: awk -v would take the backslashes as escapes.
    wanted=$text awk -F '\t' -v kind="$kind" -v type="$type" -v how="$how" '
        BEGIN { text = ENVIRON["wanted"] }
        $1 == kind && $2 == type && ($3 == text || (how == "prefix" && index($3, text) == 1)) { found = 1 }
        END { exit !found }' "$file"
}
# Clicks the button of that name in the window of that title, where UI
# Automation (kind uia) or the window itself (kind win32, for the
# installer's) says it is: the captions of a language may be longer and move
# the buttons.
click_button()
{
    local title=$1 name=$2 kind=${3:-uia} type where
    type=$([ "$kind" = uia ] && echo $button || echo Button)
    texts_of "$title" >"$work/texts"
    where=$(wanted=$name awk -F '\t' -v kind="$kind" -v type="$type" \
        '$1 == kind && $2 == type && $3 == ENVIRON["wanted"] { print $4; exit }' "$work/texts")
    [ -n "$where" ] || fail "'$title' has no button '$name': $(cat "$work/texts")"
    read -r x y w h <<<"$where"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
# UI Automation's control types (UIA_ButtonControlTypeId and so on).
button=50000
text_element=50020
in_the_learners_language()
{
    [ -f "$window_texts" ] || fail "no window_texts.exe to read the windows with (PLEXIDOR_WINDOW_TEXTS)"
    # Qt's own catalogue of the language, where the program looks for it.
    [ -f "$folder/translations/qtbase_$language.qm" ] || fail "the install has no translations/qtbase_$language.qm"
    mkdir -p "$work/locales"
    localedef -i es_ES -f UTF-8 "$work/locales/$locale" >/dev/null 2>&1 ||
        [ -f "$work/locales/$locale/LC_CTYPE" ] || fail "localedef could not make the locale $locale"
    (cd "$folder" && exec env LOCPATH="$work/locales" LANG=$locale LC_ALL=$locale wine plexidor-english.exe) \
        >"$work/out" 2>&1 &
    launcher=$!
    local main word box title help practice
    main=$(shown_window "Plexidor English")
    texts_of "Plexidor English" >"$work/texts"
    for word in Search Practice Help About Exit; do
        has_text "$work/texts" uia $button "$(expected ts "$catalogue" TForm1 "$word")" ||
            fail "in Spanish, the main window has no button '$(expected ts "$catalogue" TForm1 "$word")': $(cat "$work/texts")"
    done
    echo "installed program: in Spanish, the main window's buttons: $(awk -F '\t' -v b=$button '$1 == "uia" && $2 == b { printf "%s, ", $3 }' "$work/texts")"

    # Help, its box in Spanish with Qt's button in Spanish.
    click_button "Plexidor English" "$(expected ts "$catalogue" TForm1 Help)"
    title=$(expected ts "$catalogue" TForm1 Help 1)
    help=$(shown_window "$title")
    texts_of "$title" >"$work/texts"
    has_text "$work/texts" uia $button "$(expected ts "$catalogue" QPlatformTheme OK)" ||
        fail "in Spanish, the Help box's button is not '$(expected ts "$catalogue" QPlatformTheme OK)': $(cat "$work/texts")"
    has_text "$work/texts" uia $text_element "$(expected ts "$catalogue" TForm1 'Plexidor forms search*' | sed 's/\\n.*//')" prefix ||
        fail "in Spanish, the Help box does not say its Spanish text: $(cat "$work/texts")"
    echo "installed program: in Spanish, the Help box '$title' with its button '$(expected ts "$catalogue" QPlatformTheme OK)'"

    # Setup, run by the learner while the program runs: its caption and
    # message in Spanish, naming the button that Windows shows.
    wine_installer_by_hand
    xdotool windowactivate --sync "$help" 2>/dev/null || xdotool windowfocus --sync "$help"
    xdotool key Return
    window_gone "$title" || fail "Enter did not close the Help box in Spanish"

    # Practice, in Spanish, its question with the English word; a wrong
    # answer judged.
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    click_button "Plexidor English" "$(expected ts "$catalogue" TForm1 Practice)"
    title=$(expected ts "$catalogue" TForm2 Practice)
    practice=$(shown_window "$title")
    texts_of "$title" >"$work/texts"
    for word in OK Finish; do
        has_text "$work/texts" uia $button "$(expected ts "$catalogue" TForm2 "$word")" ||
            fail "in Spanish, the practice window has no button '$(expected ts "$catalogue" TForm2 "$word")': $(cat "$work/texts")"
    done
    # The question is one of the five, in Spanish, with the English word.
    local source asked=""
    for source in 'Past Tense of\n%1' 'Past Participle of\n%1' 'Plural of\n%1' 'Comparative of\n%1' \
        'Superlative of\n%1'; do
        has_text "$work/texts" uia $text_element "$(expected ts "$catalogue" TForm2 "$(printf '%b' "$source")" | sed 's/%1.*//')" \
            prefix && asked=1
    done
    [ -n "$asked" ] || fail "in Spanish, the practice window asks no Spanish question: $(cat "$work/texts")"
    # A wrong answer is judged: the pie turns red.
    answer_and_wait "$practice" zzqx pie
    python3 "$pictures_py" pie "$work/practice.png" >"$work/pie" ||
        fail "in Spanish, after a wrong answer: $(cat "$work/pie")"
    echo "installed program: in Spanish, the practice window '$title' asked" \
        "'$(awk -F '\t' -v t=$text_element '$1 == "uia" && $2 == t { print $3; exit }' "$work/texts")'," \
        "and judged a wrong answer"

    # Finish, then Exit.
    click_button "$title" "$(expected ts "$catalogue" TForm2 Finish)"
    window_gone "$title" || fail "Finish did not close the practice window in Spanish"
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    click_button "Plexidor English" "$(expected ts "$catalogue" TForm1 Exit)"
    timeout 60 tail --pid="$launcher" -f /dev/null || fail "the program in Spanish did not end after Exit"
    local status=0
    wait "$launcher" || status=$?
    launcher=""
    [ "$status" -eq 0 ] || fail "the program in Spanish ended with status $status: $(cat "$work/out")"

    wine_uninstaller_by_hand
}

# The installer run by hand while the program runs, in Spanish: the message
# that asks to close the program, under the installer's caption; Cancel.
wine_installer_by_hand()
{
    local caption message asking status
    caption=$(expected nsis "$nsis_languages/Spanish.nlf" ^SetupCaption)
    in_spanish wine "$installer" >/dev/null 2>&1 &
    asking=$!
    # Found by its title as Windows has it (window_texts.exe waits for it).
    texts_of "$caption" >"$work/texts"
    message=$(expected po "$root/packaging/po/$language.po" $'{product} is running.\n\nClose it, then choose Retry.')
    has_text "$work/texts" win32 Static "$message" ||
        fail "setup in Spanish did not say '$message': $(cat "$work/texts")"
    # The button it names is the one shown (its letter mark aside).
    local retry
    retry=$(awk -F '\t' '$1 == "win32" && $2 == "Button" { print $3; exit }' "$work/texts" | tr -d '&')
    [ -n "$retry" ] && [[ $message == *"$retry"* ]] ||
        fail "setup in Spanish names another button than its '$retry': $message"
    echo "installed program: setup in Spanish, '$caption': '$message', buttons $(awk -F '\t' '$1 == "win32" && $2 == "Button" { printf "%s ", $3 }' "$work/texts")"
    click_button "$caption" "$(awk -F '\t' '$1 == "win32" && $2 == "Button" { b = $3 } END { print b }' "$work/texts")" win32
    timeout 60 tail --pid="$asking" -f /dev/null || fail "setup in Spanish did not end when asked to cancel"
    status=0
    wait "$asking" || status=$?
    [ "$status" -eq 3 ] || fail "setup in Spanish, cancelled while the program runs, ended with $status, not 3"
}

# The uninstaller as the list of installed programs starts it, in Spanish:
# its caption and its first page's title; Cancel leaves everything.
wine_uninstaller_by_hand()
{
    local caption heading command before asking
    caption=$(expected nsis "$nsis_languages/Spanish.nlf" ^UninstallCaption)
    heading=$(expected nsis "$nsis_languages/Spanish.nsh" MUI_UNTEXT_CONFIRM_TITLE)
    before=$(folder_state)
    command=$(sed -n 's/^ *UninstallString    REG_SZ    //p' <<<"$(registry_entry)")
    command=${command#\"}
    in_spanish wine "${command%\"}" >/dev/null 2>&1 &
    asking=$!
    texts_of "$caption" >"$work/texts"
    has_text "$work/texts" win32 Static "$heading" ||
        fail "the uninstaller in Spanish did not say '$heading': $(cat "$work/texts")"
    if [ -n "$pictures" ]; then
        local window
        window=$(visible_window "$caption") || fail "no window '$caption'"
        import -window "$window" -frame "$pictures/uninstaller-first-page-es.png"
    fi
    echo "installed program: the uninstaller in Spanish, '$caption': '$heading'"
    click_button "$caption" "$(expected nsis "$nsis_languages/Spanish.nlf" ^CancelBtn)" win32
    timeout 60 tail --pid="$asking" -f /dev/null || fail "the uninstaller in Spanish did not end when cancelled"
    local status=0
    wait "$asking" || status=$?
    [ "$status" -eq 1 ] || fail "the uninstaller in Spanish, cancelled, ended with $status, not 1"
    wineserver --wait
    [ "$(folder_state)" = "$before" ] || fail "the cancelled uninstaller changed $folder"
}

# --- The installer's language where Windows' has no texts of its own, as
# the program chooses it (app/Translations.cpp): Portuguese of Portugal the
# Brazilian texts, Chinese of Singapore the simplified ones, and traditional
# Chinese English, where NSIS's own match on the primary language would give
# it the simplified texts. Each is told by its first page's caption; Cancel.
installer_languages()
{
    local pair language nsis caption cancel where asking x y w h said=""
    mkdir -p "$work/locales"
    for pair in pt_PT:PortugueseBR zh_TW:English zh_HK:English zh_SG:SimpChinese; do
        IFS=: read -r language nsis <<<"$pair"
        localedef -i "$language" -f UTF-8 "$work/locales/$language.UTF-8" >/dev/null 2>&1 ||
            [ -f "$work/locales/$language.UTF-8/LC_CTYPE" ] || fail "localedef could not make the locale $language"
        caption=$(expected nsis "$nsis_languages/$nsis.nlf" ^SetupCaption)
        cancel=$(expected nsis "$nsis_languages/$nsis.nlf" ^CancelBtn)
        env LOCPATH="$work/locales" LANG="$language.UTF-8" LC_ALL="$language.UTF-8" wine "$installer" >/dev/null 2>&1 &
        asking=$!
        # Found by its title as Windows has it: window_texts.exe waits for
        # it, and names the windows shown when none has it.
        env LOCPATH="$work/locales" LANG="$language.UTF-8" LC_ALL="$language.UTF-8" \
            wine "$window_texts" "$caption" >"$work/texts.raw" 2>"$work/texts.err" ||
            fail "setup in $language did not speak $nsis: $(tr -d '\r' <"$work/texts.err")"
        where=$(tr -d '\r' <"$work/texts.raw" | wanted=$cancel awk -F '\t' \
            '$1 == "win32" && $2 == "Button" && $3 == ENVIRON["wanted"] { print $4; exit }')
        [ -n "$where" ] || fail "setup in $language has no button '$cancel': $(tr -d '\r' <"$work/texts.raw")"
        read -r x y w h <<<"$where"
        xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
        timeout 60 tail --pid="$asking" -f /dev/null || fail "setup in $language did not end when cancelled"
        wait "$asking" || true
        wineserver --wait
        said+="$language '$caption', "
    done
    echo "installed program: setup in ${said%, }"
}

for_all_users
setup_mode_page
setup_first_page

uneven_lines=()
# Which Windows Wine plays and how its apps are set, named in the pictures:
# windows (Wine's default, Windows 10), windows-11, windows-11-dark.
look=windows
set_scale 96
qt_debug=""
run_program 100
# Nothing from Qt at the start or the end: no missing plugin, no DPI
# awareness it could not set. Wine 8 knows no per-monitor v2 context (it
# rejects it as an invalid parameter, with the manifest or without) and has
# no EnableNonClientDpiScaling; nor has Wine 10 the monitors' device
# interface, which Qt 6.8 opens to describe a screen: Qt's words on those
# are Wine's, and Windows 10 and 11 have them all.
grep -v -e 'SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) failed: COM error 0x57 ' \
    -e '^EnableNonClientDpiScaling() failed for HWND .* (Call not implemented.)' \
    -e '^qt\.qpa\.screen: "Unable to open monitor interface to \\\\\\\\\.\\\\DISPLAY[0-9]*:" ' \
    "$work/out" >"$work/said" || true
[ ! -s "$work/said" ] || fail "the program said: $(cat "$work/said")"
echo "installed program: searched, practised, Exit ended it with status 0, and Qt said nothing"
read -r main_w main_h <<<"$main_size"
read -r pie_w _ <<<"$pie_size"

# At 150 % and 200 %: the windows and the pie grow with the scale. At 150 %
# Qt also tells which plugins it loads: the style must be the one of the
# program's styles folder (Windows 11's look and Vista's are one plugin).
for percent in 150 200; do
    set_scale $((96 * percent / 100))
    qt_debug=""
    [ "$percent" = 150 ] && qt_debug=1
    run_program "$percent"
    if [ "$percent" = 150 ]; then
        grep -q 'styles/qmodernwindowsstyle\.dll" loaded library' "$work/out" ||
            fail "Qt did not load its Windows style: $(grep -i 'style' "$work/out" | head -n 20)"
        echo "installed program: Qt runs it with its Windows style plugin"
    fi
    read -r w h <<<"$main_size"
    read -r pw _ <<<"$pie_size"
    for pair in "main window width:$main_w:$w" "main window height:$main_h:$h" "pie diameter:$pie_w:$pw"; do
        IFS=: read -r what small large <<<"$pair"
        # Within 4 %: the frame and rounding are not scaled exactly.
        [ $((large * 100)) -ge $((small * percent * 96 / 100)) ] && [ $((large * 100)) -le $((small * percent * 104 / 100)) ] ||
            fail "at $percent %, the $what is $large pixels, against $small at 100 %"
    done
done

# Wine playing Windows 11: Qt draws its Windows 11 style, then with the
# apps' dark setting (the registry value Qt reads) its dark palette. The
# same run through at 100 and 150 %, with the same checks; each look must
# show in the pictures.
same_picture() { [ "$(convert "$1" rgb:- | sha256sum)" = "$(convert "$2" rgb:- | sha256sum)" ]; }
wine_setting 'HKCU\Software\Wine' Version REG_SZ win11
for look in windows-11 windows-11-dark; do
    wine_setting "$personalize" AppsUseLightTheme REG_DWORD "$([ "$look" = windows-11 ] && echo 1 || echo 0)"
    for percent in 100 150; do
        set_scale $((96 * percent / 100))
        run_program "$percent"
        if [ "$look" = windows-11-dark ] && [ "$percent" = 100 ]; then
            dark_readability
        fi
    done
done
wine_setting "$personalize" AppsUseLightTheme REG_DWORD 1
wine_setting 'HKCU\Software\Wine' Version REG_SZ win10
same_picture "$work/windows-search.png" "$work/windows-11-search.png" &&
    fail "the main window looks the same when Wine plays Windows 11 as Windows 10"
same_picture "$work/windows-11-search.png" "$work/windows-11-dark-search.png" &&
    fail "the main window looks the same with the apps set to dark as to light"
for box in help-box file-error-box; do
    same_picture "$work/windows-$box.png" "$work/windows-11-$box.png" &&
        fail "the $box looks the same when Wine plays Windows 11 as Windows 10"
    same_picture "$work/windows-11-$box.png" "$work/windows-11-dark-$box.png" &&
        fail "the $box looks the same with the apps set to dark as to light"
done
echo "installed program: as Windows 11, light and dark, at 100 and 150 % the same run through, in looks of their own"

set_scale 96
in_the_learners_language
installer_languages
# The grid draws its lines a whole number of screen pixels thick, so at
# 150 % no line may be one pixel here and two there.
[ "${#uneven_lines[@]}" -eq 0 ] || fail "the grid's lines are not of one width at ${uneven_lines[*]}"
echo "installed program: at 150 and 200 % the windows and the pie grow with the scale, the pie round and red"

# --- Uninstall, silently, as a deployment tool runs it, each of the three
# ways: with exit code 0, nothing of ours is left but the word list the
# learner changed (the first time), and with no changed list not even the
# folder; nothing in the temporary folder, nothing in the registry.
for way in 0 1 2; do
    if [ "$way" != 0 ]; then
        rm -rf "$folder"
        run_windows "$installer" /S || fail "installing again ended with $?"
    fi
    temp_before=$(temp_state)
    status=0
    uninstall_way $way HKCU "$folder" || status=$?
    [ "$status" -eq 0 ] || fail "${ways[$way]} ended with $status"
    [ "$(temp_state)" = "$temp_before" ] || fail "${ways[$way]} changed the temporary folder: $(temp_state)"
    if [ "$way" = 0 ]; then
        left=$(cd "$folder" 2>/dev/null && find . -mindepth 1 | sort | tr '\n' ' ')
        [ "$left" = "./adjadv.pxd " ] || fail "${ways[$way]} left '$left', not just the changed adjadv.pxd"
        cmp -s "$folder/adjadv.pxd" "$work/changed-adjadv.pxd" || fail "${ways[$way]} changed the learner's adjadv.pxd"
    else
        [ ! -e "$folder" ] || fail "${ways[$way]} left $(cd "$folder" && find . | sort | tr '\n' ' ')"
    fi
    [ ! -e "$shortcut" ] || fail "${ways[$way]} left the shortcut"
    traces=$(registry_traces)
    [ -z "$traces" ] || fail "${ways[$way]} left in the registry: $traces"
    echo "installed program: uninstalled by ${ways[$way]} with exit code 0 and no command prompt, nothing left" \
        "$([ "$way" = 0 ] && echo "but the learner's changed word list" || echo "of the folder")," \
        "nothing in the temporary folder or the registry"
done
leftovers=$(cd "$temp" && find . -maxdepth 1 -name '~nsu*.tmp')
[ -z "$leftovers" ] || fail "an uninstaller left $leftovers in the temporary folder"
