# SPDX-License-Identifier: MIT
# Sourced by the checks of the scripts: a temporary folder removed at the
# end, with bin/ for the stand-ins of the commands a script calls (put first
# on PATH by the check) and the file the stand-ins record their calls in;
# and fail, which ends the check with what was called.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/bin
mkdir -p "$stubs"
calls=$work/calls

fail() {
    echo "FAIL: $*"
    echo "--- calls:"
    cat "$calls" 2>/dev/null || true
    exit 1
}
