#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the browser tests (tests/web/test_*.py) on a built site, under CTest:
# the site served on 127.0.0.1 by Python's own web server, as a learner would
# try it, and Debian's Chromium headless driven through the DevTools
# protocol (tests/web/cdp.py).
#
#   bash scripts/web-test.sh [--words DIR] [--pictures DIR] [--fixture SITE2] SITE [CTEST OPTIONS...]
#
# --words names the folder the site's word lists were built from (web.sh
# --words; the shipped data/ by default): the tests expect what those files
# hold. --pictures keeps screenshots of the windows there. --fixture names a
# second site, built from tests/web/words-missing, which lacks a word file
# (web.sh --test builds it); served too, for the test of the "File error" box. The tests run
# from a CTest folder of their own, build-web/web-tests/ (PLEXIDOR_WEB_TESTS
# names another). CHROMIUM names the browser (/usr/bin/chromium).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
words=$root/data
pictures=
fixture=
while [ $# -gt 0 ]; do
    case $1 in
        --words) words=$(cd "$2" && pwd); shift 2 ;;
        --pictures) pictures=$(mkdir -p "$2" && cd "$2" && pwd); shift 2 ;;
        --fixture) fixture=$(cd "$2" && pwd); shift 2 ;;
        -*) echo "usage: bash scripts/web-test.sh [--words DIR] [--pictures DIR] [--fixture SITE2] SITE [CTEST OPTIONS...]" >&2; exit 2 ;;
        *) break ;;
    esac
done
if [ $# -lt 1 ] || [ ! -f "$1/index.html" ]; then
    echo "web-test.sh: no site at '${1:-}' (build one with bash scripts/web.sh)" >&2
    exit 2
fi
site=$(cd "$1" && pwd)
shift

# Debian's Python, which has Debian's python3-websocket, whatever python3 a
# PATH finds first.
python=/usr/bin/python3
chromium=${CHROMIUM:-/usr/bin/chromium}
missing=()
[ -x "$chromium" ] || missing+=(chromium)
"$python" -c 'import websocket' 2>/dev/null || missing+=(python3-websocket)
command -v ctest >/dev/null || missing+=(cmake)
if [ ${#missing[@]} -gt 0 ]; then
    echo "web-test.sh: the browser tests need ${missing[*]} (apt-get install ${missing[*]})" >&2
    exit 1
fi

tests=${PLEXIDOR_WEB_TESTS:-$root/build-web/web-tests}
mkdir -p "$tests"
log=$tests/http-server.log

# A port nobody holds; the server is asked until it answers. Each site has
# a server, and an address, of its own.
servers=()
trap 'for server in "${servers[@]}"; do kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; done' EXIT
serve()
{
    local folder=$1 log=$2 port server
    port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    "$python" -m http.server -d "$folder" -b 127.0.0.1 "$port" >"$log" 2>&1 &
    server=$!
    servers+=("$server")
    served=http://127.0.0.1:$port/
    for _ in $(seq 200); do
        if "$python" -c "import urllib.request; urllib.request.urlopen('$served', timeout=5)" 2>/dev/null; then
            return 0
        fi
        if ! kill -0 "$server" 2>/dev/null; then
            cat "$log" >&2
            echo "web-test.sh: the web server of $folder did not start" >&2
            exit 1
        fi
        sleep 0.05
    done
}
serve "$site" "$log"
url=$served
fixture_url=
if [ -n "$fixture" ]; then
    serve "$fixture" "$tests/http-server-fixture.log"
    fixture_url=$served
fi

# One CTest test a file, each with a browser of its own.
{
    echo "# Written by scripts/web-test.sh: the browser tests on $site"
    for file in "$root"/tests/web/test_*.py; do
        name=$(basename "$file" .py)
        echo "add_test(web_${name#test_} \"$python\" -W ignore::DeprecationWarning -m unittest -v $name)"
        echo "set_tests_properties(web_${name#test_} PROPERTIES WORKING_DIRECTORY \"$root/tests/web\"" \
            "ENVIRONMENT \"PLEXIDOR_WEB_URL=$url;PLEXIDOR_WEB_FIXTURE_URL=$fixture_url;PLEXIDOR_WEB_WORDS=$words;PLEXIDOR_WEB_PICTURES=$pictures;CHROMIUM=$chromium;PYTHONDONTWRITEBYTECODE=1\"" \
            "LABELS web TIMEOUT 600)"
    done
} >"$tests/CTestTestfile.cmake"

ctest --test-dir "$tests" --output-on-failure -j2 "$@"
