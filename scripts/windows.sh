#!/usr/bin/env bash
# The Windows program, built on a Debian machine: installs the Debian
# packages it needs, builds Qt for Windows once (scripts/windows-qt.sh, 45
# minutes on two cores; then cached, or taken from a ready SDK), cross-builds
# the program and its tests into build-windows/, runs the tests under Wine,
# makes the installer build-windows/plexidor-english-<version>-setup.exe and
# tries it under Wine: an upgrade over an older version, the program started
# as its shortcut starts it and driven by real key input, at 100, 150 and
# 200 %, installing while it runs, silent uninstall. Beside the installer it
# leaves the same folder as a portable .zip, and pictures of the windows in
# build-windows/pictures/. Prints how long each stage took.
#
# Usage: bash scripts/windows.sh [--pictures]
#   --pictures  also put the README's pictures of the windows into docs/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
readme_pictures=""
case ${1:-} in
    --pictures) readme_pictures=1 ;;
    "") ;;
    *)
        sed -n '13,14s/^# \{0,1\}//p' "$0" >&2
        exit 2
        ;;
esac

# The pictures that the README shows, from the last run's.
copy_readme_pictures()
{
    local picture
    for picture in windows-main-window.png windows-main-window-150.png windows-practice-window-150.png; do
        cp "$build/pictures/$picture" "$root/docs/"
    done
}

# Qt for Windows is built from Debian 13's qt6-base source (Qt 6.8), and the
# machine's own moc, rcc and uic build the program against it: both must be
# the same Qt. Elsewhere the whole leg runs in the Debian 13 root of
# scripts/debian13.sh, which shares build-windows/ with this checkout.
if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ] &&
    [[ "$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)" != 6.8.* ]]; then
    bash "$root/scripts/debian13.sh" bash scripts/windows.sh
    if [ -n "$readme_pictures" ]; then
        copy_readme_pictures
        echo "windows: the README's pictures are in docs/"
    fi
    exit 0
fi

# The Windows leg's own packages, beside what building for Linux needs
# (Debian's Qt host tools: moc, rcc, uic).
windows_packages=(
    g++-mingw-w64-x86-64-posix
    dpkg-dev
    wine wine64
    nsis
    gettext # msgfmt reads the installer's texts in the package's languages
    qt6-translations-l10n # Qt's own catalogues, shipped beside the program
    locales # the test's Spanish Windows: Wine takes it from the Unix locale
    osslsigncode openssl # the Authenticode signatures, and the build's throwaway certificate
    xvfb xauth x11-utils openbox xdotool imagemagick binutils
    python3 # scripts/xserver.py, the display of the tests under Wine
)

# Each stage runs as any command of this script does, under set -e: its
# first failing command ends the run. (Run as the condition of an if, a
# function would run on past its failures.) What failed is said on the way
# out.
timings=()
current=""
stage()
{
    current=$1
    stage_start=$SECONDS
    shift
    echo "windows: $current"
    "$@"
    timings+=("$(printf '%-10s %4ds' "$current" $((SECONDS - stage_start)))")
    current=""
}
say_failed()
{
    local status=$?
    if [ "$status" -ne 0 ] && [ -n "$current" ]; then
        echo "windows: $current failed after $((SECONDS - stage_start))s" >&2
    fi
}
trap say_failed EXIT

setup_packages()
{
    bash "$root/scripts/setup.sh" run "${windows_packages[@]}"
    # Wine only recommends fonts-wine, which setup.sh leaves out; where it
    # was installed all the same, its TrueType MS Sans Serif would draw the
    # windows' captions (see wine_ui_fonts). In the project's own Debian 13
    # root it goes; on a machine of the user's, the user says.
    if [ "$(dpkg-query -W -f='${Status}' fonts-wine 2>/dev/null)" = "install ok installed" ]; then
        if [ -z "${PLEXIDOR_IN_DEBIAN13_ROOT:-}" ]; then
            echo "windows: fonts-wine is installed: Wine then draws the windows in its TrueType MS Sans Serif, which Windows has not, and the checks of the texts' sizes fail; remove it (apt-get remove fonts-wine) or run this from another system, which runs it in scripts/debian13.sh's root" >&2
            exit 1
        fi
        echo "windows: removing fonts-wine from the Debian 13 root: Windows has no TrueType MS Sans Serif, which it gives Wine; the prefix gets its Tahoma alone"
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq fonts-wine >/dev/null
    fi
}

