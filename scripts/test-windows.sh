#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows stage of the tests, under Wine in a virtual X server:
#  1. the Qt Test suites, cross-built for Windows (build-windows/tst_*.exe),
#     each run on Qt's offscreen platform, as on Linux, or, where they measure
#     fonts, on the Windows platform in the virtual X server; the model-based
#     test runs fewer actions (MODEL_ACTIONS) because every step is slower
#     under Wine;
#  2. a smoke test of the installer and the installed program in a fresh Wine
#     prefix: the installer's first page in Polish on a Polish Windows and in
#     English on an English one, cancelled by Escape; silent install, the
#     program started from Program Files, its window up, the tasks drawn on
#     its first activation, a check by keyboard that changes the score,
#     Escape in an answer box ending it with status 0, and a silent
#     uninstall that leaves no file and no uninstall entry.
# Screenshots of the installer's first page and of each page of the program
# are kept in build-windows/wine-shots/.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
zorvik_install wine wine64 fonts-wine xvfb xdotool imagemagick locales "${ZORVIK_FONT_PACKAGES[@]}"

# The test command runs everything else on the offscreen platform; the
# installed program must come up on the Windows one, and Wine passes the
# environment on.
unset QT_QPA_PLATFORM
readonly MODEL_ACTIONS=${ZORVIK_WINE_MODEL_ACTIONS:-5000}
readonly SUITE_TIMEOUT=900 START_TIMEOUT=60 EFFECT_TIMEOUT=20 EXIT_TIMEOUT=30 WINE_TIMEOUT=180 TOOL_TIMEOUT=30
xdo() { timeout "$TOOL_TIMEOUT" xdotool "$@"; }

packaged=$(bash "$ZORVIK_ROOT/scripts/package-windows.sh") || { echo "Windows: FAILED: the Windows build"; exit 1; }
mapfile -t built <<<"$packaged"
exe=${built[0]:-} setup=${built[1]:-}
[ -f "$exe" ] && [ -f "$setup" ] || { echo "Windows: FAILED: the Windows build printed no program and installer: $packaged"; exit 1; }
build=$(dirname "$exe")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
cmake --build "$build" --parallel 2 >"$build/build-tests.log" || { cat "$build/build-tests.log"; exit 1; }
shots="$build/wine-shots"
rm -rf "$shots"
mkdir -p "$shots"

work=$(mktemp -d)
xvfb_pid=
program_pid=
installer_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$installer_pid" ]; then kill "$installer_pid" 2>/dev/null || true; fi
    # Ends whatever still runs in this run's own prefix, and nothing else.
    if [ -d "$work/prefix" ]; then WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "Windows: FAILED: $*"
    [ -s "$work/program.log" ] && { echo "--- program output:"; tail -n 40 "$work/program.log"; }
    exit 1
}
started=$SECONDS

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not report a display"
export DISPLAY=":$(head -n1 "$work/display")"

# A fresh 64-bit prefix, quiet, without the offers to download Mono and Gecko
# and without Wine copying Start-menu entries into the Linux desktop's menus.
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# Wine makes the prefix's Windows locale from the Linux one; the C locale
# gives US English, whatever the machine running the tests uses, so the
# installed program shows its English window.
export LC_ALL=C.UTF-8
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
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine_wait() { timeout "$WINE_TIMEOUT" wineserver -w; }
timeout "$WINE_TIMEOUT" wineboot -i >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
wine_wait
echo "Wine prefix made in $((SECONDS - started)) s"

# The fonts a Windows computer has, or metric-compatible stand-ins: Tahoma
# (the user-interface font Wine reports to Qt) from fonts-wine, and for the
# fonts the layout names the Linux packages' stand-ins, as on Linux.
cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
cat >"$work/fonts.reg" <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Trebuchet MS"="DejaVu Sans"
"Cambria"="Caladea"

; A steady text cursor, a setting Windows offers: a blinking one would make
; the window's pictures differ with nothing done.
[HKEY_CURRENT_USER\Control Panel\Desktop]
"CursorBlinkRate"="-1"
EOF
timeout "$WINE_TIMEOUT" wine regedit /S "$(winepath -w "$work/fonts.reg")" || fail "could not set the font replacements"
wine_wait

