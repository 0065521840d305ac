#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up, idle and lesson benchmark of Zorvik against an empty and a bare
# Qt window, on a display of its own (Xvfb): scripts/bench.sh [rounds]. Not a
# test: it prints figures and ratios, and takes a few minutes after the build.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
# The runner watches the display through libxcb.
zorvik_install xvfb xauth libxcb1-dev pkg-config
# A real X display, so that start-up includes what a pupil's start-up
# includes: the connection to the display, the keyboard map, mapping the
# window.
zorvik_rerun_in xvfb "$@"
zorvik_setup default
# The everyday build leaves the benchmark out; it is turned on in the same
# build tree, so that it measures the program the other commands build.
cmake -S "$ZORVIK_ROOT" -B "$ZORVIK_BUILD" -DZORVIK_BENCH=ON >/dev/null
cmake --build "$ZORVIK_BUILD" --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both programs start alike: the X11 platform, no desktop theme, no
# accessibility bridge forced on.
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_SCALE_FACTOR
# A runtime folder of their own, as a desktop session gives every program.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No session bus here: left unset, Qt would fork a helper to start one on
# every start, which a desktop session does not do.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-bus"

# Optimised code is what a pupil runs: a Debug build would measure the wrong
# program. The preset "default" makes RelWithDebInfo (-O2 -g), which differs from
# Release (-O3) only in the project's own code, a small part of start-up.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$ZORVIK_BUILD/CMakeCache.txt")
case "$build_type" in
    Release | RelWithDebInfo) echo "Build type: $build_type" ;;
    *) echo "build/ is a ${build_type:-default} build; the benchmark needs Release or RelWithDebInfo" >&2; exit 1 ;;
esac

"$ZORVIK_BUILD/bench/zorvik_bench" "$@"
echo
"$ZORVIK_BUILD/bench/bench_lesson"
