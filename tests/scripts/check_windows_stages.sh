#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/windows.sh, the script itself, run from a tree of stand-ins: the
# project's own scripts and the Wine test beside it, and CMake, CTest,
# makensis and Wine on the PATH, all recording how they are called. A
# stage's first failing command must fail the leg; a run must leave the
# checkout's docs/ as it was and keep Wine's menu builder off; --pictures
# puts the pictures there. Nothing is built or run under Wine.
#
# Usage: check_windows_stages.sh SOURCE_DIR
set -euo pipefail
unset PLEXIDOR_WARNINGS_AS_ERRORS
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
stubs=$work/bin
calls=$work/calls
mkdir -p "$tree/scripts" "$tree/tests/windows" "$tree/packaging/windows" "$tree/docs" "$stubs"
cp "$source_dir/scripts/windows.sh" "$tree/scripts/"
touch "$tree/packaging/windows/installer.nsi" "$tree/packaging/windows/uninstaller.nsi" "$tree/packaging/windows/plexidor-english.ico"
# The welcome page's picture is made from the program's icon.
mkdir -p "$tree/packaging/icons/128x128"
cp "$source_dir/packaging/icons/128x128/org.plexidor.English.png" "$tree/packaging/icons/128x128/"
# The installer's languages: an empty include.
printf 'import sys\nopen(sys.argv[2], "w").close()\n' >"$tree/packaging/windows/installer_texts.py"
echo "the committed picture" >"$tree/docs/windows-main-window-150.png"

stub()
{
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$1"
    chmod +x "$1"
}
# The project's scripts that windows.sh runs by path.
stub "$tree/scripts/setup.sh" 'echo "setup $*" >>"$CALLS"'
stub "$tree/scripts/windows-qt.sh" 'echo "windows-qt $*" >>"$CALLS"; echo "$WORK/qt"'
stub "$tree/scripts/debian13.sh" 'echo "debian13 $*" >>"$CALLS"; exit 1'
# The Wine test: its arguments and Wine's DLL overrides, and pictures of
# the windows in two looks where it is told to put them.
stub "$tree/tests/windows/installed_program.sh" 'echo "installed_program $* WINEDLLOVERRIDES=$WINEDLLOVERRIDES" >>"$CALLS"
for look in windows windows-11; do
    echo "$look main" >"$4/$look-main-window.png"
    for window in main practice; do echo "$look $window at 150 %" >"$4/$look-$window-window-150.png"; done
done'

# The installed qt6-base-dev is Debian 13's: the leg runs here.
stub "$stubs/dpkg-query" 'printf 6.8.2+dfsg-9+deb13u2'
# cmake: configuring writes a cache, installing a folder of the program;
# building fails when $FAIL is "build".
stub "$stubs/cmake" 'echo "cmake $*" >>"$CALLS"
case $1 in
-S)
    mkdir -p "$4"
    printf "CMAKE_HOME_DIRECTORY:INTERNAL=%s\nCMAKE_PROJECT_VERSION:STATIC=1.0.0\n" "$2" >"$4/CMakeCache.txt" ;;
--build)
    [ "${FAIL:-}" != build ] ;;
--install)
    mkdir -p "$4/platforms"
    touch "$4/plexidor-english.exe" "$4/Qt6Core.dll" "$4/platforms/qwindows.dll"
    printf "child children\n" >"$4/nouns.pxd" ;;
