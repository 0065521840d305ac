#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows stage of the tests: the Windows tree (the presets "windows")
# built, then its tests run by CTest under Wine in a virtual X server: the
# Qt Test suites cross-built for Windows, and the smoke test of the
# installer and the installed program (tests/windows/installer.sh), in a
# Wine prefix that a test of its own makes first. Which platform each suite runs
# on, and what else differs under Wine, is declared with the suites in
# tests/CMakeLists.txt. Screenshots of the installer's and the uninstaller's
# first pages in each language and of the program's pages and windows are
# kept in build-windows/wine-shots/.
#
# The test command's stage "windows". Run alone, from anywhere:
#     bash tests/windows/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
# A stage that cannot run on this release says why and is counted as skipped.
reason=$(zorvik_cross_release Windows 2>&1) || { echo "Windows: skipped: $reason"; exit 77; }
# The installer's test reads the Start-menu entries with Python and the
# window's words in each language with tesseract.
zorvik_install wine wine64 fonts-wine xvfb xauth xdotool imagemagick locales python3 \
    tesseract-ocr tesseract-ocr-eng tesseract-ocr-pol tesseract-ocr-ukr "${ZORVIK_FONT_PACKAGES[@]}"

bash "$ZORVIK_ROOT/scripts/package-windows.sh" >/dev/null || { echo "Windows: FAILED: the Windows build"; exit 1; }
cd "$ZORVIK_ROOT"
cmake --build --preset windows >build-windows/build-tests.log || { cat build-windows/build-tests.log; exit 1; }

if zorvik_xvfb ctest --preset windows --output-on-failure; then
    echo "Windows: all passed"
else
    echo "Windows: FAILED: $(sed 's/^[0-9]*://' build-windows/Testing/Temporary/LastTestsFailed.log 2>/dev/null | paste -sd ' ')"
    exit 1
fi
