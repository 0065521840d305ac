; SPDX-FileCopyrightText: 2026 Zorvik developers
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The Windows installer, Zorvik-<version>-setup.exe. CMake's target
; zorvik_installer runs makensis with VERSION, PUBLISHER, SUMMARY, PROGRAM
; (the built zorvik.exe), ICON, LICENCE (the GPL's text) and OUTFILE.
; /S installs and uninstalls without a question.
;
; Zorvik may be installed into a folder that holds other programs' files, so
; it writes only files of its own names (zorvik*), never one it did not put
; there, and its uninstaller deletes only those. There is one install of it on
; a computer, the one its uninstall entry records: a second one elsewhere
; would take over the entry and leave the first without an uninstaller.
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
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik"
; The files Zorvik puts into its folder, each named after it so that no
; other program's file of a common name (an uninstall.exe, a COPYING.txt) is
; ever taken for one of them.
!define PROGRAM_FILE "zorvik.exe"
!define UNINSTALLER_FILE "zorvik-uninstall.exe"
!define LICENCE_FILE "zorvik-COPYING.txt"
!define OWN_LIST "${PROGRAM_FILE}, ${UNINSTALLER_FILE}, ${LICENCE_FILE}"

Name "Zorvik ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zorvik"
; An install already there is updated in its own folder.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Zorvik ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

!define MUI_PAGE_CUSTOMFUNCTION_LEAVE ZorvikDirectoryLeave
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

; The folder of the install the uninstall entry records, and the file of one
; of Zorvik's names found in a folder that is not it, for the refusals below.
Var RecordedFolder
Var ForeignFile

; The texts this installer writes itself, in each of its languages: the
; Start-menu entry's description, what the uninstaller says it removes, why
; a folder is refused, and the version information Explorer shows for the
; installer.
LangString ZorvikSummary ${LANG_ENGLISH} "${SUMMARY_EN}"
LangString ZorvikSummary ${LANG_POLISH} "${SUMMARY_PL}"
LangString ZorvikSummary ${LANG_UKRAINIAN} "${SUMMARY_UK}"
LangString ZorvikClearViewSummary ${LANG_ENGLISH} \
    "Zorvik in the clear view: stronger colours, each answer marked right or wrong"
LangString ZorvikClearViewSummary ${LANG_POLISH} \
    "Zorvik w widoku wyraźnym: mocniejsze kolory, każda odpowiedź oznaczona jako dobra lub zła"
LangString ZorvikClearViewSummary ${LANG_UKRAINIAN} \
    "Zorvik у чіткому вигляді: яскравіші кольори, кожна відповідь позначена як правильна чи ні"
LangString ZorvikUninstallText ${LANG_ENGLISH} \
    "Zorvik ${VERSION} will be removed from the folder below (its files ${OWN_LIST}), with its \
Start-menu entries. Any other files in the folder stay. $(^ClickUninstall)"
LangString ZorvikUninstallText ${LANG_POLISH} \
    "Zorvik ${VERSION} zostanie usunięty z poniższego folderu (jego pliki ${OWN_LIST}) razem ze \
skrótami w menu Start. Inne pliki w tym folderze pozostaną. $(^ClickUninstall)"
LangString ZorvikUninstallText ${LANG_UKRAINIAN} \
    "Zorvik ${VERSION} буде видалено з наведеної нижче теки (його файли ${OWN_LIST}) разом з \
ярликами в меню «Пуск». Інші файли в цій теці залишаться. $(^ClickUninstall)"
LangString ZorvikInstalledElsewhere ${LANG_ENGLISH} \
    "Zorvik is already installed in the folder $RecordedFolder. Keep that folder to update it \
there, or uninstall Zorvik first to install it into another one."
LangString ZorvikInstalledElsewhere ${LANG_POLISH} \
    "Zorvik jest już zainstalowany w folderze $RecordedFolder. Pozostaw ten folder, aby go tam \
zaktualizować, albo najpierw odinstaluj program Zorvik, aby zainstalować go w innym folderze."
LangString ZorvikInstalledElsewhere ${LANG_UKRAINIAN} \
    "Zorvik уже встановлено в теці $RecordedFolder. Залиште цю теку, щоб оновити його там, \
або спершу видаліть Zorvik, щоб встановити його в іншу теку."
LangString ZorvikForeignFile ${LANG_ENGLISH} \
    "The folder $INSTDIR already holds a file $ForeignFile that Zorvik did not install there. \
Zorvik does not overwrite other programs' files: choose another folder."
LangString ZorvikForeignFile ${LANG_POLISH} \
    "W folderze $INSTDIR jest już plik $ForeignFile, którego nie zainstalował tam Zorvik. \
Zorvik nie nadpisuje plików innych programów: wybierz inny folder."
LangString ZorvikForeignFile ${LANG_UKRAINIAN} \
    "У теці $INSTDIR уже є файл $ForeignFile, якого не встановлював туди Zorvik. \
Zorvik не перезаписує файли інших програм: виберіть іншу теку."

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
; The clear view's entry (--clear-view, for a pupil who sees poorly or mixes
; up colours) is named in the installer's language; the uninstaller, which
; may speak another, deletes it under each of its names.
!define SHORTCUT_CLEAR_EN "$SMPROGRAMS\Zorvik (clear view).lnk"
!define SHORTCUT_CLEAR_PL "$SMPROGRAMS\Zorvik (widok wyraźny).lnk"
!define SHORTCUT_CLEAR_UK "$SMPROGRAMS\Zorvik (чіткий вигляд).lnk"
LangString ZorvikClearView ${LANG_ENGLISH} "${SHORTCUT_CLEAR_EN}"
LangString ZorvikClearView ${LANG_POLISH} "${SHORTCUT_CLEAR_PL}"
LangString ZorvikClearView ${LANG_UKRAINIAN} "${SHORTCUT_CLEAR_UK}"

