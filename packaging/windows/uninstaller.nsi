; The uninstaller, uninstall.exe, made with NSIS (makensis) by
; scripts/windows.sh before the installer, which ships it.
;
; A program of its own, not the one NSIS writes out of setup: that one
; copies itself to the temporary folder and ends at once with exit code 0,
; before anything is removed or refused, and takes everything after _?= on
; its command line as the folder, so that a /S appended to the list of
; installed programs' command line became part of it. This one runs in place
; and ends when its work is done, with its exit code; its switches may stand
; anywhere on the line:
;   /S  silent
; Where it finds the program, how it was installed (install-state.ini beside
; it) and the word lists as they were installed all come from its own folder.
;
; Windows cannot remove the file of a running program, so once everything
; else is gone, as its last act, it starts Windows' own rundll32 to remove
; its file (and the folder, when nothing else is left in it), held until this
; process has ended (see RemoveOwnFiles). No command prompt is involved, and
; nothing is put in the temporary folder.
;
; Defined on makensis' command line:
;   VERSION  the program's version
;   UNFILES  an include file of Delete and RMDir lines for what setup ships
;   ICON     the program's .ico
;   PICTURE  the first page's picture, a 164 x 314 .bmp
;   TEXTS    the languages' include (packaging/windows/installer_texts.py)
;   OUTFILE  the uninstaller to write

Target amd64-unicode
SetCompressor /SOLID lzma
; An administrator's rights where the user has them, which removing an
; install for all users needs; the current user's own otherwise.
RequestExecutionLevel highest
ManifestDPIAware true

!include "${__FILEDIR__}\common.nsh"

Name "${PRODUCT}"
Caption "$(^UninstallCaption)"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
InstallButtonText "$(^UninstallBtn)"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Uninstall"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURE}"
; An uninstaller's texts on an installer's pages: NSIS's language files
; hold them for these two pages of an uninstaller.
!define MUI_UNCONFIRMPAGE
!define MUI_UNINSTFILESPAGE
!define MUI_WELCOMEPAGE_TITLE "$(MUI_UNTEXT_CONFIRM_TITLE)"
!define MUI_WELCOMEPAGE_TEXT "$(MUI_UNTEXT_CONFIRM_SUBTITLE)"
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "$(MUI_UNTEXT_UNINSTALLING_TITLE)"
!define MUI_PAGE_HEADER_SUBTEXT "$(MUI_UNTEXT_UNINSTALLING_SUBTITLE)"
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "$(MUI_UNTEXT_FINISH_TITLE)"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(MUI_UNTEXT_FINISH_SUBTITLE)"
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "$(MUI_UNTEXT_ABORT_TITLE)"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$(MUI_UNTEXT_ABORT_SUBTITLE)"
!insertmacro MUI_PAGE_INSTFILES
!include /CHARSET=UTF8 "${TEXTS}"

; What of the install is left once everything else is removed: the
; uninstaller's own file, or the folder with it.
Var Leftover

