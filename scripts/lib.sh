#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the other scripts: the project's folders and an installer that
# asks apt only for the Debian packages that are missing.

# CI starts the scripts with standard input closed. The first file a program
# then opens becomes its descriptor 0, and Wine's programs, which expect a
# terminal or a file there, fail on the socket they find ("recvmsg: Socket
# operation on non-socket"). Nothing here reads standard input.
exec </dev/null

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
    # On standard error: the scripts that print a result (a path) print it
    # on standard output, and their callers read it from there.
    {
        echo "Installing: ${missing[*]}"
        "${sudo[@]}" apt-get update -qq
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    } >&2
}

# Configures the build tree $1 from the source folder $2 with the rest as
# CMake's arguments, unless an earlier configure there has finished. CMake
# writes the build system (Makefile, or build.ninja with Ninja) only at the
# end of a configure that succeeded; one that failed or was cut off leaves a
# cache without it, and is simply run again, so a second run of a command
# goes on once the cause is mended.
zorvik_configure() {
    local build=$1 source=$2
    shift 2
    [ -f "$build/Makefile" ] || [ -f "$build/build.ninja" ] || cmake -S "$source" -B "$build" "$@"
}

# Starts what a screen reader's desktop has, in the fresh folder $1: a
# virtual X server on a free display, a session bus and the accessibility
# bus. Exports DISPLAY, XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS, and
# appends the process ids to the array zorvik_session_pids in start order,
# so that the caller ends them last to first. Returns non-zero, with the
# reason on standard error, when any of them does not come up.
zorvik_session_pids=()
zorvik_a11y_session() {
    local folder=$1 i
    zorvik_xvfb "$folder" || return 1
    zorvik_session_pids+=("$zorvik_xvfb_pid")
    export XDG_RUNTIME_DIR="$folder/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    # With this set, Qt 6.4 connects to the accessibility bus but never
    # registers there, and the program is invisible to screen readers.
    unset AT_SPI_BUS_ADDRESS

    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$folder/bus" 4>"$folder/bus.pid" 2>/dev/null ||
        { echo "the session bus did not start" >&2; return 1; }
    zorvik_session_pids+=("$(cat "$folder/bus.pid")")
    export DBUS_SESSION_BUS_ADDRESS="$(cat "$folder/bus")"
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
    zorvik_session_pids+=($!)
    for ((i = 0; i < 100; i++)); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && return 0
        sleep 0.1
    done
    echo "the accessibility bus did not come up" >&2
    return 1
}

# Starts a virtual X server on a free display, its files in the folder $1,
# exports DISPLAY and sets zorvik_xvfb_pid for the caller to end it. Returns
# non-zero, with the reason on standard error, when it does not come up.
zorvik_xvfb() {
    local folder=$1 i
    # Xvfb picks a free display number itself and writes it to fd 3 once it
    # is ready, so parallel runs on one machine do not collide.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
    zorvik_xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        [ -s "$folder/display" ] && break
        kill -0 "$zorvik_xvfb_pid" 2>/dev/null || { echo "Xvfb did not start: $(cat "$folder/xvfb.log")" >&2; return 1; }
        sleep 0.1
    done
    [ -s "$folder/display" ] || { echo "Xvfb did not report a display" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$folder/display")"
}

# The Wine settings of the Windows tree's tests, for the prefix in the
# folder $1 (the wine_prefix test makes it): a 64-bit prefix, quiet, without
# the offers to download Mono and Gecko and without Wine copying Start-menu
# entries into the Linux desktop's menus. Wine makes the prefix's Windows
# locale from the Linux one; the C locale gives US English, whatever the
# machine running the tests uses, so the program shows its English window.
zorvik_wine() {
    export WINEPREFIX="$1/prefix" WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
# Waits until every process in the prefix has ended.
zorvik_wine_wait() { timeout 180 wineserver -w; }
# The Windows path of a Linux file: Wine maps the Linux root to drive Z:.
zorvik_windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# Prints one of the facts that CMake writes into a build tree, in
# zorvik-facts.txt: name (the application's name), id (its application id)
# or version. Fails when the build tree does not hold it.
zorvik_fact() {
    local value
    value=$(sed -n "s/^$2=//p" "$1/zorvik-facts.txt" 2>/dev/null)
    [ -n "$value" ] || { echo "no $2 in $1/zorvik-facts.txt" >&2; return 1; }
    echo "$value"
}

# Waits up to SECONDS for a visible window whose title matches PATTERN, shown
# by PID (or a child of it), and prints the window's id. Fails, saying why
# on standard error, when PID ends first or no window comes in time.
zorvik_wait_window() {
    local pattern=$1 pid=$2 seconds=$3 window i
    for ((i = 0; i < seconds * 5; i++)); do
        window=$(timeout 30 xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$pid" 2>/dev/null || { echo "ended before its window appeared" >&2; return 1; }
        sleep 0.2
    done
    echo "showed no window in $seconds s" >&2
    return 1
}

# Waits up to SECONDS for PID, a background child of the calling shell, to
# end and sets exit_status to its status; fails when it is still running.
# Not to be called in a subshell, which cannot wait for its parent's child.
zorvik_wait_exit() {
    local pid=$1 seconds=$2 i
    for ((i = 0; i < seconds * 5; i++)); do
        if ! kill -0 "$pid" 2>/dev/null; then
            exit_status=0
            wait "$pid" || exit_status=$?
            return 0
        fi
        sleep 0.2
    done
    return 1
}