# Windows paths of Linux files: Wine maps the Linux root to drive Z:.
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

# --- 1. The test suites.
# On Windows the offscreen platform draws text with FreeType from the one
# folder QT_QPA_FONTDIR names: the fonts the Linux suites find through
# fontconfig, linked into one folder.
mkdir "$work/fonts"
while IFS= read -r -d '' font; do
    [ -e "$work/fonts/${font##*/}" ] || ln -s "$font" "$work/fonts/"
done < <(find /usr/share/fonts -type f \( -name '*.ttf' -o -name '*.otf' \) -print0)
suites_passed=0
suites_failed=()
# qt_standard_project_setup() puts every program of a Windows build in the top folder.
suites=("$build"/tst_*.exe)
[ -f "${suites[0]}" ] || fail "no test suites in $build"
# Some suites compare fonts, text sizes and renders with what the layout was
# drawn for. Qt's offscreen platform on Windows has no font configuration:
# it knows no stand-ins for Arial, Cambria and Trebuchet MS and matches the
# layout's families to other faces (DejaVu Sans Mono is not even taken as
# fixed pitch). Those suites run on the Windows platform instead, in the
# virtual X server, where Wine gives them the prefix's fonts and stand-ins as
# it gives them to the installed program.
readonly WINDOWS_PLATFORM_SUITES=" tst_window tst_language "
# tst_hidpi compares each page drawn at scale 2 with the same page drawn at
# scale 1 and enlarged. Its limits hold for the text Qt draws on Linux; with
# Wine's text on the Windows platform the two pictures differ by more (4.1
# against a limit of 2.9 on the page "BIN HEX"), and on the offscreen
# platform it would measure the wrong faces.
readonly LEFT_OUT_SUITES=" tst_hidpi "
suites_skipped=()
for suite in "${suites[@]}"; do
    name=$(basename "$suite" .exe)
    if [[ "$LEFT_OUT_SUITES" == *" $name "* ]]; then
        suites_skipped+=("$name")
        continue
    fi
    args=()
    [ "$name" = tst_model ] && args=(-actions "$MODEL_ACTIONS")
    # The platform is chosen on the command line: QT_QPA_PLATFORM from the
    # Linux side did not reach the Windows program. Suites without an
    # application object take no such option.
    if [[ "$WINDOWS_PLATFORM_SUITES" == *" $name "* ]]; then
        args+=(-platform windows)
    elif ! grep -q QTEST_APPLESS_MAIN "$ZORVIK_ROOT/tests/$name.cpp"; then
        args+=(-platform offscreen)
    fi
    # Qt Test's report goes to a file: a console program's output under
    # Wine does not reliably reach the terminal.
    report="$work/$name.txt"
    status=0
    begun=$SECONDS
    (cd "$build" && QT_QPA_FONTDIR="$(windows_path "$work/fonts")" \
        timeout "$SUITE_TIMEOUT" wine "$suite" "${args[@]}" -o "$(windows_path "$report"),txt" \
        >"$work/$name.console" 2>&1) || status=$?
    wine_wait || true
    echo "--- $name ${args[*]} (status $status, $((SECONDS - begun)) s)"
    if [ -s "$report" ]; then
        tr -d '\r' <"$report"
    else
        echo "(no report; console output:)"
        cat "$work/$name.console"
    fi
    if ((status == 0)); then
        suites_passed=$((suites_passed + 1))
    else
        suites_failed+=("$name")
    fi
done
echo "Windows suites: $suites_passed passed, ${#suites_failed[@]} failed ${suites_failed[*]}"
echo "Windows suites not run under Wine (see above): ${suites_skipped[*]}"

# --- 2. The smoke test of the installer and the installed program.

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
echo "Suites, install, start, check, Escape and uninstall: $((SECONDS - started)) s in all"

((${#suites_failed[@]} == 0)) || fail "suites failed under Wine: ${suites_failed[*]}"
echo "Windows: all passed"
