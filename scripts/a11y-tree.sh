#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts Zorvik under Xvfb with its own session bus and accessibility bus,
# and prints what a screen reader sees over AT-SPI: the tree of roles,
# names, descriptions and states, then the changes after ticking a bit box
# and pressing "Check" on the U2 page. For looking at by hand; not a test.
# The window speaks the desktop's language; LANGUAGE=pl, en or uk in front
# of the command chooses one.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
zorvik_install xvfb xauth dbus at-spi2-core python3-pyatspi xdotool
zorvik_rerun_in desktop "$@"
zorvik_setup default

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ZORVIK_BUILD/zorvik" &
program=$!
trap 'kill "$program" 2>/dev/null || true; wait' EXIT
# No window manager: the window is activated, and draws its first tasks,
# only when it is given the focus.
xdotool search --sync --name '^Zorvik$' windowfocus --sync
/usr/bin/python3 "$ZORVIK_ROOT/scripts/a11y_tree.py"
