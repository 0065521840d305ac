; SPDX-FileCopyrightText: 2026 Zorvik developers
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The Windows installer, Zorvik-<version>-setup.exe. CMake's target
; zorvik_installer runs makensis with VERSION, PUBLISHER, SUMMARY, PROGRAM
; (the built zorvik.exe), ICON, LICENCE (the GPL's text) and OUTFILE.
; /S installs and uninstalls without a question.
;
; The installer and the uninstaller speak Polish on a Polish Windows,
; Ukrainian on a Ukrainian one and English on any other: NSIS takes the
; inserted language that matches the user's display language, and the first
; one inserted when none does. This file is UTF-8.

Unicode true
; A 64-bit installer for a 64-bit program: it sees the real Program Files
; and the 64-bit registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik"

Name "Zorvik ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zorvik"
BrandingText "Zorvik ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(ZorvikUninstallText)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: it is the language for every display language but Polish
; and Ukrainian.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Ukrainian"

; What Zorvik is, in each language the window speaks: the description of
; the Start-menu entry in the installer's language, and of each language's
; own entry in that language.
!define SUMMARY_EN "${SUMMARY}"
!define SUMMARY_PL "ćwiczenia z liczb dwójkowych, szesnastkowych i w kodzie U2"
!define SUMMARY_UK "вправи з двійкових і шістнадцяткових чисел та додаткового коду U2"

; The texts this installer writes itself, in each of its languages: the
; Start-menu entry's description, what the uninstaller says it removes, and
; the version information Explorer shows for the installer.
LangString ZorvikSummary ${LANG_ENGLISH} "${SUMMARY_EN}"
LangString ZorvikSummary ${LANG_POLISH} "${SUMMARY_PL}"
LangString ZorvikSummary ${LANG_UKRAINIAN} "${SUMMARY_UK}"
LangString ZorvikUninstallText ${LANG_ENGLISH} \
    "Zorvik ${VERSION} will be removed from the folder below, with its Start-menu entries. \
Any other files in the folder stay. $(^ClickUninstall)"
LangString ZorvikUninstallText ${LANG_POLISH} \
    "Zorvik ${VERSION} zostanie usunięty z poniższego folderu razem ze skrótami w menu Start. \
Inne pliki w tym folderze pozostaną. $(^ClickUninstall)"
LangString ZorvikUninstallText ${LANG_UKRAINIAN} \
    "Zorvik ${VERSION} буде видалено з наведеної нижче теки разом з ярликами в меню «Пуск». \
Інші файли в цій теці залишаться. $(^ClickUninstall)"

VIProductVersion "${VERSION}.0"
!macro ZORVIK_VERSION_KEYS LANGUAGE DESCRIPTION
    VIAddVersionKey /LANG=${LANGUAGE} "ProductName" "Zorvik"
    VIAddVersionKey /LANG=${LANGUAGE} "ProductVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGUAGE} "CompanyName" "${PUBLISHER}"
    VIAddVersionKey /LANG=${LANGUAGE} "FileDescription" "${DESCRIPTION}"
    VIAddVersionKey /LANG=${LANGUAGE} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANGUAGE} "LegalCopyright" "Copyright 2026 ${PUBLISHER}, GPL-3.0-or-later"
!macroend
!insertmacro ZORVIK_VERSION_KEYS ${LANG_ENGLISH} "Zorvik ${VERSION} setup"
!insertmacro ZORVIK_VERSION_KEYS ${LANG_POLISH} "Instalator programu Zorvik ${VERSION}"
!insertmacro ZORVIK_VERSION_KEYS ${LANG_UKRAINIAN} "Встановлення програми Zorvik ${VERSION}"

; The Start-menu entries, each "Zorvik (<language>)" named in its own
; language, so that a pupil who reads it finds it; side by side with
; "Zorvik", which follows the system's language, they sort together under Z.
; Each starts the window in its language with --language, which needs no
; administrator to change the system's. The uninstaller deletes exactly
; these.
!define SHORTCUT_PL "$SMPROGRAMS\Zorvik (polski).lnk"
!define SHORTCUT_UK "$SMPROGRAMS\Zorvik (українська).lnk"
!define SHORTCUT_EN "$SMPROGRAMS\Zorvik (English).lnk"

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
        SW_SHOWNORMAL "" "$(ZorvikSummary)"
    CreateShortcut "${SHORTCUT_PL}" "$INSTDIR\zorvik.exe" "--language pl" "$INSTDIR\zorvik.exe" 0 \
        SW_SHOWNORMAL "" "Zorvik po polsku: ${SUMMARY_PL}"
    CreateShortcut "${SHORTCUT_UK}" "$INSTDIR\zorvik.exe" "--language uk" "$INSTDIR\zorvik.exe" 0 \
        SW_SHOWNORMAL "" "Zorvik українською: ${SUMMARY_UK}"
    CreateShortcut "${SHORTCUT_EN}" "$INSTDIR\zorvik.exe" "--language en" "$INSTDIR\zorvik.exe" 0 \
        SW_SHOWNORMAL "" "Zorvik in English: ${SUMMARY_EN}"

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
    Delete "${SHORTCUT_PL}"
    Delete "${SHORTCUT_UK}"
    Delete "${SHORTCUT_EN}"
    Delete "$INSTDIR\zorvik.exe"
    Delete "$INSTDIR\COPYING.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
