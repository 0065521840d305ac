#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by run.sh and test.sh: installs the Debian packages Zorvik needs
# when any is missing, then configures (once) and builds into build/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The build, Qt's own translations and the fonts the layout names.
zorvik_install "${ZORVIK_BUILD_PACKAGES[@]}" qt6-translations-l10n "${ZORVIK_FONT_PACKAGES[@]}"

zorvik_configure "$ZORVIK_BUILD" --preset default
(cd "$ZORVIK_ROOT" && cmake --build --preset default --parallel "$(nproc)")
