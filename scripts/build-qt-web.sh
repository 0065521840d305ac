#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds a static, single-threaded Qt for WebAssembly from Debian's own
# source of the host's Qt, with Debian's patches applied, with Debian's
# Emscripten, and caches it outside the work tree. The last line on
# standard output is the folder of the built Qt; everything else goes to
# standard error.
#
# The cache folder's name is a hash of all that changes the result: the Qt
# source version, the configure options, the versions of Emscripten,
# binaryen, clang and fonttools, the characters Qt's fonts are cut to, our
# own patches and this script. A second run with the same inputs only prints the folder.
#
# With "configure" it stops once Qt is configured and prints nothing on
# standard output; a later run with the same key builds in that tree instead
# of starting again. The configure is long and serial, and the test command
# runs it on a cold machine beside the build of Qt for Windows, whose
# parallel compiles fill the processor it leaves idle.
# Usage: scripts/build-qt-web.sh [configure]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$ZORVIK_ROOT/scripts/qt-source.sh"

# dpkg-dev unpacks the source, xz-utils reads its tarballs; the host Qt
# tools of the same version run the code generators for the cross build;
# fonttools cuts Qt's fonts down.
zorvik_install dpkg-dev patch xz-utils ca-certificates cmake ninja-build emscripten binaryen fonttools \
    qt6-base-dev qt6-base-dev-tools

log() { echo "build-qt-web: $*" >&2; }

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
unicodes="$ZORVIK_ROOT/web/unicodes.txt"
cache=$ZORVIK_CACHE

# Only what Zorvik and its tests use: Widgets with the Fusion style, Test,
# the wasm platform plugin; single-threaded, as a page without cross-origin
# isolation must be. Optimised for size: in a browser the program is a
# download. The input dialog goes too; Windows' style includes its header
# whatever the features say.
options=(
    -platform wasm-emscripten -release -optimize-size -static
    -no-feature-thread -no-feature-inputdialog
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
    -feature-testlib
    "${zorvik_qt_unused[@]}"
)

tools="emscripten $(dpkg-query -W -f='${Version}' emscripten) / binaryen $(dpkg-query -W -f='${Version}' binaryen)"
tools+=" / $(clang-14 --version | head -n1) / fonttools $(dpkg-query -W -f='${Version}' fonttools)"
# Our own mends to Qt's source, applied after Debian's (scripts/qt-patches).
patches=("$ZORVIK_ROOT"/scripts/qt-patches/wasm-*.patch)
key=$(printf '%s\n' "qt6-base $host_qt" "${options[*]}" "$tools" "$(sha256sum <"$unicodes")" \
    "$(sha256sum <"$0")" "$(cat "${patches[@]}" | sha256sum)" | sha256sum | cut -c1-16)
prefix="$cache/qt-${host_qt//[^A-Za-z0-9.+-]/_}-wasm-$key"

step=${1:-build}
case $step in
    configure | build) ;;
    *) echo "usage: scripts/build-qt-web.sh [configure]" >&2; exit 2 ;;
esac

if [ -f "$prefix/.complete" ]; then
    log "cached: $prefix"
    [ "$step" = configure ] || echo "$prefix"
    exit 0
fi

work="$cache/work-wasm-$key"
start=$SECONDS
# Qt finds Emscripten through the upstream SDK's layout ($EMSDK/.emscripten
# naming the compiler's folder), which Debian's package does not have; a
# small folder of links in that layout, kept with the built Qt, stands for
# it, here and when programs are built against this Qt.
emsdk="$prefix/emsdk"
export EMSDK="$emsdk" EMSCRIPTEN=/usr/share/emscripten
# Emscripten's optimising link runs JavaScript tools that need Debian's
# node modules (acorn), which a node from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs

# A tree that an earlier run configured to the end is built as it is; any
# other work folder for this key is the remains of a run that was cut off.
if [ -f "$work/.configured" ]; then
    log "configured earlier in $work"
else
    log "no cached Qt for this key; building into $prefix"
    rm -rf "$prefix" "$work"
    log "fetching the source of qt6-base $host_qt"
    zorvik_qt_source "$work" "$host_qt"
    for patch in "${patches[@]}"; do
        log "applying $(basename "$patch")"
        patch -d "$work/src/qtbase" -p1 --forward --quiet <"$patch" >&2 \
            || { log "$(basename "$patch") does not apply to qt6-base $host_qt"; exit 1; }
    done

    # Qt for WebAssembly puts three faces of its own into every program (the
    # default font and its fallbacks). Cut to the characters the window can
    # show, they are a small part of the download instead of a megabyte.
    for font in "$work"/src/qtbase/src/3rdparty/wasm/*.ttf; do
        pyftsubset "$font" --unicodes-file="$unicodes" --layout-features='*' --name-IDs='*' \
            --name-languages='*' --notdef-outline --output-file="$font.cut"
        mv "$font.cut" "$font"
    done

    mkdir -p "$emsdk/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$emsdk/.emscripten"
    for tool in emcc em++ emar emranlib; do
        ln -s "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
    done
    ln -s /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
    cp /usr/share/emscripten/emscripten-version.txt "$emsdk/upstream/emscripten/"

    log "configuring"
    mkdir -p "$work/build"
    (cd "$work/build" && "$work/src/qtbase/configure" -prefix "$prefix" "${options[@]}" \
        -qt-host-path /usr -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) \
        || { tail -n 40 "$work/configure.log" >&2; exit 1; }
    touch "$work/.configured"
    log "configured after $((SECONDS - start)) s"
fi
[ "$step" = build ] || exit 0

jobs=$(nproc)
log "building ($jobs jobs)"
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 \
    || { grep -n -m 20 -B 2 -A 10 'FAILED\|error:' "$work/build.log" >&2; exit 1; }
log "built after $((SECONDS - start)) s; installing"
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log" >&2; exit 1; }
[ -f "$prefix/lib/cmake/Qt6Test/Qt6TestConfig.cmake" ] || { log "the build has no Qt Test"; exit 1; }

# What went in, for whoever reads the cache later; the build tree goes.
{
    echo "qt6-base $host_qt"
    echo "options: ${options[*]}"
    echo "tools: $tools"
    echo "Qt's fonts cut to: $(grep -o '^U+[0-9A-F-]*' "$unicodes" | tr '\n' ' ')"
    echo "patches applied (debian/patches/series):"
    sed 's/^/  /' "$work/src/qtbase/debian/patches/series"
    echo "and then (scripts/qt-patches):"
    for patch in "${patches[@]}"; do echo "  $(basename "$patch")"; done
} >"$prefix/zorvik-build-info.txt"
cp "$work/configure.log" "$prefix/zorvik-configure.log"
rm -rf "$work"
touch "$prefix/.complete"
log "done in $((SECONDS - start)) s"
echo "$prefix"
