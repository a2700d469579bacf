#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1) with any
# further CMake options after it; `--target NAME` builds only that target
# (and what it needs) instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
configure=()
build=()
while [ $# -gt 0 ]; do
    case $1 in
        --target)
            build+=(--target "$2")
            shift 2
            ;;
        *)
            configure+=("$1")
            shift
            ;;
    esac
done
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" >/dev/null
cmake --build "$dir" "${build[@]}"
