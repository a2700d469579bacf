#!/usr/bin/env bash
# Builds Qt for Windows (qtbase only, x86_64-w64-mingw32) from Debian's own
# qt6-base source, once, into a cache folder; later runs reuse it.
#
# No Qt for Windows comes from Debian, so this cross-compiles the very version
# the Linux build uses, with Debian's mingw-w64 and Debian's Qt host tools
# (moc, rcc, uic). The cache key holds the version and every option below, so a
# change of either builds a fresh SDK beside the old one.
#
# Usage: bash scripts/windows-qt.sh            prints the SDK's folder on its last line
#        bash scripts/windows-qt.sh --cached   the same, or fails at once when the
#                                              SDK is not built yet
# Environment:
#   PLEXIDOR_QT_WINDOWS_CACHE   cache folder (default ~/.cache/plexidor-english/qt-windows)
#   PLEXIDOR_QT_WINDOWS_JOBS    parallel build jobs (default: number of cores)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
qt_version=6.4.2
cache=${PLEXIDOR_QT_WINDOWS_CACHE:-$HOME/.cache/plexidor-english/qt-windows}
jobs=${PLEXIDOR_QT_WINDOWS_JOBS:-$(nproc)}

# Only what the program and its tests use. Debian's source leaves out wintab
# and sqlite, hence tabletevent and sql off. With opengl off, dynamicgl must go
# too, or the Windows platform plugin does not compile (it still asks whether
# the dynamically chosen GL is the software one).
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
  -DFEATURE_direct2d=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)

# Qt's source needs one fix for this configuration; each patch says why.
patches=("$here"/windows-qt-patches/*.patch)

toolchain=$here/mingw-w64-x86_64.cmake
key=$(printf '%s\n' "$qt_version" "${options[@]}" | cat - "$toolchain" "${patches[@]}" | sha256sum | cut -c1-12)
prefix=$cache/qtbase-$qt_version-$key
if [[ -f $prefix/.complete ]]; then
  echo "windows-qt: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi
if [[ ${1:-} == --cached ]]; then
  echo "windows-qt: no Qt $qt_version for Windows in $cache yet" >&2
  exit 1
fi

work=$cache/work-$qt_version-$key
mkdir -p "$work"
start=$(date +%s)

# Debian's source through a private sources list and lists folder: the
# machine's apt configuration stays as it is. The mirror is the one this
# machine already uses for its main suite.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(
  {
    cat /etc/apt/sources.list 2>/dev/null | awk -v c="$codename" '
      $1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/ && $i !~ /=/) break;
                    if ($(i + 1) == c) { print $i; exit } }'
    for f in /etc/apt/sources.list.d/*.sources; do
      [[ -f $f ]] || continue
      awk -v c="$codename" '
        function flush() { if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " c " ")) { split(uris, u, " "); print u[1]; found = 1 }
                           types = uris = suites = "" }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); if (found) exit; next }
        { key = tolower($1); sub(/:$/, "", key); $1 = "" ; sub(/^ +/, "")
          if (key == "types") types = $0; else if (key == "uris") uris = $0; else if (key == "suites") suites = $0 }
        END { if (!found) flush() }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.list; do
      [[ -f $f ]] || continue
      awk -v c="$codename" '
        $1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/ && $i !~ /=/) break;
                      if ($(i + 1) == c) { print $i; exit } }' "$f"
    done
  } | head -n1
)
if [[ -z $mirror ]]; then
  echo "windows-qt: found no '$codename' mirror in this machine's apt sources" >&2
  exit 1
fi

src=$work/qtbase-src
if [[ ! -f $src/.unpacked ]]; then
  apt_dir=$work/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main" \
    >"$apt_dir/sources.list"
  apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
    -o Dir::State::status=/var/lib/dpkg/status -o APT::Sandbox::User=root)
  apt-get "${apt_opts[@]}" update
  rm -rf "$work/dl" && mkdir -p "$work/dl"
  (cd "$work/dl" && apt-get "${apt_opts[@]}" source --download-only "qt6-base=$qt_version+dfsg-10")
  rm -rf "$src"
  dpkg-source -x "$work"/dl/qt6-base_*.dsc "$src"
  for patch in "${patches[@]}"; do
    patch -p1 -d "$src" <"$patch"
  done
  touch "$src/.unpacked"
fi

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
