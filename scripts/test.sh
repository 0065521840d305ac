#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Zorvik on a fresh Debian 12 machine and runs every test headless.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
# Before the build is configured, so that the format check is part of it.
zorvik_install clang-format
source "$ZORVIK_ROOT/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ZORVIK_BUILD" --output-on-failure --parallel "$(nproc)"

# The deeper checks, each in a build or a run of its own: the whole suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, the real program
# under valgrind's memcheck in a virtual X server, and the text helpers
# fuzzed against plain references for a bounded time.
bash "$ZORVIK_ROOT/scripts/test-sanitizers.sh"
bash "$ZORVIK_ROOT/scripts/test-leaks.sh"
bash "$ZORVIK_ROOT/scripts/test-fuzz.sh"
