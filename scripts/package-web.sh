#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Zorvik for web browsers on Debian 12: a static Qt for WebAssembly
# from Debian's source (scripts/build-qt-web.sh, cached), then the program
# and its page in build-web/site/, a folder of static files that any web
# server can serve. Prints the folder's path. Usage: scripts/package-web.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
zorvik_cross_release browser

# Emscripten and binaryen compile and link, the host's Qt tools (moc, uic,
# rcc, Linguist) run the code generators, fonttools cuts the layout's fonts
# from Debian's font packages, and Qt's own translations go into the program.
zorvik_install cmake ninja-build emscripten binaryen fonttools qt6-base-dev qt6-base-dev-tools qt6-tools-dev \
    qt6-l10n-tools qt6-translations-l10n "${ZORVIK_FONT_PACKAGES[@]}"

# The preset "web" (CMakePresets.json) takes Qt's toolchain file from this
# variable: it adds the static Qt to the search path and includes the
# Emscripten toolchain that Qt was built with. The preset also sets the
# environment Debian's Emscripten builds in against that Qt: Qt finds
# Emscripten through the upstream SDK's layout, which the built Qt keeps a
# copy of (EMSDK, see scripts/build-qt-web.sh), and Emscripten's optimising
# link runs JavaScript tools that need Debian's node modules (acorn), which
# a node from elsewhere does not search (NODE_PATH). Optimised for size: in
# a browser the program is a download.
ZORVIK_QT_WEB=$(zorvik_qt web)
export ZORVIK_QT_WEB
build="$ZORVIK_ROOT/build-web"

zorvik_configure_cross "$build" web "$ZORVIK_QT_WEB"
cd "$ZORVIK_ROOT"
cmake --build --preset web --target zorvik_site >"$build/build.log" 2>&1 \
    || { cat "$build/build.log" >&2; exit 1; }

[ -f "$build/site/index.html" ] && [ -f "$build/site/zorvik.wasm" ] \
    || { echo "package-web.sh: no page or program in $build/site" >&2; exit 1; }
echo "$build/site"
