; The Windows installer, made with NSIS (makensis) by scripts/windows.sh.
;
; By default it installs for the current user, with no administrator rights:
; learners often use a school's or a family's computer they do not
; administer, and the program writes nothing and keeps no settings, so
; nothing in it needs to be shared between users. Everything then goes under
; the user's own folders and registry: the program folder in
; %LOCALAPPDATA%\Programs, the Start-menu shortcut, and the entry in the list
; of installed programs. Given /AllUsers, as a school's deployment tool runs
; it, or so chosen on its page of who uses it, it installs for everyone
; instead: into Program Files, with the entry in the machine's registry and
; the shortcut in every user's Start menu; that needs an administrator. docs/windows-deployment.md says what each writes,
; its switches and its exit codes.
;
; Defined on makensis' command line:
;   VERSION  the program's version, such as 1.0.0
;   STAGE    the installed folder to ship (cmake --install ... --prefix STAGE)
;   FILES    an include file of File lines for what STAGE holds
;   FILELIST the same list as a text file, installed as installed-files.txt
;   UNINSTALLER_EXE the uninstaller (uninstaller.nsi), built and signed first
;   SIZE_KB  what the installed folder holds, in KiB
;   ICON     the program's .ico
;   PICTURE  the welcome and finish pages' picture, a 164 x 314 .bmp
;   TEXTS    the languages' include (packaging/windows/installer_texts.py)
;   OUTFILE  the installer to write

; The program is a 64-bit one, so the installer is too; it also runs on a
; Wine that has no 32-bit side.
Target amd64-unicode
SetCompressor /SOLID lzma
; Elevation only for all users, asked for by /AllUsers or on the page of
; who uses it (see .onInit and ModePage).
RequestExecutionLevel user
; Drawn sharp at 150 % and 200 %, not scaled up as a bitmap by Windows.
ManifestDPIAware true

!include "${__FILEDIR__}\common.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

!include "MUI2.nsh"
!include "TextFunc.nsh"
!include "WordFunc.nsh"
!include "nsDialogs.nsh"
!define MUI_ICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURE}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_WELCOME
Page custom ModePage ModePageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
; Every language of the package's po files, with NSIS's own texts for the
; pages and the installer's own from the po files: both speak the Windows
; display language, or English where it is none of them.
!include /CHARSET=UTF8 "${TEXTS}"

; Chooses the mode and the folder, and refuses what must not start: a
; silent downgrade, all users without an administrator, the program
; running. Switches (any order, any case):
;   /S               silent
;   /AllUsers        for all users, into Program Files (an administrator)
;   /CurrentUser     for the current user alone (the default)
;   /AllowDowngrade  install over a newer version
;   /D=folder        the folder, last on the line as NSIS takes it
; Whether setup run by hand asks who uses it (ModePage): only when no
; switch and no install for all users has said so already.
Var OfferModes
; Whether /D= named the folder, which then stays whatever the mode.
Var FolderGiven
Function .onInit
    !insertmacro NEAREST_LANGUAGE
    SetRegView 64
    ${GetParameters} $R0
    StrCpy $Mode user
    StrCpy $OfferModes ""
    StrCpy $FolderGiven ""
    ${If} $INSTDIR != ""
        StrCpy $FolderGiven 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/AllUsers" $R1
    ${IfNot} ${Errors}
        StrCpy $Mode machine
    ${Else}
        ; Run again without a switch where it installed for all users, it
        ; updates that install, unless told to install for this user.
        ClearErrors
        ${GetOptions} $R0 "/CurrentUser" $R1
        ${If} ${Errors}
            ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
            ${If} $R1 != ""
                StrCpy $Mode machine
            ${Else}
                ; Nothing said and nothing to update: run by hand, setup
                ; asks (ModePage).
                StrCpy $OfferModes 1
            ${EndIf}
        ${EndIf}
    ${EndIf}
    Call UseMode
    ${If} $Mode == machine
        !insertmacro IS_ADMIN $R1
        ${If} $R1 != "Admin"
            !insertmacro QUIT_WITH ${EXIT_NEEDS_ADMIN}
        ${EndIf}
    ${EndIf}

    ; A silent run leaves a newer version as it is unless told otherwise.
    ; Run by hand, setup installs the version the learner chose to run: its
    ; welcome page names it.
    ReadRegStr $R1 SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $R1 != ""
    ${AndIf} ${Silent}
        ${VersionCompare} "$R1" "${VERSION}" $R2
        ClearErrors
        ${GetOptions} $R0 "/AllowDowngrade" $R3
        ${If} $R2 == 1
        ${AndIf} ${Errors}
            !insertmacro QUIT_WITH ${EXIT_NEWER_INSTALLED}
        ${EndIf}
    ${EndIf}

    ; A new version installs over an older one, wherever it was put; /D=
    ; (which NSIS has put in $INSTDIR already) says otherwise.
    Call DefaultFolder
    Call CheckNotRunning
