; What the installer (installer.nsi) and the uninstaller (uninstaller.nsi)
; share: the product's names, the two ways of installing, the exit codes a
; deployment tool reads, and the checks both make before changing anything.

!define PRODUCT "Plexidor English"
!define PUBLISHER "Plexidor English team"
!define EXE "plexidor-english.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\PlexidorEnglish"
; Held by the running program (app/Platform.cpp): once in its own session's
; namespace, once in the global one, where a setup run in another session
; (a deployment tool's, as the system account) sees it too.
!define RUNNING_MUTEX "PlexidorEnglishRunning"
!define INSTALLED_FILES "installed-files.txt"
; What the installer keeps for itself beside the program: how it was
; installed, and each word list as it was installed. Not in the uninstall
; entry, which says only what the list of installed programs shows.
!define STATE_FILE "install-state.ini"

; The exit codes, the same for setup and the uninstaller (documented in
; docs/windows-deployment.md). NSIS's own: 0 done, 1 cancelled by the user,
; 2 stopped by the script. Ours: nothing was changed unless said otherwise.
!define EXIT_RUNNING 3
!define EXIT_NEWER_INSTALLED 4
; Windows' ERROR_ACCESS_DENIED: the folder, the registry or the Start menu
; could not be written; the uninstaller's own file could not be removed.
!define EXIT_CANNOT_WRITE 5
; Windows' ERROR_ELEVATION_REQUIRED: installing or removing for all users
; needs an administrator.
!define EXIT_NEEDS_ADMIN 740

!include "LogicLib.nsh"
!include "FileFunc.nsh"

; The language setup and the uninstaller speak where Windows' has no texts of
; their own, as the program chooses it (app/Translations.cpp). NSIS takes any
; language of the same primary language, and says in $LANGUAGE the one it
; took, so Windows' own is asked for here: Portuguese of Portugal (2070) is
; given the Brazilian texts by name, so that it stays so, and traditional
; Chinese (Taiwan 1028, Hong Kong 3076, Macau 5124), which that match would
; give the simplified Chinese texts, English, as the program does.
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

; "machine" (for all users: Program Files, the machine's uninstall entry,
; every user's Start menu) or "user" (the current user's own folders).
Var Mode
; The exit code once one is chosen; the failure callbacks keep it.
Var ExitCode

; Whether this process runs with an administrator's rights: UserInfo says
; "Admin" only for an elevated token.
!macro IS_ADMIN RESULT
    UserInfo::GetAccountType
    Pop ${RESULT}
!macroend

; Ends the run at once with the exit code, as a deployment tool reads it.
!macro QUIT_WITH CODE
    StrCpy $ExitCode ${CODE}
    SetErrorLevel ${CODE}
    Quit
!macroend

; Windows cannot replace or remove the files of a running program: setup
; would stop half-way with "Error opening file for writing". So both ask the
; learner to close it first; a silent run ends at once with EXIT_RUNNING,
; having changed nothing. The program is seen in this session and, through
; the global name, in any other.
Function CheckNotRunning
    retry:
        ; SYNCHRONIZE access is all that opening it needs.
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
        ${If} $0 = 0
            System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\${RUNNING_MUTEX}") p .r0'
        ${EndIf}
        StrCmp $0 0 done
        System::Call 'kernel32::CloseHandle(p r0)'
        IfSilent quit
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RunningMessage)" IDRETRY retry
    quit:
        !insertmacro QUIT_WITH ${EXIT_RUNNING}
    done:
FunctionEnd

; The mode's folders and registry hive: SHCTX, $SMPROGRAMS and the rest are
; the machine's or the user's from here on.
Function UseMode
    ${If} $Mode == machine
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; A word list as it was installed: its size and its time of last change, so
; that a list the learner changed since is told from one as shipped. Sets $R0
; to "size high low" for the file $R1, or to "" when there is none.
Function Stamp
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
