#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Zorvik on a fresh Debian 12 or 13 machine and runs every test
# headless: the test suite first, then the deeper checks, each in a build or
# a run of its own. Every stage runs even when an earlier one failed, so
# that one run shows all that is wrong; the last line sums them up.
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
# validators and dpkg's changelog parser.
zorvik_install clang-format desktop-file-utils appstream dpkg-dev
# Every warning is a fault here, in every tree the stages build: the
# developers' trees say so themselves, the trees that a packager's commands
# share with the stages (package, windows, web) take it from this variable.
# The run command and a packager's own build never stop on one.
export ZORVIK_WERROR=ON
zorvik_setup dev

passed=0
skipped=0
failed=()
# A stage that cannot run on this machine (status 77, as Automake's tests
# say it) has said why; it is counted apart, never as passed.
stage() {
    local name=$1 status=0 started=$SECONDS
    shift
    echo "=== $name"
    "$@" || status=$?
    if ((status == 0)); then
        passed=$((passed + 1))
        echo "=== $name: passed in $((SECONDS - started)) s"
    elif ((status == 77)); then
        skipped=$((skipped + 1))
        echo "=== $name: skipped"
    else
        failed+=("$name")
        echo "=== $name: FAILED after $((SECONDS - started)) s"
    fi
}

# Every test of build-dev/, the long model run too.
stage "test suite" ctest --preset all --parallel "$(nproc)"
# The README's run command on a bare Debian 12 root and a bare Debian 13
# one, so that a package the scripts forget to install, or a warning a newer
# compiler or Qt gives, fails here, not on a new user's machine.
stage "fresh machine" bash "$ZORVIK_ROOT/tests/fresh/run.sh"
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
stage "sanitizers" bash "$ZORVIK_ROOT/tests/sanitizers/run.sh"
# The real program under valgrind's memcheck, driven like a pupil in a
# virtual X server.
stage "leaks" bash "$ZORVIK_ROOT/tests/desktop/run.sh"
# The text helpers fuzzed against plain references for a bounded time.
stage "fuzz" bash "$ZORVIK_ROOT/tests/fuzz/run.sh"
# The Debian package: contents, metadata, validators and lintian.
stage "package" bash "$ZORVIK_ROOT/tests/package/run.sh"
# The Windows build under Wine: the suites cross-built, then the installer
# and the installed program in a fresh Wine prefix.
stage "windows" bash "$ZORVIK_ROOT/tests/windows/run.sh"
# A lesson in Polish, one in English and one in Ukrainian with the Orca
# screen reader, by keys alone, judged by what Orca says: in the desktop
# program, then in Chromium on the browser build. On a cold machine its desktop lessons run
# while Qt for the browser is still being built, and the browser build it
# makes is the one the next stage tests.
stage "screen reader" bash "$ZORVIK_ROOT/tests/screenreader/run.sh"
# The browser build: the suites cross-built for WebAssembly under node and
# in headless Chromium, then the page in Chromium in Polish and in English.
stage "web" bash "$ZORVIK_ROOT/tests/web/run.sh"

echo
for name in "${failed[@]}"; do
    echo "failed stage: $name"
done
echo "stages: $passed passed, ${#failed[@]} failed, $skipped skipped"
((${#failed[@]} == 0))
