; SPDX-FileCopyrightText: 2026 Zorvik developers
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The Windows installer, Zorvik-<version>-setup.exe. CMake's target
; zorvik_installer runs makensis with VERSION, PUBLISHER, SUMMARY, PROGRAM
; (the built zorvik.exe), ICON, LICENCE (the GPL's text) and OUTFILE.
; /S installs and uninstalls without a question.

Unicode true
; A 64-bit installer for a 64-bit program: it sees the real Program Files
; and the 64-bit registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik"

Name "Zorvik ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zorvik"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "Zorvik ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Zorvik"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "Zorvik ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright 2026 ${PUBLISHER}, GPL-3.0-or-later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; For every user of the computer: the Start menu of all users, the
; machine's list of installed programs.
Function .onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "Zorvik"
    SetOutPath "$INSTDIR"
    File "/oname=zorvik.exe" "${PROGRAM}"
    File "/oname=COPYING.txt" "${LICENCE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\Zorvik.lnk" "$INSTDIR\zorvik.exe" "" "$INSTDIR\zorvik.exe" 0 \
        SW_SHOWNORMAL "" "${SUMMARY}"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zorvik"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorvik.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; Add/Remove Programs shows the size in KiB.
    SectionGetSize 0 $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Exactly what the installer put there, so that nothing of the pupil's is
; ever removed; the folder goes only when it is empty.
Section "Uninstall"
    Delete "$SMPROGRAMS\Zorvik.lnk"
    Delete "$INSTDIR\zorvik.exe"
    Delete "$INSTDIR\COPYING.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
