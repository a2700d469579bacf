#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, and nothing when it
# is all there already. Uses sudo when not run as root. Further package
# names given as arguments are installed too (the benchmarks need a few).
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation2
    xvfb xauth x11-utils
    clang libclang-rt-14-dev
    dpkg-dev desktop-file-utils appstream strace
    openbox xdotool x11-utils imagemagick dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    "$@"
)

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
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
