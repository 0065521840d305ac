#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A whole lesson with a real screen reader, once in Polish and once in
# English: Orca with speech-dispatcher and espeak-ng (on ALSA's null device)
# in a virtual X server, the program driven by keys alone as a blind pupil
# drives it (tests/screenreader/lesson.py), which knows only what Orca's
# debug log says was spoken. Then the spoken length of every fully right
# check's feedback, made by espeak-ng at its default rate and measured with
# sox, must fit in the three-second pause before the next task. Orca's logs
# are left in build-screenreader/. Takes about three minutes.
#
# The test command's stage "screen reader". Run alone, from anywhere:
#     bash tests/screenreader/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
zorvik_install orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng sox locales python3 \
    xvfb xauth dbus at-spi2-core xdotool

readonly START_TIMEOUT=60 EXIT_TIMEOUT=30 PAUSE_SECONDS=3.0
logs="$ZORVIK_ROOT/build-screenreader"

fail() {
    echo "Screen-reader lesson: FAILED: $*"
    exit 1
}

# One lesson, which the script runs as "lesson LANGUAGE LOCALE WORK" on a
# desktop of its own (the accessibility registry keeps a screen reader's key
# listeners after it has gone): speech, the program, then Orca with fresh
# default settings, then the window is given the focus (there is no window
# manager), which is its first activation.
if [ "${1:-}" = lesson ]; then
    language=$2 locale=$3 work=$4
    log="$logs/orca-$language.log"
    program_pid=
    reader_pids=()
    # Orca first, then speech. Orca says goodbye as it ends and can hang on
    # it; one that has not ended after a few seconds is killed, so that no
    # screen reader is left to refuse the next lesson's.
    stop_readers() {
        local index pid
        if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
        for ((index = ${#reader_pids[@]} - 1; index >= 0; index--)); do
            pid=${reader_pids[index]}
            kill "$pid" 2>/dev/null || true
            zorvik_wait_exit "$pid" 10 || { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true
        done
    }
    trap stop_readers EXIT
    export QT_QPA_PLATFORM=xcb
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

    mkdir -p "$work/home-$language"
    HOME="$work/home-$language" speech-dispatcher -s -t 0 -C "$work/speechd" >"$logs/speechd-$language.log" 2>&1 &
    reader_pids+=($!)
    LANGUAGE=$language LANG=$locale LOCPATH="$work/locale" "$ZORVIK_DEV_BUILD/zorvik" >"$logs/program-$language.log" 2>&1 &
    program_pid=$!
    window=$(zorvik_wait_window '^Zorvik$' "$program_pid" "$START_TIMEOUT" 2>&1) || fail "$language: the program $window"
    : >"$log"
    # Orca writes its debug file through Python's default block buffer, so
    # a line would reach the file seconds after it was spoken, or only at
    # the end: Orca is run with that one file line-buffered.
    HOME="$work/home-$language" LANGUAGE=$language LANG=$locale LOCPATH="$work/locale" \
        /usr/bin/python3 -c 'import builtins, runpy, sys
log, real_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    return real_open(file, mode, 1 if file == log and "w" in mode else buffering, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "-u", sys.argv[2], "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")' "$log" "$work/orca-$language" >"$logs/orca-$language.out" 2>&1 &
    reader_pids+=($!)
    for ((i = 0; i < START_TIMEOUT * 5; i++)); do
        grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
        sleep 0.2
    done
    grep -q "SPEECH OUTPUT" "$log" || fail "$language: Orca did not start speaking"
    xdotool windowfocus --sync "$window"

    /usr/bin/python3 "$ZORVIK_ROOT/tests/screenreader/lesson.py" "$language" "$log" || fail "$language lesson"
    zorvik_wait_exit "$program_pid" "$EXIT_TIMEOUT" || fail "$language: Escape did not end the program"
    program_pid=
    ((exit_status == 0)) || fail "$language: the program ended with status $exit_status"
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' \{0,1\}{'established.*$/\1/p" "$log" >"$logs/heard-$language.txt"
    exit 0
fi

zorvik_setup dev
rm -rf "$logs"
mkdir -p "$logs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Orca takes its voice from its own locale: Polish speech needs a Polish
# locale, made here so that the machine's locales stay as they are.
mkdir -p "$work/locale"
localedef -i pl_PL -f UTF-8 "$work/locale/pl_PL.UTF-8" 2>/dev/null || [ -d "$work/locale/pl_PL.UTF-8" ] ||
    fail "could not make the pl_PL.UTF-8 locale"

# speech-dispatcher's default audio output (PulseAudio) does not exist
# here, and it would hang on it; ALSA's null device takes the sound.
cp -r /etc/speech-dispatcher "$work/speechd"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$work/speechd/speechd.conf"

echo "Polish lesson"
zorvik_desktop bash "$0" lesson pl pl_PL.UTF-8 "$work" || exit 1
echo "English lesson"
zorvik_desktop bash "$0" lesson en C.UTF-8 "$work" || exit 1

# A fully right check is followed by the next task after the pause; its
# feedback must have been said by then. The length is the speech's own,
# without the silence espeak-ng puts before and after it; Orca adds the role
# word ("powiadomienie", "notification") in front, which is measured apart.
spoken_seconds() {
    espeak-ng -v "$1" -w "$work/said.wav" "$2"
    sox "$work/said.wav" "$work/trimmed.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    soxi -D "$work/trimmed.wav"
}
too_long=0
for language in pl en; do
    case $language in
        pl) right='^powiadomienie (Dobrze, .*)$' voice=pl role=powiadomienie ;;
        en) right='^notification (Right, .*)$' voice=en role=notification ;;
    esac
    role_seconds=$(spoken_seconds "$voice" "$role")
    while IFS= read -r message; do
        seconds=$(spoken_seconds "$voice" "$message")
        echo "spoken length ($language): ${seconds} s, ${role_seconds} s more with '$role': $message"
        if awk -v s="$seconds" -v p="$PAUSE_SECONDS" 'BEGIN { exit !(s > p) }'; then
            echo "  longer than the ${PAUSE_SECONDS} s pause"
            too_long=1
        fi
    done < <(sed -nE "s/$right/\1/p" "$logs/heard-$language.txt")
done
((too_long == 0)) || fail "a right check's feedback outlasts the pause before the next task"
echo "Screen-reader lessons: Polish and English heard in full; logs in $logs"
