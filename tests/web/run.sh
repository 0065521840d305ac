#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser stage of the tests: the browser build (scripts/package-web.sh),
# then, under ctest in build-web/, the Qt Test suites cross-built for
# WebAssembly (the suites without a window under node, the window suites in
# headless Chromium on Qt's browser platform) and the tests of the page in
# Chromium (tests/web/*.mjs), the smoke test in Polish, English and
# Ukrainian, and in Firefox ESR and WebKit (tests/web/engines.mjs).
# Pictures of the page are left in build-web/smoke/ and build-web/engines/.
#
# The test command's stage "web". Run alone, from anywhere:
#     bash tests/web/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
# A stage that cannot run on this release says why and is counted as skipped.
reason=$(zorvik_cross_release browser 2>&1) || { echo "web: skipped: $reason"; exit 77; }
# Debian's Chromium for the browser; ImageMagick enlarges the pictures of
# the page, from which tesseract reads the window's words. The other
# engines: Firefox ESR, and WebKit as WebKitGTK's MiniBrowser with its
# WebDriver; both draw on a virtual X display (Xvfb, and xauth for its
# cookie). WebKit speaks the language of its locale, which localedef makes
# from the sources in locales where the machine has not generated it.
zorvik_install chromium imagemagick tesseract-ocr tesseract-ocr-eng tesseract-ocr-pol tesseract-ocr-ukr \
    firefox-esr webkit2gtk-driver xvfb xauth locales

site=$(bash "$ZORVIK_ROOT/scripts/package-web.sh" | tail -n 1) || { echo "web: FAILED: the browser build"; exit 1; }
build=$(dirname "$site")
# The presets "web" take the Qt that package-web.sh built against.
ZORVIK_QT_WEB=$(cat "$build/.zorvik-qt")
export ZORVIK_QT_WEB
bash "$ZORVIK_ROOT/tests/web/driver.sh"
cd "$ZORVIK_ROOT"
cmake --build --preset web >"$build/build-tests.log" 2>&1 || { cat "$build/build-tests.log"; exit 1; }
# The window suites draw on Qt's browser platform, the only one built for
# it; which suites run where, and which cannot run in a browser, is declared
# with them in tests/CMakeLists.txt.
unset QT_QPA_PLATFORM
ctest --preset web
