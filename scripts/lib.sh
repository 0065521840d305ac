#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the other scripts: the project's folders and an installer that
# asks apt only for the Debian packages that are missing.

ZORVIK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZORVIK_BUILD="$ZORVIK_ROOT/build"

zorvik_install() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    ((${#missing[@]} == 0)) && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Prints one of the facts that CMake writes into a build tree, in
# zorvik-facts.txt: name (the application's name), id (its application id)
# or version. Fails when the build tree does not hold it.
zorvik_fact() {
    local value
    value=$(sed -n "s/^$2=//p" "$1/zorvik-facts.txt" 2>/dev/null)
    [ -n "$value" ] || { echo "no $2 in $1/zorvik-facts.txt" >&2; return 1; }
    echo "$value"
}
