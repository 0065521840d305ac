#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the browser driver (puppeteer-core, at the version locked in
# tests/web/package-lock.json, which downloads no browser) into
# tests/web/node_modules, again only when the lock file changed. The browser
# tests and the browser benchmark (scripts/bench-web.sh) both drive Chromium
# with it.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
# node and npm from Debian where the machine has none of its own.
command -v node >/dev/null || zorvik_install nodejs
command -v npm >/dev/null || zorvik_install npm
web="$ZORVIK_ROOT/tests/web"
stamp="$web/node_modules/.zorvik-lock"
if ! cmp -s "$web/package-lock.json" "$stamp" 2>/dev/null; then
    (cd "$web" && npm ci --no-audit --no-fund --loglevel=error >&2)
    cp "$web/package-lock.json" "$stamp"
fi