qt=""
build_qt()
{
    qt=$(bash "$root/scripts/windows-qt.sh" | tail -n 1)
}

build_program()
{
    # A build folder configured from another checkout's path (the Debian 13
    # root's copy, or this one) starts afresh rather than failing.
    if [ -f "$build/CMakeCache.txt" ] &&
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt"; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    fi
    # Qt's own toolchain file, which loads ours (the compilers) first. Warnings
    # are errors here too when CI asks for it, as in the Linux builds.
    PLEXIDOR_QT_WINDOWS=$qt cmake -S "$root" -B "$build" --preset build-windows \
        -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL="${PLEXIDOR_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
    (cd "$root" && cmake --build --preset build-windows)
}

# A Wine prefix of the build's own, so the machine's ~/.wine is left alone;
# no display, and neither Mono nor Gecko: nothing here needs them. Nor the
# menu builder, which would put icons and menu entries of the prefix's
# programs into the machine's own ~/.local/share.
export WINEPREFIX=$build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
prepare_wine()
{
    [ -f "$WINEPREFIX/system.reg" ] || DISPLAY="" wineboot --init >/dev/null 2>&1
    wineserver --wait
    wine_ui_fonts
}

# Windows' UI font, Tahoma, in the free version that Wine makes (Debian's
# fonts-wine), in the prefix's Fonts folder: message boxes are drawn in it
# rather than in a serif font that stands in for it. Only Tahoma, taken out
# of the package: the package as a whole also gives Wine a TrueType "MS Sans
# Serif", which Windows has only as a bitmap font that Qt does not use, so
# that the windows would draw their captions in it, not in the Arial the
# designs are measured in, as they do on Windows.
wine_ui_fonts()
{
    local fonts=$build/fonts-wine
    if [ ! -f "$fonts/tahoma.ttf" ]; then
        rm -rf "$fonts.new"
        mkdir -p "$fonts.new"
        (cd "$fonts.new" && apt-get download -qq fonts-wine 2>/dev/null)
        dpkg-deb -x "$fonts.new"/fonts-wine_*.deb "$fonts.new/package"
        cp "$fonts.new/package/usr/share/wine/fonts/"tahoma*.ttf "$fonts.new/"
        rm -rf "$fonts.new/package" "$fonts.new"/*.deb "$fonts"
        mv "$fonts.new" "$fonts"
    fi
    cp "$fonts"/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Listed where Windows lists its fonts, which is where DirectWrite, and
    # so Qt, finds them.
    local fonts_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
    wine reg add "$fonts_key" /v "Tahoma (TrueType)" /t REG_SZ /d tahoma.ttf /f >/dev/null 2>&1
    wine reg add "$fonts_key" /v "Tahoma Bold (TrueType)" /t REG_SZ /d tahomabd.ttf /f >/dev/null 2>&1
    wineserver --wait
}

run_tests()
{
    prepare_wine
    (cd "$root" && ctest --preset build-windows)
}

# Authenticode signatures: with the maintainer's certificate when one is
# given, with a throwaway one otherwise, so that every build proves the
# signing path. The certificate and its password come from outside the tree:
#   PLEXIDOR_SIGN_PKCS12         the certificate and its key, a .p12 file
#   PLEXIDOR_SIGN_PASSWORD_FILE  a file holding its password
#   PLEXIDOR_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamping service
#   PLEXIDOR_SIGN_CA_FILE        the roots to verify the signatures against,
#                                when not the system's own
signing_p12=""
signing_password=""
signing_ca=""
signing_timestamp=""
prepare_signing()
{
    local dir=$build/signing
    if [ -n "${PLEXIDOR_SIGN_PKCS12:-}" ]; then
        signing_p12=$(realpath "$PLEXIDOR_SIGN_PKCS12")
        case $signing_p12 in
        "$root"/*)
            echo "windows: the signing certificate $signing_p12 lies inside the tree; keep it outside" >&2
            return 1
            ;;
        esac
        [ -f "${PLEXIDOR_SIGN_PASSWORD_FILE:-}" ] ||
            { echo "windows: PLEXIDOR_SIGN_PASSWORD_FILE names no file with the certificate's password" >&2; return 1; }
        signing_password=$(realpath "$PLEXIDOR_SIGN_PASSWORD_FILE")
        signing_timestamp=${PLEXIDOR_SIGN_TIMESTAMP_URL:-}
        signing_ca=${PLEXIDOR_SIGN_CA_FILE:-}
        [ -n "$signing_timestamp" ] ||
            echo "windows: no PLEXIDOR_SIGN_TIMESTAMP_URL: the signatures carry no time stamp and end with the certificate"
        echo "windows: signing with $signing_p12"
        return 0
    fi
    # A certificate of this build's own, made anew each time: its subject
    # says what it is, and nothing trusts it but the leg's checks.
    rm -rf "$dir"
    mkdir -p "$dir"
    head -c 24 /dev/urandom | base64 >"$dir/password"
    openssl req -x509 -newkey rsa:3072 -sha256 -days 7 -nodes -keyout "$dir/key.pem" -out "$dir/certificate.pem" \
        -subj "/CN=Plexidor English TEST ONLY - not for release/OU=Throwaway certificate of one test build/O=Plexidor English test build" \
        -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" 2>"$dir/openssl.log" || { cat "$dir/openssl.log" >&2; return 1; }
    openssl pkcs12 -export -inkey "$dir/key.pem" -in "$dir/certificate.pem" -out "$dir/test.p12" \
        -passout file:"$dir/password"
    rm -f "$dir/key.pem"
    signing_p12=$dir/test.p12
    signing_password=$dir/password
    signing_ca=$dir/certificate.pem
    echo "windows: no PLEXIDOR_SIGN_PKCS12 given: signing with a throwaway TEST certificate made for this build;" \
        "these files are not signed for release"
}

# Signs the Windows program FILE in place.
sign()
{
    local file=$1
    osslsigncode sign -pkcs12 "$signing_p12" -readpass "$signing_password" -h sha256 \
        -n "Plexidor English" ${signing_timestamp:+-ts "$signing_timestamp"} \
        -in "$file" -out "$file.signed" >/dev/null
    mv "$file.signed" "$file"
}

# Checks FILE's signature, printing what osslsigncode says of it.
verify_signature()
{
    local file=$1 said
    said=$(osslsigncode verify ${signing_ca:+-CAfile "$signing_ca"} -in "$file" 2>&1) ||
        { echo "$said" >&2; echo "windows: the signature of $(basename "$file") does not verify" >&2; return 1; }
    grep -q '^Signature verification: ok' <<<"$said" ||
        { echo "$said" >&2; echo "windows: the signature of $(basename "$file") does not verify" >&2; return 1; }
    echo "windows: $(basename "$file") signed by $(grep -m1 'Subject:' <<<"$said" | sed 's/^[[:space:]]*Subject: //')," \
        "$(grep -m1 '^Signature verification' <<<"$said" | tr -s ' ')"
    printf '%s\n' "$said" >"$build/signatures/$(basename "$file").txt"
}

# An NSIS installer of VERSION for the installed folder STAGE, as OUTFILE,
# with its uninstaller, both signed; any further arguments go to makensis.
nsis_installer()
{
    local version=$1 stage_dir=$2 outfile=$3 lists size_kb
    shift 3
    lists=$(dirname "$outfile")/$(basename "$outfile" .exe)
    # What the installer puts in and what its uninstaller takes out again,
    # file by file. The word lists are the learner's to change: the
    # installer's macros keep a changed one.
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
            case $file in
            *.pxd) printf '!insertmacro InstallWordList "%s" "%s"\n' "$stage_dir/$file" "$file" ;;
            *) printf 'File "%s"\n' "$stage_dir/$file" ;;
            esac
        done
    ) >"$lists-files.nsh"
    (
        cd "$stage_dir"
        find . -type f | sort | sed 's|^\./||' | while read -r file; do
            case $file in
            *.pxd) printf '!insertmacro RemoveWordList "%s"\n' "$file" ;;
            *) printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}" ;;
            esac
        done
        find . -mindepth 1 -type d | sort -r | sed 's|^\./||' | while read -r dir; do
            printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}"
        done
    ) >"$lists-unfiles.nsh"
    # The same, installed with the program: the next version's installer
    # removes what of it that version no longer ships.
    (
        cd "$stage_dir"
        find . -type f ! -name '*.pxd' | sort | sed 's|^\./||; s|/|\\|g'
        find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g'
    ) | sed 's/$/\r/' >"$lists-installed-files.txt"
    # Its languages, with the installer's own texts from the package's po files.
    python3 "$root/packaging/windows/installer_texts.py" "$root/packaging/po" "$lists-texts.nsh"
    # The welcome and finish pages' picture: the program's icon on white,
    # at the size NSIS's pages show it at 96 dpi.
    convert -size 164x314 xc:white \( "$root/packaging/icons/128x128/org.plexidor.English.png" -background white -flatten \) \
        -gravity center -geometry +0-40 -composite -type TrueColor BMP3:"$lists-picture.bmp"
    local common=(-DVERSION="$version" -DTEXTS="$lists-texts.nsh" -DPICTURE="$lists-picture.bmp"
        -DICON="$root/packaging/windows/plexidor-english.ico")
    makensis -V2 "$@" "${common[@]}" -DUNFILES="$lists-unfiles.nsh" -DOUTFILE="$lists-uninstall.exe" \
        "$root/packaging/windows/uninstaller.nsi"
    sign "$lists-uninstall.exe"
    # What the list of installed programs shows as its size: the folder as
    # installed, in KiB.
    size_kb=$(find "$stage_dir" "$lists-uninstall.exe" "$lists-installed-files.txt" -type f -printf '%s\n' |
        awk '{ s += $1 } END { printf "%d", (s + 1023) / 1024 + 1 }')
    makensis -V2 "$@" "${common[@]}" -DSTAGE="$stage_dir" \
        -DFILES="$lists-files.nsh" -DFILELIST="$lists-installed-files.txt" \
        -DUNINSTALLER_EXE="$lists-uninstall.exe" -DSIZE_KB="$size_kb" -DOUTFILE="$outfile" \
        "$root/packaging/windows/installer.nsi"
    sign "$outfile"
}

make_installer()
{
    local stage_dir=$build/stage version portable
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    rm -rf "$stage_dir"
    cmake --install "$build" --prefix "$stage_dir" >/dev/null
    # Everything shipped is stripped, Qt's DLLs and the compiler's run-time
    # too: their debugging sections would more than double the folder.
    find "$stage_dir" \( -iname '*.exe' -o -iname '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
    prepare_signing
    sign "$stage_dir/plexidor-english.exe"
    installer=$build/plexidor-english-$version-setup.exe
    nsis_installer "$version" "$stage_dir" "$installer"
    echo "windows: $(basename "$installer"), $(du -k "$installer" | cut -f1) KiB ($(stat -c %s "$installer") bytes)"
    rm -rf "$build/signatures"
    mkdir -p "$build/signatures"
    local file
    for file in "$stage_dir/plexidor-english.exe" "$build/plexidor-english-$version-setup-uninstall.exe" "$installer"; do
        verify_signature "$file"
    done

    # The same folder, zipped, for computers where installing is not allowed.
    portable=plexidor-english-$version
    zip=$build/$portable-portable.zip
    rm -rf "$build/portable" "$zip"
    mkdir -p "$build/portable"
    cp -r "$stage_dir" "$build/portable/$portable"
    (cd "$build/portable" && python3 -m zipfile -c "$zip" "$portable")
    echo "windows: $(basename "$zip"), $(du -k "$zip" | cut -f1) KiB"

    # For the upgrade's test: an older version, which shipped a file that
    # this one no longer does, and another list of nouns, which the upgrade
    # must replace.
    local older_stage=$build/older/stage
    rm -rf "$build/older"
    mkdir -p "$build/older"
    cp -r "$stage_dir" "$older_stage"
    echo "A file only version 0.9.0 shipped." >"$older_stage/old-notes.txt"
    head -n 5 "$stage_dir/nouns.pxd" >"$older_stage/nouns.pxd"
    older_installer=$build/older/plexidor-english-0.9.0-setup.exe
    # Compressed quickly: it is only installed over.
    nsis_installer 0.9.0 "$older_stage" "$older_installer" "-XSetCompressor /FINAL zlib"
}

try_installer()
{
    prepare_wine
    rm -rf "$build/pictures"
    mkdir -p "$build/pictures"
    PLEXIDOR_WINDOW_TEXTS=$build/window_texts.exe \
        bash "$root/tests/windows/installed_program.sh" "$installer" "$older_installer" "$zip" "$build/pictures"
}

start=$SECONDS
stage setup setup_packages
stage qt build_qt
stage program build_program
stage tests run_tests
stage installer make_installer
stage wine try_installer

if [ -n "$readme_pictures" ]; then
    copy_readme_pictures
    echo "windows: the README's pictures are in docs/"
fi
echo "windows: passed; the installer is build-windows/$(basename "$installer")"
printf '  %s\n' "${timings[@]}"
echo "  total      $((SECONDS - start))s"
