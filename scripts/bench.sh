#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ and prints their figures:
# the two windows' work in process (on Qt's offscreen platform), then the
# start-up time and peak memory of the program, in English and in German
# (its catalogue and Qt's loaded as well), against the floor, a minimal
# Qt Widgets window that shows one label, in turns, under an Xvfb of its own. Figures, not pass/fail: it
# fails only when something cannot be built or run. A few minutes at most.
#
#   BENCH_REPETITIONS=5 BENCH_ROUNDS=20 scripts/bench.sh
#
# With --windows, the start-up and peak memory of the Windows build of
# scripts/windows.sh instead, under Wine, against the same floor built for
# Windows the same way; in the Debian 13 root of scripts/debian13.sh where
# the Windows build is made.
#
# With --web, the browser edition's size and first visit against a floor page
# of the same Qt (see below).
#
# Raw output is kept in build-bench/bench-results/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-bench"
results="$dir/bench-results"
repetitions=${BENCH_REPETITIONS:-5}
rounds=${BENCH_ROUNDS:-20}
settle_ms=300
windows=""
if [ "${1:-}" = --windows ]; then
    windows=1
    if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ]; then
        exec bash "$root/scripts/debian13.sh" bash scripts/bench.sh --windows
    fi
fi

# startwatch's lines of FILE as a table: the counted rounds' medians (with
# their range), and the ratio of every program to each one given after it
# (the last is the floor): of the medians, and as the median of each round's
# own ratio, since a round's runs follow each other within a second or so
# and share the machine's mood of that moment.
startup_table()
{
    awk '
    function median(list, n,    i, j, v, sorted) {
        for (i = 1; i <= n; ++i) sorted[i] = list[i]
        for (i = 2; i <= n; ++i) {
            v = sorted[i]
            for (j = i - 1; j >= 1 && sorted[j] > v; --j) sorted[j + 1] = sorted[j]
            sorted[j + 1] = v
        }
        if (n == 0) return "nan"
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    function spread(key, n,    i, lo, hi, list) {
        for (i = 1; i <= n; ++i) {
            list[i] = value[key, i]
            if (i == 1 || list[i] < lo) lo = list[i]
            if (i == 1 || list[i] > hi) hi = list[i]
        }
        return sprintf("%.1f (%.1f-%.1f)", median(list, n), lo, hi)
    }
    function med(key, n,    i, list) {
        for (i = 1; i <= n; ++i) list[i] = value[key, i]
        return median(list, n)
    }
    $1 == "round" || $1 == "warm" { next }
    {
        if (!($2 in seen)) { seen[$2] = 1; names[++programs] = $2 }
        if ($3 == "failed:") next
        n = ++count[$2]
        for (c = 3; c <= 7; ++c) value[$2 SUBSEP c, n] = $c
        map[$1, $2] = $3; rounds[$1] = 1
    }
    END {
        printf "%-12s %22s %22s %22s %10s %8s\n", "program", "map ms", "cpu-to-map ms", "peak MiB", "ru_maxrss", "cpu ms"
        for (p = 1; p <= programs; ++p) {
            name = names[p]; n = count[name]
            printf "%-12s %22s %22s %22s %10.1f %8.0f\n", name, spread(name SUBSEP 3, n), spread(name SUBSEP 4, n),
                spread(name SUBSEP 5, n), med(name SUBSEP 6, n), med(name SUBSEP 7, n)
        }
        for (p = 1; p <= programs; ++p) {
            for (q = p + 1; q <= programs; ++q) {
                a = names[p]; b = names[q]; k = 0
                for (r in rounds)
                    if ((r, a) in map && (r, b) in map) { ++k; ratios[k] = map[r, a] / map[r, b] }
                lo = hi = ""
                for (i = 1; i <= k; ++i) {
                    if (lo == "" || ratios[i] < lo) lo = ratios[i]
                    if (hi == "" || ratios[i] > hi) hi = ratios[i]
                }
                printf "ratio %s/%s: start-up %.3f (per round %.3f (%.2f-%.2f)), cpu to map %.3f, peak memory %.3f\n",
                    a, b, med(a SUBSEP 3, count[a]) / med(b SUBSEP 3, count[b]), median(ratios, k), lo, hi,
                    med(a SUBSEP 4, count[a]) / med(b SUBSEP 4, count[b]),
                    med(a SUBSEP 5, count[a]) / med(b SUBSEP 5, count[b])
            }
        }
    }' "$1"
}

# With --web, the browser edition's size and start-up instead: the site of
# scripts/web.sh against a floor page, bench/floor_window.cpp built for the
# browser with the same Qt and options (bench/web/) and shown by Qt's own
# page, both served on 127.0.0.1 and loaded in turns in headless Chromium
# (bench/web_bench.py); in the Debian 13 root, where the site is built. Each
# is loaded with Qt's accessibility layer switched on too, and once more over
# an emulated network's round trip.
if [ "${1:-}" = --web ]; then
    if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ]; then
        exec bash "$root/scripts/debian13.sh" bash scripts/bench.sh --web
    fi
    site=$root/build-web/site
    # Built afresh (a moment when nothing changed), so that the site measured
    # is the tree's, never a site an earlier run left.
    bash "$root/scripts/web.sh"
    "$root/scripts/setup.sh" run chromium python3-websocket python3-brotli
    qt=$(bash "$root/scripts/web-qt.sh" --cached | tail -1)
    export EMSDK=$qt/emsdk
    floor_build=$root/build-web/floor
    # A Qt of another key is another toolchain, which CMake would not take
    # into a configured tree (as in scripts/web.sh).
    if [ -f "$floor_build/CMakeCache.txt" ] &&
        ! grep '^CMAKE_TOOLCHAIN_FILE:' "$floor_build/CMakeCache.txt" | grep -qF "=$qt/lib/cmake/Qt6/qt.toolchain.cmake"; then
        rm -rf "$floor_build"
    fi
    cmake -S "$root/bench/web" -B "$floor_build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
        -DPLEXIDOR_FLOOR_FONT="$root/build-web/app/web-files/fonts/LiberationSans-Regular.ttf" >/dev/null
    cmake --build "$floor_build"
    floor=$root/build-web/floor-site
    rm -rf "$floor"
    mkdir -p "$floor" "$results"
    cp "$floor_build"/floor_window.{js,wasm,data} "$floor_build/qtloader.js" "$floor/"
    cp "$floor_build/floor_window.html" "$floor/index.html"
    echo
    echo "== the browser edition: the site's size and first visit against the floor page"
    /usr/bin/python3 "$root/bench/web_bench.py" --site "$site" --floor "$floor" --rounds "${BENCH_WEB_ROUNDS:-5}" \
        --accessibility |
        tee "$results/web.txt"
    echo
    echo "== the same over a network's round trip: 50 ms more for every request"
    /usr/bin/python3 "$root/bench/web_bench.py" --site "$site" --floor "$floor" --rounds "${BENCH_WEB_ROUNDS:-5}" \
        --latency 50 | tee "$results/web-latency.txt"
    echo "site: $(du -sb "$site" | cut -f1) bytes in $(find "$site" -type f | wc -l) files; floor page: $(du -sb "$floor" | cut -f1) bytes"
    exit 0
