#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Zorvik for 64-bit Windows on Debian 12: a static Qt from Debian's
# source (scripts/build-qt-windows.sh, cached), then zorvik.exe and its
# installer Zorvik-<version>-setup.exe in build-windows/. Prints the paths of
# both. Usage: scripts/package-windows.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
zorvik_cross_release Windows

# The cross compilers and the host's Qt tools (moc, uic, rcc) build the
# program, with Qt's own translations for its resources; ImageMagick makes
# its icon file, NSIS its installer.
zorvik_install cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools qt6-translations-l10n imagemagick nsis

# The preset "windows" (CMakePresets.json) takes Qt's toolchain file from
# this variable: it adds the static Qt to the search path and includes the
# MinGW toolchain that Qt was built with.
ZORVIK_QT_WINDOWS=$(zorvik_qt windows)
export ZORVIK_QT_WINDOWS
build="$ZORVIK_ROOT/build-windows"

zorvik_configure_cross "$build" windows "$ZORVIK_QT_WINDOWS"
cd "$ZORVIK_ROOT"
cmake --build --preset windows --target zorvik zorvik_installer >"$build/build.log" \
    || { cat "$build/build.log" >&2; exit 1; }

version=$(zorvik_fact "$build" version)
setup="$build/Zorvik-$version-setup.exe"
[ -f "$build/zorvik.exe" ] && [ -f "$setup" ] || { echo "package-windows.sh: no zorvik.exe or installer" >&2; exit 1; }
echo "$build/zorvik.exe"
echo "$setup"
