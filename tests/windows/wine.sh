#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows tree's CMAKE_CROSSCOMPILING_EMULATOR: runs a cross-built Qt
# Test suite under Wine, in the prefix the wine_prefix test made in FOLDER.
#   wine.sh FOLDER SUITE.exe [Qt Test options]
# Prints the suite's report and ends with the suite's exit status.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
folder=$1 suite=$(realpath "$2")
shift 2
zorvik_wine "$folder"
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix in $folder: the test wine_prefix makes it"; exit 1; }
# The Windows platform draws through Wine's X11 driver.
if [[ " $* " == *" -platform windows "* ]] && [ -z "${DISPLAY:-}" ]; then
    echo "no X display for the Windows platform: tests/windows/run.sh starts a virtual one"
    exit 1
fi

# Qt Test's report goes to a file: a console program's output under Wine
# does not reliably reach the terminal.
report=$(mktemp "$folder/report.XXXXXX")
console=$(mktemp "$folder/console.XXXXXX")
trap 'rm -f "$report" "$console"' EXIT
status=0
(cd "$(dirname "$suite")" && QT_QPA_FONTDIR="$(zorvik_windows_path "$folder/fonts")" \
    wine "$suite" "$@" -o "$(zorvik_windows_path "$report"),txt" >"$console" 2>&1) || status=$?
zorvik_wine_wait || true
if [ -s "$report" ]; then
    tr -d '\r' <"$report"
else
    echo "(no report; console output:)"
    cat "$console"
fi
exit "$status"
