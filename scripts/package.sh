#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package zorvik_<version>_<arch>.deb from a release build
# of its own (build-package/, without the tests) and prints the package's
# path. Usage: scripts/package.sh [OUTPUT_FOLDER]   (default build-package/deb)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# The build set, plus what CPack's Debian generator runs: dpkg-shlibdeps
# (dpkg-dev, which also gives CMake Debian's hardening flags) and file, which
# finds the binaries to scan.
zorvik_install "${ZORVIK_BUILD_PACKAGES[@]}" dpkg-dev file

out=$(realpath -m "${1:-$ZORVIK_ROOT/build-package/deb}")
cd "$ZORVIK_ROOT"
# Configured every time, so that the flags are asked of dpkg-buildflags anew.
cmake --preset package >/dev/null
cmake --build --preset package --parallel "$(nproc)" >/dev/null
# A package left from an earlier version would be taken for this one.
mkdir -p "$out"
rm -f "$out"/zorvik_*.deb
cpack --preset package -B "$out" >/dev/null
rm -rf "$out/_CPack_Packages"

package=("$out"/zorvik_*.deb)
[ -f "${package[0]}" ] || { echo "package.sh: cpack made no zorvik_*.deb in $out" >&2; exit 1; }
echo "${package[0]}"
