#!/usr/bin/env bash
# Builds Qt for Windows (qtbase only, x86_64-w64-mingw32) from Debian 13's own
# qt6-base source, once, into a cache folder; later runs reuse it.
#
# No Qt for Windows comes from Debian, so this cross-compiles the Qt 6.8 of
# Debian 13, with Debian 13's mingw-w64 (whose headers have the UI Automation
# interfaces that Qt 6.8's accessibility needs) and its Qt host tools (moc,
# rcc, uic). On any other system it runs itself inside the Debian 13 root of
# scripts/debian13.sh. The cache key holds the version, the Debian revision
# and every option below, so a change of either builds a fresh SDK beside the
# old one. A machine without the hour takes a ready SDK of the same key
# instead (a seed, see below).
#
# Usage: bash scripts/windows-qt.sh            prints the SDK's folder on its last line
#        bash scripts/windows-qt.sh --cached   the same, or fails at once when the
#                                              SDK is neither built nor seeded yet
#        bash scripts/windows-qt.sh --key      prints the cache key and ends
# Environment:
#   PLEXIDOR_QT_WINDOWS_CACHE   cache folder (default ~/.cache/plexidor-english/qt-windows)
#   PLEXIDOR_QT_WINDOWS_JOBS    parallel build jobs (default: number of cores)
#   PLEXIDOR_QT_WINDOWS_SEED    a folder of ready SDKs, qtbase-<version>-<key>.tar.xz
#                               each with its .sha256; the one of the current key,
#                               when its sum holds, is unpacked instead of building
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
tool=windows-qt
source "$here/qt-sdk.sh"

# The source is Debian 13's, of the revision installed for the host tools,
# so that a security update of qt6-base gives a new key and a new build.
series=6.8
revision=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [[ $revision != "$series".* && $revision != *:"$series".* ]]; then
    if [[ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ]]; then
        exec bash "$here/debian13.sh" bash scripts/windows-qt.sh "$@"
    fi
    echo "windows-qt: needs qt6-base-dev $series (Debian 13's), not '${revision:-none}': run bash scripts/setup.sh first" >&2
    exit 1
fi
upstream=${revision#*:}
upstream=${upstream%-*}
qt_version=${upstream%%+*}
cache=${PLEXIDOR_QT_WINDOWS_CACHE:-$HOME/.cache/plexidor-english/qt-windows}
jobs=${PLEXIDOR_QT_WINDOWS_JOBS:-$(nproc)}

# Only what the program and its tests use. Debian's source leaves out wintab
# and sqlite, hence tabletevent and sql off. With opengl off, dynamicgl must go
# too, or the Windows platform plugin does not compile (it still asks whether
# the dynamically chosen GL is the software one). Direct2D stays on although
# its paint engine is of no use here: QtGui builds the DirectWrite font
# database, the Windows platform's default since Qt 6.8, only with it.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_gui=ON
    -DFEATURE_widgets=ON
    -DFEATURE_testlib=ON
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=ON
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

# Fixes of Qt's source that this configuration needs, each saying why; Qt
# 6.8 needs none today.
shopt -s nullglob
patches=("$here"/windows-qt-patches/*.patch)
shopt -u nullglob

toolchain=$here/mingw-w64-x86_64.cmake
key=$(printf '%s\n' "$qt_version" "${options[@]}" "$revision" | cat - "$toolchain" "${patches[@]}" |
    sha256sum | cut -c1-12)-${revision#"$qt_version"+}
if [[ ${1:-} == --key ]]; then
    echo "$key"
    exit 0
fi
name=qtbase-$qt_version-$key
prefix=$cache/$name

if [[ -f $prefix/.complete ]] || qt_take_seed "${PLEXIDOR_QT_WINDOWS_SEED:-}"; then
    echo "windows-qt: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi
if [[ ${1:-} == --cached ]]; then
    echo "windows-qt: no Qt $revision for Windows in $cache yet (key $key)" >&2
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

build=$work/build
mkdir -p "$build"
if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$src" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${options[@]}"
fi
configured=$(date +%s)
cmake --build "$build" --parallel "$jobs"
cmake --install "$build"
# Qt's licence texts, which go with its DLLs into the installer.
rm -rf "$prefix/licenses" && cp -r "$src/LICENSES" "$prefix/licenses"
touch "$prefix/.complete"
end=$(date +%s)

echo "windows-qt: fetch+configure $(((configured - start) / 60))m$(((configured - start) % 60))s," \
    "build+install $(((end - configured) / 60))m$(((end - configured) % 60))s," \
    "SDK $(du -sh "$prefix" | cut -f1) in $prefix" >&2
echo "$prefix"
