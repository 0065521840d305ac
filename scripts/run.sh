#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Zorvik on a fresh Debian 12 machine and starts it.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
exec "$ZORVIK_BUILD/zorvik"
