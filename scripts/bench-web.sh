#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser build's benchmark (bench/web.mjs): download size and start
# time of Zorvik against a bare Qt window built the same way, in one run,
# in headless Chromium, and the second visit's start in Chromium, Firefox
# ESR and WebKit. Builds both first. Usage: scripts/bench-web.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
# Firefox and WebKit (WebKitGTK's MiniBrowser and its WebDriver) draw on a
# virtual X display (Xvfb, xauth for its cookie); WebKit's locale is made
# from the sources in locales where the machine has not generated it.
zorvik_install chromium firefox-esr webkit2gtk-driver xvfb xauth locales

site=$(bash "$ZORVIK_ROOT/scripts/package-web.sh" | tail -n 1)
build=$(dirname "$site")
ZORVIK_QT_WEB=$(cat "$build/.zorvik-qt")
export ZORVIK_QT_WEB
(cd "$ZORVIK_ROOT" && cmake --build --preset web --target bare_site) >"$build/build-bench.log" 2>&1 \
    || { cat "$build/build-bench.log" >&2; exit 1; }
bash "$ZORVIK_ROOT/tests/web/driver.sh"
node "$ZORVIK_ROOT/bench/web.mjs" "$build" "${1:-7}" | tee "$build/bench.txt"
