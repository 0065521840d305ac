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

# The Debian package: built from a release build of its own and checked for
# its contents, metadata, validators and lintian (under two minutes from a
# fresh clone, under one when build-package/ is there).
bash "$ZORVIK_ROOT/scripts/test-package.sh"
