#!/usr/bin/env bash
# Builds Qt for WebAssembly (qtbase only, static, single-threaded) from Debian
# 13's own qt6-base source, once, into a cache folder; later runs reuse it.
#
# Debian ships no Qt for the browser, but Debian 13 ships emscripten (with its
# system libraries prebuilt, so nothing is fetched at first use) and the
# source of its Qt 6.8: this builds the one with the other, and Debian 13's
# own Qt host tools (moc, rcc, uic) serve the build. On any other system it
# runs itself inside the Debian 13 root of scripts/debian13.sh. The cache key
# holds Qt's version and Debian revision, emscripten's, every option below
# and every patch in scripts/web-qt-patches/, so a change of any of them
# builds a fresh SDK beside the old one. A ready SDK of the same key is taken
# instead of building when one is seeded (see below).
#
# Usage: bash scripts/web-qt.sh            prints the SDK's folder on its last line
#        bash scripts/web-qt.sh --cached   the same, or fails at once when the
#                                          SDK is neither built nor seeded yet
#        bash scripts/web-qt.sh --key      prints the cache key and ends
#        bash scripts/web-qt.sh --pack DIR packs the built SDK as a seed into DIR
# Environment:
#   PLEXIDOR_QT_WEB_CACHE   cache folder (default ~/.cache/plexidor-english/qt-web)
#   PLEXIDOR_QT_WEB_JOBS    parallel build jobs (default: number of cores)
#   PLEXIDOR_QT_WEB_SEED    a folder of ready SDKs, qtbase-<version>-<key>.tar.xz
#                           each with its .sha256; the one of the current key,
#                           when its sum holds, is unpacked instead of building
#                           (default: ../shared/qt-web beside the project, when
#                           there)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tool=web-qt
source "$here/qt-sdk.sh"

if [[ -z ${PLEXIDOR_QT_WEB_SEED:-} && -d $here/../../shared/qt-web ]]; then
    PLEXIDOR_QT_WEB_SEED=$(cd "$here/../../shared/qt-web" && pwd)
    export PLEXIDOR_QT_WEB_SEED
fi

# The source is Debian 13's, of the revision installed for the host tools,
# so that a security update of qt6-base gives a new key and a new build; the
# compiler is Debian 13's emscripten, whose version is in the key too.
series=6.8
revision=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
emscripten=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)
if [[ $revision != "$series".* && $revision != *:"$series".* ]] || [[ -z $emscripten ]]; then
    if [[ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ]]; then
        exec bash "$here/debian13.sh" bash scripts/web-qt.sh "$@"
    fi
    bash "$here/setup.sh" run emscripten
    revision=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    emscripten=$(dpkg-query -W -f='${Version}' emscripten)
fi
upstream=${revision#*:}
upstream=${upstream%-*}
qt_version=${upstream%%+*}
cache=${PLEXIDOR_QT_WEB_CACHE:-$HOME/.cache/plexidor-english/qt-web}
jobs=${PLEXIDOR_QT_WEB_JOBS:-$(nproc)}

# Only what the program uses: QtCore, QtGui and QtWidgets, no tests (the
# program is tried in a real browser, from outside). Each module and feature
# left out is code that is neither built nor, where a static link would keep
# it anyway (image format plugins, the text document writers a QTextEdit
# links in), shipped. Nested event loops (the practice window is modal, and
# the message boxes) need asyncify: Qt 6.8 has no build for JSPI. The program
# ships the fonts it draws in, so Qt's own DejaVu fonts stay out (patch 50).
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_optimize_size=ON
    -DFEATURE_thread=OFF
    -DFEATURE_gui=ON
    -DFEATURE_widgets=ON
    -DFEATURE_testlib=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_imageformatplugin=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DQT_WASM_BUNDLED_FONTS=OFF
)
device_options=(QT_EMSCRIPTEN_ASYNCIFY=1)

# Fixes of Qt's source for the browser, each saying why; applied in the order
# of their names.
shopt -s nullglob
patches=("$here"/web-qt-patches/*.patch)
shopt -u nullglob

key=$(printf '%s\n' "$qt_version" "${options[@]}" "${device_options[@]}" "$revision" "emscripten $emscripten" |
    cat - "${patches[@]}" | sha256sum | cut -c1-12)-${revision#"$qt_version"+}
if [[ ${1:-} == --key ]]; then
    echo "$key"
    exit 0
fi
name=qtbase-$qt_version-$key
prefix=$cache/$name

if [[ ${1:-} == --pack ]]; then
    qt_pack "${2:?web-qt: --pack needs a folder}"
    exit 0
fi

if [[ -f $prefix/.complete ]] || qt_take_seed "${PLEXIDOR_QT_WEB_SEED:-}"; then
    echo "web-qt: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi
if [[ ${1:-} == --cached ]]; then
    echo "web-qt: no Qt $revision for the browser in $cache yet (key $key)" >&2
    exit 1
fi

if ! qt_lock; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$qt_version-$key
mkdir -p "$work"
start=$(date +%s)

src=$work/qtbase-src
qt_fetch_source "$work" "$src"

# Qt's configure finds emscripten through an emsdk folder: $EMSDK, whose
# .emscripten file names the folder of emcc under it. Debian's emscripten
# lives in /usr/share/emscripten, which a folder of one file and one link
# stands in for. It is kept in the SDK, where the program's build needs it
# too (Qt checks the compiler's version against its own at every configure).
emsdk=$prefix/emsdk
mkdir -p "$emsdk"
echo "EMSCRIPTEN_ROOT = '/emscripten'" >"$emsdk/.emscripten"
ln -sfn /usr/share/emscripten "$emsdk/emscripten"
export EMSDK=$emsdk

build=$work/build
mkdir -p "$build"
if [[ ! -f $build/build.ninja ]]; then
    (cd "$build" && "$src/configure" -platform wasm-emscripten -release -static \
        -prefix "$prefix" -qt-host-path /usr -nomake examples -nomake tests \
        $(printf -- '-device-option %s ' "${device_options[@]}") \
        -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${options[@]}")
fi
configured=$(date +%s)
cmake --build "$build" --parallel "$jobs"
cmake --install "$build"
# Qt's licence texts, which go with the program onto the site.
rm -rf "$prefix/licenses" && cp -r "$src/LICENSES" "$prefix/licenses"
touch "$prefix/.complete"
# The source and the build are of no more use: the SDK is whole, and a
# change of anything in the key builds beside it, afresh.
rm -rf "$work"
end=$(date +%s)

echo "web-qt: fetch+configure $(((configured - start) / 60))m$(((configured - start) % 60))s," \
    "build+install $(((end - configured) / 60))m$(((end - configured) % 60))s," \
    "SDK $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
