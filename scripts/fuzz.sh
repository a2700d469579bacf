#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ with clang and runs each for
# the given number of seconds (60 when not given):
#
#   bash scripts/fuzz.sh [seconds]
#
# Each run starts from the committed seed corpus in fuzz/corpus/<target>/ but
# works on a temporary copy, so the inputs a run discovers never change the
# committed files. An input that crashes or breaks a check is kept in
# build-fuzz/artifacts/ and ends the script with a failure; replay it with
#   build-fuzz/fuzz/<target> build-fuzz/artifacts/<file>
#
# With PLEXIDOR_WARNINGS_AS_ERRORS=ON in the environment (CI sets it) a
# compiler warning fails the build, as in scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "fuzz: seconds must be a whole number, not '$seconds'" >&2; exit 2; }

"$root/scripts/setup.sh"
build="$root/build-fuzz"
cmake -S "$root" -B "$build" --preset build-fuzz \
    -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL="${PLEXIDOR_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
targets=(fuzz_wordfile fuzz_answer)
# Only the fuzzers (the preset's targets): the rest of this tree is
# instrumented too but not needed.
(cd "$root" && cmake --build --preset build-fuzz)
bash "$root/tests/binaries/check_runpaths.sh" "$build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"

# A finding must end the process so libFuzzer records the input: UBSan
# aborts (the code is built with -fno-sanitize-recover=all), ASan aborts and
# LSan's report at the end of each input counts as a crash too.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:print_stacktrace=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

# Longest input tried: a word file long enough to fill the table with
# varied lines, and typed text well past the 100 bytes an answer is cut at.
declare -A max_len=([fuzz_wordfile]=8192 [fuzz_answer]=1024)

for target in "${targets[@]}"; do
    name=${target#fuzz_}
    cp -r "$root/fuzz/corpus/$name" "$work/$name"
    log="$build/$target.log"
    echo "fuzz: $target for ${seconds}s (log: ${log#"$root"/})"
    # -timeout catches an input that makes the code loop; -rss_limit_mb one
    # that makes it grow without bound.
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        "$work/$name" >"$log" 2>&1; then
        tail -n 80 "$log" >&2
        echo "fuzz: $target found a problem; the input is in ${build#"$root"/}/artifacts/" >&2
        exit 1
    fi
    grep -E '^(#[0-9]+[[:space:]]+DONE|Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb))' "$log"
done
