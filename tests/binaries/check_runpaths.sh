#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reads the library search path (RUNPATH, or the older RPATH) of every ELF
# file a build folder holds, CMake's own probes under CMakeFiles/ aside, and
# fails on an entry the loader would take relative to the working directory:
# an empty one (which means the working directory itself) or any other that
# is neither absolute nor made from $ORIGIN, the program's own folder. The
# program is started in a folder of word files that may come from anyone;
# such an entry would let a library planted there run inside it.
#
# Usage: check_runpaths.sh BUILD_DIR...
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: check_runpaths.sh BUILD_DIR..." >&2; exit 2; }
command -v readelf >/dev/null || { echo "FAIL: readelf is not installed (binutils)"; exit 1; }

checked=0
failures=0
for dir in "$@"; do
    [ -d "$dir" ] || { echo "FAIL: $dir is not a folder"; failures=$((failures + 1)); continue; }
    while IFS= read -r -d '' file; do
        [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
        checked=$((checked + 1))
        # Lines such as
        #  0x000000000000001d (RUNPATH)            Library runpath: [/opt/qt/lib:$ORIGIN]
        while IFS= read -r path; do
            [ -n "$path" ] || continue
            echo "$file: $path"
            IFS=: read -r -a entries <<<"$path:"
            # The colon added above keeps a last empty entry from being lost.
            empty=0
            for entry in "${entries[@]}"; do
                case $entry in
                    /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
                    '') empty=$((empty + 1)) ;;
                    *)
                        echo "FAIL: $file: '$entry' is relative to the working directory"
                        failures=$((failures + 1))
                        ;;
                esac
            done
            if [ "$empty" -gt 0 ]; then
                echo "FAIL: $file: $empty empty entries, each the working directory"
                failures=$((failures + 1))
            fi
        done < <(LC_ALL=C readelf -d "$file" 2>/dev/null | sed -nE 's/.*\((RUNPATH|RPATH)\).*\[(.*)\]$/\2/p')
    done < <(find "$dir" -name CMakeFiles -prune -o -type f -print0)
done

if [ "$checked" -eq 0 ]; then
    echo "FAIL: no ELF file found in $*"
    exit 1
fi
echo "$checked ELF files checked, $failures faults"
[ "$failures" -eq 0 ]
