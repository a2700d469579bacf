#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given first) with any
# further CMake options; `--target NAME` builds only that target (and what it
# needs) instead of everything.
#
# Usage: build.sh [dir] [cmake options] [--target name]
#
# A folder configured before is not configured again unless options are
# given: the build itself re-runs CMake when a CMakeLists.txt has changed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
case ${1:-} in
    '' | -*) ;;
    *)
        dir=$1
        shift
        ;;
esac
configure=()
build=()
while [ $# -gt 0 ]; do
    case $1 in
        --target)
            [ $# -ge 2 ] || { echo "build: --target needs a name" >&2; exit 2; }
            build+=(--target "$2")
            shift 2
            ;;
        *)
            configure+=("$1")
            shift
            ;;
    esac
done
if [ ${#configure[@]} -gt 0 ] || [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" >/dev/null
fi
cmake --build "$dir" "${build[@]}"
