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
    xvfb xauth x11-utils
    clang libclang-rt-14-dev
    dpkg-dev desktop-file-utils appstream strace lintian man-db
    openbox xdotool imagemagick dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    orca # tests/e2e/hear_with_orca.py, the check by ear
)

set_name=test
case ${1:-} in
    run | test)
        set_name=$1
        shift
        ;;
esac
packages=("${run_packages[@]}")
[ "$set_name" = test ] && packages+=("${test_packages[@]}")
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
count="${#missing[@]} packages"
[ ${#missing[@]} -eq 1 ] && count="1 package"
echo "setup: installing $count, a few minutes on a fresh machine: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
