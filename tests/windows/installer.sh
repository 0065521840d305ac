#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A smoke test of the Windows installer and the installed program, in the
# Wine prefix the wine_prefix test made, in the virtual X server DISPLAY names:
# the installer's first page in Polish on a Polish Windows and in English on
# an English one, cancelled by Escape; silent install, the program started
# from Program Files, its window up, the tasks drawn on its first
# activation, a check by keyboard that changes the score, Escape in an
# answer box ending it with status 0, and a silent uninstall that leaves no
# file and no uninstall entry. Pictures of the installer's first page and of
# each page of the program go to SHOTS.
#   installer.sh FOLDER SETUP.exe VERSION SHOTS
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
folder=$1 setup=$2 version=$3 shots=$4
zorvik_wine "$folder"
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix in $folder: the test wine_prefix makes it"; exit 1; }
[ -f "$setup" ] || { echo "no installer $setup: cmake --build --preset windows makes it"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no X display: tests/windows/run.sh starts a virtual one"; exit 1; }

# The test command runs everything else on the offscreen platform; the
# installed program must come up on the Windows one, and Wine passes the
# environment on.
unset QT_QPA_PLATFORM
readonly START_TIMEOUT=60 EFFECT_TIMEOUT=20 EXIT_TIMEOUT=30 WINE_TIMEOUT=180 TOOL_TIMEOUT=30
xdo() { timeout "$TOOL_TIMEOUT" xdotool "$@"; }
rm -rf "$shots"
mkdir -p "$shots"

work=$(mktemp -d)
program_pid=
installer_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$installer_pid" ]; then kill "$installer_pid" 2>/dev/null || true; fi
    # Ends whatever still runs in the prefix: the tests run one at a time.
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    [ -s "$work/program.log" ] && { echo "--- program output:"; tail -n 40 "$work/program.log"; }
    exit 1
}
started=$SECONDS

# A Polish Windows, for the installer's language: the same prefix started
# with a Polish locale. Where the machine has not generated pl_PL.UTF-8, a
# private copy is made for this run (the system's locales stay as they are).
polish=(env -u LANGUAGE LC_ALL=pl_PL.UTF-8)
if ! locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; then
    mkdir "$work/locales"
    localedef -i pl_PL -f UTF-8 "$work/locales/pl_PL.UTF-8" 2>"$work/localedef.log" \
        || fail "could not make the Polish locale: $(cat "$work/localedef.log")"
    polish+=(LOCPATH="$work/locales")
fi
english=(env -u LANGUAGE LC_ALL=C.UTF-8)
wine_wait() { timeout "$WINE_TIMEOUT" wineserver -w; }
windows_path() { zorvik_windows_path "$1"; }

# The installer started as a teacher starts it, in the display language of
# the prefix ("${polish[@]}" or "${english[@]}"): its window's caption is
# NSIS's "Setup" caption of that language (^SetupCaption in NSIS's
# Polish.nlf and English.nlf; Modern UI appends a blank page caption). A
# picture of its first page goes to the shots; Escape, the Cancel button,
# then ends it before it installs anything.
installer_speaks() {
    local name=$1 caption=$2 window='' title i
    shift 2
    "$@" wine "$(windows_path "$setup")" >"$work/installer-$name.log" 2>&1 &
    installer_pid=$!
    window=$(zorvik_wait_window 'Zorvik' "$installer_pid" "$START_TIMEOUT" 2>&1) || fail "the $name installer $window"
    # The page is drawn a moment after the window shows: the picture is
    # kept, and the caption read, once two pictures in a row are equal.
    local geometry last='' now=''
    geometry=$(xdo getwindowgeometry --shell "$window") || fail "no place of the $name installer's window"
    geometry=$(eval "$geometry"; echo "${WIDTH}x${HEIGHT}+${X}+${Y}")
    for ((i = 0; i < EFFECT_TIMEOUT * 5; i++)); do
        timeout "$TOOL_TIMEOUT" import -window root "$work/screen.png" || fail "no picture of the screen"
        last=$now
        now=$(convert "$work/screen.png" -crop "$geometry" +repage rgb:- | md5sum)
        [ "$now" = "$last" ] && break
        sleep 0.2
    done
    convert "$work/screen.png" -crop "$geometry" +repage "$shots/installer-$name.png"
    title=$(xdo getwindowname "$window") || fail "no caption of the $name installer's window"
    xdo windowfocus --sync "$window" || fail "could not give the $name installer the focus"
    xdo key Escape
    zorvik_wait_exit "$installer_pid" "$EXIT_TIMEOUT" || fail "the $name installer did not end within $EXIT_TIMEOUT s of Escape"
    installer_pid=
    wine_wait
    # NSIS ends with status 1 when the user cancels.
    ((exit_status == 1)) || fail "the $name installer ended with status $exit_status after Escape, not 1 (cancelled)"
    title=${title%"${title##*[![:space:]]}"}
    [ "$title" = "$caption" ] || fail "the $name installer's caption is '$title', not '$caption'"
    echo "The $name installer's caption: '$caption'"
}
installer_speaks Polish "Instalator Zorvik $version" "${polish[@]}"
installer_speaks English "Zorvik $version Setup" "${english[@]}"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik'
installed="$WINEPREFIX/drive_c/Program Files/Zorvik"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zorvik.lnk"

