#!/usr/bin/env bash
# Builds a second tree, build-asan/, with AddressSanitizer (leak checking
# included) and UndefinedBehaviorSanitizer, and runs every test in it. Any
# report ends the test that caused it with a failure, so a clean run means no
# test touched memory it should not, leaked, or hit undefined behaviour.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build-asan -DPLEXIDOR_SANITIZE=ON

# halt_on_error + abort_on_error: the first report kills the test process, so
# ctest sees a failure even when a test would otherwise pass. The init-order
# checks matter because the word table is a global built before main().
# fast_unwind_on_malloc=0: a stack through a library built without frame
# pointers is followed whole, so that a leak allocated inside a library that
# was unloaded before the leak check still names the library that called it.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:print_stacktrace=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0"
# The build adds -fno-sanitize-recover=all as well; these make a report from a
# check that is recoverable anyway stop the process too.
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
# Leaks that Qt's platform plugins leave at exit inside system libraries,
# named one by one: any leak allocated through them is not reported.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"

ctest --test-dir "$root/build-asan" --output-on-failure -j2