fi

# What building needs, and what the benchmarks need beyond it.
"$root/scripts/setup.sh" libbenchmark-dev libxcb1-dev

# Tests are left out: they are not measured, and building them would only
# make the benchmarks wait.
cmake -S "$root" -B "$dir" --preset build-bench >/dev/null
# The preset builds the program, the benchmarks and their floor; the Windows
# figures need only the watch, which starts the Windows build's programs.
build=()
[ -n "$windows" ] && build=(--target startwatch)
(cd "$root" && cmake --build --preset build-bench "${build[@]}")
bash "$root/tests/binaries/check_runpaths.sh" "$dir"
mkdir -p "$results"

# A desktop session has these. Without a session bus every Qt program forks
# to look for a bus launcher at start-up, which adds the same noisy
# milliseconds to the program and the floors alike.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}

# Others' builds on the same cores stretch wall-clock figures; when allowed,
# the measured processes (and the X server they talk to) run at a higher
# priority so that they are preempted less.
priority=()
if [ "$(id -u)" -eq 0 ]; then
    priority=(nice -n -10)
fi
load() { cut -d' ' -f1-3 /proc/loadavg; }
load_before=$(load)

trap 'rm -rf "$runtime"' EXIT

if [ -n "$windows" ]; then
    # The installed folder as scripts/windows.sh stages it, and the floor
    # beside the same DLLs and plugins, stripped alike.
    stage=$root/build-windows/stage
    floor_exe=$root/build-windows/floor_window.exe
    if [ ! -f "$stage/plexidor-english.exe" ] || [ ! -f "$floor_exe" ]; then
        echo "bench: no Windows build in build-windows/: run bash scripts/windows.sh first" >&2
        exit 1
    fi
    floor=$root/build-windows/bench-floor
    rm -rf "$floor"
    cp -r "$stage" "$floor"
    rm "$floor/plexidor-english.exe" "$floor"/*.pxd
    cp "$floor_exe" "$floor/"
    x86_64-w64-mingw32-strip --strip-unneeded "$floor/floor_window.exe"
    # startwatch starts a program file: these start the Windows ones under
    # Wine, in the same process.
    for name in plexidor-english floor_window; do
        printf '#!/bin/sh\nexec wine %s.exe\n' "$name" >"$results/wine-$name"
        chmod +x "$results/wine-$name"
    done
    # The build's own Wine prefix, its server kept running between the runs
    # as a desktop's is.
    export WINEPREFIX=$root/build-windows/wine WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wineserver -p
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$runtime"' EXIT
    echo
    echo "== start-up under Wine: exec to window mapped, $rounds rounds in turns after 2 warm-up rounds"
    "${priority[@]}" "$root/scripts/xserver.py" --size 1280x1024x24 --logs "$results/xserver" -- \
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$dir/bench/startwatch" \
        --rounds "$rounds" --warmup 2 --settle "$settle_ms" --title "Plexidor English" \
        program "$stage" "$results/wine-plexidor-english" \
        floor "$floor" "$results/wine-floor_window" | tee "$results/startup-windows.txt"
    echo
    echo "load average (1, 5, 15 min) before: $load_before, after: $(load); cores: $(nproc)"
    echo "the Windows build under Wine, start-up and peak memory: medians (min-max) over $rounds rounds in"
    echo "turns, $settle_ms ms after the map; targets: at most 1.10x the floor (a window that shows one label)"
    startup_table "$results/startup-windows.txt"
    exit 0
fi

echo
echo "== in process: the windows' work on the offscreen platform ($repetitions repetitions)"
# Repetitions of all benchmarks are interleaved in random order, so that a
# slow spell of the machine is spread over all of them instead of hitting one.
QT_QPA_PLATFORM=offscreen "${priority[@]}" "$dir/bench/bench_windows" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true --benchmark_color=false \
    --benchmark_out="$results/windows.json" --benchmark_out_format=json \
    >"$results/windows.txt" 2>"$results/windows.err"
echo "(raw: $results/windows.txt)"

echo
echo "== start-up: exec to window mapped, $rounds rounds in turns after 2 warm-up rounds"
# The program starts in data/ so that it loads the word lists it ships, once
# in English and once in German; the floor has no texts to translate. The X
# server, on a display of its own, runs at the same priority.
"${priority[@]}" "$root/scripts/xserver.py" --size 1280x1024x24 --logs "$results/xserver" -- \
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$dir/bench/startwatch" \
    --rounds "$rounds" --warmup 2 --settle "$settle_ms" --title "Plexidor English" \
    --env program:LANGUAGE=en --env program-de:LANGUAGE=de --env floor:LANGUAGE=en \
    program "$root/data" "$dir/app/plexidor-english" \
    program-de "$root/data" "$dir/app/plexidor-english" \
    floor "$root/data" "$dir/bench/floor_window" | tee "$results/startup.txt"

# --- the compact table ----------------------------------------------------------
echo
echo "================================================================================"
echo "load average (1, 5, 15 min) before: $load_before, after: $(load); cores: $(nproc)"
echo
echo "in process (offscreen, Release): wall time, median of $repetitions repetitions"
awk '
    function base(name) {
        sub(/_(median|min|max|cv|mean|stddev)$/, "", name)
        sub(/\/iterations:[0-9]+/, "", name)
        sub(/\/real_time/, "", name)
        return name
    }
    function target(name) {
        if (name == "FirstActivation") return "< 5 ms"
        if (name ~ /^Search\//) return "< 1 ms"
        return ""
    }
    # Repetitions come interleaved; the table keeps one order.
    BEGIN {
        n = split("FirstActivation FirstActivationAndPaint Parts/LoadWordFiles Parts/SortWords " \
                  "Search/all Search/half Search/none Answer", order, " ")
        for (i = 1; i <= n; ++i) seen[order[i]] = 1
        scale["ms"] = 1; scale["us"] = 0.001; scale["ns"] = 0.000001
    }
    $1 ~ /_(median|min|max|cv)$/ {
        name = base($1)
        if (!(name in seen)) { seen[name] = 1; order[++n] = name }
        if ($1 ~ /_median$/) {
            median[name] = $2 " " $3; cpu[name] = $4 " " $5; notes[name] = ""
            ms[name] = $2 * scale[$3]; cpums[name] = $4 * scale[$5]
            for (i = 7; i <= NF; ++i) notes[name] = notes[name] " " $i
        } else if ($1 ~ /_min$/) lo[name] = $2
        else if ($1 ~ /_max$/) hi[name] = $2 " " $3
        else if ($1 ~ /_cv$/) cv[name] = $2 "%"
    }
    END {
        printf "%-26s %11s %19s %8s %11s %8s  %s\n", "benchmark", "median", "min-max", "cv", "cpu median", "target", "per iteration"
        for (i = 1; i <= n; ++i) {
            name = order[i]
            if (!(name in median)) continue
            printf "%-26s %11s %19s %8s %11s %8s %s\n", name, median[name], lo[name] "-" hi[name], cv[name], cpu[name], target(name), notes[name]
        }
        # The first activation beyond the engine parts it calls: the window
        # setting up and filling its grid.
        if ("FirstActivation" in ms && "Parts/LoadWordFiles" in ms && "Parts/SortWords" in ms)
            printf "%-26s %8.3f ms %19s %8s %8.3f ms  (FirstActivation less the two parts, of the medians)\n",
                "the window itself", ms["FirstActivation"] - ms["Parts/LoadWordFiles"] - ms["Parts/SortWords"], "", "",
                cpums["FirstActivation"] - cpums["Parts/LoadWordFiles"] - cpums["Parts/SortWords"]
    }' "$results/windows.txt"
echo
echo "start-up and peak memory: medians (min-max) over $rounds rounds in turns, $settle_ms ms after the map;"
echo "targets: at most 1.10x the floor (a window that shows one label), in English (program) and in"
echo "German (program-de)"
startup_table "$results/startup.txt"
