#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Serves the browser build (build-web/site/, made by scripts/package-web.sh
# when it is missing) on 127.0.0.1 for a look, until Ctrl+C.
# Usage: scripts/serve-web.sh [PORT]   (default 8080)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
site="$ZORVIK_ROOT/build-web/site"
[ -f "$site/index.html" ] || site=$(bash "$ZORVIK_ROOT/scripts/package-web.sh" | tail -n 1)
exec node "$ZORVIK_ROOT/scripts/serve.mjs" "$site" "${1:-8080}"
