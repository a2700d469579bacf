#!/usr/bin/env bash
# Installs what is missing on Debian 12 or 13, and nothing when it is all
# there already. Uses sudo when not run as root.
#
# Usage: setup.sh [run|test] [package...]
#   run   what building and running the program needs (scripts/run.sh)
#   test  that and everything the tests, the package checks and the other
#         development scripts need (the default)
# Further package names given after the set are installed too (the
# benchmarks need a few).
set -euo pipefail

usage() {
    sed -n '5,10s/^# \{0,1\}//p' "$0"
}

# Building and running the program, nothing more: a first run waits for
# these alone.
run_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools # lrelease compiles the catalogues into the program
    qt6-translations-l10n # Qt's own texts (message box buttons) in the same languages
    gettext # msgfmt translates the desktop entry and the AppStream metainfo
    fonts-liberation2
)

# The tests, the package checks, the sanitizer and fuzzing builds, the
# format check. A new test that needs a package adds it here.
test_packages=(
    clang-format
    xvfb xauth x11-utils x11-xserver-utils
    clang # and the sanitizer runtimes of its own version, named below
    dpkg-dev desktop-file-utils appstream strace lintian man-db
    openbox xdotool imagemagick dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    weston qt6-wayland
    orca # tests/e2e/hear_with_orca.py, the check by ear
    fonts-noto-cjk fonts-noto-ui-core # the glyphs of the languages the package suggests them for (tst_fonts)
    python3-fonttools # the browser's fonts cut down and checked (tests/translations/test_web_fonts.py)
)

set_name=test
case ${1:-} in
    -h | --help)
        usage
        exit 0
        ;;
    run | test)
        set_name=$1
        shift
        ;;
esac
for package in "$@"; do
    case $package in
        -*)
            echo "setup: unknown option '$package'" >&2
            usage >&2
            exit 2
            ;;
    esac
done
packages=("${run_packages[@]}")
[ "$set_name" = test ] && packages+=("${test_packages[@]}")
packages+=("$@")

# Prints those of the packages that are not installed. A package whose
# triggers another install left pending (man-db's, often) is installed all
# the same: its files are there, and the next install runs the triggers.
missing_of() {
    declare -A present=()
    local package state
    while read -r package state; do
        case $state in
            installed | triggers-pending | triggers-awaited) present[$package]=1 ;;
        esac
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [ -n "${present[$package]:-}" ] || echo "$package"
    done
}

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

# Another install, or the unattended upgrades, may hold the package manager's
# locks: wait for them, up to ten minutes in all (SETUP_LOCK_WAIT seconds),
# rather than fail at once. apt-get waits for dpkg's lock itself, as long as
# DPkg::Lock::Timeout says, so each call is given only the time that is left;
# the package lists' lock, which `apt-get update` takes, it does not wait
# for, so a call refused that lock is tried again every few seconds until
# the time is up.
lock_wait=${SETUP_LOCK_WAIT:-600}
lock_deadline=""
apt_get() {
    local output left said=""
    [ -n "$lock_deadline" ] || lock_deadline=$(($(date +%s) + lock_wait))
    while true; do
        left=$((lock_deadline - $(date +%s)))
        [ "$left" -gt 0 ] || left=0
        if output=$($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$left" "$@" 2>&1); then
            return 0
        fi
        left=$((lock_deadline - $(date +%s)))
        if [ "$left" -le 0 ] || ! grep -q "Could not get lock\|Unable to acquire\|Unable to lock" <<<"$output"; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        [ -n "$said" ] || echo "setup: waiting for another package installation to finish" >&2
        said=1
        sleep $((left < 5 ? left : 5))
    done
}

# Installs those of the packages that are missing, the package lists
# updated first once per run.
updated=""
install() {
    local missing
    mapfile -t missing < <(missing_of "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ -n "$sudo" ] && ! command -v sudo >/dev/null; then
        echo "setup: run as root or install sudo to install: ${missing[*]}" >&2
        exit 1
    fi
    local count="${#missing[@]} packages"
    [ ${#missing[@]} -eq 1 ] && count="1 package"
    echo "setup: installing $count, a few minutes on a fresh machine: ${missing[*]}"
    [ -n "$updated" ] || apt_get update -qq
    updated=1
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

install "${packages[@]}"

# The sanitizers' runtimes come with each clang version under that version's
# name (libclang-rt-14-dev on Debian 12, another on 13): the one of the clang
# installed is the one the sanitizer builds link.
if [ "$set_name" = test ]; then
    install "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
fi
