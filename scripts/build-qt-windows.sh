#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds a static Qt for 64-bit Windows (x86_64-w64-mingw32) from Debian's
# own source of the host's Qt, with Debian's patches applied, and caches it
# outside the work tree. The last line on standard output is the folder of
# the built Qt; everything else goes to standard error.
#
# The cache folder's name is a hash of all that changes the result: the Qt
# source version, the configure options, the MinGW compilers' versions, the
# toolchain file and the host Qt that provides moc, uic and rcc. A second run
# with the same inputs only prints the folder. Usage: scripts/build-qt-windows.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$ZORVIK_ROOT/scripts/qt-source.sh"

# dpkg-dev unpacks the source (dpkg-source), xz-utils reads its tarballs; the
# host Qt tools of the same version run the code generators for the cross build.
zorvik_install dpkg-dev xz-utils ca-certificates cmake ninja-build \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    qt6-base-dev qt6-base-dev-tools

log() { echo "build-qt-windows: $*" >&2; }

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
toolchain="$ZORVIK_ROOT/cmake/mingw-w64-x86_64.cmake"
cache=$ZORVIK_CACHE

# Only what Zorvik and its tests use: Widgets, Test, the Windows platform
# plugin and the offscreen one the tests run on, which on Windows draws text
# with FreeType (Qt's bundled copy) and is not built without it. Two options
# work around gaps of 6.4.2 in this setup: Debian's tarball lacks
# src/3rdparty/wintab, which tablet events need, and without Direct2D the
# DirectWrite 3 font database does not link. Optimised for size: the drill
# needs no speed from Qt, and it is a smaller installer and a shorter build.
options=(
    -xplatform win32-g++ -release -optimize-size -static -static-runtime
    -no-opengl -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
    -feature-testlib
    "${zorvik_qt_unused[@]}"
)

compilers="$(x86_64-w64-mingw32-gcc-posix --version | head -n1) / $(x86_64-w64-mingw32-g++-posix --version | head -n1)"
compilers+=" / $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)"
key=$(printf '%s\n' "qt6-base $host_qt" "${options[*]}" "$compilers" "$(sha256sum <"$toolchain")" \
    | sha256sum | cut -c1-16)
prefix="$cache/qt-${host_qt//[^A-Za-z0-9.+-]/_}-mingw-$key"

if [ -f "$prefix/.complete" ]; then
    log "cached: $prefix"
    echo "$prefix"
    exit 0
fi

log "no cached Qt for this key; building into $prefix"
work="$cache/work-$key"
rm -rf "$prefix" "$work"
log "fetching the source of qt6-base $host_qt"
zorvik_qt_source "$work" "$host_qt"

# Qt's own toolchain file loads this one from the absolute path it was
# configured with. The copy kept in the cached folder outlives the work tree,
# and the preset "windows" names it by the folder's current path, so the
# folder can also be moved or restored elsewhere.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"

log "configuring"
start=$SECONDS
mkdir -p "$work/build"
(cd "$work/build" && "$work/src/qtbase/configure" -prefix "$prefix" "${options[@]}" \
    -qt-host-path /usr -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) \
    || { tail -n 40 "$work/configure.log" >&2; exit 1; }
jobs=$(nproc)
log "configured in $((SECONDS - start)) s; building ($jobs jobs)"
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 \
    || { grep -n -m 20 -B 2 -A 10 'FAILED\|error:' "$work/build.log" >&2; exit 1; }
log "built in $((SECONDS - start)) s; installing"
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log" >&2; exit 1; }
[ -f "$prefix/lib/cmake/Qt6Test/Qt6TestConfig.cmake" ] || { log "the build has no Qt Test"; exit 1; }

# What went in, for whoever reads the cache later; the build tree (about
# 2 GB) goes, the fetched source stays out of the work tree too.
{
    echo "qt6-base $host_qt"
    echo "options: ${options[*]}"
    echo "compilers: $compilers"
    echo "patches applied (debian/patches/series):"
    sed 's/^/  /' "$work/src/qtbase/debian/patches/series"
} >"$prefix/zorvik-build-info.txt"
cp -r "$work/src/qtbase/debian/patches" "$prefix/debian-patches"
rm -rf "$work"
touch "$prefix/.complete"
log "done in $((SECONDS - start)) s"
echo "$prefix"
