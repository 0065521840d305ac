#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by run.sh and test.sh: installs the Debian packages Zorvik needs
# when any is missing, then configures (once) and builds into build/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Qt 6 Widgets and Qt Test, Qt's Linguist tools for the translations and
# Qt's own translations, the compiler and CMake, and the fonts the layout
# names (Liberation for Arial, Caladea for Cambria; DejaVu's bold oblique
# faces, which the score lines use, are in the extra package).
zorvik_install build-essential cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-crosextra-caladea

zorvik_configure "$ZORVIK_BUILD" "$ZORVIK_ROOT" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_WERROR=ON
cmake --build "$ZORVIK_BUILD" --parallel "$(nproc)"