; Whether the folders $1 and $2 are one: sets $0 to 1 if so, else 0. The
; same folder may be written with another case, a trailing backslash or a
; short (8.3) name, which only an existing folder has.
!macro ZORVIK_SAME_FOLDER PREFIX
Function ${PREFIX}ZorvikSameFolder
    Push $1
    Push $2
    StrCpy $0 0
    StrCpy $3 $1 1 -1
    ${If} $3 == "\"
        StrCpy $1 $1 -1
    ${EndIf}
    StrCpy $3 $2 1 -1
    ${If} $3 == "\"
        StrCpy $2 $2 -1
    ${EndIf}
    ${If} $1 == $2
        StrCpy $0 1
    ${Else}
        GetFullPathName /SHORT $1 $1
        GetFullPathName /SHORT $2 $2
        ${If} $1 != ""
        ${AndIf} $1 == $2
            StrCpy $0 1
        ${EndIf}
    ${EndIf}
    Pop $2
    Pop $1
FunctionEnd
!macroend
!insertmacro ZORVIK_SAME_FOLDER ""
!insertmacro ZORVIK_SAME_FOLDER "un."

; Why Zorvik may not be installed into $INSTDIR, in $0, or "" when it may:
; where Zorvik is installed, only into that folder; elsewhere, only into a
; folder with no file of Zorvik's names, which would then be another's.
!macro ZORVIK_FOREIGN NAME
    ${If} $0 == ""
    ${AndIf} ${FileExists} "$INSTDIR\${NAME}"
        StrCpy $ForeignFile "${NAME}"
        StrCpy $0 "$(ZorvikForeignFile)"
    ${EndIf}
!macroend
Function ZorvikRefusal
    ReadRegStr $RecordedFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $RecordedFolder != ""
        StrCpy $1 $RecordedFolder
        StrCpy $2 $INSTDIR
        Call ZorvikSameFolder
        ${If} $0 == 1
            StrCpy $0 ""
        ${Else}
            StrCpy $0 "$(ZorvikInstalledElsewhere)"
        ${EndIf}
        Return
    ${EndIf}
    StrCpy $0 ""
    !insertmacro ZORVIK_FOREIGN "${PROGRAM_FILE}"
    !insertmacro ZORVIK_FOREIGN "${UNINSTALLER_FILE}"
    !insertmacro ZORVIK_FOREIGN "${LICENCE_FILE}"
