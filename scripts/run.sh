#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Zorvik on a fresh Debian 12 or 13 machine and starts it. The build
# is the program and what installing it needs (the compressed manual page
# and changelog), no tests and no developers' tools, and a compiler's
# warning never stops it. Its arguments go to the program
# (scripts/run.sh --language en).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
zorvik_setup default
exec "$ZORVIK_BUILD/zorvik" "$@"
