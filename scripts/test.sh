#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Zorvik on a fresh Debian 12 machine and runs every test headless.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
zorvik_install clang-format

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ZORVIK_BUILD" --output-on-failure --parallel "$(nproc)"
