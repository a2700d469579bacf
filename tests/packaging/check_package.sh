#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks what a user gets: installs into a scratch prefix, builds the Debian
# package, unpacks it into a scratch root, validates the desktop entry, the
# metainfo and the manual page, checks that the entry and the metainfo speak
# every language of packaging/po, and starts the unpacked program the way its
# desktop entry says, and once in German, when it must read Qt's German
# catalogue too. When lintian is installed the package must draw no
# error and no warning from it; when Xvfb is, the program's window must carry
# an icon and the WM_CLASS its desktop entry names.
#
# Usage: check_package.sh CMAKE CPACK BUILD_DIR APP_ID
# Exits 77 (skipped) when a tool it needs is missing or tracing is not allowed.
set -euo pipefail

cmake=$1 cpack=$2 build_dir=$3 app_id=$4
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

for tool in "$cpack" dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli strace timeout gzip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
done
# Containers may forbid ptrace; then the program's file opens cannot be seen.
strace -o /dev/null true 2>/dev/null || { echo "SKIP: strace may not trace here"; exit 77; }

work=$(mktemp -d)
runner=""
cleanup() {
    [ -n "$runner" ] && kill -TERM "$runner" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Prints the value of KEY in a desktop entry.
desktop_value() { sed -n "s/^$2=//p" "$1"; }

validate() { # desktop entry, metainfo
    desktop-file-validate "$1" || fail "desktop-file-validate rejects $1"
    appstreamcli validate --no-net "$2" || fail "appstreamcli rejects $2"
    grep -q "<launchable type=\"desktop-id\">$(basename "$1")</launchable>" "$2" \
        || fail "the metainfo does not launch $(basename "$1")"
}

# Prints how the traced opens of NAME in LOG ended: "ok", the error name
# (ENOENT, ...), or nothing while none has ended yet.
open_outcome() { # log name
    local name
    name=$(sed 's/[][\.*^$/]/\\&/g' <<<"$2")
    sed -nE "s/^openat\([^,]*, \"$name\", .*\) = ([0-9]+|-1 ([A-Z]+) .*)$/\1/p" "$1" | tail -n 1 |
        sed -E 's/^[0-9]+$/ok/; s/^-1 ([A-Z]+) .*/\1/'
}

# Starts BINARY in FOLDER under strace and waits until the opens of the word
# files named in EXPECT ("name=ok" or "name=ENOENT") have been traced, or one
# has ended otherwise. Checks the program is still running a moment later
# (it waits in its window or in a message box), then stops it.
run_traced() { # folder binary log expect...
    local folder=$1 binary=$2 log=$3
    shift 3
    : >"$log"
    # timeout ends the whole group, the program with it, even if this script
    # is killed first.
    (cd "$folder" && exec timeout 60 strace -o "$log" -e trace=openat "$binary") &
    runner=$!
    local expectation name want outcome matched contrary deadline=$((SECONDS + 20))
    while :; do
        matched=0 contrary=""
        for expectation in "$@"; do
            name=${expectation%=*} want=${expectation#*=}
            outcome=$(open_outcome "$log" "$name")
            if [ "$outcome" = "$want" ]; then
                matched=$((matched + 1))
            elif [ -n "$outcome" ]; then
                contrary+=" $name=$outcome"
            fi
        done
        [ "$matched" -eq $# ] || [ -n "$contrary" ] || [ "$SECONDS" -ge "$deadline" ] && break
        kill -0 "$runner" 2>/dev/null || break
        sleep 0.1
    done
    sleep 0.5
    if kill -0 "$runner" 2>/dev/null; then
        kill -TERM "$runner"
        wait "$runner" || true
    else
        wait "$runner" || true
        fail "the program started in $folder ended by itself: $(grep '^+++' "$log" || true)"
    fi
    runner=""
    [ "$matched" -eq $# ] || fail "in $folder, expected opens $* but traced: $(grep -F .pxd "$log" || echo none)"
}

words=(verbs.pxd nouns.pxd adjadv.pxd)

echo "== cmake --install into a scratch prefix"
prefix=$work/prefix
"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$app_id.desktop
validate "$entry" "$prefix/share/metainfo/$app_id.metainfo.xml"
# The working folder must follow the prefix installed into.
path=$(desktop_value "$entry" Path)
case $path in
    "$prefix"/*) ;;
    *) fail "Path=$path is not under the prefix $prefix" ;;
esac
for word in "${words[@]}"; do
    [ -f "$path/$word" ] || fail "$word is not in the desktop entry's Path $path"
done
# The program by its full path, so the entry works before the prefix's bin
# folder is on the session's PATH.
[ "$(desktop_value "$entry" Exec)" = "$prefix/bin/plexidor-english" ] \
    || fail "Exec=$(desktop_value "$entry" Exec) is not $prefix/bin/plexidor-english"

echo "== cpack -G DEB"
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack failed"; exit 1; }
debs=("$work"/cpack/*.deb)

echo "== cpack -G DEB where dpkg-shlibdeps is not found"
# CPack itself would only warn, and make a package that depends on the font
# alone. The search for programs is kept from every folder, as on a machine
# without dpkg-dev.
if "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/cpack-without" \
    -D CMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF -D CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF >"$work/cpack-without.log" 2>&1; then
    fail "cpack made a package without dpkg-shlibdeps: $(find "$work/cpack-without" -name '*.deb' -printf '%f ')"
fi
grep -q "dpkg-shlibdeps is not installed" "$work/cpack-without.log" || { cat "$work/cpack-without.log"; fail "cpack did not say why it made no package"; }
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one package, got: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}

# Exactly these files, so that no library, header or test slips in.
expected_files=(
    ./usr/bin/plexidor-english
    ./usr/share/doc/plexidor-english/changelog.gz
    ./usr/share/doc/plexidor-english/copyright
    ./usr/share/man/man1/plexidor-english.1.gz
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/icons/hicolor/128x128/apps/$app_id.png"
    "./usr/share/icons/hicolor/16x16/apps/$app_id.png"
    "./usr/share/icons/hicolor/256x256/apps/$app_id.png"
    "./usr/share/icons/hicolor/32x32/apps/$app_id.png"
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png"
    "./usr/share/icons/hicolor/64x64/apps/$app_id.png"
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/plexidor-english/adjadv.pxd
    ./usr/share/plexidor-english/nouns.pxd
    ./usr/share/plexidor-english/verbs.pxd
)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
expected=$(printf '%s\n' "${expected_files[@]}" | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "package contents differ (< expected, > packaged):
$(diff <(echo "$expected") <(echo "$actual") || true)"

# Each need is met by a dependency of that name or by one that provides it:
# on Debian 13 the Qt libraries' packages carry a t64 suffix and provide the
# old names. The dependencies are installed here (the build linked them), so
# dpkg knows what each provides.
depends=$(dpkg-deb -f "$deb" Depends)
met=" "
while read -r package; do
    met+="$package "
    for provided in $(dpkg-query -W -f='${Provides}' "$package" 2>/dev/null | sed 's/([^)]*)//g; s/,/ /g'); do
        met+="$provided "
    done
done < <(sed 's/([^)]*)//g; s/[,|]/\n/g' <<<"$depends" | awk 'NF { print $1 }')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-liberation2; do
    [[ "$met" == *" $package "* ]] || fail "Depends lacks $package, by name or by what it provides: $depends"
done
recommends="qt6-wayland, qt6-translations-l10n"
[ "$(dpkg-deb -f "$deb" Recommends)" = "$recommends" ] || fail "Recommends is '$(dpkg-deb -f "$deb" Recommends)', not $recommends"
suggests="fonts-noto-cjk, fonts-noto-ui-core"
[ "$(dpkg-deb -f "$deb" Suggests)" = "$suggests" ] || fail "Suggests is '$(dpkg-deb -f "$deb" Suggests)', not $suggests"
[ "$(dpkg-deb -f "$deb" Package)" = plexidor-english ] || fail "package name is $(dpkg-deb -f "$deb" Package)"
version=$(dpkg-deb -f "$deb" Version)

if command -v lintian >/dev/null; then
    echo "== lintian"
    lintian "$deb" >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    ! grep -qE '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"
else
    echo "(lintian is not installed: the package's lint is not checked)"
fi

echo "== the unpacked package"
root=$work/root
dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/$app_id.desktop
validate "$entry" "$root/usr/share/metainfo/$app_id.metainfo.xml"
path=$(desktop_value "$entry" Path)
exec_line=$(desktop_value "$entry" Exec)
[ "$path" = /usr/share/plexidor-english ] || fail "the package's Path is $path"
[ "$(desktop_value "$entry" Icon)" = "$app_id" ] || fail "the package's Icon is not $app_id"
[ "$exec_line" = /usr/bin/plexidor-english ] && [ -x "$root$exec_line" ] \
    || fail "Exec=$exec_line is not the package's /usr/bin/plexidor-english"
wm_class=$(desktop_value "$entry" StartupWMClass)
[ "$wm_class" = "$(basename "$exec_line")" ] || fail "StartupWMClass=$wm_class is not the program's class"

# The installed program looks for its libraries nowhere it is started, as
# the built one does not.
bash "$(dirname "$0")/../binaries/check_runpaths.sh" "$prefix" "$root" || fail "a library path reaches the working directory"

echo "== the entry and the metainfo in the program's languages"
# Every language of packaging/po/LINGUAS says what the program is and does in
# its own words; the name is the product's in all of them.
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
english_comment=$(desktop_value "$entry" Comment)
english_generic=$(desktop_value "$entry" GenericName)
! grep -q '^Name\[' "$entry" || fail "the entry translates its Name: $(grep '^Name\[' "$entry" | head -n 1)"
while read -r language; do
    [ -n "$language" ] || continue
    for key in GenericName Comment Keywords; do
        value=$(desktop_value "$entry" "$key\[$language\]")
        [ -n "$value" ] || fail "the entry has no $key[$language]"
    done
    [ "$(desktop_value "$entry" "Comment\[$language\]")" != "$english_comment" ] \
        || fail "Comment[$language] is the English one"
    [ "$(desktop_value "$entry" "GenericName\[$language\]")" != "$english_generic" ] \
        || fail "GenericName[$language] is the English one"
    # gettext up to 0.21 (Debian 12) writes the po file's name as it is
    # (pt_BR, zh_CN); 0.23 (Debian 13) writes the BCP 47 tag (pt-BR,
    # zh-Hans-CN). Either is a language AppStream takes.
    tag="${language%%_*}"
    [ "$language" = "$tag" ] || tag="$tag([-_][A-Z][a-z]{3})?[-_]${language#*_}"
    grep -Eq "<summary xml:lang=\"$tag\">[^<]" "$metainfo" || fail "the metainfo has no summary in $language"
    paragraphs=$(grep -Ec "<p xml:lang=\"$tag\">" "$metainfo" || true)
    [ "$paragraphs" -ge 3 ] || fail "the metainfo's description has $paragraphs paragraph(s) in $language, not 3"
done <"$(dirname "$0")/../../packaging/po/LINGUAS"
# A desktop in Portuguese of Portugal looks up [pt_PT], then [pt]: it finds
# the Brazilian texts, as the program speaks them to it.
for key in GenericName Comment Keywords; do
    [ "$(desktop_value "$entry" "$key\[pt\]")" = "$(desktop_value "$entry" "$key\[pt_BR\]")" ] \
        || fail "the entry's $key[pt] is not the Brazilian one, which Portuguese of Portugal reads"
done
echo "GenericName[de]=$(desktop_value "$entry" 'GenericName\[de\]')"
echo "Comment[ar]=$(desktop_value "$entry" 'Comment\[ar\]')"
sed -En 's/^ *<summary xml:lang="zh([-_]Hans)?[-_]CN">(.*)<\/summary>/summary (zh_CN): \2/p' "$metainfo"

# Qt's own texts (the message boxes' buttons) come from Qt's catalogues,
# which the package recommends: they lie where the program's Qt looks.
qt_translations=$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null || true)
if [ -n "$qt_translations" ]; then
    for language in de ar zh_CN; do
        catalogue=$qt_translations/qtbase_$language.qm
        owner=$(dpkg-query -S "$catalogue" 2>/dev/null | cut -d: -f1 || true)
        [ "$owner" = qt6-translations-l10n ] \
            || fail "$catalogue, where the program looks, is not qt6-translations-l10n's (owner: ${owner:-none})"
    done
fi

echo "== the manual page and the changelog"
manual=$root/usr/share/man/man1/plexidor-english.1.gz
gzip -t "$manual" || fail "the manual page is not a gzip file"
manual_text=$(zcat "$manual" | sed 's/\\-/-/g')
for word in --help --version "${words[@]}" /usr/share/plexidor-english; do
    grep -qF -- "$word" <<<"$manual_text" || fail "the manual page does not mention $word"
done
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about the manual page: $warnings"
fi
changelog=$root/usr/share/doc/plexidor-english/changelog.gz
[[ $(zcat "$changelog" | sed -n 1p) == "plexidor-english ($version) "* ]] \
    || fail "the changelog does not begin with version $version"

echo "== --version with no display"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root$exec_line" --version) \
    || fail "--version failed"
[[ $answer =~ ^"plexidor-english $version"$'\n'"Qt "6\.[0-9]+\.[0-9]+$ ]] \
    || fail "--version says '$answer', the package is $version on Qt 6"

echo "== started as the desktop entry says"
run_traced "$root$path" "$root$exec_line" "$work/run.log" verbs.pxd=ok nouns.pxd=ok adjadv.pxd=ok

# In German it reads Qt's own catalogue of German too, from where the
# package that it recommends puts it.
if [ -n "$qt_translations" ]; then
    echo "== started in German"
    LANGUAGE=de run_traced "$root$path" "$root$exec_line" "$work/german.log" verbs.pxd=ok \
        "$qt_translations/qtbase_de.qm=ok"
fi

# The same program started elsewhere finds no word list: proof that the
# trace tells the two apart. The first "File error" box is modal, so only the
# first file is tried while it waits.
echo "== started in an empty folder"
mkdir "$work/empty"
run_traced "$work/empty" "$root$exec_line" "$work/empty.log" verbs.pxd=ENOENT

# On a real X server of its own (see scripts/xserver.py): the main window's
# class is the one the desktop entry names, and it carries an icon. Runs in a
# shell of the server's, so it reports a failure by its exit code.
check_window() {
    local window="" class status=0
    problem() { echo "FAIL: $*"; status=1; }
    (cd "$root$path" && exec env QT_QPA_PLATFORM=xcb timeout 60 "$root$exec_line") &
    local program=$!
    for _ in $(seq 200); do
        # Read to the end: a reader that stops early would break the pipe.
        window=$(xwininfo -root -children 2>/dev/null |
            awk '/"Plexidor English"/ && !found { found = $1 } END { print found }' || true)
        [ -n "$window" ] && xwininfo -id "$window" | grep IsViewable >/dev/null && break
        window=""
        sleep 0.1
    done
    if [ -z "$window" ]; then
        problem "no main window was mapped on $DISPLAY"
    else
        class=$(xprop -id "$window" WM_CLASS)
        echo "$class"
        [[ $class == *", \"$wm_class\"" ]] || problem "the window's $class does not end in the entry's $wm_class"
        xprop -id "$window" _NET_WM_ICON | grep "Icon (16 x 16)" >/dev/null \
            || problem "the main window carries no 16 x 16 icon"
    fi
    kill -TERM "$program" 2>/dev/null
    wait "$program" || true
    return "$status"
}

if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null && command -v xprop >/dev/null; then
    echo "== on an X server"
    export root path exec_line wm_class
    export -f check_window
    "$(dirname "$0")/../../scripts/xserver.py" -- bash -c check_window || fail "the checks on an X server failed"
else
    echo "(Xvfb, xwininfo or xprop is not installed: the window's class and icon are not checked)"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all package checks passed"
