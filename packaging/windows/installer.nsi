; The Windows installer, made with NSIS (makensis) by scripts/windows.sh.
;
; It installs for the current user, with no administrator rights: learners
; often use a school's or a family's computer they do not administer, and the
; program writes nothing and keeps no settings, so nothing in it needs to be
; shared between users. Everything goes under the user's own folders and
; registry: the program folder in %LOCALAPPDATA%\Programs, the Start-menu
; shortcut, and the entry in the list of installed programs.
;
; Defined on makensis' command line:
;   VERSION  the program's version, such as 1.0.0
;   STAGE    the installed folder to ship (cmake --install ... --prefix STAGE)
;   FILES    an include file of File lines for what STAGE holds
;   UNFILES  an include file of Delete and RMDir lines for the same
;   FILELIST the same list as a text file, installed as installed-files.txt
;   ICON     the program's .ico
;   TEXTS    the languages' include (packaging/windows/installer_texts.py)
;   OUTFILE  the installer to write

; The program is a 64-bit one, so the installer is too; it also runs on a
; Wine that has no 32-bit side.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Plexidor English"
!define PUBLISHER "Plexidor English team"
!define EXE "plexidor-english.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\PlexidorEnglish"
; Held by the running program (app/Platform.cpp).
!define RUNNING_MUTEX "PlexidorEnglishRunning"
; The exit code of a silent install or uninstall refused because the program
; runs: nothing was changed.
!define EXIT_RUNNING 3
!define INSTALLED_FILES "installed-files.txt"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; A new version installs over an older one, wherever the user put it.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "TextFunc.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; Every language of the package's po files, with NSIS's own texts for the
; pages and the installer's own from the po files: both speak the Windows
; display language, or English where it is none of them.
!include /CHARSET=UTF8 "${TEXTS}"

; Windows cannot replace or remove the files of a running program: the
; installer would stop half-way with "Error opening file for writing". So
; both ask the learner to close it first; a silent run ends at once with
; EXIT_RUNNING, having changed nothing.
!macro CHECK_NOT_RUNNING UN
Function ${UN}CheckNotRunning
    retry:
        ; SYNCHRONIZE access is all that opening it needs.
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
        StrCmp $0 0 done
        System::Call 'kernel32::CloseHandle(p r0)'
        IfSilent quit
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RunningMessage)" IDRETRY retry
    quit:
        SetErrorLevel ${EXIT_RUNNING}
        Quit
    done:
FunctionEnd
!macroend
!insertmacro CHECK_NOT_RUNNING ""
!insertmacro CHECK_NOT_RUNNING "un."

; The language the installer speaks where Windows' has no texts of its own,
; as the program chooses it (app/Translations.cpp). NSIS takes any language
; of the same primary language, and says in $LANGUAGE the one it took, so
; Windows' own is asked for here: Portuguese of Portugal (2070) is given the
; Brazilian texts by name, so that it stays so, and traditional Chinese
; (Taiwan 1028, Hong Kong 3076, Macau 5124), which that match would give the
; simplified Chinese texts, English, as the program does.
!macro NEAREST_LANGUAGE
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
    ${If} $0 = 2070
        StrCpy $LANGUAGE ${LANG_PORTUGUESEBR}
    ${ElseIf} $0 = 1028
    ${OrIf} $0 = 3076
    ${OrIf} $0 = 5124
        StrCpy $LANGUAGE ${LANG_ENGLISH}
    ${EndIf}
!macroend

Function .onInit
    !insertmacro NEAREST_LANGUAGE
    Call CheckNotRunning
FunctionEnd

Function un.onInit
    !insertmacro NEAREST_LANGUAGE
    Call un.CheckNotRunning
FunctionEnd

; A word list as it was installed: its size and its time of last change, so
; that a list the learner changed since is told from one as shipped. Sets $R0
; to "size high low" for the file $R1, or to "" when there is none.
!macro STAMP_FUNCTION UN
Function ${UN}Stamp
    StrCpy $R0 ""
    ClearErrors
    GetFileTime "$R1" $R3 $R4
    IfErrors done
    FileOpen $R5 "$R1" r
    IfErrors done
    FileSeek $R5 0 END $R6
    FileClose $R5
    StrCpy $R0 "$R6 $R3 $R4"
    done:
