#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds a second tree, build-asan/, with AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's assertions (the
# presets "asan"), and runs every test in it headless. Any sanitizer report
# fails its test (tests/CMakeLists.txt), and so the run.
#
# LeakSanitizer stays on: it reports only blocks that nothing points to at
# exit. What Qt and fontconfig keep until the end (font caches, the platform
# plugin, style data) is still reachable through their globals and is not
# reported, so no suppression is needed, while every window a test builds and
# destroys is checked for blocks its code lost.
#
# The test command's stage "sanitizers". Run alone, from anywhere:
#     bash tests/sanitizers/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
# The source checks among the tests need the formatter and the validators.
zorvik_install "${ZORVIK_BUILD_PACKAGES[@]}" "${ZORVIK_FONT_PACKAGES[@]}" \
    clang-format desktop-file-utils appstream dpkg-dev

zorvik_configure "$ZORVIK_ROOT/build-asan" --preset asan
cd "$ZORVIK_ROOT"
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan --parallel "$(nproc)" || { echo "Sanitizer run: FAILED"; exit 1; }
echo "Sanitizer run: no reports"
