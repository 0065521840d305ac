#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds a second tree, build-asan/, with AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's assertions, and runs
# the whole test suite in it headless. Any sanitizer report fails the run.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
zorvik_install build-essential cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools clang-format \
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-crosextra-caladea

build="$ZORVIK_ROOT/build-asan"
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT

zorvik_configure "$build" "$ZORVIK_ROOT" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_WERROR=ON -DZORVIK_SANITIZE=ON
cmake --build "$build" --parallel "$(nproc)"

# Address and leak reports also go to files of their own, so that none can
# hide behind a test that exits 0. Undefined behaviour halts its test, whose
# output ctest then shows; the log is searched for its reports as well.
#
# LeakSanitizer stays on: it reports only blocks that nothing points to at
# exit. What Qt and fontconfig keep until the end (font caches, the platform
# plugin, style data) is still reachable through their globals and is not
# reported, so no suppression is needed, while every window a test builds and
# destroys is checked for blocks its code lost.
export ASAN_OPTIONS="log_path=$reports/asan:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen

status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" 2>&1 | tee "$reports/ctest.log" || status=$?

if compgen -G "$reports/asan*" >/dev/null; then
    echo "AddressSanitizer and LeakSanitizer reports:"
    cat "$reports"/asan*
    status=1
fi
if grep -qE 'runtime error:|ERROR: (Address|Leak)Sanitizer|_GLIBCXX_ASSERTIONS|Assertion .* failed' "$reports/ctest.log"; then
    echo "The test output holds sanitizer or assertion reports (above)."
    status=1
fi
if ((status != 0)); then
    echo "Sanitizer run: FAILED"
    exit "$status"
fi
echo "Sanitizer run: no reports"