Function .onInit
    !insertmacro NEAREST_LANGUAGE
    SetRegView 64
    ; Always the folder it lies in, whatever the command line says (an
    ; older entry's _?=, a /D=).
    StrCpy $INSTDIR $EXEDIR
    StrCpy $Leftover ""
    ReadINIStr $Mode "$INSTDIR\${STATE_FILE}" "Install" "Mode"
    ${If} $Mode != machine
        StrCpy $Mode user
    ${EndIf}
    Call UseMode
    ${If} $Mode == machine
        !insertmacro IS_ADMIN $R1
        ${If} $R1 != "Admin"
            !insertmacro QUIT_WITH ${EXIT_NEEDS_ADMIN}
        ${EndIf}
    ${EndIf}
    Call CheckNotRunning
FunctionEnd

; Whatever stopped it, a deployment tool reads it as not removed.
Function .onInstFailed
    ${If} $ExitCode == ""
        StrCpy $ExitCode ${EXIT_CANNOT_WRITE}
        SetErrorLevel ${EXIT_CANNOT_WRITE}
    ${EndIf}
FunctionEnd

; The uninstaller removes a word list only as it was installed.
!macro RemoveWordList NAME
    StrCpy $R1 "$INSTDIR\${NAME}"
    Call Stamp
    ReadINIStr $R2 "$INSTDIR\${STATE_FILE}" "Installed" "${NAME}"
    ${If} $R0 == $R2
        Delete "$INSTDIR\${NAME}"
    ${ElseIf} $R0 != ""
        StrCpy $R7 "${NAME}"
        DetailPrint "$(KeptWordList)"
    ${EndIf}
!macroend

; Removes exactly what was installed, then the folders if they are empty: a
; folder the user chose may hold files of theirs, and a word list the learner
; changed stays.
Section
    ; Started while the first page was shown?
    Call CheckNotRunning
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${UNFILES}"
    Delete "$INSTDIR\${INSTALLED_FILES}"
    Delete "$INSTDIR\${STATE_FILE}"
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "UninstallString"
    ClearErrors
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${If} ${Errors}
    ${AndIf} $0 != ""
        StrCpy $ExitCode ${EXIT_CANNOT_WRITE}
        SetErrorLevel ${EXIT_CANNOT_WRITE}
        Abort "${UNINSTALL_KEY}"
    ${EndIf}

    ; Its own file, which Windows does not let go while this process runs,
    ; and the folder with it when nothing else is left in it, are removed
    ; once the process has ended (RemoveOwnFiles).
    SetOutPath "$TEMP"
    StrCpy $Leftover "$INSTDIR"
    FindFirst $0 $1 "$INSTDIR\*"
    ${DoWhile} $1 != ""
        ${If} $1 != "."
        ${AndIf} $1 != ".."
        ${AndIf} $1 != "${UNINSTALLER}"
            StrCpy $Leftover "$INSTDIR\${UNINSTALLER}"
        ${EndIf}
        FindNext $0 $1
    ${Loop}
    FindClose $0
SectionEnd

; The last thing the uninstaller does, on its main thread (see
; RemoveOwnFiles).
Function .onInstSuccess
    Call RemoveOwnFiles
FunctionEnd

; Removes $Leftover (the uninstaller's own file, or the folder holding
; nothing else) once this process has ended: Windows' rundll32 with its
; advpack.dll's DelNodeRunDLL32 removes it, started with this thread as its
; debugger and so held before its first instruction, the debugger's end set
; to let it go rather than end it. When this thread ends, with the process,
; Windows lets it run on, and the file is a running program's no longer.
; Nothing waits for it: the exit code comes when everything else is gone.
Function RemoveOwnFiles
    StrCmp $Leftover "" done
    ; STARTUPINFOW (104 bytes on 64-bit Windows, its cb first) and
    ; PROCESS_INFORMATION (24), zeroed.
    System::Call '*(i 104, &i100) p .r1'
    System::Call '*(&i24) p .r2'
    ; DEBUG_ONLY_THIS_PROCESS | CREATE_NO_WINDOW. DelNodeRunDLL32 reads the
    ; path up to a comma: spaces need no quotes.
    System::Call 'kernel32::CreateProcessW(p 0, w `"$SYSDIR\rundll32.exe" advpack.dll,DelNodeRunDLL32 $Leftover`, p 0, p 0, i 0, i 0x08000002, p 0, w "$SYSDIR", p r1, p r2) i .r3'
    ${If} $3 != 0
        System::Call 'kernel32::DebugSetProcessKillOnExit(i 0)'
        System::Call '*$2(p .r4, p .r5)'
        System::Call 'kernel32::CloseHandle(p r4)'
        System::Call 'kernel32::CloseHandle(p r5)'
    ${Else}
        StrCpy $ExitCode ${EXIT_CANNOT_WRITE}
        SetErrorLevel ${EXIT_CANNOT_WRITE}
    ${EndIf}
    System::Free $1
    System::Free $2
    done:
FunctionEnd
