#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the real program under valgrind's memcheck in a virtual X server and
# drives it as a pupil with a screen reader would (tests/desktop/pupil.py):
# controls found over AT-SPI by their accessible names, bit boxes ticked,
# answers typed and checked with Enter on both drill pages, the results page
# visited, Escape pressed in an edit box. Fails when the program does not
# react or end as it should, or when a lost block (definitely or indirectly,
# and possibly: a block only an inner pointer leads to is lost all the same)
# or a memory error has the project's own code on its stack. Its run takes
# about half a minute. ZORVIK_KEEP_LEAK_LOGS=1 keeps valgrind's logs in /tmp/leaks-last.
#
# The test command's stage "leaks". Run alone, from anywhere:
#     bash tests/desktop/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
zorvik_install valgrind xvfb xauth dbus at-spi2-core python3-pyatspi xdotool
# The rest on a desktop of its own, with the accessibility bus.
zorvik_rerun_in desktop "$@"
zorvik_setup dev

# Bounds for every wait, generous for a program that runs some twenty times
# slower under memcheck, so that a stuck run fails instead of hanging CI.
readonly START_TIMEOUT=120 EFFECT_TIMEOUT=60 EXIT_TIMEOUT=120 TOOL_TIMEOUT=30

work=$(mktemp -d)
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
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

export QT_QPA_PLATFORM=xcb
# Qt 6 serves the accessibility bus only when asked like this (QT_ACCESSIBILITY
# does nothing), as it would when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The driver knows the controls by their English names and descriptions,
# and the English window also takes the translation's path through start-up.
export LANGUAGE=en

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect,possible --num-callers=50 --fullpath-after= \
    --suppressions="$ZORVIK_ROOT/tests/desktop/valgrind.supp" --gen-suppressions=all \
    --log-file="$work/valgrind.%p.log" "$ZORVIK_DEV_BUILD/zorvik" >"$work/program.log" 2>&1 &
program_pid=$!
log="$work/valgrind.$program_pid.log"

# The driver waits, up to the bounds, for the effect of every step in the
# accessibility tree before the next one, and ends with Escape.
/usr/bin/python3 "$ZORVIK_ROOT/tests/desktop/pupil.py" "$START_TIMEOUT" "$EFFECT_TIMEOUT" "$TOOL_TIMEOUT" ||
    fail "the program was not driven to its end (above)"

zorvik_wait_exit "$program_pid" "$EXIT_TIMEOUT" || fail "the program did not end within $EXIT_TIMEOUT s of Escape"
status=$exit_status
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