timeout "$WINE_TIMEOUT" wine "$(windows_path "$setup")" /S || fail "the silent install ended with status $?"
wine_wait
for file in zorvik.exe uninstall.exe COPYING.txt; do
    [ -f "$installed/$file" ] || fail "no $file in Program Files\\Zorvik after the install"
done
[ -f "$shortcut" ] || fail "no Start-menu entry after the install"
entry=$(timeout "$WINE_TIMEOUT" wine reg query "$uninstall_key" | tr -d '\r') || fail "no uninstall entry after the install"
echo "Uninstall entry:"
echo "$entry"
# reg prints each value as four spaces, name, type and data, four spaces apart.
value_of() { sed -n "s/^    $1    REG_[A-Z_]*    //p" <<<"$entry"; }
expect_value() {
    [ "$(value_of "$1")" = "$2" ] || fail "uninstall entry: $1 is '$(value_of "$1")', not '$2'"
}
expect_value DisplayName Zorvik
expect_value DisplayVersion "$version"
expect_value Publisher "Zorvik developers"
expect_value UninstallString '"C:\Program Files\Zorvik\uninstall.exe"'
expect_value DisplayIcon 'C:\Program Files\Zorvik\zorvik.exe,0'

# The installed program, started from its installed place.
launched=$SECONDS
(cd "$installed" && exec wine 'C:\Program Files\Zorvik\zorvik.exe') >"$work/program.log" 2>&1 &
program_pid=$!
window=$(zorvik_wait_window '^Zorvik$' "$program_pid" "$START_TIMEOUT" 2>&1) || fail "the program $window"
eval "$(xdo getwindowgeometry --shell "$window")"
echo "Window up $((SECONDS - launched)) s after the start, ${WIDTH}x${HEIGHT} pixels"

# What the window shows, cut out of a picture of the whole screen. Without a
# screen reader under Wine (there is no UI Automation client here), the
# smoke test reads the window by its pixels: parts of the window are
# compared before and after an action, at places the layout fixes.
screen_shot() { timeout "$TOOL_TIMEOUT" import -window root "$1" || fail "no picture of the screen"; }
window_shot() {
    screen_shot "$work/screen.png"
    convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
# The pixels of a picture as a checksum (the PNG file has time stamps).
pixels_sum() { convert "$1" rgb:- | md5sum; }
# A part of a window picture (W H X Y, window-relative) as a checksum.
part() { convert "$1" -crop "${2}x${3}+${4}+${5}" +repage rgb:- | md5sum; }
# How many pixels of a part of a window picture are near the colour $6.
pixels_like() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fuzz 25% -fill black +opaque "$6" \
        -fill white -opaque "$6" -format '%[fx:round(mean*w*h)]\n' info:
}

