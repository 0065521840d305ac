# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that build a Qt of their own: what every such Qt
# leaves out, and fetching Debian's source of qt6-base at a given version,
# unpacked with Debian's patches applied, without touching the machine's apt
# configuration.

# Left out of every Qt of our own, besides the modules Zorvik has no use
# for: the widgets no window of it shows and the features that the widgets
# it does show would otherwise pull into every program, graphics view
# (through QWidget) and the completer with its item views (through
# QLineEdit) the largest; style sheets; the MIME database; the image
# formats but PNG and XPM (the styles' own pixmaps). Less to compile on a
# fresh machine, less to download in a browser.
zorvik_qt_unused=(
    -nomake tests -nomake examples
    -no-dbus -no-feature-vulkan
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-printsupport -no-feature-xml
    -no-libjpeg -no-gif -no-ico -no-zstd
    -no-feature-graphicsview -no-feature-style-stylesheet -no-feature-completer
    -no-feature-mimetype-database -no-feature-movie
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-colordialog -no-feature-fontdialog
    -no-feature-filedialog -no-feature-wizard -no-feature-mdiarea -no-feature-dockwidget -no-feature-toolbox
    -no-feature-undoview -no-feature-columnview -no-feature-fontcombobox -no-feature-lcdnumber -no-feature-dial
    -no-feature-splashscreen -no-feature-commandlinkbutton -no-feature-keysequenceedit
    -no-feature-syntaxhighlighter -no-feature-textbrowser -no-feature-datawidgetmapper
    -no-feature-progressdialog -no-feature-errormessage
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar -no-feature-hijricalendar
)

# Fetches qt6-base=$2 into the fresh folder $1 and unpacks it to $1/src/qtbase.
# The machine's own Debian sources, turned into deb-src entries in a private
# list with a private lists folder: the machine's apt configuration is not
# touched. Only the entries for this Debian release count (its suites start
# with the codename), whatever other repositories the machine uses.
zorvik_qt_source() {
    local work=$1 version=$2 codename file
    mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/sources.list.d" "$work/src"
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    : >"$work/apt/sources.list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v code="$codename" '$1 == "deb" {
            suite = ($2 ~ /^\[/) ? $4 : $3
            if (suite ~ ("^" code "($|[-/])")) { $1 = "deb-src"; print }
        }' "$file" >>"$work/apt/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v code="$codename" 'BEGIN { RS = ""; ORS = "\n\n" } {
            if ($0 ~ /(^|\n)Enabled:[ \t]*no/) next
            if ($0 !~ /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/) next
            if ($0 !~ ("(^|\n)Suites:[^\n]*[ \t]" code "([ \t]|-|/|\n|$)")) next
            sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src")
            sub(/^\n/, "")
            print
        }' "$file" >"$work/apt/sources.list.d/$(basename "$file")"
    done
    grep -rqs deb-src "$work/apt/sources.list" "$work/apt/sources.list.d" \
        || { echo "no Debian $codename sources configured on this machine" >&2; return 1; }

    local apt_private=(
        -o Dir::Etc::SourceList="$work/apt/sources.list"
        -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
        -o Dir::State::Lists="$work/apt/lists"
        -o Dir::Cache::Archives="$work/apt/archives"
        -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache=""
        # The private folders belong to this user; apt's download sandbox
        # user could not write to them.
        -o APT::Sandbox::User="$(id -un)"
    )
    apt-get "${apt_private[@]}" update -qq >&2
    (cd "$work/src" && apt-get "${apt_private[@]}" source --download-only -qq "qt6-base=$version" >&2)
    # apt took the files from the archive's signed index; dpkg-source checks
    # them against the .dsc and applies debian/patches/series in order.
    (cd "$work/src" && dpkg-source -x ./qt6-base_*.dsc qtbase >&2)
}