FunctionEnd

; The page of who uses it, after the welcome page, where setup run by hand
; may choose (see .onInit): the current user alone, the default, which
; needs no administrator, or everyone on the computer, which does.
Var ModeDialog
Var ForMe
Var ForEveryone
Function ModePage
    ${If} $OfferModes != 1
    ${OrIf} ${Silent}
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "$(ModeTitle)" "$(ModeSubtitle)"
    nsDialogs::Create 1018
    Pop $ModeDialog
    ${If} $ModeDialog == error
        Abort
    ${EndIf}
    ${NSD_CreateRadioButton} 0 12u 100% 12u "$(ModeCurrentUser)"
    Pop $ForMe
    ; The two are one group, whose choice the arrow keys move.
    ${NSD_AddStyle} $ForMe ${WS_GROUP}
    ${NSD_CreateRadioButton} 0 30u 100% 12u "$(ModeAllUsers)"
    Pop $ForEveryone
    ${If} $Mode == machine
        ${NSD_Check} $ForEveryone
    ${Else}
        ${NSD_Check} $ForMe
    ${EndIf}
    nsDialogs::Show
FunctionEnd

; For everyone: an elevated setup goes on for all users; one that is not
; starts itself again elevated (Windows asks for an administrator), with
; /AllUsers and the rest of its own command line, and ends with that one's
; exit code. Declined, the page stays, for the learner to choose again.
Function ModePageLeave
    ${NSD_GetState} $ForEveryone $R1
    ${If} $R1 <> ${BST_CHECKED}
        ${If} $Mode == machine
            StrCpy $Mode user
            Call UseMode
            Call DefaultFolder
        ${EndIf}
        Return
    ${EndIf}
    !insertmacro IS_ADMIN $R1
    ${If} $R1 == "Admin"
        ${If} $Mode != machine
            StrCpy $Mode machine
            Call UseMode
            Call DefaultFolder
        ${EndIf}
        Return
    ${EndIf}
    ${GetParameters} $R0
    ; SHELLEXECUTEINFOW, with SEE_MASK_NOCLOSEPROCESS, so that the new one
    ; can be waited for, and this window as the prompt's owner. Each member
    ; 64 bits wide, so that no padding is left to the plugin: cbSize (112)
    ; and fMask in one, nShow and dwHotKey each with theirs; hProcess last.
    System::Call '*(l 0x0000004000000070, p $HWNDPARENT, w "runas", w "$EXEPATH", w "/AllUsers $R0", p 0, l ${SW_SHOWNORMAL}, p 0, p 0, p 0, p 0, l 0, p 0, p 0) p .r1'
    System::Call 'shell32::ShellExecuteExW(p r1) i .r2'
    ${If} $2 = 0
        System::Free $1
        Abort
    ${EndIf}
    System::Call '*$1(l, p, p, p, p, p, l, p, p, p, p, l, p, p .r3)'
    System::Free $1
    HideWindow
    System::Call 'kernel32::WaitForSingleObject(p r3, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r3, *i .r4)'
    System::Call 'kernel32::CloseHandle(p r3)'
    !insertmacro QUIT_WITH $4
