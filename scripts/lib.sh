#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the other scripts: the project's folders and package lists, an
# installer that asks apt only for the Debian packages that are missing, the
# build's configure, the virtual display and desktop session, and waits.

# CI starts the scripts with standard input closed. The first file a program
# then opens becomes its descriptor 0, and Wine's programs, which expect a
# terminal or a file there, fail on the socket they find ("recvmsg: Socket
# operation on non-socket"). Nothing here reads standard input.
exec </dev/null

ZORVIK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The program as the run command builds it (preset "default"), and the
# developers' tree with the tests, where every warning is an error ("dev").
ZORVIK_BUILD="$ZORVIK_ROOT/build"
ZORVIK_DEV_BUILD="$ZORVIK_ROOT/build-dev"
# What outlives a work tree: the cross-built Qts, the fresh machines' roots.
ZORVIK_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/zorvik"
# What builds the program and its tests: the compiler, CMake, Qt 6 Widgets
# and Qt Test, and Qt's Linguist tools for the translations.
ZORVIK_BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools)
# The fonts the layout names, from the list the package's Depends are made of.
mapfile -t ZORVIK_FONT_PACKAGES < <(sed '/^#/d; /^$/d' "$ZORVIK_ROOT/resources/font-packages.txt")

# Another package manager holds apt's and dpkg's locks while it works: on a
# fresh desktop, unattended upgrades or a software centre, often for minutes.
# How long the scripts wait for it before they give up:
ZORVIK_APT_WAIT_MINUTES=15

# Prints "FILE PID NAME" for the first of the files $@ on which another
# process holds an fcntl lock, the kind apt and dpkg take; fails when none
# is held. /proc/locks names a file by device and inode; only the inode is
# compared, since the device that stat reports is not always the one listed
# there (on btrfs, for one).
zorvik_apt_locked() {
    local lock inode pid
    for lock in "$@"; do
        inode=$(stat -c %i "$lock" 2>/dev/null) || continue
        pid=$(awk -v inode="$inode" '$2 == "POSIX" && $6 ~ (":" inode "$") { print $5; exit }' /proc/locks)
        [ -n "$pid" ] && [ -r "/proc/$pid/comm" ] || continue
        echo "$lock $pid $(cat "/proc/$pid/comm")"
        return 0
    done
    return 1
}

# Says on standard error that we wait for the holder of one of the locks $@,
# if one is held.
zorvik_apt_say_waiting() {
    local lock pid name
    read -r lock pid name < <(zorvik_apt_locked "$@") || return 0
    echo "Waiting for another package manager to finish ($lock is locked by process $pid: $name)," \
        "up to $ZORVIK_APT_WAIT_MINUTES minutes" >&2
}

# Fails, saying why and what to do, when one of the locks $@ is still held.
zorvik_apt_still_locked() {
    local lock pid name
    read -r lock pid name < <(zorvik_apt_locked "$@") || return 0
    echo "Another package manager (process $pid: $name) held $lock for more than" \
        "$ZORVIK_APT_WAIT_MINUTES minutes; wait for it to finish (or close the software centre)" \
        "and run this command again." >&2
    return 1
}

# Waits while one of the locks $2... is held, until the time $1 (in
# $SECONDS), then fails as zorvik_apt_still_locked does. For the locks that
# apt does not wait for itself.
zorvik_apt_wait() {
    local deadline=$1
    shift
    zorvik_apt_locked "$@" >/dev/null || return 0
    zorvik_apt_say_waiting "$@"
    while ((SECONDS < deadline)) && zorvik_apt_locked "$@" >/dev/null; do sleep 1; done
    zorvik_apt_still_locked "$@"
}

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
    # on standard output, and their callers read it from there. One apt at a
    # time: the test command's early Qt builds (zorvik_qt) may install theirs
    # while a stage installs its own, and a second apt fails on the first
    # one's lock instead of waiting.
    mkdir -p "$ZORVIK_CACHE"
    (
        flock 9
        echo "Installing: ${missing[*]}"
        # apt waits for dpkg's locks when told how long, silently with -qq;
        # it fails at once on the lock of its package lists and on that of
        # its downloads, which another package manager holds alone while it
        # refreshes its lists or downloads upgrades, so those two are
        # waited for here. One limit for all the waits of one install.
        deadline=$((SECONDS + ZORVIK_APT_WAIT_MINUTES * 60))
        dpkg_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock)
        zorvik_apt_wait "$deadline" /var/lib/apt/lists/lock || exit
        # Taken again between that look and apt's own: waited for again.
        until "${sudo[@]}" apt-get update -qq; do
            status=$?
            zorvik_apt_locked /var/lib/apt/lists/lock >/dev/null || exit "$status"
            zorvik_apt_wait "$deadline" /var/lib/apt/lists/lock || exit
        done
        zorvik_apt_wait "$deadline" /var/cache/apt/archives/lock || exit
        zorvik_apt_say_waiting "${dpkg_locks[@]}"
        status=0
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$((deadline - SECONDS)) \
            install -y -qq --no-install-recommends "${missing[@]}" || status=$?
        # apt, given up, says only that it could not get the lock. Its wait
        # ends on the limit, which SECONDS may show a second early.
        ((status == 0 || SECONDS + 1 < deadline)) || zorvik_apt_still_locked "${dpkg_locks[@]}"
        exit "$status"
    ) 9>"$ZORVIK_CACHE/apt.lock" >&2
}