FunctionEnd

; A refused folder is said on leaving the folder's page, which stays for
; another choice.
Function ZorvikDirectoryLeave
    Call ZorvikRefusal
    ${If} $0 != ""
        MessageBox MB_OK|MB_ICONEXCLAMATION "$0" /SD IDOK
        Abort
    ${EndIf}
FunctionEnd

; For every user of the computer: the Start menu of all users, the
; machine's list of installed programs.
Function .onInit
    SetShellVarContext all
    SetRegView 64
    ; A silent install has no page to return to: it ends, before it writes
    ; anything, with a status that is not 0 (2, as when a script aborts).
    ${If} ${Silent}
        Call ZorvikRefusal
        ${If} $0 != ""
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

Section "Zorvik"
    ; Earlier installers named the uninstaller and the licence uninstall.exe
    ; and COPYING.txt. Where the entry records such an install in this
    ; folder, an earlier Zorvik wrote those two, and its uninstaller, left
    ; there, would take the new install's entry and Start-menu entries.
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "UninstallString"
    ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == '"$2\uninstall.exe"'
        Delete "$INSTDIR\uninstall.exe"
        Delete "$INSTDIR\COPYING.txt"
    ${EndIf}

    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM_FILE}" "${PROGRAM}"
    File "/oname=${LICENCE_FILE}" "${LICENCE}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER_FILE}"

    CreateShortcut "$SMPROGRAMS\Zorvik.lnk" "$INSTDIR\${PROGRAM_FILE}" "" "$INSTDIR\${PROGRAM_FILE}" 0 \
        SW_SHOWNORMAL "" "$(ZorvikSummary)"
    CreateShortcut "${SHORTCUT_PL}" "$INSTDIR\${PROGRAM_FILE}" "--language pl" "$INSTDIR\${PROGRAM_FILE}" 0 \
        SW_SHOWNORMAL "" "Zorvik po polsku: ${SUMMARY_PL}"
    CreateShortcut "${SHORTCUT_UK}" "$INSTDIR\${PROGRAM_FILE}" "--language uk" "$INSTDIR\${PROGRAM_FILE}" 0 \
        SW_SHOWNORMAL "" "Zorvik українською: ${SUMMARY_UK}"
    CreateShortcut "${SHORTCUT_EN}" "$INSTDIR\${PROGRAM_FILE}" "--language en" "$INSTDIR\${PROGRAM_FILE}" 0 \
        SW_SHOWNORMAL "" "Zorvik in English: ${SUMMARY_EN}"
    CreateShortcut "$(ZorvikClearView)" "$INSTDIR\${PROGRAM_FILE}" "--clear-view" "$INSTDIR\${PROGRAM_FILE}" 0 \
        SW_SHOWNORMAL "" "$(ZorvikClearViewSummary)"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zorvik"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM_FILE},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER_FILE}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER_FILE}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; Add/Remove Programs shows the size in KiB.
    SectionGetSize 0 $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Exactly what the installer put there, so that nothing of the pupil's or of
; another program is ever removed; the folder goes only when it is empty.
; The Start-menu entries and the uninstall entry are this install's only
; when the entry records this folder (or, for the Start menu, no folder):
; an uninstaller left in another folder must not take them from the
; install they now belong to.
Section "Uninstall"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $2 $INSTDIR
    Call un.ZorvikSameFolder
    ${If} $0 == 1
    ${OrIf} $1 == ""
        Delete "$SMPROGRAMS\Zorvik.lnk"
        Delete "${SHORTCUT_PL}"
        Delete "${SHORTCUT_UK}"
        Delete "${SHORTCUT_EN}"
        Delete "${SHORTCUT_CLEAR_EN}"
        Delete "${SHORTCUT_CLEAR_PL}"
        Delete "${SHORTCUT_CLEAR_UK}"
    ${EndIf}
    Delete "$INSTDIR\${PROGRAM_FILE}"
    Delete "$INSTDIR\${LICENCE_FILE}"
    Delete "$INSTDIR\${UNINSTALLER_FILE}"
    RMDir "$INSTDIR"
    ${If} $0 == 1
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
