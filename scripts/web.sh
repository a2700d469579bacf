#!/usr/bin/env bash
# The program in the browser: builds Qt for WebAssembly once
# (scripts/web-qt.sh, a few minutes; then cached, or taken from a ready SDK),
# the program for it into build-web/, and the site into build-web/site/: a
# folder of static files that any web server serves as it is. Try it with
#   python3 -m http.server -d build-web/site -b 127.0.0.1 8000
#
# Usage: bash scripts/web.sh [--words DIR] [--out DIR] [--test]
#   --words DIR  the site's word files are DIR's (verbs.pxd, nouns.pxd,
#                adjadv.pxd; one that DIR lacks is missing on the site too)
#                rather than the shipped ones of data/
#   --out DIR    the site goes to DIR rather than build-web/site/
#   --test       then runs the browser tests on the site (scripts/web-test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-web

usage()
{
    sed -n '8,13s/^# \{0,1\}//p' "$0" >&2
    exit 2
}
words=""
out=""
test=""
while [ $# -gt 0 ]; do
    case $1 in
        --words)
            [ $# -ge 2 ] || usage
            words=$2
            shift 2
            ;;
        --out)
            [ $# -ge 2 ] || usage
            out=$2
            shift 2
            ;;
        --test)
            test=1
            shift
            ;;
        *) usage ;;
    esac
done
if [ -n "$words" ] && [ ! -d "$words" ]; then
    echo "web: --words $words is no folder" >&2
    exit 2
fi

# Debian 13 has emscripten, and the Qt 6.8 whose host tools (moc, rcc, uic)
# build the program against Qt for WebAssembly 6.8: elsewhere the whole leg
# runs in the Debian 13 root of scripts/debian13.sh, which shares build-web/
# with this checkout. A word folder and an output folder of this machine's
# are handed through build-web/.
if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ] &&
    [[ "$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)" != 6.8.* ]]; then
    inner=()
    if [ -n "$words" ]; then
        rm -rf "$build/words-given"
        mkdir -p "$build/words-given"
        for name in verbs.pxd nouns.pxd adjadv.pxd; do
            [ -f "$words/$name" ] && cp "$words/$name" "$build/words-given/"
        done
        inner+=(--words build-web/words-given)
    fi
    [ -n "$out" ] && inner+=(--out build-web/site-given)
    [ -n "$test" ] && inner+=(--test)
    bash "$root/scripts/debian13.sh" bash scripts/web.sh "${inner[@]}"
    if [ -n "$out" ]; then
        rm -rf "$out"
        mkdir -p "$(dirname "$out")"
        cp -a "$build/site-given" "$out"
        echo "web: the site is in $out"
    fi
    exit 0
fi
words=${words:+$(cd "$words" && pwd)}
out=${out:-$build/site}
[[ $out == /* ]] || out=$PWD/$out

timings=()
stage()
{
    local name=$1 start=$SECONDS
    shift
    echo "web: $name"
    "$@"
    timings+=("$(printf '%-8s %4ds' "$name" $((SECONDS - start)))")
}

# What the browser's leg needs beside what building for Linux needs: the
# compiler, the fonts the site ships and the tool that cuts them down, and
# for the tests the browser and what drives it.
web_packages=(
    emscripten
    python3-fonttools fonts-liberation fonts-noto-core fonts-noto-cjk
)
[ -n "$test" ] && web_packages+=(chromium python3-websocket)
stage setup bash "$root/scripts/setup.sh" run "${web_packages[@]}"

qt=""
find_qt()
{
    qt=$(bash "$root/scripts/web-qt.sh" | tail -1)
}
stage qt find_qt
# Qt checks emscripten's version at every configure, through the stand-in
# emsdk folder its build keeps (scripts/web-qt.sh).
export EMSDK=$qt/emsdk

build_program()
{
    # Debian's Qt is configured to link no plugin by itself; a static
    # program for the browser must link the wasm platform's.
    # A Qt of another key (a patch, emscripten, Debian's revision changed) is
    # another toolchain, which CMake would not take into a configured tree.
    if [ -f "$build/CMakeCache.txt" ] &&
        ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt/lib/cmake/Qt6/qt.toolchain.cmake" "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    # The preset (CMakePresets.json) holds the options; the word lists and
    # the warnings are this run's.
    (cd "$root" && PLEXIDOR_QT_WEB=$qt cmake --preset build-web \
        -DPLEXIDOR_WEB_WORDS="${words:-$root/data}" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL="${PLEXIDOR_WARNINGS_AS_ERRORS:-OFF}" >/dev/null)
    (cd "$root" && cmake --build --preset build-web)
}
stage program build_program

# The page around the program: its own when packaging/web makes one, else
# the one Qt makes, beside the loader, the program and its files.
program=$build/app
make_site()
{
    rm -rf "$out"
    if [ -f "$root/packaging/web/site.py" ]; then
        python3 "$root/packaging/web/site.py" --program "$program" --translations "$root/translations" --out "$out"
    else
        mkdir -p "$out"
        cp "$program"/plexidor-english.{js,wasm,data} "$program"/qtloader.js "$out/"
        cp "$program"/plexidor-english.html "$out/index.html"
        [ -f "$program/qtlogo.svg" ] && cp "$program/qtlogo.svg" "$out/"
    fi
}
stage site make_site

if [ -n "$test" ]; then
    # Beside it, for the tests, a site of a folder that lacks a word file
    # (tests/web/words-missing), built as --words builds one; then the
    # program of this run's words again, which only links it anew.
    fixture=$build/site-words-missing
    fixture_site()
    {
        local given_words=$words given_out=$out
        words=$root/tests/web/words-missing out=$fixture
        build_program && make_site
        words=$given_words out=$given_out
        build_program
    }
    stage fixture fixture_site
    if [ -f "$root/scripts/web-test.sh" ]; then
        stage test bash "$root/scripts/web-test.sh" --fixture "$fixture" "$out"
    else
        echo "web: no browser tests here yet (scripts/web-test.sh)"
    fi
fi

echo "web: the site is in ${out#"$root"/}; try it with python3 -m http.server -d ${out#"$root"/} -b 127.0.0.1 8000"
# What a server sends of the big three, as it is and compressed.
for file in plexidor-english.wasm plexidor-english.js plexidor-english.data; do
    [ -f "$out/$file" ] || continue
    brotli_size=""
    command -v brotli >/dev/null && brotli_size=", $(brotli -c -q 11 "$out/$file" | wc -c) brotli"
    printf '  %-24s %9d bytes, %9d gzip%s\n' "$file" "$(stat -c %s "$out/$file")" "$(gzip -9 -c "$out/$file" | wc -c)" "$brotli_size"
done
printf '  %s\n' "${timings[@]}"
