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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/bin
mkdir -p "$stubs"
calls=$work/calls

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
# apt-get: fails for the lock as long as $work/locked holds a count above 0.
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get $*" >>"$CALLS"
held=$(cat "$LOCKED" 2>/dev/null || echo 0)
if [ "$held" -gt 0 ]; then
    echo $((held - 1)) >"$LOCKED"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100
fi
STUB
printf '#!/usr/bin/env bash\necho "cmake $*" >>"$CALLS"\n' >"$stubs/cmake"
printf '#!/usr/bin/env bash\necho "ninja $*" >>"$CALLS"\n' >"$stubs/ninja"
printf '#!/usr/bin/env bash\necho "sleep $*" >>"$CALLS"\n' >"$stubs/sleep"
printf '#!/usr/bin/env bash\necho 0\n' >"$stubs/id"
# clang -dumpversion: the version in $CLANG_VERSION.
printf '#!/usr/bin/env bash\necho "$CLANG_VERSION"\n' >"$stubs/clang"
chmod +x "$stubs"/*
export PATH="$stubs:$PATH" CALLS=$calls STATES=$work/states LOCKED=$work/locked CLANG_VERSION=19.1.7

fail() {
    echo "FAIL: $*"
    echo "--- calls:"
    cat "$calls" 2>/dev/null || true
    exit 1
}
fresh() {
    : >"$calls"
    rm -f "$work/locked"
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

echo "setup.sh waits for the package manager's lock"
fresh
all_installed
sed -i '/^xdotool /d' "$work/states"
echo 3 >"$work/locked"
bash "$source_dir/scripts/setup.sh" test >/dev/null 2>"$work/err" || fail "setup ended with $? while the lock was held: $(cat "$work/err")"
[ "$(grep -c '^sleep' "$calls")" -eq 3 ] || fail "setup did not wait three times"
grep -q '^apt-get .*install .* xdotool$' "$calls" || fail "xdotool was not installed after the wait"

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

echo "all passed"
