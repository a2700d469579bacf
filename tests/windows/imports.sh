#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every DLL that the program and its Qt plugins import is shipped beside the
# program or is a Windows system DLL: a change of Qt, of the compiler or of
# the install rules cannot drop one unnoticed (Windows would refuse to start
# the program, or Qt would silently do without the plugin). Windows looks for
# a plugin's DLLs in the program's folder too, so that is where they must be.
#
# Usage: imports.sh FOLDER
set -euo pipefail
folder=$1
objdump=x86_64-w64-mingw32-objdump

# What every Windows 10 and 11 has in its system folder. Each name here is
# one that Windows itself ships; none may be added to make a missing DLL of
# Qt's or the compiler's pass.
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll crypt32.dll d3d11.dll d3d9.dll dwmapi.dll dwrite.dll
 d3d12.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll
 setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll
 ws2_32.dll wtsapi32.dll authz.dll bcrypt.dll secur32.dll winspool.drv uiautomationcore.dll "
system_dlls=" $(tr -s '[:space:]' ' ' <<<"$system_dlls") "

shipped=" $(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr 'A-Z' 'a-z' | tr '\n' ' ') "
missing=0
checked=0
while IFS= read -r -d '' module; do
    checked=$((checked + 1))
    while read -r dll; do
        dll=$(tr 'A-Z' 'a-z' <<<"$dll")
        case $dll in api-ms-win-*) continue ;; esac
        if [[ $shipped != *" $dll "* && $system_dlls != *" $dll "* ]]; then
            echo "imports: ${module#"$folder"/} needs $dll, which is neither shipped nor a Windows DLL" >&2
            missing=1
        fi
    done < <("$objdump" -p "$module" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r')
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ "$checked" -gt 0 ] || { echo "imports: no program or DLL in $folder" >&2; exit 1; }
[ "$missing" -eq 0 ] || exit 1
echo "imports: the $checked programs and DLLs in $folder import only shipped or Windows DLLs"
