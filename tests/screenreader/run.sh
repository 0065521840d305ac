#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A whole lesson with a real screen reader, in Polish, in English and in
# Ukrainian (on a Ukrainian keyboard layout, the window's Latin Alt letters
# pressed with the Cyrillic letters on their keys): Orca with
# speech-dispatcher and espeak-ng (on ALSA's null device) in a virtual X
# server, the program driven by keys alone as a blind pupil drives it
# (tests/screenreader/lesson.py), which knows only what Orca's debug log
# says was spoken. Then the spoken length of every fully right check's
# feedback, made by espeak-ng's voice of the language at its default rate
# and measured with sox, must fit in the pause before the next task (the
# program's ShortPause, read from units/uRules.h). What is heard, in each
# language, is written once, in tests/screenreader/heard.json. On Debian 12,
# where the browser build is made, the same lessons follow in Chromium (not
# headless, its accessibility on), on that build served from 127.0.0.1: the
# page's live region and the window's active element are all Orca has
# there. Orca's logs are left in build-screenreader/. Takes about four and
# a half minutes once the browser build exists (scripts/package-web.sh,
# which the stage runs; the first time it builds Qt for the browser too).
#
# The test command's stage "screen reader". Run alone, from anywhere:
#     bash tests/screenreader/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
zorvik_install orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng sox locales python3 \
    xvfb xauth dbus at-spi2-core xdotool x11-xkb-utils libx11-6

readonly START_TIMEOUT=60 EXIT_TIMEOUT=30
logs="$ZORVIK_ROOT/build-screenreader"

fail() {
    echo "Screen-reader lesson: FAILED: $*"
    exit 1
}

