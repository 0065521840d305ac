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
source "$ZORVIK_ROOT/scripts/web-env.sh"

# Emscripten and binaryen compile and link, the host's Qt tools (moc, uic,
# rcc, Linguist) run the code generators, fonttools cuts the layout's fonts
# from Debian's font packages, and Qt's own translations go into the program.
zorvik_install cmake ninja-build emscripten binaryen fonttools qt6-base-dev qt6-base-dev-tools qt6-tools-dev \
    qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-crosextra-caladea

qt=$(bash "$ZORVIK_ROOT/scripts/build-qt-web.sh" | tail -n 1)
zorvik_web_env "$qt"
build="$ZORVIK_ROOT/build-web"

# A build tree made against another Qt (another cache key) keeps that Qt's
# paths in its cache; start it afresh.
if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$build/.zorvik-qt" 2>/dev/null)" != "$qt" ]; then
    rm -rf "$build"
fi
mkdir -p "$build"
# Qt's toolchain file adds the static Qt to the search path and includes
# Emscripten's toolchain it was built with. Optimised for size: in a
# browser the program is a download.
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$ZORVIK_ROOT" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DZORVIK_WERROR=ON >"$build/configure.log" 2>&1 \
        || { cat "$build/configure.log" >&2; exit 1; }
fi
echo "$qt" >"$build/.zorvik-qt"
cmake --build "$build" --parallel 2 --target zorvik_site >"$build/build.log" 2>&1 \
    || { cat "$build/build.log" >&2; exit 1; }

[ -f "$build/site/index.html" ] && [ -f "$build/site/zorvik.wasm" ] \
    || { echo "package-web.sh: no page or program in $build/site" >&2; exit 1; }
echo "$build/site"
