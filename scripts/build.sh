#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1) with any
# further CMake options after it; `--target NAME` builds only that target
# (and what it needs) instead of everything. With PLEXIDOR_WARNINGS_AS_ERRORS=ON
# in the environment (CI sets it) a compiler warning fails the build.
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
# Given every time, so that a folder configured by CI does not keep it.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${PLEXIDOR_WARNINGS_AS_ERRORS:-OFF}" "${configure[@]}" >/dev/null
cmake --build "$dir" "${build[@]}"
