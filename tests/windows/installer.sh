#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A smoke test of the Windows installer and the installed program, in the
# Wine prefix the wine_prefix test made, in the virtual X server DISPLAY names:
# the installer's first page in Polish on a Polish Windows, in Ukrainian on
# a Ukrainian one and in English on an English one, cancelled by Escape;
# silent install, the Start-menu entries and what each starts, the
# uninstaller's first page in each language, cancelled; the program started
# from Program Files, its window up, the tasks drawn on its first
# activation, a check by keyboard that changes the score, Enter held down
# that checks once, Escape in an answer box ending it with status 0; the
# program started as each
# Start-menu entry starts it, showing its window in the entry's language
# (its words read with tesseract); and a silent uninstall that leaves no
# file, no Start-menu entry and no uninstall entry. Then what the installer
# refuses, silently and on its folder's page: a second install into another
# folder, and a folder with another program's file of one of Zorvik's
# names; and an install into another program's folder, an update of it and
# of an earlier Zorvik's install, and their uninstalls, which leave every
# file that is not Zorvik's as it was. Pictures of the installer's and the
# uninstaller's first pages, of its refusals and of each page of the
# program go to SHOTS.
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

# A Polish, Ukrainian or English Windows, for the installer's language and
# the program's: the same prefix started with that Unix locale, from which
# Wine makes the display language. Where the machine has not generated a
# locale, a private copy is made for this run (the system's locales stay as
# they are).
declare -A locale_of=([Polish]=pl_PL.UTF-8 [Ukrainian]=uk_UA.UTF-8 [English]=C.UTF-8)
for locale in "${locale_of[@]}"; do
    locale -a 2>/dev/null | grep -qix "${locale%%.*}\.utf-\?8" && continue
    mkdir -p "$work/locales"
    localedef -i "${locale%%.*}" -f UTF-8 "$work/locales/$locale" 2>"$work/localedef.log" \
        || fail "could not make the locale $locale: $(cat "$work/localedef.log")"
done
# in_language LANGUAGE COMMAND...: runs COMMAND on a Windows of that display language.
in_language() {
    local locale=${locale_of[$1]}
    shift
    if [ -d "$work/locales/$locale" ]; then
        env -u LANGUAGE LC_ALL="$locale" LOCPATH="$work/locales" "$@"
    else
        env -u LANGUAGE LC_ALL="$locale" "$@"
    fi
}
wine_wait() { timeout "$WINE_TIMEOUT" wineserver -w; }
windows_path() { zorvik_windows_path "$1"; }

# A picture of the window WINDOW (NAME in messages) in FILE, once it is
# drawn: a moment after the window shows, so once two pictures in a row are
# equal.
settled_shot() {
    local window=$1 file=$2 name=$3 geometry last='' now='' i
    geometry=$(xdo getwindowgeometry --shell "$window") || fail "no place of the $name's window"
    geometry=$(eval "$geometry"; echo "${WIDTH}x${HEIGHT}+${X}+${Y}")
    for ((i = 0; i < EFFECT_TIMEOUT * 5; i++)); do
        timeout "$TOOL_TIMEOUT" import -window root "$work/screen.png" || fail "no picture of the screen"
        last=$now
        now=$(convert "$work/screen.png" -crop "$geometry" +repage rgb:- | md5sum)
        [ "$now" = "$last" ] && break
        sleep 0.2
    done
    convert "$work/screen.png" -crop "$geometry" +repage "$file"
}
# The words in a window's picture, one a line, read by tesseract off the
# picture enlarged. Colons are left out: tesseract reads them on some
# pictures and not on others.
window_words() {
    convert "$1" -resize 300% "$work/large.png" || fail "cannot enlarge $1"
    # One thread: tesseract's OpenMP threads spin while they wait, and take
    # from Wine the processor that the same reading does not need.
    OMP_THREAD_LIMIT=1 tesseract "$work/large.png" - -l ukr+pol+eng --psm 11 2>/dev/null | tr -d ':' | tr -s ' \n' '\n'
}