FunctionEnd
!macroend
!insertmacro STAMP_FUNCTION ""
!insertmacro STAMP_FUNCTION "un."

; A word list is the learner's to change (the program reads them from its
; folder). One that is missing, or as the last install left it, is
; installed; one changed since is kept as it is, and stays changed.
!macro InstallWordList SOURCE NAME
    StrCpy $R1 "$INSTDIR\${NAME}"
    Call Stamp
    ReadRegStr $R2 HKCU "${UNINSTALL_KEY}" "Installed ${NAME}"
    ${If} $R0 == ""
    ${OrIf} $R0 == $R2
        File "${SOURCE}"
        Call Stamp
        WriteRegStr HKCU "${UNINSTALL_KEY}" "Installed ${NAME}" $R0
    ${Else}
        StrCpy $R7 "${NAME}"
        DetailPrint "$(KeptWordList)"
    ${EndIf}
!macroend

; The uninstaller removes a word list only as it was installed.
!macro RemoveWordList NAME
    StrCpy $R1 "$INSTDIR\${NAME}"
    Call un.Stamp
    ReadRegStr $R2 HKCU "${UNINSTALL_KEY}" "Installed ${NAME}"
    ${If} $R0 == $R2
        Delete "$INSTDIR\${NAME}"
    ${ElseIf} $R0 != ""
        StrCpy $R7 "${NAME}"
        DetailPrint "$(KeptWordList)"
    ${EndIf}
!macroend

; Installing over an older version: its files go first, so that none it
; shipped and this version does not is left behind. Its list names them (the
; word lists aside); a version before the list shipped the same files.
Function RemoveInstalledFiles
    ClearErrors
    FileOpen $0 "$INSTDIR\${INSTALLED_FILES}" r
    IfErrors done
    loop:
        ClearErrors
        FileRead $0 $1
        IfErrors close
        ${TrimNewLines} $1 $1
        StrCmp $1 "" loop
        ; Each line is a file or a folder (then emptied already).
        Delete "$INSTDIR\$1"
        RMDir "$INSTDIR\$1"
        Goto loop
    close:
        FileClose $0
    done:
FunctionEnd

Section
    ; Started while the pages were shown?
    Call CheckNotRunning
    Call RemoveInstalledFiles
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    File "/oname=${INSTALLED_FILES}" "${FILELIST}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The program reads its word lists from the folder it is started in:
    ; CreateShortcut makes the output folder the shortcut's "Start in".
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; Run in place (_?=, which takes the rest of the line as the folder):
    ; otherwise the uninstaller hands its work to a copy of itself in the
    ; temporary folder and ends at once with exit code 0, so that a
    ; deployment tool never sees the copy's EXIT_RUNNING, and the copy
    ; leaves its folder in %TEMP%.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; The size that the list of installed programs shows, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; As the shortcut starts it: in the install folder.
Function StartProgram
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\${EXE}"'
FunctionEnd

; Removes exactly what was installed, then the folders if they are empty: a
; folder the user chose may hold files of theirs, and a word list the learner
; changed stays.
Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${UNFILES}"
    Delete "$INSTDIR\${INSTALLED_FILES}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} $EXEDIR == $INSTDIR
        ; Run in place, the uninstaller cannot remove itself while it runs
        ; on Windows. A hidden cmd.exe, started outside the folder, tries
        ; once a second for half a minute until this process has ended and
        ; its file can go, then removes the folder if nothing else is left
        ; in it.
        SetOutPath "$TEMP"
        ExecShell "open" "$SYSDIR\cmd.exe" \
            '/d /c (for /l %i in (1,1,30) do @if exist "$INSTDIR\${UNINSTALLER}" (del /f /q "$INSTDIR\${UNINSTALLER}" 2>nul & if exist "$INSTDIR\${UNINSTALLER}" ping -n 2 127.0.0.1 >nul)) & rmdir "$INSTDIR" 2>nul' \
            SW_HIDE
    ${Else}
        Delete "$INSTDIR\${UNINSTALLER}"
        RMDir "$INSTDIR"
    ${EndIf}
SectionEnd