FunctionEnd

; The mode's folder where /D= named none: an older version's, or the
; mode's own place.
Function DefaultFolder
    ${If} $FolderGiven == 1
        Return
    ${EndIf}
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $INSTDIR == ""
        ${If} $Mode == machine
            StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
        ${EndIf}
    ${EndIf}
FunctionEnd

; Whatever stopped the install (a file that could not be written), a
; deployment tool reads it as the folder not writable, unless a code was
; chosen already.
Function .onInstFailed
    ${If} $ExitCode == ""
        StrCpy $ExitCode ${EXIT_CANNOT_WRITE}
        SetErrorLevel ${EXIT_CANNOT_WRITE}
    ${EndIf}
FunctionEnd

; A word list is the learner's to change (the program reads them from its
; folder). One that is missing, or as the last install left it, is
; installed; one changed since is kept as it is, and stays changed.
!macro InstallWordList SOURCE NAME
    StrCpy $R1 "$INSTDIR\${NAME}"
    Call Stamp
    ReadINIStr $R2 "$INSTDIR\${STATE_FILE}" "Installed" "${NAME}"
    ${If} $R2 == ""
        ; Where a version before the state file kept it.
        ReadRegStr $R2 SHCTX "${UNINSTALL_KEY}" "Installed ${NAME}"
    ${EndIf}
    ${If} $R0 == ""
    ${OrIf} $R0 == $R2
        File "${SOURCE}"
        Call Stamp
        WriteINIStr "$INSTDIR\${STATE_FILE}" "Installed" "${NAME}" $R0
    ${Else}
        StrCpy $R7 "${NAME}"
        DetailPrint "$(KeptWordList)"
        WriteINIStr "$INSTDIR\${STATE_FILE}" "Installed" "${NAME}" $R2
    ${EndIf}
    DeleteRegValue SHCTX "${UNINSTALL_KEY}" "Installed ${NAME}"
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
    ; The folder must take files before anything of an older version goes.
    ClearErrors
    CreateDirectory "$INSTDIR"
    FileOpen $0 "$INSTDIR\${STATE_FILE}" a
    ${If} ${Errors}
        StrCpy $ExitCode ${EXIT_CANNOT_WRITE}
        SetErrorLevel ${EXIT_CANNOT_WRITE}
        Abort "$INSTDIR"
    ${EndIf}
    FileClose $0
    Call RemoveInstalledFiles
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    File "/oname=${INSTALLED_FILES}" "${FILELIST}"
    File "/oname=${UNINSTALLER}" "${UNINSTALLER_EXE}"
    WriteINIStr "$INSTDIR\${STATE_FILE}" "Install" "Mode" $Mode
    WriteINIStr "$INSTDIR\${STATE_FILE}" "Install" "Version" "${VERSION}"

    ; The program reads its word lists from the folder it is started in:
    ; CreateShortcut makes the output folder the shortcut's "Start in".
    SetOutPath "$INSTDIR"
    ClearErrors
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; The uninstaller runs in place and waits for its own work, so that its
    ; exit code is the uninstall's, with switches anywhere on the line: a
    ; deployment tool may append /S to UninstallString.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ; The size that the list of installed programs shows, in KiB: of the
    ; program's own files, as the build counted them, whatever else the
    ; folder holds.
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    ${If} ${Errors}
        StrCpy $ExitCode ${EXIT_CANNOT_WRITE}
        SetErrorLevel ${EXIT_CANNOT_WRITE}
        Abort "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd

; As the shortcut starts it: in the install folder.
Function StartProgram
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\${EXE}"'
FunctionEnd