# One lesson, which the script runs as "lesson LANGUAGE LOCALE WORK" on a
# desktop of its own (the accessibility registry keeps a screen reader's key
# listeners after it has gone): speech, the program, then Orca with fresh
# default settings, then the window is given the focus (there is no window
# manager), which is its first activation. "browser-lesson LANGUAGE LOCALE
# WORK SITE" is the same lesson in Chromium, on the browser build served
# from SITE: speech, Orca, then the browser, which follows Orca's lead only
# when it finds a screen reader running.
if [ "${1:-}" = lesson ] || [ "${1:-}" = browser-lesson ]; then
    kind=$1 language=$2 locale=$3 work=$4 site=${5:-}
    name=$language
    [ "$kind" = lesson ] || name=web-$language
    # The voice Orca asks speech-dispatcher for, from its locale; espeak-ng
    # takes its voice for that language (uk-ua: its Ukrainian one).
    case $locale in
        C.*) voice=en-us ;;
        *) voice=$(echo "${locale%%.*}" | tr '[:upper:]_' '[:lower:]-') ;;
    esac
    log="$logs/orca-$name.log"
    program_pid=
    pids=()
    # The program (the browser and its server) first, then Orca, then
    # speech. Orca says goodbye as it ends and can hang on it; one that has
    # not ended after a few seconds is killed, so that no screen reader is
    # left to refuse the next lesson's.
    stop_all() {
        local index pid
        if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
        for ((index = ${#pids[@]} - 1; index >= 0; index--)); do
            pid=${pids[index]}
            kill "$pid" 2>/dev/null || true
            zorvik_wait_exit "$pid" 10 || { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true
        done
    }
    trap stop_all EXIT
    export QT_QPA_PLATFORM=xcb
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

    start_orca() {
        : >"$log"
        # Orca writes its debug file through Python's default block buffer, so
        # a line would reach the file seconds after it was spoken, or only at
        # the end: Orca is run with that one file line-buffered.
        HOME="$work/home-$name" LANGUAGE=$language LANG=$locale LOCPATH="$work/locale" \
            /usr/bin/python3 -c 'import builtins, runpy, sys
log, real_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    return real_open(file, mode, 1 if file == log and "w" in mode else buffering, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "-u", sys.argv[2], "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")' "$log" "$work/orca-$name" >"$logs/orca-$name.out" 2>&1 &
        pids+=($!)
        for ((i = 0; i < START_TIMEOUT * 5; i++)); do
            grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
            sleep 0.2
        done
        grep -q "SPEECH OUTPUT" "$log" || fail "$name: Orca did not start speaking"
    }

    mkdir -p "$work/home-$name"
    HOME="$work/home-$name" speech-dispatcher -s -t 0 -C "$work/speechd" >"$logs/speechd-$name.log" 2>&1 &
    pids+=($!)
    if [ "$kind" = lesson ]; then
        LANGUAGE=$language LANG=$locale LOCPATH="$work/locale" "$ZORVIK_DEV_BUILD/zorvik" \
            >"$logs/program-$name.log" 2>&1 &
        program_pid=$!
        window=$(zorvik_wait_window '^Zorvik$' "$program_pid" "$START_TIMEOUT" 2>&1) || fail "$name: the program $window"
        start_orca
    else
        node "$ZORVIK_ROOT/scripts/serve.mjs" "$site" >"$work/serve-$name.log" 2>&1 &
        pids+=($!)
        for ((i = 0; i < 50; i++)); do
            url=$(grep -o 'http://127.0.0.1:[0-9]*/' "$work/serve-$name.log" 2>/dev/null) && break
            sleep 0.1
        done
        [ -n "${url:-}" ] || fail "$name: the web server did not start"
        start_orca
        case $language in
            pl) accept=pl-PL,pl ;;
            uk) accept=uk-UA,uk ;;
            *) accept=en-GB,en ;;
        esac
        # Chromium builds its accessibility tree for a screen reader only
        # when told to; the page's language is the browser's first one.
        # Besides, the flags of every test's Chromium.
        mapfile -t chromium_flags < <(sed '/^#/d; /^$/d' "$ZORVIK_ROOT/tests/web/chromium-flags.txt")
        chromium_flags+=(--force-renderer-accessibility --user-data-dir="$work/chromium-$name"
            --accept-lang="$accept" --lang="$language" --window-position=0,0 --window-size=800,600)
        # Chromium's sandbox refuses to start as root, as CI runs.
        [ "$(id -u)" != 0 ] || chromium_flags+=(--no-sandbox)
        LANGUAGE=$language LANG=$locale LOCPATH="$work/locale" chromium "${chromium_flags[@]}" "$url" \
            >"$logs/chromium-$name.log" 2>&1 &
        program_pid=$!
        window=$(zorvik_wait_window '^Zorvik' "$program_pid" "$START_TIMEOUT" 2>&1) || fail "$name: Chromium $window"
    fi
    xdotool windowfocus --sync "$window"

    /usr/bin/python3 "$ZORVIK_ROOT/tests/screenreader/lesson.py" "$kind" "$language" "$log" || fail "$name lesson"
    # An alert of the browser's own (its offer to translate the page, which
    # Orca reads before the window's first words) is never the pupil's.
    if [ "$kind" = browser-lesson ]; then
        alert=$(grep -o -m 1 '\[alert | [^]]\+\]' "$log") && fail "$name: Chromium said $alert"
    fi
    if [ "$kind" = lesson ]; then
        zorvik_wait_exit "$program_pid" "$EXIT_TIMEOUT" || fail "$name: Escape did not end the program"
        program_pid=
        ((exit_status == 0)) || fail "$name: the program ended with status $exit_status"
    fi
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' \{0,1\}{'established.*$/\1/p" "$log" >"$logs/heard-$name.txt"
    voices=$(grep -o 'SD rate .*, language [a-z-]*' "$log" | sed 's/.* //' | sort -u | tr '\n' ' ')
    [ "$voices" = "$voice " ] || fail "$name: Orca spoke in '$voices', not in '$voice'"
    exit 0
fi

# The pause after a fully right check, as the program has it; a line of
# another form fails here, before the lessons rather than after them.
pause_ms=$(sed -nE 's/^inline constexpr std::chrono::milliseconds ShortPause \{([0-9]+)\};$/\1/p' \
    "$ZORVIK_ROOT/units/uRules.h")
[[ $pause_ms =~ ^[0-9]+$ ]] ||
    fail "units/uRules.h has no one line 'inline constexpr std::chrono::milliseconds ShortPause {N};'"
PAUSE_SECONDS=$(awk -v ms="$pause_ms" 'BEGIN { print ms / 1000 }')
readonly PAUSE_SECONDS

zorvik_setup dev
rm -rf "$logs"
mkdir -p "$logs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Orca takes its voice from its own locale: Polish and Ukrainian speech need
# those locales, made here so that the machine's locales stay as they are.
mkdir -p "$work/locale"
for locale in pl_PL uk_UA; do
    localedef -i "$locale" -f UTF-8 "$work/locale/$locale.UTF-8" 2>/dev/null || [ -d "$work/locale/$locale.UTF-8" ] ||
        fail "could not make the $locale.UTF-8 locale"
done

# speech-dispatcher's default audio output (PulseAudio) does not exist
# here, and it would hang on it; ALSA's null device takes the sound.
cp -r /etc/speech-dispatcher "$work/speechd"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$work/speechd/speechd.conf"

echo "Polish lesson"
zorvik_desktop bash "$0" lesson pl pl_PL.UTF-8 "$work" || exit 1
echo "English lesson"
zorvik_desktop bash "$0" lesson en C.UTF-8 "$work" || exit 1
echo "Ukrainian lesson"
zorvik_desktop bash "$0" lesson uk uk_UA.UTF-8 "$work" || exit 1

# The same lesson in Chromium, on the browser build (made for Debian 12
# only).
if reason=$(zorvik_cross_release browser 2>&1); then
    zorvik_install chromium nodejs
    site=$(bash "$ZORVIK_ROOT/scripts/package-web.sh" | tail -n 1) || fail "the browser build"
    echo "Polish lesson in the browser"
    zorvik_desktop bash "$0" browser-lesson pl pl_PL.UTF-8 "$work" "$site" || exit 1
    echo "English lesson in the browser"
    zorvik_desktop bash "$0" browser-lesson en C.UTF-8 "$work" "$site" || exit 1
    echo "Ukrainian lesson in the browser"
    zorvik_desktop bash "$0" browser-lesson uk uk_UA.UTF-8 "$work" "$site" || exit 1
else
    echo "No lesson in the browser: $reason"
fi

# A fully right check is followed by the next task after the pause; its
# feedback must have been said by then. The length is the speech's own,
# without the silence espeak-ng puts before and after it; Orca adds the role
# word ("powiadomienie", "notification", "сповіщення") in front, which is
# measured apart. The role word and the words a right check begins with
# (its sentence up to the first number) come from heard.json.
spoken_seconds() {
    espeak-ng -v "$1" -w "$work/said.wav" "$2"
    sox "$work/said.wav" "$work/trimmed.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    soxi -D "$work/trimmed.wav"
}
too_long=0
for language in pl en uk; do
    IFS=$'\t' read -r role right < <(/usr/bin/python3 -c 'import json, re, sys
said = json.load(open(sys.argv[1], encoding="utf-8"))["languages"][sys.argv[2]]
role, opening = said["orca"]["notification"], said["program"]["right"].split("{")[0]
if not role or not opening.strip():
    sys.exit("heard.json: no role word or no words before the first number of a right check")
def ere(text):
    return re.sub(r"[][\\.^$*+?(){}|/]", r"\\\g<0>", text)
print(role, "^%s (%s.*)$" % (ere(role), ere(opening)), sep="\t")' \
        "$ZORVIK_ROOT/tests/screenreader/heard.json" "$language") || fail "$language: no right check in heard.json"
    voice=$language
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
echo "Screen-reader lessons: Polish, English and Ukrainian heard in full; logs in $logs"
