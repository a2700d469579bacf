#!/usr/bin/env bash
# Runs a Windows test under Wine, on an X server of its own, with the
# stand-in UIAutomationCore.dll in place of Wine's: in the given prefix's
# system32 (made on first use), loaded natively.
#
# Usage: run_with_uia_double.sh PREFIX UIAutomationCore.dll TEST.exe [ARG...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$1 WINEDEBUG=-all
export WINEDLLOVERRIDES="uiautomationcore=n;mscoree,mshtml=;winemenubuilder.exe=d"
double=$2
shift 2
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    DISPLAY="" WAYLAND_DISPLAY="" wineboot --init >/dev/null 2>&1
    wineserver --wait
fi
cp "$double" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
status=0
python3 "$root/scripts/xserver.py" -- wine "$@" || status=$?
wineserver --kill 2>/dev/null || true
exit "$status"
