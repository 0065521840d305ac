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
pids=()
cleanup() {
    local index
    # The program first, the display last.
    for ((index = ${#pids[@]} - 1; index >= 0; index--)); do kill "${pids[index]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"
unset AT_SPI_BUS_ADDRESS

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid" 2>/dev/null
pids+=("$(cat "$work/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS="$(cat "$work/bus")"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
    sleep 0.05
done

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ZORVIK_BUILD/zorvik" &
pids+=($!)
# No window manager: the window is activated, and draws its first tasks,
# only when it is given the focus.
xdotool search --sync --name '^Zorvik$' windowfocus --sync
/usr/bin/python3 "$ZORVIK_ROOT/scripts/a11y_tree.py"
