#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Wine prefix that the Windows tree's tests run in, as a CTest fixture:
#   prefix.sh make FOLDER    a fresh prefix in FOLDER/prefix, with the fonts
#                            a Windows computer has, and FOLDER/fonts for Qt's
#                            offscreen platform
#   prefix.sh remove FOLDER  ends what still runs there and removes FOLDER
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
action=$1 folder=$2
zorvik_wine "$folder"

if [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
rm -rf "$folder"
[ "$action" = remove ] && exit 0
[ "$action" = make ] || { echo "prefix.sh: make or remove, not '$action'" >&2; exit 2; }

started=$SECONDS
mkdir -p "$folder"
timeout 180 wineboot -i >"$folder/wineboot.log" 2>&1 || { tail -n 5 "$folder/wineboot.log"; exit 1; }
zorvik_wine_wait
echo "Wine prefix made in $((SECONDS - started)) s"

# The fonts a Windows computer has, or metric-compatible stand-ins: Tahoma
# (the user-interface font Wine reports to Qt) from fonts-wine, and for the
# fonts the layout names the Linux packages' stand-ins, as on Linux
# (resources/font-stand-ins.txt, whose "family=stand-in" lines become the
# registry's "family"="stand-in").
cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
{
    cat <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
REG
    sed '/^#/d; /^$/d; s/^\(.*\)=\(.*\)$/"\1"="\2"/' "$ZORVIK_ROOT/resources/font-stand-ins.txt"
    cat <<'REG'

; A steady text cursor, a setting Windows offers: a blinking one would make
; the window's pictures differ with nothing done.
[HKEY_CURRENT_USER\Control Panel\Desktop]
"CursorBlinkRate"="-1"
REG
} >"$folder/fonts.reg"
timeout 180 wine regedit /S "$(zorvik_windows_path "$folder/fonts.reg")" || { echo "could not set the font replacements"; exit 1; }
zorvik_wine_wait

# On Windows the offscreen platform draws text with FreeType from the one
# folder QT_QPA_FONTDIR names (tests/windows/wine.sh sets it): the fonts the
# Linux suites find through fontconfig, linked into one folder.
mkdir "$folder/fonts"
while IFS= read -r -d '' font; do
    [ -e "$folder/fonts/${font##*/}" ] || ln -s "$font" "$folder/fonts/"
done < <(find /usr/share/fonts -type f \( -name '*.ttf' -o -name '*.otf' \) -print0)