esac'
stub "$stubs/ctest" 'echo "ctest $*" >>"$CALLS"'
stub "$stubs/x86_64-w64-mingw32-strip" ':'
# makensis: writes the installer it is asked for; fails when $FAIL names
# its version.
stub "$stubs/makensis" 'outfile=""
for word in "$@"; do case $word in -DOUTFILE=*) outfile=${word#*=} ;; esac; done
echo "makensis $(basename "$outfile")" >>"$CALLS"
case $outfile in *-"${FAIL:-none}"-setup.exe) exit 1 ;; esac
echo installer >"$outfile"'
stub "$stubs/wineboot" 'mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" && touch "$WINEPREFIX/system.reg"'
# The Tahoma that the prefix is given, out of fonts-wine: no download here.
stub "$stubs/apt-get" 'echo "apt-get $*" >>"$CALLS"; touch fonts-wine_0_all.deb'
stub "$stubs/dpkg-deb" 'mkdir -p "$3/usr/share/wine/fonts" && touch "$3/usr/share/wine/fonts/tahoma.ttf"'
stub "$stubs/wine" ':'
# Signing: the file is passed on as it is, and says it is signed.
stub "$stubs/osslsigncode" 'case $1 in
sign) in="" out=""; while [ $# -gt 0 ]; do case $1 in -in) in=$2 ;; -out) out=$2 ;; esac; shift; done; cp "$in" "$out" ;;
verify) printf "Subject: /CN=stub\nSignature verification: ok\n" ;;
esac'
stub "$stubs/wineserver" ':'
export PATH="$stubs:$PATH" CALLS=$calls WORK=$work

fail()
{
    echo "FAIL: $*"
    echo "--- calls:"
    cat "$calls" 2>/dev/null || true
    echo "--- output:"
    cat "$work/out" 2>/dev/null || true
    exit 1
}
# Runs the leg with FAIL=$1 and further arguments; its exit code in $status.
leg()
{
    : >"$calls"
    status=0
    FAIL=$1 bash "$tree/scripts/windows.sh" "${@:2}" >"$work/out" 2>&1 || status=$?
}

echo "with every command passing, the leg passes and leaves docs/ as it was"
leg ""
[ "$status" -eq 0 ] || fail "the leg ended with $status"
grep -q "^windows: passed" "$work/out" || fail "the leg did not say it passed"
grep -q "^installed_program .* $tree/build-windows/pictures WINEDLLOVERRIDES=" "$calls" ||
    fail "the Wine test was not given build-windows/pictures for its pictures"
grep -q "^installed_program .*WINEDLLOVERRIDES=.*winemenubuilder.exe=d" "$calls" ||
    fail "Wine's menu builder is left on"
[ "$(cat "$tree/docs/windows-main-window-150.png")" = "the committed picture" ] ||
    fail "a run without --pictures changed docs/"
[ "$(ls "$tree/docs")" = windows-main-window-150.png ] || fail "a run wrote into docs/: $(ls "$tree/docs")"

echo "a makensis that fails on this version's installer fails the leg at once"
leg 1.0.0
[ "$status" -ne 0 ] || fail "the leg passed with the installer's makensis failing"
grep -q "^windows: installer failed" "$work/out" || fail "the failed stage was not named"
! grep -q "^makensis plexidor-english-0.9.0-setup.exe" "$calls" || fail "the stage went on past the failed makensis"
! grep -q "^installed_program" "$calls" || fail "the Wine test ran after a failed installer"

echo "a failed build fails the leg before its tests"
leg build
[ "$status" -ne 0 ] || fail "the leg passed with the build failing"
grep -q "^windows: program failed" "$work/out" || fail "the failed stage was not named"
! grep -q "^ctest" "$calls" || fail "the tests ran after a failed build"

echo "--pictures puts the README's pictures of the windows into docs/, and no others"
leg "" --pictures
[ "$status" -eq 0 ] || fail "the leg with --pictures ended with $status"
[ "$(cat "$tree/docs/windows-main-window.png")" = "windows main" ] ||
    fail "docs/windows-main-window.png is not the run's picture"
for window in main practice; do
    [ "$(cat "$tree/docs/windows-$window-window-150.png")" = "windows $window at 150 %" ] ||
        fail "docs/windows-$window-window-150.png is not the run's picture"
done
[ "$(ls "$tree/docs" | tr '\n' ' ')" = "windows-main-window-150.png windows-main-window.png windows-practice-window-150.png " ] ||
    fail "--pictures put into docs/: $(ls "$tree/docs")"

echo "all passed"
