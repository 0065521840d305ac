#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package and checks what only the built package shows:
# its name, control fields and dependencies, its exact file list, the icons'
# sizes, the installed tree as AppStream sees it, that the installed program
# starts, and lintian. The packaged files' own validators and their
# agreement with the version and the id are tests of the everyday build
# (label "source").
#
# The test command's stage "package". Run alone, from anywhere:
#     bash tests/package/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
zorvik_install dpkg-dev file appstream lintian

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

deb=$(bash "$ZORVIK_ROOT/scripts/package.sh")
echo "Checking $deb"
# The version, the application's id and the icon's sizes, as the build that
# made the package has them from CMakeLists.txt.
version=$(zorvik_fact "$ZORVIK_ROOT/build-package" version)
app_id=$(zorvik_fact "$ZORVIK_ROOT/build-package" id)
icon_sizes=$(zorvik_fact "$ZORVIK_ROOT/build-package" icon-sizes)
read -r -a icon_sizes <<<"$icon_sizes"
field() { dpkg-deb --field "$deb" "$1"; }

# Name and version: zorvik_<version>_<arch>.deb, the version being the project's.
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "zorvik_${version}_${arch}.deb" ] || fail "file name $(basename "$deb")"
[ "$(field Package)" = zorvik ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == "Zorvik developers <"*">" ]] || fail "Maintainer: $(field Maintainer)"
[ "$(field Description | wc -l)" -ge 3 ] || fail "Description has no long text"

# Dependencies: the libraries with the versions dpkg-shlibdeps found, and the
# fonts, each a package apt knows; nothing for building.
depends=$(field Depends)
echo "Depends: $depends"
declare -A wanted=()
while read -r name; do
    [ -n "$name" ] && wanted[$name]=1
done < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
# Qt's libraries by the packages that ship them here: Debian 13 renamed some
# of them (libqt6core6t64).
qt_packages=()
for library in Core Gui Widgets; do
    library_file=$(find /usr/lib -name "libQt6$library.so.6" -print -quit)
    qt_packages+=("$(dpkg -S "$(readlink -f "$library_file")" | cut -d: -f1)")
done
for name in libc6 libstdc++6 "${qt_packages[@]}" "${ZORVIK_FONT_PACKAGES[@]}"; do
    [ -n "${wanted[$name]:-}" ] || fail "Depends lacks $name"
done
for name in "${qt_packages[@]}"; do
    grep -Eq "(^|, )$name \(>= [0-9.]+\)" <<<"$depends" || fail "Depends has no version for $name"
done
for name in "${!wanted[@]}"; do
    [[ "$name" == *-dev ]] && fail "Depends names a build package: $name"
    apt-cache show "$name" >/dev/null 2>&1 || fail "Depends names $name, which apt does not know"
done
# The window needs Qt's X11 platform plugin, loaded at run time where no
# library link shows it: the package that ships it must be among the Depends.
plugin=$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)
plugin_package=$(dpkg -S "$plugin" | cut -d: -f1)
[ -n "${wanted[$plugin_package]:-}" ] || fail "the X11 platform plugin's package $plugin_package is not in Depends"

# Qt's translations are recommended, not required: the window works without them.
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends: $(field Recommends)"

# No maintainer scripts and no conffiles: dpkg removes exactly the files it
# unpacked, so removal leaves nothing behind.
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control_files" = "control md5sums " ] || fail "control archive holds: $control_files"

# The exact file list: the program, its desktop files, the icon in each of
# the build's sizes and the scalable one, and the Debian documentation,
# nothing else.
expected=$(
    {
        cat <<EOF
./usr/bin/zorvik
./usr/share/applications/$app_id.desktop
./usr/share/doc/zorvik/changelog.gz
./usr/share/doc/zorvik/copyright
./usr/share/icons/hicolor/scalable/apps/$app_id.svg
./usr/share/man/man1/zorvik.1.gz
./usr/share/metainfo/$app_id.metainfo.xml
EOF
        for size in "${icon_sizes[@]}"; do echo "./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"; done
    } | sort
)
contents=$(dpkg-deb --contents "$deb")
actual=$(awk '$1 !~ /^d/ { print $6 }' <<<"$contents" | sort)
[ "$actual" = "$expected" ] || fail "file list differs:
$(diff <(echo "$expected") <(echo "$actual") || true)"
grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/zorvik$' <<<"$contents" || fail "usr/bin/zorvik is not an executable of root"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
share="$root/usr/share"

# Each PNG is as large as the folder it sits in, and every size the icon is
# drawn in (resources/icons/zorvik-<size>.png) is in the package: the list of
# sizes that the build installs leaves none out.
for size in "${icon_sizes[@]}"; do
    file "$share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "PNG image data, $size x $size," \
        || fail "the ${size}x$size icon is not a $size-pixel PNG"
done
for picture in "$ZORVIK_ROOT"/resources/icons/zorvik-*.png; do
    size=${picture##*/zorvik-}
    size=${size%.png}
    [ -f "$share/icons/hicolor/${size}x$size/apps/$app_id.png" ] \
        || fail "the package has no ${size}x$size icon, though resources/icons/zorvik-$size.png is drawn"
done
file "$share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q 'SVG' || fail "the scalable icon is not an SVG"

# The installed desktop entry starts the installed program, which names its
# desktop file by the id it was built with.
desktop="$share/applications/$app_id.desktop"
grep -qx 'Exec=zorvik' "$desktop" || fail "the desktop entry does not start zorvik"
grep -Eq '^Categories=(.*;)?Education;(.*;)?Math;' "$desktop" || fail "the desktop entry is not in Education and Math"
grep -qaF "$app_id" "$root/usr/bin/zorvik" || fail "the program does not carry the id $app_id"

# The installed tree as software centres read it: the metainfo with the
# desktop entry and the icons it points to, strictly, with the notes the
# source check lets pass.
cmake -DTREE="$root" -P "$ZORVIK_ROOT/tests/ValidateMetainfo.cmake" || fail "appstreamcli validate-tree"

# The installed program finds all its libraries and keeps running until it is
# stopped (timeout's status 124); a missing library or plugin ends it at once.
missing=$(ldd "$root/usr/bin/zorvik" | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/zorvik" || status=$?
[ "$status" -eq 124 ] || fail "the installed zorvik ended with status $status instead of running"

# lintian: errors and warnings fail. The maintainer's address is on the
# project's reserved domain, as the project has no mail host of its own.
lintian --fail-on error,warning --display-info \
    --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$deb" \
    || fail "lintian"

if ((failures > 0)); then
    echo "Package checks: $failures failed" >&2
    exit 1
fi
echo "Package checks passed: $deb"