# The installer or the uninstaller (WHAT) started as a teacher starts it,
# on a Windows of the display language LANGUAGE:
#   speaks WHAT LANGUAGE CAPTION PROGRAM [ARGUMENT...]
# Its window's caption is NSIS's "Setup" or "Uninstall" caption of that
# language (^SetupCaption, ^UninstallCaption in NSIS's Polish.nlf,
# Ukrainian.nlf and English.nlf; Modern UI appends a blank page caption),
# which it shows only if the language is inserted. A picture of its first
# page goes to the shots, and the caption is read, once the page is drawn;
# Escape, the Cancel button, then ends it before it changes anything.
speaks() {
    local what=$1 language=$2 caption=$3 window='' title name
    shift 3
    name="$language $what"
    in_language "$language" wine "$@" >"$work/$what-$language.log" 2>&1 &
    installer_pid=$!
    if ! window=$(zorvik_wait_window 'Zorvik' "$installer_pid" "$START_TIMEOUT" 2>&1); then
        local status=0
        wait "$installer_pid" || status=$?
        fail "the $name $window (status $status; it said: $(tail -n 5 "$work/$what-$language.log" | paste -sd ' '))"
    fi
    settled_shot "$window" "$shots/$what-$language.png" "$name"
    title=$(xdo getwindowname "$window") || fail "no caption of the $name's window"
    xdo windowfocus --sync "$window" || fail "could not give the $name the focus"
    xdo key Escape
    zorvik_wait_exit "$installer_pid" "$EXIT_TIMEOUT" || fail "the $name did not end within $EXIT_TIMEOUT s of Escape"
    installer_pid=
    wine_wait
    # NSIS ends with status 1 when the user cancels.
    ((exit_status == 1)) || fail "the $name ended with status $exit_status after Escape, not 1 (cancelled)"
    title=${title%"${title##*[![:space:]]}"}
    [ "$title" = "$caption" ] || fail "the $name's caption is '$title', not '$caption'"
    echo "The $name's caption: '$caption'"
}
# A refusal on the folder's page, the only one before the install: the
# installer started on FOLDER (/D=) on a Windows of LANGUAGE, its Install
# button pressed; a message box comes up that reads WORDS (its picture goes
# to the shots), and after its OK the page is there again, for another
# choice, which Escape cancels (status 1).
#   refused_on_page LANGUAGE FOLDER 'WORD...'
refused_on_page() {
    local language=$1 folder=$2 words=$3 window box='' i seen word name="$1 installer on $2"
    in_language "$language" wine "$setup_path" "/D=$folder" >"$work/refusal-$language.log" 2>&1 &
    installer_pid=$!
    window=$(zorvik_wait_window 'Zorvik' "$installer_pid" "$START_TIMEOUT" 2>&1) || fail "the $name $window"
    settled_shot "$window" "$work/page.png" "$name"
    xdo windowfocus --sync "$window" || fail "could not give the $name the focus"
    xdo key Return
    for ((i = 0; i < EFFECT_TIMEOUT * 5; i++)); do
        box=$(xdo search --onlyvisible --name 'Zorvik' | grep -vx "$window" | head -n 1) || true
        [ -n "$box" ] && break
        kill -0 "$installer_pid" 2>/dev/null || fail "the $name ended instead of refusing the folder"
        sleep 0.2
    done
    [ -n "$box" ] || fail "the $name showed no message on leaving the folder's page"
    settled_shot "$box" "$shots/refusal-$language.png" "$name's message"
    seen=$(window_words "$shots/refusal-$language.png" | paste -sd ' ')
    for word in $words; do
        [[ " $seen " == *" $word "* ]] || fail "the $name's message reads '$seen', without '$word'"
    done
    xdo windowfocus --sync "$box" || fail "could not give the $name's message the focus"
    xdo key Return
    for ((i = 0; i < EFFECT_TIMEOUT * 5; i++)); do
        xdo search --onlyvisible --name 'Zorvik' | grep -qx "$box" || break
        sleep 0.2
    done
    kill -0 "$installer_pid" 2>/dev/null || fail "the $name ended after its message, not back on the folder's page"
    xdo windowfocus --sync "$window" || fail "could not give the $name the focus after its message"
    xdo key Escape
    zorvik_wait_exit "$installer_pid" "$EXIT_TIMEOUT" || fail "the $name did not end within $EXIT_TIMEOUT s of Escape"
    installer_pid=
    wine_wait
    ((exit_status == 1)) || fail "the $name ended with status $exit_status after its message and Escape, not 1 (cancelled)"
    echo "The $name refused on its folder's page: '$seen'"
}
setup_path=$(windows_path "$setup")
speaks installer Polish "Instalator Zorvik $version" "$setup_path"
speaks installer Ukrainian "Zorvik $version Встановлення" "$setup_path"
speaks installer English "Zorvik $version Setup" "$setup_path"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik'
installed="$WINEPREFIX/drive_c/Program Files/Zorvik"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
# The Start-menu entries (file name without .lnk), the options each starts
# the program with, and how its description begins: "Zorvik" in the
# installer's language (English here: the install below runs in the C
# locale), and one entry per language, described in that language.
readonly SHORTCUTS=(
    'Zorvik||drill in '
    'Zorvik (polski)|--language pl|Zorvik po polsku: ćwiczenia '
    'Zorvik (українська)|--language uk|Zorvik українською: вправи '
    'Zorvik (English)|--language en|Zorvik in English: drill '
    'Zorvik (clear view)|--clear-view|Zorvik in the clear view: '
)

