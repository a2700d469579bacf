#!/usr/bin/env bash
# Builds a second tree, build-asan/, with AddressSanitizer (leak checking
# included) and UndefinedBehaviorSanitizer, and runs every test in it. Any
# report ends the test that caused it with a failure, so a clean run means no
# test touched memory it should not, leaked, or hit undefined behaviour.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build-asan

# The sanitizers' options are the build-asan test preset's (CMakePresets.json,
# which JSON leaves no room to explain):
# - halt_on_error + abort_on_error: the first report kills the test process,
#   so ctest sees a failure even when a test would otherwise pass; for UBSan
#   the build adds -fno-sanitize-recover=all as well, and these make a report
#   from a check that is recoverable anyway stop the process too.
# - The init-order checks matter because the word table is a global built
#   before main().
# - fast_unwind_on_malloc=0: a stack through a library built without frame
#   pointers is followed whole, so that a leak allocated inside a library that
#   was unloaded before the leak check still names the library that called it.
# - LSAN_OPTIONS' suppressions: leaks that Qt's platform plugins leave at exit
#   inside system libraries, named one by one (scripts/lsan-suppressions.txt):
#   any leak allocated through them is not reported.
cd "$root"
ctest --preset build-asan
