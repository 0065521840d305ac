#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts Zorvik under Xvfb with its own session bus and accessibility bus,
# and prints what a screen reader sees over AT-SPI: the tree of roles,
# names, descriptions and states, then the changes after ticking a bit box
# and pressing "Check" on the U2 page. For looking at by hand; not a test.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
zorvik_install xvfb dbus at-spi2-core python3-pyatspi xdotool
source "$ZORVIK_ROOT/scripts/setup.sh"

work=$(mktemp -d)
cleanup() {
    local index
    # The program first, the display last.
    for ((index = ${#zorvik_session_pids[@]} - 1; index >= 0; index--)); do
        kill "${zorvik_session_pids[index]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

zorvik_a11y_session "$work"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ZORVIK_BUILD/zorvik" &
zorvik_session_pids+=($!)
# No window manager: the window is activated, and draws its first tasks,
# only when it is given the focus.
xdotool search --sync --name '^Zorvik$' windowfocus --sync
/usr/bin/python3 "$ZORVIK_ROOT/scripts/a11y_tree.py"