# The files the installer puts into its folder, in the order ls -A sorts
# them in the C locale; each is named after the program, so that none can be
# another program's.
readonly OWN_FILES='zorvik-COPYING.txt zorvik-uninstall.exe zorvik.exe'
# holds FOLDER NAMES: FOLDER holds exactly the files NAMES (sorted, as above).
holds() {
    local now
    now=$(LC_ALL=C ls -A "$1" 2>/dev/null | LC_ALL=C sort | paste -sd ' ')
    [ "$now" = "$2" ] || fail "${1#"$WINEPREFIX/drive_c/"} holds '$now', not '$2'"
}
# How many entries in the list of installed programs are Zorvik's.
entries_named_zorvik() {
    timeout "$WINE_TIMEOUT" wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s \
        | tr -d '\r' | grep -c '^    DisplayName    REG_SZ    Zorvik$' || true
}
# refused STATUS FOLDER: a silent install's status shows that FOLDER was
# refused (2, the status of an install its script stops).
refused() {
    (($1 == 2)) || fail "the silent install into $2 ended with status $1, not 2 (refused)"
}

timeout "$WINE_TIMEOUT" wine "$setup_path" /S || fail "the silent install ended with status $?"
wine_wait
holds "$installed" "$OWN_FILES"

# While it is installed there, a second install into another folder is
# refused before it writes anything: the checks of the install below find
# it as it was.
status=0
timeout "$WINE_TIMEOUT" wine "$setup_path" /S '/D=C:\Second' || status=$?
wine_wait
refused "$status" 'C:\Second'
[ ! -e "$WINEPREFIX/drive_c/Second" ] || fail "the refused install made C:\\Second: $(ls -A "$WINEPREFIX/drive_c/Second")"
echo "A second install into C:\\Second refused with status $status, nothing written"
# What each entry starts, read from its .lnk file (tests/windows/shortcut.py):
# the installed program, in its folder, with the entry's options.
declare -A shortcut_arguments
field() { sed -n "s/^$1=//p" <<<"$fields"; }
for row in "${SHORTCUTS[@]}"; do
    IFS='|' read -r name arguments description <<<"$row"
    [ -f "$menu/$name.lnk" ] || fail "no Start-menu entry '$name' after the install"
    fields=$(python3 "$(dirname "$0")/shortcut.py" "$menu/$name.lnk") || fail "cannot read the Start-menu entry '$name'"
    [ "$(field target)" = 'C:\Program Files\Zorvik\zorvik.exe' ] || fail "'$name' starts '$(field target)'"
    [ "$(field directory)" = 'C:\Program Files\Zorvik' ] || fail "'$name' starts in '$(field directory)'"
    [ "$(field arguments)" = "$arguments" ] || fail "'$name' starts the program with '$(field arguments)', not '$arguments'"
    [[ "$(field description)" == "$description"* ]] || fail "'$name' is described as '$(field description)'"
    shortcut_arguments[$name]=$(field arguments)
    echo "Start-menu entry '$name': zorvik.exe $arguments, '$(field description)'"
