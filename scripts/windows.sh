#!/usr/bin/env bash
# The Windows program, built on this Debian machine: installs the Debian
# packages it needs, builds Qt for Windows once (scripts/windows-qt.sh, an
# hour on two cores; then cached), cross-builds the program and its tests
# into build-windows/, runs the tests under Wine, makes the installer
# build-windows/plexidor-english-<version>-setup.exe and tries it under Wine:
# silent install, the program started as its shortcut starts it and driven
# by real key input, silent uninstall. Prints how long each stage took.
#
# Usage: bash scripts/windows.sh
set -euo pipefail
# Qt for Windows is built from Debian 12's qt6-base source, and the machine's
# own moc, rcc and uic build the program against it: both must be Qt 6.4.2.
if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 12 ]; then
    echo "windows: needs Debian 12 (Qt 6.4.2, its source and its moc, rcc and uic); this is $(. /etc/os-release && echo "$PRETTY_NAME")" >&2
    exit 1
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows

# The Windows leg's own packages, beside what building for Linux needs
# (Debian's Qt host tools: moc, rcc, uic).
windows_packages=(
    g++-mingw-w64-x86-64-posix
    dpkg-dev
    wine wine64
    nsis
    xvfb xauth x11-utils openbox xdotool imagemagick binutils
)

timings=()
stage()
{
    local name=$1 start=$SECONDS
    shift
    echo "windows: $name"
    if ! "$@"; then
        echo "windows: $name failed after $((SECONDS - start))s" >&2
        exit 1
    fi
    timings+=("$(printf '%-10s %4ds' "$name" $((SECONDS - start)))")
}

qt=""
build_qt()
{
    qt=$(bash "$root/scripts/windows-qt.sh" | tail -n 1)
}

build_program()
{
    # Qt's own toolchain file, which loads ours (the compilers) first.
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/scripts/mingw-w64-x86_64.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
    cmake --build "$build"
}

# A Wine prefix of the build's own, so the machine's ~/.wine is left alone;
# no display, and neither Mono nor Gecko: nothing here needs them.
export WINEPREFIX=$build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
prepare_wine()
{
    [ -f "$WINEPREFIX/system.reg" ] || DISPLAY="" wineboot --init >/dev/null 2>&1
    wineserver --wait
}

run_tests()
{
    prepare_wine
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$build" --output-on-failure -j2
}

make_installer()
{
    local stage_dir=$build/stage version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    rm -rf "$stage_dir"
    cmake --install "$build" --prefix "$stage_dir" --strip >/dev/null
    # What the installer puts in and what its uninstaller takes out again,
    # file by file.
    (
        cd "$stage_dir"
        find . -type d ! -name . | sort | sed 's|^\./||' | while read -r dir; do
            printf 'SetOutPath "$INSTDIR\\%s"\n' "${dir//\//\\}"
            find "$dir" -maxdepth 1 -type f | sort | while read -r file; do
                printf 'File "%s"\n' "$stage_dir/$file"
            done
        done
        printf 'SetOutPath "$INSTDIR"\n'
        find . -maxdepth 1 -type f | sort | sed 's|^\./||' | while read -r file; do
            printf 'File "%s"\n' "$stage_dir/$file"
        done
    ) >"$build/installer-files.nsh"
    (
        cd "$stage_dir"
        find . -type f | sort | sed 's|^\./||' | while read -r file; do
            printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
        done
        find . -mindepth 1 -type d | sort -r | sed 's|^\./||' | while read -r dir; do
            printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}"
        done
    ) >"$build/installer-unfiles.nsh"
    installer=$build/plexidor-english-$version-setup.exe
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage_dir" \
        -DFILES="$build/installer-files.nsh" -DUNFILES="$build/installer-unfiles.nsh" \
        -DICON="$root/packaging/windows/plexidor-english.ico" -DOUTFILE="$installer" \
        "$root/packaging/windows/installer.nsi"
    echo "windows: $(basename "$installer"), $(du -k "$installer" | cut -f1) KiB"
}

try_installer()
{
    prepare_wine
    bash "$root/tests/windows/installed_program.sh" "$installer" "$root/docs/windows-main-window.png"
}

start=$SECONDS
stage setup bash "$root/scripts/setup.sh" run "${windows_packages[@]}"
stage qt build_qt
stage program build_program
stage tests run_tests
stage installer make_installer
stage wine try_installer

echo "windows: passed; the installer is $installer"
printf '  %s\n' "${timings[@]}"
echo "  total      $((SECONDS - start))s"
