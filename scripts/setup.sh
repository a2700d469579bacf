#!/usr/bin/env bash
# Installs what is missing on Debian 12, and nothing when it is all there
# already. Uses sudo when not run as root.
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
    fonts-liberation2
)

# The tests, the package checks, the sanitizer and fuzzing builds, the
# format check. A new test that needs a package adds it here.
test_packages=(
    clang-format
    xvfb xauth x11-utils x11-xserver-utils
    clang libclang-rt-14-dev
    dpkg-dev desktop-file-utils appstream strace lintian man-db
    openbox xdotool imagemagick dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    weston qt6-wayland
    orca # tests/e2e/hear_with_orca.py, the check by ear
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

# One query for all of them. A package whose triggers another install left
# pending (man-db's, often) is installed all the same: its files are there,
# and the next install runs the triggers.
declare -A present=()
while read -r package state; do
    case $state in
        installed | triggers-pending | triggers-awaited) present[$package]=1 ;;
    esac
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    [ -n "${present[$package]:-}" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi

# Another install, or the unattended upgrades, may hold the package manager's
# locks: wait for them, up to ten minutes, rather than fail at once.
lock_wait=${SETUP_LOCK_WAIT:-600}
apt_get() {
    local waited=0 output
    until output=$($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>&1); do
        if ! grep -q "Could not get lock\|Unable to acquire\|Unable to lock" <<<"$output" || [ "$waited" -ge "$lock_wait" ]; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        [ "$waited" -eq 0 ] && echo "setup: waiting for another package installation to finish" >&2
        sleep 5
        waited=$((waited + 5))
    done
}

count="${#missing[@]} packages"
[ ${#missing[@]} -eq 1 ] && count="1 package"
echo "setup: installing $count, a few minutes on a fresh machine: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
