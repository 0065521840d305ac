#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package zorvik_<version>_<arch>.deb from a release build
# of its own (build-package/, without the tests) and prints the package's
# path. Usage: scripts/package.sh [OUTPUT_FOLDER]   (default build-package/deb)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# The build set as for the tests, plus what CPack's Debian generator runs:
# dpkg-shlibdeps (dpkg-dev) and file, which finds the binaries to scan.
zorvik_install build-essential cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools dpkg-dev file

build="$ZORVIK_ROOT/build-package"
out=$(realpath -m "${1:-$build/deb}")

# Debian's own compiler and linker flags, with every hardening option
# (stack protector, fortified functions, read-only relocations bound at start).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$ZORVIK_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZORVIK_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
# A package left from an earlier version would be taken for this one.
mkdir -p "$out"
rm -f "$out"/zorvik_*.deb
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"

package=("$out"/zorvik_*.deb)
[ -f "${package[0]}" ] || { echo "package.sh: cpack made no zorvik_*.deb in $out" >&2; exit 1; }
echo "${package[0]}"
