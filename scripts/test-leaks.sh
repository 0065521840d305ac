#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the real program under valgrind's memcheck in a virtual X server and
# drives it as a pupil would: bit boxes clicked, answers typed and checked
# with Enter on both drill pages, the results page visited, Escape pressed in
# an edit box. Fails when the program does not react or end as it should, or
# when a lost block (definitely or indirectly, and possibly: a block only an
# inner pointer leads to is lost all the same) or a memory error has the
# project's own code on its stack. Its run takes about half a minute.
# ZORVIK_KEEP_LEAK_LOGS=1 keeps valgrind's logs in /tmp/leaks-last.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
zorvik_install valgrind xvfb xdotool imagemagick
source "$ZORVIK_ROOT/scripts/setup.sh"

# Bounds for every wait, generous for a program that runs some twenty times
# slower under memcheck, so that a stuck run fails instead of hanging CI.
readonly START_TIMEOUT=120 EFFECT_TIMEOUT=60 EXIT_TIMEOUT=120 TOOL_TIMEOUT=30
xdo() { timeout "$TOOL_TIMEOUT" xdotool "$@"; }

work=$(mktemp -d)
xvfb_pid=
program_pid=
# Every step is its own if: a kill of a process that has already ended must
# not stop the clean-up before Xvfb is ended too.
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "${ZORVIK_KEEP_LEAK_LOGS:-}" ]; then rm -rf /tmp/leaks-last && cp -r "$work" /tmp/leaks-last; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "Leak check: FAILED: $*"
    for file in "$work"/program.log "$work"/valgrind.*.log; do
        [ -s "$file" ] && { echo "--- last lines of ${file##*/}:"; tail -n 40 "$file"; }
    done
    exit 1
}

started=$(date +%s)

# Xvfb picks a free display itself and writes its number once it is ready,
# so parallel runs on one machine do not collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not report a display"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A session bus that is not there: without any address libdbus would start a
# bus of its own for the display (a forked helper, under memcheck too), and
# what Qt's bus thread keeps has nothing to do with the program.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-bus"

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect,possible --num-callers=50 --fullpath-after= \
    --suppressions="$ZORVIK_ROOT/scripts/valgrind.supp" --gen-suppressions=all \
    --log-file="$work/valgrind.%p.log" "$ZORVIK_BUILD/zorvik" >"$work/program.log" 2>&1 &
program_pid=$!
log="$work/valgrind.$program_pid.log"

window=
for ((i = 0; i < START_TIMEOUT * 5; i++)); do
    window=$(xdo search --onlyvisible --name '^Zorvik$' 2>/dev/null | head -n1) || true
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.2
done
[ -n "$window" ] || fail "no window after $START_TIMEOUT s"
# The places clicked below were measured in a window of 397x180 pixels; a
# window of another size points at a changed layout or style.
eval "$(xdo getwindowgeometry --shell "$window")"
echo "Window up after $(($(date +%s) - started)) s, ${WIDTH:-?}x${HEIGHT:-?} pixels"

# What the window shows, as a checksum, into $shot. The two edit boxes are
# blacked out: their blinking cursors would change it with nothing done.
# Window-relative places, as the layout puts them in the default style.
readonly EDIT_U2V='rectangle 255,75 333,96' EDIT_HEX='rectangle 190,50 254,72'
shot=
take_shot() {
    shot=$(timeout "$TOOL_TIMEOUT" import -window "$window" png:- |
        convert png:- -fill black -draw "$EDIT_U2V" -draw "$EDIT_HEX" rgb:- | md5sum) ||
        fail "no picture of the window"
}

# Runs one pupil action and waits until the window shows its effect and has
# finished drawing it (two equal pictures in a row), so that the next action
# starts from a still window.
act() {
    local what=$1 before last
    shift
    take_shot
    before=$shot
    "$@" || fail "could not do: $what"
    for ((i = 0; i < EFFECT_TIMEOUT * 5; i++)); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended during: $what"
        last=$shot
        take_shot
        [ "$shot" != "$before" ] && [ "$shot" = "$last" ] && return 0
        sleep 0.2
    done
    fail "no visible effect of: $what"
}
click() { xdo mousemove --window "$window" "$1" "$2" click 1; }
# Types over the selected answer in the focused edit box and checks it.
retype() {
    xdo type --delay 30 -- "$1" && xdo key Return
}
# Clicks into an edit box, types an answer and checks it.
answer() {
    click "$1" "$2" && retype "$3"
}
# Bit boxes lie 15 pixels apart, most significant bit first.
u2_box() { click $((22 + 15 * $1)) 73; }
hex_box() { click $((24 + 15 * $1)) 66; }

# Without a window manager the window gets the focus only when asked, and
# that first activation draws the first tasks.
act "first activation" xdo windowfocus --sync "$window"

# The window opens on the page "U2".
act "U2 bit 7" u2_box 0
act "U2 bit 6" u2_box 1
act "U2 bit 0" u2_box 7
act "U2 answer and Enter" answer 293 85 "-7"
act "U2 Enter again" xdo key Return
act "page Wyniki" click 150 12
act "page BIN HEX" click 37 12
act "BIN HEX bit 7" hex_box 0
act "BIN HEX bit 4" hex_box 3
act "BIN HEX answer and Enter" answer 222 61 "9"
act "BIN HEX second answer and Enter" retype ff

xdo key Escape
status=
for ((i = 0; i < EXIT_TIMEOUT * 5; i++)); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        status=0
        wait "$program_pid" || status=$?
        break
    fi
    sleep 0.2
done
[ -n "$status" ] || fail "the program did not end within $EXIT_TIMEOUT s of Escape"
program_pid=
echo "Program ended with status $status after $(($(date +%s) - started)) s in all"
((status == 0)) || fail "exit status $status after Escape; program output: $(cat "$work/program.log")"
[ -s "$log" ] || fail "valgrind wrote no log"

echo "Leak summary:"
sed -n '/LEAK SUMMARY/,/suppressed:/p' "$log" | sed 's/^==[0-9]*== */  /'

echo "Memory errors: $(sed -n 's/^==[0-9]*== ERROR SUMMARY: //p' "$log")"

# valgrind's log is made of blocks separated by empty "==pid==" lines; a
# block with a stack is a memory error or a loss record (only definite and
# indirect losses are listed). One with a frame in the project's tree, its
# own sources or the code generated from them, is the program's fault.
project_blocks=$(awk -v root="$ZORVIK_ROOT/" '
    function flush() {
        if (stacked && ours)
            printf "%s\n", block
        block = ""; stacked = 0; ours = 0
    }
    /^==[0-9]+== *$/ { flush(); next }
    /^==[0-9]+==/ {
        block = block $0 "\n"
        if ($0 ~ /^==[0-9]+== +(at|by) 0x/) stacked = 1
        if (index($0, root) > 0) ours = 1
        next
    }
    { flush() }
    END { flush() }
' "$log")
if [ -n "$project_blocks" ]; then
    echo "$project_blocks"
    fail "memory lost or misused with the project's code on the stack (above)"
fi
if grep -qE 'are (definitely|indirectly) lost in loss record' "$log"; then
    echo "Losses in system libraries alone (not failing the run):"
    sed -n '/are \(definitely\|indirectly\) lost/,/^==[0-9]*== *$/p' "$log"
fi
echo "Leak check: nothing lost or misused by the project's code ($(($(date +%s) - started)) s)"
