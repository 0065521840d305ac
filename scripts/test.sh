#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Zorvik on a fresh Debian 12 or 13 machine and runs every test
# headless, as CTest's workflow "all" of the developers' tree
# (CMakePresets.json): every suite first, then the deeper checks, the
# stages (tests/stages.cmake), each in a build or a run of its own. Every
# stage runs even when an earlier one failed, so that one run shows all that
# is wrong; CTest's summary at the end names what failed and what was
# skipped, and ctest --test-dir build-dev --rerun-failed runs that again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$ZORVIK_ROOT"
# With no cached Qt for Windows or for the browser, building them takes most
# of a cold run. They start first, at the lowest priority, on the processor
# time that the stages leave idle (downloads, dpkg, X servers, speech); each
# stage that needs one waits for it. Qt for Windows, which the earlier of
# those stages needs, is built first; Qt for the browser's configure, long
# and serial, runs beside that build, and its own build follows it. The
# builds are made for Debian 12 only; on another release their stages say
# why they skip.
if zorvik_cross_release "Windows and browser" 2>/dev/null; then
    mkdir -p "$ZORVIK_DEV_BUILD"
    echo "Qt for Windows and for the browser: found or built in the background (build-dev/qt-builds.log)"
    # A process group of its own (job control, for this one start), so that
    # an interrupted run stops the compilers too; but the same session, since
    # where the kernel groups sessions for scheduling (autogroup) a new one
    # would get as much of the processor as the stages, whatever its nice.
    set -m
    nice -n 19 bash -c 'source "$1/scripts/lib.sh"
        zorvik_qt web configure &
        zorvik_qt windows
        wait
        zorvik_qt web' _ "$ZORVIK_ROOT" >"$ZORVIK_DEV_BUILD/qt-builds.log" 2>&1 &
    qt_builds=$!
    set +m
    trap 'kill -- -"$qt_builds" 2>/dev/null || true' EXIT
fi

# What the checks of the sources run: the formatter (before the build is
# configured, which looks for it), the desktop entry's and the metainfo's
# validators and dpkg's changelog parser; and what builds the tree.
zorvik_install clang-format desktop-file-utils appstream dpkg-dev \
    "${ZORVIK_BUILD_PACKAGES[@]}" qt6-translations-l10n "${ZORVIK_FONT_PACKAGES[@]}"
# Every warning is an error in the cross builds too; the build and the
# suites use every processor (the stages run one at a time, each using them).
export ZORVIK_WERROR=ON CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) CTEST_PARALLEL_LEVEL=$(nproc)
cmake --workflow --preset all