done
entries=$(find "$menu" -iname '*zorvik*' | wc -l)
((entries == ${#SHORTCUTS[@]})) || fail "$entries Start-menu entries named Zorvik, not ${#SHORTCUTS[@]}: $(ls "$menu")"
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
expect_value InstallLocation 'C:\Program Files\Zorvik'
expect_value UninstallString '"C:\Program Files\Zorvik\zorvik-uninstall.exe"'
expect_value QuietUninstallString '"C:\Program Files\Zorvik\zorvik-uninstall.exe" /S'
expect_value DisplayIcon 'C:\Program Files\Zorvik\zorvik.exe,0'
entries=$(entries_named_zorvik)
((entries == 1)) || fail "$entries entries named Zorvik in the list of installed programs, not 1"

# The same refusal on the folder's page: a message box says where Zorvik is
# installed, and after OK the page is there for another choice.
refused_on_page English 'C:\Second' 'already installed Files\Zorvik. Keep uninstall'
[ ! -e "$WINEPREFIX/drive_c/Second" ] || fail "the refused install made C:\\Second"

# The uninstaller's first page in each language. Run from its folder it
# would copy itself away and start the copy; _?= (which NSIS takes only
# unquoted, so the folder's short name) runs it in place, where its process
# is the one that shows the window.
for row in "Polish|Deinstalator Zorvik $version" "Ukrainian|Zorvik $version Видалення" \
    "English|Zorvik $version Uninstall"; do
    IFS='|' read -r language caption <<<"$row"
    speaks uninstaller "$language" "$caption" 'C:\Program Files\Zorvik\zorvik-uninstall.exe' '_?=C:\PROGRA~1\Zorvik'
done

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

# Enter held down in the answer box for two seconds, which Windows repeats
# (Wine as Windows does) dozens of times: one check more, so the points
# possible in the score line, read off the window, go from 2 to 4.
hold_enter() { xdo keydown Return && sleep 2 && xdo keyup Return; }
act "Enter held down" hold_enter
score=$(window_words "$work/now.png" | grep -x '[0-9]*/[0-9]*' | head -n 1 || true)
[ "${score#*/}" = 4 ] || fail "Enter held down for 2 s: the score line reads '${score:-no score}', not one check more (n/4)"
echo "Enter held down for 2 s: one check more, the score line reads $score"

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

# The program as each Start-menu entry starts it (its options read from the
# entry above), on a Windows of another display language, and "Zorvik" on a
# Ukrainian one: the window speaks the entry's language, or the Windows'
# own. Its words are read off a picture of the window, enlarged, by
# tesseract: the results page's tab and the score line's caption, which
# only that language's window shows.
declare -A words_of=([Polish]='Wyniki Wynik' [Ukrainian]='Результати Бали' [English]='Results Score')
# The answer box's Alt letter: the Ukrainian window has the Polish one's.
declare -A answer_key=([Polish]=alt+o [Ukrainian]=alt+o [English]=alt+a)
#   starts_in ENTRY DISPLAY-LANGUAGE WINDOW-LANGUAGE
starts_in() {
    local entry=$1 display=$2 expected=$3 arguments word seen missing deadline
    read -ra arguments <<<"${shortcut_arguments[$entry]}"
    (cd "$installed" && in_language "$display" wine 'C:\Program Files\Zorvik\zorvik.exe' "${arguments[@]}") \
        >"$work/program.log" 2>&1 &
    program_pid=$!
    local name="'$entry' on a $display Windows"
    window=$(zorvik_wait_window '^Zorvik$' "$program_pid" "$START_TIMEOUT" 2>&1) || fail "$name: the program $window"
    eval "$(xdo getwindowgeometry --shell "$window")"
    xdo windowfocus --sync "$window" || fail "$name: could not give the window the focus"
    deadline=$((SECONDS + EFFECT_TIMEOUT))
    while :; do
        window_shot "$work/now.png"
        seen=$(window_words "$work/now.png")
        missing=
        for word in ${words_of[$expected]}; do
            grep -qxF -- "$word" <<<"$seen" || missing+=" $word"
        done
        [ -z "$missing" ] || ((SECONDS >= deadline)) || { sleep 0.2; continue; }
        break
    done
    cp "$work/now.png" "$shots/$expected-window-on-$display.png"
    [ -z "$missing" ] || fail "$name: no$missing in the $expected window, which reads: $(paste -sd " " <<<"$seen")"
    xdo key "${answer_key[$expected]}" Escape
    zorvik_wait_exit "$program_pid" "$EXIT_TIMEOUT" || fail "$name: the program did not end within $EXIT_TIMEOUT s of Escape"
    program_pid=
    ((exit_status == 0)) || fail "$name: exit status $exit_status after Escape"
    wine_wait
    echo "$name: the $expected window (${words_of[$expected]})"
}
starts_in 'Zorvik' Ukrainian Ukrainian
starts_in 'Zorvik (українська)' Polish Ukrainian
starts_in 'Zorvik (polski)' Ukrainian Polish
starts_in 'Zorvik (English)' Polish English

# The silent uninstall: no file of the program, no Start-menu entry, no
# uninstall entry, nothing named after it anywhere in the prefix.
timeout "$WINE_TIMEOUT" wine 'C:\Program Files\Zorvik\zorvik-uninstall.exe' /S || fail "the silent uninstall ended with status $?"
# The uninstaller runs a copy of itself, so that it can delete itself: wait
# for every process in the prefix to end.
wine_wait
[ ! -e "$installed" ] || fail "left after the uninstall: $(ls -A "$installed")"
for row in "${SHORTCUTS[@]}"; do
    [ ! -e "$menu/${row%%|*}.lnk" ] || fail "the Start-menu entry '${row%%|*}' is left after the uninstall"
done
if timeout "$WINE_TIMEOUT" wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the uninstall entry is left after the uninstall"
fi
left=$(find "$WINEPREFIX" -iname '*zorvik*')
[ -z "$left" ] || fail "left after the uninstall: $left"
echo "Install, start, check, Escape and uninstall: $((SECONDS - started)) s"

# Other programs' folders, each file with contents of its own, and their
# checksums: one holds a program of Zorvik's file name, the other an
# uninstall.exe, a COPYING.txt and the program's data.
foreign="$WINEPREFIX/drive_c/Foreign" other="$WINEPREFIX/drive_c/OtherApp"
rm -rf "$foreign" "$other"
mkdir -p "$foreign" "$other"
echo "MZ another program called zorvik" >"$foreign/zorvik.exe"
echo "MZ another program's uninstaller" >"$other/uninstall.exe"
echo "another program's licence" >"$other/COPYING.txt"
echo "another program's data" >"$other/data.dat"
(cd "$foreign" && sha256sum zorvik.exe) >"$work/foreign.sha256"
(cd "$other" && sha256sum uninstall.exe COPYING.txt data.dat) >"$work/other.sha256"
# unchanged FOLDER SUMS WHEN: the files FOLDER held are as they were.
unchanged() {
    (cd "$1" && sha256sum --quiet -c "$2" >"$work/sums.log" 2>&1) \
        || fail "${1#"$WINEPREFIX/drive_c/"}: another program's file changed $3: $(cat "$work/sums.log")"
}
no_entry() {
    if timeout "$WINE_TIMEOUT" wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "an uninstall entry $1"; fi
}

# Another program's zorvik.exe: the folder is refused, on its page and
# silently, and the file stays as it was.
refused_on_page Polish 'C:\Foreign' 'zorvik.exe, nadpisuje'
status=0
timeout "$WINE_TIMEOUT" wine "$setup_path" /S '/D=C:\Foreign' || status=$?
wine_wait
refused "$status" 'C:\Foreign'
unchanged "$foreign" "$work/foreign.sha256" "when Zorvik was refused"
holds "$foreign" zorvik.exe
no_entry "after the refused install"
echo "An install into a folder with another zorvik.exe refused with status $status, the file unchanged"

# Into the other program's folder: Zorvik's own files beside its, and an
# install with no folder given updates Zorvik there, where the entry
# records it.
timeout "$WINE_TIMEOUT" wine "$setup_path" /S '/D=C:\OtherApp' || fail "the install into C:\\OtherApp ended with status $?"
wine_wait
unchanged "$other" "$work/other.sha256" "in Zorvik's install"
holds "$other" "COPYING.txt data.dat uninstall.exe $OWN_FILES"
timeout "$WINE_TIMEOUT" wine "$setup_path" /S || fail "the update in C:\\OtherApp ended with status $?"
wine_wait
[ ! -e "$installed" ] || fail "the update went to Program Files, not to the recorded C:\\OtherApp"
unchanged "$other" "$work/other.sha256" "in Zorvik's update"
holds "$other" "COPYING.txt data.dat uninstall.exe $OWN_FILES"
entry=$(timeout "$WINE_TIMEOUT" wine reg query "$uninstall_key" | tr -d '\r') || fail "no uninstall entry after the install into C:\\OtherApp"
expect_value InstallLocation 'C:\OtherApp'
expect_value QuietUninstallString '"C:\OtherApp\zorvik-uninstall.exe" /S'
timeout "$WINE_TIMEOUT" wine 'C:\OtherApp\zorvik-uninstall.exe' /S || fail "the uninstall from C:\\OtherApp ended with status $?"
wine_wait
unchanged "$other" "$work/other.sha256" "in Zorvik's uninstall"
holds "$other" "COPYING.txt data.dat uninstall.exe"
no_entry "is left after the uninstall from C:\\OtherApp"
echo "Installed, updated and uninstalled in C:\\OtherApp: its uninstall.exe, COPYING.txt and data.dat unchanged"

# An earlier Zorvik's install, as its installer left it: the uninstaller and
# the licence named uninstall.exe and COPYING.txt, recorded in the entry.
# The update takes those two away, and the uninstall then leaves nothing.
earlier="$WINEPREFIX/drive_c/Earlier"
rm -rf "$earlier"
mkdir -p "$earlier"
for file in zorvik.exe uninstall.exe COPYING.txt; do echo "an earlier Zorvik's $file" >"$earlier/$file"; done
for value in 'DisplayName|Zorvik' 'InstallLocation|C:\Earlier' 'UninstallString|"C:\Earlier\uninstall.exe"'; do
    timeout "$WINE_TIMEOUT" wine reg add "$uninstall_key" /v "${value%%|*}" /d "${value#*|}" /f >/dev/null \
        || fail "could not record an earlier install: ${value%%|*}"
done
timeout "$WINE_TIMEOUT" wine "$setup_path" /S || fail "the update of the earlier install ended with status $?"
wine_wait
holds "$earlier" "$OWN_FILES"
timeout "$WINE_TIMEOUT" wine 'C:\Earlier\zorvik-uninstall.exe' /S || fail "the uninstall from C:\\Earlier ended with status $?"
wine_wait
[ ! -e "$earlier" ] || fail "left after the uninstall from C:\\Earlier: $(ls -A "$earlier")"
no_entry "is left after the uninstall from C:\\Earlier"
echo "An earlier install in C:\\Earlier updated without its old names, then uninstalled"
rm -rf "$foreign" "$other"
left=$(find "$WINEPREFIX" -iname '*zorvik*')
[ -z "$left" ] || fail "left after the uninstalls: $left"
echo "All in $((SECONDS - started)) s"