# Configures the build tree $1 by running cmake in the top folder with the
# rest as its arguments (a preset of CMakePresets.json: --preset NAME),
# unless an earlier configure there has finished. CMake writes the build
# system (Makefile, or build.ninja with Ninja) only at the end of a configure
# that succeeded; one that failed or was cut off leaves a cache without it,
# and is simply run again, so a second run of a command goes on once the
# cause is mended.
zorvik_configure() {
    local build=$1
    shift
    [ -f "$build/Makefile" ] || [ -f "$build/build.ninja" ] || (cd "$ZORVIK_ROOT" && cmake "$@")
}

# Installs the Debian packages that the build, Qt's own translations and the
# layout's fonts need when any is missing, then configures (once) and builds
# the tree of the preset $1, "default" or "dev".
zorvik_setup() {
    local preset=$1 build
    case $preset in
        default) build=$ZORVIK_BUILD ;;
        dev) build=$ZORVIK_DEV_BUILD ;;
        *) echo "zorvik_setup: no tree for the preset $preset" >&2; return 1 ;;
    esac
    zorvik_install "${ZORVIK_BUILD_PACKAGES[@]}" qt6-translations-l10n "${ZORVIK_FONT_PACKAGES[@]}"
    zorvik_configure "$build" --preset "$preset"
    (cd "$ZORVIK_ROOT" && cmake --build --preset "$preset" --parallel "$(nproc)")
}

# The Windows and browser builds make their Qt from Debian 12's source of
# Qt 6.4.2, and their options and work-arounds are proven on that one only.
# Says so on standard error and fails on any other release; $1 names the
# build.
zorvik_cross_release() {
    local codename name
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ "$codename" = bookworm ] && return 0
    name=$(. /etc/os-release && echo "${PRETTY_NAME:-an unknown system}")
    echo "the $1 build is made on Debian 12 (bookworm), from its source of Qt 6.4.2; this machine runs $name" >&2
    return 1
}

# Prints the folder of our Qt for $1, "windows" or "web", which
# scripts/build-qt-$1.sh builds unless it is cached; the rest are that
# script's arguments. Only one build of each runs at a time: the test command
# starts both early, in the background, and a stage or a packager's command
# that asks for one meanwhile waits for it, then finds it cached, instead of
# building it again in the same folder.
zorvik_qt() {
    local kind=$1
    shift
    mkdir -p "$ZORVIK_CACHE"
    (
        # A wait cut short (the lock's holder or this wait killed) builds
        # nothing: the folder may still be another build's.
        flock -n 9 || { echo "waiting for the build of Qt for $kind under way" >&2; flock 9; } || exit
        bash "$ZORVIK_ROOT/scripts/build-qt-$kind.sh" "$@"
    ) 9>"$ZORVIK_CACHE/build-qt-$kind.lock" | tail -n 1
}

# Configures the cross-build tree $1 with the preset $2 against the Qt of our
# own in the folder $3 (which the preset reads from its variable). A tree
# made against another Qt (another cache key) keeps that Qt's compilers and
# paths in its cache, so it starts afresh; the configure's output goes to
# $1/configure.log, shown when it fails.
zorvik_configure_cross() {
    local build=$1 preset=$2 qt=$3
    if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$build/.zorvik-qt" 2>/dev/null)" != "$qt" ]; then
        rm -rf "$build"
    fi
    mkdir -p "$build"
    (cd "$ZORVIK_ROOT" && cmake --preset "$preset") >"$build/configure.log" 2>&1 \
        || { cat "$build/configure.log" >&2; return 1; }
    echo "$qt" >"$build/.zorvik-qt"
}

# The virtual display and the desktop session, one way for every stage.
#
# zorvik_xvfb COMMAND [ARG...] runs COMMAND on a virtual X server of its own
# (xvfb-run; packages xvfb and xauth): a free display number, 1024 x 768 in
# 24 bits, no TCP, DISPLAY and XAUTHORITY set. The server ends with the
# command, whose status it returns.
zorvik_xvfb() {
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$@"
}

# zorvik_desktop COMMAND [ARG...] runs COMMAND as on a desktop with a screen
# reader: on zorvik_xvfb's X server, with a session bus of its own
# (dbus-run-session; package dbus), a private XDG_RUNTIME_DIR, and the
# accessibility bus up before COMMAND starts: asking for its address starts
# at-spi-bus-launcher (package at-spi2-core) by D-Bus activation and waits
# for its answer. The buses and the server end with the command, whose status
# it returns. Programs started in the background must be ended by then.
zorvik_desktop() {
    local runtime status=0
    runtime=$(mktemp -d)
    (
        # With this set, Qt 6.4 connects to the accessibility bus but never
        # registers there, and the program is invisible to screen readers.
        unset AT_SPI_BUS_ADDRESS
        export XDG_RUNTIME_DIR=$runtime
        zorvik_xvfb dbus-run-session -- sh -c '
            dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
                { echo "the accessibility bus did not start" >&2; exit 1; }
            exec "$@"' zorvik_desktop "$@"
    ) || status=$?
    rm -rf "$runtime"
    return "$status"
}

# zorvik_rerun_in xvfb|desktop [ARG...], called by a script with its own
# arguments: runs the script once more from its start inside zorvik_xvfb or
# zorvik_desktop and exits with its status; in that second run it returns at
# once. What comes before the call runs twice, so it should be the installs.
zorvik_rerun_in() {
    local kind=$1 status=0
    shift
    [ -z "${ZORVIK_IN_SESSION:-}" ] || return 0
    ZORVIK_IN_SESSION=$kind "zorvik_$kind" bash "$0" "$@" || status=$?
    exit "$status"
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
# zorvik-facts.txt: name (the application's name), id (its application id),
# version or icon-sizes. Fails when the build tree does not hold it.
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
