#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given first) with any
# further CMake options; `--target NAME` builds only that target (and what it
# needs) instead of everything.
#
# Usage: build.sh [dir] [cmake options] [--target name]
#
# A folder configured before is not configured again unless options are
# given: the build itself re-runs CMake when a CMakeLists.txt has changed, so
# a run with nothing to build ends at once.
#
# With PLEXIDOR_WARNINGS_AS_ERRORS=ON in the environment (CI sets it) a
# compiler warning fails the build.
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
targets=()
while [ $# -gt 0 ]; do
    case $1 in
        --target)
            [ $# -ge 2 ] || { echo "build: --target needs a name" >&2; exit 2; }
            targets+=("$2")
            shift 2
            ;;
        *)
            configure+=("$1")
            shift
            ;;
    esac
done
warnings=${PLEXIDOR_WARNINGS_AS_ERRORS:-OFF}
configured=""
[ -f "$dir/CMakeCache.txt" ] && configured=$(sed -n 's/^CMAKE_COMPILE_WARNING_AS_ERROR:[A-Z]*=//p' "$dir/CMakeCache.txt")
# Configured again when warnings should now count otherwise: a folder that CI
# configured does not keep failing a developer's build on them.
if [ ${#configure[@]} -gt 0 ] || [ ! -f "$dir/CMakeCache.txt" ] || [ "${configured:-OFF}" != "$warnings" ]; then
    # The folder's own preset (CMakePresets.json) where it has one, and the
    # plain build's for any other folder.
    preset=build
    case $dir in build | build-asan) preset=$dir ;; esac
    cmake -S . -B "$dir" --preset "$preset" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL="$warnings" "${configure[@]}" >/dev/null
fi
# Ninja itself, as `cmake --build` would run it: that saves CMake's own start,
# a good part of the time when there is nothing to build (scripts/run.sh).
if command -v ninja >/dev/null && [ -f "$dir/build.ninja" ]; then
    exec ninja -C "$dir" "${targets[@]}"
fi
build=()
for target in "${targets[@]}"; do
    build+=(--target "$target")
done
cmake --build "$dir" "${build[@]}"
