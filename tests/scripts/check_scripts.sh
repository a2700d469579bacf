#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The set-up and build scripts, run against stand-ins for the package
# manager and CMake that record how they are called: nothing is installed or
# built. Each check prints what it shows; the first that fails ends the run.
#
# Usage: check_scripts.sh SOURCE_DIR
set -euo pipefail
# CI builds with warnings as errors; these checks are of a developer's build.
unset PLEXIDOR_WARNINGS_AS_ERRORS

source_dir=$1
source "$(dirname "$0")/stubs.sh"

# dpkg-query -W -f=FORMAT PACKAGE...: the states in $work/states ("package
# state" lines); like the real one it says nothing of an unknown package but
# fails at the end.
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
echo "dpkg-query $*" >>"$CALLS"
format=${2#-f=}
status=0
for package in "${@:3}"; do
    state=$(awk -v p="$package" '$1 == p { print $2 }' "$STATES")
    if [ -z "$state" ]; then
        echo "dpkg-query: no packages found matching $package" >&2
        status=1
        continue
    fi
    line=${format//'${Package}'/$package}
    line=${line//'${db:Status-Status}'/$state}
    line=${line//'${Status}'/install ok $state}
    printf "${line//%/%%}"
done
exit $status
STUB
# A clock of the stand-ins' own, in $CLOCK: date +%s reads it, sleep moves
# it on, and so does an apt-get that waits for a lock.
cat >"$stubs/date" <<'STUB'
#!/usr/bin/env bash
[ "$*" = +%s ] || exec /bin/date "$@"
cat "$CLOCK"
STUB
printf '#!/usr/bin/env bash\necho "sleep $*" >>"$CALLS"\necho $(($(cat "$CLOCK") + $1)) >"$CLOCK"\n' >"$stubs/sleep"
# apt-get as Debian's behaves while another install holds the locks until
# the time in $HELD_UNTIL: "install" waits for dpkg's lock as long as its
# DPkg::Lock::Timeout allows, "update" refuses the package lists' lock at
# once (unless $LISTS_FREE is set: the other install holds dpkg's alone).
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get $*" >>"$CALLS"
now=$(cat "$CLOCK")
until=$(cat "$HELD_UNTIL" 2>/dev/null || echo 0)
[ "$now" -lt "$until" ] || exit 0
timeout=0
for word in "$@"; do
    case $word in DPkg::Lock::Timeout=*) timeout=${word#*=} ;; esac
done
case " $* " in
*" update "*)
    [ -z "${LISTS_FREE:-}" ] || exit 0
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
    ;;
*)
    if [ $((now + timeout)) -ge "$until" ]; then
        echo "$until" >"$CLOCK"
        exit 0
    fi
    echo $((now + timeout)) >"$CLOCK"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    ;;
esac
exit 100
STUB
printf '#!/usr/bin/env bash\necho "cmake $*" >>"$CALLS"\n' >"$stubs/cmake"
printf '#!/usr/bin/env bash\necho "ninja $*" >>"$CALLS"\n' >"$stubs/ninja"
printf '#!/usr/bin/env bash\necho 0\n' >"$stubs/id"
# clang -dumpversion: the version in $CLANG_VERSION.
printf '#!/usr/bin/env bash\necho "$CLANG_VERSION"\n' >"$stubs/clang"
chmod +x "$stubs"/*
export PATH="$stubs:$PATH" CALLS=$calls STATES=$work/states HELD_UNTIL=$work/held-until CLOCK=$work/clock CLANG_VERSION=19.1.7

fresh() {
    : >"$calls"
    rm -f "$work/held-until"
    echo 1000 >"$work/clock"
}
all_installed() {
    # Every package the test set names, taken from the script itself.
    sed -n '/^\(run\|test\)_packages=(/,/^)/p' "$source_dir/scripts/setup.sh" | grep -v '=(\|^)' | tr ' ' '\n' \
        | grep . | sed 's/$/ installed/' >"$work/states"
    echo "libclang-rt-19-dev installed" >>"$work/states"
}

echo "setup.sh --help prints its usage and installs nothing"
fresh
all_installed
help=$(bash "$source_dir/scripts/setup.sh" --help) || fail "--help ended with $?"
grep -q '^Usage: setup.sh' <<<"$help" || fail "--help printed: $help"
[ ! -s "$calls" ] || fail "--help asked the package manager"

echo "setup.sh counts a package with pending triggers as installed"
fresh
all_installed
sed -i 's/^man-db installed/man-db triggers-pending/; s/^cmake installed/cmake triggers-awaited/' "$work/states"
bash "$source_dir/scripts/setup.sh" test >/dev/null || fail "setup ended with $?"
! grep -q '^apt-get' "$calls" || fail "setup installed what is there"

echo "setup.sh installs a missing package"
fresh
all_installed
sed -i '/^xdotool /d' "$work/states"
bash "$source_dir/scripts/setup.sh" test >/dev/null || fail "setup ended with $?"
grep -q '^apt-get .*install .* xdotool$' "$calls" || fail "xdotool was not installed"

echo "setup.sh installs the sanitizer runtimes of the installed clang's version"
for version in 14.0.6 19; do
    fresh
    all_installed
    sed -i '/^libclang-rt-/d' "$work/states"
    CLANG_VERSION=$version bash "$source_dir/scripts/setup.sh" test >/dev/null || fail "setup ended with $?"
    grep -q "^apt-get .*install .* libclang-rt-${version%%.*}-dev$" "$calls" \
        || fail "clang $version's runtimes libclang-rt-${version%%.*}-dev were not installed"
    fresh
    CLANG_VERSION=$version bash "$source_dir/scripts/setup.sh" run >/dev/null || fail "setup ended with $?"
    ! grep -q '^apt-get' "$calls" || fail "the run set installed the sanitizer runtimes"
done

# Another install holds the locks from the clock's 1000 s on for the
# seconds given; setup runs with SETUP_LOCK_WAIT as given (600 when empty).
# Prints how long setup took by the clock and how it ended.
held_for() {
    fresh
    all_installed
    sed -i '/^xdotool /d' "$work/states"
    echo $((1000 + $1)) >"$work/held-until"
    local status=0
    SETUP_LOCK_WAIT=$2 bash "$source_dir/scripts/setup.sh" test >/dev/null 2>"$work/err" || status=$?
    echo "$(($(cat "$work/clock") - 1000)) $status"
}

echo "setup.sh waits for the package manager's locks, and no longer than they are held"
read -r took status < <(held_for 30 "")
[ "$status" -eq 0 ] || fail "setup ended with $status while the lock was held: $(cat "$work/err")"
grep -q '^apt-get .*install .* xdotool$' "$calls" || fail "xdotool was not installed after the wait"
[ "$took" -ge 30 ] && [ "$took" -le 35 ] || fail "setup took ${took}s for a lock held 30s"
grep -q '^sleep' "$calls" || fail "setup did not wait for the package lists' lock"

echo "setup.sh waits SETUP_LOCK_WAIT seconds in all, for every lock and call together"
for lists in held free; do
    for wait in 4 60 600; do
        read -r took status < <(LISTS_FREE=${lists#held} held_for 100000 "$wait")
        [ "$status" -ne 0 ] || fail "setup succeeded although the lock was never free (package lists' lock $lists)"
        [ "$took" -eq "$wait" ] \
            || fail "setup waited ${took}s, not the ${wait}s of SETUP_LOCK_WAIT (package lists' lock $lists)"
        grep -q "Could not get lock" "$work/err" || fail "setup did not say why it failed: $(cat "$work/err")"
    done
done

echo "setup.sh gives up on other errors at once"
fresh
all_installed
sed -i '/^xdotool /d' "$work/states"
printf '#!/usr/bin/env bash\necho "apt-get $*" >>"$CALLS"\necho "E: Unable to locate package" >&2\nexit 100\n' >"$stubs/apt-get"
if bash "$source_dir/scripts/setup.sh" test >/dev/null 2>&1; then fail "setup succeeded although apt-get failed"; fi
! grep -q '^sleep' "$calls" || fail "setup waited on an error that is no lock"

echo "build.sh --target works without a folder"
fresh
bash "$source_dir/scripts/build.sh" --target plexidor-english >/dev/null || fail "build.sh ended with $?"
grep -q '^\(cmake --build build --target\|ninja -C build\) plexidor-english$' "$calls" || fail "not built into build/"
! grep -q -- '-B --target' "$calls" || fail "--target taken for the folder"

echo "build.sh configures a folder once, and again only when given options"
fresh
bash "$source_dir/scripts/build.sh" "$work/b" >/dev/null
grep -q "^cmake -S . -B $work/b " "$calls" || fail "a new folder was not configured"
fresh
mkdir -p "$work/b"
touch "$work/b/CMakeCache.txt"
bash "$source_dir/scripts/build.sh" "$work/b" --target plexidor-english >/dev/null
! grep -q '^cmake -S' "$calls" || fail "a configured folder was configured again"
grep -q "^cmake --build $work/b --target plexidor-english$" "$calls" || fail "not built"
touch "$work/b/build.ninja"
fresh
bash "$source_dir/scripts/build.sh" "$work/b" --target plexidor-english >/dev/null
[ "$(cat "$calls")" = "ninja -C $work/b plexidor-english" ] || fail "not built by ninja alone"
fresh
bash "$source_dir/scripts/build.sh" "$work/b" -DPLEXIDOR_SANITIZE=ON >/dev/null
grep -q "^cmake -S . -B $work/b .*-DPLEXIDOR_SANITIZE=ON" "$calls" || fail "options did not configure"

echo "fuzz.sh builds with warnings as errors when asked, as the other builds do"
cp "$stubs/cmake" "$work/cmake"
# The build itself fails, so that nothing is run.
printf '#!/usr/bin/env bash\necho "cmake $*" >>"$CALLS"\n[ "$1" != --build ]\n' >"$stubs/cmake"
for setting in ON OFF; do
    fresh
    all_installed
    if PLEXIDOR_WARNINGS_AS_ERRORS=$setting bash "$source_dir/scripts/fuzz.sh" 1 >/dev/null 2>&1; then
        fail "fuzz.sh went on after its build failed"
    fi
    grep -q "^cmake -S .* -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=$setting\( \|$\)" "$calls" \
        || fail "fuzz.sh was not configured with warnings as errors $setting"
done
fresh
all_installed
bash "$source_dir/scripts/fuzz.sh" 1 >/dev/null 2>&1 || true
grep -q "^cmake -S .* -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=OFF\( \|$\)" "$calls" \
    || fail "fuzz.sh treated warnings as errors unasked"
cp "$work/cmake" "$stubs/cmake"

echo "all passed"