# Runs one action and waits until the window shows its effect and has
# finished drawing it (two equal pictures in a row); leaves the last picture
# in $work/now.png.
act() {
    local what=$1 before last now
    shift
    window_shot "$work/now.png"
    before=$(pixels_sum "$work/now.png")
    "$@" || fail "could not do: $what"
    now=$before
    for ((i = 0; i < EFFECT_TIMEOUT * 5; i++)); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended during: $what"
        last=$now
        window_shot "$work/now.png"
        now=$(pixels_sum "$work/now.png")
        [ "$now" != "$before" ] && [ "$now" = "$last" ] && return 0
        sleep 0.2
    done
    fail "no visible effect of: $what"
}

# Window-relative parts (width height x y) of the page "U2", where the window
# opens: the score line, bottom left, in red; the pattern to read back, top
# right, in yellow on dark blue; the number to set, top left, in black.
readonly SCORE_PART='120 26 78 146' PATTERN_PART='110 24 212 32' NUMBER_PART='40 16 10 32'
# Both tasks of the page are on the screen: the labels are empty until the
# first activation draws them.
tasks_shown() {
    window_shot "$work/now.png"
    (($(pixels_like "$work/now.png" $PATTERN_PART yellow) > 100)) \
        && (($(pixels_like "$work/now.png" $NUMBER_PART black) > 10))
}

# Windows (and Wine) activates a window when it is first shown, so the
# tasks are drawn by then; the focus is asked for all the same, because
# without a window manager the keys go only to a window that has it.
xdo windowfocus --sync "$window" || fail "could not give the window the focus"
for ((i = 0; i < EFFECT_TIMEOUT * 5; i++)); do
    tasks_shown && break
    sleep 0.2
done
tasks_shown || fail "the page U2 shows no tasks after the window came up"
echo "Tasks drawn on the page U2"
screen_shot "$shots/u2.png"

# A check by keyboard: Alt+A moves to the answer box "Answer:" (the prefix
# speaks English, see above), Enter checks.
cp "$work/now.png" "$work/before.png"
act "check by keyboard" xdo key alt+a Return
score_red=$(pixels_like "$work/now.png" $SCORE_PART red)
((score_red > 20)) || fail "no red score line where it belongs ($score_red red pixels)"
[ "$(part "$work/before.png" $SCORE_PART)" != "$(part "$work/now.png" $SCORE_PART)" ] \
    || fail "the check did not change the score"
screen_shot "$shots/u2-checked.png"

# Each other page, by keyboard: Ctrl+Tab moves on to "Wyniki" and then
# round to "BIN HEX", and once more back to "U2".
act "page Wyniki" xdo key ctrl+Tab
screen_shot "$shots/wyniki.png"
act "page BIN HEX" xdo key ctrl+Tab
screen_shot "$shots/binhex.png"
act "page U2" xdo key ctrl+Tab

# Escape in an answer box ends the program.
xdo key alt+a Escape
zorvik_wait_exit "$program_pid" "$EXIT_TIMEOUT" || fail "the program did not end within $EXIT_TIMEOUT s of Escape"
status=$exit_status
program_pid=
((status == 0)) || fail "exit status $status after Escape"
echo "Program ended by Escape with status 0"
wine_wait

# The silent uninstall: no file of the program, no Start-menu entry, no
# uninstall entry, nothing named after it anywhere in the prefix.
timeout "$WINE_TIMEOUT" wine 'C:\Program Files\Zorvik\uninstall.exe' /S || fail "the silent uninstall ended with status $?"
# The uninstaller runs a copy of itself, so that it can delete itself: wait
# for every process in the prefix to end.
wine_wait
[ ! -e "$installed" ] || fail "left after the uninstall: $(ls -A "$installed")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left after the uninstall"
if timeout "$WINE_TIMEOUT" wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the uninstall entry is left after the uninstall"
fi
left=$(find "$WINEPREFIX" -iname '*zorvik*')
[ -z "$left" ] || fail "left after the uninstall: $left"
echo "Install, start, check, Escape and uninstall: $((SECONDS - started)) s in all"
